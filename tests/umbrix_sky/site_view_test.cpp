// Tests of the sky as seen from the observing site.
#include "astro/angles.hpp"
#include "umbrix/core/site_view.hpp"
#include "umbrix/core/sky_angles.hpp"
#include "umbrix/core/sun_moon_geocentric.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace vesk::umbrix {
namespace {

constexpr double degree = astro::kPi / 180;

TEST(RefractedAltitude, BranchesAndTableBounds) {
    struct Case {
        double altitude, refraction;
    };
    const Case cases[] = {
        {5.853, 0.0167 * std::tan((90 - 5.853) * degree) -
                    0.000002 * std::pow(std::tan((90 - 5.853) * degree), 3)},
        {45, 0.0167 - 0.000002},
        {90, 0},
        {5.852, 0.146},
        {5.682, 0.146}, // a bound itself belongs to the row above it
        {0, 0.477},
        {-0.004, 0.477},
        {-1.94, 0.870},
        {-2, 0.941},
        {-30, 0.941},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.altitude);
        // At 1013 mb and 0 degrees C the refraction is not scaled.
        EXPECT_NEAR(refractedAltitude(c.altitude, 0, 1013) - c.altitude, c.refraction, 1e-12);
    }
    EXPECT_NEAR(refractedAltitude(5.852, 30, 980) - 5.852, 0.146 * (980.0 / 1013) * (273.0 / 303),
                1e-12);
    EXPECT_NEAR(refractedAltitude(-2, -60, 1045) + 2, 0.941 * (1045.0 / 1013) * (273.0 / 213),
                1e-12);
}

TEST(SiteParallaxFactors, SeaLevelAndHeight) {
    const double phi = astro::degToRadShortPi(45.5);
    const double u = std::atan(0.99664719 * std::tan(phi));
    const SiteFactors sea = siteParallaxFactors(45.5, 0);
    EXPECT_DOUBLE_EQ(sea.rhoSin, 0.99664719 * std::sin(u));
    EXPECT_DOUBLE_EQ(sea.rhoCos, std::cos(u));
    const SiteFactors high = siteParallaxFactors(45.5, 1000);
    EXPECT_NEAR(high.rhoSin - sea.rhoSin, 1000.0 / 6378140 * std::sin(phi), 1e-15);
    EXPECT_NEAR(high.rhoCos - sea.rhoCos, 1000.0 / 6378140 * std::cos(phi), 1e-15);
    // The geocentric latitude is below the geographic one, the radius below 1.
    EXPECT_LT(std::atan2(sea.rhoSin, sea.rhoCos), phi);
    EXPECT_LT(std::hypot(sea.rhoSin, sea.rhoCos), 1);
    const SiteFactors south = siteParallaxFactors(-45.5, 0);
    EXPECT_DOUBLE_EQ(south.rhoSin, -sea.rhoSin);
}

TEST(ApparentSiderealTime, Greenwich1987April10) {
    // 13h 10m 46.1351s (Meeus, Astronomical Algorithms, example 12.b; IAU 1982
    // sidereal time). The older expression used here differs by 0.067 s.
    SkyState sky;
    computeGeocentric(sky, 2446895.5, false);
    const double t0 = (2446895.5 - 2415020) / 36525;
    const double theta = apparentSiderealTime(t0, 0, 0, sky.nutationLongitude, sky.obliquity);
    const double expected = (13 + 10 / 60.0 + 46.1351 / 3600) * 15 * degree;
    EXPECT_NEAR((theta - expected) / degree * 240, -0.067, 0.005); // seconds of time
    // One hour later and 15 degrees east add the same: 15.04107 degrees and 15.
    const double later = apparentSiderealTime(t0, 1, 15, sky.nutationLongitude, sky.obliquity);
    EXPECT_NEAR(astro::reduceDegrees((later - theta) / degree), 15 * 1.002737908 + 15, 1e-9);
    // Hours below 0 or above 24 are allowed and land in [0, 2pi).
    const double before = apparentSiderealTime(t0, -30, -170, sky.nutationLongitude, sky.obliquity);
    EXPECT_GE(before, 0);
    EXPECT_LT(before, 2 * astro::kPi);
}

struct Vector {
    double x, y, z;
};

