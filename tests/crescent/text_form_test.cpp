// crescent's text form end to end: one month entry per start, its refusals,
// the wait notice, the result screen, the printout and the help.
#include "crescent/screens/crescent_program.hpp"
#include "tests/support/program_run.hpp"

#include <gtest/gtest.h>

namespace vesk::crescent::testing {
namespace {

using CrescentRun = testsupport::ProgramRun;
using testsupport::footerBytes;

/// crescent in the text form (screenMode 13, no mouse) on 21 December 2026.
CrescentRun runText(const std::string& keys) {
    testsupport::ProgramRunSetup setup;
    setup.program = "crescent";
    setup.entry = &crescentMain;
    setup.siteLine = testsupport::siteLineWithScreenMode(13);
    setup.clock = "2026-12-21 02:00:00";
    setup.keys = keys;
    return testsupport::runHeadless(setup);
}

/// Keys that empty the month field, type `text` and press Enter.
std::string typed(const std::string& text) {
    return testsupport::typedIntoField(6, text);
}

TEST(TextForm, StartsOnTheEntryOverTheCreditsScreen) {
    const CrescentRun run = runText("");
    EXPECT_EQ(run.status, "waiting");
    EXPECT_EQ(run.cellsFor(1, 15, "╔════════════════╡ LUNAR PHASES ╞═════════════════╗"),
              "╔════════════════╡ LUNAR PHASES ╞═════════════════╗");
    EXPECT_EQ(run.foreground(1, 15), 13);
    EXPECT_EQ(run.text(3, 23, 27), "Input the date ( MMYYYY ) >");
    EXPECT_EQ(run.foreground(3, 23), 14);
    EXPECT_EQ(run.text(5, 30, 18), "F1 for information");
    EXPECT_EQ(run.foreground(5, 30), 12);
    // Today's month and year as the default, the cursor cell on its first digit.
    EXPECT_EQ(run.text(3, 51, 6), "122026");
    EXPECT_EQ(run.foreground(3, 51), 3);
    EXPECT_EQ(run.foreground(3, 52), 14);
    EXPECT_EQ(run.text(25, 4, 14), "F2 = Main menu");
    EXPECT_EQ(run.foreground(25, 4), 0);
    EXPECT_EQ(run.background(25, 4), 13);
    EXPECT_EQ(run.text(17, 29, 22), "LA VESK - Version 2.03");
}

TEST(TextForm, February1992ListsItsPhasesOnly) {
    const CrescentRun run = runText(typed("021992"));
    EXPECT_EQ(run.status, "waiting");
    EXPECT_EQ(run.beeps(), 0);
    const std::string title =
        "╔════════════════════╡ TIMES ARE EXPRESSED IN U.T ╞═════════════════════╗";
    EXPECT_EQ(run.cellsFor(2, 4, title), title);
    EXPECT_EQ(run.foreground(2, 4), 14);
    EXPECT_EQ(run.line(3), "░░░║ Minimum distance = Km. 358094  on  2/17/1992  at  10h39m"
                           "              ║░░░░");
    EXPECT_EQ(run.text(4, 6, 56), "Maximum distance = Km. 406513  on  2/ 2/1992  at  11h55m");
    EXPECT_EQ(run.text(5, 5, 71), std::string(71, ' '));
    EXPECT_EQ(run.text(6, 6, 38), "New Moon      =  2/ 3/1992  at  19h 1m");
    EXPECT_EQ(run.text(7, 6, 38), "First quarter =  2/11/1992  at  16h15m");
    EXPECT_EQ(run.text(8, 6, 38), "Full Moon     =  2/18/1992  at   8h 4m");
    EXPECT_EQ(run.text(9, 6, 38), "Last quarter  =  2/25/1992  at   7h57m");
    EXPECT_EQ(run.text(10, 5, 71), std::string(71, ' '));
    for (int row : {3, 4, 6, 9}) {
        EXPECT_EQ(run.foreground(row, 6), 12) << row;
        EXPECT_EQ(run.background(row, 6), 0) << row;
    }
    EXPECT_EQ(run.text(25, 4, 14), "F2 = Main menu");
}

// May 1916 has five phases: the rows run to r + 7 = 10, inside the window
// whose bottom border is row 11.
TEST(TextForm, FivePhasesFillTheWindow) {
    const CrescentRun run = runText(typed("051916"));
    EXPECT_EQ(run.text(6, 6, 16), "New Moon      = ");
    EXPECT_EQ(run.text(10, 6, 38), "New Moon      =  5/31/1916  at  19h37m");
    EXPECT_EQ(run.text(11, 4, 1), "╚");
}

TEST(TextForm, RefusedEntriesBeepAndAskAgainWithTodaysDefault) {
    const struct {
        const char* typed;
        int beeps;
    } cases[] = {
        {"1399", 2},   // month 13, year 99: one beep each
        {"12", 1},     // year 0
        {"", 1},       // empty
        {"121899", 1}, // before 1900
        {"012201", 1}, // after 2200
        {"002000", 1}, // month 0
        {".52000", 1}, // month 0.5
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const CrescentRun run = runText(typed(c.typed));
        EXPECT_EQ(run.status, "waiting");
        EXPECT_EQ(run.beeps(), c.beeps);
        EXPECT_EQ(run.text(3, 23, 27), "Input the date ( MMYYYY ) >");
        EXPECT_EQ(run.text(3, 51, 6), "122026");
        EXPECT_EQ(run.text(3, 55, 7), "26     "); // no echo
    }
}

TEST(TextForm, FirstAndLastMonthsAreAccepted) {
    const CrescentRun first = runText(typed("011900"));
    EXPECT_EQ(first.beeps(), 0);
    EXPECT_EQ(first.text(3, 6, 44), "Minimum distance = Km. 358410  on  1/31/1900");
    EXPECT_EQ(first.text(6, 6, 38), "New Moon      =  1/ 1/1900  at  13h50m");
    EXPECT_EQ(first.text(10, 6, 38), "New Moon      =  1/31/1900  at   1h22m");
    const CrescentRun last = runText(typed("122200"));
    EXPECT_EQ(last.beeps(), 0);
    EXPECT_EQ(last.text(4, 6, 44), "Maximum distance = Km. 404699  on 12/27/2200");
    EXPECT_EQ(last.text(9, 6, 38), "Last quarter  = 12/29/2200  at  12h19m");
}

// The phase nearest to a minute's end is shown at the next minute: the new
// moon of 21 December 1900 at 23h 59.8m shows at 0h 0m on the 22nd, and
// the perigee of 17 January 1910 at 12h 59.7m at 13h 0m.
TEST(TextForm, TimesAreRoundedToTheMinuteWithTheCarry) {
    const CrescentRun december = runText(typed("121900") + "p");
    EXPECT_NE(december.printer.find("New Moon      = 12/22/1900  at   0h 0m\r\n"),
              std::string::npos);
    bool shown = false;
    for (int row = 6; row <= 10; ++row) {
        shown = shown || december.text(row, 6, 38) == "New Moon      = 12/22/1900  at   0h 0m";
    }
    EXPECT_TRUE(shown);
    const CrescentRun january = runText(typed("011910"));
    EXPECT_EQ(january.text(3, 40, 22), " 1/17/1910  at  13h 0m");
}

TEST(TextForm, PrintoutBytes) {
    const CrescentRun run = runText(typed("021992") + "P" + "p");
    const std::string report = "                      TIMES ARE EXPRESSED IN U.T.\r\n"
                               "\r\n"
                               "     Minimum distance = Km. 358094  on  2/17/1992  at  10h39m\r\n"
                               "     Maximum distance = Km. 406513  on  2/ 2/1992  at  11h55m\r\n"
                               "\r\n"
                               "New Moon      =  2/ 3/1992  at  19h 1m\r\n"
                               "First quarter =  2/11/1992  at  16h15m\r\n"
                               "Full Moon     =  2/18/1992  at   8h 4m\r\n"
                               "Last quarter  =  2/25/1992  at   7h57m\r\n" +
                               footerBytes();
    EXPECT_EQ(run.printer, report + report);
    EXPECT_EQ(run.status, "waiting"); // still on the result screen
}

TEST(TextForm, OneComputationPerStart) {
    EXPECT_EQ(runText(typed("021992") + "x").status, "started: menu");
    EXPECT_EQ(runText("{Esc}").status, "started: menu");
    EXPECT_EQ(runText(typed("1399") + "{Esc}").status, "started: menu");
}

TEST(TextForm, F2LeavesFromTheEntryAndTheResults) {
    EXPECT_EQ(runText("{F2}").status, "started: menu");
    EXPECT_EQ(runText(typed("021992") + "{F2}").status, "started: menu");
}

TEST(TextForm, F1OnTheEntryShowsItsHelpAndEditingGoesOn) {
    const CrescentRun help = runText("{F1}");
    EXPECT_EQ(help.status, "waiting");
    EXPECT_EQ(help.text(3, 4, 20), " Type month and year");
    EXPECT_EQ(help.text(9, 4, 20), " the distances are o");
    EXPECT_EQ(help.text(10, 4, 72), std::string(72, ' ')); // the topic ends with record 557
    const CrescentRun back = runText("{F1}{Esc}" + typed("021992"));
    EXPECT_EQ(back.text(6, 6, 38), "New Moon      =  2/ 3/1992  at  19h 1m");
    EXPECT_TRUE(back.hasEvent("delete temp.tmp"));
}

// F1 while the wait notice stands opens the help over it; the computation
// goes on when the help is closed.
TEST(TextForm, F1DuringTheComputationShowsTheHelp) {
    const CrescentRun during = runText(typed("021992") + "{F1}");
    EXPECT_EQ(during.status, "waiting");
    EXPECT_EQ(during.text(3, 4, 20), " Type month and year");
    // The bottom of the wait notice (rows 12-14, columns 27-53) below the help.
    EXPECT_EQ(during.cellsFor(14, 27, "╚═════════════════════════╝"),
              "╚═════════════════════════╝");
    EXPECT_EQ(during.foreground(14, 27), 14);
    const CrescentRun after = runText(typed("021992") + "{F1}{Esc}");
    EXPECT_EQ(after.status, "waiting");
    EXPECT_EQ(after.text(6, 6, 38), "New Moon      =  2/ 3/1992  at  19h 1m");
    // On the result screen F1 is off: it closes the screen like any key.
    EXPECT_EQ(runText(typed("021992") + "{F1}{Esc}{F1}").status, "started: menu");
}

} // namespace
} // namespace vesk::crescent::testing
