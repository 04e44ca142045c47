// vesk-script as a command, run on the demo program: status lines, exit
// codes and the files it writes.
#include "platform/picture_png.hpp"
#include "tests/support/command_run.hpp"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;

using vesk::commandline::CommandRun;

/// Runs vesk-script with `arguments` (already quoted for the shell); the
/// output holds standard output and standard error.
CommandRun runVeskScript(const std::string& arguments) {
    // Only the program path is quoted here, so each caller quotes its own arguments. The
    // redirection comes last and merges both streams, which lets the tests find error messages in
    // `output`.
    return vesk::commandline::runCommand(std::string("'") + VESK_SCRIPT_EXE + "' " + arguments +
                                         " 2>&1");
}

// Reads in binary so that byte counts and offsets hold. A file that can't be opened gives an empty
// string, so a missing output file shows up as a failed comparison, not an exception.
std::string slurp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Gives each test its own directory, named after the test and the process id, so that parallel
// runs don't share files.
class CommandLine : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("vesk_cli_" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
                std::to_string(::getpid()));
        // Clears what an aborted run with the same process id may have left; a directory that
        // doesn't exist is no error.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    // Single-quoted for use inside a shell command. File access from C++ uses `dir_ / name`
    // instead, where the quotes would become part of the name.
    std::string path(const char* name) const {
        std::string quoted = "'";
        quoted += (dir_ / name).string();
        quoted += "'";
        return quoted;
    }
    fs::path dir_;
};

TEST_F(CommandLine, DemoWaitsOnItsFirstPage) {
    CommandRun r = runVeskScript("--text " + path("t.txt") + " --attrs " + path("a.txt") +
                                 " --png " + path("p.png") + " vesk-demo");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.output, "waiting\n");
    std::string text = slurp(dir_ / "t.txt");
    EXPECT_NE(text.find("║   Vesk - the Machine, text form      ║"), std::string::npos);
    EXPECT_NE(text.find("Date 1-1-2000   time 12:00:00"), std::string::npos);
    std::string attrs = slurp(dir_ / "a.txt");
    // 25 rows of 161 bytes: two characters for each of 80 columns, then the newline.
    EXPECT_EQ(attrs.size(), 25u * 161u);
    // Offset 24 * 161 = 3864 skips 24 whole rows, so the four characters are the first two cells
    // of row 25.
    EXPECT_EQ(attrs.substr(24 * 161, 4), "0707"); // the key line: black on light grey
    vesk::platform::Picture p = vesk::platform::loadPngPicture((dir_ / "p.png").string());
    EXPECT_EQ(p.width, 640);
    EXPECT_EQ(p.height, 400);
}

TEST_F(CommandLine, DemoPagesSoundAndEnd) {
    // One space turns one page, and the program then waits again.
    CommandRun r = runVeskScript("--keys ' ' --png " + path("v.png") + " --events " +
                                 path("e.txt") + " --text " + path("t.txt") + " VESK-DEMO");
    EXPECT_EQ(r.output, "waiting\n");
    EXPECT_EQ(slurp(dir_ / "e.txt"), "tone 440 4.55\nplay t150o3l8cegl4>c\n");
    EXPECT_NE(slurp(dir_ / "t.txt").find("640x480, 16 colours, 30 text rows"), std::string::npos);
    vesk::platform::Picture p = vesk::platform::loadPngPicture((dir_ / "v.png").string());
    // An assertion that stops the test, because the pixel index below relies on the picture's
    // size: row 220, column 470 is element 141270.
    ASSERT_EQ(p.height, 480);
    // The palette change shows in the picture: the painted ellipse is orange.
    EXPECT_EQ(p.pixels[220 * 640 + 470], 0xFF8200u);

    // Three spaces go through to the end: the same two sounds, then a beep, and the status changes
    // from waiting to ended.
    r = runVeskScript("--keys '   ' --events " + path("e2.txt") + " vesk-demo");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.output, "ended\n");
    EXPECT_EQ(slurp(dir_ / "e2.txt"), "tone 440 4.55\nplay t150o3l8cegl4>c\nbeep\n");
    EXPECT_EQ(runVeskScript("--keys '{Esc}' vesk-demo").output, "ended\n");
}

TEST_F(CommandLine, ClockAndDirectory) {
    fs::create_directories(dir_ / "run");
    CommandRun r = runVeskScript("--dir " + path("run") +
                                 " --clock '1999-12-31 23:59:59' --text t.txt vesk-demo");
    EXPECT_EQ(r.status, 0);
    // Output names are taken from where vesk-script was started, not DIR.
    EXPECT_TRUE(fs::exists("t.txt"));
    EXPECT_NE(slurp("t.txt").find("Date 12-31-1999   time 23:59:59"), std::string::npos);
    // This file lies in the test's working directory, which TearDown doesn't clear.
    fs::remove("t.txt");
}

TEST_F(CommandLine, AFailureStopIsReportedWithExitOne) {
    // No site file: the program stops on its message, a failure.
    fs::create_directories(dir_ / "empty");
    CommandRun r = runVeskScript("--dir " + path("empty") + " --keys '{Enter}' crescent");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.output.find("COORDGEO"), std::string::npos) << r.output;
    const std::string last = "failed: exit status 1\n";
    // Without this stop, an output shorter than the 22 characters of `last` would wrap the
    // unsigned subtraction, and `substr` would throw.
    ASSERT_GE(r.output.size(), last.size());
    EXPECT_EQ(r.output.substr(r.output.size() - last.size()), last) << r.output;
}

TEST_F(CommandLine, BadUsageIsExitTwoWithOneLine) {
    // One kind of mistake per entry; 2001 is not a leap year, so its 29 February is refused.
    const char* bad[] = {
        "",
        "nosuchprogram",
        "--keys '{Bad}' vesk-demo",
        "--dir /no/such/dir vesk-demo",
        "--clock '2001-02-29 00:00:00' vesk-demo",
        "--wat vesk-demo",
    };
    for (const char* arguments : bad) {
        CommandRun r = runVeskScript(arguments);
        EXPECT_EQ(r.status, 2) << arguments;
        // Exactly one newline: a usage text printed after the message would fail here.
        EXPECT_EQ(std::count(r.output.begin(), r.output.end(), '\n'), 1) << r.output;
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test.
        EXPECT_EQ(r.output.rfind("vesk-script: ", 0), 0u) << r.output;
    }
    CommandRun help = runVeskScript("--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.output.find("usage: vesk-script"), std::string::npos);
}

} // namespace
