// Greenwich sidereal time; see sidereal_time.hpp.
#include "eclipse_geometry/sidereal_time.hpp"

#include <cmath>
#include <numbers>

namespace vesk::eclipse {

namespace {

constexpr double twoPi = 2 * std::numbers::pi;
constexpr double radiansPerArcsecond = std::numbers::pi / (180.0 * 3600.0);

double oneTurn(double radians) {
    const double r = std::fmod(radians, twoPi);
    return r < 0 ? r + twoPi : r;
}

} // namespace

double greenwichMeanSiderealTime(double jdUt, double jdTt) {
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

double greenwichApparentSiderealTime(double jdUt, double jdTt, double nutationLongitude,
                                     double meanObliquity) {
    return oneTurn(greenwichMeanSiderealTime(jdUt, jdTt) +
                   nutationLongitude * std::cos(meanObliquity));
}

} // namespace vesk::eclipse
