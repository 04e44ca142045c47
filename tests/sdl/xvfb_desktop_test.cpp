// The window as a desktop sees it, on an X server of its own that no window
// manager has prepared (Xvfb, started by with-xvfb.sh): one class for every
// program of the suite, the suite's icon, never transient for the root
// window, and the same window from one program to the next.
#include "platform/sdl/sdl_backend.hpp"

#include "tests/sdl/x_window_properties.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace vesk::platform {
namespace {

TEST(XvfbDesktop, OneClassTheIconAndAMainWindowOfItsOwn) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    ::unsetenv("SDL_VIDEODRIVER");
    SdlBackend window("menu", {-1, -1, 800, 600, false});
    std::vector<std::uint32_t> icon(32 * 32, 0xFFC0C0C0u);
    window.setWindowIcon(32, icon);
    window.present({640, 480, std::vector<std::uint32_t>(640 * 480, 0x203040)});
    const Uint32 id = SDL_GetWindowID(SDL_GetWindowFromID(1));

    const XWindowProperties first = xWindowProperties();
    ASSERT_TRUE(first.found) << "no X11 window";
    EXPECT_EQ(first.className, "vesk/vesk");
    EXPECT_FALSE(first.transient);
    EXPECT_EQ(first.iconWidth, 32);
    EXPECT_EQ(first.iconHeight, 32);

    window.beginProgram("umbrix");
    EXPECT_EQ(window.shownTitle(), "Vesk - umbrix");
    EXPECT_EQ(SDL_GetWindowID(SDL_GetWindowFromID(1)), id);
    EXPECT_EQ(xWindowProperties().className, "vesk/vesk");
}

} // namespace
} // namespace vesk::platform
