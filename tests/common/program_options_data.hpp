// The start-up and leaving differences of the suite's programs for the tests
// of the common frame: each program's own options.
#pragma once

#include "common/program_frame.hpp"
#include "crescent/screens/crescent_program.hpp"
#include "features/screens/features_program.hpp"
#include "setup/setup_options.hpp"
#include "skycalc/screens/skycalc_options.hpp"

#include <string>

namespace vesk::testing {

/// A menu-started program with every default, named `name`.
inline common::ProgramOptions defaultOptions(const std::string& name) {
    common::ProgramOptions o;
    o.name = name;
    return o;
}

inline common::ProgramOptions skycalcOptions() {
    return skycalc::skycalcOptions();
}

inline common::ProgramOptions crescentOptions() {
    return crescent::crescentOptions();
}

inline common::ProgramOptions setupOptions() {
    return setup::setupOptions();
}

inline common::ProgramOptions featuresOptions() {
    return features::featuresOptions();
}

} // namespace vesk::testing
