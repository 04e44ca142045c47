// build-sites OUTPUT SOURCE: writes the site list LOCALITA.ITA from its source.
#include "tools/build-sites/site_source.hpp"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: build-sites OUTPUT SOURCE\n";
        return 2;
    }
    std::ifstream in(argv[2], std::ios::binary);
    if (!in) {
        std::cerr << "build-sites: cannot read " << argv[2] << "\n";
        return 1;
    }
    std::ostringstream text;
    text << in.rdbuf();
    std::string bytes;
    try {
        bytes = vesk::tools::buildSiteListFile(vesk::tools::readSiteSource(text.str()));
    } catch (const vesk::tools::SiteSourceError& e) {
        std::cerr << "build-sites: " << argv[2] << ", " << e.what() << "\n";
        return 1;
    }
    // Written beside the target and renamed, so a failed build leaves no half file.
    const std::filesystem::path target(argv[1]);
    const std::filesystem::path partial = target.string() + ".part";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out) {
            std::cerr << "build-sites: cannot write " << partial << "\n";
            return 1;
        }
    }
    std::filesystem::rename(partial, target);
    return 0;
}
