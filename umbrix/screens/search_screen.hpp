// The search screen of umbrix: the Sun/Moon question, the year entry, the
// search of the eclipses of that year, and the "not found" message.
#pragma once

#include "umbrix/screens/umbrix_state.hpp"

namespace vesk::umbrix {

/// Runs the search screen from a fresh start (the table emptied) until a
/// search finds at least one eclipse, and returns the screen that follows:
/// the eclipse list, or the start screen after Esc at the Sun/Moon question
/// in the VGA form. Esc at the question in the text form leaves the program
/// (returnToMenu).
UmbrixScreen runSearchScreen(UmbrixState& state);

} // namespace vesk::umbrix
