// Border fill: bounded by the border colour only, by the clip, and equal to
// a plain 4-connected flood on irregular shapes.
#include "platform/raster.hpp"

#include <gtest/gtest.h>

#include <queue>
#include <random>

namespace vesk::platform {
namespace {

TEST(Paint, StopsAtBorderColourOnlyAndCrossesOtherColours) {
    // A border-coloured square with a line across it of another colour: the
    // fill goes through the line, whether the line has a third colour or the
    // fill colour itself.
    for (const std::uint8_t lineColour : {std::uint8_t{9}, std::uint8_t{2}}) {
        Raster raster(200, 200);
        raster.box(10, 10, 100, 100, 4, false);
        raster.line(11, 55, 99, 55, lineColour);
        raster.paint(50, 30, 2, 4);
        EXPECT_EQ(raster.pixelAt(50, 80), 2) << int(lineColour);
        EXPECT_EQ(raster.pixelAt(50, 55), 2) << int(lineColour);
        EXPECT_EQ(raster.pixelAt(11, 99), 2) << int(lineColour);
        EXPECT_EQ(raster.pixelAt(10, 55), 4) << "border repainted";
        EXPECT_EQ(raster.pixelAt(5, 5), 0) << "leaked out";
        EXPECT_EQ(raster.pixelAt(150, 150), 0) << "leaked out";
    }
}

TEST(Paint, FillColourEqualToBorderColour) {
    Raster raster(100, 100);
    raster.circle(50, 50, 30, 14, 0.98);
    raster.paint(50, 50, 14, 14);
    EXPECT_EQ(raster.pixelAt(50, 50), 14);
    EXPECT_EQ(raster.pixelAt(35, 40), 14);
    EXPECT_EQ(raster.pixelAt(2, 2), 0);
}

TEST(Paint, SeedOnBorderOrOutsideClipFillsNothing) {
    Raster raster(100, 100);
    raster.box(20, 20, 80, 80, 4, false);
    const std::vector<std::uint8_t> before = raster.pixels();
    raster.paint(20, 50, 2, 4); // on the border
    EXPECT_EQ(raster.pixels(), before);
    raster.setClip(0, 0, 40, 40);
    raster.paint(60, 60, 2, 4); // outside the clip
    EXPECT_EQ(raster.pixels(), before);
    raster.paint(-5.0, 1e300, 2, 4);
    EXPECT_EQ(raster.pixels(), before);
}

TEST(Paint, BoundedByClipRectangle) {
    Raster raster(100, 100);
    raster.setClip(10, 20, 59, 49);
    raster.paint(30, 30, 7, 4);
    int filled = 0;
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 100; ++x) {
            const bool inside = x >= 10 && x <= 59 && y >= 20 && y <= 49;
            EXPECT_EQ(raster.pixelAt(x, y), inside ? 7 : 0) << x << "," << y;
            filled += raster.pixelAt(x, y) == 7;
        }
    }
    EXPECT_EQ(filled, 50 * 30);
}

/// The plain 4-connected flood the span fill must equal.
std::vector<std::uint8_t> referenceFill(std::vector<std::uint8_t> pixels, int width, int height,
                                        int sx, int sy, std::uint8_t fill, std::uint8_t border) {
    std::vector<bool> seen(pixels.size(), false);
    std::queue<std::pair<int, int>> queue;
    queue.push({sx, sy});
    while (!queue.empty()) {
        const auto [x, y] = queue.front();
        queue.pop();
        if (x < 0 || y < 0 || x >= width || y >= height) {
            continue;
        }
        const std::size_t i = static_cast<std::size_t>(y) * width + x;
        if (seen[i] || pixels[i] == border) {
            continue;
        }
        seen[i] = true;
        pixels[i] = fill;
        queue.push({x + 1, y});
        queue.push({x - 1, y});
        queue.push({x, y + 1});
        queue.push({x, y - 1});
    }
    return pixels;
}

TEST(Paint, EqualsFourConnectedFloodOnIrregularShapes) {
    std::mt19937 random(12345);
    for (int trial = 0; trial < 20; ++trial) {
        const int width = 97, height = 61;
        Raster raster(width, height);
        // Scattered border pixels (dense enough to make pockets and
        // diagonal-only gaps), other colours and fill-coloured pixels.
        std::uniform_int_distribution<int> pick(0, 99);
        for (std::uint8_t& p : raster.pixels()) {
            const int r = pick(random);
            p = r < 35 ? 4 : r < 45 ? 2 : r < 55 ? 9 : 0;
        }
        raster.pixels()[30 * width + 40] = 0;
        const std::vector<std::uint8_t> expected =
            referenceFill(raster.pixels(), width, height, 40, 30, 2, 4);
        raster.paint(40, 30, 2, 4);
        ASSERT_EQ(raster.pixels(), expected) << "trial " << trial;
    }
}

TEST(Paint, SerpentineCorridor) {
    // A corridor that turns back on itself row after row: spans are found
    // above and below, to the left and to the right of their parents.
    const int width = 64, height = 64;
    Raster raster(width, height);
    for (int y = 2; y < height; y += 4) {
        const bool openRight = (y / 4) % 2 == 0;
        raster.line(openRight ? 0 : 4, y, openRight ? width - 5 : width - 1, y, 4);
    }
    const std::vector<std::uint8_t> expected =
        referenceFill(raster.pixels(), width, height, 1, 0, 3, 4);
    raster.paint(1, 0, 3, 4);
    EXPECT_EQ(raster.pixels(), expected);
    EXPECT_EQ(raster.pixelAt(1, height - 1), 3);
}

} // namespace
} // namespace vesk::platform
