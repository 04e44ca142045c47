// build-help OUTPUT SOURCE...: writes a record file of the suite (the help
// file VESK.HLP, the information pages dati.vsk) from its sources, checked
// against the record ranges the screens show from it.
#include "tools/build-help/help_builder.hpp"
#include "tools/build-help/screen_ranges.hpp"
#include "tools/builder_io.hpp"

#include <filesystem>
#include <iostream>
#include <vector>

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: build-help OUTPUT SOURCE...\n";
        return 2;
    }
    std::vector<vesk::tools::HelpSource> sources;
    for (int i = 2; i < argc; ++i) {
        std::string text;
        if (!vesk::tools::readWholeFile(argv[i], text)) {
            std::cerr << "build-help: cannot read " << argv[i] << "\n";
            return 1;
        }
        sources.push_back({argv[i], text});
    }
    std::string bytes;
    try {
        const std::string fileName = std::filesystem::path(argv[1]).filename().string();
        bytes = vesk::tools::buildHelpFile(sources, vesk::tools::rangesShownFrom(fileName));
    } catch (const vesk::tools::HelpSourceError& e) {
        std::cerr << "build-help: " << e.what() << "\n";
        return 1;
    }
    return vesk::tools::writeDeliveredFile("build-help", argv[1], bytes);
}
