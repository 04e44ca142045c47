// The command line that carries the shared block from program to program.
#include "platform/sdl/host_options.hpp"

#include <gtest/gtest.h>

namespace vesk::platform {
namespace {

// A round trip holds hostArguments and parseHostOptions to each other: whatever one writes, the
// other must read back unchanged, here with quotes, spaces and a semicolon in the token and a
// minus sign in x.
TEST(HostOptions, BlockSurvivesTheCommandLine) {
    // The token is passed as one argument: no shell in between.
    const SharedBlock block{"A1 \"quoted\" ;x", "C", {-30, 40, 1024, 768, true}};
    SharedBlock read;
    std::string error;
    ASSERT_TRUE(parseHostOptions(hostArguments(block), read, error)) << error;
    EXPECT_EQ(read.launchToken, block.launchToken);
    EXPECT_EQ(read.choiceLetter, "C");
    EXPECT_EQ(read.window.x, -30);
    EXPECT_EQ(read.window.y, 40);
    EXPECT_EQ(read.window.width, 1024);
    EXPECT_EQ(read.window.height, 768);
    EXPECT_TRUE(read.window.fullscreen);
}

// An empty list is accepted, not refused: it leaves the token empty, x at -1 and the width at 0.
TEST(HostOptions, NoArgumentsIsAnEmptyBlock) {
    SharedBlock read;
    std::string error;
    ASSERT_TRUE(parseHostOptions({}, read, error));
    EXPECT_EQ(read.launchToken, "");
    EXPECT_EQ(read.window.x, -1);
    EXPECT_EQ(read.window.width, 0);
    EXPECT_FALSE(read.window.fullscreen);
}

TEST(HostOptions, CommandsGetOnlyThePlacement) {
    SharedBlock read;
    std::string error;
    ASSERT_TRUE(parseHostOptions(commandArguments({5, 6, 700, 500, false}), read, error));
    EXPECT_EQ(read.launchToken, "");
    EXPECT_EQ(read.window.width, 700);
}

// The five numbers are x, y, width, height and the fullscreen flag. Four are too few, a flag of 2
// is neither 0 nor 1, and a trailing comma is refused. A width of -3 fails although x may be
// negative.
TEST(HostOptions, RefusedArgumentsAreNamed) {
    for (const char* bad : {"--help", "umbrix", "--vesk-window=1,2,3,4", "--vesk-window=1,2,3,4,2",
                            "--vesk-window=1,2,-3,4,0", "--vesk-window=1,2,3,4,0,",
                            "--vesk-window=a,2,3,4,0", "--vesk-window="}) {
        SharedBlock read;
        std::string error;
        EXPECT_FALSE(parseHostOptions({bad}, read, error)) << bad;
        // The message must quote the argument exactly as it was given.
        EXPECT_NE(error.find(bad), std::string::npos) << error;
    }
}

} // namespace
} // namespace vesk::platform
