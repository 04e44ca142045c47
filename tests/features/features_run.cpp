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

std::string picturePath(const std::string& name) {
    const std::filesystem::path folder = std::filesystem::path(VESK_BINARY_DIR) / "pictures";
    std::filesystem::create_directories(folder);
    return (folder / name).string();
}

} // namespace vesk::features::testing
