// MAPPA: the map of a central solar eclipse, from the path ECLIPSE computed
// for DATI.DAT. It shows the map in the 640x480 16-colour form whatever the
// site file's screen mode, and answers the keys until Esc or F2 go back to
// the menu.
#include "outside/mappa/mappa_state.hpp"

#include "common/mouse.hpp"
#include "common/page_viewer.hpp"
#include "common/startup.hpp"
#include "outside/mappa/map_drawing.hpp"
#include "outside/mappa/map_print.hpp"
#include "outside/mappa/mappa_help.hpp"
#include "outside/mappa/site_height.hpp"
#include "platform/machine.hpp"

namespace vesk::outside {

namespace {

common::ProgramOptions mappaOptions() {
    common::ProgramOptions options;
    options.name = "MAPPA";
    options.checkLaunchToken = false; // umbrix starts it without the menu's token
    options.nextProgram = "menu";
    options.helpViewer.layout = kMappaHelp.layout;
    return options;
}

/// Every place of the path worth seeing when zoomed on it: the central line
/// with its limits, or the partial region when there is no central line.
std::vector<eclipse::GeoPoint> placesToShow(const MapPath& path) {
    std::vector<eclipse::GeoPoint> places;
    for (const eclipse::PathRow& row : path.central) {
        for (const auto& p : {row.point, row.north, row.south}) {
            if (p) {
                places.push_back(*p);
            }
        }
    }
    if (places.empty()) {
        for (const auto* rows : {&path.penumbraNorth, &path.penumbraSouth}) {
            for (const eclipse::PathRow& row : *rows) {
                places.push_back(*row.point);
            }
        }
        if (path.greatest.point) {
            places.push_back(*path.greatest.point);
        }
    }
    return places;
}

/// The view of the path: the whole of it when it fits at a zoom of 2 or
/// more, else (a path over a pole, a partial eclipse over a hemisphere) the
/// part around greatest eclipse at a zoom of 2.
MapView pathView(const MapPath& path) {
    const eclipse::GeoPoint greatest = path.greatest.point.value_or(eclipse::GeoPoint{});
    MapView view = viewAround(placesToShow(path), greatest.longitude);
    if (view.zoom == 1) {
        view = clampedView(MapView{greatest.longitude, greatest.latitude, 2});
    }
    return view;
}

/// Moves the view by a quarter of its size: dx, dy in quarters (east, north).
void moveView(MapView& view, int dx, int dy) {
    view.centreLongitude += dx * mapWidth / 4.0 / view.scale();
    view.centreLatitude += dy * mapHeight / 4.0 / view.scale();
    view = clampedView(view);
}

/// Answers one key on the map; false when the view did not change.
bool answerMapKey(MappaState& state, const std::string& key) {
    MapView& view = state.view;
    const double greatestLongitude =
        state.path->greatest.point ? state.path->greatest.point->longitude : 0.0;
    const int scanCode = platform::scanCodeOf(key);
    if (key == "Z") {
        state.zoomedOnPath = !state.zoomedOnPath;
        view = state.zoomedOnPath ? pathView(*state.path) : wholeWorld(greatestLongitude);
    } else if (key == "W" || scanCode == platform::scan::Home) {
        state.zoomedOnPath = false;
        view = wholeWorld(greatestLongitude);
    } else if ((key == "+" || scanCode == platform::scan::PgUp) && view.zoom < largestZoom) {
        view.zoom *= 2;
        view = clampedView(view);
    } else if ((key == "-" || scanCode == platform::scan::PgDn) && view.zoom > 1) {
        view.zoom /= 2;
        view = clampedView(view);
    } else if (scanCode == platform::scan::Left) {
        moveView(view, -1, 0);
    } else if (scanCode == platform::scan::Right) {
        moveView(view, 1, 0);
    } else if (scanCode == platform::scan::Up) {
        moveView(view, 0, 1);
    } else if (scanCode == platform::scan::Down) {
        moveView(view, 0, -1);
    } else if (key == "P") {
        printPathTable(state);
        return false;
    } else if (key == "H") {
        askSiteHeight(state);
    } else if (key == "M") {
        state.showMagnitudes = !state.showMagnitudes;
    } else {
        return false;
    }
    return true;
}

/// A left click on the map chooses the point under the mouse; true when
/// it did (the screen is to be drawn again).
bool answerClick(MappaState& state, int& lastButtons) {
    common::ProgramFrame& frame = state.frame;
    int buttons = 0, x = 0, y = 0;
    common::readMouse(frame.machine, frame.mouse, buttons, x, y);
    const bool pressed = (buttons & 1) != 0 && (lastButtons & 1) == 0;
    lastButtons = buttons;
    if (!pressed || !state.path || !inMapArea(x, y)) {
        return false;
    }
    state.chosen = pointAt(state.view, x, y);
    state.cross.active = false;
    return true;
}

/// The next key; where the mouse is used, "" when the mouse did something
/// instead (the loop then looks at it). Never spins: both wait for input.
std::string nextInput(platform::Machine& m, const common::MouseDriver& mouse) {
    return platform::upperKey(mouse.enabled ? m.waitInput() : m.waitKey());
}

void runMappa(common::ProgramFrame& frame) {
    platform::Machine& m = frame.machine;
    m.setScreenForm(platform::ScreenForm::Vga16);
    m.showCursor(false);
    MappaState state(frame);
    loadMapInputs(state);
    common::installHelpTrap(frame, kMappaHelpRange.endRecord, kMappaHelpRange.firstRecord);
    m.enableTrap(platform::TrapKey::F1, true);
    if (state.path) {
        drawMapScreen(state);
    } else {
        drawFailureScreen(state);
    }
    common::showMousePointer(m, frame.mouse);
    int lastButtons = 0;
    for (;;) {
        const std::string key = nextInput(m, frame.mouse);
        if (key.empty()) {
            if (frame.mouse.enabled && answerClick(state, lastButtons)) {
                drawMapScreen(state);
            }
            continue;
        }
        if (state.path) {
            switch (answerPointerKey(key, state.view, state.cross, state.chosen)) {
            case PointerAnswer::crossMoved:
                drawPlaceChange(state);
                continue;
            case PointerAnswer::changed:
                drawMapScreen(state);
                continue;
            case PointerAnswer::kept:
                continue;
            case PointerAnswer::none:
                break;
            }
        }
        if (key == "\x1b") {
            return; // back to the menu
        }
        if (state.path && answerMapKey(state, key)) {
            drawMapScreen(state);
        }
    }
}

} // namespace

void mappaMain(platform::Machine& machine) {
    common::runProgram(machine, mappaOptions(), runMappa);
}

} // namespace vesk::outside
