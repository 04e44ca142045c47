// Start-up and dispatch of skycalc: the first screen, letters without a
// tool, the launch token, and F2 from inside the help viewer.
#include "tests/skycalc/skycalc_run.hpp"

#include <gtest/gtest.h>

namespace vesk::skycalc::testing {
namespace {

// An empty letter and an unknown one end alike. The small "a" belongs here too, because letters
// are case-sensitive and only the capital "A" opens a tool.
TEST(SkycalcStartUp, ChoiceWithoutToolShowsCreditsAndF2LineThenMenu) {
    for (const char* letter : {"", "X", "a"}) {
        SCOPED_TRACE(letter);
        // No keys are given and the run still reaches the menu, so this screen does not wait for
        // one.
        const SkycalcRun run = runSkycalc({letter, ""});
        EXPECT_EQ(run.status, "started: menu");
        EXPECT_EQ(run.line(17),
                  "░░░░░░░░░░║                 LA VESK - Version 2.03                   "
                  "║░░░░░░░░░░");
        EXPECT_EQ(run.text(25, 4, 34), "F2 per tornare al menu' principale");
        // Column 4 is the "F" of "F2" and column 7 the "p" of "per": the key name stands out from
        // the text on the same background.
        EXPECT_EQ(run.foreground(25, 4), 15);
        EXPECT_EQ(run.background(25, 4), 13);
        EXPECT_EQ(run.foreground(25, 7), 0);
        EXPECT_EQ(run.background(25, 7), 13);
    }
}

// The token is checked ahead of the letter, so even a valid "J" does not open its tool.
TEST(SkycalcStartUp, WrongLaunchTokenStartsTheStartProgram) {
    RunSetup setup{"J", ""};
    setup.badToken = true;
    EXPECT_EQ(runSkycalc(setup).status, "started: VESK");
}

TEST(SkycalcStartUp, F2InsideHelpLeavesForMenuAndRemovesTheScreenSave) {
    const SkycalcRun run = runSkycalc({"D", "{F1}{F2}"});
    EXPECT_EQ(run.status, "started: menu");
    // The screen under the help is kept in this file, which must not stay behind when F2 skips the
    // normal return to the field.
    EXPECT_TRUE(run.hasEvent("delete temp.tmp"));
}

TEST(SkycalcStartUp, F2LeavesFromAFieldAndFromAResultScreen) {
    EXPECT_EQ(runSkycalc({"E", "{Enter}{Enter}{F2}"}).status, "started: menu");
    const SkycalcRun result = runSkycalc({"P", typed("1991") + "{F2}"});
    EXPECT_EQ(result.status, "started: menu");
    // Leaving by F2 prints nothing, unlike "P" on the same screen.
    EXPECT_EQ(result.printer, "");
}

// A result screen has no help of its own, so F1 ends it and goes back to the menu.
TEST(SkycalcStartUp, F1OnAResultScreenIsAnyOtherKey) {
    const SkycalcRun run = runSkycalc({"P", typed("1991") + "{F1}"});
    EXPECT_EQ(run.status, "started: menu");
    EXPECT_FALSE(run.hasEvent("delete temp.tmp")); // no help was shown
}

TEST(SkycalcStartUp, F1ShowsTheToolsHelpRecords) {
    struct Case {
        const char* letter;
        const char* firstLine; // first help record of the tool's topic
    };
    // "J" and "G" share one help topic, and "A" and "E" open with the same line.
    for (const Case& c :
         {Case{"A", "Date: month, day, sign, year (MMDD+YYYY)"},
          Case{"E", "Date: month, day, sign, year (MMDD+YYYY)"},
          Case{"J", "J: the date as MMDD+YYYY"}, Case{"G", "J: the date as MMDD+YYYY"},
          Case{"D", "Type two dates as MMDD+YYYY"}, Case{"P", "Type a year after 1582"}}) {
        SCOPED_TRACE(c.letter);
        const SkycalcRun run = runSkycalc({c.letter, "{F1}"});
        // The viewer stays open until a key closes it, so the run ends while waiting.
        EXPECT_EQ(run.status, "waiting");
        EXPECT_EQ(run.cellsFor(3, 5, c.firstLine), c.firstLine);
        EXPECT_EQ(run.text(12, 19, 8), "<P>rint ");
    }
}

TEST(SkycalcStartUp, LeavingHelpResumesTheFieldWithHelpStillOn) {
    // Esc closes the viewer, the date field goes on; F1 works again after.
    const SkycalcRun run = runSkycalc({"P", "{F1}{Esc}{F1}"});
    EXPECT_EQ(run.text(3, 5, 22), "Type a year after 1582");
}

} // namespace
} // namespace vesk::skycalc::testing
