// umbrix's help: the records of the help file each of its screens shows, in
// the 9-line paged layout.
#pragma once

#include "common/help_ranges.hpp"

namespace vesk::umbrix {

inline constexpr common::RecordRange kStartScreenHelp{431, 441, "the VGA start screen"};
inline constexpr common::RecordRange kBodyQuestionHelp{161, 188, "the Sun/Moon question"};
inline constexpr common::RecordRange kYearEntryHelp{191, 197, "the year entry"};
inline constexpr common::RecordRange kEclipseListHelp{211, 228, "the eclipse list"};
inline constexpr common::RecordRange kFormHelp{241, 277, "the circumstances form"};
inline constexpr common::RecordRange kChoiceLineHelp{301, 328, "the choice line"};
// The sky view shows these records from its own F1 trap, not through helpOnF1, because the plot's
// viewport and window must be reset before the help and set again after it.
inline constexpr common::RecordRange kSkyViewHelp{341, 393, "the sky view"};

// A new range must be listed here as well to reach kUmbrixHelp. The entries don't ascend by
// record: 431 stands before 161.
inline constexpr common::RecordRange kUmbrixHelpRanges[] = {
    kStartScreenHelp, kBodyQuestionHelp, kYearEntryHelp, kEclipseListHelp,
    kFormHelp,        kChoiceLineHelp,   kSkyViewHelp};
inline constexpr common::RecordRangeTable kUmbrixHelp{"umbrix", common::ViewerLayout::Paged9,
                                                      kUmbrixHelpRanges};

} // namespace vesk::umbrix
