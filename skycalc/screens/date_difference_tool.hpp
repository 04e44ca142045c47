// The date difference tool ("D"): the days from a first date to a later
// second date, both taken at 0h.
#pragma once

namespace vesk::skycalc {

struct SkycalcState;

/// Runs the tool: the two date fields, the result screen and its key loop.
/// Returns on Esc in the first date or when the result screen is left.
void runDateDifferenceTool(SkycalcState& state);

} // namespace vesk::skycalc
