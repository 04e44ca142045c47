// The Easter tool ("P"): the date of Easter Sunday of a Gregorian year and
// whether it is past, to come or today.
#pragma once

namespace vesk::skycalc {

struct SkycalcState;

/// Runs the tool: the year field, the result screen and its key loop.
/// Returns on Esc in the year field or when the result screen is left.
void runEasterTool(SkycalcState& state);

} // namespace vesk::skycalc
