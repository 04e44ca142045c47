// Finding the programs next to the running one, and running them.
#include "platform/sdl/siblings.hpp"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <filesystem>
#include <fstream>

namespace vesk::platform {
namespace {

namespace fs = std::filesystem;

// Gives each test a folder of its own, named by process id and test name, so that test processes
// running side by side do not share one. TearDown also runs after a failed ASSERT.
class SiblingsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() /
                  ("vesk_siblings_" + std::to_string(::getpid()) + "_" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder_);
        fs::create_directories(folder_ / "umbrix");
    }
    void TearDown() override { fs::remove_all(folder_); }

    void script(const std::string& name, const std::string& body, bool executable = true) {
        const fs::path path = folder_ / name;
        // The temporary stream closes the file at the end of this statement; a script still open
        // for writing could not be executed.
        std::ofstream(path) << "#!/bin/sh\n" << body << "\n";
        fs::permissions(path, executable ? fs::perms::owner_all
                                         : fs::perms::owner_read | fs::perms::owner_write);
    }
    std::string folder() const { return folder_.string(); }

    fs::path folder_;
};

TEST_F(SiblingsTest, NamesMatchWithoutLetterCase) {
    script("VESK", "exit 0");
    script("menu", "exit 0");
    script("notes.txt", "", false);
    EXPECT_EQ(executableInFolder(folder(), "VESK"), folder() + "/VESK");
    // The path comes back with the spelling on disk, not the one asked for.
    EXPECT_EQ(executableInFolder(folder(), "vesk"), folder() + "/VESK");
    EXPECT_EQ(executableInFolder(folder(), "Menu"), folder() + "/menu");
    EXPECT_EQ(executableInFolder(folder(), "notes.txt"), ""); // not executable
    EXPECT_EQ(executableInFolder(folder(), "umbrix"), "");    // a folder
    EXPECT_EQ(executableInFolder(folder(), "MAPPA"), "");
}

TEST_F(SiblingsTest, OnlyPlainNamesAreLookedUp) {
    script("menu", "exit 0");
    fs::create_directories(folder_ / "sub");
    script("sub/menu", "exit 0");
    // From "sub", "../menu" leads to a real executable, and /bin/sh is one too, so the empty
    // result comes from the form of the name and not from a missing file.
    for (const char* name : {"", ".", "..", "sub/menu", "../menu", "/bin/sh"}) {
        EXPECT_EQ(executableInFolder(folder() + "/sub", name), "") << name;
    }
    // The explicit length keeps the NUL inside the string; cut off there, the name would be
    // "menu", which exists.
    EXPECT_EQ(executableInFolder(folder(), std::string("menu\0x", 6)), "");
}

TEST_F(SiblingsTest, ChildExitStatus) {
    // Status 3 comes back only if the argument arrives unchanged as the first one; otherwise the
    // script ends with 9.
    script("ECLIPSE", "[ \"$1\" = \"--vesk-window=1,2,3,4,0\" ] && exit 3; exit 9");
    script("crash", "kill -9 $$");
    std::string error;
    int status = 0;
    pid_t pid = startChild(folder() + "/ECLIPSE", {"--vesk-window=1,2,3,4,0"}, error);
    // Stops before waitpid, which would take 0 or -1 as a request to wait for other children.
    ASSERT_GT(pid, 0) << error;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    EXPECT_EQ(exitStatusOf(status), 3);

    pid = startChild(folder() + "/crash", {}, error);
    ASSERT_GT(pid, 0) << error;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    // A child ended by a signal counts as 128 plus the signal number, as in the shell: 137 for
    // signal 9.
    EXPECT_EQ(exitStatusOf(status), 128 + 9);

    pid = startChild(folder() + "/missing", {}, error);
    ASSERT_GT(pid, 0) << error; // the exec fails in the child
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    EXPECT_EQ(exitStatusOf(status), 127);
}

} // namespace
} // namespace vesk::platform
