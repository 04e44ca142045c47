// "P" on the map: the path table on the printer, closed by the printed footer.
#pragma once

#include "outside/mappa/mappa_state.hpp"

#include <string>

namespace vesk::outside {

/// The lines of the printed path table (UTF-8, without line ends).
std::vector<std::string> pathTableLines(const MapPath& path);

/// Prints pathTableLines, each ended by CR LF, then the printed footer.
void printPathTable(MappaState& state);

} // namespace vesk::outside
