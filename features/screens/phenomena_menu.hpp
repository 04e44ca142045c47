// features' phenomena menu (VGA form): a menu box over the top of the
// picture menu screen with the two information pages and the way back.
// Positions are row, column of the 30-row text grid, or pixels of the
// 640x480 screen.
#pragma once

namespace vesk::common {
struct ProgramFrame;
}

namespace vesk::features {

struct FeaturesState;

/// The entries of the phenomena menu.
namespace phenomenaEntry {
constexpr int drawAll = -1; ///< as current entry: draw the whole menu
constexpr int none = 0;     ///< no entry
constexpr int drawingTheMoon = 1;
constexpr int apparitions = 2;
constexpr int back = 3; ///< back to the picture menu
} // namespace phenomenaEntry

/// The phenomena menu routine. With `current` -1 it writes the title "MAIN
/// LUNAR PHENOMENA" (row 2, column 24, white) and every entry in its normal
/// colours; otherwise, when the two entries differ, it rewrites the entries
/// equal to `previous` or `current` (the current one highlighted), the
/// pointer hidden meanwhile. Entries: "A" " - Drawing the Moon" at row 4,
/// "B" " - Apparitions and disappearances" at row 5, "<" "ESC" "> Back to
/// the previous menu" at row 18, from column 3; key parts light red, the
/// rest cyan, white when highlighted ("<" and "> Back..." stay cyan).
void drawPhenomenaMenu(common::ProgramFrame& frame, int previous, int current);

/// The entry under the pointer at (x, y) pixels: with r the nearest whole
/// number of y / 8 + 1 (halves to the even one), 1 when r is 8 and x is
/// 16-174, 2 when r is 10 and x is 16-287, 3 when r is 36 and x is 24-47,
/// else 0.
int phenomenaEntryAt(int x, int y);

/// Runs the phenomena menu until the user goes back (Esc, a click on
/// "ESC"): the driver located again, the menu box over rows 1-19, the
/// selection loop (keys "A", "B", Esc; a left click on an entry; the right
/// button does nothing), the chosen page in the 13-line window, and the menu
/// drawn again after it.
void runPhenomenaMenu(FeaturesState& state);

} // namespace vesk::features
