#include "skycalc/core/horizontal.hpp"

#include "astro/angles.hpp"

#include <cmath>

namespace vesk::skycalc {

namespace {
// Below this |denominator| the hour angle of horizontalToEquatorial is taken
// from the sign of the numerator alone (0.00001 in single precision).
constexpr double primeVerticalLimit = 9.999999747378752E-06;

/// Full-circle angle of the point (r, q) when r is taken as zero.
double rightAngleOf(double q) {
    if (q < 0) {
        return 3 * astro::kPi / 2;
    }
    return q > 0 ? astro::kPi / 2 : astro::kPi;
}
} // namespace

HorizontalPlace equatorialToHorizontal(double siderealTime, double rightAscension,
                                       double declination, double latitude) {
    const double hourAngle = siderealTime - rightAscension;
    const double q = std::sin(hourAngle);
    const double r =
        std::cos(hourAngle) * std::sin(latitude) - std::tan(declination) * std::cos(latitude);
    // Azimuth from the south, then turned to the north. In the zenith q and r
    // are both zero; there the azimuth from the south is taken as 0.
    double fromSouth = 0;
    if (r != 0) {
        fromSouth = astro::quadrantAngle(std::atan(q / r), q, r);
    } else if (q != 0) {
        fromSouth = rightAngleOf(q);
    }
    const double s = std::sin(latitude) * std::sin(declination) +
                     std::cos(latitude) * std::cos(declination) * std::cos(hourAngle);

    HorizontalPlace place;
    place.azimuth = astro::radToDeg(fromSouth + astro::kPi);
    place.height = astro::radToDeg(astro::arcSine(s));
    while (place.azimuth > 360) {
        place.azimuth -= 360;
    }
    while (place.azimuth < 0) {
        place.azimuth += 360;
    }
    return place;
}

RightAscensionParts splitRightAscension(double degrees) {
    RightAscensionParts parts;
    parts.hours = std::trunc(degrees / 15);
    parts.minutes = std::trunc((degrees - 15 * parts.hours) * 4);
    parts.seconds = std::trunc((degrees - 15 * parts.hours - parts.minutes / 4) * 3600 / 15);
    return parts;
}

EquatorialPlace horizontalToEquatorial(double siderealTime, double azimuth, double height,
                                       double latitude) {
    double fromSouth = azimuth + astro::kPi;
    while (fromSouth > 2 * astro::kPi) {
        fromSouth -= 2 * astro::kPi;
    }
    while (fromSouth < 0) {
        fromSouth += 2 * astro::kPi;
    }
    const double q = std::sin(fromSouth);
    const double r =
        std::cos(fromSouth) * std::sin(latitude) + std::tan(height) * std::cos(latitude);
    const double hourAngle = std::fabs(r) < primeVerticalLimit
                                 ? rightAngleOf(q)
                                 : astro::quadrantAngle(std::atan(q / r), q, r);
    const double s = std::sin(latitude) * std::sin(height) -
                     std::cos(latitude) * std::cos(height) * std::cos(fromSouth);

    EquatorialPlace place;
    place.rightAscension = astro::radToDeg(siderealTime - hourAngle);
    place.declination = astro::radToDeg(astro::arcSine(s));
    while (place.rightAscension > 360) {
        place.rightAscension -= 360;
    }
    while (place.rightAscension < 0) {
        place.rightAscension += 360;
    }
    place.parts = splitRightAscension(place.rightAscension);
    return place;
}

} // namespace vesk::skycalc
