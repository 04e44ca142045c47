// umbrix's help: the F1 trap that shows a screen's records of the help file
// (help_ranges.hpp), and the line that tells the user where help is.
#pragma once

#include "umbrix/screens/help_ranges.hpp"

namespace vesk::platform {
class Machine;
}
namespace vesk::common {
struct ProgramFrame;
}

namespace vesk::umbrix {

/// Sets the F1 trap to show `records` and switches it on.
void helpOnF1(common::ProgramFrame& frame, const common::RecordRange& records);

/// Writes "For more information you must press <F1>" in light red from
/// (row, column), without a line break.
void showHelpHint(platform::Machine& machine, int row, int column);

} // namespace vesk::umbrix
