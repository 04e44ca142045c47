// crescent's help: the records of the help file its screens show, in the
// 8-line scrolling layout.
#pragma once

#include "common/help_ranges.hpp"

namespace vesk::crescent {

inline constexpr common::RecordRange kMenuHelp{411, 418, "the help entry of its menu"};
inline constexpr common::RecordRange kMonthEntryHelp{551, 558, "the month entry"};

inline constexpr common::RecordRange kCrescentHelpRanges[] = {kMenuHelp, kMonthEntryHelp};
inline constexpr common::RecordRangeTable kCrescentHelp{"crescent", common::ViewerLayout::Scroll8,
                                                        kCrescentHelpRanges};

} // namespace vesk::crescent
