// Choosing a place on the map; see map_pointer.hpp.
#include "outside/mappa/map_pointer.hpp"

#include "platform/machine.hpp"

#include <algorithm>
#include <cmath>

namespace vesk::outside {

namespace {

// Turns key presses into a place on the map and paints the cross that aims at it. The caller owns
// the state: answerPointerKey changes the MapCross and the ChosenPlace it is handed, and its
// answer tells how much to draw again. placeShown then settles which of the two to describe, the
// cross winning while it is active. drawCrossMark saves the pixels it covers, and eraseCrossMark
// has to put them back before the next mark is drawn, since a MarkerBackground holds one block.
constexpr int white = 15, black = 0;

/// The block of the map area round (x, y) that a mark there can cover.
platform::PixelRect markRect(int x, int y) {
    // The extra pixel is for the rim: with crossHalf at 9, a mark at x = 100 away from the edges
    // gives columns 90 to 110, both included.
    return {std::max(mapLeft, x - crossHalf - 1), std::max(mapTop, y - crossHalf - 1),
            std::min(mapLeft + mapWidth - 1, x + crossHalf + 1),
            std::min(mapTop + mapHeight - 1, y + crossHalf + 1)};
}

} // namespace

bool inMapArea(int x, int y) {
    return x >= mapLeft && x < mapLeft + mapWidth && y >= mapTop && y < mapTop + mapHeight;
}

ChosenPlace pointAt(const MapView& view, int x, int y) {
    ChosenPlace place;
    place.isSite = false;
    // A row that the view places beyond a pole counts as the pole itself.
    place.latitude = std::clamp(view.latitudeAt(y), -90.0, 90.0);
    place.longitude = view.longitudeAt(x);
    return place;
}

void startCross(MapCross& cross, const MapView& view, double latitude, double longitude) {
    const double x = view.xOf(longitude), y = view.yOf(latitude);
    cross.active = true;
    // Floor rather than a bare cast, which rounds toward zero and would take -0.5 for pixel 0.
    if (inMapArea(static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y)))) {
        cross.x = static_cast<int>(std::floor(x));
        cross.y = static_cast<int>(std::floor(y));
    } else {
        cross.x = mapLeft + mapWidth / 2;
        cross.y = mapTop + mapHeight / 2;
    }
}

void moveCross(MapCross& cross, int dx, int dy) {
    cross.x = std::clamp(cross.x + dx * crossStep, mapLeft, mapLeft + mapWidth - 1);
    cross.y = std::clamp(cross.y + dy * crossStep, mapTop, mapTop + mapHeight - 1);
}

PointerAnswer answerPointerKey(const std::string& key, const MapView& view, MapCross& cross,
                               ChosenPlace& chosen) {
    const int scanCode = platform::scanCodeOf(key);
    if (key == "\t") {
        if (cross.active) {
            cross.active = false;
        } else {
            startCross(cross, view, chosen.latitude, chosen.longitude);
        }
        return PointerAnswer::changed;
    }
    if (key == "S") {
        chosen = ChosenPlace{};
        cross.active = false;
        return PointerAnswer::changed;
    }
    // Tab and S are answered above in either state; without an active cross the arrows, Enter and
    // Esc stay free for the caller.
    if (!cross.active) {
        return PointerAnswer::none;
    }
    if (key == "\r") {
        chosen = pointAt(view, cross.x, cross.y);
        cross.active = false;
        return PointerAnswer::changed;
    }
    if (key == "\x1b") {
        cross.active = false;
        return PointerAnswer::changed;
    }
    const MapCross before = cross;
    if (scanCode == platform::scan::Left) {
        moveCross(cross, -1, 0);
    } else if (scanCode == platform::scan::Right) {
        moveCross(cross, 1, 0);
    } else if (scanCode == platform::scan::Up) {
        moveCross(cross, 0, -1);
    } else if (scanCode == platform::scan::Down) {
        moveCross(cross, 0, 1);
    } else {
        return PointerAnswer::none;
    }
    // At the map's edge the cross stays: nothing to draw again.
    const bool moved = cross.x != before.x || cross.y != before.y;
    return moved ? PointerAnswer::crossMoved : PointerAnswer::kept;
}

ChosenPlace placeShown(const MapCross& cross, const MapView& view, const ChosenPlace& chosen,
                       double siteLatitude, double siteLongitude) {
    if (cross.active) {
        return pointAt(view, cross.x, cross.y);
    }
    // The site's entry carries no coordinates of its own (S resets them to 0), so the caller's are
    // filled in.
    if (chosen.isSite) {
        return {true, siteLatitude, siteLongitude};
    }
    return chosen;
}

void drawCrossMark(platform::Machine& m, int x, int y, MarkerBackground& under) {
    const platform::PixelRect r = markRect(x, y);
    under.held = true;
    under.x = r.x1;
    under.y = r.y1;
    // Captured before any line is drawn, or the block would hold the mark itself.
    under.block = m.capture(r.x1, r.y1, r.x2, r.y2);
    // Four arms from 3 to crossHalf pixels out, each with a black rim.
    for (int pass = 0; pass < 2; ++pass) {
        const int colour = pass == 0 ? black : white;
        for (int sign : {-1, 1}) {
            for (int w = -1; w <= 1; ++w) {
                if (pass == 1 && w != 0) {
                    continue;
                }
                // The black pass draws three lines side by side from 2 to 10 pixels out, then the
                // white pass one line from 3 to 9 over them, which leaves a black pixel all round
                // each arm.
                const int from = 3 - (pass == 0 ? 1 : 0), to = crossHalf + (pass == 0 ? 1 : 0);
                m.line(x + sign * from, y + w, x + sign * to, y + w, colour);
                m.line(x + w, y + sign * from, x + w, y + sign * to, colour);
            }
        }
    }
}

void eraseCrossMark(platform::Machine& m, MarkerBackground& under) {
    // Clearing the flag makes a second erase do nothing, so an old block is not painted over a
    // newer map.
    if (under.held) {
        m.drawBlock(under.x, under.y, under.block);
        under.held = false;
    }
}

} // namespace vesk::outside
