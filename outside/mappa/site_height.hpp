// The height of the site of the site file, asked on MAPPA's key line with
// "H" (the site file holds none): the local circumstances of the site are
// computed at it.
#pragma once

#include "outside/mappa/mappa_state.hpp"

namespace vesk::outside {

/// The highest site the panel takes, metres.
inline constexpr double largestSiteHeight = 12000;

/// Asks for the site's height on the key line (row 30): a field of five
/// characters with the height so far; Enter takes a height of 0 to
/// largestSiteHeight metres (another one beeps and asks again), Esc keeps
/// the height. The caller redraws the screen.
void askSiteHeight(MappaState& state);

} // namespace vesk::outside
