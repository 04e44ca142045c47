// The end of setup; see finish.hpp.
#include "setup/finish.hpp"

#include "common/site_file.hpp"
#include "common/text_windows.hpp"
#include "platform/machine.hpp"
#include "setup/failure_screens.hpp"
#include "setup/setup_state.hpp"

namespace vesk::setup {

using platform::Colour;

using platform::Machine;

void showClosingLine(SetupState& state) {
    Machine& m = state.frame.machine;
    m.setColour(Colour::lightGrey, Colour::black);
    m.clearScreen();
    m.setColour(Colour::black, Colour::cyan);
    m.print("  La Vesk " + state.frame.site.versionText + common::kPublisherText, true);
    m.setColour(Colour::lightGrey, Colour::black);
    m.print("", true);
}

void finishSetup(SetupState& state) {
    Machine& m = state.frame.machine;
    common::SiteRecord& site = state.frame.site;
    site.pathText = "NOPATH";
    // Measured once, ahead of the retry loop, so each new attempt writes the same timings and the
    // same "NOPATH" from the record captured by reference.
    common::calibrateRepeatTiming(m, site.mouseRepeatDelay, site.mouseRepeatInterval);
    rewriteWithRetry(m, [&m, &site] { common::writeSiteFile(m, site); });
    showClosingLine(state);
    m.startProgram("VESK");
    // Reached only if startProgram returns, which means VESK did not take over; this stop then
    // keeps the promise that finishSetup never returns to its caller.
    stopMissingPart(m, "the program VESK is not installed");
}

} // namespace vesk::setup
