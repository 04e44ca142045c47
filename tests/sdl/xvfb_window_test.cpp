// The window on a real X server without a window manager (Xvfb, 1600x1200,
// started by with-xvfb.sh): Alt+Enter fills the display and comes back, a
// window shrunk below 640x480 grows back, and at a whole factor every
// picture pixel is an exact block.
#include "platform/sdl/sdl_backend.hpp"

#include "platform/sdl/picture_fit.hpp"

#include "tests/sdl/x_window_geometry.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

namespace vesk::platform {
namespace {

struct NoSink : InputSink {
    void keyPressed(const std::string&) override {}
    void mouseState(int, int, int) override {}
    void quitRequested() override {}
};

void pushAltEnter() {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.state = SDL_PRESSED;
    e.key.keysym.scancode = SDL_SCANCODE_RETURN;
    e.key.keysym.sym = SDLK_RETURN;
    e.key.keysym.mod = KMOD_LALT;
    ASSERT_EQ(SDL_PushEvent(&e), 1);
}

/// Lets the window take events until the X server has it at `width` x
/// `height` (or two seconds have passed): the server answers in its own time.
void pumpUntilSized(SdlBackend& window, int width, int height) {
    NoSink sink;
    for (int i = 0; i < 40; ++i) {
        window.pumpInput(sink, 0.05);
        const ScreenRect r = xWindowGeometry();
        if (r.width == width && r.height == height) {
            window.pumpInput(sink, 0.05);
            return;
        }
    }
}

/// A 640x480 picture of distinct pixels.
Picture pattern() {
    Picture p{640, 480, {}};
    for (int y = 0; y < 480; ++y) {
        for (int x = 0; x < 640; ++x) {
            p.pixels.push_back(static_cast<std::uint32_t>(x * 4096 + y * 3 + 1) & 0xFFFFFF);
        }
    }
    return p;
}

class XvfbWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        if (std::getenv("DISPLAY") == nullptr) {
            GTEST_SKIP() << "no X server (run through with-xvfb.sh)";
        }
        ::unsetenv("SDL_VIDEODRIVER");
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
};

TEST_F(XvfbWindow, AltEnterFillsTheDisplayWithoutAWindowManagerAndComesBack) {
    SdlBackend window("fullscreen", {100, 80, 800, 600, false});
    const Picture picture = pattern();
    window.present(picture);
    NoSink sink;
    pushAltEnter();
    window.pumpInput(sink, 0.05);
    ASSERT_TRUE(window.fullscreen());
    pumpUntilSized(window, 1600, 1200);
    const ScreenRect onScreen = xWindowGeometry();
    EXPECT_EQ(onScreen.x, 0);
    EXPECT_EQ(onScreen.y, 0);
    EXPECT_EQ(onScreen.width, 1600);
    EXPECT_EQ(onScreen.height, 1200);
    // The whole display, the picture centred in it at 2.5 times.
    const Picture shown = window.windowContents();
    EXPECT_EQ(shown.width, 1600);
    EXPECT_EQ(shown.height, 1200);
    ASSERT_EQ(shown.pixels.size(), 1600u * 1200u);
    const ScreenRect r = fitPictureRect(1600, 1200);
    EXPECT_EQ(r.width, 1600);
    EXPECT_EQ(shown.pixels[0], picture.pixels[0]);
    EXPECT_EQ(shown.pixels[1200 * 1600 - 1], picture.pixels.back());
    // The windowed geometry is kept for the way back and the next program.
    EXPECT_EQ(window.placement().width, 800);
    EXPECT_EQ(window.placement().height, 600);
    pushAltEnter();
    pumpUntilSized(window, 800, 600);
    EXPECT_FALSE(window.fullscreen());
    const Picture back = window.windowContents();
    EXPECT_EQ(back.width, 800);
    EXPECT_EQ(back.height, 600);
    const ScreenRect windowed = xWindowGeometry();
    EXPECT_EQ(windowed.x, 100);
    EXPECT_EQ(windowed.y, 80);
    EXPECT_EQ(windowed.width, 800);
    EXPECT_EQ(window.placement().x, 100);
    EXPECT_EQ(window.placement().y, 80);
}

// Without a window manager nothing but the backend holds the minimum size:
// a window made smaller from outside comes back to 640x480 at the least.
TEST_F(XvfbWindow, AWindowShrunkBelowTheMinimumComesBack) {
    SdlBackend window("minimum", {50, 40, 800, 600, false});
    window.present(pattern());
    resizeXWindow(320, 200);
    pumpUntilSized(window, kMinimumWindowWidth, kMinimumWindowHeight);
    const ScreenRect onScreen = xWindowGeometry();
    EXPECT_EQ(onScreen.width, kMinimumWindowWidth);
    EXPECT_EQ(onScreen.height, kMinimumWindowHeight);
    EXPECT_EQ(window.placement().width, kMinimumWindowWidth);
    EXPECT_EQ(window.placement().height, kMinimumWindowHeight);
    // Narrower only: the height it was given stays.
    resizeXWindow(500, 700);
    pumpUntilSized(window, kMinimumWindowWidth, 700);
    EXPECT_EQ(xWindowGeometry().width, kMinimumWindowWidth);
    EXPECT_EQ(xWindowGeometry().height, 700);
    // Larger sizes are left alone.
    resizeXWindow(900, 700);
    pumpUntilSized(window, 900, 700);
    EXPECT_EQ(xWindowGeometry().width, 900);
}

TEST_F(XvfbWindow, WholeFactorsArePixelExact) {
    SdlBackend window("exact", {0, 0, 1280, 960, false});
    const Picture picture = pattern();
    window.present(picture);
    const Picture shown = window.windowContents();
    ASSERT_EQ(shown.width, 1280);
    ASSERT_EQ(shown.height, 960);
    int wrong = 0;
    for (int y = 0; y < 960; ++y) {
        for (int x = 0; x < 1280; ++x) {
            wrong += shown.pixels[static_cast<std::size_t>(y) * 1280 + x] !=
                     picture.pixels[static_cast<std::size_t>(y / 2) * 640 + x / 2];
        }
    }
    EXPECT_EQ(wrong, 0);
}

} // namespace
} // namespace vesk::platform
