// The Easter tool end to end ("P").
#include "tests/skycalc/skycalc_run.hpp"

#include <gtest/gtest.h>

namespace vesk::skycalc::testing {
namespace {

// With the clock at its default, years before 2000 must read "was" and later ones "will be". Year
// 2000 itself is still to come, because 23 April lies after 1 January.
TEST(EasterTool, DateOfEasterAndWhetherItIsPastOrToCome) {
    struct Case {
        const char* year;
        const char* yearLine; // row 4 from column 22
        const char* dayLine;  // row 6 from column 22
    };
    // The clock says 1 January 2000.
    const Case cases[] = {
        {"1583", "The day of Easter for the year  1583", "was the day 10 of the month of april"},
        {"1818", "The day of Easter for the year  1818", "was the day 22 of the month of march"},
        {"1991", "The day of Easter for the year  1991", "was the day 31 of the month of march"},
        {"2000", "The day of Easter for the year  2000",
         "will be the day 23 of the month of april"},
        {"2038", "The day of Easter for the year  2038",
         "will be the day 25 of the month of april"},
        {"2285", "The day of Easter for the year  2285",
         "will be the day 22 of the month of march"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.year);
        const SkycalcRun run = runSkycalc({"P", typed(c.year)});
        EXPECT_EQ(run.cellsFor(4, 22, c.yearLine), c.yearLine);
        EXPECT_EQ(run.cellsFor(6, 22, c.dayLine), c.dayLine);
    }
}

// The month has to be compared before the day. On 30 March the day number 30 is above 23 and yet
// Easter is ahead; on 1 May the day number 1 is below 23 and yet Easter is over.
TEST(EasterTool, SameYearComparesMonthAndDayWithToday) {
    struct Case {
        const char* clock;
        const char* dayLine;
    };
    for (const Case& c :
         {Case{"2000-04-22 09:00:00", "will be the day 23 of the month of april"},
          Case{"2000-04-24 09:00:00", "was the day 23 of the month of april"},
          Case{"2000-05-01 09:00:00", "was the day 23 of the month of april"},
          Case{"2000-03-30 09:00:00", "will be the day 23 of the month of april"}}) {
        SCOPED_TRACE(c.clock);
        // Members left out of the braces keep their defaults, so the clock is replaced afterwards.
        RunSetup setup{"P", typed("2000")};
        setup.clock = c.clock;
        EXPECT_EQ(runSkycalc(setup).cellsFor(6, 22, c.dayLine), c.dayLine);
    }
}

TEST(EasterTool, OnEasterSundayItselfTheScreenSaysToday) {
    RunSetup setup{"P", "{Enter}"}; // the default is this year
    setup.clock = "2000-04-23 10:00:00";
    const SkycalcRun run = runSkycalc(setup);
    // The sentence is replaced by a centred text: eleven blanks from column 22, "is" at column 33
    // and "TODAY" at column 39, which is the cell whose colour is checked below.
    EXPECT_EQ(run.text(6, 22, 22), "           is    TODAY");
    EXPECT_EQ(run.foreground(6, 22), 11);
    EXPECT_EQ(run.foreground(6, 39), 12);
}

// A refused year leaves the user in the same field, so one run can try all four entries in turn.
// The beep count shows that each of the first three was refused and the fourth was not.
TEST(EasterTool, YearsBefore1583AreRefused) {
    // 1582, 44 BC and an emptied field all beep; 1583 is taken.
    const SkycalcRun run =
        runSkycalc({"P", typed("1582") + typed("-44") + typed("") + typed("1583")});
    EXPECT_EQ(run.beeps(), 3);
    EXPECT_EQ(run.text(4, 22, 36), "The day of Easter for the year  1583");
}

TEST(EasterTool, InputScreenAndEsc) {
    // Without any keys the run stops at the untouched field, which shows the clock's year as the
    // default.
    const SkycalcRun input = runSkycalc({"P", ""});
    EXPECT_EQ(input.text(3, 10, 51), "Input the year for which you want the calculation >");
    // The filler after 2000 is the fifth cell of the field, the room for a five-digit year.
    EXPECT_EQ(input.text(3, 63, 5), "2000▒");
    EXPECT_EQ(input.text(5, 25, 27), "The year must be after 1582");
    EXPECT_EQ(input.foreground(5, 25), 13);
    EXPECT_EQ(runSkycalc({"P", "{Esc}"}).status, "started: menu");
}

TEST(EasterTool, PrintoutIsTheScreenRowsOfTheResult) {
    const SkycalcRun run = runSkycalc({"P", typed("1991") + "P"});
    std::string expected = "\r\n";
    for (int row = 4; row <= 6; ++row) {
        // Screen rows count from 1 but the vector from 0, so row 4 is rows[3]. The substring skips
        // five cells and takes 71, which are columns 6 to 76.
        expected += run.rows[static_cast<std::size_t>(row - 1)].substr(5, 71) + "\r\n";
    }
    expected += "\r\n" + footerBytes();
    EXPECT_EQ(run.printer, expected);
    // The printed rows carry the window border and the shaded background.
    EXPECT_EQ(run.printer.substr(2, 10), std::string(9, '\xB0') + "\xBA");
    // The expected bytes come from the run's own screen, so this fixed text is needed to show that
    // the rows printed really hold the result.
    EXPECT_NE(run.printer.find("was the day 31 of the month of march"), std::string::npos);
}

} // namespace
} // namespace vesk::skycalc::testing
