#include "astro/mean_elements.hpp"

#include "astro/angles.hpp"
#include "astro/julian_day.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace vesk::astro {
namespace {

TEST(MeanElements, AtTheEpochEachPolynomialIsItsConstant) {
    EXPECT_EQ(sunMeanLongitudeDegrees(0), 279.69668);
    EXPECT_EQ(sunMeanAnomalyDegrees(0), 358.475833);
    EXPECT_EQ(sunMeanAnomalyLunarDegrees(0), 358.475833);
    EXPECT_EQ(moonMeanLongitudeDegrees(0), 270.434164);
    EXPECT_EQ(moonMeanAnomalyDegrees(0), 296.104608);
    EXPECT_EQ(moonMeanElongationDegrees(0), 350.737486);
    EXPECT_EQ(moonArgumentOfLatitudeDegrees(0), 11.250889);
    EXPECT_EQ(moonNodeLongitudeDegrees(0), 259.183275);
    EXPECT_EQ(moonEccentricityFactor(0), 1);
    EXPECT_EQ(moonAdditiveArgument1Degrees(0), 51.2);
    EXPECT_EQ(moonAdditiveArgument2Degrees(0), 346.56);
}

// The elements hang together: F is L' - Omega (term by term), D is L' - L
// (to the rounding of the written coefficients), and the Moon's mean
// longitude runs 13.176 degrees a day.
TEST(MeanElements, TheElementsAgreeWithEachOther) {
    for (double t = -10; t <= 10; t += 0.37) {
        SCOPED_TRACE(t);
        EXPECT_NEAR(moonArgumentOfLatitudeDegrees(t),
                    moonMeanLongitudeDegrees(t) - moonNodeLongitudeDegrees(t), 1e-6);
        if (std::fabs(t) <= 3) {
            EXPECT_NEAR(moonMeanElongationDegrees(t),
                        moonMeanLongitudeDegrees(t) - sunMeanLongitudeDegrees(t) + 360, 1e-4);
        }
    }
    const double day = 1 / 36525.0;
    EXPECT_NEAR(moonMeanLongitudeDegrees(1 + day) - moonMeanLongitudeDegrees(1), 13.1764, 1e-4);
    EXPECT_NEAR(sunMeanLongitudeDegrees(1 + day) - sunMeanLongitudeDegrees(1), 0.98565, 1e-5);
    EXPECT_LT(moonEccentricityFactor(1), moonEccentricityFactor(0));
}

// The two forms of the Sun's mean anomaly part by 0.00005 degree a century.
TEST(SunMeanAnomalyLunarDegrees, RunsAheadOfTheSolarCoordinatesForm) {
    for (const double t : {-20.0, -1.0, 0.5, 0.87, 3.0}) {
        SCOPED_TRACE(t);
        EXPECT_NEAR(sunMeanAnomalyLunarDegrees(t) - sunMeanAnomalyDegrees(t), 0.00005 * t, 1e-9);
        EXPECT_NE(sunMeanAnomalyLunarDegrees(t), sunMeanAnomalyDegrees(t));
    }
}

// The node term of F summed in degrees and turned to radians at once, or in
// two parts: the same angle, apart in the last bits.
TEST(MoonNodeTermRadians, PartsFromTheDegreesFormInTheLastBits) {
    int apart = 0;
    for (double t = -5; t <= 5; t += 0.013) {
        SCOPED_TRACE(t);
        const double once = degToRad(moonNodeTermDegrees(t));
        const double twoParts = moonNodeTermRadians(t);
        EXPECT_NEAR(once, twoParts, 1e-12);
        apart += once != twoParts;
    }
    EXPECT_GT(apart, 0);
    EXPECT_DOUBLE_EQ(moonNodeTermDegrees(0), 259.183275 + 275.05);
}

TEST(MeanElements, TheEclipseRoutinesSetIsReducedWithTheWrittenPi) {
    const double t = julianCenturiesSince1900(2446895.5);
    const MeanElements e = meanElements(t);
    EXPECT_EQ(e.sunLongitude, reducedRadiansShortPi(sunMeanLongitudeDegrees(t)));
    EXPECT_EQ(e.sunAnomaly, reducedRadiansShortPi(sunMeanAnomalyDegrees(t)));
    EXPECT_EQ(e.moonLongitude, reducedRadiansShortPi(moonMeanLongitudeDegrees(t)));
    EXPECT_EQ(e.moonAnomaly, reducedRadiansShortPi(moonMeanAnomalyDegrees(t)));
    EXPECT_EQ(e.node, reducedRadiansShortPi(moonNodeLongitudeDegrees(t)));
    for (const double angle :
         {e.sunLongitude, e.sunAnomaly, e.moonLongitude, e.moonAnomaly, e.node}) {
        EXPECT_GE(angle, 0);
        EXPECT_LT(angle, kShortTwoPi);
    }
}

} // namespace
} // namespace vesk::astro
