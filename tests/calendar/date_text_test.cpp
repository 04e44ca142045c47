// Tests of typed date and time texts.
#include "calendar/date_text.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace vesk::calendar {
namespace {

// A small stand-in for the suite's number reader: blanks skipped, the
// longest number at the start read, no digits read as 0.
double readNumber(std::string_view text) {
    std::string packed;
    for (char c : text) {
        if (c != ' ') {
            packed += c == 'D' || c == 'd' ? 'E' : c;
        }
    }
    return std::strtod(packed.c_str(), nullptr);
}

TEST(ParseDateText, ReadsAndRefuses) {
    struct Case {
        const char* text;
        DateTextRefusal refusal;
        int beeps;
        double month, day;
        std::int32_t year;
    };
    using T = DateTextRefusal;
    const Case cases[] = {
        {"0317+1991", T::none, 0, 3, 17, 1991},
        {"0315-44", T::none, 0, 3, 15, -44},
        {"0101-4713", T::none, 0, 1, 1, -4713},
        {"12251991", T::noEraSign, 1, 0, 0, 0},  // no sign: edited again
        {"031+1991", T::noEraSign, 1, 0, 0, 0},  // the sign must be at character 5 or later
        {"         ", T::noEraSign, 1, 0, 0, 0}, // an emptied field
        {"", T::noEraSign, 1, 0, 0, 0},
        {"0101+0", T::yearZero, 1, 1, 1, 0},
        {"0101-", T::yearZero, 1, 1, 1, 0},
        {"0231+1991", T::invalidDate, 2, 2, 31, 1991},
        {"1231-4714", T::invalidDate, 1, 12, 31, -4714},
        {"0101+2000.5", T::none, 0, 1, 1, 2000}, // halves round to the even year
        {"0101+2001.5", T::none, 0, 1, 1, 2002},
        {" 3 1+ 1991", T::none, 0, 3, 1, 1991}, // blanks are skipped
    };
    for (const Case& c : cases) {
        const DateText date = parseDateText(c.text, readNumber);
        SCOPED_TRACE(c.text);
        EXPECT_EQ(date.refusal, c.refusal);
        EXPECT_EQ(date.beepCount(), c.beeps);
        if (c.refusal != T::noEraSign) {
            EXPECT_EQ(date.month, c.month);
            EXPECT_EQ(date.day, c.day);
            EXPECT_EQ(date.year, c.year);
        }
    }
}

TEST(ParseTimeText, ReadsAndRefuses) {
    struct Case {
        const char* text;
        TimeTextRefusal refusal;
        double hours, minutes, seconds;
    };
    using T = TimeTextRefusal;
    const Case cases[] = {
        {"120000", T::none, 12, 0, 0},
        {"235959", T::none, 23, 59, 59},
        {"", T::none, 0, 0, 0},
        {"240000", T::hoursRange, 24, 0, 0},
        {"-10000", T::hoursRange, -1, 0, 0},
        {"126000", T::minutesRange, 12, 60, 0},
        {"126099", T::minutesRange, 12, 60, 99}, // the first value out of range counts
        {"120060", T::secondsRange, 12, 0, 60},
    };
    for (const Case& c : cases) {
        const TimeText time = parseTimeText(c.text, readNumber);
        SCOPED_TRACE(c.text);
        EXPECT_EQ(time.refusal, c.refusal);
        EXPECT_EQ(time.hours, c.hours);
        EXPECT_EQ(time.minutes, c.minutes);
        EXPECT_EQ(time.seconds, c.seconds);
    }
}

TEST(DefaultTexts, DateAndTimeOfTheClock) {
    EXPECT_EQ(dateDefaultText(3, 17, 1991), "0317+1991");
    EXPECT_EQ(timeDefaultText(9, 5, 0), "090500");
}

} // namespace
} // namespace vesk::calendar
