// vesk-print's reading of a printer capture file; see capture_reader.hpp.
#include "tools/vesk-print/capture_reader.hpp"

#include <algorithm>

namespace vesk::print {

namespace {

/// Bytes fed to the printer between two looks at the page count: a piece
/// can add at most half as many pages (a character and a form feed each).
constexpr std::size_t kPieceBytes = 4096;

bool printsSomething(const platform::PrintedPage& page) {
    return std::any_of(page.lines.begin(), page.lines.end(), [](const auto& line) {
        return std::any_of(line.begin(), line.end(),
                           [](const platform::PrintedCell& cell) { return cell.code != ' '; });
    });
}

} // namespace

std::vector<platform::PrintedPage> capturePages(std::string_view bytes) {
    platform::PrinterStream printer;
    for (std::size_t at = 0; at < bytes.size(); at += kPieceBytes) {
        printer.feed(bytes.substr(at, kPieceBytes));
        if (printer.pageCount() > kMostPages) {
            throw CaptureRefusal("the capture makes more than " + std::to_string(kMostPages) +
                                 " pages: it is no printout of the suite");
        }
    }
    std::vector<platform::PrintedPage> pages = printer.takePages();
    if (pages.size() > kMostPages) {
        throw CaptureRefusal("the capture makes more than " + std::to_string(kMostPages) +
                             " pages: it is no printout of the suite");
    }
    if (std::none_of(pages.begin(), pages.end(), printsSomething)) {
        throw CaptureRefusal("the capture holds no printed page");
    }
    return pages;
}

} // namespace vesk::print
