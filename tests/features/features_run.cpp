// Runs features headless for its tests; see features_run.hpp.
#include "tests/features/features_run.hpp"

#include "features/screens/features_program.hpp"

#include <filesystem>

namespace vesk::features::testing {

FeaturesRun runFeatures(const RunSetup& setup) {
    testsupport::ProgramRunSetup run;
    run.program = "features";
    run.entry = &featuresMain;
    run.siteLine = "12.5,41.9,\"ROMA      \",\"Vers.2.03\"," + std::to_string(setup.screenMode) +
                   ",10,1," + (setup.mouse ? "-1" : "0") + ",\"NOPATH\"\r\n";
    // The run ends at the first poll that finds the script used up; the
    // pause lets the program act on the last input before that.
    run.keys = setup.keys + "{Wait 0.1}";
    run.pngFile = setup.pngFile;
    run.extraFiles =
        testsupport::deliveredFiles({"dati.vsk", "veskvga1.qim", "Veskvga2.qim", "Veskvga3.qim"});
    return testsupport::runHeadless(run);
}

std::string shownScreen(const FeaturesRun& run) {
    // The first line of each page as the viewer shows it at row 3, column 4,
    // and the row of its window's bottom border.
    const struct {
        const char* name;
        const char* firstLine;
        int bottomRow;
    } pages[] = {
        {"drawing", "                           DRAWING THE MOON", 17},
        {"apparitions", "                   APPARITIONS AND DISAPPEARANCES", 17},
        {"help", " Pages for the observer of the Moon: how to draw", 13},
    };
    const std::string first = run.text(3, 4, 50);
    for (const auto& page : pages) {
        if (run.cellsFor(page.bottomRow, 2, "╚") == "╚" && first.rfind(page.firstLine, 0) == 0) {
            return page.name;
        }
    }
    if (run.rows.size() == 25 && run.text(2, 6, 9) == "Phenomena") {
        return "text menu";
    }
    if (run.text(2, 24, 20) == "MAIN LUNAR PHENOMENA") {
        return "phenomena";
    }
    if (run.text(2, 62, 16) == "INFORMATION MENU") {
        return "picture menu";
    }
    return "?";
}

std::string picturePath(const std::string& name) {
    const std::filesystem::path folder = std::filesystem::path(VESK_BINARY_DIR) / "pictures";
    std::filesystem::create_directories(folder);
    return (folder / name).string();
}

} // namespace vesk::features::testing
