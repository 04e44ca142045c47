// Time operations of the eclipse circumstances; see sky_angles.hpp.
#include "umbrix/core/sky_angles.hpp"

#include "astro/angles.hpp"

#include <cmath>

namespace vesk::umbrix {

// Converts angles to time at 15 degrees to the hour, as signed parts or as a whole zone number.
HoursMinutesSeconds radiansToHms(double a) {
    const double d = astro::radToDeg(a);
    HoursMinutesSeconds hms;
    hms.hours = std::trunc(d / 15.0);
    const double minutes = (d / 15.0 - hms.hours) * 60.0;
    hms.minutes = std::trunc(minutes);
    hms.seconds = (minutes - hms.minutes) * 60.0;
    return hms;
}

// Half a zone rounds away from zero: -7.5 gives -1, while -7 gives plain 0, never -0.
double timeZoneOf(double longitude) {
    const double hours = std::fabs(longitude) / 15.0;
    double zone = std::trunc(hours);
    if (hours - zone >= 0.5) {
        zone += 1.0;
    }
    if (longitude < 0.0 && zone != 0.0) {
        return -zone;
    }
    return zone;
}

} // namespace vesk::umbrix
