// The sky view: three header lines, the plot of the sky around the Sun (or
// the centre of the Earth's shadow) with its frame and scales, the discs or
// the shadow circles, the sea horizon, the verdict and the key line.
#include "astro/angles.hpp"
#include "astro/julian_day.hpp"
#include "common/number_templates.hpp"
#include "platform/cp437.hpp"
#include "platform/machine.hpp"
#include "umbrix/screens/eclipse_texts.hpp"
#include "umbrix/screens/sky_screens.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace vesk::umbrix {

namespace {

using platform::Colour;
using platform::indexOf;

constexpr int kWhite = indexOf(Colour::white);

std::string format(const std::string& templateText, const std::vector<common::TemplateValue>& v) {
    return common::formatWithTemplate(templateText, v);
}

/// Writes `text` at (row, column): in `vgaColour` in VGA, in white in the
/// two-colour form.
void writeViewText(UmbrixState& state, int row, int column, Colour vgaColour,
                   const std::string& text) {
    writeAt(state.frame.machine, row, column, state.vgaForm() ? indexOf(vgaColour) : kWhite, text);
}

/// An azimuth label's value brought into 0-360.
double labelAzimuth(double azimuth) {
    if (azimuth < 0) {
        return azimuth + 360;
    }
    if (azimuth > 360) {
        return azimuth - 360;
    }
    return azimuth;
}

/// Rows 1 to 3: date, local time, U.T., local sidereal time and site; T.D.T.
/// - U.T.; the Moon's azimuth and altitude.
void writeHeaderLines(UmbrixState& state) {
    platform::Machine& m = state.frame.machine;
    const SkySession& s = state.sky;
    const astro::CalendarDate date = astro::calendarFromJde(s.moment.midnightJd);
    const double ut = astro::reduceHours(s.moment.universalHours);
    const double utHours = std::trunc(ut);
    const astro::HoursMinutesSeconds lst = astro::radiansToHms(s.sky.siderealTime);
    writeViewText(state, 1, 1, Colour::yellow,
                  format(platform::cp437FromUtf8("D.:##/##/#### & L.T.:##h##.#m U.T.:##h##.#m "
                                                 "L.S.T.:##h##.##m L:+###.## φ:+##.##"),
                         {static_cast<double>(date.month), static_cast<double>(date.day),
                          shownYear(date.year), eraMarkOf(state.search.searchYear),
                          s.input.localHour, shownMinutes(s.input.localMinutes, 1), utHours,
                          shownMinutes((ut - utHours) * 60, 1), lst.hours,
                          shownMinutes(lst.minutes + lst.seconds / 60, 2), s.input.longitude,
                          s.input.latitude}));
    m.locate(2, 1);
    m.print(std::string(17, ' '));
    m.locate(2, 27);
    m.print(format("T.D.T. - U.T.=+####.#####m", {state.search.deltaTDays * 1440}));
    const std::string gap(38, ' ');
    const std::string line3 = state.vgaForm()
                                  ? "Moon Azimuth: ###.##" + gap + "Moon Height : +##.##"
                                  : "Azimuth Moon: ###.##" + gap + "Height Moon : +##.##";
    writeViewText(state, 3, 1, Colour::lightRed,
                  format(line3, {s.sky.moonAzimuth, s.sky.moonAltitude}));
}

/// The frame of the plot and the four marks pointing at the target.
void drawFrameAndCentreMarks(UmbrixState& state) {
    platform::Machine& m = state.frame.machine;
    const ViewGeometry& v = state.sky.view;
    const double mark = 7 * v.tickUnit;
    const double altitude = state.sky.sky.targetAltitude;
    m.box(v.viewRight, v.viewTop, v.viewLeft, v.viewBottom, kWhite, false);
    m.line(v.viewRight, altitude, v.viewRight - mark, altitude, kWhite);
    m.line(v.viewLeft, altitude, v.viewLeft + mark, altitude, kWhite);
    m.line(v.targetPlotAzimuth, v.viewTop, v.targetPlotAzimuth, v.viewTop - mark, kWhite);
    m.line(v.targetPlotAzimuth, v.viewBottom, v.targetPlotAzimuth, v.viewBottom + mark, kWhite);
}

/// The altitude marks down the left edge with their labels (VGA: 23 marks
/// at 1/24 of the height, labels on rows 5-27; two-colour: 17 marks at 1/17,
/// rows 6-22). Labels outside -90..90 are left out.
void drawAltitudeScale(UmbrixState& state) {
    platform::Machine& m = state.frame.machine;
    const ViewGeometry& v = state.sky.view;
    const bool vga = state.vgaForm();
    const int marks = vga ? 23 : 17;
    const double spacing = v.viewHeight / (vga ? 24 : 17);
    const int firstRow = vga ? 5 : 6;
    for (int k = 1; k <= marks; ++k) {
        const double a = v.viewTop - k * spacing;
        m.line(v.viewLeft, a, v.viewLeft + 5 * v.tickUnit, a, kWhite);
        if (a > -90 && a < 90) {
            writeViewText(state, firstRow + k - 1, 1, Colour::cyan, format("+##.##", {a}));
        }
    }
}

/// The azimuth marks along the bottom edge (short, short, long eleven
/// times, then short, short) and the twelve labels under them: the left
/// edge and the eleven long marks, each brought into 0-360.
void drawAzimuthScale(UmbrixState& state) {
    platform::Machine& m = state.frame.machine;
    const ViewGeometry& v = state.sky.view;
    constexpr std::array<int, 12> labelColumns = {4, 10, 16, 22, 28, 34, 41, 47, 53, 59, 65, 72};
    const int labelRow = state.vgaForm() ? 29 : 24;
    const double spacing = v.viewWidth / 36;
    writeViewText(state, labelRow, labelColumns[0], Colour::white,
                  format("###.#", {labelAzimuth(v.viewLeft)}));
    int label = 1;
    for (int j = 1; j <= 35; ++j) {
        const double x = v.viewLeft + j * spacing;
        const bool longMark = j % 3 == 0 && j <= 33;
        m.line(x, v.viewBottom, x, v.viewBottom + (longMark ? 5 : 3) * v.tickUnit, kWhite);
        if (longMark) {
            writeViewText(state, labelRow, labelColumns[static_cast<std::size_t>(label)],
                          Colour::white, format("###.#", {labelAzimuth(x)}));
            ++label;
        }
    }
}

/// The centres of the target (Sun or shadow) and of the Moon in the plot,
/// degrees of azimuth and altitude.
struct BodyCentres {
    double targetX, targetY, moonX, moonY;
};

BodyCentres bodyCentres(const SkySession& s) {
    return {s.view.targetPlotAzimuth, s.sky.targetAltitude, s.view.moonPlotAzimuth,
            s.sky.moonAltitude};
}

/// The plot's world coordinates (azimuth and altitude, degrees) as screen
/// pixels, placed as the Machine places what is drawn in the plot window.
struct PlotPixels {
    double worldLeft, worldBottom; ///< degrees at the viewport's lower-left corner
    int screenLeft, screenBottom;  ///< that corner's pixel
    double xScale, yScale;         ///< pixels per degree

