// A pause that a key press ends early; see key_pause.hpp.
#include "common/key_pause.hpp"

#include "platform/machine.hpp"

namespace vesk::common {

bool pauseUnlessKey(platform::Machine& machine, double seconds) {
    constexpr double secondsPerDay = 86400.0;
    const double start = machine.secondsSinceMidnight();
    double elapsed = 0;
    while (true) {
        // Each poll sleeps until input comes or the pause is over.
        if (!machine.waitInput(seconds - elapsed).empty()) {
            return true;
        }
        elapsed = machine.secondsSinceMidnight() - start;
        if (elapsed < 0) {
            elapsed += secondsPerDay; // the time of day wrapped at midnight
        }
        if (elapsed >= seconds) {
            return false;
        }
    }
}

} // namespace vesk::common
