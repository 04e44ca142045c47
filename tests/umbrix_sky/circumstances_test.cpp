// Tests of the values derived from the circumstances form.
#include "astro/angles.hpp"
#include "astro/julian_day.hpp"
#include "umbrix/core/circumstances.hpp"
#include "umbrix/core/eclipse_search.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace vesk::umbrix {
namespace {

TEST(MidnightJd, ZeroHoursOfTheDateOfTheEclipse) {
    struct Case {
        double jde;
        int dayStep;
        double midnight;
    };
    const Case cases[] = {
        {2451545.5, 0, 2451545.5},  // fraction 0.5 exactly: that very midnight
        {2451545.49, 0, 2451544.5}, // just before: the previous one
        {2451545.0, 0, 2451544.5},  // noon
        {2451545.99, 0, 2451545.5}, {2451545.2, 1, 2451545.5}, // "+": the day after
        {2451545.2, -1, 2451543.5},                            // "-": the day before
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.jde << " step " << c.dayStep);
        EXPECT_EQ(midnightJd(c.jde, c.dayStep), c.midnight);
    }
    EXPECT_EQ(midnightCenturies(2451544.5), astro::julianCenturiesSince1900(2451544.5));
}

TEST(DeriveMoment, ZoneHalfwayEastGoesToThePreviousDay) {
    // At 7.5 E the zone is +1 h: local 00:30 is 23:30 U.T. of the day before.
    CircumstanceInput input;
    input.localHour = 0;
    input.localMinutes = 30;
    input.longitude = 7.5;
    const double jde = 2451545.3; // 2000 January 1, 19h
    const CircumstanceMoment moment = deriveMoment(input, jde, 0, 0.0007);
    EXPECT_EQ(moment.midnightJd, 2451544.5);
    EXPECT_EQ(moment.zoneOffset, 1);
    EXPECT_DOUBLE_EQ(moment.universalHours, -0.5);
    EXPECT_DOUBLE_EQ(moment.momentJde, 2451544.5 - 0.5 / 24 + 0.0007);
    const astro::CalendarDate date = astro::calendarFromJde(moment.momentJde);
    EXPECT_EQ(date.day, 31);
    EXPECT_EQ(date.month, 12);
    EXPECT_EQ(date.year, 1999);
    // West of Greenwich the U.T. runs ahead of the local time, past 24 h.
    input.localHour = 23;
    input.longitude = -60;
    EXPECT_DOUBLE_EQ(deriveMoment(input, jde, 0, 0).universalHours, 27.5);
}

TEST(HorizonDip, GrowsWithTheSquareRootOfTheHeight) {
    EXPECT_EQ(horizonDip(0), 0);
    EXPECT_DOUBLE_EQ(horizonDip(100), -19.3 / 60);
    EXPECT_DOUBLE_EQ(horizonDip(400), -2 * 19.3 / 60);
    EXPECT_NEAR(horizonDip(12000), -3.5236, 1e-4);
}

TEST(TotalLunarPhaseTimes, SymmetricAboutGreatestEclipse) {
    // gamma 0, u 0.01, M' = 0: n = 0.5858 Earth radii per hour.
    const LunarPhaseTimes t = totalLunarPhaseTimes(12.0, 0.01, 0.0, 0.0);
    EXPECT_NEAR(12.0 - t.partialBegin, 1.0029 / 0.5858, 1e-12);
    EXPECT_NEAR(t.partialEnd - 12.0, 1.0029 / 0.5858, 1e-12);
    EXPECT_NEAR(12.0 - t.totalBegin, 0.4579 / 0.5858, 1e-12);
    EXPECT_NEAR(t.totalEnd - 12.0, 0.4579 / 0.5858, 1e-12);
    // A phase that begins before 0h T.D.T. is shown on the previous day's clock.
    const LunarPhaseTimes early = totalLunarPhaseTimes(0.5, 0.01, 0.2, astro::kPi);
    const double sp = std::sqrt(1.0029 * 1.0029 - 0.04) / 0.5058;
    EXPECT_NEAR(early.partialBegin, 24.5 - sp, 1e-12);
    EXPECT_NEAR(early.partialEnd, 0.5 + sp, 1e-12);
    // Beyond the umbra's reach (no total phase) the phase has no length.
    const LunarPhaseTimes grazing = totalLunarPhaseTimes(3.0, 0.0, 0.6, 0.0);
    EXPECT_EQ(grazing.totalBegin, 3.0);
    EXPECT_EQ(grazing.totalEnd, 3.0);
}

// The phases of total lunar eclipses against the semi-durations of the NASA
// catalog (whole minutes): the shadow method gives them 0.1 to 1.3 minutes
// shorter, as measured.
TEST(TotalLunarPhaseTimes, AgreeWithTheCatalogSemiDurations) {
    struct Case {
        float year;
        int month;
        double partialMinutes, totalMinutes;
    };
    const Case cases[] = {
        {2000, 1, 102, 39}, {2000, 7, 118, 54}, {2015, 9, 100, 36},
        {2018, 1, 102, 38}, {2018, 7, 118, 52},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.year << "-" << c.month);
        EclipseSearchState search;
        search.body = Body::moon;
        ASSERT_TRUE(searchEclipses(c.year, search));
        const EclipseRecord* found = nullptr;
        for (int i = 0; i < search.eclipseCount; ++i) {
            if (search.eclipseTable[i].month == c.month) {
                found = &search.eclipseTable[i];
            }
        }
        ASSERT_NE(found, nullptr);
        ASSERT_EQ(found->phaseClass, PhaseClass::total);
        const LunarPhaseTimes t =
            totalLunarPhaseTimes(found->hourTdt, found->u, found->gamma, found->moonMeanAnomaly);
        const double partial = astro::reduceHours(t.partialEnd - t.partialBegin) / 2 * 60;
        const double total = astro::reduceHours(t.totalEnd - t.totalBegin) / 2 * 60;
        EXPECT_NEAR(partial, c.partialMinutes - 0.65, 0.7);
        EXPECT_NEAR(total, c.totalMinutes - 0.65, 0.7);
        EXPECT_LT(total, partial);
        EXPECT_NEAR((t.partialBegin + t.partialEnd) / 2, found->hourTdt, 1e-9);
        EXPECT_NEAR((t.totalBegin + t.totalEnd) / 2, found->hourTdt, 1e-9);
    }
}

} // namespace
} // namespace vesk::umbrix
