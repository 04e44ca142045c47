#include "umbrix/core/sky_angles.hpp"

#include "astro/angles.hpp"

#include <cmath>

namespace vesk::umbrix {

HoursMinutesSeconds radiansToHms(double a) {
    const double d = astro::radToDeg(a);
    HoursMinutesSeconds hms;
    hms.hours = std::trunc(d / 15.0);
    const double minutes = (d / 15.0 - hms.hours) * 60.0;
    hms.minutes = std::trunc(minutes);
    hms.seconds = (minutes - hms.minutes) * 60.0;
    return hms;
}

} // namespace vesk::umbrix
