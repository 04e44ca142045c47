// The curves beside the path; see map_curves.hpp.
#include "outside/mappa/map_curves.hpp"

#include "platform/machine.hpp"

#include <cmath>
#include <cstdio>

namespace vesk::outside {

namespace {

using eclipse::GeoLine;
using eclipse::GeoPoint;

/// Colours of the labels and their rims.
constexpr int timeColour = 15, magnitudeColour = 14, rimColour = 0;

// The right and bottom edges are exclusive: x = mapLeft + mapWidth is already one pixel outside.
bool onMap(double x, double y) {
    return x >= mapLeft && x < mapLeft + mapWidth && y >= mapTop && y < mapTop + mapHeight;
}

} // namespace

bool LabelSpace::take(int x, int y, int width, int height) {
    if (x < mapLeft || y < mapTop || x + width > mapLeft + mapWidth ||
        y + height > mapTop + mapHeight) {
        return false;
    }
    // Old and new boxes both carry the margin of 2, so labels stay at least 4 pixels apart. A
    // label at x 100 with width 20 holds 98 to 122; on the same row one at 124 is accepted and one
    // at 123 refused. The margin does not count against the map's edge, tested above with the bare
    // label.
    const Box box{x - 2, y - 2, x + width + 2, y + height + 2};
    for (const Box& b : taken) {
        if (box.x1 < b.x2 && b.x1 < box.x2 && box.y1 < b.y2 && b.y1 < box.y2) {
            return false;
        }
    }
    // Only an accepted label is recorded; a refused one leaves the list as it was, so the caller
    // may try another position.
    taken.push_back(box);
    return true;
}

void drawHorizonCurves(platform::Machine& m, const MapView& view, const MapCurves& curves) {
    for (const GeoLine& line : curves.horizon.risingSetting) {
        drawGeoLine(m, view, line, curveStyle::risingSetting);
    }
    for (const GeoLine& line : curves.horizon.maximumOnHorizon) {
        drawGeoLine(m, view, line, curveStyle::maximumOnHorizon);
    }
}

void drawMagnitudeLines(platform::Machine& m, const MapView& view, const MapCurves& curves,
                        LabelSpace& labels) {
    const double centreX = mapLeft + mapWidth / 2.0, centreY = mapTop + mapHeight / 2.0;
    for (const eclipse::MagnitudeLine& magnitude : curves.magnitudes) {
        char text[8];
        std::snprintf(text, sizeof text, "%.1f", magnitude.magnitude);
        for (const auto* side : {&magnitude.north, &magnitude.south}) {
            for (const GeoLine& line : *side) {
                drawGeoLine(m, view, line, curveStyle::magnitude);
                // The label on the line's place nearest the centre of the map.
                double best = 1e300, bestX = 0, bestY = 0;
                for (const GeoPoint& p : line) {
                    const double x = view.xOf(p.longitude), y = view.yOf(p.latitude);
                    const double d = std::hypot(x - centreX, y - centreY);
                    // Only the line's own points are candidates, not the stretches between them.
                    // If none lies on the map, best keeps its starting value and the line gets no
                    // label.
                    if (onMap(x, y) && d < best) {
                        best = d;
                        bestX = x;
                        bestY = y;
                    }
                }
                // Centres the label on the chosen point: half its width to the left and half its 8
                // pixels up.
                const int x = static_cast<int>(bestX) - labelWidth(text) / 2;
                const int y = static_cast<int>(bestY) - 4;
                if (best < 1e300 && labels.take(x, y, labelWidth(text), 8)) {
                    drawSmallLabel(m, x, y, text, magnitudeColour, rimColour);
                }
            }
        }
    }
}

void drawCentralTimes(platform::Machine& m, const MapView& view,
                      const std::vector<TimedPlace>& central, LabelSpace& labels) {
    const int everyMinutes = view.zoom == 1 ? 60 : 15;
    for (std::size_t i = 0; i < central.size(); ++i) {
        const TimedPlace& row = central[i];
        // Rounding to the minute absorbs small errors in the decimal hour: 18.2501 h is 1095.006
        // minutes, taken as 1095, a multiple of 15. Nothing is interpolated, so a mark appears
        // only where the table has a row at that minute.
        const long minute = std::lround(row.hourUt * 60.0);
        if (minute % everyMinutes != 0) {
            continue;
        }
        const double x = view.xOf(row.place.longitude), y = view.yOf(row.place.latitude);
        if (!onMap(x, y)) {
            continue;
        }
        // The line's direction here, from the rows either side.
        const TimedPlace& before = central[i > 0 ? i - 1 : i];
        // At either end of the path the row itself stands in for the missing neighbour, so the
        // direction comes from one side only.
        const TimedPlace& after = central[i + 1 < central.size() ? i + 1 : i];
        double dx = view.xOf(after.place.longitude) - view.xOf(before.place.longitude);
        double dy = view.yOf(after.place.latitude) - view.yOf(before.place.latitude);
        const double length = std::hypot(dx, dy);
        // A lone row has no direction and would divide by zero below. Neighbours more than half
        // the world's width apart lie across the map's edge, and their difference would point the
        // wrong way.
        if (length == 0 || length > 180.0 * view.scale()) {
            continue;
        }
        dx /= length;
        dy /= length;
        // A tick across the line, as wide as the band and a little more.
        const double halfWidth =
            std::max(4.0, std::hypot(view.xOf(row.north.longitude) - view.xOf(row.south.longitude),
                                     view.yOf(row.north.latitude) - view.yOf(row.south.latitude)) /
                                  2 +
                              3);
        // (-dy, dx) is the unit vector across the path. Where the path runs due east and its edges
        // are 20 pixels apart, halfWidth is 13 and the tick is vertical, 13 pixels each way.
        // Without limits the edges coincide and the minimum of 4 applies.
        m.line(x - dy * halfWidth, y + dx * halfWidth, x + dy * halfWidth, y - dx * halfWidth,
               timeColour);
        // Adding a day before the second remainder brings negative minutes into range: -30 becomes
        // 1410, shown as 23:30, and 1470 becomes 0:30.
        const long shown = ((minute % 1440) + 1440) % 1440;
        char text[8];
        std::snprintf(text, sizeof text, "%ld:%02ld", shown / 60, shown % 60);
        // Beyond the tick's end, on the side above on the map first, or
        // below when that is taken: the box's centre out along the tick by
        // half the box's extent that way.
        const int width = labelWidth(text);
        // Screen y grows downward, so the first side is the one that makes oy zero or negative,
        // whichever way the path runs.
        for (double side : {dx >= 0 ? 1.0 : -1.0, dx >= 0 ? -1.0 : 1.0}) {
            const double ox = side * dy, oy = -side * dx; // unit, across the line
            // For a path running due east only the half height counts: 13 + 2 + 4 puts the label's
            // centre 19 pixels above the line. For one running due south half the width counts in
            // its place.
            const double reach = halfWidth + 2 + std::fabs(ox) * width / 2.0 + std::fabs(oy) * 4;
            const int lx = static_cast<int>(std::lround(x + ox * reach - width / 2.0));
            const int ly = static_cast<int>(std::lround(y + oy * reach - 4));
            // If both sides are refused the tick stays without a time.
            if (labels.take(lx, ly, width, 8)) {
                drawSmallLabel(m, lx, ly, text, timeColour, rimColour);
                break;
            }
        }
    }
}

} // namespace vesk::outside
