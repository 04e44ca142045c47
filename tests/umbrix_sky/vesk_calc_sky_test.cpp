// vesk-calc sky, run as the user runs it.
#include "tests/support/command_run.hpp"
#include "tests/support/reference_table.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace vesk::umbrix {
namespace {

struct CalcRun {
    int status = -1;
    std::vector<std::pair<std::string, std::string>> rows; ///< name, value after the header
    std::string header;
};

CalcRun runSky(const std::string& arguments) {
    CalcRun run;
    const commandline::CommandRun result =
        commandline::runCommand(commandline::veskCalcCommand("sky " + arguments) + " 2>/dev/null");
    run.status = result.status;
    const std::string& out = result.output;
    std::istringstream lines(out);
    std::string line;
    std::getline(lines, run.header);
    while (std::getline(lines, line)) {
        const std::size_t tab = line.find('\t');
        run.rows.emplace_back(line.substr(0, tab),
                              tab == std::string::npos ? "" : line.substr(tab + 1));
    }
    return run;
}

/// The value of the row `name`, or NaN when the run has no such row.
double valueOf(const CalcRun& run, const std::string& name) {
    for (const auto& [rowName, value] : run.rows) {
        if (rowName == name) {
            return std::stod(value);
        }
    }
    return std::nan("");
}

std::string textOf(const CalcRun& run, const std::string& name) {
    for (const auto& [rowName, value] : run.rows) {
        if (rowName == name) {
            return value;
        }
    }
    return "";
}

TEST(VeskCalcSky, TheVerdictRowsEndTheTable) {
    // Casper, 2017 August 21, 16:30 U.T.: the Sun is up and the discs overlap.
    const CalcRun r =
        runSky("2457987.1892410274 sun 2457986.5 16.5 -106.3131 42.8666 1560 1013 18");
    ASSERT_EQ(r.status, 0);
    EXPECT_EQ(r.header, "name\tvalue");
    ASSERT_GE(r.rows.size(), 3u);
    const std::size_t last = r.rows.size() - 3;
    EXPECT_EQ(r.rows[last], std::make_pair(std::string("visible"), std::string("VISIBLE")));
    EXPECT_EQ(r.rows[last + 1], std::make_pair(std::string("discsOverlap"), std::string("1")));
    EXPECT_EQ(r.rows[last + 2], std::make_pair(std::string("isTotal"), std::string("0")));

    // The verdict is written without the blanks that centre it on the screen;
    // at 06:00 U.T. the Sun is below Casper's horizon.
    const CalcRun night = runSky("2457986.7517361 sun 2457986.5 6 -106.3131 42.8666 1560 1013 18");
    ASSERT_EQ(night.status, 0);
    EXPECT_EQ(textOf(night, "visible"), "NOT VISIBLE");
}

constexpr double kArcsecondsPerRadian = 206264.806;

/// The mean place of date of a J2000.0 place (radians), by the rigorous
/// precession of Meeus, Astronomical Algorithms, 2nd ed., ch. 21.
std::pair<double, double> precessedFromJ2000(double ra, double dec, double jd) {
    const double t = (jd - 2451545.0) / 36525;
    const double zeta =
        (2306.2181 * t + 0.30188 * t * t + 0.017998 * t * t * t) / kArcsecondsPerRadian;
    const double z =
        (2306.2181 * t + 1.09468 * t * t + 0.018203 * t * t * t) / kArcsecondsPerRadian;
    const double theta =
        (2004.3109 * t - 0.42665 * t * t - 0.041833 * t * t * t) / kArcsecondsPerRadian;
    const double a = std::cos(dec) * std::sin(ra + zeta);
    const double b =
        std::cos(theta) * std::cos(dec) * std::cos(ra + zeta) - std::sin(theta) * std::sin(dec);
    const double c =
        std::sin(theta) * std::cos(dec) * std::cos(ra + zeta) + std::cos(theta) * std::sin(dec);
    return {std::atan2(a, b) + z, std::asin(c)};
}

/// A mean place of date (radians) with the nutation added: the four largest
/// terms of Meeus, Astronomical Algorithms, 2nd ed., ch. 22 (good to 0.5"),
/// turned into right ascension and declination as in ch. 23.
std::pair<double, double> nutated(double ra, double dec, double jd) {
    const double t = (jd - 2451545.0) / 36525;
    const double node = (125.04452 - 1934.136261 * t) * std::numbers::pi / 180;
    const double sunLongitude = (280.4665 + 36000.7698 * t) * std::numbers::pi / 180;
    const double moonLongitude = (218.3165 + 481267.8813 * t) * std::numbers::pi / 180;
    const double dPsi = (-17.20 * std::sin(node) - 1.32 * std::sin(2 * sunLongitude) -
                         0.23 * std::sin(2 * moonLongitude) + 0.21 * std::sin(2 * node)) /
                        kArcsecondsPerRadian;
    const double dEps = (9.20 * std::cos(node) + 0.57 * std::cos(2 * sunLongitude) +
                         0.10 * std::cos(2 * moonLongitude) - 0.09 * std::cos(2 * node)) /
                        kArcsecondsPerRadian;
    const double eps = (23.4392911 - 0.0130042 * t) * std::numbers::pi / 180;
    const double dRa = (std::cos(eps) + std::sin(eps) * std::sin(ra) * std::tan(dec)) * dPsi -
                       std::cos(ra) * std::tan(dec) * dEps;
    const double dDec = std::sin(eps) * std::cos(ra) * dPsi + std::sin(ra) * dEps;
    return {ra + dRa, dec + dDec};
}

double rms(const std::vector<double>& values) {
    double sum = 0;
    for (const double v : values) {
        sum += v * v;
    }
    return std::sqrt(sum / static_cast<double>(values.size()));
}

// The Sun and the Moon of vesk-calc sky against the NASA SVS hourly Moon
// table of 2020-2022 (tests/reference/README.md, section 5): every 37th hour,
// 711 moments. The table gives the Moon's geocentric J2000 place, its
// distance and its illuminated fraction; the Sun's place enters through the
// illuminated fraction (the Sun-Moon elongation). Universal time becomes
// dynamical time with Delta T = 69.3 s (IERS: 69.4 s in 2020, 69.2 s in
// 2022; 0.3 s moves the Moon 0.2").
//
// The bounds, and why:
// - Moon, right ascension x cos(dec): each within 45", rms within 20". The
//   50-term longitude series of the lunar theory is good to about 10"; the
//   program gives the Moon the Sun's annual aberration (up to 20.5", where
//   the Moon's own light-time shift is 0.7"); the table rounds the right
//   ascension to 0.0001 h (up to 2.7"); this test's precession and
//   nutation are good to 1". Measured: rms 14.4", largest 33.4".
// - Moon, declination: each within 20", rms within 8": the 45-term latitude
//   series (about 4"), the aberration (up to 8" in declination), rounding
//   0.18". Measured: rms 4.9", largest 13.3".
// - Moon, distance 6378.14 km / sin(parallax): each within 50 km, rms within
//   15 km, after taking off the table's light-time signature (38.5 km x the
//   sine of the elongation, README section 5). The 30-term parallax series
//   leaves terms of up to 0.3" of parallax (35 km); the table rounds to 1 km.
//   Measured: rms 11.2 km, largest 35.1 km.
// - Illuminated fraction from the two places: each within 0.03 percentage
//   points. 55" of error in the elongation moves it by at most 0.013 points
//   (at the quarters); the table rounds to 0.005. Measured: largest 0.01.
TEST(VeskCalcSky, SunAndMoonFollowTheNasaSvsHourlyTable) {
    const std::vector<reference::Row> table =
        reference::readTable("nasa_svs_moon_hourly_2020_2022.tsv");
    ASSERT_EQ(table.size(), 26304u);
    std::vector<double> raErrors, decErrors, distanceErrors, phaseErrors;
    for (std::size_t i = 0; i < table.size(); i += 37) {
        const reference::Row& row = table[i];
        const std::string& utc = row[0]; // YYYY-MM-DDTHH:00Z
        const int year = std::stoi(utc.substr(0, 4));
        const int month = std::stoi(utc.substr(5, 2));
        const int day = std::stoi(utc.substr(8, 2));
        const int hour = std::stoi(utc.substr(11, 2));
        const double midnight = reference::gregorianJulianDay(year, month, day, 0);
        const double jde = midnight + hour / 24.0 + 69.3 / 86400;
        std::ostringstream arguments;
        arguments.precision(17);
        arguments << jde << " sun " << midnight << " " << hour << " 0 0 0 1013 10";
        const CalcRun r = runSky(arguments.str());
        ASSERT_EQ(r.status, 0) << utc;
        SCOPED_TRACE(utc);

        const auto [meanRa, meanDec] =
            precessedFromJ2000(std::stod(row[5]) * std::numbers::pi / 12,
                               std::stod(row[6]) * std::numbers::pi / 180, jde);
        const auto [tableRa, tableDec] = nutated(meanRa, meanDec, jde);
        const double moonRa = valueOf(r, "moonRa");
        const double moonDec = valueOf(r, "moonDec");
        const double raDifference = std::remainder(moonRa - tableRa, 2 * std::numbers::pi);
        raErrors.push_back(raDifference * std::cos(moonDec) * kArcsecondsPerRadian);
        decErrors.push_back((moonDec - tableDec) * kArcsecondsPerRadian);

        const double sunRa = valueOf(r, "targetRa");
        const double sunDec = valueOf(r, "targetDec");
        const double elongation =
            std::acos(std::sin(sunDec) * std::sin(moonDec) +
                      std::cos(sunDec) * std::cos(moonDec) * std::cos(sunRa - moonRa));
        const double eastOfTheSun = std::sin(moonRa - sunRa) > 0 ? 1 : -1;
        const double distance = 6378.14 / std::sin(valueOf(r, "moonParallax"));
        const double geometricTable =
            std::stod(row[1]) - 38.5 * eastOfTheSun * std::sin(elongation);
        distanceErrors.push_back(distance - geometricTable);

        const double sunDistance = valueOf(r, "sunDistance") * 149597870.7;
        const double phaseAngle = std::atan2(sunDistance * std::sin(elongation),
                                             distance - sunDistance * std::cos(elongation));
        phaseErrors.push_back((1 + std::cos(phaseAngle)) / 2 * 100 - std::stod(row[3]));

        EXPECT_LE(std::fabs(raErrors.back()), 45);
        EXPECT_LE(std::fabs(decErrors.back()), 20);
        EXPECT_LE(std::fabs(distanceErrors.back()), 50);
        EXPECT_LE(std::fabs(phaseErrors.back()), 0.03);
    }
    EXPECT_EQ(raErrors.size(), 711u);
    EXPECT_LE(rms(raErrors), 20);
    EXPECT_LE(rms(decErrors), 8);
    EXPECT_LE(rms(distanceErrors), 15);
}

TEST(VeskCalcSky, MoonChoosesTheShadowAndUSetsItsRadii) {
    // 2000 January 21, total lunar eclipse, seen from Rome at 04:44 U.T.
    const CalcRun r = runSky("2451564.698 moon 2451564.5 4.733 12.5 41.9 0 1013 18 -0.0049");
    ASSERT_EQ(r.status, 0);
    std::string penumbra, umbra, total, visible;
    for (const auto& [name, value] : r.rows) {
        if (name == "penumbraRadius")
            penumbra = value;
        if (name == "umbraRadius")
            umbra = value;
        if (name == "isTotal")
            total = value;
        if (name == "visible")
            visible = value;
    }
    EXPECT_DOUBLE_EQ(std::stod(penumbra), 1.2847 - 0.0049);
    EXPECT_DOUBLE_EQ(std::stod(umbra), 0.7404 + 0.0049);
    EXPECT_EQ(total, "1");
    EXPECT_EQ(visible, "VISIBLE");
}

TEST(VeskCalcSky, BadArgumentsAreRefused) {
    const char* cases[] = {
        "2451545 sun 2451544.5 12 0 0 0 1013",        // too few
        "2451545 sun 2451544.5 12 0 0 0 1013 18 0 1", // too many
        "2451545 venus 2451544.5 12 0 0 0 1013 18",   // no such body
        "2451545 sun 2451544.5 12 0 90 0 1013 18",    // latitude beyond 89.999
        "2451545 sun 2451544.5 12 180.5 0 0 1013 18", // longitude beyond 180
        "2451545 sun 2451544.5 12 0 0 -1 1013 18",    // height below 0
        "2451545 sun 2451544.5 12 0 0 0 979 18",      // pressure below 980
        "2451545 sun 2451544.5 12 0 0 0 1013 61",     // temperature above 60
        "2451545 sun 2451544.5 noon 0 0 0 1013 18",   // not a number
        "2451545 sun 2451544.5 12 0 0 0 1013 18 nan", // u not finite
    };
    for (const char* arguments : cases) {
        SCOPED_TRACE(arguments);
        const CalcRun r = runSky(arguments);
        EXPECT_EQ(r.status, 2);
        EXPECT_TRUE(r.header.empty());
    }
    EXPECT_EQ(runSky("2451545 sun 2451544.5 12 -180 -89.999 12000 1045 -60").status, 0);
}

} // namespace
} // namespace vesk::umbrix
