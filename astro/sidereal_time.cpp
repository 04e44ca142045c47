// Local mean and local apparent sidereal time; see sidereal_time.hpp.
#include "astro/sidereal_time.hpp"

#include "astro/angles.hpp"
#include "astro/julian_day.hpp"

#include <cmath>
#include <numbers>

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

namespace {

constexpr double twoPi = 2 * std::numbers::pi;
constexpr double radiansPerArcsecond = std::numbers::pi / (180.0 * 3600.0);

/// An angle in radians reduced into [0, 2 pi).
double oneTurn(double radians) {
    const double r = std::fmod(radians, twoPi);
    return r < 0 ? r + twoPi : r;
}

} // namespace

double greenwichMeanSiderealTimeIau2006(double jdUt, double jdTt) {
    // Earth rotation angle, the day's fraction taken apart so that the
    // large whole part does not eat the digits (IERS Conventions 2010, 5.15).
    const double days = jdUt - 2451545.0;
    const double fraction = std::fmod(days, 1.0);
    const double era = twoPi * (fraction + 0.7790572732640 + 0.00273781191135448 * days);
    const double t = (jdTt - 2451545.0) / 36525.0;
    const double polynomial =
        0.014506 +
        t * (4612.156534 +
             t * (1.3915817 + t * (-0.00000044 + t * (-0.000029956 + t * -0.0000000368))));
    return oneTurn(era + polynomial * radiansPerArcsecond);
}

double greenwichApparentSiderealTimeIau2006(double jdUt, double jdTt, double nutationLongitude,
                                            double meanObliquity) {
    return oneTurn(greenwichMeanSiderealTimeIau2006(jdUt, jdTt) +
                   nutationLongitude * std::cos(meanObliquity));
}

} // namespace vesk::astro
