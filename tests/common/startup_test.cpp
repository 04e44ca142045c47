// Tests of the common start-up and leaving sequences.
#include "common/page_viewer.hpp"
#include "common/startup.hpp"
#include "tests/common/headless_fixture.hpp"
#include "tests/common/program_options_data.hpp"
#include "tests/support/special_files.hpp"
#include "umbrix/screens/umbrix_options.hpp"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <functional>

using namespace vesk::common;
using vesk::platform::ScreenForm;
using vesk::testing::fileThere;
using vesk::testing::HeadlessRun;
using vesk::testing::ScratchDirectory;
using vesk::testing::siteLine;
using vesk::testing::writeFile;

namespace {

// The choice is empty unless a test gives one, and the third member of the block is always left
// empty.
vesk::platform::SharedBlock blockWith(const std::string& token, const std::string& choice = "") {
    return {token, choice, {}};
}

} // namespace

// The token must match exactly: another case, no token and a trailing blank are all refused. As
// there is no site file either, a transfer instead of an error exit shows that the token is
// checked first.
TEST(Startup, AWrongLaunchTokenStartsVeskAndNothingElse) {
    for (const std::string token : {"vesk-launch1", "", "VESK-LAUNCH1 "}) {
        ScratchDirectory dir; // no site file: it is not even read
        HeadlessRun r("", blockWith(token));
        bool bodyRan = false;
        const auto outcome = r.run([&] {
            runProgram(r.machine, vesk::skycalc::skycalcOptions(),
                       [&](ProgramFrame&) { bodyRan = true; });
        });
        ASSERT_TRUE(outcome.transfer.has_value()) << token;
        EXPECT_EQ(outcome.transfer->name, "VESK");
        EXPECT_FALSE(bodyRan);
    }
}

TEST(Startup, TheProgramsStartedAreThoseTheOptionsName) {
    ScratchDirectory dir;
    writeFile("COORDGEO", siteLine());
    ProgramOptions options = vesk::testing::defaultOptions("probe");
    // Names that differ from the defaults VESK and menu, so a name fixed in the frame's code would
    // be noticed.
    options.programOnWrongToken = "FIRST";
    options.nextProgram = "AFTER";
    HeadlessRun wrong("", blockWith("wrong"));
    const auto refused =
        wrong.run([&] { runProgram(wrong.machine, options, [](ProgramFrame&) {}); });
    ASSERT_TRUE(refused.transfer.has_value());
    EXPECT_EQ(refused.transfer->name, "FIRST");
    HeadlessRun right("", blockWith(vesk::common::kLaunchToken));
    // The body returns at once, and that return alone makes the frame start the next program.
    const auto left = right.run([&] { runProgram(right.machine, options, [](ProgramFrame&) {}); });
    ASSERT_TRUE(left.transfer.has_value());
    EXPECT_EQ(left.transfer->name, "AFTER");

    // The start program not installed: the message names it.
    HeadlessRun missing("", blockWith("wrong"));
    // Answers that every program is installed except FIRST, so the transfer after the wrong token
    // fails and the run must end with a message and status 1.
    missing.installed = [](const std::string& name) { return name != "FIRST"; };
    ::testing::internal::CaptureStderr();
    const auto stopped =
        missing.run([&] { runProgram(missing.machine, options, [](ProgramFrame&) {}); });
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "The start program FIRST is not installed.\n");
    ASSERT_TRUE(stopped.exitStatus.has_value());
    EXPECT_EQ(*stopped.exitStatus, 1);
}

TEST(Startup, AMissingOrShortSiteFileStopsWithAMessage) {
    // The empty string stands for no file at all, since nothing is written for it; the other
    // content has only three fields.
    for (const std::string& content : {std::string(), std::string("12.5,41.9,\"Roma\"\r\n")}) {
        ScratchDirectory dir;
        if (!content.empty()) {
            writeFile("COORDGEO", content);
        }
        HeadlessRun r;
        bool bodyRan = false;
        ::testing::internal::CaptureStderr();
        const auto outcome = r.run([&] {
            runProgram(r.machine, vesk::crescent::crescentOptions(),
                       [&](ProgramFrame&) { bodyRan = true; });
        });
        // Fetched before the first ASSERT, because a failing ASSERT returns from the test and
        // would leave the capture of stderr switched on.
        const std::string err = ::testing::internal::GetCapturedStderr();
        ASSERT_TRUE(outcome.exitStatus.has_value());
        EXPECT_NE(*outcome.exitStatus, 0);
        EXPECT_FALSE(bodyRan);
        EXPECT_FALSE(outcome.transfer.has_value()); // menu is not started
        EXPECT_NE(err.find("COORDGEO"), std::string::npos);
        // Exactly one line goes to stderr. The same message stands in the first screen row, and
        // the blank second row shows that it did not run over.
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1);
        EXPECT_EQ(r.text(1, 1, 26), "The site file COORDGEO is ");
        EXPECT_EQ(r.text(2), std::string(80, ' '));
    }
}

