// The screens of MAPPA in the 640x480 16-colour form: the map (title line,
// land and sea, graticule, the path and the curves beside it, the greatest
// eclipse, the site and the point chosen, the panel under the map and the
// key line) and the screen saying why there is no map.
#pragma once

#include "outside/mappa/mappa_state.hpp"

namespace vesk::outside {

/// Colours of the map, 0-15.
namespace mapColour {
inline constexpr int sea = 1, land = 2, coast = 10, grid = 11;
inline constexpr int umbralBand = 4, umbralLimit = 12, centralLine = 15;
inline constexpr int greatest = 15, site = 13, polar = 0;
} // namespace mapColour

/// The text rows of the panel under the map, and the top and bottom pixel
/// rows of its frames: the first row of text row 22 and the last of row 29.
inline constexpr int panelTopRow = 22, panelBottomRow = 29;
inline constexpr int panelFrameTop = 336, panelFrameBottom = 463;

/// Draws the whole map screen for `state.view`.
void drawMapScreen(MappaState& state);

/// Draws again only what the place shown changes: the cross's mark (the
/// map under its last place put back) and the place panel.
void drawPlaceChange(MappaState& state);

/// Draws the screen that says why there is no map (`state.failure`).
void drawFailureScreen(MappaState& state);

} // namespace vesk::outside
