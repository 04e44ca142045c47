// features' entry and its start-up options; see features_program.hpp.
#include "features/screens/features_program.hpp"

#include "common/startup.hpp"
#include "features/screens/features_records.hpp"
#include "features/screens/features_state.hpp"
#include "features/screens/picture_menu_form.hpp"
#include "features/screens/text_menu.hpp"

namespace vesk::features {

common::ProgramOptions featuresOptions() {
    common::ProgramOptions options;
    options.name = "features";
    options.programOnWrongToken = "VESK";
    options.nextProgram = "menu";
    options.siteReading.coordinatePrecision = common::NumberPrecision::Single;
    // A page closed with the right button gives control back only once the
    // button is up: held on, it would leave the program from the picture
    // menu at once.
    options.helpViewer.layout = kFeaturesHelp.layout;
    options.helpViewer.waitForRightButtonRelease = true;
    return options;
}

void featuresMain(platform::Machine& machine) {
    common::runProgram(machine, featuresOptions(), [](common::ProgramFrame& frame) {
        FeaturesState state(frame);
        if (state.vga()) {
            runPictureMenuForm(state);
        } else {
            runTextForm(state);
        }
    });
}

} // namespace vesk::features
