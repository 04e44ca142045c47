// skycalc's start-up and leaving differences; see skycalc_options.hpp.
#include "skycalc/screens/skycalc_options.hpp"

#include "skycalc/screens/skycalc_help.hpp"

namespace vesk::skycalc {

common::ProgramOptions skycalcOptions() {
    common::ProgramOptions o;
    o.name = "skycalc";
    o.programOnWrongToken = "VESK";
    o.nextProgram = "menu";
    o.textFormOnly = true;
    o.helpViewer.layout = kSkycalcHelp.layout;
    o.helpViewer.shortPrintHint = true;
    return o;
}

} // namespace vesk::skycalc
