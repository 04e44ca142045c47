// Sharp scaling: whole factors replicate pixels exactly; other sizes mix
// only where two picture pixels meet, so every pixel keeps the same ink.
#include "platform/sdl/sharp_scale.hpp"

#include <gtest/gtest.h>

namespace vesk::platform {
namespace {

// The integer division gives the expected source pixel: at factor 3, window pixels 3, 4 and 5 all
// take picture pixel 1. A weight of 0 means that nothing of the second pixel is blended in.
TEST(SharpScale, WholeFactorsArePixelExact) {
    for (const int factor : {1, 2, 3}) {
        const auto taps = sharpScaleTaps(640, 640 * factor);
        ASSERT_EQ(taps.size(), static_cast<std::size_t>(640 * factor));
        for (int i = 0; i < 640 * factor; ++i) {
            EXPECT_EQ(taps[static_cast<std::size_t>(i)].first, i / factor) << factor << " " << i;
            EXPECT_EQ(taps[static_cast<std::size_t>(i)].weight, 0);
        }
    }
}

TEST(SharpScale, OtherSizesMixOnlyWhereTwoPixelsMeetAndKeepEachPixelsInk) {
    struct Case {
        int picture, window;
    };
    // 2.5 times (640 in 1600), 1.25 (640 in 800), 3.6 (400 in 1440), 1.2
    // (400 in 480).
    for (const Case c : {Case{640, 1600}, Case{640, 800}, Case{400, 1440}, Case{400, 480}}) {
        SCOPED_TRACE(std::to_string(c.picture) + " in " + std::to_string(c.window));
        const auto taps = sharpScaleTaps(c.picture, c.window);
        // Collects how much of the window each picture pixel covers. The two parts of a tap add up
        // to 256/256, so one window pixel hands out one unit of ink in total, even where both
        // parts go to the same picture pixel.
        std::vector<double> ink(static_cast<std::size_t>(c.picture), 0.0);
        int mixed = 0;
        for (const ScaleTap& t : taps) {
            EXPECT_TRUE(t.second == t.first || t.second == t.first + 1);
            mixed += t.weight != 0;
            ink[static_cast<std::size_t>(t.first)] += (256 - t.weight) / 256.0;
            ink[static_cast<std::size_t>(t.second)] += t.weight / 256.0;
        }
        // At most one mixed window pixel between two picture pixels.
        EXPECT_LE(mixed, c.picture - 1);
        const double share = static_cast<double>(c.window) / c.picture;
        for (int p = 0; p < c.picture; ++p) {
            // For 640 in 1600 each picture pixel has to collect 2.5 window pixels. The tolerance
            // leaves room for weights held in steps of 1/256, about 0.004.
            EXPECT_NEAR(ink[static_cast<std::size_t>(p)], share, 0.01) << "pixel " << p;
        }
    }
}

TEST(SharpScale, DrawsIntoTheRectangleOnly) {
    Picture picture{2, 2, {0x000000, 0xFFFFFF, 0xFF0000, 0x0000FF}};
    std::vector<std::uint32_t> target(8 * 5, 0x123456);
    // The rectangle takes columns 2 to 5 and rows 1 to 4 of a target 8 pixels wide, so each
    // picture pixel fills a 2x2 block. The checks below index by row * 8 + column; column 6 is the
    // first one past the rectangle and keeps the filler.
    drawSharplyScaled(picture, target.data(), 8, {2, 1, 4, 4});
    EXPECT_EQ(target[0], 0x123456u);
    EXPECT_EQ(target[1 * 8 + 2], 0x000000u);
    EXPECT_EQ(target[1 * 8 + 5], 0xFFFFFFu);
    EXPECT_EQ(target[4 * 8 + 2], 0xFF0000u);
    EXPECT_EQ(target[4 * 8 + 5], 0x0000FFu);
    EXPECT_EQ(target[4 * 8 + 6], 0x123456u);
    EXPECT_EQ(target[2 * 8 + 3], 0x000000u) << "2x2 blocks at a whole factor";
}

} // namespace
} // namespace vesk::platform
