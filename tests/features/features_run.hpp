// Runs features headless (tests/support/program_run.hpp) in the text form
// or the VGA form, with or without the mouse, with the delivered
// information pages and picture strips of this build.
#pragma once

#include "tests/support/program_run.hpp"

#include <string>

namespace vesk::features::testing {

using FeaturesRun = testsupport::ProgramRun;

/// What a run starts from.
struct RunSetup {
    std::string keys;
    int screenMode = 13; ///< 12 the VGA form, else the text form
    bool mouse = false;
    /// When set, the final screen is also written there as a PNG.
    std::string pngFile;
};

FeaturesRun runFeatures(const RunSetup& setup);

/// A picture of this build's pictures folder (made when missing).
std::string picturePath(const std::string& name);

/// What the screen shows: a page ("drawing", "apparitions", "help", told
/// by its first line and its window's height), else a menu ("text menu",
/// "phenomena", "picture menu"), else "?".
std::string shownScreen(const FeaturesRun& run);

} // namespace vesk::features::testing
