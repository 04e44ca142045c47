// The 4:3 arithmetic of the window: letterbox rectangle, window points to
// picture pixels in every screen form, first window size.
#include "platform/sdl/picture_fit.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <set>

namespace vesk::platform {
namespace {

void expectRect(const ScreenRect& r, int x, int y, int w, int h) {
    EXPECT_EQ(r.x, x);
    EXPECT_EQ(r.y, y);
    EXPECT_EQ(r.width, w);
    EXPECT_EQ(r.height, h);
}

TEST(PictureFit, LargestCentred4To3Rectangle) {
    expectRect(fitPictureRect(1280, 960), 0, 0, 1280, 960);
    expectRect(fitPictureRect(1000, 600), 100, 0, 800, 600); // bars left and right
    expectRect(fitPictureRect(1001, 600), 100, 0, 800, 600); // odd margin: one more right
    expectRect(fitPictureRect(800, 1000), 0, 200, 800, 600); // bars above and below
    expectRect(fitPictureRect(1920, 1080), 240, 0, 1440, 1080);
    expectRect(fitPictureRect(641, 481), 0, 0, 641, 481); // rounding stays inside
    expectRect(fitPictureRect(0, 480), 0, 0, 0, 0);
    expectRect(fitPictureRect(640, -1), 0, 0, 0, 0);
    for (int w = 1; w < 700; w += 7) {
        for (int h = 1; h < 700; h += 11) {
            const ScreenRect r = fitPictureRect(w, h);
            ASSERT_LE(r.x + r.width, w);
            ASSERT_LE(r.y + r.height, h);
            ASSERT_TRUE(r.width == w || r.height == h) << w << "x" << h;
            ASSERT_LE(std::abs(r.width * 3 - r.height * 4), 4) << w << "x" << h;
        }
    }
}

TEST(PictureFit, WindowPointsToPicturePixelsInEachForm) {
    const ScreenRect r = fitPictureRect(1000, 600); // picture at x 100..899
    struct Case {
        int pictureWidth, pictureHeight;
        int windowX, windowY;
        int x, y;
    };
    const Case cases[] = {
        // 640x480 graphics
        {640, 480, 100, 0, 0, 0},
        {640, 480, 899, 599, 639, 479},
        {640, 480, 500, 300, 320, 240},
        {640, 480, 101, 1, 1, 1},     // 1.25 window pixels per picture pixel:
        {640, 480, 103, 3, 2, 2},     // window pixels 2 and 3 both show pixel 2
        {640, 480, 20, 300, 0, 240},  // left bar: clamped to the edge
        {640, 480, 990, -40, 639, 0}, // right bar, above the window
        // 80x25 text, 8x16 cells: 640x400 shown at 4:3
        {640, 400, 500, 300, 320, 200},
        {640, 400, 899, 599, 639, 399},
        {640, 400, 100, 2, 0, 1},
        // 640x200 two colours
        {640, 200, 500, 300, 320, 100},
        {640, 200, 899, 599, 639, 199},
        {640, 200, 100, 2, 0, 0},
        {640, 200, 100, 3, 0, 1},
    };
    for (const Case& c : cases) {
        int x = -1, y = -1;
        pictureFromWindow(r, c.pictureWidth, c.pictureHeight, c.windowX, c.windowY, x, y);
        EXPECT_EQ(x, c.x) << c.pictureHeight << " form, window " << c.windowX << "," << c.windowY;
        EXPECT_EQ(y, c.y) << c.pictureHeight << " form, window " << c.windowX << "," << c.windowY;
    }
}

TEST(PictureFit, EveryPicturePixelIsReachedInOrder) {
    // Nearest-neighbour: across the window the picture rows come one after
    // the other, none skipped, none out of order, at any window size.
    for (int windowHeight : {200, 479, 480, 600, 961, 1080}) {
        const ScreenRect r = fitPictureRect(windowHeight * 2, windowHeight);
        for (int pictureHeight : {200, 400, 480}) {
            std::set<int> rows;
            int previous = 0;
            for (int wy = r.y; wy < r.y + r.height; ++wy) {
                int x = 0, y = 0;
                pictureFromWindow(r, 640, pictureHeight, r.x, wy, x, y);
                ASSERT_GE(y, previous);
                if (r.height >= pictureHeight) {
                    ASSERT_LE(y, previous + 1);
                }
                previous = y;
                rows.insert(y);
            }
            if (r.height >= pictureHeight) {
                EXPECT_EQ(static_cast<int>(rows.size()), pictureHeight)
                    << "window height " << windowHeight;
                EXPECT_EQ(previous, pictureHeight - 1);
            }
        }
    }
}

TEST(PictureFit, FirstWindowSize) {
    struct Case {
        int usableWidth, usableHeight, width, height;
    };
    const Case cases[] = {
        {2560, 1400, 1280, 960},                        // twice 640x480 where it fits
        {1280, 960, 1280, 960},  {1366, 728, 873, 655}, // a laptop: nine tenths of the height
        {1024, 768, 921, 691},   {640, 480, 576, 432},
    };
    for (const Case& c : cases) {
        int w = 0, h = 0;
        firstWindowSize(c.usableWidth, c.usableHeight, w, h);
        EXPECT_EQ(w, c.width) << c.usableWidth << "x" << c.usableHeight;
        EXPECT_EQ(h, c.height) << c.usableWidth << "x" << c.usableHeight;
        EXPECT_LE(w, c.usableWidth);
        EXPECT_LE(h, c.usableHeight);
    }
}

} // namespace
} // namespace vesk::platform
