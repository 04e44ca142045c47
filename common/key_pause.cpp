#include "common/key_pause.hpp"

#include "platform/machine.hpp"

namespace vesk::common {

bool pauseUnlessKey(platform::Machine& machine, double seconds) {
    constexpr double secondsPerDay = 86400.0;
    const double start = machine.secondsSinceMidnight();
    while (true) {
        if (!machine.inkey().empty()) { // each empty poll waits one tick
            return true;
        }
        double elapsed = machine.secondsSinceMidnight() - start;
        if (elapsed < 0) {
            elapsed += secondsPerDay; // the time of day wrapped at midnight
        }
        if (elapsed >= seconds) {
            return false;
        }
    }
}

} // namespace vesk::common
