// PDF pages of printouts, rendered back to pixels with pdftoppm (poppler):
// page count, where the text stands on the sheet, bold, joining frames;
// and vesk-print on the command line.
#include "platform/printout/printout_pdf.hpp"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

namespace vesk::platform {
namespace {

namespace fs = std::filesystem;

/// Pixels per point of the rendering (144 dpi).
constexpr int kScale = 2;

/// A grey page as pdftoppm writes it (0 black, 255 white).
struct GreyPage {
    int width = 0, height = 0;
    std::string pixels;
    int at(int x, int y) const {
        return static_cast<unsigned char>(pixels[static_cast<std::size_t>(y) * width + x]);
    }
    /// Ink (0..1 per pixel) in a rectangle of points.
    double ink(double x0, double y0, double x1, double y1) const {
        double sum = 0;
        for (int y = static_cast<int>(y0 * kScale); y < static_cast<int>(y1 * kScale); ++y) {
            for (int x = static_cast<int>(x0 * kScale); x < static_cast<int>(x1 * kScale); ++x) {
                sum += (255 - at(x, y)) / 255.0;
            }
        }
        return sum;
    }
};

GreyPage readPgm(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::string magic;
    GreyPage page;
    int maxValue = 0;
    in >> magic >> page.width >> page.height >> maxValue;
    in.get();
    page.pixels.resize(static_cast<std::size_t>(page.width) * page.height);
    in.read(page.pixels.data(), static_cast<std::streamsize>(page.pixels.size()));
    EXPECT_EQ(magic, "P5");
    return page;
}

class PrintoutPdf : public ::testing::Test {
  protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() / ("vesk_pdf_" + std::to_string(::getpid()));
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    /// The pages of `pdf` rendered in grey at 144 dpi.
    std::vector<GreyPage> render(const fs::path& pdf) {
        const std::string command =
            "pdftoppm -gray -r 144 '" + pdf.string() + "' '" + (folder_ / "page").string() + "'";
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        std::vector<GreyPage> pages;
        for (int n = 1;; ++n) {
            const fs::path page = folder_ / ("page-" + std::to_string(n) + ".pgm");
            if (!fs::exists(page)) {
                break;
            }
            pages.push_back(readPgm(page));
            fs::remove(page);
        }
        return pages;
    }

