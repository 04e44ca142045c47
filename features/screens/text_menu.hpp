// features' text form: the credits screen with the text menu of the two
// information pages and the help, worked with the keyboard and the mouse.
// Positions are row, column of the 80x25 text grid, or the mouse driver's
// virtual 640x200 screen (multiples of 8).
#pragma once

namespace vesk::common {
struct ProgramFrame;
}

namespace vesk::features {

struct FeaturesState;

/// The entries of the text menu.
namespace textEntry {
constexpr int drawingTheMoon = 1;
constexpr int apparitions = 2;
constexpr int help = 3;
} // namespace textEntry

/// The text menu routine: the pointer hidden first; with `fullRedraw` the
/// credits screen, "F2 = Main menu" on row 25, "Phenomena" on row 2 and the
/// grey window of rows 3-7; then the three entries at column 2 of rows 4-6,
/// `entry` highlighted (key part white on black, rest light grey on black;
/// the others white and black on light grey); the pointer shown at the end.
void drawTextMenu(common::ProgramFrame& frame, int entry, bool fullRedraw);

/// The entry under the pointer at (x, y): the nearest whole number of
/// y / 8 - 2 when x is 8-256 (rows 4, 5, 6 give 1, 2, 3), else 0.
int textEntryAt(int x, int y);

/// The text form until the user leaves: the pointer's limits, the credits
/// screen and the menu, then the selection (arrows and Enter, "D", "A",
/// "H", the mouse) and the chosen page; Esc does nothing, F2 or the right
/// button leaves. Returns when the user leaves.
void runTextForm(FeaturesState& state);

} // namespace vesk::features
