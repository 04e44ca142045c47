// Local circumstances on the ephemeris: Casper, Wyoming, on 21 August 2017
// against the published contacts; a site that sees only a partial eclipse
// with the Sun setting, one that sees nothing, the point of greatest eclipse
// against the path; the site's height; and the analytic fallback where the
// data files stop.
#include "eclipse_geometry/from_ephemeris.hpp"
#include "eclipse_geometry/solar_local.hpp"

#include "tests/support/reference_table.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

namespace vesk::eclipse {
namespace {

/// Seconds of U.T. from 0h of the Julian day's date.
double secondsOfDay(double jdUt) {
    const double fraction = jdUt + 0.5 - std::floor(jdUt + 0.5);
    return fraction * 86400.0;
}

double clock(int h, int m, int s) {
    return h * 3600.0 + m * 60.0 + s;
}

/// The elements of 2017 August 21 with the library's ΔT.
SolarElements august2017(ephemeris::Ephemeris& ephemeris) {
    const std::optional<SolarElements> s = solarElementsNear(
        ephemeris, reference::gregorianJulianDay(2017, 8, 21, 18.45), std::nullopt);
    EXPECT_TRUE(s);
    return *s;
}

// Casper, Wyoming (42.85° N, 106.32° W, 1560 m): C1 16:22:16, C2 17:42:38,
// C3 17:45:04, C4 19:09:25 U.T. (F. Espenak, EclipseWise, local
// circumstances of the total solar eclipse of 2017 August 21).
TEST(LocalCircumstances, CasperWyomingOn21August2017) {
    ephemeris::Ephemeris ephemeris;
    const SolarElements s = august2017(ephemeris);
    EXPECT_NEAR(s.elements.deltaTSeconds, 69, 1);
    const SolarLocalCircumstances c = solarLocalCircumstances(s.elements, {42.85, -106.32, 1560});
    ASSERT_EQ(c.events.size(), 5u);
    const double published[] = {clock(16, 22, 16), clock(17, 42, 38), 0, clock(17, 45, 4),
                                clock(19, 9, 25)};
    const SolarEvent order[] = {SolarEvent::partialBegin, SolarEvent::centralBegin,
                                SolarEvent::maximum, SolarEvent::centralEnd,
                                SolarEvent::partialEnd};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(c.events[i].event, order[i]);
        if (published[i] != 0) {
            EXPECT_NEAR(secondsOfDay(c.events[i].jdUt), published[i], 2) << i;
        }
    }
    EXPECT_TRUE(c.central);
    EXPECT_TRUE(c.total);
    EXPECT_NEAR(c.centralDurationSeconds, (c.events[3].jdUt - c.events[1].jdUt) * 86400.0, 1e-3);
    EXPECT_NEAR(c.centralDurationSeconds, 146, 1.5);
    EXPECT_GT(c.magnitude, 1.0);
    EXPECT_EQ(c.obscuration, 1.0);
    // The Sun in the south-east, climbing: about 54° at totality.
    EXPECT_NEAR(c.events[2].sunAltitude, 54, 1);
    EXPECT_NEAR(c.events[2].sunAzimuth, 143, 1);
    EXPECT_LT(c.events[0].sunAltitude, c.events[4].sunAltitude);

