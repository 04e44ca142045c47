// The window's settings file: its text both ways, and files it cannot use.
#include "platform/sdl/window_settings.hpp"

#include <gtest/gtest.h>

#include <cstdlib>

namespace vesk::platform {
namespace {

TEST(WindowSettings, TextBothWaysAndFilesThatCannotBeUsed) {
    const WindowPlacement p{120, -40, 1280, 960, true};
    const auto back = parseWindowSettings(formatWindowSettings(p));
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->x, 120);
    EXPECT_EQ(back->y, -40);
    EXPECT_EQ(back->width, 1280);
    EXPECT_EQ(back->height, 960);
    EXPECT_TRUE(back->fullscreen);
    // Only a size is needed; the rest has defaults, unknown lines are skipped.
    const auto sized = parseWindowSettings("# saved\nwidth=800\nheight=600\ncolour=blue\n");
    ASSERT_TRUE(sized.has_value());
    EXPECT_EQ(sized->x, -1);
    EXPECT_FALSE(sized->fullscreen);
    for (const char* bad : {"", "width=800\n", "width=800\nheight=0\n", "width=8x0\nheight=600\n",
                            "width=-800\nheight=600\n", "\x01\x02garbage"}) {
        EXPECT_FALSE(parseWindowSettings(bad).has_value()) << bad;
    }
}

TEST(WindowSettings, TheFileLivesInTheUsersConfigurationFolder) {
    ::setenv("XDG_CONFIG_HOME", "/somewhere/config", 1);
    EXPECT_EQ(windowSettingsPath(), "/somewhere/config/vesk/window.conf");
    ::setenv("XDG_CONFIG_HOME", "relative/is/ignored", 1);
    ::setenv("HOME", "/home/someone", 1);
    EXPECT_EQ(windowSettingsPath(), "/home/someone/.config/vesk/window.conf");
}

} // namespace
} // namespace vesk::platform
