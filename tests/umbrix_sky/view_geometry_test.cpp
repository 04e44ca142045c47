// Tests of the sky view's geometry and its verdicts.
#include "astro/angles.hpp"
#include "astro/delta_t.hpp"
#include "umbrix/core/circumstances.hpp"
#include "umbrix/core/eclipse_search.hpp"
#include "umbrix/core/view_geometry.hpp"
#include "umbrix/screens/sky_plot_forms.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace vesk::umbrix {
namespace {

constexpr double degree = astro::kPi / 180;

/// A sky with the two bodies placed by hand.
SkyState skyAt(double targetAzimuth, double targetAltitude, double moonAzimuth,
               double moonAltitude) {
    SkyState sky;
    sky.targetAzimuth = targetAzimuth;
    sky.targetAltitude = targetAltitude;
    sky.moonAzimuth = moonAzimuth;
    sky.moonAltitude = moonAltitude;
    sky.moonSemidiameter = 0.2600;
    sky.sunSemidiameter = 0.2650;
    return sky;
}

const PlotShape vga = viewConstantsFor(12).shape;

TEST(ComputeViewGeometry, AzimuthDifferenceWrapsAcrossNorth) {
    struct Case {
        double targetAzimuth, moonAzimuth, offset, targetPlot, moonPlot;
    };
    const Case cases[] = {
        {359, 1, 2, 359, 361},    // Moon just past north
        {1, 359, -2, 361, 359},   // Moon just before north
        {10, 12, 2, 10, 12},      // no wrap
        {200, 21, -179, 200, 21}, // -179 is not wrapped
        {21, 200, 179, 21, 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.targetAzimuth << " -> " << c.moonAzimuth);
        const ViewGeometry view =
            computeViewGeometry(skyAt(c.targetAzimuth, 0, c.moonAzimuth, 0), false, 0, vga);
        EXPECT_NEAR(view.azimuthOffset, c.offset, 1e-12);
        EXPECT_NEAR(view.targetPlotAzimuth, c.targetPlot, 1e-12);
        EXPECT_NEAR(view.moonPlotAzimuth, c.moonPlot, 1e-12);
        // The Moon is drawn on its own side of the Sun.
        EXPECT_EQ(view.moonPlotAzimuth > view.targetPlotAzimuth, c.offset > 0);
    }
}

TEST(ComputeViewGeometry, AzimuthOffsetIsArcOnTheSky) {
    struct Case {
        double targetAltitude, moonAltitude, azimuthDifference, offset;
    };
    const Case cases[] = {
        // Below the zenith limit: the difference shrunk by cos(targetAltitude).
        {43, 43.3, 1.0, std::cos(43 * degree)},
        {0, 0.5, -2.0, -2.0},
        {45.2, 45.5, 1.0, std::cos(45.2 * degree)}, // the Sun's lower limb is below 45
        // Both lower limbs above 45: projected about the zenith.
        {60, 60, 1.0, 30 * std::sin(1 * degree)},
        {60, 61, -3.0, -29 * std::sin(3 * degree)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "altitude " << c.targetAltitude);
        const SkyState sky =
            skyAt(100, c.targetAltitude, 100 + c.azimuthDifference, c.moonAltitude);
        const ViewGeometry view = computeViewGeometry(sky, false, 0, vga);
        EXPECT_NEAR(view.azimuthOffset, c.offset, 1e-12);
        EXPECT_NEAR(view.moonPlotAzimuth, 100 + c.offset, 1e-12);
        EXPECT_NEAR(view.altitudeOffset, c.moonAltitude - c.targetAltitude, 1e-12);
        EXPECT_NEAR(view.separation, std::hypot(view.azimuthOffset, view.altitudeOffset), 1e-12);
    }
}

TEST(ComputeViewGeometry, WindowGrowsWithTheDistanceOfTheMoon) {
    struct Case {
        bool lunar;
        double u, altitudeOffset, viewHeight;
    };
    const Case cases[] = {
        {false, 0, 0.01, 2.25 * (0.01 + 0.26)}, // about 0.6 degree
        {false, 0, 3.0, 2.25 * (3.0 + 0.26)},   // about 7.3 degrees
        {true, 0.01, 0.5, 2.25 * (0.5 + 1.2947)},
    };
    for (const Case& c : cases) {
        const ViewGeometry view =
            computeViewGeometry(skyAt(150, 30, 150, 30 + c.altitudeOffset), c.lunar, c.u, vga);
        EXPECT_NEAR(view.viewHeight, c.viewHeight, 1e-12);
        EXPECT_NEAR(view.viewWidth, c.viewHeight * 1.51, 1e-12);
        EXPECT_NEAR(view.degreesPerPixel, c.viewHeight * 1.51 / 589, 1e-12);
        EXPECT_NEAR(view.tickUnit, c.viewHeight * 1.51 / 360, 1e-12);
        EXPECT_NEAR(view.viewLeft, 150 - c.viewHeight * 1.51 / 2, 1e-12);
        EXPECT_NEAR(view.viewRight, 150 + c.viewHeight * 1.51 / 2, 1e-12);
        EXPECT_NEAR(view.viewBottom, 30 - c.viewHeight / 2, 1e-12);
        EXPECT_NEAR(view.viewTop, 30 + c.viewHeight / 2, 1e-12);
        EXPECT_NEAR(view.directionAngle, astro::kPi / 2, 1e-15); // straight up
    }
    const ViewConstants text = viewConstantsFor(13);
    const ViewGeometry wide = computeViewGeometry(skyAt(150, 30, 150, 33), false, 0, text.shape);
    EXPECT_NEAR(wide.viewWidth, 2.25 * 3.26 * 1.79, 1e-12);
    EXPECT_NEAR(text.circleAspect, 0.43478260869565216, 0);
}

TEST(ComputeViewGeometry, ShadowAndDiscRadii) {
    // The lunar view's shadow circles: 1.2847 + u and 0.7404 - u (Earth radii
    // drawn as degrees), not the limits of the eclipse search.
    const ViewGeometry lunar = computeViewGeometry(skyAt(150, 30, 150.5, 30.2), true, 0.01, vga);
    EXPECT_DOUBLE_EQ(lunar.penumbraRadius, 1.2947);
    EXPECT_DOUBLE_EQ(lunar.umbraRadius, 0.7304);
    EXPECT_EQ(lunar.moonDiscRadius, 0.26);
    EXPECT_EQ(lunar.targetDiscRadius, 0);

    // The smaller disc is drawn one pixel larger.
    SkyState sky = skyAt(150, 30, 150, 30.1);
    const ViewGeometry smallMoon = computeViewGeometry(sky, false, 0, vga);
    EXPECT_DOUBLE_EQ(smallMoon.targetDiscRadius, 0.265);
    EXPECT_DOUBLE_EQ(smallMoon.moonDiscRadius, 0.26 + smallMoon.degreesPerPixel);
    sky.moonSemidiameter = 0.27;
    const ViewGeometry bigMoon = computeViewGeometry(sky, false, 0, vga);
    EXPECT_DOUBLE_EQ(bigMoon.targetDiscRadius, 0.265 + bigMoon.degreesPerPixel);
    EXPECT_DOUBLE_EQ(bigMoon.moonDiscRadius, 0.27);
}

TEST(IsEclipseVisible, HorizonAndContact) {
    struct Case {
        bool lunar;
        double altitude, heightMetres, moonOffset;
        bool visible;
    };
    const Case cases[] = {
        {false, -0.3, 0, 0.1, false},  // Sun below a sea horizon seen from 0 m
        {false, -0.3, 100, 0.1, true}, // dip -0.32: -0.3 is not below -0.57
        {false, -0.25, 0, 0.1, true},  // exactly at the limit
        {false, 20, 0, 0.6, false},    // discs apart
        {true, -0.76, 0, 0.5, false},  // Moon at -0.26, below the horizon
        {true, -0.74, 0, 0.5, true},   // Moon at -0.24
        {true, 10, 0, 1.5, true},      // Moon in the penumbra
        {true, 10, 0, 1.6, false},     // Moon out of the penumbra
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "lunar " << c.lunar << " altitude " << c.altitude);
        // The Moon straight above the target by moonOffset.
        const SkyState sky = skyAt(150, c.altitude, 150, c.altitude + c.moonOffset);
        const ViewGeometry view = computeViewGeometry(sky, c.lunar, 0, vga);
        EXPECT_EQ(isEclipseVisible(sky, view, c.lunar, horizonDip(c.heightMetres)), c.visible);
    }
}

