// Angles, their reductions and their hours-minutes-seconds; see angles.hpp.
#include "astro/angles.hpp"

#include <cmath>

namespace vesk::astro {

// Converts angles between units, brings them into one turn, finds the quadrant of arctangents and
// splits angles into hours, minutes and seconds. Nothing here keeps state. The ShortPi conversions
// all go through degToRadShortPi and so share its pi, and fullCircleAngle settles x = 0 itself
// before handing the arctangent to quadrantAngle.
double degToRadShortPi(double degrees) {
    return degrees * kShortPi / 180.0;
}

double reduceAngleShortPi(double radians) {
    const double a = radians / kShortTwoPi;
    // Floor, unlike truncation, also lifts negative angles: a = -0.25 leaves -0.25 + 1 = 0.75 of a
    // turn.
    return (a - std::floor(a)) * kShortTwoPi;
}

double reducedRadiansShortPi(double degrees) {
    return reduceAngleShortPi(degToRadShortPi(degrees));
}

double arcsecondsToRadiansShortPi(double arcseconds) {
    return degToRadShortPi(arcseconds / 3600.0);
}

double reduceDegrees(double degrees) {
    return degrees - 360.0 * std::floor(degrees / 360.0);
}

double reduceHours(double hours) {
    return hours - 24.0 * std::floor(hours / 24.0);
}

double quadrantAngle(double a, double q, double r) {
    if (r < 0) {
        return a + kPi;
    }
    if (r > 0 && q < 0) {
        return a + 2 * kPi;
    }
    return a;
}

double fullCircleAngle(double y, double x) {
    if (x == 0.0) {
        if (y > 0.0) {
            return kPi / 2.0;
        }
        if (y < 0.0) {
            return 3.0 * kPi / 2.0;
        }
        return 0.0;
    }
    return quadrantAngle(std::atan(y / x), y, x);
}

double arcSine(double s) {
    if (s >= 1) {
        return kPi / 2;
    }
    if (s <= -1) {
        return -kPi / 2;
    }
    return std::atan(s / std::sqrt(1 - s * s));
}

double arcSineShortPi(double x) {
    // The negated test also catches NaN, which |x| >= 1 would let through to the quotient.
    if (!(std::fabs(x) < 1.0)) {
        // Outside the open interval the quotient has no real value; answer with
        // the end of the range on x's side (0 for NaN) rather than NaN.
        if (std::isnan(x)) {
            return 0.0;
        }
        return x > 0.0 ? kShortPi / 2.0 : -kShortPi / 2.0;
    }
    return std::atan(x / std::sqrt(1.0 - x * x));
}

HoursMinutesSeconds radiansToHms(double radians) {
    const double d = radToDeg(radians);
    HoursMinutesSeconds hms;
    hms.hours = std::trunc(d / 15.0);
    const double minutes = (d / 15.0 - hms.hours) * 60.0;
    hms.minutes = std::trunc(minutes);
    hms.seconds = (minutes - hms.minutes) * 60.0;
    return hms;
}

HoursMinutesSeconds splitRightAscension(double degrees) {
    HoursMinutesSeconds parts;
    parts.hours = std::trunc(degrees / 15);
    parts.minutes = std::trunc((degrees - 15 * parts.hours) * 4);
    // A minute is a quarter of a degree and a degree is 240 seconds: 100.375 degrees gives 6h,
    // then 10.375 x 4 truncated to 41m, then 0.125 x 240 = 30s.
    parts.seconds = std::trunc((degrees - 15 * parts.hours - parts.minutes / 4) * 3600 / 15);
    return parts;
}

} // namespace vesk::astro
