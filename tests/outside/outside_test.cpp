// Tests of menu and VESK.
#include "outside/menu.hpp"
#include "tests/common/headless_fixture.hpp"

#include <gtest/gtest.h>

#include <functional>

using namespace vesk::outside;
using vesk::testing::HeadlessRun;
using vesk::testing::ScratchDirectory;
using vesk::testing::siteLine;
using vesk::testing::writeFile;

// Runs menuMain and veskMain headless on scripted keys and checks how each run ends: with a
// transfer to a named program carrying the shared block, or with an exit status. The screen can
// still be read after a run, so rows, colours and messages are checked once it is over. What one
// run leaves for the next goes through files in the scratch directory, so tests that need a fresh
// start make a new directory, and the test of the remembered entry keeps one. Replacing the
// installed hook decides which programs a run finds.
TEST(Menu, EachLetterStartsItsProgramWithTheSharedBlock) {
    struct Case {
        const char* keys;
        const char* program;
        const char* choice;
    };
    // The last three rows move the bar, which starts on the first entry, umbrix. One {Up} wraps
    // round to the last entry, the one that leaves the menu, and a second reaches setup; {End}
    // goes to that last entry directly.
    const Case cases[] = {
        {"u", "umbrix", ""},
        {"A", "skycalc", "A"},
        {"e", "skycalc", "E"},
        {"J", "skycalc", "J"},
        {"g", "skycalc", "G"},
        {"D", "skycalc", "D"},
        {"P", "skycalc", "P"},
        {"F", "crescent", ""},
        {"l", "features", ""},
        {"C", "setup", ""},
        {"{Down}{Enter}", "skycalc", "A"},
        {"{Up}{Up}{Enter}", "setup", ""},
        {"{End}{Up}{Enter}", "setup", ""},
    };
    for (const Case& c : cases) {
        // A new directory for each case, because the menu remembers the entry last chosen: after
        // "C", {Down}{Enter} would otherwise start from setup and leave the menu.
        ScratchDirectory dir;
        writeFile("COORDGEO", siteLine());
        HeadlessRun r(c.keys, {});
        const auto outcome = r.run([&] { menuMain(r.machine); });
        ASSERT_TRUE(outcome.transfer.has_value()) << c.keys;
        EXPECT_EQ(outcome.transfer->name, c.program) << c.keys;
        EXPECT_EQ(outcome.transfer->block.launchToken, vesk::common::kLaunchToken);
        EXPECT_EQ(outcome.transfer->block.choiceLetter, c.choice) << c.keys;
    }
}

TEST(Menu, ScreenLeavingAndMissingPrograms) {
    ScratchDirectory dir;
    writeFile("COORDGEO", siteLine());
    HeadlessRun r("zF", {});
    r.installed = [](const std::string& name) { return name != "crescent"; };
    const auto outcome = r.run([&] { menuMain(r.machine); });
    EXPECT_TRUE(outcome.exitStatus.has_value()); // the script ran out: still in the menu
    EXPECT_NE(r.text(23).find("The program crescent is not installed."), std::string::npos);
    // The two keys "zF" give one beep between them, not one each.
    EXPECT_EQ(r.countEvents("beep"), 1);
    // Credits background, the window, key letters in light red.
    EXPECT_EQ(r.text(1, 1, 3), "\xB0\xB0\xB0");
    // F took the bar to row 13, so row 6 shows an entry in its plain colours although the bar
    // began there.
    EXPECT_EQ(r.text(6, 15, 1), "U");
    EXPECT_EQ(r.foreground(6, 15), 12);
    EXPECT_EQ(r.background(6, 15), 1);
    EXPECT_EQ(r.foreground(13, 15), 7); // "F" highlighted, not installed: grey on magenta
    EXPECT_EQ(r.background(13, 14), 5);
    for (const char* keys : {"{Esc}", "x", "{End}{Enter}"}) {
        HeadlessRun leave(keys, {});
        const auto left = leave.run([&] { menuMain(leave.machine); });
        ASSERT_TRUE(left.exitStatus.has_value()) << keys;
        EXPECT_EQ(*left.exitStatus, 0);
        // A script that runs out also ends with an exit status, so the status alone would not
        // prove that the key left the menu; input still unexhausted does.
        EXPECT_FALSE(leave.backend.scriptUsedUp()) << keys;
    }
}

