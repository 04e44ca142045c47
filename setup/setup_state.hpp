// The program-wide state of setup, passed by reference to its screens.
#pragma once

#include "common/program_frame.hpp"
#include "setup/site_list.hpp"

namespace vesk::setup {

struct SetupState {
    explicit SetupState(common::ProgramFrame& programFrame) : frame(programFrame) {}

    /// The Machine, the site record being configured and the version number.
    common::ProgramFrame& frame;
    /// The site list as read from LOCALITA.ITA (and edited in 23 and 24).
    SiteList sites;
    /// The site chosen, 1-24.
    int chosenSite = 0;
};

/// The configuration program: site, video mode and mouse, then the site
/// file COORDGEO is written and VESK started.
void setupMain(platform::Machine& machine);

} // namespace vesk::setup
