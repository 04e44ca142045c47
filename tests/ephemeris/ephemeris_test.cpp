// The ephemeris module against published places: NASA's hourly Moon of
// 2020-2022 (tests/reference), worked examples of Meeus's Astronomical
// Algorithms, the observed ΔT of two recent eclipses; and which ephemeris
// answers where the data files stop.
#include "ephemeris/ephemeris.hpp"

#include "tests/support/reference_table.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <numbers>
#include <string>
#include <vector>

namespace vesk::ephemeris {
namespace {

constexpr double pi = std::numbers::pi;
constexpr double kmPerAu = 149597870.7;

double arcsecondsOf(double radians) {
    return radians * 180 / pi * 3600;
}

/// Julian day (T.T.) of a Gregorian date and hour.
double julianDay(int year, int month, int day, double hours) {
    return reference::gregorianJulianDay(year, month, day, hours);
}

// NASA SVS, Moon Phase and Libration 2020-2022: geocentric RA to 0.0001 h,
// Dec to 0.0001 degree, in the J2000 frame, with light-time and aberration
// (the apparent place); its distance, to the km, carries the light-time too
// (a light-time taken a little otherwise there leaves up to 0.17 km, with
// the sine of the elongation, beyond the rounding's 0.5 km).
// Every hour is within the rounding, with 0.00001 h and 0.00001 degree
// (0.15" and 0.04") left for the difference of the two ephemerides (DE421
// there) and of the two ΔT; the median is the rounding's own (a quarter of
// the last digit).
TEST(EphemerisMoon, NasaHourlyMoonOf2020To2022InTheJ2000FrameWithinItsRounding) {
    Ephemeris ephemeris;
    std::vector<double> raHours, decDegrees;
    double worstKm = 0;
    for (const reference::Row& row : reference::readTable("nasa_svs_moon_hourly_2020_2022.tsv")) {
        int year = 0, month = 0, day = 0, hour = 0;
        ASSERT_EQ(std::sscanf(row[0].c_str(), "%d-%d-%dT%d", &year, &month, &day, &hour), 4);
        const double jdUt = julianDay(year, month, day, hour);
        const double jdTt = jdUt + ephemeris.deltaTSeconds(jdUt) / 86400;
        const Place moon = ephemeris.moonJ2000(jdTt);
        ASSERT_EQ(moon.source, Source::jpl);
        const double ra = std::remainder(moon.rightAscension * 12 / pi - std::stod(row[5]), 24.0);
        raHours.push_back(std::fabs(ra));
        decDegrees.push_back(std::fabs(moon.declination * 180 / pi - std::stod(row[6])));
        const double distance = ephemeris.moonOfDate(jdTt).distanceAu * kmPerAu;
        worstKm = std::max(worstKm, std::fabs(distance - std::stod(row[1])));
    }
    ASSERT_EQ(raHours.size(), 26304u);
    for (std::vector<double>* v : {&raHours, &decDegrees}) {
        std::sort(v->begin(), v->end());
        EXPECT_LT((*v)[v->size() / 2], 0.00003);
        EXPECT_LE(v->back(), 0.00006);
    }
    EXPECT_LE(worstKm, 0.7);
}

// Meeus, Astronomical Algorithms (2nd ed., 1998). Example 25.b: the Sun on
// 1992 October 13.0 TD from the whole VSOP87, which agrees with JPL's DE200:
// apparent RA 13h13m30.749s, Dec -7°47'01.74", R 0.99760853 AU. Example
// 47.a: the Moon on 1992 April 12.0 TD from the book's truncated series,
// apparent RA 134.688470°, Dec +13.768368°, good to about 10" and 4" (the
// book's figure for its series): a check of the frame of date, which is
// 0.1° from J2000's at that epoch.
TEST(EphemerisPlacesOfDate, SunAndMoonOfMeeussWorkedExamples) {
    Ephemeris ephemeris;
    const Place sun = ephemeris.sunOfDate(julianDay(1992, 10, 13, 0));
    const double sunRa = (13 + 13 / 60.0 + 30.749 / 3600) * pi / 12;
    const double sunDec = -(7 + 47 / 60.0 + 1.74 / 3600) * pi / 180;
    EXPECT_NEAR(arcsecondsOf(sun.rightAscension - sunRa) * std::cos(sunDec), 0, 0.1);
    EXPECT_NEAR(arcsecondsOf(sun.declination - sunDec), 0, 0.1);
    EXPECT_NEAR(sun.distanceAu, 0.99760853, 2e-8);

    const Place moon = ephemeris.moonOfDate(julianDay(1992, 4, 12, 0));
    const double moonDec = 13.768368 * pi / 180;
    EXPECT_NEAR(arcsecondsOf(moon.rightAscension - 134.688470 * pi / 180) * std::cos(moonDec), 0,
                10);
    EXPECT_NEAR(arcsecondsOf(moon.declination - moonDec), 0, 4);
    const Place moonJ2000 = ephemeris.moonJ2000(julianDay(1992, 4, 12, 0));
    EXPECT_GT(std::fabs(arcsecondsOf(moonJ2000.rightAscension - moon.rightAscension)), 200);
}

// The observed ΔT at the two great American eclipses: 69 s within a second
// (IERS: 68.8 s in 2017, 69.2 s in 2024).
TEST(EphemerisDeltaT, ObservedValuesOf2017And2024) {
    Ephemeris ephemeris;
    EXPECT_NEAR(ephemeris.deltaTSeconds(julianDay(2017, 8, 21, 18.4)), 69, 1);
    EXPECT_NEAR(ephemeris.deltaTSeconds(julianDay(2024, 4, 8, 18.3)), 69, 1);
    const double jdTt = julianDay(2017, 8, 21, 18.4);
    const double atTt = ephemeris.deltaTSecondsAtTt(jdTt);
    EXPECT_NEAR(ephemeris.deltaTSeconds(jdTt - atTt / 86400), atTt, 1e-6);
}

/// A scratch folder holding links to the 1800-2400 files only.
std::filesystem::path basicFilesOnly() {
    const std::filesystem::path folder =
        std::filesystem::path(VESK_BINARY_DIR) / "tests" / "ephemeris" / "basic-only";
    std::filesystem::create_directories(folder);
    for (const char* name : {"sepl_18.se1", "semo_18.se1"}) {
        const std::filesystem::path link = folder / name;
        std::filesystem::remove(link);
        std::filesystem::create_symlink(std::filesystem::path(Ephemeris::defaultFolder()) / name,
                                        link);
    }
    return folder;
}

TEST(EphemerisSources, FilesWithinTheirYearsTheAnalyticFallbackBeyond) {
    {
        Ephemeris ephemeris(basicFilesOnly().string());
        for (double year : {1500.0, 2500.0}) {
            const double jd = julianDay(static_cast<int>(year), 6, 1, 0);
            EXPECT_EQ(ephemeris.moonOfDate(jd).source, Source::analytic) << year;
            EXPECT_EQ(ephemeris.sunOfDate(jd).source, Source::analytic) << year;
        }
        EXPECT_EQ(ephemeris.moonOfDate(julianDay(2017, 8, 21, 0)).source, Source::jpl);
        // The analytic ephemeris ends about AD 3000.
        EXPECT_THROW(ephemeris.moonOfDate(julianDay(3500, 1, 1, 0)), EphemerisError);
    }
    Ephemeris installed;
    EXPECT_EQ(installed.moonOfDate(julianDay(1500, 6, 1, 0)).source, Source::jpl);
    try {
        installed.moonOfDate(julianDay(5600, 1, 1, 0));
        ADD_FAILURE() << "a place for AD 5600";
    } catch (const EphemerisError& e) {
        EXPECT_NE(std::string(e.what()).find("AD 5600"), std::string::npos) << e.what();
        EXPECT_EQ(std::string(e.what()).find('\n'), std::string::npos) << e.what();
    }
    EXPECT_THROW(installed.sunOfDate(std::nan("")), EphemerisError);
    EXPECT_STREQ(sourceName(Source::jpl), "jpl");
    EXPECT_STREQ(sourceName(Source::analytic), "analytic");
    EXPECT_EQ(lesserOf(Source::jpl, Source::analytic), Source::analytic);
}

TEST(EphemerisSources, OneOpenLibraryAndOneFolder) {
    Ephemeris first;
    EXPECT_THROW(Ephemeris second, EphemerisError);
    EXPECT_THROW(Ephemeris("/usr/share/libswe/ephe:/tmp"), EphemerisError);
}

TEST(EphemerisSources, TheEnvironmentsFolderMustBeTheOneAskedFor) {
    const char* before = std::getenv("SE_EPHE_PATH");
    const std::string saved = before ? before : "";
    ::setenv("SE_EPHE_PATH", "/tmp", 1);
    EXPECT_EQ(Ephemeris::defaultFolder(), "/tmp");
    EXPECT_THROW(Ephemeris("/usr/share/libswe/ephe"), EphemerisError);
    { Ephemeris named("/tmp/"); } // the same folder, written with its slash
    ::unsetenv("SE_EPHE_PATH");
    EXPECT_EQ(Ephemeris::defaultFolder(), "/usr/share/libswe/ephe");
    if (before) {
        ::setenv("SE_EPHE_PATH", saved.c_str(), 1);
    }
}

} // namespace
} // namespace vesk::ephemeris
