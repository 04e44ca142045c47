// Runs skycalc headless (tests/support/program_run.hpp) in a fresh directory
// with a site file (site 12.5 E, 41.9 N, text screen, no mouse) and the
// delivered files of this build.
#pragma once

#include "tests/support/program_run.hpp"

#include <string>

namespace vesk::skycalc::testing {

using SkycalcRun = testsupport::ProgramRun;
using testsupport::footerBytes;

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

} // namespace vesk::skycalc::testing
