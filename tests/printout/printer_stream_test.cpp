// The printer stream as a printer puts it on paper.
#include "platform/printout/printer_stream.hpp"

#include <gtest/gtest.h>

#include <string>

namespace vesk::platform {
namespace {

/// The text of a page's line, blanks where nothing was struck.
std::string lineText(const PrintedPage& page, std::size_t line) {
    std::string text;
    if (line < page.lines.size()) {
        for (const PrintedCell& c : page.lines[line]) {
            text += static_cast<char>(c.code);
        }
    }
    return text;
}

/// The bold marks of a line: 'B' bold, '.' not.
std::string boldMarks(const PrintedPage& page, std::size_t line) {
    std::string marks;
    for (const PrintedCell& c : page.lines.at(line)) {
        marks += c.bold ? 'B' : '.';
    }
    return marks;
}

TEST(PrinterStream, LinesAsAPrinterFeedsThem) {
    struct Case {
        const char* name;
        std::string bytes;
        std::vector<std::string> lines; // of the one page
    };
    const Case cases[] = {
        {"CR LF", "ab\r\ncd\r\n\f", {"ab", "cd"}},
        {"LF alone keeps the column", "ab\ncd\f", {"ab", "  cd"}},
        {"CR alone overstrikes", "abc\rX\f", {"Xbc"}},
        {"a blank struck over keeps the character", "abc\r  d\f", {"abd"}},
        {"empty lines and trailing blanks", "\r\n\r\nx   \r\n\f", {"", "", "x"}},
        {"tab to the next multiple of 8", "a\tb\f", {"a       b"}},
        {"backspace", "ab\bX\f", {"aX"}},
        {"other controls print nothing", std::string("a\x01\x07\x7f") + "b\f", {"ab"}},
        {"code page 437 bytes", "\xB0\xC9\xCD\xBB\xF8\f", {"\xB0\xC9\xCD\xBB\xF8"}},
        {"an unknown escape skips its parameter",
         "a\x1b"
         "Cxb\f",
         {"ab"}},
        {"81 characters run on", std::string(81, 'x') + "\f", {std::string(80, 'x'), "x"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto pages = printedPages(c.bytes);
        ASSERT_EQ(pages.size(), 1u);
        ASSERT_EQ(pages[0].lines.size(), c.lines.size());
        for (std::size_t i = 0; i < c.lines.size(); ++i) {
            EXPECT_EQ(lineText(pages[0], i), c.lines[i]) << "line " << i;
        }
    }
}

TEST(PrinterStream, BoldOnAndOffByEscEAndEscF) {
    const auto pages = printedPages("ab\x1b"
                                    "Ecd\x1b"
                                    "Fe\r\n\x1b"
                                    "Ef\f");
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(boldMarks(pages[0], 0), "..BB.");
    EXPECT_EQ(boldMarks(pages[0], 1), "B");
}

TEST(PrinterStream, PagesEndAtFormFeedsAndWhenFull) {
    // Two printouts with their form feeds; a form feed at the top of a fresh
    // page adds no blank page.
    EXPECT_EQ(printedPages("one\r\n\ftwo\r\n\f").size(), 2u);
    EXPECT_EQ(printedPages("one\f\f").size(), 1u);
    EXPECT_EQ(printedPages("\f").size(), 0u);
    // 61 lines: the 61st runs on to a second page; the closing form feed
    // adds nothing more. Exactly 60 lines and a form feed: one page.
    std::string lines;
    for (int i = 1; i <= 61; ++i) {
        lines += "line " + std::to_string(i) + "\r\n";
    }
    auto pages = printedPages(lines + "\f");
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0].lines.size(), static_cast<std::size_t>(kPrinterLinesPerPage));
    EXPECT_EQ(lineText(pages[0], 59), "line 60");
    EXPECT_EQ(lineText(pages[1], 0), "line 61");
    pages = printedPages(lines.substr(0, lines.find("line 61")) + "\f");
    EXPECT_EQ(pages.size(), 1u);
}

TEST(PrinterStream, APrintoutIsCompleteAtItsFormFeed) {
    PrinterStream stream;
    EXPECT_TRUE(stream.empty());
    stream.feed("text\r\n\x1b");
    EXPECT_FALSE(stream.atFormFeed());
    stream.feed("Ebold\x1b"); // a sequence cut between two pieces
    stream.feed("F\f");
    EXPECT_TRUE(stream.atFormFeed());
    auto pages = stream.takePages();
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(lineText(pages[0], 1), "bold");
    EXPECT_EQ(boldMarks(pages[0], 1), "BBBB");
    EXPECT_TRUE(stream.empty());
    EXPECT_FALSE(stream.atFormFeed());
    // What follows starts at the top of a new page, bold off.
    stream.feed("next");
    pages = stream.takePages();
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(boldMarks(pages[0], 0), "....");
}

} // namespace
} // namespace vesk::platform
