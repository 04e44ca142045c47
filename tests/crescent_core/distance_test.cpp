// Tests of the Earth-Moon distance and the month's extremes.
#include "crescent/core/distance.hpp"

#include "crescent/core/month_calendar.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace vesk::crescent {
namespace {

// Months where a search from the smallest (or largest) daily sample alone
// stops too early, picks the wrong valley, or leaves the month.
TEST(FindDistanceExtremes, MonthsThatNeedEveryExtremeRefined) {
    // September 2030: the apogee of the 18th, 404264 km near 18h.
    const DistanceExtremes september = findDistanceExtremes(9, 2030);
    EXPECT_EQ(std::lround(september.maximum.distanceKm), 404264);
    const CalendarInstant apogee = calendarFromJd(september.maximum.julianDay);
    EXPECT_EQ(apogee.day, 18);
    EXPECT_EQ(apogee.hour, 18);

    // October 1967: the perigee of the 4th (358043 km), not the valley at the
    // month's end.
    const DistanceExtremes october = findDistanceExtremes(10, 1967);
    EXPECT_EQ(std::lround(october.minimum.distanceKm), 358043);
    EXPECT_EQ(calendarFromJd(october.minimum.julianDay).day, 4);

    // March 2162: both instants lie in March.
    const DistanceExtremes march = findDistanceExtremes(3, 2162);
    for (const DistanceExtreme& e : {march.minimum, march.maximum}) {
        const CalendarInstant at = calendarFromJd(e.julianDay);
        EXPECT_EQ(at.month, 3);
        EXPECT_EQ(at.year, 2162);
    }
}

// Against a scan of the whole month every 0.01 day (its last minute
// included): the search is never worse, and its instant lies in the month.
// The parallax is summed in single precision, so the distance is grainy at
// the level of a tenth of a kilometre (each of the 30 additions rounds to
// 24 bits, about 0.01-0.02 km of distance): near a flat extreme a finer scan
// can land on a slightly luckier grain.
TEST(FindDistanceExtremes, NeverWorseThanAFineScan) {
    double worst = -1e9;
    for (int year = firstPhaseYear; year <= lastPhaseYear; year += 10) {
        for (int month = 1; month <= 12; ++month) {
            const double jd0 = jdFromCalendar(year, month, 1);
            const double end = jd0 + daysInMonth(month, year) - 1.0 / 1440;
            double smallest = 1e9;
            double largest = 0;
            for (double t = jd0;; t += 0.01) {
                const double d = moonDistanceKm(std::fmin(t, end));
                smallest = std::fmin(smallest, d);
                largest = std::fmax(largest, d);
                if (t >= end) {
                    break;
                }
            }
            const DistanceExtremes found = findDistanceExtremes(month, year);
            SCOPED_TRACE(testing::Message() << month << "/" << year);
            worst = std::fmax(worst, found.minimum.distanceKm - smallest);
            worst = std::fmax(worst, largest - found.maximum.distanceKm);
            for (const DistanceExtreme& e : {found.minimum, found.maximum}) {
                EXPECT_GE(e.julianDay, jd0);
                EXPECT_LE(e.julianDay, end);
                EXPECT_EQ(moonDistanceKm(e.julianDay), e.distanceKm);
            }
        }
    }
    EXPECT_LE(worst, 0.2); // measured 0.13 km
}

TEST(MoonDistanceKm, StaysWithinTheOrbit) {
    for (double jd = jdFromCalendar(1900, 1, 1); jd < jdFromCalendar(2201, 1, 1); jd += 0.73) {
        const double d = moonDistanceKm(jd);
        ASSERT_GT(d, 356000) << jd;
        ASSERT_LT(d, 407000) << jd;
    }
}

} // namespace
} // namespace vesk::crescent