TEST(Startup, ASiteFileThatIsNoFileStopsLikeAMissingOne) {
    // A FIFO would block the read forever, a link to a device read without end.
    const std::function<void()> makers[] = {
        [] { ::mkfifo("COORDGEO", 0644); },
        [] {
            vesk::testing::makeSocket("socket");
            // The link itself looks harmless; only following it shows that the target is a socket,
            // so the check has to look at what the name leads to.
            std::filesystem::create_symlink("socket", "COORDGEO");
        },
        [] {
            // Only a privileged user can make a device: a dangling link elsewhere.
            if (!vesk::testing::makeDevice("device")) {
                std::filesystem::create_symlink("missing", "COORDGEO");
                return;
            }
            std::filesystem::create_symlink("device", "COORDGEO");
        },
        [] { std::filesystem::create_directory("COORDGEO"); },
    };
    for (const auto& make : makers) {
        ScratchDirectory dir;
        make();
        HeadlessRun r;
        ::testing::internal::CaptureStderr();
        const auto outcome = r.run([&] {
            runProgram(r.machine, vesk::crescent::crescentOptions(), [](ProgramFrame&) {});
        });
        ::testing::internal::GetCapturedStderr();
        ASSERT_TRUE(outcome.exitStatus.has_value());
        EXPECT_NE(*outcome.exitStatus, 0);
        EXPECT_EQ(r.text(1, 1, 26), "The site file COORDGEO is ");
    }
}

TEST(Startup, FrameIsSetUpAndTheProgramLeavesForMenu) {
    ScratchDirectory dir;
    // Screen mode 12 and mouse value -1 are what the checks below see again as the Vga16 form and
    // an enabled mouse.
    writeFile("COORDGEO", siteLine(12, -1));
    // What a rewrite of the site file cut short left, and look-alikes.
    for (const char* name :
         {".COORDGEO.a1B2c3", ".coordgeo.XYZ789", ".COORDGEO.bak", "COORDGEO.a1B2c3"}) {
        writeFile(name, "old");
    }
    HeadlessRun r("", blockWith(vesk::common::kLaunchToken, "J"));
    ScreenForm form{};
    std::string choice, version;
    bool mouse = false;
    const auto outcome = r.run([&] {
        runProgram(r.machine, vesk::crescent::crescentOptions(), [&](ProgramFrame& f) {
            // The frame exists only while runProgram runs, so its values are copied out here and
            // checked after the run.
            form = f.machine.screenForm();
            choice = f.choiceLetter;
            version = f.versionNumber();
            mouse = f.mouse.enabled;
        });
    });
    ASSERT_TRUE(outcome.transfer.has_value());
    EXPECT_EQ(outcome.transfer->name, "menu");
    EXPECT_EQ(form, ScreenForm::Vga16);
    EXPECT_EQ(choice, "J");
    EXPECT_EQ(version, "2.03");
    EXPECT_TRUE(mouse);
    // Leftovers go in either letter case when a leading dot, the site file's name and a
    // six-character ending come together. ".COORDGEO.bak" has a shorter ending and
    // "COORDGEO.a1B2c3" no leading dot, so both must stay.
    EXPECT_FALSE(fileThere(".COORDGEO.a1B2c3"));
    EXPECT_FALSE(fileThere(".coordgeo.XYZ789"));
    EXPECT_TRUE(fileThere(".COORDGEO.bak"));
    EXPECT_TRUE(fileThere("COORDGEO.a1B2c3"));
    // skycalc keeps the text form whatever screenMode says.
    HeadlessRun s;
    s.run([&] {
        runProgram(s.machine, vesk::skycalc::skycalcOptions(),
                   [&](ProgramFrame& f) { form = f.machine.screenForm(); });
    });
    // The variable still held Vga16 from the crescent run, so this also shows that the skycalc
    // body ran.
    EXPECT_EQ(form, ScreenForm::Text);
}

