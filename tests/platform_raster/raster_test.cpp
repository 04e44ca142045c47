// Raster basics: rounding, clip, lines, boxes, capture and draw.
#include "platform/raster.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

namespace vesk::platform {
namespace {

// Draws on rasters and checks the result, both by probing single pixels and by counting a colour
// over the whole raster. countColour goes through every pixel whatever the clip, so a stray pixel
// anywhere changes the total. The checks rely on a new raster being all 0. Within a test the clip
// and earlier drawing carry over from one step to the next, so the order of the steps matters.
int countColour(const Raster& raster, std::uint8_t colour) {
    int count = 0;
    for (const std::uint8_t p : raster.pixels()) {
        count += p == colour;
    }
    return count;
}

TEST(Raster, RoundsToNearestPixelHalvesToEven) {
    EXPECT_EQ(roundToPixel(2.4), 2);
    EXPECT_EQ(roundToPixel(2.6), 3);
    EXPECT_EQ(roundToPixel(2.5), 2);
    EXPECT_EQ(roundToPixel(3.5), 4);
    EXPECT_EQ(roundToPixel(-0.5), 0);
    EXPECT_EQ(roundToPixel(-1.6), -2);
    EXPECT_EQ(roundToPixel(std::nan("")), 0);
    // Huge values stop at 2^28 either way, so the difference of two rounded coordinates, at most
    // 2^29, still fits a 32-bit int.
    EXPECT_EQ(roundToPixel(1e300), 268435456);
    EXPECT_EQ(roundToPixel(-1e300), -268435456);
}

TEST(Raster, ClipIsNormalisedAndIntersectedWithScreen) {
    Raster raster(640, 200);
    raster.setClip(700, 150, -20, 10);
    EXPECT_FALSE(raster.clipEmpty());
    EXPECT_EQ(raster.clip().x1, 0);
    EXPECT_EQ(raster.clip().y1, 10);
    EXPECT_EQ(raster.clip().x2, 639);
    EXPECT_EQ(raster.clip().y2, 150);
    raster.setClip(700, 0, 800, 10);
    EXPECT_TRUE(raster.clipEmpty());
    // With an empty clip neither pset nor clear may touch a pixel, though (639, 5) is on the
    // screen.
    raster.pset(639, 5, 3);
    raster.clear(3);
    EXPECT_EQ(countColour(raster, 3), 0);
    raster.resetClip();
    raster.setClip(100, 50, 199, 99);
    raster.clear(6);
    EXPECT_EQ(countColour(raster, 6), 100 * 50);
    EXPECT_EQ(raster.pixelAt(100, 50), 6);
    EXPECT_EQ(raster.pixelAt(99, 50), 0);
    raster.clearAll(1);
    EXPECT_EQ(countColour(raster, 1), 640 * 200);
}

TEST(Raster, LineEndsIncludedAndEightConnected) {
    struct Case {
        int x1, y1, x2, y2;
    };
    for (const Case c : {Case{3, 4, 40, 17}, Case{40, 17, 3, 4}, Case{10, 2, 12, 50},
                         Case{50, 50, 5, 50}, Case{7, 7, 7, 7}, Case{0, 59, 59, 0}}) {
        Raster raster(60, 60);
        raster.line(c.x1, c.y1, c.x2, c.y2, 5);
        EXPECT_EQ(raster.pixelAt(c.x1, c.y1), 5);
        EXPECT_EQ(raster.pixelAt(c.x2, c.y2), 5);
        const int steps = std::max(std::abs(c.x2 - c.x1), std::abs(c.y2 - c.y1));
        EXPECT_EQ(countColour(raster, 5), steps + 1);
        // One pixel per step of the major axis, each within half a pixel of
        // the true line on the minor axis.
        for (int i = 0; i <= steps; ++i) {
            // The single point has no steps, and 0 / 0 would make t not a number.
            const double t = steps == 0 ? 0.0 : double(i) / steps;
            const double x = c.x1 + t * (c.x2 - c.x1), y = c.y1 + t * (c.y2 - c.y1);
            bool found = false;
            for (int dy = -1; dy <= 1 && !found; ++dy) {
                for (int dx = -1; dx <= 1 && !found; ++dx) {
                    // lround takes halves away from zero, while the line may have taken the other
                    // pixel, so neighbours are tried too. On the steep line, step 12 has x = 10.5,
                    // and both 10 and 11 pass the half-pixel test.
                    const int px = int(std::lround(x)) + dx, py = int(std::lround(y)) + dy;
                    found = raster.pixelAt(px, py) == 5 && std::fabs(px - x) <= 0.5 &&
                            std::fabs(py - y) <= 0.5;
                }
            }
            EXPECT_TRUE(found) << "step " << i;
        }
    }
}

TEST(Raster, ClippedLineIsTheUnclippedLineCutToTheViewport) {
    struct Case {
        int x1, y1, x2, y2;
    };
    // The third line passes x = 0 at y = 77.5 and y grows by only 0.000725 per pixel, so a small
    // error on entering the clip would put it on another row. The last line lies above the clip,
    // so the clipped raster must stay empty.
    for (const Case c :
         {Case{-50, -30, 250, 170}, Case{190, 5, -3, 120}, Case{-100000, 5, 100000, 150},
          Case{60, -2000000, 70, 2000000}, Case{0, 0, 199, 0}}) {
        Raster whole(200, 160);
        whole.line(c.x1, c.y1, c.x2, c.y2, 5);
        Raster clipped(200, 160);
        clipped.setClip(30, 20, 149, 119);
        clipped.line(c.x1, c.y1, c.x2, c.y2, 5);
        for (int y = 0; y < 160; ++y) {
            for (int x = 0; x < 200; ++x) {
                const bool inside = x >= 30 && x <= 149 && y >= 20 && y <= 119;
                ASSERT_EQ(clipped.pixelAt(x, y), inside ? whole.pixelAt(x, y) : 0)
                    << c.x1 << "," << c.y1 << " " << x << "," << y;
            }
        }
    }
}

TEST(Raster, RealLinesFarOffScreenKeepTheirDirection) {
    Raster raster(200, 200);
    // The diagonal y = x through the screen, given by far-off ends.
    raster.line(-1e12, -1e12, 1e12, 1e12, 5);
    for (int i = 0; i < 200; ++i) {
        EXPECT_EQ(raster.pixelAt(i, i), 5) << i;
    }
    EXPECT_EQ(countColour(raster, 5), 200);
    raster.line(-1e12, 500.0, 1e12, 500.0, 6); // below the screen
    // Rounding the NaN to 0 as roundToPixel does would draw a diagonal from (0, 0) to (10, 10);
    // the line must be dropped instead.
    raster.line(std::nan(""), 0.0, 10.0, 10.0, 6);
    EXPECT_EQ(countColour(raster, 6), 0);
}

TEST(Raster, BoxesOutlineAndFilledClipped) {
    Raster raster(100, 100);
    raster.setClip(20, 20, 79, 79);
    raster.box(90, 50, 10, 30, 3, false); // corners in any order
    EXPECT_EQ(raster.pixelAt(40, 30), 3); // top side inside the clip
    EXPECT_EQ(raster.pixelAt(40, 50), 3); // bottom side
    EXPECT_EQ(raster.pixelAt(10, 40), 0); // left side is outside the clip
    EXPECT_EQ(raster.pixelAt(90, 40), 0);
    EXPECT_EQ(raster.pixelAt(40, 40), 0); // not filled
    // Top and bottom sides, each cut to the clip's 60 columns; the cut ends get no upright side of
    // their own.
    EXPECT_EQ(countColour(raster, 3), 2 * 60);
    raster.box(0.0, 0.0, 29.4, 24.6, 7, true);
    EXPECT_EQ(countColour(raster, 7), 10 * 6); // x 20..29, y 20..25
    EXPECT_EQ(raster.pixelAt(29, 25), 7);
    EXPECT_EQ(raster.pixelAt(30, 25), 0);
}

TEST(Raster, CaptureAndDrawRoundTrip) {
    Raster raster(640, 480);
    for (int i = 0; i < 40; ++i) {
        raster.line(i * 7, 0, 639 - i * 5, 479, static_cast<std::uint8_t>(i % 16));
    }
    raster.circle(320, 240, 100, 14, 0.98);
    const PixelBlock block = raster.capture(400, 300, 100, 50); // corners in any order
    ASSERT_EQ(block.width, 301);
    ASSERT_EQ(block.height, 251);
    // A copy taken before clearAll wipes the raster, so the redrawn block can be compared with
    // what was there.
    const std::vector<std::uint8_t> original = raster.pixels();
    raster.setClip(0, 0, 10, 10); // blocks ignore the clip
    raster.clearAll(0);
    raster.drawBlock(100, 50, block);
    const PixelBlock again = raster.capture(100, 50, 400, 300);
    EXPECT_EQ(again.pixels, block.pixels);
    for (int y = 50; y <= 300; ++y) {
        for (int x = 100; x <= 400; ++x) {
            ASSERT_EQ(raster.pixelAt(x, y), original[y * 640 + x]);
        }
    }
    EXPECT_EQ(raster.pixelAt(99, 50), 0);
}

TEST(Raster, BlocksAtScreenEdges) {
    Raster raster(50, 40);
    raster.clearAll(9);
    // Ten by ten pixels from (-5, -5), so block pixel (5, 5) is screen pixel (0, 0) and only the
    // lower right quarter holds 9.
    const PixelBlock edge = raster.capture(-5, -5, 4, 4);
    ASSERT_EQ(edge.width, 10);
    EXPECT_EQ(edge.pixels[0], 0);          // off the screen reads as 0
    EXPECT_EQ(edge.pixels[5 * 10 + 5], 9); // (0, 0)
    raster.clearAll(0);
    // Only the block's upper left 5 by 5 pixels fit on the 50 by 40 screen, all of them 0.
    raster.drawBlock(45, 35, edge);       // partly off the screen
    EXPECT_EQ(raster.pixelAt(49, 39), 0); // block (4,4) came from off-screen (-1,-1)
    EXPECT_EQ(raster.pixelAt(45, 35), 0);
    raster.drawBlock(-5, -5, edge);
    EXPECT_EQ(raster.pixelAt(0, 0), 9);
    EXPECT_EQ(raster.pixelAt(4, 4), 9);
    // Over 10,000,000,000 pixels are asked for; the answer is an empty block.
    EXPECT_TRUE(raster.capture(0, 0, 100000, 100000).pixels.empty());
    PixelBlock broken{3, 3, {1, 2}};
    raster.drawBlock(0, 0, broken); // wrong pixel count: nothing drawn
    EXPECT_EQ(raster.pixelAt(0, 0), 9);
    // Nothing is checked after this: the call only has to return. The position plus 10 still fits
    // a 32-bit int.
    raster.drawBlock(1000000000, 1000000000, edge);
}

} // namespace
} // namespace vesk::platform