    double x(double azimuth) const { return screenLeft + (azimuth - worldLeft) * xScale; }
    double y(double altitude) const { return screenBottom - (altitude - worldBottom) * yScale; }
};

PlotPixels plotPixelsOf(const SkySession& s) {
    const ViewGeometry& v = s.view;
    const ViewConstants& c = s.constants;
    return {v.viewLeft,
            v.viewBottom,
            c.viewportLeft,
            c.viewportBottom,
            (c.viewportRight - c.viewportLeft) / (v.viewRight - v.viewLeft),
            (c.viewportBottom - c.viewportTop) / (v.viewTop - v.viewBottom)};
}

/// The line of centres from the target (the Sun or the shadow centre)
/// toward the Moon, and a circle whose black outline bounds a fill seeded
/// on that line. World coordinates, degrees.
struct SeedLine {
    double originX, originY; ///< the target's centre in the plot
    double angle;            ///< radians, directionAngle
    double circleX, circleY, circleRadius;
};

/// Where a fill bounded by the circle's black outline starts: the distance
/// from the origin along the line, degrees, searched from `from` toward
/// `to` in quarter pixels. The point must be a lit pixel at least 1.5
/// pixels inside the circle as drawn: a seed on the far side of a sliver
/// thinner than that would flood the disc beyond the circle. None when no
/// point qualifies (the sliver is too thin to show).
std::optional<double> fillSeedInside(UmbrixState& state, const SeedLine& line, double from,
                                     double to) {
    const platform::Machine& m = state.frame.machine;
    const PlotPixels plot = plotPixelsOf(state.sky);
    const double centreX = std::nearbyint(plot.x(line.circleX));
    const double centreY = std::nearbyint(plot.y(line.circleY));
    constexpr double margin = 1.5; // pixels inside the drawn circle
    const double a = line.circleRadius * plot.xScale - margin;
    const double b = line.circleRadius * plot.xScale * state.sky.constants.circleAspect - margin;
    const double step = (to >= from ? 0.25 : -0.25) / plot.xScale; // degrees
    if (!(a > 0) || !(b > 0) || !std::isfinite(step) || !std::isfinite(to - from)) {
        return std::nullopt;
    }
    const int steps = static_cast<int>(std::floor((to - from) / step));
    for (int i = 0; i <= steps; ++i) {
        const double d = from + i * step;
        const double x = std::nearbyint(plot.x(line.originX + d * std::cos(line.angle)));
        const double y = std::nearbyint(plot.y(line.originY + d * std::sin(line.angle)));
        const double u = (x - centreX) / a, w = (y - centreY) / b;
        if (u * u + w * w <= 1 && m.pixelAt(static_cast<int>(x), static_cast<int>(y)) != 0) {
            return d;
        }
    }
    return std::nullopt;
}

/// Fills from the point `distance` degrees along the line with `colour` up
/// to black.
void paintAlong(platform::Machine& m, const SeedLine& line, double distance, int colour) {
    m.paint(line.originX + distance * std::cos(line.angle),
            line.originY + distance * std::sin(line.angle), colour, 0);
}

/// The Sun's disc and the Moon's: the Moon darkens what it covers.
void drawSolarBodies(UmbrixState& state) {
    platform::Machine& m = state.frame.machine;
    const SkySession& s = state.sky;
    const ViewGeometry& v = s.view;
    const double aspect = s.constants.circleAspect;
    const auto [sunX, sunY, moonX, moonY] = bodyCentres(s);
    const bool overlap = discsOverlap(v);
    const bool total = isTotal(s.sky, v, false);
    if (state.vgaForm()) {
        const int yellow = indexOf(Colour::yellow), darkGrey = indexOf(Colour::darkGrey);
        m.circle(sunX, sunY, v.targetDiscRadius, yellow, aspect);
        m.paint(sunX, sunY, yellow, yellow);
        m.circle(moonX, moonY, v.moonDiscRadius, overlap ? darkGrey : indexOf(Colour::lightGrey),
                 aspect);
        if (overlap) {
            m.paint(moonX, moonY, darkGrey, darkGrey);
            m.circle(moonX, moonY, v.moonDiscRadius, indexOf(Colour::black), aspect);
        }
        if (total) {
            m.circle(moonX, moonY, v.moonDiscRadius, indexOf(Colour::lightRed), aspect);
        }
        return;
    }
    // Two colours: a white Sun whose covered part turns black.
    m.circle(sunX, sunY, v.targetDiscRadius, kWhite, aspect);
    m.paint(sunX, sunY, 1, kWhite);
    m.circle(moonX, moonY, v.moonDiscRadius, overlap ? 0 : 1, aspect);
    if (overlap) {
        // From halfway between the Sun's limb and the Moon's near limb,
        // toward the Sun's limb.
        const SeedLine line{sunX, sunY, v.directionAngle, moonX, moonY, v.moonDiscRadius};
        const double sunLimb = v.targetDiscRadius;
        if (const std::optional<double> d = fillSeedInside(
                state, line, (sunLimb + (v.separation - v.moonDiscRadius)) / 2, sunLimb)) {
            paintAlong(m, line, *d, 0);
        }
    }
    if (total) {
        m.circle(moonX, moonY, v.moonDiscRadius, kWhite, aspect);
    }
}

/// Two-colour shading of the Moon's disc: the part in the umbra is a sparse
/// dot pattern (one pixel in four lit), the part in the penumbra only a
/// checkerboard (one in two), the rest stays white. Pixels are tested
/// against the same ellipses the circles are drawn with.
void shadeMoonInTwoColours(UmbrixState& state) {
    platform::Machine& m = state.frame.machine;
    const SkySession& s = state.sky;
    const ViewGeometry& v = s.view;
    const ViewConstants& c = s.constants;
    const PlotPixels plot = plotPixelsOf(s);
    const double sx = plot.xScale;
    const double moonX = plot.x(v.moonPlotAzimuth), moonY = plot.y(s.sky.moonAltitude);
    const double shadowX = plot.x(v.targetPlotAzimuth), shadowY = plot.y(s.sky.targetAltitude);
    // Inside the ellipse of a circle of horizontal radius rx pixels.
    const auto inside = [&](double x, double y, double cx, double cy, double rx) {
        const double ry = rx * c.circleAspect;
        if (rx <= 0 || ry <= 0) {
            return false;
        }
        const double dx = (x - cx) / rx, dy = (y - cy) / ry;
        return dx * dx + dy * dy <= 1;
    };
    const double moonRadius = v.moonDiscRadius * sx;
    const double umbraRadius = v.umbraRadius * sx, penumbraRadius = v.penumbraRadius * sx;
    const int left = std::max(c.viewportLeft, static_cast<int>(std::floor(moonX - moonRadius)));
    const int right = std::min(c.viewportRight, static_cast<int>(std::ceil(moonX + moonRadius)));
    const double moonHeight = moonRadius * c.circleAspect;
    const int top = std::max(c.viewportTop, static_cast<int>(std::floor(moonY - moonHeight)));
    const int bottom = std::min(c.viewportBottom, static_cast<int>(std::ceil(moonY + moonHeight)));
    m.resetWorldWindow();
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
            // Keep the outline: only pixels a pixel inside the limb.
            if (!inside(x, y, moonX, moonY, moonRadius - 1) || m.pixelAt(x, y) == 0) {
                continue;
            }
            bool lit = true;
            if (inside(x, y, shadowX, shadowY, umbraRadius)) {
                lit = x % 2 == 0 && y % 2 == 0;
            } else if (inside(x, y, shadowX, shadowY, penumbraRadius)) {
                lit = (x + y) % 2 == 0;
            }
            if (!lit) {
                m.point(x, y, 0);
            }
        }
    }
    setPlotWindow(state);
}

