// What a site sees with the horizon: Rome on 8 April 2024 (nothing: the
// Sun has set), Rome on 12 August 2026 (the Sun sets during the eclipse),
// Casper on 21 August 2017 (all of it), Honolulu on the same day (the Sun
// rises during it); and the curves of the horizon and of equal magnitude of
// 2017, 2024 and 2026 checked against the local circumstances of places on
// them.
#include "eclipse_geometry/from_ephemeris.hpp"
#include "eclipse_geometry/horizon_curves.hpp"
#include "eclipse_geometry/magnitude_lines.hpp"
#include "eclipse_geometry/solar_visibility.hpp"

#include "tests/support/reference_table.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace vesk::eclipse {
namespace {

/// Seconds of U.T. from 0h of the Julian day's date.
double secondsOfDay(double jdUt) {
    const double fraction = jdUt + 0.5 - std::floor(jdUt + 0.5);
    return fraction * 86400.0;
}

BesselianPolynomials elementsNear(ephemeris::Ephemeris& ephemeris, int year, int month, int day,
                                  double hours) {
    const std::optional<SolarElements> s = solarElementsNear(
        ephemeris, reference::gregorianJulianDay(year, month, day, hours), std::nullopt);
    EXPECT_TRUE(s);
    return s->elements;
}

std::vector<SeenEventKind> kindsOf(const SeenEclipse& seen) {
    std::vector<SeenEventKind> kinds;
    for (const SeenEvent& e : seen.events) {
        kinds.push_back(e.kind);
    }
    return kinds;
}

const ObservingSite rome{41.9, 12.5, 0};

TEST(Visibility, RomeSeesNothingOf8April2024) {
    ephemeris::Ephemeris ephemeris;
    const SeenEclipse seen = seenEclipse(elementsNear(ephemeris, 2024, 4, 8, 18.3), rome);
    // The penumbra passes over Rome after sunset: the contacts are there,
    // none of them seen, and no sunrise or sunset comes between them.
    ASSERT_EQ(kindsOf(seen), (std::vector{SeenEventKind::partialBegin, SeenEventKind::maximum,
                                          SeenEventKind::partialEnd}));
    EXPECT_FALSE(seen.anyVisible());
    EXPECT_FALSE(seen.maximumVisible());
    for (const SeenEvent& e : seen.events) {
        EXPECT_LT(e.sunAltitude, -10);
    }
}

TEST(Visibility, RomeSeesTheSunSetDuringThe2026Eclipse) {
    ephemeris::Ephemeris ephemeris;
    const SeenEclipse seen = seenEclipse(elementsNear(ephemeris, 2026, 8, 12, 17.8), rome);
    ASSERT_EQ(kindsOf(seen), (std::vector{SeenEventKind::partialBegin, SeenEventKind::sunset,
                                          SeenEventKind::maximum, SeenEventKind::partialEnd}));
    const SeenEvent sunset = *seen.event(SeenEventKind::sunset);
    // Sunset at sea level about 18:14:30 U.T., the Sun then 80 % covered.
    EXPECT_NEAR(secondsOfDay(sunset.jdUt), 18 * 3600 + 14 * 60 + 30, 60);
    EXPECT_NEAR(sunset.phase.magnitude, 0.80, 0.03);
    EXPECT_GT(sunset.phase.obscuration, 0.7);
    EXPECT_NEAR(sunset.sunAltitude, risingAltitude, 1e-4);
    EXPECT_TRUE(sunset.visible);
    EXPECT_TRUE(seen.events[0].visible);
    EXPECT_FALSE(seen.maximumVisible());
    EXPECT_FALSE(seen.events[3].visible);
    EXPECT_TRUE(seen.anyVisible());
    // The maximum's own magnitude is still the local circumstances'.
    EXPECT_EQ(seen.event(SeenEventKind::maximum)->phase.magnitude, seen.local.magnitude);
}

TEST(Visibility, CasperSeesAllOfThe2017EclipseAndHonoluluSeesTheSunRiseInIt) {
    ephemeris::Ephemeris ephemeris;
    const BesselianPolynomials elements = elementsNear(ephemeris, 2017, 8, 21, 18.45);
    const SeenEclipse casper = seenEclipse(elements, {42.8666, -106.3131, 0});
    ASSERT_EQ(kindsOf(casper), (std::vector{SeenEventKind::partialBegin,
                                            SeenEventKind::centralBegin, SeenEventKind::maximum,
                                            SeenEventKind::centralEnd, SeenEventKind::partialEnd}));
    for (const SeenEvent& e : casper.events) {
        EXPECT_TRUE(e.visible);
    }
    EXPECT_NEAR(casper.local.centralDurationSeconds, 145, 3);
    EXPECT_GE(casper.event(SeenEventKind::centralBegin)->phase.magnitude, 0.999);

    // Honolulu: the eclipse is under way when the Sun rises.
    const SeenEclipse honolulu = seenEclipse(elements, {21.31, -157.86, 0});
    ASSERT_EQ(kindsOf(honolulu), (std::vector{SeenEventKind::partialBegin, SeenEventKind::sunrise,
                                              SeenEventKind::maximum, SeenEventKind::partialEnd}));
    const SeenEvent sunrise = *honolulu.event(SeenEventKind::sunrise);
    EXPECT_FALSE(honolulu.events[0].visible);
    EXPECT_TRUE(honolulu.maximumVisible());
    EXPECT_GT(sunrise.phase.magnitude, 0.1);
    EXPECT_LT(sunrise.phase.magnitude, honolulu.local.magnitude);
    EXPECT_GT(sunrise.sunAzimuth, 60);
    EXPECT_LT(sunrise.sunAzimuth, 90);
}

TEST(Visibility, TheSunOnTheHorizonAndThePhaseAtAnyInstant) {
    ephemeris::Ephemeris ephemeris;
    const BesselianPolynomials elements = elementsNear(ephemeris, 2017, 8, 21, 18.45);
    const ObservingSite casper{42.8666, -106.3131, 0};
    const SolarLocalCircumstances local = solarLocalCircumstances(elements, casper);
    const double tMax = local.events[2].hours;
    EXPECT_NEAR(phaseAt(elements, casper, tMax).magnitude, local.magnitude, 1e-12);
    EXPECT_EQ(phaseAt(elements, casper, tMax).obscuration, 1.0);
    // Before the first contact nothing is covered.
    EXPECT_EQ(phaseAt(elements, casper, local.events[0].hours - 0.01).magnitude, 0.0);
    // Half way from C1 to the maximum about half the diameter.
    const EclipsePhase half = phaseAt(elements, casper, (local.events[0].hours + tMax) / 2);
    EXPECT_GT(half.magnitude, 0.4);
    EXPECT_LT(half.magnitude, 0.6);
    EXPECT_LT(half.obscuration, half.magnitude);

    // Over the elements' eight hours Casper's Sun stays up, Lisbon's sets
    // once; an empty or reversed span finds nothing.
    EXPECT_TRUE(horizonCrossings(elements, casper, -4, 4).empty());
    const ObservingSite lisbon{38.72, -9.14, 0};
    const std::vector<SeenEvent> evening = horizonCrossings(elements, lisbon, -4, 4);
    ASSERT_EQ(evening.size(), 1u);
    EXPECT_EQ(evening[0].kind, SeenEventKind::sunset);
    EXPECT_NEAR(sunAltitudeAt(elements, lisbon, evening[0].hours), risingAltitude, 1e-5);
    EXPECT_TRUE(horizonCrossings(elements, lisbon, 1, 1).empty());
    EXPECT_TRUE(horizonCrossings(elements, lisbon, 2, 1).empty());
}

/// About `count` places of each line, evenly spread.
std::vector<GeoPoint> placesOf(const std::vector<GeoLine>& lines, std::size_t count) {
    std::vector<GeoPoint> places;
    for (const GeoLine& line : lines) {
        const std::size_t stride = std::max<std::size_t>(1, line.size() / count);
        for (std::size_t i = 0; i < line.size(); i += stride) {
            places.push_back(line[i]);
        }
    }
    return places;
}

/// The distance from p to the nearest segment of the lines, degrees on the map.
double distanceToLines(const GeoPoint& p, const std::vector<GeoLine>& lines) {
    double nearest = 1e9;
    for (const GeoLine& line : lines) {
        for (std::size_t i = 1; i < line.size(); ++i) {
            // The segment in degrees, its longitudes taken in the turn nearest p.
            const double ax = std::remainder(line[i - 1].longitude - p.longitude, 360.0);
            const double bx = std::remainder(line[i].longitude - p.longitude, 360.0);
            const double ay = line[i - 1].latitude - p.latitude, by = line[i].latitude - p.latitude;
            const double dx = bx - ax, dy = by - ay;
            const double length2 = dx * dx + dy * dy;
            const double f =
                length2 == 0 ? 0 : std::clamp(-(ax * dx + ay * dy) / length2, 0.0, 1.0);
            nearest = std::min(nearest, std::hypot(ax + f * dx, ay + f * dy));
        }
    }
    return nearest;
}

struct CurveCase {
    int year, month, day;
    double hours;
    std::size_t loops; ///< closed rising and setting curves
};

class HorizonCurvesOf : public ::testing::TestWithParam<CurveCase> {};

TEST_P(HorizonCurvesOf, MeetTheLocalCircumstancesOfTheirPlaces) {
    const CurveCase c = GetParam();
    ephemeris::Ephemeris ephemeris;
    const std::optional<ComputedPath> computed =
        computePath(ephemeris, {c.year, c.month, c.day, c.hours, 69}, std::nullopt);
    ASSERT_TRUE(computed);
    const BesselianPolynomials& elements = computed->elements.elements;
    const HorizonCurves curves = horizonCurves(elements);

    ASSERT_EQ(curves.risingSetting.size(), c.loops);
    for (const GeoLine& loop : curves.risingSetting) {
        EXPECT_EQ(mapDistance(loop.front(), loop.back()), 0.0); // closed
    }
    // On the rising and setting curves the first or the last contact comes
    // with the Sun on the horizon, within a minute.
    for (const GeoPoint& p : placesOf(curves.risingSetting, 12)) {
        const ObservingSite site{p.latitude, p.longitude, 0};
        const SolarLocalCircumstances local = solarLocalCircumstances(elements, site);
        ASSERT_TRUE(local.seen()) << p.latitude << " " << p.longitude;
        const std::vector<SeenEvent> crossings = horizonCrossings(
            elements, site, local.events.front().hours - 1, local.events.back().hours + 1);
        double nearest = 1e9;
        for (const SeenEvent& crossing : crossings) {
            for (const LocalEvent& contact : {local.events.front(), local.events.back()}) {
                nearest = std::min(nearest, std::fabs(crossing.hours - contact.hours) * 60);
            }
        }
        EXPECT_LT(nearest, 1.0) << p.latitude << " " << p.longitude;
    }
    // On the curves of the maximum on the horizon the maximum comes at
    // sunrise or sunset; they end on the rising and setting curves.
    ASSERT_FALSE(curves.maximumOnHorizon.empty());
    for (const GeoLine& line : curves.maximumOnHorizon) {
        EXPECT_LT(distanceToLines(line.front(), curves.risingSetting), 0.02);
        EXPECT_LT(distanceToLines(line.back(), curves.risingSetting), 0.02);
    }
    for (const GeoPoint& p : placesOf(curves.maximumOnHorizon, 12)) {
        const SeenEclipse seen = seenEclipse(elements, {p.latitude, p.longitude, 0});
        ASSERT_TRUE(seen.event(SeenEventKind::maximum));
        EXPECT_NEAR(seen.event(SeenEventKind::maximum)->sunAltitude, risingAltitude, 0.01);
    }
}

TEST_P(HorizonCurvesOf, MagnitudeLinesHoldTheirMagnitudeWhereTheMaximumIsSeen) {
    const CurveCase c = GetParam();
    ephemeris::Ephemeris ephemeris;
    const BesselianPolynomials elements = elementsNear(ephemeris, c.year, c.month, c.day, c.hours);
    const std::vector<GeoLine> maximumOnHorizon = horizonCurves(elements).maximumOnHorizon;
    for (const MagnitudeLine& line : magnitudeLines(elements)) {
        std::vector<GeoLine> both = line.north;
        both.insert(both.end(), line.south.begin(), line.south.end());
        ASSERT_FALSE(both.empty()) << line.magnitude;
        for (const GeoPoint& p : placesOf(both, 10)) {
            const SeenEclipse seen = seenEclipse(elements, {p.latitude, p.longitude, 0});
            EXPECT_NEAR(seen.local.magnitude, line.magnitude, 1e-6);
            EXPECT_GE(seen.event(SeenEventKind::maximum)->sunAltitude, risingAltitude - 1e-3);
        }
        // Each line ends where its maximum is on the horizon, on that curve.
        for (const GeoLine& l : both) {
            for (const GeoPoint& end : {l.front(), l.back()}) {
                EXPECT_LT(distanceToLines(end, maximumOnHorizon), 0.02);
                const SeenEclipse seen = seenEclipse(elements, {end.latitude, end.longitude, 0});
                EXPECT_NEAR(seen.event(SeenEventKind::maximum)->sunAltitude, risingAltitude, 0.01);
            }
        }
    }
}

// 2017 and 2024: the penumbra lies wholly on the Earth for a while, two
// loops; 2026 (gamma 0.90): it never does, one figure eight.
INSTANTIATE_TEST_SUITE_P(Eclipses, HorizonCurvesOf,
                         ::testing::Values(CurveCase{2017, 8, 21, 18.45, 2},
                                           CurveCase{2024, 4, 8, 18.3, 2},
                                           CurveCase{2026, 8, 12, 17.77, 1}),
                         [](const auto& info) { return std::to_string(info.param.year); });

} // namespace
} // namespace vesk::eclipse
