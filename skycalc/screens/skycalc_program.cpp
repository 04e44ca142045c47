// skycalc's entry: the one tool the choice letter names; see
// skycalc_program.hpp.
#include "skycalc/screens/skycalc_program.hpp"

#include "common/startup.hpp"
#include "common/text_windows.hpp"
#include "platform/machine.hpp"
#include "skycalc/screens/coordinates_tool.hpp"
#include "skycalc/screens/date_difference_tool.hpp"
#include "skycalc/screens/easter_tool.hpp"
#include "skycalc/screens/julian_day_tool.hpp"
#include "skycalc/screens/result_frame.hpp"
#include "skycalc/screens/skycalc_options.hpp"
#include "skycalc/screens/skycalc_state.hpp"

namespace vesk::skycalc {

namespace {

/// The first screen: the credits screen and the F2 line on row 25.
void showStartScreen(SkycalcState& state) {
    platform::Machine& m = state.frame.machine;
    m.setScreenForm(platform::ScreenForm::Text);
    m.clearScreen();
    common::showCreditsScreen(m, state.frame.versionNumber());
    writeKeyLine(state, {"F2", " per tornare al menu' principale"});
}

} // namespace

void dispatchTool(SkycalcState& state, const std::string& choiceLetter) {
    if (choiceLetter == "A") {
        runCoordinatesTool(state, CoordinatesDirection::equatorialToHorizontal);
    } else if (choiceLetter == "E") {
        runCoordinatesTool(state, CoordinatesDirection::horizontalToEquatorial);
    } else if (choiceLetter == "J") {
        runJulianDayTool(state, JulianDayDirection::dateToJulianDay);
    } else if (choiceLetter == "G") {
        runJulianDayTool(state, JulianDayDirection::julianDayToDate);
    } else if (choiceLetter == "D") {
        runDateDifferenceTool(state);
    } else if (choiceLetter == "P") {
        runEasterTool(state);
    }
    // A tool's help is off once the tool has ended, by Esc or by its result.
    state.frame.machine.enableTrap(platform::TrapKey::F1, false);
}

void skycalcMain(platform::Machine& machine) {
    common::runProgram(machine, skycalcOptions(), [](common::ProgramFrame& frame) {
        SkycalcState state(frame);
        state.siteLongitude = frame.site.longitude;
        state.siteLatitude = frame.site.latitude;
        showStartScreen(state);
        dispatchTool(state, frame.choiceLetter);
    });
}

} // namespace vesk::skycalc
