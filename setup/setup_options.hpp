// setup's start-up and leaving differences.
#pragma once

#include "common/program_frame.hpp"

namespace vesk::setup {

/// setup's options: no launch token and no function-key traps, the site file
/// read tolerantly with single-precision coordinates, the text form only, and
/// VESK started when it leaves.
common::ProgramOptions setupOptions();

} // namespace vesk::setup
