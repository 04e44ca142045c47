// Cross-checks against published tables: the USNO phases of the Moon and a
// table of lunar perigees and apogees (tests/reference/README.md).
//
// The published times are Universal Time; the computation applies no
// correction from dynamical time, so its times run ahead by ΔT (about half
// a minute in 1900 to about a minute and a half in 2100) on top of the error
// of the series.
#include "crescent/core/distance.hpp"
#include "crescent/core/month_calendar.hpp"
#include "crescent/core/phases.hpp"
#include "tests/support/reference_table.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace vesk::crescent {
namespace {

struct Row {
    int year = 0, month = 0, day = 0;
    double hours = 0; ///< UT
    int code = 0;
    double value = 0;
    double jd() const { return jdFromCalendar(year, month, day) + hours / 24; }
};

/// Reads year, month, day, "HH:MM" (or "HH:MM:SS"), and optionally a code
/// column and a value column (by index) of a reference table.
std::vector<Row> readTable(const std::string& name, int codeColumn, int valueColumn) {
    std::vector<Row> rows;
    for (const reference::Row& fields : reference::readTable(name)) {
        Row row;
        row.year = std::stoi(fields[0]);
        row.month = std::stoi(fields[1]);
        row.day = std::stoi(fields[2]);
        row.hours = reference::clockHours(fields[3]);
        if (codeColumn >= 0) {
            row.code = std::stoi(fields[codeColumn]);
        }
        if (valueColumn >= 0) {
            row.value = std::stod(fields[valueColumn]);
        }
        rows.push_back(row);
    }
    return rows;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

TEST(ReferencePhases, AgreeWithTheUsnoTable) {
    std::vector<double> minutes;
    for (const Row& ref : readTable("usno_moon_phases_1800_2100_every10y.tsv", 4, -1)) {
        if (ref.year < firstPhaseYear || ref.year > lastPhaseYear) {
            continue;
        }
        const PhaseList list = computeMonthPhases(ref.month, ref.year);
        double nearest = 1e9;
        for (const PhaseEntry& e : list.entries) {
            if (e.fraction == ref.code * 0.25) {
                const double difference = (e.julianDay - ref.jd()) * 1440;
                if (std::fabs(difference) < std::fabs(nearest)) {
                    nearest = difference;
                }
            }
        }
        minutes.push_back(nearest);
    }
    ASSERT_EQ(minutes.size(), 1038u); // the years 1900, 1910, ... 2100
    std::vector<double> sizes;
    for (double m : minutes) {
        sizes.push_back(std::fabs(m));
    }
    const double worst = *std::max_element(sizes.begin(), sizes.end());
    const double typical = median(sizes);
    RecordProperty("worstMinutes", std::to_string(worst));
    RecordProperty("medianMinutes", std::to_string(typical));
    double mean = 0;
    for (double m : minutes) {
        mean += m / minutes.size();
    }
    std::printf("phases: %zu compared, worst %.2f min, median %.2f min, mean signed %+.2f min\n",
                sizes.size(), worst, typical, mean);
    // Measured: worst 4.10 min, median 1.24 min, the computed times later
    // by 1.24 min on average. The pins sit just above the measured figures: a
    // change that passes them is a regression, one far below them an
    // improvement to be pinned anew.
    EXPECT_LT(worst, 4.2);
    EXPECT_LT(typical, 1.3);
    // Physical bound, 8 min: what the series leaves out of the full theory
    // of the phases (Meeus, Astronomical Algorithms, 2nd ed., ch. 49: its
    // terms below 0.0004 day and the 14 planetary terms, together at most
    // 0.0033 day = 4.8 min), the rounding of the kept coefficients to 0.0001
    // day (13 terms, 0.9 min), ΔT not applied (at most 1.5 min in 1900-2100)
    // and the minutes of the table (0.5 min). A worst beyond it is a fault,
    // not the method.
    EXPECT_LT(worst, 8.0);
}

// Every solar eclipse falls at a new moon and every lunar eclipse at a full
// moon: the phase of that kind nearest to greatest eclipse is among the
// phases listed for the eclipse's month, over the whole span of the tables
// (the phase table above ends in 2100). Greatest eclipse is not the instant
// of conjunction or opposition itself, so the differences are larger than
// against the phase table. The solar catalog gives dynamical time, which the
// computed times are (no correction is applied); the lunar catalog gives
// Universal Time, so its differences carry ΔT as well.
TEST(ReferenceEclipses, EveryEclipseFallsAtAListedNewOrFullMoon) {
    // Measured: solar 689 eclipses, worst 19.37 min, median 8.35 min; lunar
    // 701 eclipses, worst 23.12 min, median 8.13 min; the pins below sit just
    // above. Physical bound, 28 min: greatest eclipse lies off the syzygy by
    // the Moon's latitude at the syzygy (at most 1.6 degrees inside the
    // eclipse limits) times the sine of the relative orbit's inclination
    // (0.09), over the relative speed (0.5 degree an hour): up to 18 min; then
    // the 8 min of the phase series (above) and ΔT for the lunar catalog (1.5
    // min). A worst beyond 28 min is a fault.
    const struct {
        const char* table;
        double fraction;
        std::size_t count;
        double worstMinutes, medianMinutes;
    } catalogs[] = {{"nasa_solar_eclipses_1701_2200.tsv", 0, 689, 19.5, 8.5},
                    {"nasa_lunar_eclipses_1701_2200.tsv", 0.5, 701, 23.5, 8.5}};
    for (const auto& catalog : catalogs) {
        SCOPED_TRACE(catalog.table);
        std::vector<double> sizes;
        double mean = 0;
        for (const Row& eclipse : readTable(catalog.table, -1, -1)) {
            if (eclipse.year < firstPhaseYear || eclipse.year > lastPhaseYear) {
                continue;
            }
            const std::vector<PhaseEntry> listed =
                phasesOfMonth(computeMonthPhases(eclipse.month, eclipse.year), eclipse.month);
            double nearest = 1e9;
            for (const PhaseEntry& e : listed) {
                const double difference = (e.julianDay - eclipse.jd()) * 1440;
                if (e.fraction == catalog.fraction && std::fabs(difference) < std::fabs(nearest)) {
                    nearest = difference;
                }
            }
            // Greatest eclipse just after midnight on the 1st can belong to a
            // phase of the month before; none does in these tables.
            ASSERT_LT(std::fabs(nearest), 24 * 60.0)
                << eclipse.month << "/" << eclipse.day << "/" << eclipse.year;
            sizes.push_back(std::fabs(nearest));
            mean += nearest;
        }
        mean /= static_cast<double>(sizes.size());
        const double worst = *std::max_element(sizes.begin(), sizes.end());
        const double typical = median(sizes);
        std::printf("%s: %zu compared, worst %.2f min, median %.2f min, mean signed %+.2f min\n",
                    catalog.table, sizes.size(), worst, typical, mean);
        EXPECT_EQ(sizes.size(), catalog.count);
        EXPECT_LT(worst, catalog.worstMinutes);
        EXPECT_LT(typical, catalog.medianMinutes);
        EXPECT_LT(worst, 28.0); // the physical bound
    }
}

TEST(ReferenceApsides, AgreeWithThePerigeeAndApogeeTable) {
    const std::vector<Row> apsides = readTable("moon_apsides_2001_2100.tsv", 4, 6);
    std::vector<double> km;
    std::vector<double> hours;
    int months = 0;
    int atEdge = 0;
    constexpr double edge = 0.01; // days
    for (int year = 2001; year <= 2100; ++year) {
        for (int month = 1; month <= 12; ++month) {
            ++months;
            const double jd0 = jdFromCalendar(year, month, 1);
            const double end = jd0 + daysInMonth(month, year) - 1.0 / 1440;
            const DistanceExtremes found = findDistanceExtremes(month, year);
            for (int code : {0, 1}) { // perigee, apogee
                const DistanceExtreme& mine = code == 0 ? found.minimum : found.maximum;
                // The published apsis of this kind nearest to the instant found.
                const Row* nearest = nullptr;
                for (const Row& r : apsides) {
                    if (r.code == code &&
                        (!nearest || std::fabs(r.jd() - mine.julianDay) <
                                         std::fabs(nearest->jd() - mine.julianDay))) {
                        nearest = &r;
                    }
                }
                // An extreme at the month's edge is no apsis: the distance is
                // still falling or rising there.
                if (mine.julianDay - jd0 < edge || end - mine.julianDay < edge) {
                    ++atEdge;
                    continue;
                }
                km.push_back(std::fabs(mine.distanceKm - nearest->value));
                hours.push_back(std::fabs(mine.julianDay - nearest->jd()) * 24);
            }
        }
    }
    const double worstKm = *std::max_element(km.begin(), km.end());
    const double worstHours = *std::max_element(hours.begin(), hours.end());
    std::printf("apsides: %d at a month's edge, %zu compared of %d, distance worst %.1f km median "
                "%.1f km, time worst "
                "%.2f h median %.2f h\n",
                atEdge, km.size(), 2 * months, worstKm, median(km), worstHours, median(hours));
    // Measured: 2259 of 2400 extremes are apsides inside their month;
    // distance worst 35.9 km, median 8.3 km; time worst 0.85 h, median 0.13 h;
    // the pins sit just above.
    // Physical bounds: distance 50 km, the terms the 30-term parallax series
    // leaves out of the full distance series (Meeus, Astronomical Algorithms,
    // 2nd ed., ch. 47: terms of 1 to 9 km each) with the table's whole
    // kilometres (the SVS comparison of vesk-calc sky measures the same
    // series to 35 km); time 1 h, as the distance is flat at an apsis: a
    // slope error of 70 km a day (35 km over half a day) against the
    // curvature there (about 2300 km a day squared) moves the extreme by
    // 0.37 h, with the table's minutes on top.
    EXPECT_GE(km.size(), 2250u);
    EXPECT_LT(worstKm, 36.0);
    EXPECT_LT(median(km), 8.5);
    EXPECT_LT(worstHours, 0.9);
    EXPECT_LT(median(hours), 0.15);
    EXPECT_LT(worstKm, 50.0);   // the physical bound
    EXPECT_LT(worstHours, 1.0); // the physical bound
}

} // namespace
} // namespace vesk::crescent
