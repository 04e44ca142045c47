// Runs umbrix headless for its tests; see umbrix_run.hpp.
#include "tests/umbrix_screens/umbrix_run.hpp"

#include "umbrix/screens/umbrix_program.hpp"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace vesk::umbrix::testing {

// The screen mode reaches the program only through the site line built from it; the keys, files
// and picture path pass on unchanged.
UmbrixRun runUmbrix(const std::string& keys, int screenMode,
                    const std::map<std::string, std::string>& files, const std::string& pngFile) {
    vesk::testsupport::ProgramRunSetup run;
    run.program = "umbrix";
    run.entry = &umbrixMain;
    run.siteLine = vesk::testsupport::siteLineWithScreenMode(screenMode);
    run.keys = keys;
    run.extraFiles = files;
    run.pngFile = pngFile;
    return vesk::testsupport::runHeadless(run);
}

// The map has the shape runUmbrix takes as `files`. A strip that cannot be opened still gets an
// entry, with empty contents.
std::map<std::string, std::string> deliveredStrips() {
    std::map<std::string, std::string> strips;
    for (const char* name : {"UMBRIXI1.QIM", "UMBRIXI2.QIM", "UMBRIXI3.QIM"}) {
        // Binary mode keeps the picture bytes from newline translation.
        std::ifstream in(std::filesystem::path(VESK_BINARY_DIR) / "delivered" / name,
                         std::ios::binary);
        // The empty braces make the end-of-stream iterator, so the whole file is read.
        strips[name] = std::string(std::istreambuf_iterator<char>(in), {});
    }
    return strips;
}

} // namespace vesk::umbrix::testing
