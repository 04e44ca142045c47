// Local circumstances: the disc geometry, the contacts against an independent
// scan of the sky state's topocentric places, and the central durations and
// Sun altitudes against NASA's solar catalog (tests/reference).
#include "astro/angles.hpp"
#include "tests/support/reference_table.hpp"
#include "umbrix/core/circumstances.hpp"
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
        {0.26, 0.27, 0.60, 0, 0},                                     // apart
        {0.26, 0.27, 0.53, 0, 0},                                     // touching
        {0.26, 0.27, 0.0, 0.53 / 0.52, 1},                            // total, concentric
        {0.26, 0.24, 0.0, 0.5 / 0.52, 0.24 * 0.24 / (0.26 * 0.26)},   // annular, concentric
        {0.26, 0.24, 0.02, 0.48 / 0.52, 0.24 * 0.24 / (0.26 * 0.26)}, // annular, touching inside
        {0.25, 0.25, 0.25, 0.5, lensHalf},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.s << " " << c.m << " " << c.d);
        EXPECT_NEAR(solarMagnitude(c.s, c.m, c.d), c.magnitude, 1e-12);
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

/// The instants (T.D.T.) where the discs of the Sun and the Moon seen from
/// `site` start and stop touching, from the sky state's topocentric places
/// sampled every 30 s over half a day round jde, each crossing placed by
/// linear interpolation between its two samples.
std::vector<double> touchInstantsByScan(double jde, double deltaTDays, const ObservingSite& site) {
    const double midnight = midnightJd(jde, 0);
    const double step = 0.5 * minute;
    std::vector<double> crossings;
    double previousTime = 0, previousGap = 0;
    for (double t = jde - 0.25; t <= jde + 0.25; t += step) {
        SkyState sky;
        computeGeocentric(sky, t, false);
        computeSiteView(sky, midnightCenturies(midnight), (t - deltaTDays - midnight) * 24,
                        site.longitude, site.latitude, site.heightMetres, 1013, 10);
        const double a = std::sin((sky.moonTopoDec - sky.targetTopoDec) / 2);
        const double b = std::sin((sky.moonTopoRa - sky.targetTopoRa) / 2);
        const double separation = astro::radToDeg(
            2 * std::asin(std::sqrt(a * a + std::cos(sky.moonTopoDec) *
                                                std::cos(sky.targetTopoDec) * b * b)));
        const double gap = separation - (sky.sunSemidiameter + sky.moonSemidiameter);
        if (t > jde - 0.25 && (gap < 0) != (previousGap < 0)) {
            crossings.push_back(previousTime + step * previousGap / (previousGap - gap));
        }
        previousTime = t;
        previousGap = gap;
    }
    return crossings;
}

const LocalContact* findEvent(const std::vector<LocalContact>& contacts, ContactEvent event) {
    for (const LocalContact& c : contacts) {
        if (c.event == event) {
            return &c;
        }
    }
    return nullptr;
}

// Sites on every continent, from sea level to 2400 m.
const ObservingSite scanSites[] = {
    {-106.3131, 42.8666, 1560}, // Casper
    {151.21, -33.87, 0},        // Sydney
    {18.42, -33.92, 0},         // Cape Town
    {139.69, 35.69, 40},        // Tokyo
    {-21.94, 64.15, 0},         // Reykjavik
    {-70.67, -33.45, 570},      // Santiago
    {12.50, 41.90, 20},         // Rome
    {-78.50, -0.22, 2400},      // Quito
};

