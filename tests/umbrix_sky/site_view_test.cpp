// Tests of the sky as seen from the observing site.
#include "astro/angles.hpp"
#include "astro/julian_day.hpp"
#include "umbrix/core/site_view.hpp"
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
        const astro::EquatorialPlaceRadians topo =
            topocentricPlace({c.ra, c.dec}, sinP, c.siderealTime, site);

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

TEST(ComputeSiteView, RefractionGoesToBothBodiesAndTheDiscsFollowTheDistance) {
    SkyState sky;
    computeGeocentric(sky, 2457987.2685, false); // 2017 August 21, near greatest eclipse
    const double midnight = astro::julianCenturiesSince1900(2457986.5);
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
