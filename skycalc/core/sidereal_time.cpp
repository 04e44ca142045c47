#include "skycalc/core/sidereal_time.hpp"

#include "astro/angles.hpp"
#include "astro/julian_day.hpp"

#include <cmath>

namespace vesk::skycalc {

double zoneHours(double longitude) {
    const double a = std::fabs(longitude / 15);
    const double whole = std::trunc(a);
    const double sign = longitude > 0 ? 1 : (longitude < 0 ? -1 : 0);
    return (a - whole < 0.5 ? whole : whole + 1) * sign;
}

double localSiderealTime(const astro::CalendarMoment& date, double universalHours, double minutes,
                         double seconds, double longitude) {
    // Sidereal hours elapsed since 0h.
    const double u = (universalHours + minutes / 60 + seconds / 3600) * 1.002737908;
    const double t = astro::julianCenturiesSince1900(astro::julianDayAtMidnight(date));
    // Sidereal time at 0h in revolutions.
    const double s = (0.000001075 * t + 100.0021359) * t + 0.276919398;
    const double theta = (s - std::trunc(s)) * 24 + u;
    return astro::reduceAngle(astro::degToRad(theta * 15 + longitude));
}

} // namespace vesk::skycalc
