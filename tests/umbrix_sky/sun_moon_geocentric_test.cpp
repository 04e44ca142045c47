// Tests of the apparent geocentric places of the Sun and the Moon.
#include "astro/angles.hpp"
#include "astro/julian_day.hpp"
#include "umbrix/core/sun_moon_geocentric.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace vesk::umbrix {
namespace {

constexpr double arcsecond = astro::kPi / 180 / 3600;

// Worked examples of J. Meeus, Astronomical Algorithms (2nd ed.), computed
// there with fuller theories; the differences are those of the shorter series
// used here, as measured.
TEST(ComputeGeocentric, NutationAndObliquityOf1987April10) {
    SkyState sky;
    computeGeocentric(sky, 2446895.5, false); // Example 22.a
    EXPECT_NEAR(sky.nutationLongitude / arcsecond, -3.788, 0.01);
    EXPECT_NEAR(sky.nutationObliquity / arcsecond, 9.443, 0.02);
    EXPECT_NEAR(sky.obliquity / arcsecond, (23 * 60 + 26) * 60 + 27.407, 0.05);
    EXPECT_EQ(sky.centuries, astro::julianCenturiesSince1900(2446895.5));
}

TEST(ComputeGeocentric, MoonOf1992April12) {
    SkyState sky;
    computeGeocentric(sky, 2448724.5, false); // Example 47.a
    // Nutation only, as in the example: the Moon gets no annual aberration.
    EXPECT_NEAR(sky.moonRa / arcsecond - 134.688470 * 3600, -4.67, 0.05);
    EXPECT_NEAR(sky.moonDec / arcsecond, 13.768368 * 3600, 3.0);
    EXPECT_NEAR(sky.moonParallax / arcsecond, 0.991990 * 3600, 0.1);
    EXPECT_DOUBLE_EQ(sky.sinMoonParallax, std::sin(sky.moonParallax));
}

TEST(ComputeGeocentric, SunStaysInRangeAndAtItsDistance) {
    // Perihelion early in January, aphelion early in July.
    SkyState january;
    computeGeocentric(january, 2451547.5, false); // 2000 January 3
    SkyState july;
    computeGeocentric(july, 2451730.5, false); // 2000 July 4
    EXPECT_NEAR(january.sunDistance, 0.98333, 0.0001);
    EXPECT_NEAR(july.sunDistance, 1.01668, 0.0001);
    EXPECT_NEAR(july.sinTargetParallax, std::sin(8.794 * arcsecond / july.sunDistance), 1e-18);
    for (const SkyState* s : {&january, &july}) {
        EXPECT_GE(s->sunLongitude, 0);
        EXPECT_LT(s->sunLongitude, 2 * astro::kPi);
    }
}

TEST(ComputeGeocentric, LunarTargetIsOppositeTheSunAtTheMoonsDistance) {
    for (double jde : {2451564.7, 2415020.0, 2488070.3}) {
        SCOPED_TRACE(jde);
        SkyState solar;
        computeGeocentric(solar, jde, false);
        SkyState lunar;
        computeGeocentric(lunar, jde, true);
        EXPECT_DOUBLE_EQ(lunar.targetDec, -solar.targetDec);
        EXPECT_NEAR(std::remainder(lunar.targetRa - solar.targetRa - astro::kPi, 2 * astro::kPi), 0,
                    1e-12);
        // The shadow's parallax is the Moon's (to the second order of the angle).
        EXPECT_NEAR(lunar.sinTargetParallax, lunar.sinMoonParallax, 1e-6);
        EXPECT_NE(lunar.sinTargetParallax, solar.sinTargetParallax);
        // The Moon and the Sun's own fields do not depend on the mode.
        EXPECT_EQ(lunar.moonRa, solar.moonRa);
        EXPECT_EQ(lunar.moonDec, solar.moonDec);
        EXPECT_EQ(lunar.sunDistance, solar.sunDistance);
    }
}

TEST(SolveKepler, TrueAnomalySatisfiesKeplersEquation) {
    // From the true anomaly back to the eccentric anomaly and the mean one.
    for (double e : {0.0, 0.0167, 0.2}) {
        for (double m : {0.0, 0.3, 1.5, 3.0, 3.3, 5.0, 6.28}) {
            SCOPED_TRACE(testing::Message() << "M=" << m << " e=" << e);
            const double v = solveKepler(m, e);
            const double k = 2 * std::atan(std::tan(v / 2) * std::sqrt((1 - e) / (1 + e)));
            double back = k - e * std::sin(k);
            back -= 2 * astro::kPi * std::floor(back / (2 * astro::kPi));
            EXPECT_NEAR(std::remainder(back - m, 2 * astro::kPi), 0, 1e-9);
        }
    }
    // The equation of centre of the Sun's orbit is about 2e sin M.
    EXPECT_NEAR(solveKepler(astro::kPi / 2, 0.0167) - astro::kPi / 2, 2 * 0.0167, 1e-3);
}

} // namespace
} // namespace vesk::umbrix
