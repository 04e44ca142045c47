// Runs skycalc headless for its tests; see skycalc_run.hpp.
#include "tests/skycalc/skycalc_run.hpp"

#include "skycalc/screens/skycalc_program.hpp"

namespace vesk::skycalc::testing {

// Passes the caller's choices on to the shared runner and adds what is the same for every skycalc
// run: the program name, its entry point and the screen mode that the tests' screen expectations
// rely on.
SkycalcRun runSkycalc(const RunSetup& setup) {
    vesk::testsupport::ProgramRunSetup run;
    run.program = "skycalc";
    run.entry = &skycalcMain;
    run.siteLine = vesk::testsupport::siteLineWithScreenMode(13);
    run.choiceLetter = setup.choiceLetter;
    run.keys = setup.keys;
    run.clock = setup.clock;
    run.badToken = setup.badToken;
    return vesk::testsupport::runHeadless(run);
}

std::string typed(const std::string& text) {
    return vesk::testsupport::typedIntoField(20, text);
}

} // namespace vesk::skycalc::testing
