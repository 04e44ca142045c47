/*
 * Turns a RunSetup into one headless run of the program, and builds the keystrokes and printer
 * bytes that go with such runs.
 */
#include "tests/crescent/crescent_run.hpp"

#include "crescent/screens/crescent_program.hpp"

namespace vesk::crescent::testing {

CrescentRun runCrescent(const RunSetup& setup) {
    testsupport::ProgramRunSetup run;
    run.program = "crescent";
    run.entry = &crescentMain;
    // Only the screen mode and the mouse flag, 1 or 0, vary between runs.
    run.siteLine = "12.5,41.9,\"ROMA                \",\"Vers.2.03\"," +
                   std::to_string(setup.screenMode) + ",10,1," + (setup.mouse ? "1" : "0") +
                   ",\"NOPATH\"\r\n";
    run.keys = setup.keys;
    run.clock = setup.clock;
    run.pngFile = setup.pngFile;
    // The picture strips of this build, where they are built.
    run.extraFiles = testsupport::deliveredFiles({"veskvga1.qim", "Veskvga2.qim", "Veskvga3.qim"});
    return testsupport::runHeadless(run);
}

std::string typed(const std::string& text) {
    // Six deletes clear a six-digit default such as 122026 from its first digit; empty text then
    // submits an empty field.
    return "{Del}{Del}{Del}{Del}{Del}{Del}" + text + "{Enter}";
}

std::string footerBytes() {
    // The literals break after each \x1b because a hex escape swallows following hex digits:
    // joined, E or F would become part of it.
    return "\r\n\x1b"
           "ELa Vesk Vers. 2.03 - The Vesk project\x1b"
           "F\f";
}

} // namespace vesk::crescent::testing
