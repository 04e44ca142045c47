// vesk-print: a printer capture file (what `vesk-script --printer` writes)
// as a PDF document, page by page as the window backend prints it.
#include "platform/files.hpp"
#include "platform/printout/printout_pdf.hpp"
#include "tools/vesk-print/capture_reader.hpp"

#include <cstdio>
#include <exception>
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
    // What a run killed in the middle of writing this PDF left beside it.
    vesk::platform::removeStaleRewrites(argv[2]);
    try {
        // A FIFO, a device or a directory is no capture; nor is a file
        // larger than any printout.
        const std::string bytes =
            vesk::platform::readRegularFile(argv[1], vesk::print::kLargestCaptureBytes);
        const auto pages = vesk::print::capturePages(bytes);
        // Written whole or not at all: an interruption leaves no cut PDF.
        vesk::platform::writePrintoutPdf(pages, argv[2]);
        std::printf("%s: %zu page%s\n", argv[2], pages.size(), pages.size() == 1 ? "" : "s");
    } catch (const vesk::print::CaptureRefusal& e) {
        std::fprintf(stderr, "vesk-print: %s: %s\n", argv[1], e.what());
        return 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "vesk-print: %s\n", e.what());
        return 1;
    }
    return 0;
}
