// vesk-print: a printer capture file (what `vesk-script --printer` writes)
// as a PDF document, page by page as the window backend prints it.
#include "platform/printout/printer_stream.hpp"
#include "platform/printout/printout_pdf.hpp"

#include <cstdio>
#include <exception>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

namespace {

constexpr const char* kUsage = "usage: vesk-print CAPTURE OUT.pdf\n"
                               "Turns a printer capture file (code page 437 text with printer\n"
                               "control codes) into a PDF document of A4 pages.\n";

} // namespace

int main(int argc, char** argv) {
    if (argc == 2 && (std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h")) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (argc != 3) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "vesk-print: cannot read %s\n", argv[1]);
        return 1;
    }
    std::ostringstream bytes;
    bytes << in.rdbuf();
    if (in.bad()) {
        std::fprintf(stderr, "vesk-print: cannot read %s\n", argv[1]);
        return 1;
    }
    try {
        const auto pages = vesk::platform::printedPages(bytes.str());
        vesk::platform::writePrintoutPdf(pages, argv[2]);
        std::printf("%s: %zu page%s\n", argv[2], pages.size(), pages.size() == 1 ? "" : "s");
    } catch (const std::exception& e) {
        std::fprintf(stderr, "vesk-print: %s\n", e.what());
        return 1;
    }
    return 0;
}
