// Drawing on MAPPA's map: lines through places in a style (colour,
// thickness, dashes), broken where they cross the map's edge, a polygon
// between two lines filled as one, and small labels of the 8x8 font drawn
// over the map with a dark rim.
#pragma once

#include "eclipse_geometry/fundamental_plane.hpp"
#include "outside/mappa/map_view.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace vesk::platform {
class Machine;
}

namespace vesk::outside {

/// How a line is drawn.
struct LineStyle {
    int colour = 15;    ///< 0-15
    bool thick = false; ///< two pixels high
    /// Pixels on and off along the line, from the lowest bit, repeating
    /// every `dashLength` pixels (0xFFFF and 16: solid).
    std::uint32_t dashes = 0xFFFF;
    int dashLength = 16;
};

/// A line through `places` on the map of `view` (clipped to the viewport
/// set by the caller), broken where two places lie on either side of the
/// map's edge (a step of more than half the world).
void drawGeoLine(platform::Machine& m, const MapView& view,
                 const std::vector<eclipse::GeoPoint>& places, const LineStyle& style);

/// Fills the region between `north` and `south` (two lines in the same
/// order along a band) in `colour` as one polygon, row of pixels by row,
/// within the map area; the band may cross the map's edge.
void fillBand(platform::Machine& m, const MapView& view,
              const std::vector<eclipse::GeoPoint>& north,
              const std::vector<eclipse::GeoPoint>& south, int colour);

/// The size of a small label in pixels: 8 wide a character, 8 high.
inline int labelWidth(const std::string& text) {
    return 8 * static_cast<int>(text.size());
}

/// Draws `text` (ASCII) with the 8x8 font, its top-left pixel at (x, y),
/// glyph pixels in `colour` and a rim of `rim` round them, over what is
/// there (the viewport clips it).
void drawSmallLabel(platform::Machine& m, int x, int y, const std::string& text, int colour,
                    int rim);

} // namespace vesk::outside
