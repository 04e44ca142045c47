// Tests of Easter Sunday.
#include "skycalc/core/easter.hpp"

#include <gtest/gtest.h>

namespace vesk::skycalc {
namespace {

TEST(EasterSunday, KnownYears) {
    // The list includes both ends of the possible span: 22 March in 1818 and 2285, and 25 April in
    // 2038.
    const struct {
        int year, month, day;
    } cases[] = {{1583, 4, 10}, {1818, 3, 22}, {1991, 3, 31}, {2000, 4, 23},
                 {2038, 4, 25}, {2285, 3, 22}, {2019, 4, 21}, {1954, 4, 18}};
    for (const auto& c : cases) {
        const EasterDate e = easterSunday(c.year);
        EXPECT_EQ(e.month, c.month) << c.year;
        EXPECT_EQ(e.day, c.day) << c.year;
    }
}

// The Gregorian rule as written by Lilius and Clavius, through epacts.
EasterDate easterByEpact(int year) {
    // For 2000 the golden number is 6, the century 21, skipped 3 and the moon correction 1, so
    // sunday is 2487.
    const int golden = year % 19 + 1;
    const int century = year / 100 + 1;
    const int skipped = 3 * century / 4 - 12;
    const int moonCorrection = (8 * century + 5) / 25 - 5;
    const int sunday = 5 * year / 4 - skipped - 10;
    // The sum turns negative in far years, where C++ remainders do too; adding 30 brings it back
    // to 0..29. For 2000 it is 84 % 30 = 24, raised to 25 below.
    int epact = ((11 * golden + 20 + moonCorrection - skipped) % 30 + 30) % 30;
    if ((epact == 25 && golden > 11) || epact == 24) {
        ++epact;
    }
    int n = 44 - epact;
    if (n < 21) {
        n += 30;
    }
    // Adds 1 to 7 days, so a full moon on a Sunday moves Easter a week on. For 2000, n = 49
    // becomes 54, which is 23 April.
    n = n + 7 - (sunday + n) % 7;
    return n > 31 ? EasterDate{4, n - 31} : EasterDate{3, n};
}

TEST(EasterSunday, AgreesWithTheEpactRuleUpToTheLargestYear) {
    for (int year = firstEasterYear; year <= 99999; ++year) {
        const EasterDate e = easterSunday(year);
        const EasterDate expected = easterByEpact(year);
        // ASSERT stops at the first differing year instead of reporting thousands.
        ASSERT_EQ(e.month, expected.month) << year;
        ASSERT_EQ(e.day, expected.day) << year;
    }
}

TEST(EasterTiming, ComparedWithToday) {
    const EasterDate easter{4, 23}; // 2000
    const struct {
        int year, month, day;
        EasterTiming timing;
    } today[] = {
        {1999, 12, 31, EasterTiming::future}, {2001, 1, 1, EasterTiming::past},
        {2000, 3, 30, EasterTiming::future},  {2000, 5, 1, EasterTiming::past},
        {2000, 4, 22, EasterTiming::future},  {2000, 4, 24, EasterTiming::past},
        {2000, 4, 23, EasterTiming::today},
    };
    // The year outranks month and day: 31 December 1999 is still before Easter 2000.
    for (const auto& t : today) {
        EXPECT_EQ(easterTiming(2000, easter, t.year, t.month, t.day), t.timing)
            << t.year << "-" << t.month << "-" << t.day;
    }
}

} // namespace
} // namespace vesk::skycalc
