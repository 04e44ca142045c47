// The printer stream on paper (see printer_stream.hpp).
#include "platform/printout/printer_stream.hpp"

namespace vesk::platform {

namespace {

constexpr std::uint8_t kEscape = 27;
constexpr int kTabWidth = 8;

} // namespace

void PrinterStream::feed(std::string_view bytes) {
    for (const char byte : bytes) {
        const auto code = static_cast<std::uint8_t>(byte);
        if (escape_ == Escape::Command) {
            // ESC E and ESC F switch bold; the suite sends no other sequence,
            // and the printer is taken to give each other one a parameter.
            if (code == 'E') {
                bold_ = true;
            } else if (code == 'F') {
                bold_ = false;
            }
            escape_ = code == 'E' || code == 'F' ? Escape::None : Escape::Parameter;
            continue;
        }
        if (escape_ == Escape::Parameter) {
            escape_ = Escape::None;
            continue;
        }
        switch (code) {
        case kEscape:
            escape_ = Escape::Command;
            break;
        case '\r':
            column_ = 0;
            break;
        case '\n':
            newLine();
            break;
        case '\f':
            if (pageTouched_) {
                endPage(); // at the top of a fresh page the paper stays
            }
            formFed_ = true;
            break;
        case '\b':
            column_ = column_ > 0 ? column_ - 1 : 0;
            break;
        case '\t':
            column_ = (column_ / kTabWidth + 1) * kTabWidth;
            if (column_ >= kPrinterColumns) {
                column_ = 0;
                newLine();
            }
            break;
        default:
            if (code >= 32 && code != 127) {
                put(code);
            }
            break;
        }
    }
}

void PrinterStream::put(std::uint8_t code) {
    if (column_ >= kPrinterColumns) {
        // The head has reached the right margin: the line runs on.
        column_ = 0;
        newLine();
    }
    pageTouched_ = true;
    formFed_ = false;
    if (page_.lines.size() <= static_cast<std::size_t>(line_)) {
        page_.lines.resize(static_cast<std::size_t>(line_) + 1);
    }
    std::vector<PrintedCell>& line = page_.lines[static_cast<std::size_t>(line_)];
    if (line.size() <= static_cast<std::size_t>(column_)) {
        line.resize(static_cast<std::size_t>(column_) + 1);
    }
    PrintedCell& cell = line[static_cast<std::size_t>(column_)];
    if (code != ' ' || cell.code == ' ') {
        // A blank struck over a character leaves it; anything else replaces.
        cell = {code, bold_};
    }
    ++column_;
}

void PrinterStream::newLine() {
    pageTouched_ = true;
    formFed_ = false;
    if (++line_ >= kPrinterLinesPerPage) {
        endPage(); // the paper moves on to the top of the next page
    }
}

void PrinterStream::endPage() {
    // Trailing blanks and trailing empty lines take no room on paper.
    for (auto& line : page_.lines) {
        while (!line.empty() && line.back().code == ' ') {
            line.pop_back();
        }
    }
    while (!page_.lines.empty() && page_.lines.back().empty()) {
        page_.lines.pop_back();
    }
    pages_.push_back(std::move(page_));
    page_ = {};
    pageTouched_ = false;
    line_ = 0;
}

std::vector<PrintedPage> PrinterStream::takePages() {
    if (pageTouched_) {
        endPage();
    }
    std::vector<PrintedPage> pages = std::move(pages_);
    pages_.clear();
    line_ = 0;
    column_ = 0;
    bold_ = false;
    formFed_ = false;
    escape_ = Escape::None;
    return pages;
}

std::vector<PrintedPage> printedPages(std::string_view bytes) {
    PrinterStream stream;
    stream.feed(bytes);
    return stream.takePages();
}

} // namespace vesk::platform
