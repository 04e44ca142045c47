#include "skycalc/core/horizontal.hpp"

#include "astro/angles.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace vesk::skycalc {
namespace {

constexpr double lst = 1.234; // any local sidereal time, radians

TEST(EquatorialToHorizontal, OnTheMeridian) {
    const double latitude = astro::degToRad(45);
    // North of the zenith the azimuth is 360, not 0; south of it 180.
    EXPECT_EQ(equatorialToHorizontal(lst, lst, astro::degToRad(60), latitude).azimuth, 360);
    EXPECT_EQ(equatorialToHorizontal(lst, lst, astro::degToRad(30), latitude).azimuth, 180);
    EXPECT_NEAR(equatorialToHorizontal(lst, lst, astro::degToRad(30), latitude).height, 75, 1e-9);
}

TEST(EquatorialToHorizontal, ZenithAndZeroDenominators) {
    // In the zenith the general formula divides zero by zero.
    for (double latitude : {0.0, 45.0, -89.9999}) {
        const HorizontalPlace zenith =
            equatorialToHorizontal(lst, lst, astro::degToRad(latitude), astro::degToRad(latitude));
        EXPECT_EQ(zenith.azimuth, 180) << latitude;
        EXPECT_NEAR(zenith.height, 90, 1e-6) << latitude;
    }
    // At latitude 0, declination 0 the denominator is zero for every hour
    // angle: six hours west is on the western horizon, six east on the eastern.
    const HorizontalPlace west = equatorialToHorizontal(lst, lst - astro::kPi / 2, 0, 0);
    EXPECT_NEAR(west.azimuth, 270, 1e-9);
    EXPECT_NEAR(west.height, 0, 1e-9);
    const HorizontalPlace east = equatorialToHorizontal(lst, lst + astro::kPi / 2, 0, 0);
    EXPECT_NEAR(east.azimuth, 90, 1e-9);
}

TEST(SplitRightAscension, TruncatedParts) {
    const struct {
        double degrees, hours, minutes, seconds;
    } cases[] = {
        {15, 1, 0, 0}, {359.999, 23, 59, 59}, {360, 24, 0, 0}, {0, 0, 0, 0}, {97.5, 6, 30, 0}};
    for (const auto& c : cases) {
        const RightAscensionParts p = splitRightAscension(c.degrees);
        EXPECT_EQ(p.hours, c.hours) << c.degrees;
        EXPECT_EQ(p.minutes, c.minutes) << c.degrees;
        EXPECT_EQ(p.seconds, c.seconds) << c.degrees;
    }
}

// Due east on the horizon the hour angle is -6h (3π/2), due west +6h (π/2):
// the right ascension is six hours after or before the sidereal time.
TEST(HorizontalToEquatorial, DueEastAndWestOnTheHorizon) {
    for (double latitude : {0.0, 45.0, -30.0, 89.9999}) {
        const double phi = astro::degToRad(latitude);
        const EquatorialPlace east = horizontalToEquatorial(lst, astro::degToRad(90), 0, phi);
        EXPECT_NEAR(east.rightAscension, astro::radToDeg(lst) + 90, 1e-6) << latitude;
        EXPECT_NEAR(east.declination, 0, 1e-6) << latitude;
        const EquatorialPlace west = horizontalToEquatorial(lst, astro::degToRad(270), 0, phi);
        EXPECT_NEAR(west.rightAscension, astro::radToDeg(lst) - 90 + 360, 1e-6) << latitude;
        EXPECT_NEAR(west.declination, 0, 1e-6) << latitude;
    }
    // The parts of the right ascension follow it: at sidereal time 0 due east
    // is 6h, due west 18h.
    EXPECT_EQ(horizontalToEquatorial(0, astro::degToRad(90), 0, astro::degToRad(45)).parts.hours,
              6);
    EXPECT_EQ(horizontalToEquatorial(0, astro::degToRad(270), 0, astro::degToRad(45)).parts.hours,
              18);
}

// Each transformation undoes the other across the sky, the horizon and the
// prime vertical included.
TEST(HorizontalToEquatorial, RoundTripsThroughEquatorialToHorizontal) {
    for (double latitude : {-60.0, 0.0, 12.5, 45.0, 80.0}) {
        for (double azimuth = 0; azimuth < 360; azimuth += 22.5) {
            for (double height : {0.0, 0.5, 30.0, 75.0}) {
                const double phi = astro::degToRad(latitude);
                const EquatorialPlace eq = horizontalToEquatorial(lst, astro::degToRad(azimuth),
                                                                  astro::degToRad(height), phi);
                if (std::fabs(eq.declination) > 89.999) {
                    continue; // a pole of the sky has no right ascension
                }
                const HorizontalPlace back = equatorialToHorizontal(
                    lst, astro::degToRad(eq.rightAscension), astro::degToRad(eq.declination), phi);
                SCOPED_TRACE(testing::Message()
                             << "lat " << latitude << " az " << azimuth << " h " << height);
                EXPECT_NEAR(std::fmod(back.azimuth, 360), azimuth, 1e-6);
                EXPECT_NEAR(back.height, height, 1e-6);
            }
        }
    }
}

} // namespace
} // namespace vesk::skycalc
