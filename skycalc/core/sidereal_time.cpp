/*
 * Turns a civil date, a clock reading and an east longitude into a local sidereal angle in
 * radians: sidereal time at 0h plus elapsed hours.
 */
#include "skycalc/core/sidereal_time.hpp"

#include "astro/angles.hpp"
#include "astro/julian_day.hpp"

#include <cmath>

namespace vesk::skycalc {

double localSiderealTime(const astro::CalendarMoment& date, double universalHours, double minutes,
                         double seconds, double longitude) {
    // Sidereal hours elapsed since 0h.
    const double u = (universalHours + minutes / 60 + seconds / 3600) * 1.002737908;
    const double t = astro::julianCenturiesSince1900(astro::julianDayAtMidnight(date));
    // Sidereal time at 0h in revolutions.
    const double s = (0.000001075 * t + 100.0021359) * t + 0.276919398;
    // Whole revolutions drop out: s = 100.25 leaves 0.25, which is 6 hours.
    const double theta = (s - std::trunc(s)) * 24 + u;
    return astro::reduceAngle(astro::degToRad(theta * 15 + longitude));
}

} // namespace vesk::skycalc
