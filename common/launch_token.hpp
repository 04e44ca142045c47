// The launch token: proves to a program that `menu` started it.
//
// A protocol constant shared by `menu` and every menu-started program; it is
// compared exactly (letter case included). It is not a secret.
#pragma once

namespace vesk::common {

/// The valid launch token (exactly 12 characters).
inline constexpr char kLaunchToken[] = "VESK-LAUNCH1";

static_assert(sizeof(kLaunchToken) == 13, "the launch token has 12 characters");

} // namespace vesk::common
