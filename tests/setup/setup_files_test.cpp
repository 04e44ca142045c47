// What setup does when a file cannot be written or a part of the suite is
// missing; and a whole run through the vesk-script runner.
#include "setup/failure_screens.hpp"
#include "tests/setup/setup_fixture.hpp"
#include "tests/support/special_files.hpp"
#include "tools/vesk-script/runner.hpp"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>

using namespace vesk::testing;
using vesk::platform::FileAnswer;

namespace {

// Stands for a COORDGEO left by an earlier setup; tests compare the file with it to show that a
// failed write changed nothing.
const std::string kOldSiteFile = siteLine(13, -1);

// Row 23 from column 2, for 23 characters: the third argument is a length, and the trailing blank
// counts.
bool writeProtectShown(const HeadlessRun& run) {
    return run.text(23, 2, 23) == "Write protect disk ... ";
}

} // namespace

// Runs the same answers twice. The first run has no key left for the refusal screen and stops
// there, which lets the screen be examined; the second adds "xx", one key for each refusal, so the
// third attempt writes the file and setup goes on to VESK.
TEST(SetupFiles, WriteProtectedSiteFileIsRetriedAfterAKey) {
    SetupDirectory dir(deliveredSiteList(), &kOldSiteFile);
    // Two refusals: the screen comes twice, each time left with a key.
    HeadlessRun waiting("1{Enter}{Enter}{Enter}");
    // Two refusals are armed but only one is met here, hence a single tone below against two in
    // the second run.
    waiting.backend.refuseFileWrites(2);
    runSetup(waiting);
    EXPECT_TRUE(writeProtectShown(waiting));
    EXPECT_EQ(waiting.foreground(23, 2), 15);
    EXPECT_EQ(waiting.background(23, 2), 0);
    EXPECT_TRUE(waiting.machine.cursorRow() == 23 && waiting.text(1) == std::string(80, ' '));
    EXPECT_EQ(waiting.countEvents("tone 140 2"), 1);
    EXPECT_EQ(readFile("COORDGEO"), kOldSiteFile); // the old file whole

    HeadlessRun run("1{Enter}{Enter}{Enter}xx");
    run.backend.refuseFileWrites(2);
    const Outcome outcome = runSetup(run);
    ASSERT_TRUE(outcome.transfer.has_value());
    EXPECT_EQ(outcome.transfer->name, "VESK");
    EXPECT_EQ(run.countEvents("tone 140 2"), 2);
    // The pass count is taken from the written line itself, so the comparison pins the fields
    // around it and not a fixed count.
    const std::string line = readFile("COORDGEO");
    EXPECT_EQ(line,
              expectedSiteLine("12.4964,41.9028,\"Rome      \"", 13, calibratedPasses(line), -1));
}

TEST(SetupFiles, WriteProtectedSiteListIsRetriedAfterAKey) {
    SetupDirectory dir(numberedSiteList(2));
    // Site 23 is the user's own: name, then two coordinates. The last blank is the key that leaves
    // the refusal screen.
    HeadlessRun run("23{Enter}Home{Enter}1{Enter}2{Enter} ");
    run.backend.refuseFileWrites(1);
    runSetup(run);
    // After the key the list is written and the questions follow on the
    // cleared screen.
    EXPECT_EQ(run.countEvents("tone 140 2"), 1);
    EXPECT_TRUE(run.text(9, 24, 31) == "What video mode are you using ?");
    const std::string list = readFile("LOCALITA.ITA");
    // The list began with two entries and ends with 24 lines, so setup fills it up when it
    // rewrites it.
    EXPECT_EQ(std::count(list.begin(), list.end(), '\n'), 24);
    // The typed "Home" is stored in capitals and padded to ten characters.
    EXPECT_NE(list.find("\"HOME      \",1,2\r\n"), std::string::npos);
}

