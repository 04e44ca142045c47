// Tests of the angles and their reductions, short-pi variants included.
#include "astro/angles.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace vesk::astro {
namespace {

TEST(Angles, ThePlainPiIsArctangentOfOneTimesFour) {
    EXPECT_EQ(kPi, std::atan(1.0) * 4);
    EXPECT_EQ(degToRad(180), kPi);
    EXPECT_EQ(radToDeg(kPi), 180);
}

// The written pi of the eclipse routines is a different double: every
// conversion through it differs from the plain one in the last bits.
TEST(Angles, TheShortPiVariantsDifferFromThePlainOnesInTheLastBits) {
    EXPECT_EQ(kShortPi, 3.14159265358979);
    EXPECT_EQ(kShortTwoPi, 2 * kShortPi);
    EXPECT_NEAR(kPi - kShortPi, 3.2e-15, 0.1e-15);
    EXPECT_EQ(degToRadShortPi(180), kShortPi);
    EXPECT_NE(degToRadShortPi(180), degToRad(180));
    EXPECT_DOUBLE_EQ(degToRadShortPi(-90), -kShortPi / 2);
    // Reduced by the written turn, 2 kShortPi is a whole turn; the plain
    // reduction leaves it, as it lies below 2 kPi.
    EXPECT_EQ(reduceAngleShortPi(kShortTwoPi), 0);
    EXPECT_EQ(reduceAngle(kShortTwoPi), kShortTwoPi);
    // Beyond one turn the written turn shifts the result: 7 radians less one
    // written turn is 0.7168146928204193, less one plain turn ...204138; a
    // thousand turns on, the two are 9.4e-13 apart.
    EXPECT_EQ(reduceAngleShortPi(7.0), 0.7168146928204193);
    EXPECT_EQ(reduceAngle(7.0), 7.0 - 2 * kPi);
    EXPECT_NEAR(reduceAngleShortPi(1000.5) - reduceAngle(1000.5), 9.4e-13, 0.1e-13);
    EXPECT_EQ(reduceAngleShortPi(1.0), reduceAngle(1.0)); // inside one turn they agree here
}

TEST(Angles, ReductionsLandInOneTurnAlsoForNegativeAngles) {
    const struct {
        double in, out;
    } cases[] = {
        {-0.1, kShortTwoPi - 0.1}, {kShortTwoPi, 0},          {0, 0},
        {7, 7 - kShortTwoPi},      {-3 * kShortTwoPi + 1, 1}, {1000 * kShortTwoPi + 2.5, 2.5},
    };
    for (const auto& c : cases) {
        for (const double r : {reduceAngleShortPi(c.in), reduceAngle(c.in)}) {
            EXPECT_NEAR(std::fmod(r + 1e-9, 2 * kPi) - 1e-9, c.out, 1e-9) << c.in;
            EXPECT_GE(r, 0) << c.in;
            EXPECT_LT(r, 2 * kPi) << c.in;
        }
    }
    EXPECT_EQ(reduceDegrees(-30), 330);
    EXPECT_EQ(reduceDegrees(720), 0);
    EXPECT_EQ(reduceHours(-1.5), 22.5);
    EXPECT_EQ(reduceHours(49), 1);
    EXPECT_EQ(reducedRadians(-90), reduceAngle(degToRad(-90)));
}

TEST(Angles, FullCircleAngleHasTheSignsOfSineAndCosine) {
    const struct {
        double y, x, angle;
    } cases[] = {
        {1, 1, kPi / 4},
        {1, -1, 3 * kPi / 4},
        {-1, -1, 5 * kPi / 4},
        {-1, 1, 7 * kPi / 4},
        {1, 0, kPi / 2},
        {-1, 0, 3 * kPi / 2},
        {0, 0, 0},
        {0, -1, kPi},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(fullCircleAngle(c.y, c.x), c.angle) << c.y << " " << c.x;
    }
    EXPECT_EQ(quadrantAngle(0.5, -1, -2), 0.5 + kPi);
    EXPECT_EQ(quadrantAngle(-0.5, -1, 2), -0.5 + 2 * kPi);
    EXPECT_EQ(quadrantAngle(0.5, 1, 2), 0.5);
}

// The two arcsines agree inside (-1, 1) and part at the poles and for NaN.
TEST(Angles, ArcSineAndItsShortPiVariant) {
    for (const double s : {0.5, -0.5, 0.0, 0.9971}) {
        EXPECT_NEAR(arcSine(s), std::asin(s), 1e-12) << s;
        EXPECT_EQ(arcSineShortPi(s), arcSine(s)) << s;
    }
    EXPECT_EQ(arcSine(1), kPi / 2);
    EXPECT_EQ(arcSineShortPi(1), kShortPi / 2);
    EXPECT_EQ(arcSine(-1.5), -kPi / 2);
    EXPECT_EQ(arcSineShortPi(-1.5), -kShortPi / 2);
    // Outside (-1, 1) the quotient has no value: the eclipse routines answer
    // with 0 for NaN, the plain form keeps the NaN.
    EXPECT_EQ(arcSineShortPi(std::nan("")), 0);
    EXPECT_TRUE(std::isnan(arcSine(std::nan(""))));
}

} // namespace
} // namespace vesk::astro
