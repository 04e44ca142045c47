// The two-part selection loop of the VGA menus: a mouse part that follows
// the pointer and chooses with a click, and a keyboard part that takes over
// when a key arrives and hands back to the mouse once it moves or a button
// changes. What a menu's entries are, which keys choose them and what the
// right button does are the menu's own rules (SelectionRules).
#pragma once

#include "common/program_frame.hpp"

#include <functional>
#include <string>

namespace vesk::common {

/// What a menu's selection loop does with the pointer, the buttons and the
/// keys.
struct SelectionRules {
    /// Mouse part: the code under the pointer at (x, y) (pixels), given the
    /// current code; redraws the highlight that moves with it.
    std::function<int(int x, int y, int code)> followPointer;
    /// Keyboard part: the code `key` (letters upper-cased; "" for none)
    /// gives, or `code` unchanged when it gives none.
    std::function<int(const std::string& key, int code)> codeOfKey;
    /// The code the right button chooses; 0: the right button does nothing.
    int rightButtonCode = 0;
    /// Keyboard part: a code at or above this one is chosen.
    int lowestChosenByKey = 1;
};

/// The readings a selection loop keeps between its passes and its runs.
struct SelectionReadings {
    /// The current code (kept between the loop's passes).
    int code = 0;
    /// Buttons and position of the last mouse reading.
    int buttons = 0, x = 0, y = 0;
    /// Copies of the reading taken when a key arrived: the keyboard part
    /// goes back to the mouse once the mouse differs from them.
    int rememberedButtons = 0, rememberedX = 0, rememberedY = 0;
    /// Asks the mouse part to show the pointer again.
    bool showPointerAgain = false;
};

/// Runs the loop from code 0 until a code is chosen, and returns it.
/// Mouse part (only when the site enables the mouse): the pointer shown
/// again if asked for; a key sends the loop to the keyboard part; otherwise
/// the mouse is read and followPointer gives the current code; the left
/// button alone chooses a code other than 0, the right button alone chooses
/// rightButtonCode (when not 0). Keyboard part: while the mouse reads as it
/// did when the key arrived, each key may change the code (codeOfKey); the
/// next key is read, and a code of lowestChosenByKey or more is chosen (the
/// key just read is dropped). Every wait goes through the Machine's polls:
/// once nothing changes, the loop sleeps until input arrives.
int runSelectionLoop(ProgramFrame& frame, const SelectionRules& rules, SelectionReadings& readings);

} // namespace vesk::common
