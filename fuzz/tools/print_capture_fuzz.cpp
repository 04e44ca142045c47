// Fuzz target: vesk-print's capture reader on any bytes. It either refuses
// the capture or gives at most kMostPages pages, of which one at least has
// something printed, every line within the printer's 80 columns and every
// page within its 60 lines.
#include "tools/vesk-print/capture_reader.hpp"

#include <cstdint>
#include <cstdlib>
#include <string_view>

using namespace vesk;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<platform::PrintedPage> pages;
    try {
        pages = print::capturePages(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const print::CaptureRefusal&) {
        return 0;
    }
    if (pages.empty() || pages.size() > print::kMostPages) {
        std::abort();
    }
    bool printed = false;
    for (const platform::PrintedPage& page : pages) {
        if (page.lines.size() > static_cast<std::size_t>(platform::kPrinterLinesPerPage)) {
            std::abort();
        }
        for (const auto& line : page.lines) {
            if (line.size() > static_cast<std::size_t>(platform::kPrinterColumns)) {
                std::abort();
            }
            for (const platform::PrintedCell& cell : line) {
                printed = printed || cell.code != ' ';
            }
        }
    }
    if (!printed) {
        std::abort();
    }
    return 0;
}
