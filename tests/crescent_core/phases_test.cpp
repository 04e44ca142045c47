// Tests of the principal phases of the Moon.
#include "crescent/core/phases.hpp"

#include "crescent/core/month_calendar.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace vesk::crescent {
namespace {

// For every month the quarters run on in steps of a quarter, and the first
// and last lie outside the month: so every phase of the month is among them,
// and the result screen lists three to five.
TEST(ComputeMonthPhases, HoldEveryPhaseOfEveryMonth) {
    int fewest = 9;
    int most = 0;
    for (int year = firstPhaseYear; year <= lastPhaseYear; ++year) {
        for (int month = 1; month <= 12; ++month) {
            const PhaseList list = computeMonthPhases(month, year);
            SCOPED_TRACE(testing::Message() << month << "/" << year);
            for (int i = 1; i < PhaseList::size; ++i) {
                const PhaseEntry& before = list.entries[i - 1];
                const PhaseEntry& entry = list.entries[i];
                ASSERT_EQ(entry.fraction, std::fmod(before.fraction + 0.25, 1.0));
                ASSERT_GT(entry.julianDay - before.julianDay, 5.5);
                ASSERT_LT(entry.julianDay - before.julianDay, 9.5);
            }
            ASSERT_NE(calendarFromJd(list.entries.front().julianDay).month, month);
            ASSERT_NE(calendarFromJd(list.entries.back().julianDay).month, month);
            const int shown = static_cast<int>(phasesOfMonth(list, month).size());
            fewest = std::min(fewest, shown);
            most = std::max(most, shown);
        }
    }
    EXPECT_EQ(fewest, 3);
    EXPECT_EQ(most, 5);
}

TEST(ComputeMonthPhases, MonthsWhereFiveQuartersFromTheStartFallShort) {
    struct Listed {
        double fraction;
        int day, hour;
    };
    const struct {
        int month, year;
        std::vector<Listed> listed;
    } cases[] = {
        // Five phases: new moon 2 May to new moon 31 May.
        {5, 1916, {{0, 2, 5}, {0.25, 10, 8}, {0.5, 17, 14}, {0.75, 24, 5}, {0, 31, 19}}},
        // The lunation number of 1 June 2000 is a whole number: the new moon
        // of 2 June is listed.
        {6, 2000, {{0, 2, 12}, {0.25, 9, 3}, {0.5, 16, 22}, {0.75, 25, 1}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.month << "/" << c.year);
        const std::vector<PhaseEntry> shown =
            phasesOfMonth(computeMonthPhases(c.month, c.year), c.month);
        ASSERT_EQ(shown.size(), c.listed.size());
        for (std::size_t i = 0; i < shown.size(); ++i) {
            const CalendarInstant at = calendarFromJd(shown[i].julianDay);
            EXPECT_EQ(shown[i].fraction, c.listed[i].fraction);
            EXPECT_EQ(at.day, c.listed[i].day);
            EXPECT_EQ(at.hour, c.listed[i].hour);
        }
    }
    EXPECT_EQ(lunationNumber(6, 2000), std::floor(lunationNumber(6, 2000)));
}

// The month filter goes by the date as shown: a phase at 23h 59.7m on
// 31 December is shown at 0h 0m on 1 January and listed in January.
TEST(PhasesOfMonth, ListByTheShownDate) {
    PhaseList list;
    list.entries.fill({jdFromCalendar(2000, 12, 15), 0});
    list.entries[0] = {jdFromCalendar(2000, 12, 31) + (23 + 59.7 / 60) / 24, 0.5};
    list.entries[1] = {jdFromCalendar(2000, 12, 31) + (23 + 59.4 / 60) / 24, 0.75};
    const std::vector<PhaseEntry> december = phasesOfMonth(list, 12);
    ASSERT_EQ(december.size(), 7u);
    EXPECT_EQ(december[0].phase(), Phase::lastQuarter);
    const std::vector<PhaseEntry> january = phasesOfMonth(list, 1);
    ASSERT_EQ(january.size(), 1u);
    EXPECT_EQ(january[0].phase(), Phase::fullMoon);
}

TEST(PhaseOfFraction, TheFourPhases) {
    EXPECT_EQ(phaseOfFraction(0), Phase::newMoon);
    EXPECT_EQ(phaseOfFraction(0.25), Phase::firstQuarter);
    EXPECT_EQ(phaseOfFraction(0.5), Phase::fullMoon);
    EXPECT_EQ(phaseOfFraction(0.75), Phase::lastQuarter);
}

} // namespace
} // namespace vesk::crescent
