// crescent's entry and its start-up options; see crescent_program.hpp.
#include "crescent/screens/crescent_program.hpp"

#include "common/picture_menu.hpp"
#include "common/startup.hpp"
#include "crescent/screens/crescent_help.hpp"
#include "crescent/screens/crescent_menu.hpp"
#include "crescent/screens/crescent_state.hpp"
#include "crescent/screens/month_entry.hpp"
#include "crescent/screens/text_form_windows.hpp"
#include "platform/machine.hpp"

namespace vesk::crescent {

common::ProgramOptions crescentOptions() {
    common::ProgramOptions options;
    options.name = "crescent";
    options.programOnWrongToken = "VESK";
    options.nextProgram = "menu";
    // The layout comes from the help table, so that the viewer and the record ranges are changed
    // in one place.
    options.helpViewer.layout = kCrescentHelp.layout;
    options.helpViewer.setPointerRangeAfterSave = true;
    options.helpViewer.waitForRightButtonRelease = true;
    return options;
}

// The backdrop must be drawn before enterMonthYear, which puts its window on top. There is no loop
// here, so one accepted month or Esc ends the text form.
void runTextForm(CrescentState& state) {
    platform::Machine& m = state.frame.machine;
    m.clearScreen();
    m.showCursor(false);
    showTextFormBackground(state);
    enterMonthYear(state);
}

void crescentMain(platform::Machine& machine) {
    common::runProgram(machine, crescentOptions(), [](common::ProgramFrame& frame) {
        // The state keeps a reference to the frame, so it is created inside the callback and lives
        // for one run of the program.
        CrescentState state(frame);
        common::setPictureMenuMouseLimits(frame);
        if (state.vga()) {
            runMenuLoop(state);
        } else {
            runTextForm(state);
        }
    });
}

} // namespace vesk::crescent
