// Drawing on MAPPA's map; see map_lines.hpp.
#include "outside/mappa/map_lines.hpp"

#include "platform/font.hpp"
#include "platform/machine.hpp"

#include <algorithm>
#include <cmath>

namespace vesk::outside {

namespace {

using eclipse::GeoPoint;

/// A dashed or solid stretch between two pixels; `phase` counts the pixels
/// drawn along the whole line, so that the dashes run on across places.
void dashedSegment(platform::Machine& m, double x1, double y1, double x2, double y2,
                   const LineStyle& style, int& phase) {
    const bool solid = style.dashes == 0xFFFF && style.dashLength == 16;
    if (solid) {
        m.line(x1, y1, x2, y2, style.colour);
        if (style.thick) {
            m.line(x1, y1 + 1, x2, y2 + 1, style.colour);
        }
        return;
    }
    // Wholly beside the map: nothing to draw, only the phase moves on.
    const int steps = static_cast<int>(std::ceil(std::max(std::fabs(x2 - x1), std::fabs(y2 - y1))));
    const bool beside =
        (x1 < mapLeft && x2 < mapLeft) || (x1 >= mapLeft + mapWidth && x2 >= mapLeft + mapWidth) ||
        (y1 < mapTop && y2 < mapTop) || (y1 >= mapTop + mapHeight && y2 >= mapTop + mapHeight);
    if (beside) {
        phase += steps;
        return;
    }
    for (int i = 0; i < steps; ++i) {
        const double f = static_cast<double>(i) / steps;
        if ((style.dashes >> (phase % style.dashLength)) & 1u) {
            const double x = x1 + f * (x2 - x1), y = y1 + f * (y2 - y1);
            m.point(x, y, style.colour);
            if (style.thick) {
                m.point(x, y + 1, style.colour);
            }
        }
        ++phase;
    }
}

/// A polygon's corner on the screen.
struct ScreenPoint {
    double x = 0, y = 0;
};

/// Fills the rows of pixels inside `polygon` (even-odd), each pixel whose
/// centre lies inside, and a span thinner than a pixel as its nearest one.
void fillPolygon(platform::Machine& m, const std::vector<ScreenPoint>& polygon, int colour) {
    double top = 1e300, bottom = -1e300, left = 1e300, right = -1e300;
    for (const ScreenPoint& p : polygon) {
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
        left = std::min(left, p.x);
        right = std::max(right, p.x);
    }
    if (right < mapLeft || left >= mapLeft + mapWidth) {
        return;
    }
    const int firstRow = std::max(mapTop, static_cast<int>(std::floor(top)));
    const int lastRow = std::min(mapTop + mapHeight - 1, static_cast<int>(std::ceil(bottom)));
    std::vector<double> crossings;
    for (int row = firstRow; row <= lastRow; ++row) {
        const double y = row + 0.5;
        crossings.clear();
        for (std::size_t i = 0; i < polygon.size(); ++i) {
            const ScreenPoint& a = polygon[i];
            const ScreenPoint& b = polygon[(i + 1) % polygon.size()];
            if ((a.y <= y) != (b.y <= y)) {
                crossings.push_back(a.x + (y - a.y) / (b.y - a.y) * (b.x - a.x));
            }
        }
        std::sort(crossings.begin(), crossings.end());
        for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
            int from = static_cast<int>(std::ceil(crossings[i] - 0.5));
            int to = static_cast<int>(std::floor(crossings[i + 1] - 0.5));
            if (to < from) {
                from = to = static_cast<int>(std::floor((crossings[i] + crossings[i + 1]) / 2));
            }
            from = std::max(from, mapLeft);
            to = std::min(to, mapLeft + mapWidth - 1);
            if (from <= to) {
                m.line(from, row, to, row, colour);
            }
        }
    }
}

} // namespace

void drawGeoLine(platform::Machine& m, const MapView& view, const std::vector<GeoPoint>& places,
                 const LineStyle& style) {
    int phase = 0;
    for (std::size_t i = 1; i < places.size(); ++i) {
        const double x1 = view.xOf(places[i - 1].longitude), y1 = view.yOf(places[i - 1].latitude);
        const double x2 = view.xOf(places[i].longitude), y2 = view.yOf(places[i].latitude);
        if (std::fabs(x2 - x1) > 180.0 * view.scale()) {
            continue; // the two ends lie on either side of the map's edge
        }
        dashedSegment(m, x1, y1, x2, y2, style, phase);
    }
}

// The band's outline runs along the northern line and back along the
// southern one, its longitudes unwrapped from the first place taken in the
// turn nearest the map's centre; where it reaches past an edge of the world
// its copies a turn east and west fill the rest.
void fillBand(platform::Machine& m, const MapView& view, const std::vector<GeoPoint>& north,
              const std::vector<GeoPoint>& south, int colour) {
    if (north.empty() || south.empty()) {
        return;
    }
    std::vector<GeoPoint> outline = north;
    outline.insert(outline.end(), south.rbegin(), south.rend());
    std::vector<ScreenPoint> polygon;
    polygon.reserve(outline.size());
    const double centreX = mapLeft + mapWidth / 2.0;
    double longitude =
        view.centreLongitude + longitudeStep(outline[0].longitude - view.centreLongitude);
    double last = outline[0].longitude;
    for (const GeoPoint& p : outline) {
        longitude += longitudeStep(p.longitude - last);
        last = p.longitude;
        polygon.push_back(
            {centreX + (longitude - view.centreLongitude) * view.scale(), view.yOf(p.latitude)});
    }
    const double turn = 360.0 * view.scale();
    for (double shift : {-turn, 0.0, turn}) {
        std::vector<ScreenPoint> copy = polygon;
        for (ScreenPoint& p : copy) {
            p.x += shift;
        }
        fillPolygon(m, copy, colour);
    }
}

void drawSmallLabel(platform::Machine& m, int x, int y, const std::string& text, int colour,
                    int rim) {
    const platform::FontSet& font = platform::fonts();
    for (int pass = 0; pass < 2; ++pass) {
        for (std::size_t i = 0; i < text.size(); ++i) {
            const platform::Glyph8& glyph = font.glyph8(static_cast<std::uint8_t>(text[i]));
            for (int row = 0; row < 8; ++row) {
                for (int column = 0; column < 8; ++column) {
                    if (!((glyph[row] << column) & 0x80)) {
                        continue;
                    }
                    const int px = x + 8 * static_cast<int>(i) + column, py = y + row;
                    if (pass == 1) {
                        m.point(px, py, colour);
                        continue;
                    }
                    for (int dy = -1; dy <= 1; ++dy) {
                        for (int dx = -1; dx <= 1; ++dx) {
                            m.point(px + dx, py + dy, rim);
                        }
                    }
                }
            }
        }
    }
}

} // namespace vesk::outside
