// The records features shows through the page viewer: its two information
// pages of the data file "dati.vsk" in the 13-line window, and its help
// (records 71-80 of the help file) in the 8-line window.
#pragma once

#include "common/help_ranges.hpp"

namespace vesk::features {

/// "Drawing the Moon": records 152-200 of dati.vsk (49 lines).
inline constexpr common::RecordRange kDrawingTheMoon{152, 201, "the page Drawing the Moon"};
/// "Apparitions and disappearances": records 122-145 of dati.vsk (24 lines).
inline constexpr common::RecordRange kApparitions{122, 146,
                                                  "the page Apparitions and disappearances"};
/// The program's help: records 71-80 of the help file (10 lines).
inline constexpr common::RecordRange kFeaturesHelpRange{71, 81, "F1 and its menu's help entry"};

inline constexpr common::RecordRange kFeaturesPageRanges[] = {kDrawingTheMoon, kApparitions};
inline constexpr common::RecordRangeTable kFeaturesPages{"features", common::ViewerLayout::Scroll13,
                                                         kFeaturesPageRanges};
inline constexpr common::RecordRange kFeaturesHelpRanges[] = {kFeaturesHelpRange};
inline constexpr common::RecordRangeTable kFeaturesHelp{"features", common::ViewerLayout::Scroll8,
                                                        kFeaturesHelpRanges};

} // namespace vesk::features
