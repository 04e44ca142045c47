#include "crescent/screens/crescent_program.hpp"

#include "common/mouse.hpp"
#include "common/startup.hpp"
#include "crescent/screens/credits_background.hpp"
#include "crescent/screens/crescent_state.hpp"
#include "crescent/screens/month_entry.hpp"
#include "platform/machine.hpp"

namespace vesk::crescent {

namespace {

/// The pointer's range (horizontal 0-642 in VGA, 0-638 otherwise; vertical
/// from 1 in VGA, from 4 otherwise, to 198 with screenMode 13, else to 475),
/// then the pointer shown. Nothing reaches the driver when the mouse is off.
void setMouseRange(CrescentState& state) {
    common::ProgramFrame& f = state.frame;
    const int mode = f.site.screenMode;
    common::setMouseLimits(f.machine, f.mouse, 0, mode == 12 ? 642 : 638, mode == 12 ? 1 : 4,
                           mode == 13 ? 198 : 475);
    common::showMousePointer(f.machine, f.mouse);
}

} // namespace

common::ProgramOptions crescentOptions() {
    common::ProgramOptions options;
    options.name = "crescent";
    options.helpViewer.setPointerRangeAfterSave = true;
    options.helpViewer.waitForRightButtonRelease = true;
    return options;
}

void runTextForm(CrescentState& state) {
    platform::Machine& m = state.frame.machine;
    m.clearScreen();
    m.showCursor(false);
    showTextFormBackground(state);
    enterMonthYear(state);
}

void crescentMain(platform::Machine& machine) {
    common::runProgram(machine, crescentOptions(), [](common::ProgramFrame& frame) {
        CrescentState state(frame);
        setMouseRange(state);
        runTextForm(state);
    });
}

} // namespace vesk::crescent
