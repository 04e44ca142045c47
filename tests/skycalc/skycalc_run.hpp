// Runs skycalc headless through the vesk-script runner in a fresh directory
// with a site file and the help file, and gives back what the run left: the
// outcome, the screen cells and colours, the printer bytes and the events.
#pragma once

#include "tests/support/program_run.hpp"

#include <string>

namespace vesk::skycalc::testing {

/// What a skycalc run left behind.
using SkycalcRun = vesk::testsupport::ProgramRun;

/// What a run starts from.
struct RunSetup {
    std::string choiceLetter;
    std::string keys;
    std::string clock = "2000-01-01 12:00:00";
    bool badToken = false;
};

SkycalcRun runSkycalc(const RunSetup& setup);

/// Keys that empty a field and type `text` into it, then Enter.
std::string typed(const std::string& text);

using vesk::testsupport::footerBytes;

} // namespace vesk::skycalc::testing
