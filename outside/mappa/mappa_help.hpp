// MAPPA's help: records 901-940 of the help file (the map, then the site's
// circumstances shown on it), in the 8-line scrolling window.
#pragma once

#include "common/help_ranges.hpp"

namespace vesk::outside {

inline constexpr common::RecordRange kMappaHelpRange{901, 941, "F1 on the map"};
inline constexpr common::RecordRange kMappaHelpRanges[] = {kMappaHelpRange};
inline constexpr common::RecordRangeTable kMappaHelp{"MAPPA", common::ViewerLayout::Scroll8,
                                                     kMappaHelpRanges};

} // namespace vesk::outside
