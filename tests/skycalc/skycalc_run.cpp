#include "tests/skycalc/skycalc_run.hpp"

#include "skycalc/screens/skycalc_program.hpp"

namespace vesk::skycalc::testing {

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
    std::string keys;
    for (int i = 0; i < 20; ++i) {
        keys += "{Del}";
    }
    return keys + text + "{Enter}";
}

std::string footerBytes() {
    return "\r\n\x1b"
           "ELa Vesk Vers. 2.03 - The Vesk project\x1b"
           "F\f";
}

} // namespace vesk::skycalc::testing
