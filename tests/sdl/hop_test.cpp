// startProgram and runCommand between real executables in the window
// backend: the shared block and the window placement reach the next
// program; the name is matched without letter case; exit statuses and the
// last line a command wrote to standard error return.
#include "platform/sdl/siblings.hpp"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <thread>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace vesk::platform {
namespace {

namespace fs = std::filesystem;

TEST(ProgramStarts, BlockAndPlacementReachTheNextProgram) {
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    const fs::path run = fs::temp_directory_path() / ("vesk_hops_" + std::to_string(::getpid()));
    fs::remove_all(run);
    fs::create_directories(run);
    const fs::path before = fs::current_path();
    fs::current_path(run);

    std::string error;
    const pid_t pid = startChild(std::string(HOP_FOLDER) + "/hop-first",
                                 {"--vesk-window=30,40,800,600,1"}, error);
    ASSERT_GT(pid, 0) << error;
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    EXPECT_EQ(exitStatusOf(status), 0);

    std::ostringstream hops;
    hops << std::ifstream("hops.txt").rdbuf();
    // The command gets only the placement (and ends with its own status);
    // the started program gets the token, the letter and the placement.
    EXPECT_EQ(hops.str(), "second [] [] 30,40,800,600,1\n"
                          "command status 7 [hop-second: started without a token]\n"
                          "missing absent\n"
                          "second [TOKEN 12345!] [C] 30,40,800,600,1\n");

    fs::current_path(before);
    fs::remove_all(run);
}

TEST(ProgramStarts, TheSuitesProgramsFollowEachOtherInOneProcess) {
    // A program of the suite started, or run as a command, runs in the
    // starting program's process (and window); one that is not of the
    // suite replaces the process, with the block and the placement.
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    const fs::path run = fs::temp_directory_path() / ("vesk_suite_" + std::to_string(::getpid()));
    fs::remove_all(run);
    fs::create_directories(run);
    const fs::path before = fs::current_path();
    fs::current_path(run);

    std::string error;
    const pid_t pid = startChild(std::string(HOP_FOLDER) + "/suite-first",
                                 {"--vesk-window=30,40,800,600,0"}, error);
    ASSERT_GT(pid, 0) << error;
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    EXPECT_EQ(exitStatusOf(status), 0);

    std::ostringstream hops;
    hops << std::ifstream("hops.txt").rdbuf();
    const std::string p = std::to_string(pid);
    EXPECT_EQ(hops.str(), "first " + p + "\n" + "second " + p +
                              " [] []\n"
                              "command status 7\n"
                              "second " +
                              p +
                              " [TOKEN 12345!] [C]\n"
                              "second [OTHER] [D] 30,40,800,600,0\n");

    fs::current_path(before);
    fs::remove_all(run);
}

TEST(ProgramStarts, ACommandsReasonComesBackWithoutWaitingForWhatItLeftRunning) {
    // The command ends at once but leaves a process holding its standard
    // error open for a minute: the wait ends with the command.
    const fs::path leftPid =
        fs::temp_directory_path() / ("vesk_left_" + std::to_string(::getpid()));
    int errorPipe[2];
    ASSERT_EQ(::pipe2(errorPipe, O_CLOEXEC), 0);
    std::string error;
    const pid_t pid = startChild("/bin/sh",
                                 {"-c",
                                  "echo first >&2; printf 'the reason  \\r\\n\\n' >&2; "
                                  "sleep 60 >/dev/null & echo $! >\"$1\"; exit 3",
                                  "sh", leftPid.string()},
                                 error, errorPipe[1]);
    ::close(errorPipe[1]);
    ASSERT_GT(pid, 0) << error;
    const auto start = std::chrono::steady_clock::now();
    ::testing::internal::CaptureStderr();
    const ChildEnd end = waitForChild(pid, errorPipe[0]);
    const std::string passedOn = ::testing::internal::GetCapturedStderr();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
    EXPECT_EQ(end.exitStatus, 3);
    EXPECT_EQ(end.lastErrorLine, "the reason");
    EXPECT_EQ(passedOn, "first\nthe reason  \r\n\n"); // passed on whole
    int left = 0;
    std::ifstream(leftPid) >> left;
    if (left > 0) {
        ::kill(left, SIGKILL);
    }
    fs::remove(leftPid);
}

TEST(ProgramStarts, ClosingTheWindowEndsTheProgramCleanly) {
    // SIGTERM reaches the program as a closed window: it ends at its poll,
    // unwinds (its open file is flushed and closed) and exits with 0.
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    const fs::path run = fs::temp_directory_path() / ("vesk_close_" + std::to_string(::getpid()));
    fs::remove_all(run);
    fs::create_directories(run);
    const fs::path before = fs::current_path();
    fs::current_path(run);
    std::string error;
    const pid_t pid = startChild(std::string(HOP_FOLDER) + "/hop-waiter", {}, error);
    ASSERT_GT(pid, 0) << error;
    auto written = [] {
        std::ostringstream text;
        text << std::ifstream("waiter.txt").rdbuf();
        return text.str();
    };
    for (int i = 0; i < 500 && written().empty(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_EQ(written(), "waiting\n");
    ::kill(pid, SIGTERM);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(exitStatusOf(status), 0);
    EXPECT_EQ(written(), "waiting\n");
    fs::current_path(before);
    fs::remove_all(run);
}

TEST(ProgramStarts, UnknownArgumentsAreRefused) {
    std::string error;
    const pid_t pid = startChild(std::string(HOP_FOLDER) + "/hop-second", {"--fast"}, error);
    ASSERT_GT(pid, 0) << error;
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    EXPECT_EQ(exitStatusOf(status), 2);
}

} // namespace
} // namespace vesk::platform
