// build-help OUTPUT SOURCE...: writes the help file from its sources.
#include "tools/build-help/help_builder.hpp"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: build-help OUTPUT SOURCE...\n";
        return 2;
    }
    std::vector<vesk::tools::HelpSource> sources;
    for (int i = 2; i < argc; ++i) {
        std::ifstream in(argv[i], std::ios::binary);
        if (!in) {
            std::cerr << "build-help: cannot read " << argv[i] << "\n";
            return 1;
        }
        std::ostringstream text;
        text << in.rdbuf();
        sources.push_back({argv[i], text.str()});
    }
    std::string bytes;
    try {
        bytes = vesk::tools::buildHelpFile(sources);
    } catch (const vesk::tools::HelpSourceError& e) {
        std::cerr << "build-help: " << e.what() << "\n";
        return 1;
    }
    // Written beside the target and renamed, so a failed build leaves no half file.
    const std::filesystem::path target(argv[1]);
    const std::filesystem::path partial = target.string() + ".part";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out) {
            std::cerr << "build-help: cannot write " << partial << "\n";
            return 1;
        }
    }
    std::filesystem::rename(partial, target);
    return 0;
}
