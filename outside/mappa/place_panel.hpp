// The right half of the panel under MAPPA's map: the place it describes
// (the site of the site file, a point chosen on the map, or the place
// under the cross while it moves) and what it sees of the eclipse: each
// event with its local time, its U.T. and the Sun's altitude, or "below
// the horizon"; sunrise and sunset during the eclipse with the magnitude
// and the obscuration then; the maximum's when it is seen; the duration of
// totality or annularity inside the path; or why nothing is seen.
#pragma once

#include "outside/mappa/local_panel.hpp"
#include "outside/mappa/mappa_state.hpp"

#include <string>
#include <vector>

namespace vesk::outside {

/// The text cells of the place panel: rows 22-29, columns 34-79.
struct PlacePanelArea {
    int top = 22, bottom = 29;
    int left = 34, right = 79;
    int width() const { return right - left + 1; }
};

/// One line of the panel: its text (UTF-8) and colour.
struct PanelLine {
    std::string text;
    int colour = 11;
};

/// The lines under the place's two heading rows, at most `rows` of them,
/// each at most `width` characters: the events in time order, then the
/// magnitude and obscuration at sunrise or sunset and at the maximum when
/// there is room (else on the event's line), or the reason nothing is seen.
std::vector<PanelLine> placePanelLines(const MapPath& path, const PlaceCircumstances& place,
                                       int rows, int width);

/// The place's two heading rows: its name or "Point:" with the latitude
/// and longitude, the zone; the coordinates or "at sea level", the height,
/// and the duration of the central phase inside the path.
std::vector<PanelLine> placeHeadingLines(const PlaceCircumstances& place, bool underCross,
                                         int width);

/// Draws the place panel for the place shown now (under the cross while it
/// is active, else the chosen place), over whatever the area held.
void drawPlacePanel(MappaState& state, const PlacePanelArea& area = {});

} // namespace vesk::outside
