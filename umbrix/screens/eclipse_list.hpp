// The eclipse list: the eclipses of the last search, one line each, with a
// highlight the user moves over them, and the keys that lead on: F10 to the
// circumstances of the highlighted eclipse, "T" to its map, "D" to a new
// search and Esc to the start screen.
#pragma once

#include "umbrix/screens/umbrix_state.hpp"

#include <string>

namespace vesk::umbrix {

/// The text of one line of the list (72 characters, shown from column 7):
/// type, magnitude, visibility, date as month/day/year with the era, and the
/// T.D.T. hour and minutes. Years up to 0 are shown as the user numbers
/// them (0 as 1, -4712 as 4713), `eraMark` ("BC" or two blanks) saying so.
std::string listLineText(const EclipseRecord& record, const std::string& eraMark);

/// Draws the list with its frame and the highlight on the first line, then
/// reads keys until one leaves it; returns the screen that follows (the
/// search screen, the start screen or the circumstances form).
UmbrixScreen runEclipseList(UmbrixState& state);

} // namespace vesk::umbrix
