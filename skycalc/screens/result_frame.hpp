// The result screen every tool of skycalc shares: the credits screen as its
// background, the key line, the tool's window, and the key loop in which "P"
// prints the result and any other key ends the tool.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace vesk::skycalc {

struct SkycalcState;

/// The key line on row 25 from column 4: the pieces in turn white (a key)
/// and black (its words), all on magenta; the background is black after it.
void writeKeyLine(SkycalcState& state, const std::vector<std::string>& pieces);

/// Shows the frame: the credits screen, the key line "F2 = Main menu   <P>rint "
/// on row 25 (without the last blank when `trailingBlank` is false), and a
/// window of the given corners (double border in yellow, light cyan fill,
/// shadow) with `title`. F1 is turned off.
void showResultFrame(SkycalcState& state, int top, int left, int bottom, int right,
                     const std::string& title, bool trailingBlank = true);

/// A label in light cyan at (row, column).
void writeLabel(SkycalcState& state, int row, int column, const std::string& text);
/// A value in light red at the cursor.
void writeValue(SkycalcState& state, const std::string& text);

/// A date as the result screens show it: month, "/", day, "/", year, each
/// in the plain number form, then three blanks (" 3 / 17 / 1991    "; a
/// year BC shows as its negative number, " 3 / 15 /-44    ").
std::string plainDateText(double month, double day, int year);

/// The key loop: discards waiting keys, then waits for keys; "P" (either
/// case) runs `printReport` and waits again, any other key returns.
void runResultKeys(SkycalcState& state, const std::function<void()>& printReport);

/// Sends one printed line: `text` (code page 437) and CR LF.
void printLine(SkycalcState& state, const std::string& text = {});

/// Ends a printed report with the suite's footer.
void printReportFooter(SkycalcState& state);

} // namespace vesk::skycalc