// 1E39 shows the limit: a double holds it, but the largest single-precision number is about
// 3.4E38. Such an entry keeps its place in the numbering, so the first damaged one is number 3
// after the two sound ones.
TEST(SetupFiles, DamagedListEntriesAreWrittenBackAsTheyWereAndCannotBeChosen) {
    // Entries whose coordinates are no finite single-precision numbers.
    const std::string damaged = "\"NaN site\",NaN,41.9\r\n"
                                "\"Minus inf\",12.5,-inf\r\n"
                                "\"Huge\",1e308,\"5\"\r\n"
                                "\"Far\",1E39,-1D300\r\n";
    SetupDirectory dir(numberedSiteList(2) + damaged);
    // Entry 3 is refused with a beep; the own site 23 rewrites the list.
    HeadlessRun run("3{Enter}23{Enter}Home{Enter}1{Enter}2{Enter} ");
    runSetup(run);
    EXPECT_EQ(run.countEvents("beep"), 1);
    const std::string list = readFile("LOCALITA.ITA");
    EXPECT_EQ(std::count(list.begin(), list.end(), '\n'), 24);
    const std::string sound = "\"Site 1    \",1,-1\r\n\"Site 2    \",2,-2\r\n";
    // The damaged text must come back byte for byte, with its own spelling of exponents and
    // quotes; printing the parsed numbers again would fail here.
    EXPECT_EQ(list.substr(0, sound.size() + damaged.size()), sound + damaged);
    EXPECT_NE(list.find("\"HOME      \",1,2\r\n"), std::string::npos);
}

// Unlike a refusal, this answer brings no tone and no retry: setup ends with status 1 and a
// message on row 1 that names the file.
TEST(SetupFiles, OtherWriteFailureEndsWithAMessageAndLosesNothing) {
    SetupDirectory dir(deliveredSiteList(), &kOldSiteFile);
    HeadlessRun run("1{Enter}{Enter}{Enter}");
    run.backend.refuseFileWrites(1, FileAnswer::Fail);
    const Outcome outcome = runSetup(run);
    ASSERT_TRUE(outcome.exitStatus.has_value());
    EXPECT_EQ(*outcome.exitStatus, 1);
    const std::string message = run.text(1);
    EXPECT_NE(message.find("COORDGEO"), std::string::npos) << message;
    EXPECT_NE(message.find("unchanged"), std::string::npos) << message;
    EXPECT_EQ(readFile("COORDGEO"), kOldSiteFile);
    EXPECT_EQ(run.countEvents("tone 140 2"), 0);
}

/// Runs `check` without the privileges that read-only places do not stop:
/// as it is for a user, in a child process under the unprivileged user
/// "nobody" (owner of `directory` meanwhile) for root. True when `check` was.
bool asUnprivilegedUser(const std::filesystem::path& directory,
                        const std::function<bool()>& check) {
    constexpr uid_t nobody = 65534;
    if (::geteuid() != 0) {
        return check();
    }
    // Changing a mode takes ownership or root, so the child must own the files before `check` can
    // call chmod on them.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(directory)) {
        (void)::chown(entry.path().c_str(), nobody, nobody);
    }
    (void)::chown(directory.c_str(), nobody, nobody);
    // The child inherits copies of the stdio buffers; emptying them first keeps pending text from
    // being written twice.
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        // The group goes first, because after setuid the process may no longer change it.
        const bool dropped = ::setgid(nobody) == 0 && ::setuid(nobody) == 0;
        // _Exit skips destructors and exit handlers, so the child does not clean up what the
        // parent still uses. Only the exit status gets back, which is why `check` returns a bool
        // instead of using EXPECT macros.
        std::_Exit(dropped && check() ? 0 : 1);
    }
    int status = 0;
    // A failed fork, or a child ended by a signal, counts as false too.
    return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
}

TEST(SetupFiles, ReadOnlyPlacesGiveTheWriteProtectScreen) {
    struct Case {
        const char* name;
        bool siteFileThere;
        bool readOnlyDirectory; ///< else only COORDGEO is read-only
    };
    const Case cases[] = {
        {"read-only directory", true, true},
        {"read-only directory, no site file", false, true},
        {"read-only site file", true, false},
    };
    for (const Case& c : cases) {
        SetupDirectory dir(deliveredSiteList(), c.siteFileThere ? &kOldSiteFile : nullptr);
        // With a read-only directory COORDGEO itself is not made read-only, so the first case
        // demands that the directory alone is enough for the screen.
        const std::string target = c.readOnlyDirectory ? dir.directory.path().string() : "COORDGEO";
        const bool held = asUnprivilegedUser(dir.directory.path(), [&] {
            ::chmod(target.c_str(), 0555);
            HeadlessRun run("1{Enter}{Enter}{Enter}");
            runSetup(run);
            ::chmod(target.c_str(), 0755);
            // The mode is restored before this point, so the directory can be emptied again. With
            // no site file at the start, none may have appeared.
            bool ok = writeProtectShown(run) && fileThere("COORDGEO") == c.siteFileThere;
            if (c.siteFileThere) {
                ok = ok && readFile("COORDGEO") == kOldSiteFile;
            }
            return ok;
        });
        EXPECT_TRUE(held) << c.name;
    }
}

