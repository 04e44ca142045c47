// The program-wide state of features: the common frame, the picture menu's
// buffers and readings (VGA form), the phenomena menu's readings (VGA form)
// and the text menu's entry and pending key (text form).
#pragma once

#include "common/menu_selection.hpp"
#include "common/picture_menu.hpp"
#include "common/program_frame.hpp"

#include <string>

namespace vesk::features {

struct FeaturesState {
    explicit FeaturesState(common::ProgramFrame& programFrame) : frame(programFrame) {}

    common::ProgramFrame& frame;
    /// VGA form: the picture buffers and the picture menu's readings; the
    /// first two buffers hold the screen while the help stands over it.
    common::PictureMenuState pictureMenu;
    /// VGA form: the phenomena menu's current entry and mouse readings.
    common::SelectionReadings phenomena;
    /// Text form: the current entry (1-3; 0 or beyond 3: none) and the
    /// mouse readings (the remembered ones taken when a key arrived).
    common::SelectionReadings textMenu;
    /// Text form: a key read in the mouse part, still to be handled by the
    /// keyboard part.
    bool keyPending = false;
    std::string pendingKey;
    /// Text form: the entry of the page just closed stays highlighted (and
    /// the keyboard goes on from it) until the pointer comes onto another
    /// entry or a key is handled; the pointer's comparisons start from no
    /// entry, as at the start.
    bool pageEntryKept = false;

    /// True in the VGA form (screenMode 12).
    bool vga() const { return frame.site.screenMode == 12; }
};

} // namespace vesk::features
