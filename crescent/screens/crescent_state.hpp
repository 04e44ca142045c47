// The program-wide state of crescent: the common frame, the month asked
// for, its results, and the picture halves kept while a screen stands over
// the picture menu.
#pragma once

#include "common/program_frame.hpp"
#include "crescent/core/distance.hpp"
#include "crescent/core/phases.hpp"
#include "platform/raster.hpp"

#include <array>
#include <cstdint>

namespace vesk::crescent {

struct CrescentState {
    explicit CrescentState(common::ProgramFrame& programFrame) : frame(programFrame) {}

    common::ProgramFrame& frame;
    /// The month entered (1-12) and its year (1900-2200); day 1 is implied.
    int month = 1;
    std::int32_t year = 2000;
    /// The results of the month entered.
    DistanceExtremes extremes;
    PhaseList phases;
    /// Screen row of the next result line.
    int resultRow = 0;
    /// VGA form: the upper and lower half of the picture menu screen,
    /// (1, 1)-(639, 200) and (1, 201)-(639, 400), saved before the month
    /// entry and drawn back under its notices.
    std::array<platform::PixelBlock, 2> savedHalves;

    /// True in the VGA form (screenMode 12), with the picture menu.
    bool vga() const { return frame.site.screenMode == 12; }
};

} // namespace vesk::crescent