/// The Moon and the two shadow circles of a lunar eclipse; the part of the
/// Moon in the umbra is filled light red.
void drawLunarBodies(UmbrixState& state) {
    platform::Machine& m = state.frame.machine;
    const SkySession& s = state.sky;
    const ViewGeometry& v = s.view;
    const double aspect = s.constants.circleAspect;
    const auto [shadowX, shadowY, moonX, moonY] = bodyCentres(s);
    const bool total = isTotal(s.sky, v, true);
    const int lightCyan = indexOf(Colour::lightCyan), lightRed = indexOf(Colour::lightRed);
    m.circle(moonX, moonY, v.moonDiscRadius, kWhite, aspect);
    m.paint(moonX, moonY, kWhite, kWhite);
    m.circle(shadowX, shadowY, v.umbraRadius, total ? lightCyan : 0, aspect);
    const double nearLimb = v.separation - v.moonDiscRadius;
    if (nearLimb < 0.985 * v.umbraRadius) {
        // From halfway along the part of the line of centres in both the
        // Moon and the umbra, toward the Moon's near limb.
        const SeedLine line{shadowX, shadowY, v.directionAngle, shadowX, shadowY, v.umbraRadius};
        const double farEnd = std::min(v.umbraRadius, v.separation + v.moonDiscRadius);
        if (const std::optional<double> d =
                fillSeedInside(state, line, (nearLimb + farEnd) / 2, nearLimb)) {
            paintAlong(m, line, *d, lightRed);
        }
    }
    if (!state.vgaForm()) {
        shadeMoonInTwoColours(state);
    }
    if (total) {
        m.circle(moonX, moonY, v.moonDiscRadius, indexOf(Colour::lightGrey), aspect);
    }
    m.circle(shadowX, shadowY, v.umbraRadius, lightCyan, aspect);
    m.circle(shadowX, shadowY, v.penumbraRadius, lightRed, aspect);
}