TEST(Startup, F2InsideTheHelpViewerStartsMenuAndLeavesNoSaveFile) {
    ScratchDirectory dir;
    writeFile("COORDGEO", siteLine());
    writeFile("VESK.HLP", std::string(72 * 20, 'h'));
    // F1 opens the viewer, Down is handled inside it, and F2 arrives while it is still open.
    HeadlessRun r("{F1}{Down}{F2}");
    const auto outcome = r.run([&] {
        runProgram(r.machine, vesk::skycalc::skycalcOptions(), [&](ProgramFrame& f) {
            installHelpTrap(f, 11, 1);
            f.machine.enableTrap(vesk::platform::TrapKey::F1, true);
            // The body never returns by itself: the run can end only when F2 breaks out of the key
            // wait, through the open viewer and this loop.
            while (true) {
                f.machine.waitKey();
            }
        });
    });
    ASSERT_TRUE(outcome.transfer.has_value());
    EXPECT_EQ(outcome.transfer->name, "menu");
    // The viewer was left midway, not closed in the usual way, and its save file must be gone all
    // the same.
    EXPECT_FALSE(fileThere("temp.tmp"));
    EXPECT_EQ(r.text(3, 4, 3), "hhh"); // the viewer was showing when F2 came
    // The handlers referred to the program's frame, gone with it.
    EXPECT_FALSE(r.machine.trapInstalled(vesk::platform::TrapKey::F1));
    EXPECT_FALSE(r.machine.trapInstalled(vesk::platform::TrapKey::F2));
}

TEST(Startup, LeavingDiffersByProgram) {
    ScratchDirectory dir;
    writeFile("COORDGEO", siteLine(13));
    writeFile("scr.tmp", "x");
    HeadlessRun r;
    const auto outcome = r.run([&] {
        // The body leaves the screen in another form on purpose, so the text form found afterwards
        // must come from the leaving sequence, as must the removal of scr.tmp.
        runProgram(r.machine, vesk::umbrix::umbrixProgramOptions(),
                   [&](ProgramFrame& f) { f.machine.setScreenForm(ScreenForm::TwoColour); });
    });
    ASSERT_TRUE(outcome.transfer.has_value());
    EXPECT_EQ(outcome.transfer->name, "menu");
    EXPECT_FALSE(fileThere("scr.tmp"));
    EXPECT_EQ(r.machine.screenForm(), ScreenForm::Text); // umbrix goes back to the text form

    // setup: no token, a missing site file is created, it ends with VESK.
    ScratchDirectory other;
    // The same kind of token that stops the other programs; setup must run in spite of it, and in
    // a new directory that has no site file.
    HeadlessRun s("", blockWith("wrong"));
    const auto setup =
        s.run([&] { runProgram(s.machine, vesk::setup::setupOptions(), [](ProgramFrame&) {}); });
    ASSERT_TRUE(setup.transfer.has_value());
    // VESK is also where a refused token leads, so the site file checked next is what shows that
    // setup went past the start-up checks.
    EXPECT_EQ(setup.transfer->name, "VESK");
    EXPECT_TRUE(fileThere("COORDGEO"));

    // The next program not installed: a message and a failure exit, no crash.
    writeFile("COORDGEO", siteLine());
    HeadlessRun t;
    // Only menu is reported as not installed, so the program starts and runs normally and fails
    // first when it leaves.
    t.installed = [](const std::string& name) { return name != "menu"; };
    ::testing::internal::CaptureStderr();
    const auto missing = t.run(
        [&] { runProgram(t.machine, vesk::features::featuresOptions(), [](ProgramFrame&) {}); });
    const std::string err = ::testing::internal::GetCapturedStderr();
    ASSERT_TRUE(missing.exitStatus.has_value());
    EXPECT_EQ(*missing.exitStatus, 1);
    EXPECT_NE(err.find("menu"), std::string::npos);
}
