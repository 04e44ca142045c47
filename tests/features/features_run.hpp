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

/// The first line of each page as the viewer shows it at row 3, column 4.
inline constexpr char kDrawingFirstLine[] = "                           DRAWING THE MOON";
inline constexpr char kApparitionsFirstLine[] = "                   APPARITIONS AND DISAPPEARANCES";
inline constexpr char kHelpFirstLine[] = " Pages for the observer of the Moon: how to draw";

} // namespace vesk::features::testing
