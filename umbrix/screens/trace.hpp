// The hand-off of a central solar eclipse to the map program.
#pragma once

#include "umbrix/screens/umbrix_state.hpp"

namespace vesk::umbrix {

/// True when the highlighted eclipse can be traced on the map: its magnitude
/// is exactly 1 (central), the list is solar and its year is 1000 to 3000.
bool traceAvailable(const UmbrixState& state);

/// Writes DATI.DAT, runs ECLIPSE and starts MAPPA: does not return when the
/// hand-off takes place. Returns when the trace is not available, and after
/// a failure it has shown, so that the caller draws its screen again.
void traceEclipse(UmbrixState& state);

} // namespace vesk::umbrix
