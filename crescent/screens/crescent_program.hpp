// crescent: the lunar phases and the Earth-Moon distance extremes of a
// month. The VGA form opens on the picture menu; the text form offers one
// computation per start.
#pragma once

#include "common/program_frame.hpp"

namespace vesk::platform {
class Machine;
}

namespace vesk::crescent {

struct CrescentState;

/// How crescent's start-up, leaving and help differ from the suite's
/// defaults: its help viewer sets the pointer's range after saving the
/// screen and, on leaving, waits until the right button is released.
common::ProgramOptions crescentOptions();

/// The program: the common start-up, the mouse range, then the menu loop
/// (VGA form) or one month entry (text form), then back to menu.
void crescentMain(platform::Machine& machine);

/// The text form: the credits screen with the F2 line, then the month
/// entry at once; returns when it returns.
void runTextForm(CrescentState& state);

} // namespace vesk::crescent
