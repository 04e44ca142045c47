// The state of MAPPA, the map of a central solar eclipse: the eclipse as
// ECLIPSE computed it, the coastlines, the part of the world shown, and what
// went wrong when there is nothing to draw.
#pragma once

#include "coast/coast_data.hpp"
#include "common/program_frame.hpp"
#include "outside/mappa/map_view.hpp"
#include "umbrix/core/path_table.hpp"

#include <optional>
#include <string>
#include <vector>

namespace vesk::outside {

/// The eclipse's path split by row kind.
struct MapPath {
    umbrix::PathFile file;
    std::vector<umbrix::PathRow> central;
    umbrix::PathRow greatest;
    std::vector<umbrix::PathRow> penumbraNorth;
    std::vector<umbrix::PathRow> penumbraSouth;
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
};

/// Reads DATI.DAT, TRACCIA.DAT and COSTE.DAT of the current directory into
/// `state`: the path when TRACCIA.DAT is there, whole, and for the five
/// values of DATI.DAT; otherwise the lines of `failure`.
void loadMapInputs(MappaState& state);

/// The entry of the program.
void mappaMain(platform::Machine& machine);

} // namespace vesk::outside
