// The result screen of crescent: the month's smallest and largest Earth-Moon
// distance and its principal phases, and their printout.
#pragma once

#include "crescent/core/phases.hpp"

#include <string>
#include <vector>

namespace vesk::crescent {

struct CrescentState;

/// The name of a phase as the result lines show it, 16 characters
/// ("New Moon      = ").
std::string phaseName(Phase phase);

/// An instant as the result lines show it: the date "##/##/####" (month,
/// day, year), "  at  " and the time "##h##m", all to the nearest minute
/// (" 2/ 3/1992  at  19h 0m").
std::string instantText(double julianDay);

/// The result lines, in screen order: the minimum, the maximum, an empty
/// line, then one line for each phase shown in the month entered (at most
/// five). Each without the columns in front of it.
std::vector<std::string> resultLines(const CrescentState& state);

/// Shows the results of the month entered (over the picture menu in the
/// VGA form, over the credits screen in the text form) and waits for keys:
/// "P" prints and waits again, any other key returns.
void showResultScreen(CrescentState& state);

/// Sends the results to the printer, each line ended by CR LF, then the
/// suite's footer.
void printResults(CrescentState& state);

} // namespace vesk::crescent