TEST(DiscsOverlap, TouchingDiscsAreVisibleButDoNotOverlap) {
    const SkyState sky = skyAt(150, 30, 150, 30);
    ViewGeometry view;
    view.targetDiscRadius = 0.25;
    view.moonDiscRadius = 0.375;
    view.separation = 0.625; // exactly the sum
    EXPECT_TRUE(isEclipseVisible(sky, view, false, 0));
    EXPECT_FALSE(discsOverlap(view));
    view.separation = std::nextafter(0.625, 0.0);
    EXPECT_TRUE(discsOverlap(view));
    view.separation = std::nextafter(0.625, 1.0);
    EXPECT_FALSE(isEclipseVisible(sky, view, false, 0));
}

TEST(IsTotal, SolarCoverAndLunarUmbra) {
    ViewGeometry view;
    view.targetDiscRadius = 0.25;
    view.moonDiscRadius = 0.375;
    view.separation = 0.125; // the Sun's disc just inside the Moon's
    SkyState sky;
    EXPECT_TRUE(isTotal(sky, view, false));
    view.separation = 0.126;
    EXPECT_FALSE(isTotal(sky, view, false));

    sky.moonSemidiameter = 0.25;
    view.umbraRadius = 0.75;
    view.separation = 0.49; // the whole Moon inside the umbra
    EXPECT_TRUE(isTotal(sky, view, true));
    view.separation = 0.5; // touching the umbra's edge from inside
    EXPECT_FALSE(isTotal(sky, view, true));
}

