#include "astro/apparent_place.hpp"

#include "astro/angles.hpp"
#include "astro/julian_day.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace vesk::astro {
namespace {

constexpr double arcsecond = kPi / 180 / 3600;

/// The equatorial place of a point of the ecliptic at longitude lambda
/// (radians) for the obliquity epsilon.
EquatorialPlaceRadians onTheEcliptic(double lambda, double epsilon) {
    return {fullCircleAngle(std::sin(lambda) * std::cos(epsilon), std::cos(lambda)),
            std::asin(std::sin(lambda) * std::sin(epsilon))};
}

/// Ecliptic longitude and latitude (radians) of an equatorial place.
struct Ecliptic {
    double longitude, latitude;
};
Ecliptic eclipticOf(EquatorialPlaceRadians p, double epsilon) {
    return {std::atan2(std::sin(p.ra) * std::cos(epsilon) + std::tan(p.dec) * std::sin(epsilon),
                       std::cos(p.ra)),
            std::asin(std::sin(p.dec) * std::cos(epsilon) -
                      std::cos(p.dec) * std::sin(epsilon) * std::sin(p.ra))};
}

// Meeus, Astronomical Algorithms (2nd ed.), example 22.a, computed there with
// the fuller IAU 1980 theory; the differences are those of the 13 terms, as
// measured.
TEST(Nutation, AndTheObliquityOf1987April10) {
    const double t = julianCenturiesSince1900(2446895.5);
    const Nutation n = nutation(meanElements(t), t);
    EXPECT_NEAR(n.longitude / arcsecond, -3.788, 0.01);
    EXPECT_NEAR(n.obliquity / arcsecond, 9.443, 0.02);
    EXPECT_NEAR(meanObliquity(t) / arcsecond, (23 * 60 + 26) * 60 + 27.407, 0.05);
}

TEST(ApparentPlace, WithoutNutationOrAberrationThePlaceStays) {
    const EquatorialPlaceRadians p = apparentPlace({1.2, -0.3}, 0.409, 0, 0, 2.0, false);
    EXPECT_EQ(p.ra, reduceAngleShortPi(1.2));
    EXPECT_EQ(p.dec, -0.3);
    // The right ascension is reduced to one turn.
    EXPECT_EQ(apparentPlace({-0.5, 0.2}, 0.409, 0, 0, 2.0, false).ra, reduceAngleShortPi(-0.5));
}

// The corrections move a point of the ecliptic along it: by the nutation in
// longitude (read against the true obliquity), and the Sun by the aberration,
// 20.49" backwards.
TEST(ApparentPlace, MovesAPointOfTheEclipticAlongIt) {
    const double epsilon = meanObliquity(julianCenturiesSince1900(2446895.5));
    for (const double lambda : {0.3, 1.6, 2.9, 4.4, 5.9}) {
        SCOPED_TRACE(lambda);
        const EquatorialPlaceRadians mean = onTheEcliptic(lambda, epsilon);

        const double dPsi = 15 * arcsecond;
        const double dEps = 8 * arcsecond;
        const Ecliptic nutated =
            eclipticOf(apparentPlace(mean, epsilon, dPsi, dEps, lambda, false), epsilon + dEps);
        EXPECT_NEAR(std::remainder(nutated.longitude - lambda, 2 * kPi) / arcsecond, 15, 0.001);
        EXPECT_NEAR(nutated.latitude / arcsecond, 0, 0.001);

        const Ecliptic aberrated =
            eclipticOf(apparentPlace(mean, epsilon, 0, 0, lambda, true), epsilon);
        EXPECT_NEAR(std::remainder(aberrated.longitude - lambda, 2 * kPi) / arcsecond, -20.49,
                    0.001);
        EXPECT_NEAR(aberrated.latitude / arcsecond, 0, 0.001);
    }
}

} // namespace
} // namespace vesk::astro
