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

TEST(Angles, TheShortPiElementAndArcsecondForms) {
    for (const double degrees : {-90.0, 0.0, 45.5, 359.0, 481267.8831, -1934.142}) {
        EXPECT_EQ(reducedRadiansShortPi(degrees), reduceAngleShortPi(degToRadShortPi(degrees)))
            << degrees;
    }
    EXPECT_EQ(reducedRadiansShortPi(720), 0);
    EXPECT_EQ(arcsecondsToRadiansShortPi(3600), degToRadShortPi(1));
    EXPECT_EQ(arcsecondsToRadiansShortPi(8.794), degToRadShortPi(8.794 / 3600.0));
    EXPECT_NEAR(arcsecondsToRadiansShortPi(648000), kShortPi, 1e-15);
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
    EXPECT_EQ(reducedRadians(-90), reduceAngle(degToRad(-90)));
}

TEST(Angles, DegreesAndHoursReduceByTheFloor) {
    EXPECT_EQ(reduceDegrees(-30), 330);
    EXPECT_DOUBLE_EQ(reduceDegrees(-10), 350);
    EXPECT_EQ(reduceDegrees(720), 0);
    EXPECT_DOUBLE_EQ(reduceDegrees(370.5), 10.5);
    EXPECT_EQ(reduceHours(-1.5), 22.5);
    EXPECT_EQ(reduceHours(24), 0);
    EXPECT_DOUBLE_EQ(reduceHours(25.25), 1.25);
    EXPECT_EQ(reduceHours(49), 1);
    EXPECT_NEAR(radToDeg(kPi / 3), 60, 1e-13);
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
        {0, 1, 0},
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

TEST(RadiansToHms, SplitsIntoTruncatedHoursAndMinutes) {
    // 13h 10m 46.3668s of sidereal time.
    const double hours = 13 + 10 / 60.0 + 46.3668 / 3600.0;
    const HoursMinutesSeconds hms = radiansToHms(hours * 15 * kPi / 180);
    EXPECT_EQ(hms.hours, 13);
    EXPECT_EQ(hms.minutes, 10);
    EXPECT_NEAR(hms.seconds, 46.3668, 1e-8);
    // Just below a whole hour stays in the hour before.
    const HoursMinutesSeconds late = radiansToHms((6 - 1e-9) * 15 * kPi / 180);
    EXPECT_EQ(late.hours, 5);
    EXPECT_EQ(late.minutes, 59);
}

// The two splits of an angle into time: radiansToHms keeps the seconds'
// fraction, splitRightAscension drops it; on whole minutes both give the same
// hours and minutes.
TEST(RadiansToHms, KeepsTheSecondsFractionThatSplitRightAscensionDrops) {
    const double degrees = (1 + 2 / 60.0 + 30.5 / 3600) * 15; // 1h 2m 30.5s
    const HoursMinutesSeconds hms = radiansToHms(degToRad(degrees));
    const HoursMinutesSeconds split = splitRightAscension(degrees);
    EXPECT_EQ(hms.hours, 1);
    EXPECT_EQ(split.hours, 1);
    EXPECT_EQ(hms.minutes, 2);
    EXPECT_EQ(split.minutes, 2);
    EXPECT_NEAR(hms.seconds, 30.5, 1e-9);
    EXPECT_EQ(split.seconds, 30);
}

TEST(SplitRightAscension, TruncatedParts) {
    const struct {
        double degrees, hours, minutes, seconds;
    } cases[] = {
        {15, 1, 0, 0}, {359.999, 23, 59, 59}, {360, 24, 0, 0}, {0, 0, 0, 0}, {97.5, 6, 30, 0}};
    for (const auto& c : cases) {
        const HoursMinutesSeconds p = splitRightAscension(c.degrees);
        EXPECT_EQ(p.hours, c.hours) << c.degrees;
        EXPECT_EQ(p.minutes, c.minutes) << c.degrees;
        EXPECT_EQ(p.seconds, c.seconds) << c.degrees;
    }
}

} // namespace
} // namespace vesk::astro
