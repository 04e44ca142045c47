/*
 * Pins the angle helpers to known values: degree conversion with a pi of 15 digits, reduction to
 * one turn, and an arc sine that stays defined for input outside its domain.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "umbrix/core/angles.hpp"

namespace vesk::umbrix {
namespace {

TEST(Angles, DegToRadUsesTheProgramsPi) {
    EXPECT_EQ(degToRad(180), 3.14159265358979);
    EXPECT_DOUBLE_EQ(degToRad(-90), -3.14159265358979 / 2);
}

TEST(Angles, ReduceAngleLandsInOneTurnAlsoForNegativeAngles) {
    const struct {
        double in, out;
    } cases[] = {
        {-0.1, umbrixTwoPi - 0.1}, {umbrixTwoPi, 0},          {0, 0},
        {7, 7 - umbrixTwoPi},      {-3 * umbrixTwoPi + 1, 1}, {1000 * umbrixTwoPi + 2.5, 2.5},
    };
    for (const auto& c : cases) {
        const double r = reduceAngle(c.in);
        EXPECT_NEAR(r, c.out, 1e-9) << c.in;
        // The tolerance above would also accept a result just below 0; these two checks hold the
        // range to 0 inclusive and umbrixTwoPi exclusive.
        EXPECT_GE(r, 0) << c.in;
        EXPECT_LT(r, umbrixTwoPi) << c.in;
    }
}

TEST(Angles, ArcSine) {
    EXPECT_NEAR(arcSine(0.5), umbrixPi / 6, 1e-12);
    EXPECT_NEAR(arcSine(-0.5), -umbrixPi / 6, 1e-12);
    EXPECT_EQ(arcSine(0), 0);
    EXPECT_NEAR(arcSine(0.9971), std::asin(0.9971), 1e-12);
    // Outside (-1, 1) the quotient has no value: the end of the range instead of NaN.
    EXPECT_EQ(arcSine(1), umbrixPi / 2);
    EXPECT_EQ(arcSine(-1.5), -umbrixPi / 2);
    EXPECT_EQ(arcSine(std::nan("")), 0);
}

} // namespace
} // namespace vesk::umbrix
