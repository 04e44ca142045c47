// vesk-print's capture reader: the pages of a capture, refused when nothing
// is printed on them or when they are more than any printout makes.
#include "tools/vesk-print/capture_reader.hpp"

#include <gtest/gtest.h>

#include <string>

namespace vesk::print {
namespace {

TEST(CaptureReader, RefusesACaptureWithoutAPrintedPage) {
    for (const std::string& capture :
         {std::string(), std::string("\f\f\f"), std::string("   \r\n\r\n\t\f  \r\n"),
          std::string("\x1b"
                      "E\x1b"
                      "F\x0c"),
          std::string(400000, '\f')}) {
        EXPECT_THROW(capturePages(capture), CaptureRefusal) << capture.size() << " bytes";
    }
}

TEST(CaptureReader, RefusesMoreThanTheMostPagesAndKeepsTheMost) {
    std::string pages;
    for (std::size_t n = 0; n < kMostPages; ++n) {
        pages += "x\f";
    }
    EXPECT_EQ(capturePages(pages).size(), kMostPages);
    EXPECT_THROW(capturePages(pages + "x"), CaptureRefusal); // one page more
    // 400 KB of pages of one letter each: 200,000 pages, refused.
    std::string many;
    for (int n = 0; n < 200000; ++n) {
        many += "x\f";
    }
    EXPECT_THROW(capturePages(many), CaptureRefusal);
    // A blank page between printed ones stays.
    EXPECT_EQ(capturePages("a\f\r\n\fb\f").size(), 3u);
}

} // namespace
} // namespace vesk::print