// Partial begin and end agree with the moments where the discs first and
// last touch, from the topocentric places; where the discs never touch the
// core lists nothing. Every solar eclipse 2001-2020 from eight sites: 133
// times the discs touch (above or below the horizon), worst difference
// 0.0054 min.
TEST(SolarContacts, AgreeWithTheTouchingOfTheTopocentricDiscs) {
    int seen = 0;
    double worstMinutes = 0;
    for (int year = 2001; year <= 2020; ++year) {
        EclipseSearchState search;
        search.body = Body::sun;
        searchEclipses(static_cast<float>(year), search);
        for (int i = 0; i < search.eclipseCount; ++i) {
            const EclipseRecord& e = search.eclipseTable[i];
            for (const ObservingSite& site : scanSites) {
                SCOPED_TRACE(testing::Message() << year << "-" << e.month << "-" << e.day << " at "
                                                << site.longitude << " " << site.latitude);
                const std::vector<LocalContact> contacts =
                    localCircumstances(e, false, search.deltaTDays, site);
                const std::vector<double> touches =
                    touchInstantsByScan(e.jde, search.deltaTDays, site);
                if (touches.empty()) {
                    EXPECT_TRUE(contacts.empty());
                    continue;
                }
                ASSERT_EQ(touches.size(), 2u);
                const LocalContact* begin = findEvent(contacts, ContactEvent::partialBegin);
                const LocalContact* end = findEvent(contacts, ContactEvent::partialEnd);
                ASSERT_TRUE(begin && end);
                ++seen;
                for (double d : {begin->jde - touches[0], end->jde - touches[1]}) {
                    worstMinutes = std::max(worstMinutes, std::fabs(d) / minute);
                }
            }
        }
    }
    EXPECT_EQ(seen, 133);
    EXPECT_LT(worstMinutes, 0.1);
    EXPECT_LT(worstMinutes, 0.0055); // measured 0.0054 min, the scan's interpolation
}

class SolarCatalog : public testing::Test {
  protected:
    static void SetUpTestSuite() {
        rows = reference::readTable("nasa_solar_eclipses_1701_2200.tsv");
    }
    static std::vector<reference::Row> rows;
};
std::vector<reference::Row> SolarCatalog::rows;

/// Absolute values.
std::vector<double> magnitudes(std::vector<double> values) {
    for (double& v : values) {
        v = std::fabs(v);
    }
    return values;
}

// At the catalog's point of greatest eclipse (latitude and longitude to 0.1
// degree, sea level), for every central eclipse 1701-2200: the central phase
// against central_duration_s and the Sun's altitude at maximum against
// sun_alt_deg (whole degrees). Of 754 eclipses 716 show a central phase
// there; the other 38 have paths of at most 58 km, and the point, rounded and
// seen through the program's Moon, lies up to 8" outside the inner contact.
// Durations: median -3.0 s, median of the size 3.1 s, worst -57 s (2110
// February 18, 44 km wide, where the program's delta T runs 83 s ahead of the
// catalog's and moves the site off the central line). Altitude: median of
// the difference -0.01 degree, of its size 0.26 degree, worst 0.79 degree.
TEST_F(SolarCatalog, CentralDurationAndSunAltitudeAtGreatestEclipse) {
    std::vector<double> durations, altitudes;
    int central = 0, missed = 0;
    for (const reference::Row& r : rows) {
        if (r[14].empty()) {
            continue; // partial or non-central
        }
        ++central;
        const std::optional<ListedEclipse> listed =
            listedNear(std::stoi(r[0]), false, reference::rowJulianDay(r));
        ASSERT_TRUE(listed) << r[0] << "-" << r[1] << "-" << r[2];
        const ObservingSite site{std::stod(r[10]), std::stod(r[9]), 0};
        const std::vector<LocalContact> c =
            localCircumstances(listed->record, false, listed->deltaTDays, site);
        const LocalContact* begin = findEvent(c, ContactEvent::centralBegin);
        const LocalContact* end = findEvent(c, ContactEvent::centralEnd);
        const LocalContact* maximum = findEvent(c, ContactEvent::maximum);
        ASSERT_TRUE(maximum);
        if (!begin || !end) {
            ++missed;
            EXPECT_LE(std::stod(r[13]), 58) << r[0] << "-" << r[1] << "-" << r[2];
            continue;
        }
        durations.push_back((end->jde - begin->jde) * 86400 - std::stod(r[14]));
        altitudes.push_back(maximum->altitude - std::stod(r[11]));
    }
    EXPECT_EQ(central, 754);
    EXPECT_EQ(missed, 38);
    EXPECT_NEAR(median(durations), -3.0, 0.05);
    EXPECT_NEAR(median(magnitudes(durations)), 3.1, 0.05);
    EXPECT_LT(worst(durations), 57.5);
    EXPECT_NEAR(median(altitudes), -0.01, 0.005);
    EXPECT_NEAR(median(magnitudes(altitudes)), 0.26, 0.005);
    EXPECT_LT(worst(altitudes), 0.80);
}

