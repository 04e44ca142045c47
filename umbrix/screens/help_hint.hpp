// umbrix's help: the record ranges of the help file each screen shows, the
// F1 trap that shows them, and the line that tells the user where help is.
#pragma once

namespace vesk::platform {
class Machine;
}
namespace vesk::common {
struct ProgramFrame;
}

namespace vesk::umbrix {

/// A range of records of the help file: first to end - 1.
struct HelpRecords {
    double first;
    double end;
};

inline constexpr HelpRecords kStartScreenHelp{431, 441};  ///< the VGA start screen
inline constexpr HelpRecords kBodyQuestionHelp{161, 188}; ///< the Sun/Moon question
inline constexpr HelpRecords kYearEntryHelp{191, 197};    ///< the year entry
inline constexpr HelpRecords kEclipseListHelp{211, 228};  ///< the eclipse list
inline constexpr HelpRecords kFormHelp{241, 277};         ///< the circumstances form
inline constexpr HelpRecords kChoiceLineHelp{301, 328};   ///< the choice line
inline constexpr HelpRecords kSkyViewHelp{341, 393};      ///< the sky view

/// Sets the F1 trap to show `records` and switches it on.
void helpOnF1(common::ProgramFrame& frame, HelpRecords records);

/// Writes "For more information you must press <F1>" in light red from
/// (row, column), without a line break.
void showHelpHint(platform::Machine& machine, int row, int column);

} // namespace vesk::umbrix
