// Equatorial to horizontal coordinates and back; see horizontal.hpp.
#include "astro/horizontal.hpp"

#include "astro/angles.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vesk::astro {

namespace {
// Below this |denominator| the hour angle of horizontalToEquatorial is taken
// from the sign of the numerator alone (0.00001 in single precision).
constexpr double primeVerticalLimit = 9.999999747378752E-06;

/// Full-circle angle of the point (r, q) when r is taken as zero.
double rightAngleOf(double q) {
    if (q < 0) {
        return 3 * kPi / 2;
    }
    // Only horizontalToEquatorial can arrive here with q = 0, since equatorialToHorizontal tests q
    // first.
    return q > 0 ? kPi / 2 : kPi;
}
} // namespace

HorizontalPlace equatorialToHorizontal(double siderealTime, double rightAscension,
                                       double declination, double latitude) {
    // Left unreduced, because only its sine and cosine are used and whole turns do not change
    // them.
    const double hourAngle = siderealTime - rightAscension;
    const double q = std::sin(hourAngle);
    const double r =
        std::cos(hourAngle) * std::sin(latitude) - std::tan(declination) * std::cos(latitude);
    // Azimuth from the south, then turned to the north. In the zenith q and r
    // are both zero; there the azimuth from the south is taken as 0.
    double fromSouth = 0;
    if (r != 0) {
        fromSouth = quadrantAngle(std::atan(q / r), q, r);
    } else if (q != 0) {
        fromSouth = rightAngleOf(q);
    }
    const double s = std::sin(latitude) * std::sin(declination) +
                     std::cos(latitude) * std::cos(declination) * std::cos(hourAngle);

    HorizontalPlace place;
    // The half turn moves the zero from south to north, so fromSouth = 3 kPi / 2 becomes 450 and
    // then 90 degrees, due east. The strict comparison below lets exactly 360 stand.
    place.azimuth = radToDeg(fromSouth + kPi);
    place.altitude = radToDeg(arcSine(s));
    while (place.azimuth > 360) {
        place.azimuth -= 360;
    }
    while (place.azimuth < 0) {
        place.azimuth += 360;
    }
    return place;
}

EquatorialPlaceDegrees horizontalToEquatorial(double siderealTime, double azimuth, double altitude,
                                              double latitude) {
    double fromSouth = azimuth + kPi;
    while (fromSouth > 2 * kPi) {
        fromSouth -= 2 * kPi;
    }
    while (fromSouth < 0) {
        fromSouth += 2 * kPi;
    }
    const double q = std::sin(fromSouth);
    const double r =
        std::cos(fromSouth) * std::sin(latitude) + std::tan(altitude) * std::cos(latitude);
    // A band around zero is used, not an exact test: azimuth kPi / 2 at altitude 0 gives q = -1
    // but leaves a rounding residue in r. The sign of q then yields 3 kPi / 2.
    const double hourAngle =
        std::fabs(r) < primeVerticalLimit ? rightAngleOf(q) : quadrantAngle(std::atan(q / r), q, r);
    const double s = std::sin(latitude) * std::sin(altitude) -
                     std::cos(latitude) * std::cos(altitude) * std::cos(fromSouth);

    EquatorialPlaceDegrees place;
    place.rightAscension = radToDeg(siderealTime - hourAngle);
    place.declination = radToDeg(arcSine(s));
    // The difference of two angles can fall outside one turn on either side; exactly 360 is kept.
    while (place.rightAscension > 360) {
        place.rightAscension -= 360;
    }
    while (place.rightAscension < 0) {
        place.rightAscension += 360;
    }
    return place;
}

HorizontalPlace equatorialToHorizontalShortPi(EquatorialPlaceRadians place, double siderealTime,
                                              double latitudeDegrees) {
    const double phi = degToRadShortPi(latitudeDegrees);
    const double sinPhi = std::sin(phi);
    const double cosPhi = std::cos(phi);
    const double hourAngle = reduceAngleShortPi(siderealTime - place.ra);
    const double sinH = std::sin(hourAngle);
    const double cosH = std::cos(hourAngle);
    HorizontalPlace position;
    // The half turn added is kPi but the reduction uses kShortTwoPi, so due north sums to about 2
    // kPi and lands just above 0.
    position.azimuth = radToDeg(reduceAngleShortPi(
        fullCircleAngle(sinH, cosH * sinPhi - std::tan(place.dec) * cosPhi) + kPi));
    const double s = sinPhi * std::sin(place.dec) + cosPhi * std::cos(place.dec) * cosH;
    // Set directly because arcSineShortPi would answer kShortPi / 2, which radToDeg, dividing by
    // kPi, turns into slightly less than 90.
    if (1.0 - s * s == 0.0) {
        position.altitude = s > 0.0 ? 90.0 : -90.0;
    } else {
        position.altitude = radToDeg(arcSineShortPi(s));
    }
    return position;
}

HorizontalPlace horizontalFromHourAngle(double hourAngle, double declination, double latitude) {
    constexpr double degreesPerRadian = 180.0 / std::numbers::pi;
    const double sp = std::sin(latitude), cp = std::cos(latitude);
    const double sd = std::sin(declination), cd = std::cos(declination);
    HorizontalPlace place;
    // Rounding can push the sum just past 1, where asin would return NaN.
    place.altitude = degreesPerRadian *
                     std::asin(std::clamp(sp * sd + cp * cd * std::cos(hourAngle), -1.0, 1.0));
    // atan2 resolves the quadrant and counts from north at once, so no half turn is added. At
    // latitude 0 and declination 0, an hour angle of 90 degrees gives -90, then 270, due west.
    double a = degreesPerRadian *
               std::atan2(-cd * std::sin(hourAngle), sd * cp - cd * sp * std::cos(hourAngle));
    if (a < 0) {
        a += 360.0;
    }
    // A tiny negative angle such as -1e-15 plus 360 rounds to exactly 360, which would break the
    // range [0, 360).
    place.azimuth = a >= 360.0 ? 0.0 : a;
    return place;
}

} // namespace vesk::astro
