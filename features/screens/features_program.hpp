// features: information pages on phenomena of the lunar surface. The start
// and the leaving are the common frame's; the program runs its VGA form
// (picture menu, phenomena menu) when the site file says screenMode 12, its
// text form (the text menu) otherwise.
#pragma once

#include "common/program_frame.hpp"

namespace vesk::platform {
class Machine;
}

namespace vesk::features {

/// features' start-up and leaving differences: the site coordinates kept
/// in single precision; the help in the 8-line window, which (as the
/// information pages) returns only once the right button is up.
common::ProgramOptions featuresOptions();

/// The program's entry.
void featuresMain(platform::Machine& machine);

} // namespace vesk::features
