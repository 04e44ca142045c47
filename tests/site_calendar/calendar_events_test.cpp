// The year's calendar of a site: Madrid's 2026 (the partial solar eclipse
// at sunset, the August lunar eclipse until moonset, the March one unseen),
// a total eclipse seen whole, a lunar eclipse seen from moonrise, the phases
// of every year of USNO's table, and the rounding of the times.
#include "tools/vesk-calc/site_calendar/calendar_events.hpp"

#include "crescent/core/month_calendar.hpp"
#include "eclipse_geometry/civil_date.hpp"
#include "tests/support/reference_table.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace vesk::sitecalendar {
namespace {

const eclipse::ObservingSite madrid{40.42, -3.70, 650};

/// Hours U.T. of a moment's Julian day within its day.
double hoursOf(double jdUt) {
    return eclipse::civilDateOf(jdUt).hour;
}

std::vector<std::string> eventsOf(const CalendarItem& item) {
    std::vector<std::string> events;
    for (const CalendarMoment& m : item.moments) {
        events.push_back(m.event);
    }
    return events;
}

/// The eclipses of `items` of `kind`, keyed by their U.T. date "YYYY-MM-DD".
std::map<std::string, CalendarItem> eclipsesByDate(const std::vector<CalendarItem>& items,
                                                   ItemKind kind) {
    std::map<std::string, CalendarItem> found;
    for (const CalendarItem& item : items) {
        if (item.kind == kind) {
            const UtcTime t = utcTimeOf(item.firstJdUt());
            char date[16];
            std::snprintf(date, sizeof date, "%04d-%02d-%02d", t.year, t.month, t.day);
            found.emplace(date, item);
        }
    }
    return found;
}

TEST(YearCalendar, MadridIn2026) {
    ephemeris::Ephemeris ephemeris;
    const YearCalendar calendar = yearCalendar(ephemeris, 2026, madrid);
    const auto solar = eclipsesByDate(calendar.items, ItemKind::solarEclipse);
    const auto lunar = eclipsesByDate(calendar.items, ItemKind::lunarEclipse);

    // 17 February (annular, Antarctica) misses Madrid; 12 August passes just
    // north of it: partial, the Sun setting before the last contact.
    ASSERT_EQ(solar.size(), 1u);
    ASSERT_EQ(solar.count("2026-08-12"), 1u);
    const CalendarItem& august = solar.at("2026-08-12");
    EXPECT_EQ(august.type, "partial");
    EXPECT_EQ(eventsOf(august), (std::vector<std::string>{"partialBegin", "maximum", "sunset"}));
    EXPECT_FALSE(august.beginsUnseen);
    EXPECT_TRUE(august.endsUnseen);
    EXPECT_GT(august.magnitude, 0.998);
    EXPECT_LT(august.magnitude, 1.0);
    EXPECT_NEAR(hoursOf(august.moments[0].jdUt), 17 + 37 / 60.0, 1 / 60.0);
    EXPECT_NEAR(hoursOf(august.moments[1].jdUt), 18 + 32 / 60.0, 1 / 60.0);
    // Sunset by the almanac's rule (upper limb, 34' of refraction): 19:16 U.T.
    EXPECT_NEAR(hoursOf(august.moments[2].jdUt), 19 + 16.4 / 60.0, 1 / 60.0);
    EXPECT_NEAR(*august.moments[2].magnitude, 0.16, 0.01);
    EXPECT_EQ(august.ephemeris, "jpl");

    // 3 March happens with the Moon below Madrid's horizon; 28 August is
    // seen from the penumbra's first touch until moonset.
    ASSERT_EQ(lunar.size(), 1u);
    ASSERT_EQ(lunar.count("2026-08-28"), 1u);
    const CalendarItem& moon = lunar.at("2026-08-28");
    EXPECT_EQ(moon.type, "partial");
    EXPECT_EQ(eventsOf(moon),
              (std::vector<std::string>{"penumbralBegin", "partialBegin", "maximum", "moonset"}));
    EXPECT_TRUE(moon.endsUnseen);
    EXPECT_NEAR(moon.magnitude, 0.93, 0.01);
    const CalendarMoment& moonset = moon.moments.back();
    EXPECT_GT(moonset.jdUt, moon.moments[2].jdUt);
    EXPECT_NEAR(*moonset.azimuth, 258, 2); // west-south-west

    // The phases: every quarter of the year, the full Moon of 28 August
    // among them; the items in time order.
    int phases = 0;
    for (const CalendarItem& item : calendar.items) {
        phases += item.kind == ItemKind::moonPhase;
    }
    EXPECT_EQ(phases, 50);
    EXPECT_TRUE(std::is_sorted(calendar.items.begin(), calendar.items.end(),
                               [](const CalendarItem& a, const CalendarItem& b) {
                                   return a.firstJdUt() < b.firstJdUt();
                               }));
}

TEST(YearCalendar, ATotalEclipseSeenWhole) {
    // Dallas, 8 April 2024: every contact with the Sun high, totality
    // 18:40:44 to 18:44:35 U.T.
    ephemeris::Ephemeris ephemeris;
    const auto solar =
        eclipsesByDate(seenEclipsesOf(ephemeris, 2024, {32.78, -96.8, 0}), ItemKind::solarEclipse);
    ASSERT_EQ(solar.count("2024-04-08"), 1u);
    const CalendarItem& april = solar.at("2024-04-08");
    EXPECT_EQ(april.type, "total");
    EXPECT_EQ(eventsOf(april), (std::vector<std::string>{"partialBegin", "centralBegin", "maximum",
                                                         "centralEnd", "partialEnd"}));
    EXPECT_FALSE(april.beginsUnseen || april.endsUnseen);
    EXPECT_NEAR(april.centralDurationSeconds, 231, 1);
    EXPECT_GT(april.magnitude, 1.0);
}

TEST(YearCalendar, ALunarEclipseSeenFromMoonrise) {
    // Beijing, 3 March 2026: the Moon rises during the partial phase; the
    // contacts before moonrise are left out.
    ephemeris::Ephemeris ephemeris;
    const auto lunar =
        eclipsesByDate(seenEclipsesOf(ephemeris, 2026, {39.9, 116.4, 50}), ItemKind::lunarEclipse);
    ASSERT_EQ(lunar.count("2026-03-03"), 1u);
    const CalendarItem& march = lunar.at("2026-03-03");
    EXPECT_EQ(march.type, "total");
    EXPECT_TRUE(march.beginsUnseen);
    EXPECT_FALSE(march.endsUnseen);
    EXPECT_EQ(eventsOf(march),
              (std::vector<std::string>{"moonrise", "totalBegin", "maximum", "totalEnd",
                                        "partialEnd", "penumbralEnd"}));
    EXPECT_NEAR(*march.moments[0].azimuth, 81, 2); // east, a little north
    EXPECT_NEAR(hoursOf(march.moments[2].jdUt), 11 + 33.7 / 60.0, 1 / 60.0);
}

TEST(YearCalendar, ThePhasesOfEachYearAreUsnosToTheMinutes) {
    // Every year of USNO's table the calendar covers (1900, 1910, ..., 2100):
    // the same phases in the same order, none lost or added at either end
    // of the year, each at USNO's minute within the series' error.
    std::map<int, std::vector<reference::Row>> usno;
    for (const reference::Row& row :
         reference::readTable("usno_moon_phases_1800_2100_every10y.tsv")) {
        const int year = std::stoi(row[0]);
        if (year >= firstYear && year <= lastYear) {
            usno[year].push_back(row);
        }
    }
    ASSERT_EQ(usno.size(), 21u);
    const char* const names[] = {"newMoon", "firstQuarter", "fullMoon", "lastQuarter"};
    ephemeris::Ephemeris ephemeris;
    double worst = 0, meanSigned = 0;
    std::size_t compared = 0;
    for (const auto& [year, rows] : usno) {
        const std::vector<CalendarItem> phases = phasesOf(ephemeris, year);
        ASSERT_EQ(phases.size(), rows.size()) << year;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const CalendarMoment& m = phases[i].moments.front();
            EXPECT_EQ(m.event, names[std::stoi(rows[i][4])]) << year << " " << i;
            const double usnoJd =
                crescent::jdFromCalendar(year, std::stoi(rows[i][1]), std::stoi(rows[i][2])) +
                reference::clockHours(rows[i][3]) / 24.0;
            const double minutes = (m.jdUt - usnoJd) * 1440.0;
            worst = std::max(worst, std::fabs(minutes));
            meanSigned += minutes;
            ++compared;
        }
    }
    meanSigned /= static_cast<double>(compared);
    std::printf("phases against USNO: %zu compared, worst %.2f min, mean signed %+.2f min\n",
                compared, worst, meanSigned);
    // The series' own error: worst 2.86 min, 0.34 min ahead on average, where
    // crescent's dynamical times (its reference test) are 4.1 min and 1.24 min
    // ahead before ΔT is taken off.
    EXPECT_LE(worst, 3.0);
    EXPECT_LT(std::fabs(meanSigned), 0.6);
}

