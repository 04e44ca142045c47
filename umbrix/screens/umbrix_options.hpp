// How umbrix differs from the other programs at start-up and when it leaves.
#pragma once

#include "common/program_frame.hpp"

namespace vesk::umbrix {

/// umbrix's start-up and leaving options: it reads the first five fields of
/// the site file (longitude to screenMode), resets the screen on leaving,
/// leaves no "scr.tmp" behind, shows its help nine lines a page and writes
/// its fields without line breaks.
common::ProgramOptions umbrixProgramOptions();

} // namespace vesk::umbrix
