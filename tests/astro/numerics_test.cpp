#include "astro/numerics.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace vesk::astro {
namespace {

TEST(BisectionRoot, FindsTheSignChangeToTheTolerance) {
    const RealFunction f = [](double x) { return x * x - 2; };
    EXPECT_NEAR(bisectionRoot(f, 0, 2, 1e-12), std::sqrt(2.0), 1e-12);
    // Falling through zero works the same way.
    EXPECT_NEAR(bisectionRoot([](double x) { return std::cos(x); }, 1, 2, 1e-10), std::acos(0.0),
                1e-10);
    // The bracket is halved until it is no wider than the tolerance; its
    // middle is the answer, and the right end is never evaluated.
    std::vector<double> evaluated;
    const double root = bisectionRoot(
        [&](double x) {
            evaluated.push_back(x);
            return x - 0.3;
        },
        0, 1, 0.25);
    EXPECT_EQ(evaluated, (std::vector<double>{0, 0.5, 0.25}));
    EXPECT_EQ(root, 0.375);
}

TEST(GoldenSectionMinimum, FindsTheLeastOfAUnimodalFunction) {
    const RealFunction f = [](double x) { return (x - 1.3) * (x - 1.3) + 4; };
    // Near its least a parabola is flat to the rounding of its values: the
    // instant is found to about the square root of the double's precision.
    EXPECT_NEAR(goldenSectionMinimum(f, 0, 5, 1e-9), 1.3, 1e-7);
    // A minimum at an end of the bracket is approached from inside.
    EXPECT_NEAR(goldenSectionMinimum(f, 2, 3, 1e-9), 2, 1e-8);
}

TEST(GoldenSectionNarrowing, FindsTheLeastFromTheGoldenPointsOrAKnownInnerPoint) {
    const RealFunction f = [](double x) { return (x - 1.3) * (x - 1.3) + 4; };
    EXPECT_NEAR(goldenSectionNarrowing(f, 0, 5, std::nullopt, 1e-9), 1.3, 1e-7);
    // From a known inner point only one new point is evaluated first, in the
    // larger part of the bracket.
    std::vector<double> evaluated;
    const RealFunction counted = [&](double x) {
        evaluated.push_back(x);
        return f(x);
    };
    const double x = goldenSectionNarrowing(counted, 0, 5, KnownPoint{1, f(1)}, 1e-9);
    EXPECT_NEAR(x, 1.3, 1e-7);
    ASSERT_FALSE(evaluated.empty());
    EXPECT_DOUBLE_EQ(evaluated.front(), 1 + (1 - 0.6180339887498949) * 4);
    evaluated.clear();
    goldenSectionNarrowing(counted, 0, 5, KnownPoint{4, f(4)}, 1e-9);
    EXPECT_DOUBLE_EQ(evaluated.front(), 4 - (1 - 0.6180339887498949) * 4);
}

// The two golden-section forms find the same least, but by different points:
// goldenSectionMinimum recomputes its inner points from the bracket's ends
// and answers with the bracket's middle, goldenSectionNarrowing takes a
// weighted mean of the last inner points and answers with one of them.
TEST(GoldenSectionNarrowing, PartsFromGoldenSectionMinimumInThePointsItEvaluates) {
    std::vector<double> fromEnds, narrowing;
    const auto recorder = [](std::vector<double>& into) {
        return RealFunction([&into](double x) {
            into.push_back(x);
            return std::cos(x);
        });
    };
    const double a = goldenSectionMinimum(recorder(fromEnds), 2, 4.5, 1e-6);
    const double b = goldenSectionNarrowing(recorder(narrowing), 2, 4.5, std::nullopt, 1e-6);
    EXPECT_NEAR(a, std::acos(-1.0), 1e-6);
    EXPECT_NEAR(b, std::acos(-1.0), 1e-6);
    EXPECT_NE(a, b);
    EXPECT_NE(fromEnds, narrowing);
    // Both start from the two golden points of [2, 4.5], each computed its
    // own way (the same points to the last bits).
    ASSERT_GE(fromEnds.size(), 2u);
    ASSERT_GE(narrowing.size(), 2u);
    EXPECT_NEAR(fromEnds[0], narrowing[0], 1e-15);
    EXPECT_NEAR(fromEnds[1], narrowing[1], 1e-15);
}

TEST(ScannedMinimum, PicksTheLeastSampleAndRefinesItsNeighbourhood) {
    // Two valleys: the scan finds the deeper one, the refinement its bottom.
    const RealFunction f = [](double x) { return std::cos(3 * x) + 0.1 * x; };
    const double pi = std::acos(-1.0);
    const double deeper = (pi - std::asin(0.1 / 3)) / 3;
    const double shallower = (3 * pi - std::asin(0.1 / 3)) / 3;
    const double x = scannedMinimum(f, 0, 5, 0.1, 1e-9);
    EXPECT_NEAR(x, deeper, 1e-7);
    EXPECT_LT(f(x), f(shallower));
    // A least at the end of the span stays within it.
    EXPECT_NEAR(scannedMinimum([](double t) { return -t; }, 0, 1, 0.3, 1e-9), 1, 1e-8);
}

TEST(ScannedCrossing, FindsTheFirstCrossingEitherWayOrNone) {
    const RealFunction f = [](double x) { return std::fabs(x) - 2; }; // negative at 0
    const std::optional<double> forward = scannedCrossing(f, 0, 0.3, 10, 1e-9);
    ASSERT_TRUE(forward.has_value());
    EXPECT_NEAR(*forward, 2, 1e-9);
    const std::optional<double> backward = scannedCrossing(f, 0, -0.3, -10, 1e-9);
    ASSERT_TRUE(backward.has_value());
    EXPECT_NEAR(*backward, -2, 1e-9);
    EXPECT_FALSE(scannedCrossing(f, 0, 0.3, 1.9, 1e-9).has_value());
}

TEST(SignChanges, EveryCrossingInOrderWithItsWay) {
    // sin over [0.5, 10]: down at pi, up at 2 pi, down at 3 pi.
    const std::vector<SignChange> c =
        signChanges([](double x) { return std::sin(x); }, 0.5, 10, 0.25, 1e-12);
    ASSERT_EQ(c.size(), 3u);
    const double pi = std::numbers::pi;
    EXPECT_NEAR(c[0].x, pi, 1e-11);
    EXPECT_FALSE(c[0].rising);
    EXPECT_NEAR(c[1].x, 2 * pi, 1e-11);
    EXPECT_TRUE(c[1].rising);
    EXPECT_NEAR(c[2].x, 3 * pi, 1e-11);
    EXPECT_FALSE(c[2].rising);
    // An empty span, and a step longer than the span (one step: its ends).
    EXPECT_TRUE(signChanges([](double x) { return x; }, 1, 1, 0.1, 1e-9).empty());
    const std::vector<SignChange> one = signChanges([](double x) { return x; }, -1, 2, 10, 1e-9);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_NEAR(one[0].x, 0, 1e-9);
}

} // namespace
} // namespace vesk::astro
