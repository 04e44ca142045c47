// The program-wide state of crescent: the common frame, the month asked
// for, its results, and the picture menu's buffers (VGA form).
#pragma once

#include "common/picture_menu.hpp"
#include "common/program_frame.hpp"
#include "crescent/core/distance.hpp"
#include "crescent/core/phases.hpp"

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
    /// VGA form: the picture buffers and the selection loop's readings; the
    /// first two buffers hold the picture menu screen while the month entry
    /// stands over it, and are drawn back under its notices.
    common::PictureMenuState menu;

    /// True in the VGA form (screenMode 12), with the picture menu.
    bool vga() const { return frame.site.screenMode == 12; }
};

} // namespace vesk::crescent
