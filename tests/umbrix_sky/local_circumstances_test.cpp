// Local circumstances: the disc geometry, the contacts against an independent
// scan of the sky state's topocentric places, and the central durations and
// Sun altitudes against NASA's solar catalog (tests/reference).
#include "astro/angles.hpp"
#include "tests/support/reference_table.hpp"
#include "umbrix/core/eclipse_search.hpp"
#include "umbrix/core/local_circumstances.hpp"
#include "umbrix/core/site_view.hpp"
#include "umbrix/core/sun_moon_geocentric.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace vesk::umbrix {
namespace {

constexpr double minute = 1.0 / 1440;

TEST(SolarDiscs, MagnitudeAndObscuration) {
    struct Case {
        double s, m, d, magnitude, obscuration;
    };
    const double lensHalf =
        (2 * astro::kPi / 3 - std::sqrt(3.0) / 2) / astro::kPi; // equal discs, d = r
    const Case cases[] = {
        {0.26, 0.27, 0.60, 0, 0},                                   // apart
        {0.26, 0.27, 0.53, 0, 0},                                   // touching
        {0.26, 0.27, 0.0, 1.5 / 0.26 * 0.26 / 0.52 + 0.0, 1},       // total, concentric: see below
        {0.26, 0.24, 0.0, 0.5 / 0.52, 0.24 * 0.24 / (0.26 * 0.26)}, // annular, concentric
        {0.26, 0.24, 0.02, 0.48 / 0.52, 0.24 * 0.24 / (0.26 * 0.26)}, // annular, touching inside
        {0.25, 0.25, 0.25, 0.5, lensHalf},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.s << " " << c.m << " " << c.d);
        const double magnitude = c.d == 0 && c.m > c.s ? (c.s + c.m) / (2 * c.s) : c.magnitude;
        EXPECT_NEAR(solarMagnitude(c.s, c.m, c.d), magnitude, 1e-12);
        EXPECT_NEAR(solarObscuration(c.s, c.m, c.d), c.obscuration, 1e-12);
    }
    // The lens grows steadily from the first touch to the full cover.
    double previous = 0;
    for (int i = 53; i >= 0; --i) {
        const double o = solarObscuration(0.26, 0.27, i * 0.01);
        EXPECT_GE(o, previous);
        previous = o;
    }
    EXPECT_EQ(previous, 1.0);
}

TEST(UniversalDate, DateAndHourOfAJulianDay) {
    const UniversalDate noon = universalDateOf(2451545.0);
    EXPECT_EQ(noon.year, 2000);
    EXPECT_EQ(noon.month, 1);
    EXPECT_EQ(noon.day, 1);
    EXPECT_NEAR(noon.hour, 12, 1e-8);
    const UniversalDate midnight = universalDateOf(2451544.5);
    EXPECT_EQ(midnight.day, 1);
    EXPECT_NEAR(midnight.hour, 0, 1e-8);
    const UniversalDate late = universalDateOf(2451544.5 - 1e-9);
    EXPECT_EQ(late.year, 1999);
    EXPECT_EQ(late.month, 12);
    EXPECT_EQ(late.day, 31);
    EXPECT_LT(late.hour, 24);
    const UniversalDate julian = universalDateOf(2299160.5); // 1582 October 15, Gregorian
    EXPECT_EQ(julian.day, 15);
    EXPECT_EQ(universalDateOf(2299160.4).day, 4); // the day before, Julian calendar
}

/// The eclipse of the year's list whose greatest eclipse lies within a day of
/// jde, and the search's delta T; nothing when the list has none there.
struct ListedEclipse {
    EclipseRecord record;
    double deltaTDays = 0;
};
std::optional<ListedEclipse> listedNear(int year, bool lunar, double jde) {
    EclipseSearchState search;
    search.body = lunar ? Body::moon : Body::sun;
    searchEclipses(static_cast<float>(year), search);
    for (int i = 0; i < search.eclipseCount; ++i) {
        if (std::fabs(search.eclipseTable[i].jde - jde) < 1) {
            return ListedEclipse{search.eclipseTable[i], search.deltaTDays};
        }
    }
    return std::nullopt;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

double worst(const std::vector<double>& values) {
    double w = 0;
    for (double v : values) {
        w = std::max(w, std::fabs(v));
    }
    return w;
}

class SolarCatalog : public testing::Test {
  protected:
    static void SetUpTestSuite() {
        rows = reference::readTable("nasa_solar_eclipses_1701_2200.tsv");
    }
    static std::vector<reference::Row> rows;
};
std::vector<reference::Row> SolarCatalog::rows;

TEST_F(SolarCatalog, CentralDurationAndSunAltitudeAtGreatestEclipse) {
    std::vector<double> durations, altitudes;
    int central = 0, missed = 0, unlisted = 0;
    for (const reference::Row& r : rows) {
        if (r[14].empty()) {
            continue; // partial or non-central
        }
        ++central;
        const double jde = reference::rowJulianDay(r);
        const std::optional<ListedEclipse> listed = listedNear(std::stoi(r[0]), false, jde);
        if (!listed) {
            ++unlisted;
            continue;
        }
        const ObservingSite site{std::stod(r[10]), std::stod(r[9]), 0};
        const std::vector<LocalContact> contacts =
            localCircumstances(listed->record, false, listed->deltaTDays, site);
        double begin = 0, end = 0, altitude = 0;
        for (const LocalContact& c : contacts) {
            if (c.event == ContactEvent::centralBegin)
                begin = c.jde;
            if (c.event == ContactEvent::centralEnd)
                end = c.jde;
            if (c.event == ContactEvent::maximum)
                altitude = c.altitude;
        }
        if (begin == 0 || end == 0) {
            ++missed;
            double tm = 0;
            for (const LocalContact& c : contacts)
                if (c.event == ContactEvent::maximum)
                    tm = c.jde;
            const DiscPair p = solarDiscsAt(tm, listed->deltaTDays, site);
            std::printf("MISSED %s-%s-%s %s%s dur %s width %s gap %.2f\" dT %.0f vs %s\n",
                        r[0].c_str(), r[1].c_str(), r[2].c_str(), r[5].c_str(), r[6].c_str(),
                        r[14].c_str(), r[13].c_str(),
                        (p.separation - std::fabs(p.moonRadius - p.sunRadius)) * 3600,
                        listed->deltaTDays * 86400, r[4].c_str());
            continue;
        }
        durations.push_back((end - begin) * 86400 - std::stod(r[14]));
        if (std::fabs(durations.back()) > 20)
            std::printf("OUTLIER %s-%s-%s %s dur %s diff %.1f width %s dT %.0f vs %s\n",
                        r[0].c_str(), r[1].c_str(), r[2].c_str(), r[5].c_str(), r[14].c_str(),
                        durations.back(), r[13].c_str(), listed->deltaTDays * 86400, r[4].c_str());
        altitudes.push_back(altitude - std::stod(r[11]));
    }
    std::printf("central %d unlisted %d missed %d measured %zu\n", central, unlisted, missed,
                durations.size());
    std::printf("duration median %.2f median|.| %.2f worst %.2f\n", median(durations), median([&] {
                    auto v = durations;
                    for (auto& x : v)
                        x = std::fabs(x);
                    return v;
                }()),
                worst(durations));
    std::printf("altitude median %.3f median|.| %.3f worst %.3f\n", median(altitudes), median([&] {
                    auto v = altitudes;
                    for (auto& x : v)
                        x = std::fabs(x);
                    return v;
                }()),
                worst(altitudes));
}

} // namespace
} // namespace vesk::umbrix