// The FIFO has no writer, so a plain blocking open for reading would hang instead of failing:
// setup has to notice that the name is no regular file.
TEST(SetupFiles, MissingPartsStopTheProgram) {
    // No LOCALITA.ITA, or something of its name that is no file.
    const std::function<void()> lists[] = {
        [] {},
        [] { std::filesystem::create_directory("LOCALITA.ITA"); },
        [] { ::mkfifo("LOCALITA.ITA", 0644); },
        [] {
            vesk::testing::makeSocket("socket");
            // The link puts the socket behind the expected name, so a check that looks only at the
            // link itself would not find out what it leads to.
            std::filesystem::create_symlink("socket", "LOCALITA.ITA");
        },
        [] {
            // Only a privileged user can make a device: a dangling link elsewhere.
            if (!vesk::testing::makeDevice("device")) {
                std::filesystem::create_symlink("missing", "LOCALITA.ITA");
                return;
            }
            std::filesystem::create_symlink("device", "LOCALITA.ITA");
        },
    };
    // Each case gets a fresh scratch directory, since the makers reuse the name LOCALITA.ITA.
    for (const auto& makeList : lists) {
        ScratchDirectory dir;
        makeList();
        HeadlessRun run("1{Enter}{Enter}{Enter}x");
        const Outcome outcome = runSetup(run);
        ASSERT_TRUE(outcome.exitStatus.has_value());
        EXPECT_EQ(*outcome.exitStatus, 1);
        EXPECT_EQ(run.text(23, 7, 33), "A part of program are missing ...");
        EXPECT_EQ(run.foreground(23, 7), 15);
        EXPECT_EQ(run.countEvents("tone 140 2"), 1);
        EXPECT_EQ(readFile("COORDGEO"), ""); // no blank site written
    }
    {
        SetupDirectory dir;
        HeadlessRun run("1{Enter}{Enter}{Enter}");
        // Every program but VESK is reported as installed. The site list is in order here, so
        // setup gets through its questions and stops only at the hand-over.
        run.installed = [](const std::string& name) { return name != "VESK"; };
        const Outcome outcome = runSetup(run);
        ASSERT_TRUE(outcome.exitStatus.has_value());
        EXPECT_EQ(run.text(23, 7, 33), "A part of program are missing ...");
        EXPECT_TRUE(fileThere("COORDGEO")); // written before VESK was looked for
    }
}

TEST(SetupFiles, WholeRunThroughTheScriptRunner) {
    ScratchDirectory outputs;
    const std::string runDir = (outputs.path() / "run").string();
    std::filesystem::create_directory(runDir);
    writeFile(runDir + "/LOCALITA.ITA", deliveredSiteList());
    vesk::script::ScriptOptions options;
    options.program = "setup";
    options.directory = runDir;
    // Site 22 is McMurdo. The answer 2 gives 13 in the site line, as an empty answer does in the
    // tests above; N gives 0 at its end, where an empty answer gives -1.
    options.keys = "22{Enter}2{Enter}N{Enter}";
    options.textFile = (outputs.path() / "screen.txt").string();
    options.eventsFile = (outputs.path() / "events.txt").string();
    const vesk::script::RunOutcome outcome =
        vesk::script::runScript(options, {{"setup", &vesk::setup::setupMain}});
    std::filesystem::current_path(outputs.path()); // the runner stays in the run directory
    EXPECT_EQ(outcome.statusLine(), "started: VESK");
    const std::string line = readFile(runDir + "/COORDGEO");
    EXPECT_EQ(line,
              expectedSiteLine("166.6683,-77.8464,\"McMurdo   \"", 13, calibratedPasses(line), 0));
    // The 39 characters include two leading blanks and one trailing blank.
    EXPECT_EQ(readFile(options.textFile).substr(0, 39), "  La Vesk Vers.2.03 - The Vesk project ");
    const std::string events = readFile(options.eventsFile);
    EXPECT_NE(events.find("start VESK\n"), std::string::npos);
    // A refused entry beeps, so no beep means that each answer was taken the first time.
    EXPECT_EQ(events.find("beep"), std::string::npos);
}