// The topocentric place as the difference of the geocentric vectors of the
// body and of the site: an independent form of the same geometry.
TEST(TopocentricPlace, AgreesWithVectorDifference) {
    struct Case {
        double ra, dec, parallaxDegrees, siderealTime, latitude, height;
    };
    const Case cases[] = {
        {1.0, 0.3, 0.95, 1.7, 42.9, 1560}, {4.0, -0.4, 1.0, 0.2, -33.9, 0},
        {6.0, 0.1, 0.9, 6.1, 0.0, 12000},  {2.0, 0.2, 0.0024, 2.5, 60.0, 0},
        {3.0, 0.35, 0.95, 3.0, 20.0, 0}, // Moon on the meridian
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "ra=" << c.ra << " lat=" << c.latitude);
        const double sinP = std::sin(c.parallaxDegrees * degree);
        const SiteFactors site = siteParallaxFactors(c.latitude, c.height);
        const EquatorialPlace topo = topocentricPlace({c.ra, c.dec}, sinP, c.siderealTime, site);

        const double r = 1 / sinP;
        const Vector body{r * std::cos(c.dec) * std::cos(c.ra),
                          r * std::cos(c.dec) * std::sin(c.ra), r * std::sin(c.dec)};
        const Vector seen{body.x - site.rhoCos * std::cos(c.siderealTime),
                          body.y - site.rhoCos * std::sin(c.siderealTime), body.z - site.rhoSin};
        const double distance = std::sqrt(seen.x * seen.x + seen.y * seen.y + seen.z * seen.z);
        EXPECT_NEAR(std::remainder(topo.ra - std::atan2(seen.y, seen.x), 2 * astro::kPi), 0, 1e-12);
        EXPECT_NEAR(topo.dec, std::asin(seen.z / distance), 1e-12);
        EXPECT_GE(topo.ra, 0);
        EXPECT_LT(topo.ra, 2 * astro::kPi);
    }
}

TEST(HorizontalPlace, CardinalPointsAndZenith) {
    struct Case {
        double ra, dec, siderealTime, latitude, azimuth, altitude;
    };
    const Case cases[] = {
        {1.0, 0.0, 1.0, 0.0, 180, 90},          // on the zenith: s is exactly 1, azimuth arbitrary
        {1.0, 20 * degree, 1.0, 45.0, 180, 65}, // meridian, south of the zenith
        {1.0, 70 * degree, 1.0, 45.0, 0, 65},   // meridian, north of the zenith
        {1.0, 0.0, 1.0 - astro::kPi / 2, 45.0, 90, 0},       // equator rising in the east
        {1.0, 0.0, 1.0 + astro::kPi / 2, 45.0, 270, 0},      // and setting in the west
        {1.0, -30 * degree, 1.0 + astro::kPi, 45.0, 0, -75}, // lower culmination
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "dec=" << c.dec << " lat=" << c.latitude);
        const HorizontalPosition p = horizontalPlace({c.ra, c.dec}, c.siderealTime, c.latitude);
        EXPECT_NEAR(std::remainder(p.azimuth - c.azimuth, 360), 0, 1e-9);
        EXPECT_NEAR(p.altitude, c.altitude, 1e-9);
        EXPECT_GE(p.azimuth, 0);
        EXPECT_LT(p.azimuth, 360);
    }
    EXPECT_EQ(horizontalPlace({1.0, 0.0}, 1.0, 0.0).altitude, 90); // exactly, not arcsine's limit
}

TEST(ComputeSiteView, RefractionGoesToBothBodiesAndTheDiscsFollowTheDistance) {
    SkyState sky;
    computeGeocentric(sky, 2457987.2685, false); // 2017 August 21, near greatest eclipse
    const double midnight = (2457986.5 - 2415020) / 36525;
    // Low Moon from a site near the sunrise edge, high Moon near mid-path.
    SkyState low = sky;
    computeSiteView(low, midnight, 14.0, -123.0, 44.0, 0, 1013, 18);
    SkyState high = sky;
    computeSiteView(high, midnight, 18.4, -87.0, 37.0, 0, 1013, 18);
    EXPECT_LT(low.moonTrueAltitude, 10);
    EXPECT_GT(high.moonTrueAltitude, 60);
    for (const SkyState* s : {&low, &high}) {
        EXPECT_DOUBLE_EQ(s->refraction, s->moonAltitude - s->moonTrueAltitude);
        EXPECT_DOUBLE_EQ(s->moonAltitude, refractedAltitude(s->moonTrueAltitude, 18, 1013));
        EXPECT_DOUBLE_EQ(s->sunSemidiameter, 959.63 / 3600 / s->sunDistance);
        // The topocentric semidiameter is the geocentric one times the ratio
        // of the geocentric to the topocentric distance, to first order.
        const double d = 1 / s->sinMoonParallax;
        const Vector moon{d * std::cos(s->moonDec) * std::cos(s->moonRa),
                          d * std::cos(s->moonDec) * std::sin(s->moonRa), d * std::sin(s->moonDec)};
        const Vector seen{moon.x - s->siteRhoCos * std::cos(s->siderealTime),
                          moon.y - s->siteRhoCos * std::sin(s->siderealTime),
                          moon.z - s->siteRhoSin};
        const double ratio = d / std::sqrt(seen.x * seen.x + seen.y * seen.y + seen.z * seen.z);
        EXPECT_NEAR(s->moonSemidiameter / (15.612477777777778 / d), ratio, 3e-4);
    }
    EXPECT_GT(high.moonSemidiameter, low.moonSemidiameter * 1.01);
    EXPECT_GT(low.refraction, high.refraction);
}

} // namespace
} // namespace vesk::umbrix
