// skycalc's start-up and leaving differences.
#pragma once

#include "common/program_frame.hpp"

namespace vesk::skycalc {

/// skycalc's options: the text form whatever screenMode says, and the short
/// print hint "<P>rint " in its help pages.
common::ProgramOptions skycalcOptions();

} // namespace vesk::skycalc
