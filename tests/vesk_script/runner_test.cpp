// The vesk-script run with a table of small test programs: how runs end,
// the shared block, --follow, --dir, and the files written afterwards.
#include "tools/vesk-script/runner.hpp"

#include "common/launch_token.hpp"
#include "platform/machine.hpp"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace vesk::script {
namespace {

namespace fs = std::filesystem;
using platform::Machine;

// Two small programs, alpha and beta, stand in for real ones in the table that the tests hand to
// runScript. Each test picks a program and a key script, lets the run go until the keys run out,
// the program ends or another is started, then compares the status line and the written files. The
// keys m, v, x and Esc steer alpha to a start, a failure or a return, and other keys are ignored.
// The fixture makes a fresh temporary directory current, so relative file names resolve there.
void alpha(Machine& m) {
    m.print("alpha token=" + m.sharedBlock().launchToken +
            " choice=" + m.sharedBlock().choiceLetter);
    m.printerWrite("alpha\r\n");
    for (;;) {
        std::string key = m.waitKey();
        if (key == "m") {
            m.startProgram("beta", common::kLaunchToken, "Q");
        } else if (key == "v") {
            m.startProgram("VESK");
        } else if (key == "x") {
            throw std::runtime_error("broken on purpose");
        } else if (key == "\x1b") {
            return;
        }
    }
}

void beta(Machine& m) {
    m.locate(2, 1);
    m.print("beta choice=" + m.sharedBlock().choiceLetter);
    // The temporary stream closes at the end of the statement, so the file exists before the
    // delete. The delete spells the name in capitals, so it must find the file whatever its letter
    // case.
    std::ofstream("scratch.tmp") << "x";
    m.deleteFile("SCRATCH.TMP");
    m.beep();
    m.waitKey();
}

const std::vector<ProgramTableEntry> kTable = {{"alpha", &alpha}, {"beta", &beta}};

std::string slurp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

class RunnerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        home_ = fs::current_path();
        // Test name and process id keep tests running in parallel out of each other's directory.
        dir_ = fs::temp_directory_path() /
               ("vesk_runner_" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
                std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "work");
        fs::current_path(dir_);
    }
    void TearDown() override {
        // Leaves the directory before removing it, so the next test starts from one that exists.
        fs::current_path(home_);
        fs::remove_all(dir_);
    }
    ScriptOptions options(const std::string& program, const std::string& keys) {
        ScriptOptions o;
        o.program = program;
        o.keys = keys;
        o.textFile = "screen.txt";
        o.eventsFile = "events.txt";
        o.printerFile = "printer.bin";
        return o;
    }
    fs::path home_, dir_;
};

TEST_F(RunnerTest, EndsWaitingWhenTheScriptRunsOut) {
    RunOutcome outcome = runScript(options("ALPHA", "ab"), kTable);
    EXPECT_EQ(outcome.statusLine(), "waiting");
    std::string screen = slurp("screen.txt");
    // 33 characters are 12 of label, 12 of token and 9 of " choice= ", whose last blank shows that
    // no choice letter was set.
    EXPECT_EQ(screen.substr(0, 33),
              "alpha token=" + std::string(common::kLaunchToken) + " choice= ");
    EXPECT_EQ(std::count(screen.begin(), screen.end(), '\n'), 25);
    EXPECT_EQ(screen.find('\n'), 80u);
    EXPECT_EQ(slurp("printer.bin"), "alpha\r\n");
}

TEST_F(RunnerTest, EndsWhenTheProgramReturns) {
    EXPECT_EQ(runScript(options("alpha", "{Esc}"), kTable).statusLine(), "ended");
}

TEST_F(RunnerTest, StopsAtAProgramStartUnlessFollowing) {
    RunOutcome outcome = runScript(options("alpha", "m"), kTable);
    EXPECT_EQ(outcome.statusLine(), "started: beta");
    EXPECT_EQ(slurp("events.txt"), "start beta\n");
    // Programs of the suite that are not built can still be started.
    EXPECT_EQ(runScript(options("alpha", "v"), kTable).statusLine(), "started: VESK");

    // The m makes alpha start beta, and z answers beta's only waitKey, so the followed run ends by
    // beta returning.
    ScriptOptions follow = options("alpha", "mz");
    follow.follow = true;
    follow.directory = "work";
    outcome = runScript(follow, kTable);
    // Makes the relative names below resolve in dir_ wherever the run left the current directory.
    fs::current_path(dir_);
    EXPECT_EQ(outcome.statusLine(), "ended");
    std::string screen = slurp("screen.txt");
    // beta runs with a fresh screen and the block alpha handed over.
    EXPECT_EQ(screen.substr(0, 80), std::string(80, ' '));
    // Row 2 starts at offset 81, after 80 columns and a newline. The Q is the third argument of
    // alpha's startProgram.
    EXPECT_EQ(screen.substr(81, 14), "beta choice=Q ");
    EXPECT_EQ(slurp("events.txt"), "start beta\ndelete SCRATCH.TMP\nbeep\n");
    EXPECT_FALSE(fs::exists("work/scratch.tmp"));
}

TEST_F(RunnerTest, BadTokenAndChoiceLetter) {
    ScriptOptions o = options("alpha", "");
    o.badToken = true;
    o.choiceLetter = "J";
    runScript(o, kTable);
    std::string screen = slurp("screen.txt");
    // The token follows the 12 characters of "alpha token=". A bad token keeps the length of 12,
    // which leaves "choice=J" at offset 25.
    std::string token = screen.substr(12, 12);
    EXPECT_NE(token, common::kLaunchToken);
    EXPECT_EQ(token.size(), 12u);
    EXPECT_EQ(screen.substr(25, 8), "choice=J");
}

TEST_F(RunnerTest, RefusesUnknownProgramsBadScriptsAndMissingDirectories) {
    EXPECT_THROW(runScript(options("gamma", ""), kTable), UsageError);
    EXPECT_THROW(runScript(options("umbrix", ""), kTable), UsageError); // not built here
    EXPECT_THROW(runScript(options("alpha", "{Nope}"), kTable), UsageError);
    ScriptOptions o = options("alpha", "");
    o.directory = "no-such-directory";
    EXPECT_THROW(runScript(o, kTable), UsageError);
}

TEST_F(RunnerTest, AFailingProgramIsARunFailureAfterTheOutputsAreWritten) {
    // Caught by hand, not with EXPECT_THROW, because the message must still carry the program's
    // own error text.
    try {
        runScript(options("alpha", "x"), kTable);
        FAIL() << "no failure";
    } catch (const RunFailure& e) {
        EXPECT_NE(std::string(e.what()).find("broken on purpose"), std::string::npos);
    }
    EXPECT_EQ(slurp("screen.txt").substr(0, 5), "alpha");
}

TEST(ScreenDump, AttributesAreForegroundThenBackgroundInHex) {
    platform::HeadlessBackend backend;
    Machine m(backend);
    m.setColour(15, 13);
    m.print("A");
    m.setColour(0, 7);
    m.print("\xB0");
    std::string attributes = screenAttributes(m);
    // Two digits a cell: fd is 15 on 13, 07 is 0 on 7, and 70 is the untouched third cell, 7 on 0.
    EXPECT_EQ(attributes.substr(0, 6), "fd0770");
    EXPECT_EQ(attributes.find('\n'), 160u);
    // Four bytes, because the shade character takes three in UTF-8 after the single byte of A.
    EXPECT_EQ(screenText(m).substr(0, 4), "A░");
}

} // namespace
} // namespace vesk::script
