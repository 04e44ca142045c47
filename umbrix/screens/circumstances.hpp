// The circumstance screens of one eclipse: the form, the sky view with its
// keys and the automatic latitude search, and the choice line.
#pragma once

#include "umbrix/screens/umbrix_state.hpp"

namespace vesk::umbrix {

/// Opens the circumstances form of slot search.selectedEclipse (opened as
/// state.formOpening says) and runs the form, the sky view and the choice
/// line until the user leaves them; returns the screen that comes next (the
/// list, the search screen or the start screen).
UmbrixScreen openCircumstancesForm(UmbrixState& state);

} // namespace vesk::umbrix