// The lunar contacts are geocentric: two sites see the same instants, each
// with its own altitude of the Moon.
TEST(LunarContacts, SameInstantsEverywhere) {
    const std::optional<ListedEclipse> e = listedNear(2019, true, 2458504.7);
    ASSERT_TRUE(e);
    const std::vector<LocalContact> rome =
        localCircumstances(e->record, true, e->deltaTDays, {12.5, 41.9, 20});
    const std::vector<LocalContact> tokyo =
        localCircumstances(e->record, true, e->deltaTDays, {139.69, 35.69, 40});
    const ContactEvent order[] = {ContactEvent::penumbralBegin, ContactEvent::partialBegin,
                                  ContactEvent::totalBegin,     ContactEvent::maximum,
                                  ContactEvent::totalEnd,       ContactEvent::partialEnd,
                                  ContactEvent::penumbralEnd};
    ASSERT_EQ(rome.size(), 7u);
    ASSERT_EQ(tokyo.size(), 7u);
    for (std::size_t i = 0; i < 7; ++i) {
        EXPECT_EQ(rome[i].event, order[i]);
        EXPECT_EQ(rome[i].jde, tokyo[i].jde);
        EXPECT_NE(rome[i].altitude, tokyo[i].altitude);
        EXPECT_FALSE(rome[i].hasMagnitude);
    }
    // Rome sees the whole of totality, the Moon setting; from Tokyo it is
    // below the horizon.
    EXPECT_GT(rome[4].altitude, 0);
    EXPECT_LT(tokyo[2].altitude, 0);
}

class LunarCatalog : public testing::Test {
  protected:
    static void SetUpTestSuite() {
        rows = reference::readTable("nasa_lunar_eclipses_1701_2200.tsv");
    }
    static std::vector<reference::Row> rows;
};
std::vector<reference::Row> LunarCatalog::rows;

// Against NASA's lunar catalog 1701-2200 (greatest eclipse in U.T. to the
// minute, semi-durations to the minute): the program's list holds 1186 of
// its 1210 eclipses (the rest are faint penumbral ones). The umbral and total
// phases exist where the catalog has them, except in 7 grazing eclipses whose
// umbral magnitude lies within 0.006 of 0 or of 1. The semi-durations run
// short by 0.4-0.5 min in the median (worst 4.4 min, a grazing partial whose
// chord the minute's rounding and a hundredth of an Earth radius change most).
TEST_F(LunarCatalog, PhasesAndSemiDurations) {
    std::vector<double> partial, total;
    int listed = 0, otherKind = 0;
    for (const reference::Row& r : rows) {
        const std::optional<ListedEclipse> e =
            listedNear(std::stoi(r[0]), true, reference::rowJulianDay(r));
        if (!e) {
            continue;
        }
        ++listed;
        const std::vector<LocalContact> c = localCircumstances(e->record, true, e->deltaTDays, {});
        const LocalContact* u1 = findEvent(c, ContactEvent::partialBegin);
        const LocalContact* u4 = findEvent(c, ContactEvent::partialEnd);
        const LocalContact* u2 = findEvent(c, ContactEvent::totalBegin);
        const LocalContact* u3 = findEvent(c, ContactEvent::totalEnd);
        EXPECT_TRUE(findEvent(c, ContactEvent::penumbralBegin));
        EXPECT_EQ(u1 != nullptr, u4 != nullptr);
        EXPECT_EQ(u2 != nullptr, u3 != nullptr);
        if ((u1 != nullptr) != !r[9].empty() || (u2 != nullptr) != !r[10].empty()) {
            ++otherKind;
            const double umbral = std::stod(r[8]);
            EXPECT_LE(std::min(std::fabs(umbral), std::fabs(umbral - 1)), 0.0061) << r[0];
        }
        if (u1 && !r[9].empty()) {
            partial.push_back((u4->jde - u1->jde) / 2 / minute - std::stod(r[9]));
        }
        if (u2 && !r[10].empty()) {
            total.push_back((u3->jde - u2->jde) / 2 / minute - std::stod(r[10]));
        }
    }
    EXPECT_EQ(rows.size(), 1210u);
    EXPECT_EQ(listed, 1186);
    EXPECT_EQ(otherKind, 7);
    ASSERT_EQ(partial.size(), 761u);
    ASSERT_EQ(total.size(), 356u);
    EXPECT_NEAR(median(partial), -0.42, 0.02);
    EXPECT_LT(worst(partial), 4.45);
    EXPECT_NEAR(median(total), -0.47, 0.02);
    EXPECT_LT(worst(total), 2.6);
}

} // namespace
} // namespace vesk::umbrix