TEST(YearCalendar, TimesRoundToTheSecondOrTheMinute) {
    struct Case {
        double jdUt;
        int step;
        UtcTime expected;
    };
    const double noon12August2026 = 2461265.0; // 2026-08-12 12:00 U.T.
    const Case cases[] = {
        {noon12August2026 + (5 * 3600 + 36 * 60 + 47.4) / 86400.0, 1, {2026, 8, 12, 17, 36, 47}},
        {noon12August2026 + (5 * 3600 + 36 * 60 + 59.6) / 86400.0, 1, {2026, 8, 12, 17, 37, 0}},
        {noon12August2026 + (11 * 3600 + 59 * 60 + 59.6) / 86400.0, 1, {2026, 8, 13, 0, 0, 0}},
        {noon12August2026 + (5 * 3600 + 36 * 60 + 29) / 86400.0, 60, {2026, 8, 12, 17, 36, 0}},
        {noon12August2026 + (5 * 3600 + 36 * 60 + 31) / 86400.0, 60, {2026, 8, 12, 17, 37, 0}},
        // The last half minute of a year belongs to the next one.
        {2461406.5 - 20 / 86400.0, 60, {2027, 1, 1, 0, 0, 0}},
        {2461406.5 - 40 / 86400.0, 60, {2026, 12, 31, 23, 59, 0}},
    };
    for (const Case& c : cases) {
        const UtcTime t = utcTimeOf(c.jdUt, c.step);
        EXPECT_EQ(std::vector<int>({t.year, t.month, t.day, t.hour, t.minute, t.second}),
                  std::vector<int>({c.expected.year, c.expected.month, c.expected.day,
                                    c.expected.hour, c.expected.minute, c.expected.second}))
            << std::fixed << c.jdUt << " step " << c.step;
    }
}

} // namespace
} // namespace vesk::sitecalendar
