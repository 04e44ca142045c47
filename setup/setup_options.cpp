// setup's start-up and leaving differences; see setup_options.hpp.
#include "setup/setup_options.hpp"

namespace vesk::setup {

common::ProgramOptions setupOptions() {
    common::ProgramOptions o;
    o.name = "setup";
    o.checkLaunchToken = false;
    o.functionKeyTraps = false;
    o.siteReading.coordinatePrecision = common::NumberPrecision::Single;
    o.siteReading.tolerant = true;
    o.textFormOnly = true;
    o.nextProgram = "VESK";
    return o;
}

} // namespace vesk::setup
