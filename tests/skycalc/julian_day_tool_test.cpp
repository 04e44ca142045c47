// The Julian day tool end to end: "J" (date and time to Julian day) and "G"
// (Julian day to date and time).
#include "tests/skycalc/skycalc_run.hpp"

#include <gtest/gtest.h>

namespace vesk::skycalc::testing {
namespace {

// The cells in which both directions show their result, so the "J" and "G" tests can read them the
// same way.
struct Shown {
    std::string julianDay; // row 5 from column 41, 21 cells
    std::string date;      // row 8 from column 41
    std::string time;      // row 10 from column 41
};

std::string withoutTrailingBlanks(std::string text) {
    // For a text of blanks alone the search gives npos, and npos + 1 wraps to 0, so the whole text
    // is erased and the result is empty.
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

Shown resultOf(const SkycalcRun& run) {
    // Only the date is trimmed, as its length varies with the month, day and year. The other two
    // are compared at full width, so their leading blanks count as well.
    return {run.text(5, 41, 21), withoutTrailingBlanks(run.text(8, 41, 30)), run.text(10, 41, 11)};
}

// Julian days begin at noon, which is why midnight ends in .5 and midnight on the very first day
// gives -0.5. The two dates of October 1582 are one day apart across the calendar change.
TEST(JulianDayTool, DateAndTimeToJulianDay) {
    struct Case {
        const char* date;
        const char* time;
        const char* julianDay;
        const char* shownDate;
    };
    const Case cases[] = {
        {"0101+2000", "120000", "     2451545.00000000", " 1 / 1 / 2000"},
        {"1015+1582", "000000", "     2299160.50000000", " 10 / 15 / 1582"},
        {"1004+1582", "000000", "     2299159.50000000", " 10 / 4 / 1582"},
        // The first day of the era of Julian days is 1 January 4713 BC.
        {"0101-4713", "120000", "           0.00000000", " 1 / 1 /-4713"},
        {"0101-4713", "000000", "          -0.50000000", " 1 / 1 /-4713"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.date);
        const SkycalcRun run = runSkycalc({"J", typed(c.date) + typed(c.time)});
        EXPECT_EQ(run.status, "waiting");
        EXPECT_EQ(resultOf(run).julianDay, c.julianDay);
        EXPECT_EQ(resultOf(run).date, c.shownDate);
    }
}

TEST(JulianDayTool, ResultScreenAndPrintout) {
    // A small "p" prints just as the capital does in the other tools' tests.
    const SkycalcRun run = runSkycalc({"J", typed("0101+2000") + typed("120000") + "p"});
    const std::string title = "╡ JULIAN DAY <--> CALENDAR DATE ╞";
    EXPECT_EQ(run.cellsFor(2, 24, title), title);
    EXPECT_EQ(run.text(25, 4, 24), "F2 = Main menu   <P>rint");
    EXPECT_EQ(run.text(10, 4, 48), "Time                                 12h  0m  0s");
    // The line spacing follows the screen: results on rows 5, 8 and 10 leave two empty lines and
    // then one.
    EXPECT_EQ(run.printer, "Julian Day                                2451545.00000000\r\n"
                           "\r\n"
                           "\r\n"
                           "Calendar Date                         1 / 1 / 2000    \r\n"
                           "\r\n"
                           "Time                                 12h  0m  0s\r\n" +
                               footerBytes());
}

// The fraction counts from noon, so .5 is the next midnight and 0.5 is already 2 January. In
// 38245309.4 the .4 is 9.6 hours, thus 21h 36m; the floating-point value falls a trifle short and
// truncation shows 21h 35m 59s.
TEST(JulianDayTool, JulianDayToDateAndTime) {
    struct Case {
        const char* julianDay;
        const char* date;
        const char* time;
    };
    const Case cases[] = {
        {"2451545.5", " 1 / 2 / 2000", " 0h  0m  0s"},
        {"2451545.041666666", " 1 / 1 / 2000", "12h 59m 59s"}, // just below 13h: truncated
        {"38245309.4", " 12 / 31 / 99999", "21h 35m 59s"},
        {"2299160.5", " 10 / 15 / 1582", " 0h  0m  0s"},
        {"0.5", " 1 / 2 /-4713", " 0h  0m  0s"},    // 2 January 4713 BC
        {"1721057.5", " 1 / 1 /-1", " 0h  0m  0s"}, // 1 January 1 BC
        {"1721423.5", " 1 / 1 / 1", " 0h  0m  0s"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.julianDay);
        const SkycalcRun run = runSkycalc({"G", typed(c.julianDay)});
        const Shown shown = resultOf(run);
        EXPECT_EQ(shown.date, c.date);
        EXPECT_EQ(shown.time, c.time);
        EXPECT_EQ(run.beeps(), 0);
    }
}

// Accepted values lie above 0 and below 38245309.5, the midnight that ends 31 December 99999.
// Three refused values and two Esc keys make the five beeps.
TEST(JulianDayTool, JulianDayOutsideTheSpanBeepsAndEscDoesNotLeave) {
    const SkycalcRun run =
        runSkycalc({"G", typed("0") + typed("-5") + typed("38245309.5") + "{Esc}{Esc}"});
    EXPECT_EQ(run.status, "waiting");
    EXPECT_EQ(run.beeps(), 5);
    // The refused value is cleared, leaving all 17 cells of the field as filler.
    EXPECT_EQ(run.text(4, 51, 17), "▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒");
    EXPECT_EQ(run.text(4, 15, 35), "Input the Julian Day              >");
    // F2 still leaves this field, where Esc only beeps.
    EXPECT_EQ(runSkycalc({"G", "{F2}"}).status, "started: menu");
}

TEST(JulianDayTool, EscInTheTimeGoesBackToTheDateAndEscThereLeaves) {
    const SkycalcRun back = runSkycalc({"J", typed("0101+2000") + "{Esc}"});
    // The filler is the tenth cell: four for month and day, one for the sign and five for the
    // year.
    EXPECT_EQ(back.text(3, 51, 10), "0101+2000▒"); // the date is edited again
    EXPECT_EQ(runSkycalc({"J", typed("0101+2000") + "{Esc}{Esc}"}).status, "started: menu");
}

// 31 February 1991 breaks two rules and beeps twice, while 31 April and 30 February 2000 break one
// each. 29 February is taken in 1 BC, a leap year, but not in 2 BC. Year -4714 lies before the
// first Julian day.
TEST(JulianDayTool, RefusedDatesBeepOncePerFailedRule) {
    struct Case {
        const char* date;
        int beeps;
    };
    for (const Case& c :
         {Case{"0229+1500", 1}, Case{"0229+1900", 1}, Case{"0431+2000", 1}, Case{"0231+1991", 2},
          Case{"0230+2000", 1}, Case{"0101-4714", 1}, Case{"0229-1", 0}, Case{"0229-2", 1}}) {
        SCOPED_TRACE(c.date);
        // A good date follows, so the run ends at the time field.
        const SkycalcRun run = runSkycalc({"J", typed(c.date) + typed("0101+2000")});
        EXPECT_EQ(run.beeps(), c.beeps);
    }
}

} // namespace
} // namespace vesk::skycalc::testing
