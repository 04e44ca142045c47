// Every program that rewrites a file removes, when it starts, the temporary
// files an interrupted rewrite of that file left beside it (what a kill in
// the middle of writing leaves), and nothing that only looks like one.
#include "outside/eclipse/eclipse_command.hpp"
#include "outside/menu.hpp"
#include "setup/setup_state.hpp"
#include "tests/support/program_run.hpp"
#include "umbrix/screens/umbrix_program.hpp"

#include <gtest/gtest.h>

namespace vesk {
namespace {

TEST(StaleTemporaries, EachWriterRemovesThoseOfItsOwnFilesAtStart) {
    struct Case {
        const char* program;
        platform::ProgramEntry entry;
        const char* file; ///< the file it rewrites
    };
    const Case cases[] = {
        {"umbrix", &umbrix::umbrixMain, "DATI.DAT"},
        {"ECLIPSE", &outside::eclipseMain, "TRACCIA.DAT"},
        {"menu", &outside::menuMain, "MENU.LST"},
        {"setup", &setup::setupMain, "LOCALITA.ITA"},
        {"setup", &setup::setupMain, "COORDGEO"},
    };
    for (const Case& c : cases) {
        const std::string own = std::string(".") + c.file + ".a1B2c3";
        const std::string ownLower = std::string(".") + c.file + ".xyz789";
        const std::string lookAlike = std::string(".") + c.file + ".bak";
        const std::string otherProgram =
            c.file == std::string("DATI.DAT") ? ".TRACCIA.DAT.a1B2c3" : ".DATI.DAT.a1B2c3";
        testsupport::ProgramRunSetup setup;
        setup.program = c.program;
        setup.entry = c.entry;
        setup.siteLine = testsupport::siteLineWithScreenMode(13);
        setup.extraFiles = testsupport::deliveredFiles({"LOCALITA.ITA"});
        for (const std::string& name : {own, ownLower, lookAlike, otherProgram}) {
            setup.extraFiles[name] = "what a kill left";
        }
        const testsupport::ProgramRun run = testsupport::runHeadless(setup);
        const std::string label = std::string(c.program) + " " + c.file;
        EXPECT_FALSE(run.hasFile(own)) << label;
        EXPECT_FALSE(run.hasFile(ownLower)) << label;
        EXPECT_TRUE(run.hasFile(lookAlike)) << label;
        EXPECT_TRUE(run.hasFile(otherProgram)) << label;
    }
}

} // namespace
} // namespace vesk