TEST(Menu, ProgramsNotInstalledAreDimmedAndSaySo) {
    ScratchDirectory dir;
    writeFile("COORDGEO", siteLine());
    HeadlessRun r("", {});
    r.installed = [](const std::string& name) { return name != "crescent" && name != "umbrix"; };
    // With no keys the bar stays on the first entry, umbrix, so one run shows a missing program
    // both under the bar (row 6) and away from it (row 13).
    r.run([&] { menuMain(r.machine); });
    // Row 13 "F" and row 6 "U" (highlighted): dimmed, with the note.
    EXPECT_EQ(r.text(13, 15, 56), "F  Lunar phases and distances of a month (not installed)");
    EXPECT_EQ(r.foreground(13, 15), 8);
    // Column 15 holds the key letter and column 20 lies in the description: dimming takes both,
    // where an installed entry has 12 for the letter and 11 for the text.
    EXPECT_EQ(r.foreground(13, 20), 8);
    EXPECT_EQ(r.background(13, 20), 1);
    EXPECT_NE(r.text(6, 15, 58).find("(not installed)"), std::string::npos);
    EXPECT_EQ(r.foreground(6, 15), 7);
    // An installed entry as before.
    EXPECT_EQ(r.text(7, 15, 40), "A  Equatorial to horizontal coordinates ");
    EXPECT_EQ(r.foreground(7, 15), 12);
    EXPECT_EQ(r.foreground(7, 18), 11);
}

TEST(Menu, TheMessageGoesWhenTheBarMoves) {
    ScratchDirectory dir;
    writeFile("COORDGEO", siteLine());
    // F puts the message on row 23 and leaves the bar on crescent; the second key of each script
    // then moves the bar away.
    for (const char* keys : {"F{Down}", "F{Up}", "F{Home}"}) {
        HeadlessRun r(keys, {});
        r.installed = [](const std::string& name) { return name != "crescent"; };
        r.run([&] { menuMain(r.machine); });
        EXPECT_EQ(r.text(23, 1, 3), "\xB0\xB0\xB0") << keys;
        EXPECT_EQ(r.text(23).find("not installed"), std::string::npos) << keys;
    }
    // The counterpart without a move: it proves that F does bring up the message, so the checks
    // above cannot pass merely because none was shown.
    HeadlessRun stays("F", {});
    stays.installed = [](const std::string& name) { return name != "crescent"; };
    stays.run([&] { menuMain(stays.machine); });
    EXPECT_NE(stays.text(23).find("The program crescent is not installed."), std::string::npos);
}

TEST(Menu, TheBarComesBackOnTheEntryLastChosen) {
    ScratchDirectory dir;
    writeFile("COORDGEO", siteLine());
    // Each call is a new run in the same directory, so the last choice can reach it only through a
    // file. The result joins program and letter, as in "skycalcJ"; any run without a transfer,
    // leaving included, gives "(stayed)".
    auto enter = [](const char* keys, std::function<bool(const std::string&)> installed = {}) {
        HeadlessRun r(keys, {});
        // An empty function would replace the fixture's own answer, so it is assigned only when
        // given.
        if (installed) {
            r.installed = installed;
        }
        const auto outcome = r.run([&] { menuMain(r.machine); });
        return outcome.transfer ? outcome.transfer->name + outcome.transfer->block.choiceLetter
                                : std::string("(stayed)");
    };
    EXPECT_EQ(enter("{Enter}"), "umbrix"); // no choice yet: the first entry
    EXPECT_EQ(enter("J"), "skycalcJ");
    EXPECT_EQ(enter("{Enter}"), "skycalcJ"); // the menu comes back on J
    EXPECT_EQ(enter("{Down}{Enter}"), "skycalcG");
    EXPECT_EQ(enter("{Enter}"), "skycalcG");
    // A program that is not installed is not remembered; nor is leaving.
    EXPECT_EQ(enter("F", [](const std::string& n) { return n != "crescent"; }), "(stayed)");
    EXPECT_EQ(enter("x"), "(stayed)");
    EXPECT_EQ(enter("{Enter}"), "skycalcG");
    // A file the menu cannot make sense of: the first entry.
    writeFile("MENU.LST", "?");
    EXPECT_EQ(enter("{Enter}"), "umbrix");
}

