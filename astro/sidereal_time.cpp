// Local mean and local apparent sidereal time; see sidereal_time.hpp.
#include "astro/sidereal_time.hpp"

#include "astro/angles.hpp"
#include "astro/julian_day.hpp"

#include <cmath>

namespace vesk::astro {

double localMeanSiderealTime(const CalendarMoment& date, double universalHours, double minutes,
                             double seconds, double longitude) {
    // Sidereal hours elapsed since 0h.
    const double u = (universalHours + minutes / 60 + seconds / 3600) * 1.002737908;
    const double t = julianCenturiesSince1900(julianDayAtMidnight(date));
    // Sidereal time at 0h in revolutions.
    const double s = (0.000001075 * t + 100.0021359) * t + 0.276919398;
    const double theta = (s - std::trunc(s)) * 24 + u;
    return reduceAngle(degToRad(theta * 15 + longitude));
}

double localApparentSiderealTime(double midnightCenturies, double universalHours, double longitude,
                                 double nutationLongitude, double obliquity) {
    const double t0 = midnightCenturies;
    const double revolutions = 0.276919398 + 100.0021359 * t0 + 0.000001075 * t0 * t0;
    const double greenwichHours =
        24.0 * (revolutions - std::trunc(revolutions)) + 1.002737908 * universalHours;
    const double localMean = reduceAngleShortPi(degToRadShortPi(15.0 * greenwichHours + longitude));
    return reduceAngleShortPi(localMean + nutationLongitude * std::cos(obliquity));
}

} // namespace vesk::astro
