// Circle outlines: extremes, symmetry, thinness, closure.
#include "platform/raster.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace vesk::platform {
namespace {

// The aspect is the vertical radius over the horizontal one, and the given radius belongs to the
// longer axis.
struct CircleCase {
    double radius;
    double aspect;
};

class CircleShape : public ::testing::TestWithParam<CircleCase> {};

TEST_P(CircleShape, ExtremesSymmetryThinnessAndClosure) {
    const CircleCase c = GetParam();
    // The centre leaves 300 pixels on every side and the largest radius tested is 290, so no
    // outline is cut off and the neighbour lookups below stay on the raster.
    const int cx = 300, cy = 300;
    Raster raster(601, 601);
    raster.circle(cx, cy, c.radius, 1, c.aspect);

    // Radius 40 at aspect 0.4348 gives a = 40 and b = 17.39, while radius 20 at aspect 6 gives a =
    // 3.33 and b = 20.
    const double a = c.aspect <= 1 ? c.radius : c.radius / c.aspect;
    const double b = c.aspect <= 1 ? c.radius * c.aspect : c.radius;
    int minDx = 0, maxDx = 0, minDy = 0, maxDy = 0, lit = 0;
    for (int y = 0; y < raster.height(); ++y) {
        for (int x = 0; x < raster.width(); ++x) {
            if (raster.pixelAt(x, y) != 1) {
                continue;
            }
            ++lit;
            const int dx = x - cx, dy = y - cy;
            minDx = std::min(minDx, dx), maxDx = std::max(maxDx, dx);
            minDy = std::min(minDy, dy), maxDy = std::max(maxDy, dy);
            // Mirror images about the centre pixel are lit too.
            EXPECT_EQ(raster.pixelAt(cx - dx, y), 1) << dx << "," << dy;
            EXPECT_EQ(raster.pixelAt(x, cy - dy), 1) << dx << "," << dy;
            // Every pixel lies within a pixel of the true ellipse (first-order
            // distance |F| / |grad F| of F = (x/a)^2 + (y/b)^2 - 1).
            const double f = (dx / a) * (dx / a) + (dy / b) * (dy / b) - 1;
            // With radius 120 and aspect 1, a pixel at dx 121, dy 0 has f = 0.01674 and a gradient
            // of 0.01681, so its distance of 0.996 just passes. A lit centre pixel would divide 1
            // by 0 and fail as infinite.
            const double gx = 2 * dx / (a * a), gy = 2 * dy / (b * b);
            EXPECT_LE(std::fabs(f) / std::hypot(gx, gy), 1.0) << dx << "," << dy;
            // A closed 8-connected outline: two lit neighbours at least.
            int neighbours = 0;
            for (int ny = -1; ny <= 1; ++ny) {
                for (int nx = -1; nx <= 1; ++nx) {
                    // The pixel itself does not count, so the end of an open one-pixel line would
                    // reach only 1.
                    neighbours += (nx != 0 || ny != 0) && raster.pixelAt(x + nx, y + ny) == 1;
                }
            }
            EXPECT_GE(neighbours, 2) << dx << "," << dy;
        }
    }
    // lround takes halves away from zero, so radius 37.5 must reach 38 pixels out and 12.4 must
    // reach 12.
    EXPECT_EQ(maxDx, std::lround(a));
    EXPECT_EQ(-minDx, std::lround(a));
    EXPECT_EQ(maxDy, std::lround(b));
    EXPECT_EQ(-minDy, std::lround(b));
    // The top and right extremes must lie on the axes; the mirror checks above then cover the
    // bottom and left ones.
    EXPECT_EQ(raster.pixelAt(cx, cy - maxDy), 1);
    EXPECT_EQ(raster.pixelAt(cx + maxDx, cy), 1);

    // A 4-connected fill from the centre stays inside the outline.
    raster.paint(cx, cy, 2, 1);
    int filled = 0;
    for (int y = 0; y < raster.height(); ++y) {
        for (int x = 0; x < raster.width(); ++x) {
            if (raster.pixelAt(x, y) == 2) {
                ++filled;
                // The comparison is strict because the extreme columns and rows belong to the
                // outline. ASSERT stops at the first leak instead of reporting a flooded raster
                // pixel by pixel.
                ASSERT_LT(std::abs(x - cx), maxDx) << "leak at " << x << "," << y;
                ASSERT_LT(std::abs(y - cy), maxDy) << "leak at " << x << "," << y;
            }
        }
    }
    // An empty fill would pass the leak checks, which look at filled pixels only.
    EXPECT_GT(filled, 0);
    EXPECT_EQ(raster.pixelAt(0, 0), 0);
    EXPECT_GT(lit, 0);
}

INSTANTIATE_TEST_SUITE_P(
    RadiiAndAspects, CircleShape,
    ::testing::Values(CircleCase{3, 0.98}, CircleCase{5, 0.98}, CircleCase{12.4, 0.98},
                      CircleCase{37.5, 0.98}, CircleCase{100, 0.98}, CircleCase{251.7, 0.98},
                      CircleCase{5, 0.4348}, CircleCase{12, 0.4348}, CircleCase{40, 0.4348},
                      CircleCase{133.3, 0.4348}, CircleCase{290, 0.4348}, CircleCase{20, 2.0},
                      CircleCase{120, 1.0}, CircleCase{60, 0.1}, CircleCase{1, 0.98},
                      CircleCase{2, 0.4348}, CircleCase{20, 6.0}),
    [](const ::testing::TestParamInfo<CircleCase>& info) {
        // Test names must be unique and cannot hold a dot, so both values are scaled to whole
        // numbers. Radius 20 gives r200_aspect20000 and r200_aspect60000.
        std::string name = "r";
        name += std::to_string(int(info.param.radius * 10));
        name += "_aspect";
        name += std::to_string(int(info.param.aspect * 10000));
        return name;
    });

TEST(Circle, VerticalRadiusIsGivenWhenAspectExceedsOne) {
    Raster raster(200, 200);
    raster.circle(100, 100, 40, 5, 2.0); // vertical 40, horizontal 20
    EXPECT_EQ(raster.pixelAt(100, 60), 5);
    EXPECT_EQ(raster.pixelAt(100, 140), 5);
    EXPECT_EQ(raster.pixelAt(80, 100), 5);
    EXPECT_EQ(raster.pixelAt(120, 100), 5);
    // This pixel would be lit if the radius of 40 were taken as horizontal.
    EXPECT_EQ(raster.pixelAt(60, 100), 0);
}

TEST(Circle, CentreRoundsToNearestPixelAndTinyRadiiStayVisible) {
    Raster raster(50, 50);
    raster.circle(10.4, 9.6, 0.2, 3, 0.98); // a single pixel at (10, 10)
    EXPECT_EQ(raster.pixelAt(10, 10), 3);
    int lit = 0;
    // The count covers the whole raster, so it has to come before the second circle is drawn.
    for (const std::uint8_t p : raster.pixels()) {
        lit += p != 0;
    }
    EXPECT_EQ(lit, 1);
    raster.circle(30, 30, 6, 4, 0.0); // aspect 0: the horizontal diameter
    EXPECT_EQ(raster.pixelAt(24, 30), 4);
    EXPECT_EQ(raster.pixelAt(36, 30), 4);
    EXPECT_EQ(raster.pixelAt(30, 29), 0);
}

TEST(Circle, ClippedToViewportAndSafeFarAway) {
    Raster raster(100, 100);
    raster.setClip(0, 0, 49, 99);
    raster.circle(50, 50, 20, 1, 1.0);
    EXPECT_EQ(raster.pixelAt(30, 50), 1);
    EXPECT_EQ(raster.pixelAt(70, 50), 0);
    // Huge and far-off circles draw nothing outside and return promptly.
    raster.resetClip();
    raster.circle(1e12, -1e12, 1e15, 1, 0.98);
    raster.circle(50, 50, 1e9, 1, 0.98); // the screen lies inside it
    raster.circle(std::nan(""), 50, 10, 1, 0.98);
    int lit = 0;
    // The first circle was clipped away from these columns, so a lit pixel here can only come from
    // the three later circles, drawn after the clip was reset.
    for (int x = 50; x < 100; ++x) {
        for (int y = 0; y < 100; ++y) {
            lit += raster.pixelAt(x, y) != 0;
        }
    }
    EXPECT_EQ(lit, 0);
}

} // namespace
} // namespace vesk::platform
