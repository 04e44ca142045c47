// A pause that a key press ends early.
#pragma once

namespace vesk::platform {
class Machine;
}

namespace vesk::common {

/// Waits until `seconds` have passed or a key arrives, whichever comes
/// first; the key is read and dropped. Returns true when a key ended the
/// pause. Each poll sleeps until input arrives or the pause is over (at
/// least one poll tick, as a poll without input takes); the time of day
/// wrapping at midnight is allowed for.
bool pauseUnlessKey(platform::Machine& machine, double seconds);

} // namespace vesk::common
