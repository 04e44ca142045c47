#include "tests/skycalc/skycalc_run.hpp"

#include "skycalc/screens/skycalc_program.hpp"

namespace vesk::skycalc::testing {

SkycalcRun runSkycalc(const RunSetup& setup) {
    testsupport::ProgramRunSetup run;
    run.program = "skycalc";
    run.entry = &skycalcMain;
    run.siteLine = "12.5,41.9,\"ROMA                \",\"Vers.2.03\",13,10,1,0,\"NOPATH\"";
    run.choiceLetter = setup.choiceLetter;
    run.keys = setup.keys;
    run.clock = setup.clock;
    run.badToken = setup.badToken;
    return testsupport::runProgram(run);
}

std::string typed(const std::string& text) {
    std::string keys;
    for (int i = 0; i < 20; ++i) {
        keys += "{Del}";
    }
    return keys + text + "{Enter}";
}

} // namespace vesk::skycalc::testing