TEST(Menu, HelpAndMouse) {
    ScratchDirectory dir;
    writeFile("COORDGEO", siteLine(13, -1));
    std::string help;
    for (int n = 1; n <= 18; ++n) {
        std::string line = "menu help " + std::to_string(n);
        // Pads each line to 72 characters with no line end, since the help file is read as
        // fixed-length records.
        line.resize(72, ' ');
        help += line;
    }
    writeFile("VESK.HLP", help);
    HeadlessRun r("{F1}", {});
    r.run([&] { menuMain(r.machine); });
    EXPECT_EQ(r.text(3, 4, 11), "menu help 1");
    // The mouse: a left click on the "D" entry (row 11: driver y 80).
    HeadlessRun m("{Mouse 200 80 0}{Mouse 200 80 1}", {});
    // The driver counts 8 units to a character cell from 0, so y 80 is row 80 / 8 + 1 = 11 and x
    // 200 is column 26, inside the entry. The third number is the button state: first up, then
    // pressed.
    const auto clicked = m.run([&] { menuMain(m.machine); });
    ASSERT_TRUE(clicked.transfer.has_value());
    EXPECT_EQ(clicked.transfer->block.choiceLetter, "D");
    // A pointer standing on an entry leaves the arrow keys alone.
    HeadlessRun keys("{Mouse 200 80 0}{Down}{Down}{Enter}", {});
    // If the resting pointer claimed its entry again after each key, the bar would fall back to D
    // and {Enter} would start skycalc.
    const auto chosen = keys.run([&] { menuMain(keys.machine); });
    ASSERT_TRUE(chosen.transfer.has_value());
    EXPECT_EQ(chosen.transfer->name, "crescent"); // D, then P, then F
}

// With the site file missing or short of fields, veskMain hands over to setup at once; with a full
// one it shows the credits until a key or the time limit, then hands over to the menu.
TEST(Vesk, ChoosesSetupOrMenu) {
    struct Case {
        std::string siteFile; // "" for none
        const char* keys;
        const char* next;
    };
    const Case cases[] = {
        {"", "", "setup"},
        {"12.5,41.9,\"Roma\",\"Vers.2.03\",12,1,1\r\n", "", "setup"}, // short
        {siteLine(), "x", "menu"},                                    // a key skips the credits
        {siteLine(), "{Wait 4}{Mouse 0 0 0}", "menu"},                // ... or time passes
        {siteLine(), "{Wait 4}", "menu"},                             // ... at the script's end too
    };
    for (const Case& c : cases) {
        ScratchDirectory dir;
        if (!c.siteFile.empty()) {
            writeFile("COORDGEO", c.siteFile);
        }
        HeadlessRun r(c.keys, {});
        const double before = r.backend.elapsedSeconds();
        const auto outcome = r.run([&] { veskMain(r.machine); });
        ASSERT_TRUE(outcome.transfer.has_value()) << c.keys;
        EXPECT_EQ(outcome.transfer->name, c.next);
        if (std::string(c.next) == "menu") {
            // The longest script waits 4 seconds, so the bound leaves the credits half a second
            // beyond that.
            EXPECT_LT(r.backend.elapsedSeconds() - before, 4.5);
        } else {
            EXPECT_EQ(r.text(10), std::string(80, ' ')); // nothing shown before setup
        }
    }
    ScratchDirectory dir;
    HeadlessRun r("", {});
    // With no site file the next program is setup, and here it cannot be started: the run ends
    // with status 1 and names it on the first row. What goes to stderr meanwhile is captured and
    // dropped.
    r.installed = [](const std::string&) { return false; };
    ::testing::internal::CaptureStderr();
    const auto outcome = r.run([&] { veskMain(r.machine); });
    ::testing::internal::GetCapturedStderr();
    ASSERT_TRUE(outcome.exitStatus.has_value());
    EXPECT_EQ(*outcome.exitStatus, 1);
    EXPECT_NE(r.text(1).find("setup"), std::string::npos);
}
