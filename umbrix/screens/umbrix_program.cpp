// umbrix's entry: from the start screen through the search to the
// circumstances; see umbrix_program.hpp.
#include "umbrix/screens/umbrix_program.hpp"

#include "common/startup.hpp"
#include "platform/files.hpp"
#include "umbrix/core/dati_file.hpp"
#include "umbrix/screens/circumstances.hpp"
#include "umbrix/screens/eclipse_list.hpp"
#include "umbrix/screens/search_screen.hpp"
#include "umbrix/screens/start_screen.hpp"
#include "umbrix/screens/umbrix_options.hpp"

namespace vesk::umbrix {

void runUmbrixScreens(UmbrixState& state) {
    UmbrixScreen next = UmbrixScreen::startScreen;
    while (true) {
        switch (next) {
        case UmbrixScreen::startScreen:
            next = showStartScreen(state);
            break;
        case UmbrixScreen::searchScreen:
            next = runSearchScreen(state);
            break;
        case UmbrixScreen::eclipseList:
            next = runEclipseList(state);
            break;
        case UmbrixScreen::circumstancesForm:
            next = openCircumstancesForm(state);
            break;
        }
    }
}

void umbrixMain(platform::Machine& machine) {
    common::runProgram(machine, umbrixProgramOptions(), [](common::ProgramFrame& frame) {
        // A write of DATI.DAT cut short leaves its temporary file behind.
        platform::removeStaleRewrites(datiFileName);
        UmbrixState state(frame);
        runUmbrixScreens(state);
    });
}

} // namespace vesk::umbrix
