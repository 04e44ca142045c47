// The programs' own start-up options for the tests of the common frame, and
// a menu-started program with every default.
#pragma once

#include "common/program_frame.hpp"
#include "crescent/screens/crescent_program.hpp"
#include "features/screens/features_program.hpp"
#include "setup/setup_options.hpp"
#include "skycalc/screens/skycalc_options.hpp"

#include <string>

namespace vesk::testing {

/// A menu-started program with every default, named `name`: the start
/// program in its place on a wrong token, the menu when it leaves.
inline common::ProgramOptions defaultOptions(const std::string& name) {
    common::ProgramOptions o;
    o.name = name;
    o.programOnWrongToken = "VESK";
    o.nextProgram = "menu";
    return o;
}

} // namespace vesk::testing
