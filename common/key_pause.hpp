// A pause that a key press ends early.
#pragma once

namespace vesk::platform {
class Machine;
}

namespace vesk::common {

/// Waits until `seconds` have passed or a key arrives, whichever comes
/// first; the key is read and dropped. Returns true when a key ended the
/// pause. Each poll without a key waits one poll tick; the time of day
/// wrapping at midnight is allowed for.
bool pauseUnlessKey(platform::Machine& machine, double seconds);

} // namespace vesk::common
