// The sky view in both graphics forms: header lines, verdict, key line, and
// the few pixels that carry the drawing (fills and outlines in their order).
// Each real eclipse also writes its picture to build/pictures/.
#include "tests/umbrix_sky/sky_run.hpp"
#include "umbrix/screens/sky_screens.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace vesk::umbrix::testing {
namespace {

/// A screen pixel of the plot.
struct Pixel {
    int x = 0, y = 0;
};

/// The pixel of the world point (x, y) of the view shown (azimuth, altitude).
Pixel pixelOf(const SkyRun& r, double x, double y) {
    const ViewConstants& c = r.state.sky.constants;
    const ViewGeometry& v = r.state.sky.view;
    const double px = c.viewportLeft + (x - v.viewLeft) * (c.viewportRight - c.viewportLeft) /
                                           (v.viewRight - v.viewLeft);
    const double py = c.viewportBottom - (y - v.viewBottom) * (c.viewportBottom - c.viewportTop) /
                                             (v.viewTop - v.viewBottom);
    return {static_cast<int>(std::lround(px)), static_cast<int>(std::lround(py))};
}

Pixel moonCentre(const SkyRun& r) {
    return pixelOf(r, r.state.sky.view.moonPlotAzimuth, r.state.sky.sky.moonAltitude);
}
Pixel targetCentre(const SkyRun& r) {
    return pixelOf(r, r.state.sky.view.targetPlotAzimuth, r.state.sky.sky.targetAltitude);
}

/// The pixels of colour `colour` in the plot.
int countInPlot(const SkyRun& r, int colour) {
    const ViewConstants& c = r.state.sky.constants;
    int n = 0;
    for (int y = c.viewportTop + 1; y < c.viewportBottom; ++y) {
        for (int x = c.viewportLeft + 1; x < c.viewportRight; ++x) {
            n += r.pixel(x, y) == colour ? 1 : 0;
        }
    }
    return n;
}

/// The pixels of colour `colour` in the box around the Moon's disc.
int countAroundMoon(const SkyRun& r, int colour) {
    const Pixel centre = pixelOf(r, r.state.sky.view.moonPlotAzimuth, r.state.sky.sky.moonAltitude);
    const Pixel edge =
        pixelOf(r, r.state.sky.view.moonPlotAzimuth + r.state.sky.view.moonDiscRadius,
                r.state.sky.sky.moonAltitude);
    const int radius = edge.x - centre.x + 2;
    int n = 0;
    for (int y = centre.y - radius; y <= centre.y + radius; ++y) {
        for (int x = centre.x - radius; x <= centre.x + radius; ++x) {
            n += r.pixel(x, y) == colour ? 1 : 0;
        }
    }
    return n;
}

/// The lit pixels of the 4 x 4 block whose top-left corner is (x, y) rounded
/// down to even coordinates (so that each dither pattern shows whole).
int litInBlock(const SkyRun& r, Pixel p) {
    int n = 0;
    for (int y = p.y & ~1; y < (p.y & ~1) + 4; ++y) {
        for (int x = p.x & ~1; x < (p.x & ~1) + 4; ++x) {
            n += r.pixel(x, y) != 0 ? 1 : 0;
        }
    }
    return n;
}

/// One eclipse seen from a site at a local time, in the form `mode`.
struct Scene {
    float year;
    bool lunar;
    int month;
    const char* time;
    const char* longitude;
    const char* latitude;
};

const Scene kBeforeFirstContact = {2017, false, 8, "0918", "-106.31", "42.87"}; // Casper
const Scene kTotality = {2017, false, 8, "1042.6", "-106.31", "42.87"};
const Scene kAnnularMaximum = {2023, false, 10, "0936", "-106.65", "35.08"}; // Albuquerque
const Scene kLunarTotality = {2018, true, 7, "2118", "", ""};                // Roma
const Scene kLunarPartial = {2018, true, 7, "2000", "", ""};

void show(SkyRun& r, const Scene& s) {
    r.openEclipse(s.year, s.lunar, s.month);
    ASSERT_EQ(r.state.sky.sky.moonSemidiameter > 0, true);
}

SkyRun* sceneRun(const Scene& s, int mode) {
    auto* r = new SkyRun(formKeys(s.time, s.longitude, s.latitude), mode);
    show(*r, s);
    return r;
}

TEST(SkyView, SolarEclipseBeforeFirstContact) {
    for (int mode : {12, 13}) {
        SCOPED_TRACE(mode);
        std::unique_ptr<SkyRun> r(sceneRun(kBeforeFirstContact, mode));
        const bool vga = mode == 12;
        const int bottom = vga ? 30 : 25;
        EXPECT_FALSE(discsOverlap(r->state.sky.view));
        EXPECT_EQ(r->text(1, 1, 30), "D.: 8/21/2017    L.T.: 9h18.0m");
        EXPECT_EQ(r->text(3, 1, 13), vga ? "Moon Azimuth:" : "Azimuth Moon:");
        EXPECT_EQ(r->text(3, 59, 13), vga ? "Moon Height :" : "Height Moon :");
        EXPECT_EQ(
            r->text(bottom, 1, 79),
            "NOT VISIBLE     <F1>=Information ,[<Ctrl>+][<Alt>+]<F3>...<F9>, <Esc>=Exit     ");
        // A filled Sun and an empty Moon circle.
        EXPECT_EQ(r->pixel(targetCentre(*r).x, targetCentre(*r).y), vga ? 14 : 1);
        EXPECT_EQ(r->pixel(moonCentre(*r).x, moonCentre(*r).y), 0);
        if (!vga) {
            // The "φ" of header line 1 in its 8x8 glyph, a bowl split by a
            // stem (the 8x8 fonts draw it as "÷").
            const int column = static_cast<int>(r->run.text(1, 1, 80).find('\xED')) + 1;
            ASSERT_GT(column, 0);
            const int rows[8] = {0x00, 0x00, 0x6C, 0xD6, 0xD6, 0xFE, 0x10, 0x10};
            for (int y = 0; y < 8; ++y) {
                int bits = 0;
                for (int x = 0; x < 8; ++x) {
                    bits |= r->pixel((column - 1) * 8 + x, y) != 0 ? 0x80 >> x : 0;
                }
                EXPECT_EQ(bits, rows[y]) << "row " << y;
            }
        }
        if (vga) {
            EXPECT_EQ(r->foreground(1, 1), 14);
            EXPECT_EQ(r->foreground(3, 1), 12);
            EXPECT_EQ(r->foreground(5, 1), 3);
            EXPECT_EQ(r->foreground(bottom, 1), 14);
            EXPECT_EQ(r->foreground(bottom, 17), 12);
            EXPECT_GT(countInPlot(*r, 7), 100); // the light-grey Moon circle
            EXPECT_EQ(countInPlot(*r, 8), 0);
        }
        r->writePicture(vga ? "solar-before-first-contact-vga"
                            : "solar-before-first-contact-two-colour");
    }
}

TEST(SkyView, AnnularEclipseAtMaximum) {
    for (int mode : {12, 13}) {
        SCOPED_TRACE(mode);
        std::unique_ptr<SkyRun> r(sceneRun(kAnnularMaximum, mode));
        const ViewGeometry& v = r->state.sky.view;
        ASSERT_LT(v.separation + v.moonDiscRadius, v.targetDiscRadius); // inside the Sun
        const Pixel moon = moonCentre(*r);
        // Halfway between the Moon's limb and the Sun's, left of the Moon.
        const Pixel ring = pixelOf(*r,
                                   v.moonPlotAzimuth - (v.moonDiscRadius + v.targetDiscRadius) / 2 +
                                       v.azimuthOffset * 0,
                                   r->state.sky.sky.moonAltitude);
        EXPECT_EQ(r->text(mode == 12 ? 30 : 25, 1, 11), "  VISIBLE  ");
        if (mode == 12) {
            EXPECT_EQ(r->pixel(moon.x, moon.y), 8); // dark-grey Moon over the Sun
            EXPECT_EQ(r->pixel(ring.x, ring.y), 14);
            EXPECT_EQ(countInPlot(*r, 12), 0); // outline black, not light red
            EXPECT_GT(countInPlot(*r, 0), 0);
        } else {
            EXPECT_EQ(r->pixel(moon.x, moon.y), 0); // the covered Sun turns black
            EXPECT_EQ(r->pixel(ring.x, ring.y), 1);
        }
        r->writePicture(mode == 12 ? "annular-maximum-vga" : "annular-maximum-two-colour");
    }
}

TEST(SkyView, TotalSolarEclipseAtTotality) {
    for (int mode : {12, 13}) {
        SCOPED_TRACE(mode);
        std::unique_ptr<SkyRun> r(sceneRun(kTotality, mode));
        ASSERT_TRUE(isTotal(r->state.sky.sky, r->state.sky.view, false));
        const Pixel sun = targetCentre(*r);
        EXPECT_EQ(r->text(mode == 12 ? 30 : 25, 1, 11), "  VISIBLE  ");
        if (mode == 12) {
            EXPECT_EQ(r->pixel(sun.x, sun.y), 8);
            EXPECT_EQ(countInPlot(*r, 14), 0);   // no Sun left
            EXPECT_GT(countInPlot(*r, 12), 100); // the light-red Moon outline
        } else {
            EXPECT_EQ(r->pixel(sun.x, sun.y), 0);
        }
        r->writePicture(mode == 12 ? "solar-totality-vga" : "solar-totality-two-colour");
    }
}

TEST(SkyView, TotalLunarEclipseAtTotality) {
    for (int mode : {12, 13}) {
        SCOPED_TRACE(mode);
        std::unique_ptr<SkyRun> r(sceneRun(kLunarTotality, mode));
        ASSERT_TRUE(isTotal(r->state.sky.sky, r->state.sky.view, true));
        const Pixel moon = moonCentre(*r);
        const int bottom = mode == 12 ? 30 : 25;
        EXPECT_EQ(r->text(bottom, 1, 11), "  VISIBLE  ");
        EXPECT_EQ(r->text(bottom, 59, 4), "<F8>");
        if (mode == 12) {
            EXPECT_EQ(r->pixel(moon.x, moon.y), 12); // the whole disc light red
            EXPECT_EQ(countAroundMoon(*r, 15), 0);
            EXPECT_GT(countInPlot(*r, 7), 50);   // grey Moon outline
            EXPECT_GT(countInPlot(*r, 11), 200); // light-cyan umbra circle
        } else {
            EXPECT_EQ(litInBlock(*r, moon), 4); // the umbra's pattern: 1 pixel in 4
        }
        r->writePicture(mode == 12 ? "lunar-totality-vga" : "lunar-totality-two-colour");
    }
}

TEST(SkyView, PartialLunarEclipseTellsUmbraFromPenumbra) {
    for (int mode : {12, 13}) {
        SCOPED_TRACE(mode);
        std::unique_ptr<SkyRun> r(sceneRun(kLunarPartial, mode));
        const ViewGeometry& v = r->state.sky.view;
        const double sep = v.separation, mR = v.moonDiscRadius;
        ASSERT_LT(sep - mR, v.umbraRadius);
        ASSERT_GT(sep + mR, v.umbraRadius);
        // Two points on the line of centres: in the umbra, and beyond it.
        const auto along = [&](double d) {
            return pixelOf(*r, v.targetPlotAzimuth + d * std::cos(v.directionAngle),
                           r->state.sky.sky.targetAltitude + d * std::sin(v.directionAngle));
        };
        const Pixel inUmbra = along((sep - mR + v.umbraRadius) / 2);
        const Pixel inPenumbra = along((sep + mR + v.umbraRadius) / 2);
        if (mode == 12) {
            EXPECT_EQ(r->pixel(inUmbra.x, inUmbra.y), 12);
            EXPECT_EQ(r->pixel(inPenumbra.x, inPenumbra.y), 15);
        } else {
            EXPECT_EQ(litInBlock(*r, inUmbra), 4);
            EXPECT_EQ(litInBlock(*r, inPenumbra), 8); // the penumbra's checkerboard
        }
        r->writePicture(mode == 12 ? "lunar-partial-vga" : "lunar-partial-two-colour");
    }
}

/// A hand-made sky drawn in the form `mode`.
void drawCrafted(SkyRun& r, const SkyState& sky, bool lunar, double u, double horizonDip = 0) {
    r.state.search.body = lunar ? Body::moon : Body::sun;
    r.state.search.lastPhaseClass = lunar ? PhaseClass::total : PhaseClass::solar;
    r.state.search.eclipseTable[0].u = u;
    r.state.search.eclipseCount = 1;
    r.state.sky.moment.midnightJd = 2457986.5;
    r.state.sky.moment.horizonDip = horizonDip;
    r.state.sky.sky = sky;
    r.state.sky.constants = viewConstantsFor(r.frame.site.screenMode);
    r.state.sky.view = computeViewGeometry(sky, lunar, u, r.state.sky.constants.shape);
    r.runPiece([&] { drawSkyView(r.state); });
}

SkyState craftedSky(double targetAzimuth, double targetAltitude, double moonAzimuth,
                    double moonAltitude, double moonSemidiameter = 0.26) {
    SkyState sky;
    sky.targetAzimuth = targetAzimuth;
    sky.targetAltitude = targetAltitude;
    sky.moonAzimuth = moonAzimuth;
    sky.moonAltitude = moonAltitude;
    sky.moonSemidiameter = moonSemidiameter;
    sky.sunSemidiameter = 0.265;
    return sky;
}

TEST(SkyView, EveryAzimuthLabelIsBroughtIntoTheCircle) {
    // Sun at 1 degree, Moon at 359, both near the zenith: the Sun is
    // plotted at 361 and the narrow view's left edge lies beyond 360 too.
    SkyRun r("");
    drawCrafted(r, craftedSky(1, 85, 359, 85), false, 0);
    ASSERT_GT(r.state.sky.view.viewLeft, 360);
    EXPECT_EQ(r.text(29, 4, 5), "  0.3");
    EXPECT_EQ(r.text(29, 41, 5), "  1.0");
}

TEST(SkyView, UmbraFillReachesAMoonAtTheShadowCentre) {
    // A small Moon right at the centre of a large umbra: the point halfway
    // from the Moon's near limb to the umbra's limb lies outside the Moon
    // (by some 4 pixels here; real Moons come within a pixel of it).
    SkyRun r("");
    drawCrafted(r, craftedSky(100, 30, 100, 30, 0.23), true, -0.006);
    const Pixel moon = moonCentre(r);
    EXPECT_EQ(r.pixel(moon.x, moon.y), 12);
    EXPECT_EQ(countAroundMoon(r, 15), 0);
}

TEST(SkyView, AMoonJustTouchingTheUmbraIsNotFilledBeyondIt) {
    // The Moon's near limb a little inside the umbra: the part in the umbra
    // is a sliver about a pixel thick, or a few pixels. The light red stays
    // in that sliver, never floods the rest of the Moon outside the umbra.
    constexpr double kPi = 3.14159265358979;
    constexpr double umbra = 0.7404, moonRadius = 0.26;
    for (int mode : {12, 13}) {
        for (const double depth : {0.978, 0.981, 0.984, 0.95}) { // near limb / umbra radius
            for (const double degrees : {0.0, 90.0, 45.0, 200.0, 300.0}) {
                SCOPED_TRACE(::testing::Message() << mode << " " << depth << " " << degrees);
                const double angle = degrees * kPi / 180;
                const double separation = depth * umbra + moonRadius;
                SkyRun r("", mode);
                drawCrafted(r,
                            craftedSky(100, 30, 100 + separation * std::cos(angle),
                                       30 + separation * std::sin(angle), moonRadius),
                            true, 0);
                const ViewGeometry& v = r.state.sky.view;
                const auto along = [&](double d) {
                    return pixelOf(r, v.targetPlotAzimuth + d * std::cos(v.directionAngle),
                                   r.state.sky.sky.targetAltitude + d * std::sin(v.directionAngle));
                };
                const Pixel moon = moonCentre(r);
                const Pixel farSide = along(separation + moonRadius / 2);
                if (mode == 12) {
                    EXPECT_EQ(r.pixel(moon.x, moon.y), 15);
                    EXPECT_EQ(r.pixel(farSide.x, farSide.y), 15);
                } else {
                    EXPECT_EQ(litInBlock(r, moon), 8); // the penumbra's checkerboard
                }
                if (mode == 12 && depth < 0.96) {
                    const Pixel inUmbra = along((depth + 1) / 2 * umbra);
                    EXPECT_EQ(r.pixel(inUmbra.x, inUmbra.y), 12); // a wider part is filled
                }
            }
        }
    }
}

TEST(SkyView, TwoColourSunJustTouchedByTheMoonStaysLit) {
    // First contact in two colours: the discs overlap by a fraction of a
    // pixel, or by a few pixels. Only the covered part turns black, never
    // the whole Sun.
    constexpr double kPi = 3.14159265358979;
    for (const double overlapPixels : {0.2, 0.5, 0.9, 1.4, 4.0}) {
        for (const double degrees : {0.0, 90.0, 45.0, 200.0, 300.0}) {
            SCOPED_TRACE(::testing::Message() << overlapPixels << " " << degrees);
            SkyRun r("", 13);
            // The view of a Moon about half a degree off: find the scale
            // first, then place the Moon that far inside the Sun's disc.
            SkyState sky = craftedSky(100, 30, 100.5, 30);
            const ViewGeometry first =
                computeViewGeometry(sky, false, 0, viewConstantsFor(13).shape);
            const double separation = first.targetDiscRadius + first.moonDiscRadius -
                                      overlapPixels * first.degreesPerPixel;
            const double angle = degrees * kPi / 180;
            sky.moonAzimuth = 100 + separation * std::cos(angle);
            sky.moonAltitude = 30 + separation * std::sin(angle);
            drawCrafted(r, sky, false, 0);
            ASSERT_TRUE(discsOverlap(r.state.sky.view));
            const Pixel sun = targetCentre(r);
            EXPECT_EQ(r.pixel(sun.x, sun.y), 1);
        }
    }
}

TEST(SkyView, SeaHorizonOnlyInTheInnerPartOfThePlot) {
    struct Case {
        double sunAltitude, dip;
        bool drawn;
    };
    // The plot is about 7.3 degrees high around the Sun (Moon 3 degrees off).
    for (const Case& c : {Case{0.5, -0.32, true}, Case{3.5, -0.32, false}}) {
        SCOPED_TRACE(c.sunAltitude);
        SkyRun r("");
        drawCrafted(r, craftedSky(100, c.sunAltitude, 100, c.sunAltitude + 3), false, 0, c.dip);
        const Pixel horizon = pixelOf(r, 100 + 1, c.dip);
        EXPECT_EQ(r.pixel(horizon.x, horizon.y) == 7, c.drawn);
    }
}

TEST(SkyView, AltitudeLabelsBelowTheNadirAreLeftOut) {
    SkyRun r("");
    drawCrafted(r, craftedSky(100, -88, 100, -85), false, 0);
    // The lowest marks lie below -90: their rows are empty.
    EXPECT_EQ(r.text(27, 1, 6), "      ");
    EXPECT_EQ(r.text(5, 1, 1), "-");
}

} // namespace
} // namespace vesk::umbrix::testing
