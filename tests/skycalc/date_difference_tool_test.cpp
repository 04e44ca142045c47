// The date difference tool end to end ("D").
#include "tests/skycalc/skycalc_run.hpp"

#include <gtest/gtest.h>

namespace vesk::skycalc::testing {
namespace {

// Each case enters two dates through the real input fields and checks the result screen cell by
// cell. The second date must be later, so no pair may cause a beep.
TEST(DateDifferenceTool, DaysBetweenTwoDates) {
    struct Case {
        const char* first;
        const char* second;
        const char* sentence; // row 4 from column 10
        const char* count;    // row 6 from column 30
    };
    // 4 October 1582 is followed directly by 15 October, hence one day. There is no year 0, so 44
    // BC to 44 is 87 Julian years: 87 x 365.25 = 31776.75, a count of 31777 days. 4713 BC to 1 BC
    // is 4712 years, 4712 x 365.25 = 1721058.
    const Case cases[] = {
        {"0101+2000", "0102+2000", "The difference in days between  1/ 1/ 2000    and  1/ 2/ 2000",
         "is  1  day"},
        {"1004+1582", "1015+1582", "The difference in days between 10/ 4/ 1582    and 10/15/ 1582",
         "is  1  day"},
        {"0301-44", "0301+44", "The difference in days between  3/ 1/   44 BC and  3/ 1/   44",
         "is  31777  days"},
        {"0101-4713", "0101-1", "The difference in days between  1/ 1/ 4713 BC and  1/ 1/    1 BC",
         "is  1721058  days"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first);
        const SkycalcRun run = runSkycalc({"D", typed(c.first) + typed(c.second)});
        EXPECT_EQ(run.beeps(), 0);
        EXPECT_EQ(run.cellsFor(4, 10, c.sentence), c.sentence);
        // Only as many cells as the expected text has are read, so the single "day" without an "s"
        // is settled by the exact printer bytes in the printout test.
        EXPECT_EQ(run.text(6, 30, static_cast<int>(std::string(c.count).size())), c.count);
    }
}

TEST(DateDifferenceTool, InputScreenAndResultColours) {
    // With the first date alone entered, the run ends at the second field, when the first date
    // already stands in its long form with the era.
    const SkycalcRun input = runSkycalc({"D", typed("0315-44")});
    EXPECT_EQ(input.text(1, 25, 30), "╡ DIFFERENCE BETWEEN TWO DATES");
    EXPECT_EQ(input.text(3, 54, 14), " 3/15/   44 BC");
    EXPECT_EQ(input.text(7, 15, 49), "The second date must be later than the first date");
    EXPECT_EQ(input.foreground(7, 15), 13);
    EXPECT_EQ(input.text(9, 21, 36), "  For more information press <F1>.  ");

    const SkycalcRun run = runSkycalc({"D", typed("0101+2000") + typed("0103+2000")});
    EXPECT_EQ(run.foreground(4, 10), 11);
    EXPECT_EQ(run.foreground(4, 41), 12); // the first date
    // The count starts with a blank at column 33, and the digit 2 stands at column 34.
    EXPECT_EQ(run.foreground(6, 33), 12); // the count
    EXPECT_EQ(run.foreground(6, 37), 11); // " days"
}

// Equal dates (0 days) and an earlier second date (-1) are both refused with one beep each. The
// first date is kept, so 11 January then gives 10 days.
TEST(DateDifferenceTool, SecondDateNotLaterBeepsAndIsTypedAgain) {
    const SkycalcRun run = runSkycalc(
        {"D", typed("0101+2000") + typed("0101+2000") + typed("1231+1999") + typed("0111+2000")});
    EXPECT_EQ(run.beeps(), 2);
    EXPECT_EQ(run.text(6, 30, 12), "is  10  days");
}

TEST(DateDifferenceTool, EscInTheSecondDateGoesBackToTheFirst) {
    const SkycalcRun back = runSkycalc({"D", typed("0101+1999") + "{Esc}"});
    EXPECT_EQ(back.text(3, 54, 9), "0101+2000"); // the first date, edited again from today
    EXPECT_EQ(runSkycalc({"D", typed("0101+1999") + "{Esc}{Esc}"}).status, "started: menu");
}

TEST(DateDifferenceTool, PrintoutKeepsTheSingleDayLineOpenForTheFooter) {
    // The three blanks after the second year are as wide as " BC".
    const std::string heading =
        "The difference in days between  1/ 1/ 2000    and  1/ 2/ 2000   \r\n\r\n";
    const SkycalcRun one = runSkycalc({"D", typed("0101+2000") + typed("0102+2000") + "P"});
    // No line end separates "day" from the footer here, while the plural line below has its own
    // "\r\n".
    EXPECT_EQ(one.printer, heading + std::string(29, ' ') + "is  1  day" + footerBytes());
    const SkycalcRun two = runSkycalc({"D", typed("0101+2000") + typed("0103+2000") + "P"});
    EXPECT_EQ(two.printer,
              "The difference in days between  1/ 1/ 2000    and  1/ 3/ 2000   \r\n\r\n" +
                  std::string(29, ' ') + "is  2  days\r\n" + footerBytes());
}

} // namespace
} // namespace vesk::skycalc::testing
