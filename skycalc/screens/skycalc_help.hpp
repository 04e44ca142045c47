// skycalc's help: the records of the help file each tool's screen shows, in
// the 8-line scrolling layout.
#pragma once

#include "common/help_ranges.hpp"

namespace vesk::skycalc {

inline constexpr common::RecordRange kCoordinatesHelp{761, 771, "the coordinates tool"};
inline constexpr common::RecordRange kJulianDayHelp{781, 787, "the Julian day tool"};
inline constexpr common::RecordRange kDateDifferenceHelp{801, 805, "the date difference tool"};
inline constexpr common::RecordRange kEasterHelp{821, 826, "the Easter tool"};

inline constexpr common::RecordRange kSkycalcHelpRanges[] = {kCoordinatesHelp, kJulianDayHelp,
                                                             kDateDifferenceHelp, kEasterHelp};
inline constexpr common::RecordRangeTable kSkycalcHelp{"skycalc", common::ViewerLayout::Scroll8,
                                                       kSkycalcHelpRanges};

} // namespace vesk::skycalc
