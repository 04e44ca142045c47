// setup's entry: one pass through its screens, then again from a fresh site
// file.
#include "common/site_file.hpp"
#include "common/startup.hpp"
#include "setup/finish.hpp"
#include "setup/setup_options.hpp"
#include "setup/setup_state.hpp"
#include "setup/site_choice.hpp"
#include "setup/video_mouse.hpp"

namespace vesk::setup {

namespace {

/// One pass from the top: site screen, site choice, video mode and mouse,
/// then the finish. Returns only when Esc on the video question asks to
/// start again.
void runSetupPass(SetupState& state) {
    common::ProgramFrame& frame = state.frame;
    frame.site.versionText = common::kVersionText;
    drawSiteScreen(state);
    loadSiteList(state);
    showSiteList(state);
    drawSitePrompt(state);
    chooseSite(state);
    drawVideoWindow(state);
    if (askVideoAndMouse(state)) {
        finishSetup(state);
    }
}

} // namespace

void setupMain(platform::Machine& machine) {
    common::runProgram(machine, setupOptions(), [](common::ProgramFrame& frame) {
        SetupState state(frame);
        runSetupPass(state);
        for (;;) {
            // Start again: the site file is read anew, the site choice dropped.
            frame.site = common::readSiteFile(frame.machine, frame.options.siteReading);
            state.chosenSite = 0;
            runSetupPass(state);
        }
    });
}

} // namespace vesk::setup
