// umbrix, the eclipse program: from its start screen through the search and
// the list to the circumstances of one eclipse and back.
#pragma once

#include "umbrix/screens/umbrix_state.hpp"

namespace vesk::platform {
class Machine;
}

namespace vesk::umbrix {

/// Moves between umbrix's screens, from the start screen on, until one of
/// them leaves the program.
[[noreturn]] void runUmbrixScreens(UmbrixState& state);

/// The program: the common start-up (launch token, site file, F2 back to
/// the menu), then the screens.
void umbrixMain(platform::Machine& machine);

} // namespace vesk::umbrix
