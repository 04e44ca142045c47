// The window backend's clock: the system's local date and time.
#include "platform/sdl/sdl_backend.hpp"
#include "platform/sdl/sdl_window_state.hpp"

#include <algorithm>
#include <chrono>
#include <ctime>

namespace vesk::platform {

namespace {

std::tm localNow(double& fractionSeconds) {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    // Taken from the same clock reading as the whole seconds, so both parts describe one instant.
    fractionSeconds =
        std::chrono::duration<double>(now - std::chrono::system_clock::from_time_t(seconds))
            .count();
    std::tm local{};
    localtime_r(&seconds, &local);
    return local;
}

} // namespace

double SdlBackend::secondsSinceMidnight() {
    double fraction = 0;
    const std::tm t = localNow(fraction);
    // 13:30:15.25 gives 48615.25. The clamp holds the fraction within its second, also should
    // to_time_t round up and leave it negative.
    return t.tm_hour * 3600.0 + t.tm_min * 60.0 + t.tm_sec + std::clamp(fraction, 0.0, 0.999999);
}

void SdlBackend::today(int& month, int& day, int& year) {
    double fraction = 0;
    const std::tm t = localNow(fraction);
    // tm counts months from 0 and years from 1900, hence the two offsets.
    month = t.tm_mon + 1;
    day = t.tm_mday;
    year = t.tm_year + 1900;
}

} // namespace vesk::platform
