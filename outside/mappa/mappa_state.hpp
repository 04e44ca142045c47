// The state of MAPPA, the map of a central solar eclipse: the eclipse as
// ECLIPSE computed it with the curves beside its path, the coastlines, the
// part of the world shown, the place the panel describes and the cross that
// chooses it, the site's height, and what went wrong when there is nothing
// to draw.
#pragma once

#include "coast/coast_data.hpp"
#include "common/program_frame.hpp"
#include "eclipse_geometry/path_table.hpp"
#include "outside/mappa/map_curves.hpp"
#include "outside/mappa/map_pointer.hpp"
#include "outside/mappa/map_view.hpp"

#include <optional>
#include <string>
#include <vector>

namespace vesk::outside {

/// The eclipse's path split by row kind.
struct MapPath {
    eclipse::PathFile file;
    std::vector<eclipse::PathRow> central;
    eclipse::PathRow greatest;
    std::vector<eclipse::PathRow> penumbraNorth;
    std::vector<eclipse::PathRow> penumbraSouth;
};

/// Everything MAPPA keeps from start to exit.
struct MappaState {
    explicit MappaState(common::ProgramFrame& programFrame) : frame(programFrame) {}

    common::ProgramFrame& frame;
    std::optional<MapPath> path;           ///< the eclipse; none when `failure` says why
    std::vector<std::string> failure;      ///< lines saying why there is no map
    std::optional<coast::CoastData> coast; ///< none: COSTE.DAT is missing or damaged
    MapView view;
    bool zoomedOnPath = false;
    double siteHeightMetres = 0;     ///< of the site, typed with "H"; the site file holds none
    std::optional<MapCurves> curves; ///< beside the path; none without the elements
    bool showMagnitudes = false;     ///< "M" shows the lines of equal magnitude
    ChosenPlace chosen;              ///< the place the panel describes
    MapCross cross;                  ///< the cross, while the arrows move it
    MarkerBackground crossUnder;     ///< the map under the cross's mark
};

/// Reads DATI.DAT, TRACCIA.DAT and COSTE.DAT of the current directory into
/// `state`: the path when TRACCIA.DAT is there, whole, and for the five
/// values of DATI.DAT; otherwise the lines of `failure`.
void loadMapInputs(MappaState& state);

/// The entry of the program.
void mappaMain(platform::Machine& machine);

} // namespace vesk::outside
