#include "tests/crescent/crescent_run.hpp"

#include "crescent/screens/crescent_program.hpp"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace vesk::crescent::testing {

CrescentRun runCrescent(const RunSetup& setup) {
    testsupport::ProgramRunSetup run;
    run.program = "crescent";
    run.entry = &crescentMain;
    run.siteLine = "12.5,41.9,\"ROMA                \",\"Vers.2.03\"," +
                   std::to_string(setup.screenMode) + ",10,1," + (setup.mouse ? "1" : "0") +
                   ",\"NOPATH\"\r\n";
    run.keys = setup.keys;
    run.clock = setup.clock;
    run.pngFile = setup.pngFile;
    // The picture strips of this build, where they are built.
    for (const char* strip : {"veskvga1.qim", "Veskvga2.qim", "Veskvga3.qim"}) {
        std::ifstream in(std::filesystem::path(VESK_BINARY_DIR) / "delivered" / strip,
                         std::ios::binary);
        if (in) {
            std::ostringstream bytes;
            bytes << in.rdbuf();
            run.extraFiles[strip] = bytes.str();
        }
    }
    return testsupport::runHeadless(run);
}

std::string typed(const std::string& text) {
    return "{Del}{Del}{Del}{Del}{Del}{Del}" + text + "{Enter}";
}

std::string footerBytes() {
    return "\r\n\x1b"
           "ELa Vesk Vers. 2.03 - The Vesk project\x1b"
           "F\f";
}

} // namespace vesk::crescent::testing
