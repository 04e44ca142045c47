// Runs crescent headless (tests/support/program_run.hpp) with a site file of
// the text form or the VGA form, with or without the mouse.
#pragma once

#include "tests/support/program_run.hpp"

#include <string>

namespace vesk::crescent::testing {

using CrescentRun = testsupport::ProgramRun;

/// What a run starts from.
struct RunSetup {
    std::string keys;
    int screenMode = 13; ///< 12 the VGA form, else the text form
    bool mouse = false;
    std::string clock = "2026-12-21 02:00:00";
    /// When set, the final screen is also written there as a PNG.
    std::string pngFile;
};

CrescentRun runCrescent(const RunSetup& setup);

/// Keys that empty the month field and type `text` into it, then Enter.
std::string typed(const std::string& text);

/// The bytes of the printed footer that ends every report.
std::string footerBytes();

} // namespace vesk::crescent::testing
