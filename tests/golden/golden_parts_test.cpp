// The parts of the golden tests on small fixtures: the reading of cases.tsv,
// the cell report of two text screens, and the comparison, difference
// picture and committed form of two pictures.
#include "platform/picture_png.hpp"
#include "tests/golden/golden_cases.hpp"
#include "tests/golden/golden_picture.hpp"
#include "tests/golden/golden_screen.hpp"

#include <gtest/gtest.h>

#include <filesystem>

namespace vesk::golden {
namespace {

// Pins down the exact results of the case reader, the screen report and the picture functions,
// message texts included, so a change of wording there needs the same change here. Each test
// builds its own input and depends on no other. The picture tests start from smallPicture and
// change single pixels at index y * 8 + x, which makes the expected boxes and colours easy to work
// out by hand. Only the palette PNG test touches the disk, in a folder it creates under the build
// directory.
TEST(GoldenCases, ReadSevenFieldsAndTheOptionWords) {
    std::vector<std::string> problems;
    const std::vector<GoldenCase> cases =
        readGoldenCases("# a comment\n"
                        "\n"
                        "plain\t-\tmenu\t-\t2000-01-01 12:00:00\troma-text\t-\n"
                        "map\tpicture,follow\tumbrix\tA\t2000-01-01 12:00:00\t-\t S2017{Enter}\n"
                        "strip\tpicture,strips\tcrescent\t-\t2000-01-01 12:00:00\troma-vga\t-\n"
                        "six\tmenu\t-\t2000-01-01 12:00:00\troma-text\t-\n"
                        "odd\tpicture,colour\tmenu\t-\t2000-01-01 12:00:00\troma-text\t-\n"
                        "alone\tstrips\tmenu\t-\t2000-01-01 12:00:00\troma-text\t-\n"
                        "plain\t-\tmenu\t-\t2000-01-01 12:00:00\troma-text\t-\n"
                        "bad name\t-\tmenu\t-\t2000-01-01 12:00:00\troma-text\t-\n",
                        problems);
    // Of the ten lines the comment and the blank one are skipped, three are accepted, and the last
    // five give one problem each.
    ASSERT_EQ(cases.size(), 3u);
    EXPECT_EQ(cases[0].name, "plain");
    EXPECT_EQ(cases[0].site, "roma-text");
    EXPECT_FALSE(cases[0].picture || cases[0].strips || cases[0].follow);
    EXPECT_EQ(cases[1].program, "umbrix");
    EXPECT_EQ(cases[1].choice, "A");
    // The leading space must survive: fields are taken as they stand, without trimming.
    EXPECT_EQ(cases[1].keys, " S2017{Enter}");
    EXPECT_TRUE(cases[1].picture && cases[1].follow && !cases[1].strips);
    EXPECT_TRUE(cases[2].picture && cases[2].strips && !cases[2].follow);
    // The messages come in the order of the lines. Skipped lines are counted too, which is why the
    // first bad line is number 6.
    const std::vector<std::string> expected = {
        "cases.tsv line 6: not seven tab-separated fields",
        "cases.tsv line 7: unknown option \"colour\" (picture, strips, follow or -)",
        "cases.tsv line 8: \"strips\" without \"picture\"",
        "cases.tsv line 9: the name plain is used twice",
        "cases.tsv line 10: the name \"bad name\" is not letters, digits and _"};
    EXPECT_EQ(problems, expected);
}

// The report names each differing cell with both characters and colours.
TEST(GoldenDifferences, NameTheDifferingCells) {
    // The box character takes three bytes in UTF-8 but has to count as one cell; otherwise the C
    // after it would not be in column 2.
    const Screen expected = screenFromDumps("AB\n║C\n", "0e0e\n0e0e\n");
    EXPECT_EQ(screenDifferences(expected, expected), "");
    const Screen actual = screenFromDumps("AB\n║D\n", "0e0f\n0e0e\n");
    EXPECT_EQ(screenDifferences(expected, actual),
              "row 1, column 2: expected 'B' 0e, actual 'B' 0f\n"
              "row 2, column 2: expected 'C' 0e, actual 'D' 0e\n");
    // With a limit of one the second cell is counted but not listed.
    EXPECT_EQ(screenDifferences(expected, actual, 1),
              "row 1, column 2: expected 'B' 0e, actual 'B' 0f\n"
              "... and 1 more differing cells\n");
    // The missing row is also reported cell by cell after the row counts, so the test searches for
    // the sentence instead of comparing the whole text.
    const Screen shorter = screenFromDumps("AB\n", "0e0e\n");
    EXPECT_NE(screenDifferences(expected, shorter).find("expected 2 rows, actual 1"),
              std::string::npos);
}

constexpr std::uint32_t kBlue = 0x0000AA, kYellow = 0xFFFF55, kWhite = 0xFFFFFF;

/// An 8 x 6 picture in blue with a yellow pixel at (0, 0).
platform::Picture smallPicture() {
    // Pixels are stored row by row, 8 * 6 = 48 of them.
    platform::Picture picture{8, 6, std::vector<std::uint32_t>(48, kBlue)};
    picture.pixels[0] = kYellow;
    return picture;
}

TEST(GoldenPictures, DifferInTheirRgbColours) {
    const platform::Picture expected = smallPicture();
    EXPECT_EQ(comparePictures(expected, expected).differingPixels, 0);
    EXPECT_EQ(differenceText(comparePictures(expected, expected), expected, expected), "");

    platform::Picture actual = expected;
    actual.pixels[2 * 8 + 3] = kWhite;  // (3, 2)
    actual.pixels[4 * 8 + 6] = kYellow; // (6, 4)
    const PictureDifference d = comparePictures(expected, actual);
    EXPECT_EQ(d.differingPixels, 2);
    EXPECT_FALSE(d.sizesDiffer);
    // The two changed pixels are opposite corners of the box. The one at (3, 2) is named because
    // its row comes first.
    EXPECT_EQ(differenceText(d, expected, actual),
              "2 pixels differ, within x 3-6, y 2-4; the first at (3, 2): expected #0000aa, "
              "actual #ffffff");

    // A picture of another size differs in every pixel only one of them has.
    platform::Picture narrower{7, 6, std::vector<std::uint32_t>(42, kBlue)};
    // The yellow corner is repeated so that the shared 7 x 6 area is equal, leaving only column 7
    // with its 6 rows to differ.
    narrower.pixels[0] = kYellow;
    const PictureDifference s = comparePictures(expected, narrower);
    EXPECT_TRUE(s.sizesDiffer);
    EXPECT_EQ(s.differingPixels, 6);
    EXPECT_EQ(differenceText(s, expected, narrower),
              "expected 8x6, actual 7x6; 6 pixels differ, within x 7-7, y 0-5; the first at "
              "(7, 0): expected #0000aa, actual (none)");
}

TEST(GoldenPictures, TheDifferencePictureMarksAndFramesTheDifferingPixels) {
    const platform::Picture expected = smallPicture();
    platform::Picture actual = expected;
    actual.pixels[2 * 8 + 3] = kWhite;
    const platform::Picture d = differencePicture(expected, actual);
    // The sizes are asserted first because `at` below indexes with a fixed width of 8.
    ASSERT_EQ(d.width, 8);
    ASSERT_EQ(d.height, 6);
    const auto at = [&d](int x, int y) { return d.pixels[static_cast<std::size_t>(y) * 8 + x]; };
    EXPECT_EQ(at(3, 2), kDifferingPixelColour);
    // The frame two pixels outside: x 1-5, y 0-4.
    for (const auto& [x, y] : {std::pair{1, 0}, {5, 0}, {1, 4}, {5, 4}, {3, 0}, {1, 2}, {5, 3}}) {
        EXPECT_EQ(at(x, y), kDifferenceFrameColour) << x << "," << y;
    }
    // Elsewhere the committed picture, dimmed to grey: blue 0000aa is 19/3,
    // the yellow ffff55 235/3.
    EXPECT_EQ(at(3, 3), 0x060606u);
    // (2, 2) lies between the frame at x 1 and the differing pixel at x 3: the gap keeps the
    // dimmed picture.
    EXPECT_EQ(at(2, 2), 0x060606u);
    EXPECT_EQ(at(0, 0), 0x4e4e4eu);
    EXPECT_EQ(at(7, 5), 0x060606u);
}

TEST(GoldenPictures, AreCommittedAsPalettePngsOfTheirOwnColours) {
    const std::filesystem::path folder =
        std::filesystem::path(VESK_BINARY_DIR) / "tests" / "golden" / "parts";
    std::filesystem::create_directories(folder);
    const std::string path = (folder / "small.png").string();
    platform::Picture picture = smallPicture();
    // A third colour in the last pixel lets the palette order be checked at both ends: 0000aa,
    // then ffff55, then ffffff.
    picture.pixels[47] = kWhite;
    std::string error;
    ASSERT_TRUE(writeGoldenPicture(path, picture, &error)) << error;
    const platform::Picture back = platform::loadPngPicture(path);
    EXPECT_EQ(back.width, 8);
    EXPECT_EQ(back.pixels, picture.pixels);
    // Read as indices (no palette given, which only a palette PNG allows):
    // the colours in ascending RGB order.
    const platform::PixelBlock indices = platform::loadPngBlock(path, {});
    // Asserted, not expected, since index 47 is read below.
    ASSERT_EQ(indices.pixels.size(), 48u);
    EXPECT_EQ(indices.pixels[0], 1);  // yellow
    EXPECT_EQ(indices.pixels[1], 0);  // blue
    EXPECT_EQ(indices.pixels[47], 2); // white

    platform::Picture tooMany{300, 1, {}};
    // The values 0 to 299 are all distinct, so every pixel adds a colour and the count in the
    // message is 300.
    for (std::uint32_t i = 0; i < 300; ++i) {
        tooMany.pixels.push_back(i);
    }
    // The colours are counted before anything is written, so this call fails without reaching the
    // PNG writer.
    EXPECT_FALSE(writeGoldenPicture(path, tooMany, &error));
    EXPECT_EQ(error, "the picture has 300 colours, more than a palette PNG holds");
}

} // namespace
} // namespace vesk::golden