/// Great-circle distance in degrees of two places (radians).
double arcBetween(double ra1, double dec1, double ra2, double dec2) {
    const double a = std::sin((dec2 - dec1) / 2);
    const double b = std::sin((ra2 - ra1) / 2);
    return 2 * std::asin(std::sqrt(a * a + std::cos(dec1) * std::cos(dec2) * b * b)) / degree;
}

/// The total solar eclipse of 2017 August 21 seen from Casper, Wyoming
/// (42.8666 N, 106.3131 W, 1560 m). First contact there is at 16:22:17 U.T.;
/// the program's delta T for 2017 (150 s against 69 s) moves it 81 s earlier,
/// to 16:20:56, that is 09:20:56 in the program's zone -7. The program's
/// topocentric discs touch at 09:20:26 (at 09:21:17 while the Moon was given
/// the Sun's aberration); the sky view's discs, the Sun's drawn one pixel
/// larger, meet at 09:19:53 (then 09:20:44). Placed by the bare azimuth
/// difference the Moon would touch the Sun only at 09:29.
class Casper2017 : public testing::Test {
  protected:
    void SetUp() override {
        EclipseSearchState search;
        search.body = Body::sun;
        ASSERT_TRUE(searchEclipses(2017, search));
        for (int i = 0; i < search.eclipseCount; ++i) {
            if (search.eclipseTable[i].month == 8) {
                eclipseJde = search.eclipseTable[i].jde;
            }
        }
        ASSERT_GT(eclipseJde, 0);
        deltaTDays = search.deltaTDays;
        input.longitude = -106.3131;
        input.latitude = 42.8666;
        input.heightMetres = 1560;
    }

    /// Computes the view at hour:minutes local time.
    void computeAt(double hour, double minutes) {
        input.localHour = hour;
        input.localMinutes = minutes;
        moment = deriveMoment(input, eclipseJde, 0, deltaTDays);
        computeCircumstances(sky, view, true, input, moment, false, 0, vga);
    }

    double skySeparation() const {
        return arcBetween(sky.targetTopoRa, sky.targetTopoDec, sky.moonTopoRa, sky.moonTopoDec);
    }

    double eclipseJde = 0;
    double deltaTDays = 0;
    CircumstanceInput input;
    CircumstanceMoment moment;
    SkyState sky;
    ViewGeometry view;
};

TEST_F(Casper2017, VisibleFromFirstContact) {
    computeAt(9, 19.5); // 16:19:30 U.T.
    EXPECT_EQ(moment.zoneOffset, -7);
    EXPECT_FALSE(isEclipseVisible(sky, view, false, moment.horizonDip));
    EXPECT_FALSE(discsOverlap(view));

    computeAt(9, 20); // the drawn discs meet at 09:19:53
    EXPECT_TRUE(discsOverlap(view));

    computeAt(9, 22); // 16:22 U.T., the Sun 42.6 degrees high
    EXPECT_NEAR(sky.targetAltitude, 42.6, 0.1);
    EXPECT_TRUE(isEclipseVisible(sky, view, false, moment.horizonDip));
    EXPECT_TRUE(discsOverlap(view));
    EXPECT_FALSE(isTotal(sky, view, false));

    computeAt(9, 28); // the plotted separation is the one on the sky
    EXPECT_TRUE(isEclipseVisible(sky, view, false, moment.horizonDip));
    EXPECT_NEAR(view.separation, skySeparation(), 0.002);
}

TEST_F(Casper2017, TotalNearGreatestEclipse) {
    computeAt(10, 42.5);
    EXPECT_TRUE(isEclipseVisible(sky, view, false, moment.horizonDip));
    EXPECT_TRUE(isTotal(sky, view, false));
    computeAt(10, 46);
    EXPECT_FALSE(isTotal(sky, view, false));
    EXPECT_TRUE(discsOverlap(view));
}

TEST_F(Casper2017, PlottedSeparationFollowsTheSkyBelowTheZenithLimit) {
    // From sunrise until the Sun is 45 degrees high.
    for (double minutes = -150; minutes <= 36; minutes += 6) {
        computeAt(9, minutes);
        SCOPED_TRACE(testing::Message() << "altitude " << sky.targetAltitude);
        ASSERT_LT(sky.targetAltitude - sky.sunSemidiameter, 45);
        EXPECT_NEAR(view.separation / skySeparation(), 1, 0.01);
    }
}

TEST_F(Casper2017, SiteStepRecomputesOnlyTheSiteView) {
    computeAt(10, 0);
    const SkyState before = sky;
    input.latitude += 1;
    computeCircumstances(sky, view, false, input, moment, false, 0, vga);
    SkyState full;
    ViewGeometry fullView;
    computeCircumstances(full, fullView, true, input, moment, false, 0, vga);
    EXPECT_EQ(sky.moonRa, before.moonRa);
    EXPECT_EQ(sky.targetAltitude, full.targetAltitude);
    EXPECT_EQ(sky.moonAzimuth, full.moonAzimuth);
    EXPECT_EQ(view.separation, fullView.separation);
    EXPECT_NE(sky.moonAzimuth, before.moonAzimuth);
}

} // namespace
} // namespace vesk::umbrix
