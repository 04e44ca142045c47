// The Sun's and Moon's places checked against the NASA eclipse catalogs
// (1901-2100) and a table of lunar apsides (2001-2100) in tests/reference.
#include "tests/support/reference_table.hpp"
#include "umbrix/core/sun_moon_geocentric.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace vesk::umbrix {
namespace {

/// Geocentric distance of the Moon from the target in the Moon's horizontal
/// parallaxes (Earth radii at the Moon's distance).
double parallaxesApart(double jde, bool lunar) {
    SkyState sky;
    computeGeocentric(sky, jde, lunar);
    const double a = std::sin((sky.moonDec - sky.targetDec) / 2);
    const double b = std::sin((sky.moonRa - sky.targetRa) / 2);
    const double arc =
        2 * std::asin(std::sqrt(a * a + std::cos(sky.moonDec) * std::cos(sky.targetDec) * b * b));
    return arc / sky.moonParallax;
}

/// Seconds from jde to the least distance, from a parabola through three
/// squared distances ten minutes apart.
double secondsToLeastDistance(double jde, bool lunar) {
    const double step = 10.0 / 1440;
    const double before = std::pow(parallaxesApart(jde - step, lunar), 2);
    const double at = std::pow(parallaxesApart(jde, lunar), 2);
    const double after = std::pow(parallaxesApart(jde + step, lunar), 2);
    return step * 86400 * (before - after) / (2 * (before - 2 * at + after));
}

struct Sample {
    double gamma = 0;      ///< catalog |gamma|
    double difference = 0; ///< computed - catalog
    double seconds = 0;    ///< least distance - catalog instant
    std::string date;
};

struct Summary {
    double mean = 0, deviation = 0, lowest = 0, highest = 0;
};

Summary summarize(const std::vector<double>& values) {
    Summary s;
    for (double v : values) {
        s.mean += v;
    }
    s.mean /= values.size();
    for (double v : values) {
        s.deviation += (v - s.mean) * (v - s.mean);
    }
    s.deviation = std::sqrt(s.deviation / values.size());
    s.lowest = *std::min_element(values.begin(), values.end());
    s.highest = *std::max_element(values.begin(), values.end());
    return s;
}

class EclipseCatalogs : public testing::Test {
  protected:
    static void SetUpTestSuite() {
        solarRows = reference::readTable("nasa_solar_eclipses_1701_2200.tsv");
        lunarRows = reference::readTable("nasa_lunar_eclipses_1701_2200.tsv");
    }
    static std::vector<reference::Row> solarRows;
    static std::vector<reference::Row> lunarRows;
};
std::vector<reference::Row> EclipseCatalogs::solarRows;
std::vector<reference::Row> EclipseCatalogs::lunarRows;

/// The solar catalog: greatest eclipse in T.D., gamma to four decimals.
std::vector<Sample> solarSamples(const std::vector<reference::Row>& rows) {
    std::vector<Sample> samples;
    for (const reference::Row& r : rows) {
        const int year = std::stoi(r[0]);
        if (year < 1901 || year > 2100) {
            continue;
        }
        const double jde = reference::rowJulianDay(r);
        Sample s;
        s.gamma = std::fabs(std::stod(r[7]));
        s.difference = parallaxesApart(jde, false) - s.gamma;
        s.seconds = secondsToLeastDistance(jde, false);
        s.date = r[0] + "-" + r[1] + "-" + r[2];
        samples.push_back(s);
    }
    return samples;
}

/// The lunar catalog: greatest eclipse in U.T. to the minute, gamma to three
/// decimals. Its T.D. takes the delta T that the solar catalog gives for its
/// nearest eclipse (never more than 16 days away).
std::vector<Sample> lunarSamples(const std::vector<reference::Row>& lunarRows,
                                 const std::vector<reference::Row>& solarRows) {
    std::vector<std::pair<double, double>> deltaT; // solar jde, delta T seconds
    for (const reference::Row& r : solarRows) {
        deltaT.emplace_back(reference::rowJulianDay(r), std::stod(r[4]));
    }
    std::vector<Sample> samples;
    for (const reference::Row& r : lunarRows) {
        const int year = std::stoi(r[0]);
        if (year < 1901 || year > 2100) {
            continue;
        }
        const double jd = reference::rowJulianDay(r);
        const auto nearest =
            std::min_element(deltaT.begin(), deltaT.end(), [jd](const auto& a, const auto& b) {
                return std::fabs(a.first - jd) < std::fabs(b.first - jd);
            });
        EXPECT_LT(std::fabs(nearest->first - jd), 16);
        const double jde = jd + nearest->second / 86400;
        Sample s;
        s.gamma = std::fabs(std::stod(r[6]));
        s.difference = parallaxesApart(jde, true) - s.gamma;
        s.seconds = secondsToLeastDistance(jde, true);
        s.date = r[0] + "-" + r[1] + "-" + r[2];
        samples.push_back(s);
    }
    return samples;
}

std::vector<double> column(const std::vector<Sample>& samples, double Sample::*field) {
    std::vector<double> values;
    for (const Sample& s : samples) {
        values.push_back(s.*field);
    }
    return values;
}

// Solar eclipses: the angle Moon-Sun over the parallax gives the distance of
// the Moon from the line Earth-Sun; the catalog's gamma is the distance of the
// shadow axis (Sun through Moon) from the Earth's centre, larger by the factor
// 1 + r/R (Moon's over Sun's distance, about 1/390). That factor makes the
// computed values 0.23 % of |gamma| too small on average, up to -0.0047 for
// the partial eclipses of |gamma| near 1.5; taken out, what remains is the
// error of the series (sd 0.0008).
TEST_F(EclipseCatalogs, SolarGammaFromTheGeocentricSeparation) {
    const std::vector<Sample> samples = solarSamples(solarRows);
    ASSERT_EQ(samples.size(), 452u);
    const Summary d = summarize(column(samples, &Sample::difference));
    EXPECT_NEAR(d.mean, -0.00180, 0.00005);
    EXPECT_NEAR(d.deviation, 0.00122, 0.00005);
    EXPECT_GE(d.lowest, -0.0048);
    EXPECT_LE(d.highest, 0.0009);

    // Least squares: difference = a + b |gamma|.
    double sg = 0, sd = 0, sgg = 0, sgd = 0;
    for (const Sample& s : samples) {
        sg += s.gamma;
        sd += s.difference;
        sgg += s.gamma * s.gamma;
        sgd += s.gamma * s.difference;
    }
    const double n = static_cast<double>(samples.size());
    const double slope = (n * sgd - sg * sd) / (n * sgg - sg * sg);
    const double intercept = (sd - slope * sg) / n;
    EXPECT_NEAR(slope, -0.00231, 0.0001);
    EXPECT_NEAR(intercept, -0.00007, 0.0001);
    std::vector<double> residuals;
    for (const Sample& s : samples) {
        residuals.push_back(s.difference - (intercept + slope * s.gamma));
    }
    const Summary r = summarize(residuals);
    EXPECT_LT(r.deviation, 0.00080);
    EXPECT_LT(std::max(-r.lowest, r.highest), 0.0019);
}

// Lunar eclipses: the shadow axis is the line Sun-Earth, so the angle
// Moon-shadow centre over the parallax is gamma itself. The spread (sd 0.0009,
// extremes near 0.0025) is the series' error plus the catalog's rounding of
// gamma to 0.001 and of the time to the minute.
TEST_F(EclipseCatalogs, LunarGammaFromTheGeocentricSeparation) {
    const std::vector<Sample> samples = lunarSamples(lunarRows, solarRows);
    ASSERT_EQ(samples.size(), 460u);
    const Summary d = summarize(column(samples, &Sample::difference));
    EXPECT_NEAR(d.mean, -0.00007, 0.00005);
    EXPECT_NEAR(d.deviation, 0.00087, 0.00005);
    EXPECT_GE(d.lowest, -0.0025);
    EXPECT_LE(d.highest, 0.0026);
}

// Along the Moon's path the instant of least distance shows the longitudes.
// The Moon, travelling with the Earth, gets no annual aberration; the Sun and
// the shadow centre opposite it keep theirs. The instants then agree with the
// catalogs on average (solar -0.7 s, lunar +6 s; with the Sun's aberration
// given to the Moon too they came 39 s late and 33 s early); the spread is the
// shortened lunar series.
TEST_F(EclipseCatalogs, InstantOfLeastDistance) {
    const Summary solar = summarize(column(solarSamples(solarRows), &Sample::seconds));
    EXPECT_NEAR(solar.mean, -0.7, 1.5);
    EXPECT_LT(solar.deviation, 12.5); // T.D. to the second
    EXPECT_GE(solar.lowest, -35.0);
    EXPECT_LE(solar.highest, 32.5);
    const Summary lunar = summarize(column(lunarSamples(lunarRows, solarRows), &Sample::seconds));
    EXPECT_NEAR(lunar.mean, 6.0, 1.5);
    EXPECT_LT(lunar.deviation, 24.0); // U.T. to the minute: 17 s of it is rounding
    EXPECT_GE(lunar.lowest, -58.5);
    EXPECT_LE(lunar.highest, 71.0);
}

// Perigee and apogee distances 2001-2100 against the Moon's distance from its
// parallax series, 6378.14 km / sin(parallax). The distance is flat at an
// apsis, so the table's U.T. to the minute serves as T.D. The 30-term series
// keeps terms down to 0.000019 degree (about 8 km at the Moon's distance):
// the spread of 11 km (extremes 36 km) is its truncation.
TEST(MoonApsides, DistanceFromTheParallaxSeries) {
    const std::vector<reference::Row> rows = reference::readTable("moon_apsides_2001_2100.tsv");
    ASSERT_EQ(rows.size(), 2651u);
    std::vector<double> differences;
    for (const reference::Row& r : rows) {
        const double jde = reference::rowJulianDay(r);
        SkyState sky;
        computeGeocentric(sky, jde, false);
        differences.push_back(6378.14 / sky.sinMoonParallax - std::stod(r[6]));
    }
    const Summary d = summarize(differences);
    EXPECT_NEAR(d.mean, 4.4, 0.5);
    EXPECT_LT(d.deviation, 11.5);
    EXPECT_GE(d.lowest, -37.0);
    EXPECT_LE(d.highest, 33.0);
}

} // namespace
} // namespace vesk::umbrix
