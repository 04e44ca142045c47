// The printer stream as a printer puts it on paper: pages of character
// cells, each cell a code page 437 code and whether it was struck bold.
//
// The suite's printouts are a character stream to a parallel printer: lines
// ended by carriage return and line feed, ESC E / ESC F for emphasized
// (bold) print on and off, a form feed after the closing footer. The
// interpreter plays an 80-column printer with a fixed number of lines per
// page; pure, no drawing.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace vesk::platform {

/// Columns of a printed line: longer lines run on to the next line.
inline constexpr int kPrinterColumns = 80;
/// Lines of a printed page: a printout that needs more runs on to a new page.
inline constexpr int kPrinterLinesPerPage = 60;

/// One character position on paper.
struct PrintedCell {
    std::uint8_t code = ' '; ///< code page 437
    bool bold = false;
};

/// A page: lines top to bottom, each at most kPrinterColumns cells (trailing
/// blank cells are not kept).
struct PrintedPage {
    std::vector<std::vector<PrintedCell>> lines;
};

/// Plays the printer on a stream of bytes. Bytes may come in pieces; the
/// state (position, bold) carries over between them.
class PrinterStream {
  public:
    /// Prints `bytes`: carriage return (13) back to column 1; line feed (10)
    /// down one line, in the same column (the last line of a page moves on
    /// to the next page); form feed (12) ends the page (on a page with
    /// nothing on it yet it does nothing); ESC
    /// E / ESC F bold on / off; any other ESC sequence is skipped with its
    /// one parameter byte; backspace (8) back one column; tab (9) to the next
    /// multiple of 8 columns; other codes below 32 and 127 print nothing.
    /// Codes 32-126 and 128-255 print their code page 437 character; a
    /// character struck over another replaces it.
    void feed(std::string_view bytes);

    /// True when the last thing done was a form feed: the printout is
    /// complete.
    bool atFormFeed() const { return formFed_; }
    /// True when nothing has been printed since the last takePages.
    bool empty() const { return pages_.empty() && !pageTouched_; }
    /// Pages printed so far, the page in progress counted when it holds
    /// anything.
    std::size_t pageCount() const { return pages_.size() + (pageTouched_ ? 1 : 0); }

    /// The pages printed so far, the page in progress included when it holds
    /// anything; the stream is left empty (bold and position reset).
    std::vector<PrintedPage> takePages();

  private:
    void put(std::uint8_t code);
    void newLine();
    void endPage();

    std::vector<PrintedPage> pages_; ///< finished pages
    PrintedPage page_;               ///< the page in progress
    bool pageTouched_ = false;       ///< the page in progress has been used
    bool formFed_ = false;           ///< the last thing done was a form feed
    int line_ = 0, column_ = 0;      ///< position on the page, from 0
    bool bold_ = false;
    enum class Escape { None, Command, Parameter } escape_ = Escape::None;
};

/// The pages of a whole printer stream (a capture file's contents).
std::vector<PrintedPage> printedPages(std::string_view bytes);

} // namespace vesk::platform
