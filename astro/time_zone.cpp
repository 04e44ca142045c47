// The whole-hour time zone of a longitude; see time_zone.hpp.
#include "astro/time_zone.hpp"

#include <cmath>

namespace vesk::astro {

namespace {

/// |longitude| / 15 to whole hours, a fraction of 0.5 or more rounded up.
double wholeZonesFromGreenwich(double longitude) {
    const double hours = std::fabs(longitude) / 15.0;
    double zone = std::trunc(hours);
    if (hours - zone >= 0.5) {
        zone += 1.0;
    }
    return zone;
}

} // namespace

double timeZoneHours(double longitude) {
    const double zone = wholeZonesFromGreenwich(longitude);
    if (longitude < 0.0 && zone != 0.0) {
        return -zone;
    }
    return zone;
}

double timeZoneHoursSignedZero(double longitude) {
    const double sign = longitude > 0 ? 1 : (longitude < 0 ? -1 : 0);
    return wholeZonesFromGreenwich(longitude) * sign;
}

} // namespace vesk::astro
