// The start-up and leaving differences of the suite's programs for the tests
// of the common frame: each program's own options, and those of features
// (not built yet) written out as data.
#pragma once

#include "common/program_frame.hpp"
#include "crescent/screens/crescent_program.hpp"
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

/// features': single-precision site coordinates.
inline common::ProgramOptions featuresOptions() {
    common::ProgramOptions o = defaultOptions("features");
    o.siteReading.coordinatePrecision = common::NumberPrecision::Single;
    return o;
}

} // namespace vesk::testing