    fs::path folder_;
};

/// Top of a printed line on the sheet, in points.
double lineTop(int line) {
    return (kPdfPageHeight - kPdfLinePitch * kPrinterLinesPerPage) / 2 + kPdfLinePitch * line;
}

TEST_F(PrintoutPdf, TextStandsOnTheA4GridWithEvenMargins) {
    std::string bytes = "X" + std::string(78, ' ') + "X\r\n";
    for (int i = 1; i < 70; ++i) {
        bytes += "line " + std::to_string(i + 1) + "\r\n";
    }
    bytes += "\f";
    const fs::path pdf = folder_ / "grid.pdf";
    writePrintoutPdf(printedPages(bytes), pdf.string());
    const auto pages = render(pdf);
    ASSERT_EQ(pages.size(), 2u) << "70 lines run on to a second page";
    const GreyPage& page = pages[0];
    EXPECT_EQ(page.width, 1191);  // 210 mm at 144 dpi
    EXPECT_EQ(page.height, 1684); // 297 mm
    // The two X of line 1 mark the left and right ends of the 80 columns.
    int left = page.width, right = 0, top = page.height, bottom = 0;
    for (int y = 0; y < static_cast<int>(lineTop(1) * kScale); ++y) {
        for (int x = 0; x < page.width; ++x) {
            if (page.at(x, y) < 128) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    const double pointsPerMm = 72 / 25.4;
    const double leftMm = left / double(kScale) / pointsPerMm;
    const double rightMm = (page.width - 1 - right) / double(kScale) / pointsPerMm;
    EXPECT_GT(leftMm, 15);
    EXPECT_LT(leftMm, 25);
    EXPECT_NEAR(leftMm, rightMm, 1.0);
    EXPECT_GE(top, static_cast<int>(lineTop(0) * kScale));
    EXPECT_LT(bottom, static_cast<int>(lineTop(1) * kScale));
    // Line 60 is the last of the first sheet, line 61 the first of the second.
    EXPECT_GT(page.ink(50, lineTop(59), 120, lineTop(60)), 20);
    EXPECT_EQ(page.ink(0, lineTop(60), kPdfPageWidth, kPdfPageHeight), 0);
    EXPECT_GT(pages[1].ink(50, lineTop(0), 120, lineTop(1)), 20);
    EXPECT_EQ(pages[1].ink(0, lineTop(10), kPdfPageWidth, kPdfPageHeight), 0);
}

TEST_F(PrintoutPdf, BoldIsStruckHeavierAndFramesJoinAcrossLines) {
    std::string bytes = "HHHHHHHHHH\r\n\r\n\x1b"
                        "EHHHHHHHHHH\x1b"
                        "F\r\n";
    for (int i = 0; i < 8; ++i) {
        bytes += "\xBA\xB0\xB0\r\n"; // double vertical frame, light shading
    }
    bytes += "20\xF8\r\n\f";
    const fs::path pdf = folder_ / "bold.pdf";
    writePrintoutPdf(printedPages(bytes), pdf.string());
    const auto pages = render(pdf);
    ASSERT_EQ(pages.size(), 1u);
    const GreyPage& page = pages[0];
    const double regular = page.ink(0, lineTop(0), kPdfPageWidth, lineTop(1));
    const double bold = page.ink(0, lineTop(2), kPdfPageWidth, lineTop(3));
    EXPECT_GT(regular, 100);
    EXPECT_GT(bold, regular * 1.2);
    // The frame's column has ink on every pixel row from its first line to
    // its last: no gap where one line meets the next.
    const double cellWidth = (kPdfPageWidth - 2 * 56.0) / kPrinterColumns; // about 6 points
    int gapRows = 0;
    for (int y = static_cast<int>(lineTop(3) * kScale) + 2;
         y < static_cast<int>(lineTop(11) * kScale) - 2; ++y) {
        int darkest = 255;
        for (int x = 100; x < static_cast<int>((60 + cellWidth) * kScale); ++x) {
            darkest = std::min(darkest, page.at(x, y));
        }
        gapRows += darkest > 65; // where two lines meet antialiasing leaves about 45
    }
    EXPECT_EQ(gapRows, 0);
    // The shading is grey, not solid: about a quarter of its cells inked.
    const double shade = page.ink(64, lineTop(4), 73, lineTop(5)) / (9.0 * 12 * kScale * kScale);
    EXPECT_GT(shade, 0.1);
    EXPECT_LT(shade, 0.5);
    // The degree sign stands high in its cell.
    const double degreeLeft = (kPdfPageWidth - cellWidth * kPrinterColumns) / 2 + 2 * cellWidth;
    EXPECT_GT(page.ink(degreeLeft, lineTop(11), degreeLeft + cellWidth, lineTop(11) + 6), 3);
    EXPECT_LT(page.ink(degreeLeft, lineTop(11) + 7, degreeLeft + cellWidth, lineTop(12)), 0.5);
}

TEST_F(PrintoutPdf, VeskPrintConvertsACaptureFile) {
    const fs::path capture = folder_ / "PRINTER.PRN";
    std::ofstream(capture, std::ios::binary) << "first\r\n\x1b"
                                                "Efooter\x1b"
                                                "F\fsecond\r\n\f";
    const fs::path pdf = folder_ / "out.pdf";
    // What a run killed while writing the document left beside it.
    std::ofstream(folder_ / ".out.pdf.a1B2c3") << "%PDF-1.5 cut short";
    const std::string tool = VESK_PRINT_TOOL;
    EXPECT_EQ(std::system(
                  (tool + " '" + capture.string() + "' '" + pdf.string() + "' >/dev/null").c_str()),
              0);
    EXPECT_EQ(render(pdf).size(), 2u) << "one page for each form feed";
    EXPECT_FALSE(fs::exists(folder_ / ".out.pdf.a1B2c3"));
    // A missing capture, and a bad command line.
    EXPECT_EQ(WEXITSTATUS(std::system((tool + " /nonexistent/capture x.pdf 2>/dev/null").c_str())),
              1);
    EXPECT_EQ(WEXITSTATUS(std::system((tool + " only-one 2>/dev/null").c_str())), 2);
    EXPECT_EQ(WEXITSTATUS(std::system(
                  (tool + " '" + capture.string() + "' /nonexistent/folder/out.pdf 2>/dev/null")
                      .c_str())),
              1);
}

TEST_F(PrintoutPdf, VeskPrintRefusesWhatIsNoPrintoutAndKeepsTheOldPdf) {
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> make;
        const char* said;
    };
    const Case cases[] = {
        {"an empty capture", [](const fs::path& p) { std::ofstream(p, std::ios::binary); },
         "holds no printed page"},
        {"form feeds only",
         [](const fs::path& p) { std::ofstream(p, std::ios::binary) << std::string(400000, '\f'); },
         "holds no printed page"},
        {"200,000 pages",
         [](const fs::path& p) {
             std::ofstream out(p, std::ios::binary);
             for (int n = 0; n < 200000; ++n) {
                 out << "x\f";
             }
         },
         "more than 5000 pages"},
        {"a capture larger than any printout",
         [](const fs::path& p) {
             std::ofstream out(p, std::ios::binary);
             out.seekp(100 << 20);
             out.put('x');
         },
         "the file is too large"},
        {"a FIFO", [](const fs::path& p) { ::mkfifo(p.c_str(), 0644); }, "it is a FIFO"},
        {"a directory", [](const fs::path& p) { fs::create_directory(p); }, "it is a directory"},
    };
    const fs::path pdf = folder_ / "out.pdf";
    const fs::path said = folder_ / "said.txt";
    const std::string tool = VESK_PRINT_TOOL;
    for (const Case& c : cases) {
        const fs::path capture = folder_ / "CAPTURE.PRN";
        fs::remove_all(capture);
        c.make(capture);
        std::ofstream(pdf, std::ios::binary) << "the old document";
        const int status = std::system((tool + " '" + capture.string() + "' '" + pdf.string() +
                                        "' >/dev/null 2>'" + said.string() + "'")
                                           .c_str());
        EXPECT_EQ(WEXITSTATUS(status), 1) << c.what;
        std::ostringstream message;
        message << std::ifstream(said).rdbuf();
        EXPECT_NE(message.str().find(c.said), std::string::npos) << c.what << ": " << message.str();
        std::ostringstream old;
        old << std::ifstream(pdf, std::ios::binary).rdbuf();
        EXPECT_EQ(old.str(), "the old document") << c.what;
        // Nothing else is left beside it (no temporary of a cut write).
        EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator{}), 3)
            << c.what;
    }
}

} // namespace
} // namespace vesk::platform