/// The sea horizon, when its dip lies in the inner part of the plot.
void drawSeaHorizon(UmbrixState& state) {
    const ViewGeometry& v = state.sky.view;
    const double dip = state.sky.moment.horizonDip;
    const double margin = 12 * v.tickUnit;
    if (v.viewBottom + margin < dip && dip < v.viewTop - margin) {
        state.frame.machine.line(v.viewLeft + margin, dip, v.viewRight - margin, dip,
                                 indexOf(Colour::lightGrey));
    }
}

/// The verdict as the view writes it: "  VISIBLE  " or "NOT VISIBLE".
const char* visibilityVerdict(bool visible) {
    return visible ? "  VISIBLE  " : "NOT VISIBLE";
}

/// The bottom row: the verdict and the keys.
void writeBottomLine(UmbrixState& state) {
    const SkySession& s = state.sky;
    const bool lunar = lunarEclipses(state);
    const int row = bottomRow(state);
    writeViewText(state, row, 1, Colour::yellow,
                  visibilityVerdict(isEclipseVisible(s.sky, s.view, lunar, s.moment.horizonDip)));
    writeViewText(state, row, 17, Colour::lightRed,
                  std::string("<F1>=Information ,[<Ctrl>+][<Alt>+]<F3>...") +
                      (lunar ? "<F8>" : "<F9>") + ", <Esc>=Exit     ");
}

} // namespace

