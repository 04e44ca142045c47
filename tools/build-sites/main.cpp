// build-sites OUTPUT SOURCE: writes the site list LOCALITA.ITA from its source.
#include "tools/build-sites/site_source.hpp"
#include "tools/builder_io.hpp"

#include <iostream>

// Turns a site source into the delivered list. The text is parsed and formatted wholly in memory
// before the output is replaced, so a faulty source leaves the existing file as it was. Exit
// status 2 means wrong usage, 1 a failure.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: build-sites OUTPUT SOURCE\n";
        return 2;
    }
    std::string text;
    if (!vesk::tools::readWholeFile(argv[2], text)) {
        std::cerr << "build-sites: cannot read " << argv[2] << "\n";
        return 1;
    }
    std::string bytes;
    try {
        bytes = vesk::tools::buildSiteListFile(vesk::tools::readSiteSource(text));
    } catch (const vesk::tools::SiteSourceError& e) {
        std::cerr << "build-sites: " << argv[2] << ", " << e.what() << "\n";
        return 1;
    }
    return vesk::tools::writeDeliveredFile("build-sites", argv[1], bytes);
}