    // At sea level the same place sees each contact up to 1.5 s later.
    const SolarLocalCircumstances low = solarLocalCircumstances(s.elements, {42.85, -106.32, 0});
    ASSERT_EQ(low.events.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        const double later = (low.events[i].jdUt - c.events[i].jdUt) * 86400.0;
        EXPECT_GT(later, 0.3) << i;
        EXPECT_LT(later, 1.6) << i;
    }
}

TEST(LocalCircumstances, PartialWithTheSunSettingAndNothingAtAll) {
    ephemeris::Ephemeris ephemeris;
    const SolarElements s = august2017(ephemeris);
    // Lisbon: a partial eclipse that begins before sunset and ends after it.
    const SolarLocalCircumstances lisbon = solarLocalCircumstances(s.elements, {38.72, -9.14, 0});
    ASSERT_EQ(lisbon.events.size(), 3u);
    EXPECT_FALSE(lisbon.central);
    EXPECT_EQ(lisbon.centralDurationSeconds, 0);
    EXPECT_GT(lisbon.events[0].sunAltitude, 0);
    EXPECT_LT(lisbon.events[2].sunAltitude, 0);
    EXPECT_GT(lisbon.magnitude, 0.1);
    EXPECT_LT(lisbon.magnitude, 0.5);
    EXPECT_LT(lisbon.obscuration, lisbon.magnitude);
    // Sydney: the penumbra passes far away.
    const SolarLocalCircumstances sydney = solarLocalCircumstances(s.elements, {-33.87, 151.21, 0});
    EXPECT_FALSE(sydney.seen());
    EXPECT_EQ(sydney.magnitude, 0);
}

TEST(LocalCircumstances, ThePointOfGreatestEclipseSeesItsGreatestEclipse) {
    ephemeris::Ephemeris ephemeris;
    const std::optional<ComputedPath> computed =
        computePath(ephemeris, {2024, 4, 8, 18.3, 69}, std::nullopt);
    ASSERT_TRUE(computed);
    const PathRow& g = computed->path.greatest;
    const SolarLocalCircumstances c = solarLocalCircumstances(
        computed->elements.elements, {g.point->latitude, g.point->longitude, 0});
    ASSERT_EQ(c.events.size(), 5u);
    // The axis passes through the point at greatest eclipse: the local
    // maximum is that instant, with the discs concentric, so that the
    // fraction of the Sun's diameter covered is (1 + ratio) / 2.
    EXPECT_NEAR((c.events[2].jdTt - computed->elements.greatestJdTt) * 86400.0, 0, 0.5);
    EXPECT_NEAR(c.magnitude, (1 + c.moonSunRatio) / 2, 1e-4);
    EXPECT_NEAR(c.centralDurationSeconds, *g.durationSeconds, 1e-6);
    EXPECT_NEAR(c.events[2].sunAltitude, computed->path.sunAltitude, 0.01);
    // NASA: 4m28s, the Sun at 70°.
    EXPECT_NEAR(*g.durationSeconds, 268, 1);
    EXPECT_NEAR(computed->path.sunAltitude, 70, 0.5);
}

/// A scratch folder holding links to the 1800-2400 files only.
std::string basicFilesOnly() {
    const std::filesystem::path folder =
        std::filesystem::path(VESK_BINARY_DIR) / "tests" / "eclipse_geometry" / "basic-only";
    std::filesystem::create_directories(folder);
    for (const char* name : {"sepl_18.se1", "semo_18.se1"}) {
        std::filesystem::remove(folder / name);
        std::filesystem::create_symlink(
            std::filesystem::path(ephemeris::Ephemeris::defaultFolder()) / name, folder / name);
    }
    return folder.string();
}

// With the 1800-2400 files alone, the eclipses of 1500 and 2500 (the
// annular one of 27 May 1500 and that of 1 March 2500, as umbrix lists
// them) come from the analytic ephemeris and say so; the files' years from
// the files. The analytic Moon is some 2" from the files' there: the two
// sets of elements lie within 1e-3 Earth radii (6 km) of each other.
TEST(LocalCircumstances, TheAnalyticFallbackBeyondTheFilesYears) {
    const double may1500 = 2269080.4925905424, march2500 = 2634226.0966907283;
    std::optional<SolarElements> fromFiles[2];
    {
        ephemeris::Ephemeris installed;
        fromFiles[0] = solarElementsNear(installed, may1500, std::nullopt);
        fromFiles[1] = solarElementsNear(installed, march2500, std::nullopt);
    }
    ephemeris::Ephemeris basic(basicFilesOnly());
    const double eclipses[] = {may1500, march2500};
    for (int i = 0; i < 2; ++i) {
        const std::optional<SolarElements> s = solarElementsNear(basic, eclipses[i], std::nullopt);
        ASSERT_TRUE(s && fromFiles[i]) << i;
        EXPECT_EQ(s->source, ephemeris::Source::analytic) << i;
        EXPECT_EQ(fromFiles[i]->source, ephemeris::Source::jpl) << i;
        EXPECT_LT(s->elements.residualXY, largestFitResidual);
        const BesselianElements a = s->elements.at(0), b = fromFiles[i]->elements.at(0);
        EXPECT_NEAR(a.x, b.x, 1e-3) << i;
        EXPECT_NEAR(a.y, b.y, 1e-3) << i;
        EXPECT_GT(std::hypot(a.x - b.x, a.y - b.y), 1e-6) << i; // two ephemerides indeed
    }
    EXPECT_EQ(
        solarElementsNear(basic, reference::gregorianJulianDay(2017, 8, 21, 18.45), std::nullopt)
            ->source,
        ephemeris::Source::jpl);
}

// A span too long for the first degree: the degree is raised until x and y
// are within the largest residual.
TEST(LocalCircumstances, TheDegreeRisesUntilTheFitHolds) {
    ephemeris::Ephemeris ephemeris;
    const double jd = reference::gregorianJulianDay(2017, 8, 21, 18);
    ephemeris::Source source = ephemeris::Source::jpl;
    const PlacesAt places = [&](double jdTt) {
        return placesFromEphemeris(ephemeris, jdTt, 69, source);
    };
    const BesselianPolynomials usual = fitBesselianElements(places, jd, 4, 69);
    const BesselianPolynomials long_ = fitBesselianElements(places, jd, 30, 69);
    EXPECT_EQ(usual.degree, 4);
    EXPECT_GT(long_.degree, 4);
    EXPECT_LT(long_.residualXY, largestFitResidual);
    EXPECT_NEAR(long_.at(1.5).x, usual.at(1.5).x, 1e-6);
}

} // namespace
} // namespace vesk::eclipse
