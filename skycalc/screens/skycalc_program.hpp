// skycalc: coordinates, Julian day, date difference and Easter, one tool per
// run, chosen by the choice letter that menu hands over.
#pragma once

#include <string>

namespace vesk::platform {
class Machine;
}

namespace vesk::skycalc {

struct SkycalcState;

/// The program: start-up of the common frame, the credits screen with the F2
/// line, the tool of the choice letter, then back to menu.
void skycalcMain(platform::Machine& machine);

/// Runs the tool of `choiceLetter` ("A", "E", "J", "G", "D" or "P", exact
/// letters) and returns when it ends; any other letter runs no tool.
void dispatchTool(SkycalcState& state, const std::string& choiceLetter);

} // namespace vesk::skycalc
