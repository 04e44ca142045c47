// The site panel of MAPPA: the right half of the panel under the map, where
// the site of the site file is described (and where its local circumstances
// of the eclipse belong).
#pragma once

#include "outside/mappa/mappa_state.hpp"

namespace vesk::outside {

/// The text cells of the site panel: rows 23-29, columns 42-79 (inside the
/// panel's frame).
struct SitePanelArea {
    int top = 23, bottom = 29;
    int left = 42, right = 79;
};

/// Draws the site panel: the site's name and place, then the local
/// circumstances of the eclipse there (local_panel.hpp), within `area`.
void drawSitePanel(MappaState& state, const SitePanelArea& area);

/// The highest site the panel takes, metres.
inline constexpr double largestSiteHeight = 12000;

/// Asks for the site's height on the key line (row 30): a field of five
/// characters with the height so far; Enter takes a height of 0 to
/// largestSiteHeight metres (another one beeps and asks again), Esc keeps
/// the height. The caller redraws the screen.
void askSiteHeight(MappaState& state);

} // namespace vesk::outside
