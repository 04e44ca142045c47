// Choosing a place on MAPPA's map: the place the panel describes (the site
// of the site file, or a point chosen on the map), and the cross that
// chooses a point: Tab gives the arrows to the cross, which they move four
// pixels a press, Enter sets the point under it, Tab or Esc give the arrows
// back to the map; a left click on the map sets the point at once where the
// mouse is used; "S" goes back to the site.
#pragma once

#include "outside/mappa/map_view.hpp"
#include "platform/raster.hpp"

#include <optional>
#include <string>

namespace vesk::platform {
class Machine;
}

namespace vesk::outside {

/// Pixels the cross moves at each press of an arrow.
inline constexpr int crossStep = 4;

/// The place the panel describes.
struct ChosenPlace {
    bool isSite = true;   ///< the site of the site file; otherwise a point of the map
    double latitude = 0;  ///< degrees, north positive (a point's)
    double longitude = 0; ///< degrees, east positive, -180 to 180
};

/// The cross while the arrows move it: a pixel of the map area.
struct MapCross {
    bool active = false;
    int x = mapLeft + mapWidth / 2;
    int y = mapTop + mapHeight / 2;
};

/// The place under a pixel of the map area.
ChosenPlace pointAt(const MapView& view, int x, int y);

/// True when the pixel (x, y) lies in the map area.
bool inMapArea(int x, int y);

/// Puts the cross on the pixel of `place` when the map shows it, else on
/// the map's centre, and gives it the arrows.
void startCross(MapCross& cross, const MapView& view, double latitude, double longitude);

/// Moves the cross by (dx, dy) steps (x right, y down), kept in the map area.
void moveCross(MapCross& cross, int dx, int dy);

/// What a key did to the choice of the place.
enum class PointerAnswer {
    none,       ///< not a key of the pointer
    kept,       ///< a key of the pointer that changed nothing (the cross at the map's edge)
    crossMoved, ///< the cross moved: the panel follows it
    changed     ///< the cross appeared or went, or the place changed: draw the map again
};

/// Answers a key (upper-cased letters) for the cross and the chosen place:
/// Tab, the arrows and Enter and Esc while the cross is active, "S".
PointerAnswer answerPointerKey(const std::string& key, const MapView& view, MapCross& cross,
                               ChosenPlace& chosen);

/// The place the panel describes now: under the cross while it is active,
/// else the chosen place; the site's coordinates fill in the site's.
ChosenPlace placeShown(const MapCross& cross, const MapView& view, const ChosenPlace& chosen,
                       double siteLatitude, double siteLongitude);

/// The pixels under a marker drawn at (x, y), kept to put them back.
struct MarkerBackground {
    bool held = false;
    int x = 0, y = 0; ///< the block's top-left pixel
    platform::PixelBlock block;
};

/// Half the size of the cross's mark, pixels.
inline constexpr int crossHalf = 9;

/// Draws the cross's mark (white, with a black rim, open in the middle) at
/// (x, y), keeping what it covers in `under`.
void drawCrossMark(platform::Machine& m, int x, int y, MarkerBackground& under);

/// Puts back what the last mark covered.
void eraseCrossMark(platform::Machine& m, MarkerBackground& under);

} // namespace vesk::outside
