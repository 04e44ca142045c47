// The record ranges the screens of the suite show from a delivered record
// file, gathered from each program's own table.
#pragma once

#include "common/help_ranges.hpp"

#include <string>
#include <vector>

namespace vesk::tools {

/// The tables of ranges shown from the file named `fileName` (compared
/// without regard to letter case): every program's help table for
/// "VESK.HLP", features' information pages for "dati.vsk", none otherwise.
std::vector<common::RecordRangeTable> rangesShownFrom(const std::string& fileName);

} // namespace vesk::tools