void computeSkyCircumstances(UmbrixState& state, bool fullRecompute) {
    SkySession& s = state.sky;
    computeCircumstances(s.sky, s.view, fullRecompute, s.input, s.moment, lunarEclipses(state),
                         selectedRecord(state).u, s.constants.shape);
}

void setPlotWindow(UmbrixState& state) {
    platform::Machine& m = state.frame.machine;
    const ViewConstants& c = state.sky.constants;
    const ViewGeometry& v = state.sky.view;
    m.setViewport(c.viewportLeft, c.viewportTop, c.viewportRight, c.viewportBottom);
    m.setWorldWindow(v.viewLeft, v.viewBottom, v.viewRight, v.viewTop);
}

void drawSkyView(UmbrixState& state) {
    platform::Machine& m = state.frame.machine;
    m.setScreenForm(state.vgaForm() ? platform::ScreenForm::Vga16
                                    : platform::ScreenForm::TwoColour);
    m.clearScreen();
    setPlotWindow(state);
    m.locate(1, 1);
    writeHeaderLines(state);
    drawFrameAndCentreMarks(state);
    drawAltitudeScale(state);
    drawAzimuthScale(state);
    if (lunarEclipses(state)) {
        drawLunarBodies(state);
    } else {
        drawSolarBodies(state);
    }
    drawSeaHorizon(state);
    writeBottomLine(state);
}

} // namespace vesk::umbrix
