// Console fonts: every code resolves in both sizes, shapes are right, and a
// missing font is a clear error.
#include "platform/font.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace vesk::platform {
namespace {

template <std::size_t N> bool allRows(const std::array<std::uint8_t, N>& glyph, std::uint8_t row) {
    return std::all_of(glyph.begin(), glyph.end(), [&](std::uint8_t r) { return r == row; });
}

template <std::size_t N> bool hasFullRow(const std::array<std::uint8_t, N>& glyph) {
    return std::find(glyph.begin(), glyph.end(), 0xFF) != glyph.end();
}

TEST(Font, AllCodesResolveInBothSizes) {
    const FontSet& set = fonts();
    EXPECT_EQ(&set, &fonts()); // loaded once
    for (int code = 1; code < 256; ++code) {
        const auto c = static_cast<std::uint8_t>(code);
        EXPECT_FALSE(set.source16[code].empty()) << code;
        EXPECT_FALSE(set.source8[code].empty()) << code;
        // Only blanks are blank.
        const bool blank = code == 32 || code == 255;
        EXPECT_EQ(allRows(set.glyph16(c), 0), blank) << code;
        EXPECT_EQ(allRows(set.glyph8(c), 0), blank) << code;
    }
    EXPECT_EQ(set.source16[65], "FullGreek-VGA16");
    EXPECT_EQ(set.source8[65], "Uni2-VGA8");
}

TEST(Font, Shapes) {
    const FontSet& set = fonts();
    EXPECT_TRUE(allRows(set.glyph16(219), 0xFF));
    EXPECT_TRUE(allRows(set.glyph8(219), 0xFF));
    EXPECT_TRUE(allRows(set.glyph16(0), 0));
    EXPECT_TRUE(allRows(set.glyph8(0), 0));
    for (const std::uint8_t code : {196, 205, 197, 194}) { // ─ ═ ┼ ┬
        EXPECT_TRUE(hasFullRow(set.glyph16(code))) << int(code);
        EXPECT_TRUE(hasFullRow(set.glyph8(code))) << int(code);
    }
    // "│" is one unbroken column from top to bottom.
    const Glyph16 column16 = set.glyph16(179);
    const Glyph8 column8 = set.glyph8(179);
    EXPECT_TRUE(allRows(column16, column16[0]));
    EXPECT_NE(column16[0], 0);
    EXPECT_TRUE(allRows(column8, column8[0]));
    // Lower half block: bottom half set, top half clear.
    EXPECT_EQ(set.glyph16(220)[0], 0);
    EXPECT_EQ(set.glyph16(220)[15], 0xFF);
    // The triangles stand in for "►" "◄" and do not look like the arrows.
    EXPECT_NE(set.glyph16(16), set.glyph16(26));
    EXPECT_NE(set.glyph8(16), set.glyph8(26));
    EXPECT_NE(set.glyph8(17), set.glyph8(27));
    EXPECT_NE(set.glyph16('A'), set.glyph16('B'));
}

// No 8x8 glyph is a copy of another code's: two codes that look alike in
// 8x8 look alike in 8x16 too. The 8x8 fonts of the chain copy "÷" into "φ",
// "ß" into "α", single box lines into double ones and "↑" into "▲".
TEST(Font, No8x8GlyphCopiesAnotherCode) {
    const FontSet& set = fonts();
    for (int a = 1; a < 256; ++a) {
        for (int b = a + 1; b < 256; ++b) {
            if (set.glyphs8[a] == set.glyphs8[b]) {
                EXPECT_EQ(set.glyphs16[a], set.glyphs16[b])
                    << a << " (" << set.source8[a] << ") and " << b << " (" << set.source8[b]
                    << ") share an 8x8 glyph";
            }
        }
    }
}

// The 8x8 Greek letters are made from their 8x16 glyphs, each pair of rows
// joined by OR: "φ" is a bowl split by its stem, not "÷".
TEST(Font, Greek8x8LettersAreMadeFromThe8x16Ones) {
    const FontSet& set = fonts();
    const Glyph8 phi{0x00, 0x00, 0x6C, 0xD6, 0xD6, 0xFE, 0x10, 0x10};
    EXPECT_EQ(set.glyph8(237), phi);
    EXPECT_EQ(set.source8[237], "derived");
    for (const std::uint8_t code : {224, 226, 227, 228, 229, 231, 232, 233, 234, 235, 238}) {
        EXPECT_EQ(set.source8[code], "derived") << int(code); // α Γ π Σ σ τ Φ Θ Ω δ ε
    }
    // "π" is its top bar on two legs, not "≡".
    EXPECT_EQ(set.glyph8(227)[3] & 0x6C, 0x6C);
    // "÷", "ß" and the double lines keep their own 8x8 glyphs.
    EXPECT_EQ(set.source8[246], "Uni2-VGA8");
    EXPECT_EQ(set.source8[225], "Uni2-VGA8");
    EXPECT_EQ(set.source8[186], "FullGreek-VGA8"); // ║
    EXPECT_EQ(set.source8[205], "FullGreek-VGA8"); // ═
    EXPECT_EQ(set.source8[179], "Uni2-VGA8");      // │
    EXPECT_EQ(set.source8[30], "FullGreek-VGA8");  // ▲
}

TEST(Font, MissingFontNamesFileAndPackage) {
    try {
        loadFontSet("/nonexistent/consolefonts");
        FAIL() << "no exception";
    } catch (const FontError& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find("/nonexistent/consolefonts/FullGreek-VGA16.psf.gz"),
                  std::string::npos)
            << message;
        EXPECT_NE(message.find("console-setup-linux"), std::string::npos) << message;
    }
}

TEST(Font, CellsDrawIntoRasterAndPicture) {
    const FontSet& set = fonts();
    Raster raster(640, 480);
    raster.setClip(0, 0, 0, 0); // text ignores the viewport
    raster.clearAll(5);
    drawCell(raster, 2, 3, 219, 14, 0, CellHeight::Tall, set);
    EXPECT_EQ(raster.pixelAt(16, 16), 14);
    EXPECT_EQ(raster.pixelAt(23, 31), 14);
    EXPECT_EQ(raster.pixelAt(24, 31), 5);
    EXPECT_EQ(raster.pixelAt(16, 32), 5);
    drawCell(raster, 1, 1, 'A', 15, 0, CellHeight::Short, set);
    for (int r = 0; r < 8; ++r) {
        for (int c = 0; c < 8; ++c) {
            const bool on = (set.glyph8('A')[r] & (0x80 >> c)) != 0;
            EXPECT_EQ(raster.pixelAt(c, r), on ? 15 : 0);
        }
    }
    drawCell(raster, 31, 81, 'A', 15, 0, CellHeight::Tall, set); // off the screen: nothing

    Picture picture{640, 400, std::vector<std::uint32_t>(640 * 400, 0x123456)};
    drawCell(picture, 25, 80, 'A', 0xFFFFFF, 0x0000AA, CellHeight::Tall, set);
    for (int r = 0; r < 16; ++r) {
        for (int c = 0; c < 8; ++c) {
            const bool on = (set.glyph16('A')[r] & (0x80 >> c)) != 0;
            EXPECT_EQ(picture.pixels[(384 + r) * 640 + 632 + c], on ? 0xFFFFFFu : 0x0000AAu);
        }
    }
    EXPECT_EQ(picture.pixels[383 * 640 + 632], 0x123456u);
    drawCell(picture, 0, 0, 'A', 0xFFFFFF, 0, CellHeight::Tall, set); // off the picture
    EXPECT_EQ(picture.pixels[0], 0x123456u);
}

} // namespace
} // namespace vesk::platform
