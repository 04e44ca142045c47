// Glyph resolution through the font chains, on a directory of small made-up
// fonts in both file formats (PSF1 and PSF2), so that each step of the chain
// shows in the result.
#include "platform/cp437.hpp"
#include "platform/font.hpp"

#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <vector>

namespace vesk::platform {
namespace {

/// A made-up font: each listed character gets a glyph whose rows all hold
/// `rowValue`.
struct FakeGlyph {
    char32_t character;
    std::uint8_t rowValue;
};

void appendLittle32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
}

void appendUtf8(std::vector<std::uint8_t>& out, char32_t character) {
    if (character < 0x80) {
        out.push_back(static_cast<std::uint8_t>(character));
    } else if (character < 0x800) {
        out.push_back(static_cast<std::uint8_t>(0xC0 | (character >> 6)));
        out.push_back(static_cast<std::uint8_t>(0x80 | (character & 0x3F)));
    } else {
        out.push_back(static_cast<std::uint8_t>(0xE0 | (character >> 12)));
        out.push_back(static_cast<std::uint8_t>(0x80 | ((character >> 6) & 0x3F)));
        out.push_back(static_cast<std::uint8_t>(0x80 | (character & 0x3F)));
    }
}

/// A PSF1 font; `alsoShows` lists further characters drawn with the glyph
/// of an earlier entry (character, index into `glyphs`).
std::vector<std::uint8_t> psf1(const std::vector<FakeGlyph>& glyphs, int height,
                               const std::map<int, char32_t>& alsoShows = {}) {
    std::vector<std::uint8_t> out{0x36, 0x04, 0x03, static_cast<std::uint8_t>(height)};
    for (int g = 0; g < 512; ++g) {
        for (int r = 0; r < height; ++r) {
            out.push_back(g < int(glyphs.size()) ? glyphs[g].rowValue : 0);
        }
    }
    for (int g = 0; g < 512; ++g) {
        if (g < int(glyphs.size())) {
            out.push_back(static_cast<std::uint8_t>(glyphs[g].character));
            out.push_back(static_cast<std::uint8_t>(glyphs[g].character >> 8));
        }
        if (const auto also = alsoShows.find(g); also != alsoShows.end()) {
            out.push_back(static_cast<std::uint8_t>(also->second));
            out.push_back(static_cast<std::uint8_t>(also->second >> 8));
        }
        out.push_back(0xFF);
        out.push_back(0xFF);
    }
    return out;
}

std::vector<std::uint8_t> psf2(const std::vector<FakeGlyph>& glyphs, int height) {
    std::vector<std::uint8_t> out;
    appendLittle32(out, 0x864AB572u);
    appendLittle32(out, 0);  // version
    appendLittle32(out, 32); // header size
    appendLittle32(out, 1);  // flags: Unicode table
    appendLittle32(out, static_cast<std::uint32_t>(glyphs.size()));
    appendLittle32(out, static_cast<std::uint32_t>(height));
    appendLittle32(out, static_cast<std::uint32_t>(height));
    appendLittle32(out, 8);
    for (const FakeGlyph& glyph : glyphs) {
        out.insert(out.end(), static_cast<std::size_t>(height), glyph.rowValue);
    }
    for (const FakeGlyph& glyph : glyphs) {
        appendUtf8(out, glyph.character);
        out.push_back(0xFF);
    }
    return out;
}

void writeGzip(const std::filesystem::path& path, const std::vector<std::uint8_t>& content) {
    gzFile file = gzopen(path.string().c_str(), "wb");
    ASSERT_NE(file, nullptr);
    ASSERT_EQ(gzwrite(file, content.data(), static_cast<unsigned>(content.size())),
              static_cast<int>(content.size()));
    gzclose(file);
}

/// Glyphs for the codes in [first, last], rows holding the code itself.
std::vector<FakeGlyph> codes(int first, int last, std::initializer_list<int> except = {}) {
    std::vector<FakeGlyph> glyphs;
    for (int code = first; code <= last; ++code) {
        if (std::find(except.begin(), except.end(), code) == except.end()) {
            glyphs.push_back({unicodeFromCp437(static_cast<std::uint8_t>(code)),
                              static_cast<std::uint8_t>(code)});
        }
    }
    return glyphs;
}

class FontChain : public ::testing::Test {
  protected:
    void SetUp() override {
        directory_ = std::filesystem::path(VESK_BINARY_DIR) / "test_output" / "font_chain" /
                     ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::filesystem::remove_all(directory_);
        std::filesystem::create_directories(directory_);
    }
    void write(const std::string& name, const std::vector<std::uint8_t>& content) {
        writeGzip(directory_ / (name + ".psf.gz"), content);
    }
    /// A complete set: 8x16 codes 1-127 in the first font, 128-255 in the
    /// second (which also has its own "A"), the triangles only in the third;
    /// 8x8 codes 1-200 in the first small font, the right triangle and 201 in
    /// the second.
    void writeCompleteSet() {
        write("FullGreek-VGA16", psf2(codes(1, 127, {16, 17}), 16));
        std::vector<FakeGlyph> second = codes(128, 255);
        second.push_back({U'A', 0x00});
        write("Uni2-VGA16", psf1(second, 16));
        write("Lat15-VGA16", psf1({{0x25B6, 0xB6}, {0x25C0, 0xC0}}, 16));
        // Like the real Uni2-VGA8, this one draws "▶" with its "→" glyph.
        const std::vector<FakeGlyph> small = codes(1, 200, {16, 17});
        const auto arrow = std::find_if(small.begin(), small.end(),
                                        [](const FakeGlyph& g) { return g.rowValue == 26; });
        write("Uni2-VGA8", psf1(small, 8, {{int(arrow - small.begin()), 0x25B6}}));
        write("FullGreek-VGA8", psf2({{0x25B6, 0xE6}, {unicodeFromCp437(201), 0xC9}}, 8));
    }
    std::filesystem::path directory_;
};

TEST_F(FontChain, EachCodeComesFromTheFirstFontThatHasIt) {
    writeCompleteSet();
    const FontSet set = loadFontSet(directory_.string());
    EXPECT_EQ(set.glyph16('A')[5], 'A');
    EXPECT_EQ(set.source16['A'], "FullGreek-VGA16");
    EXPECT_EQ(set.glyph16(200)[0], 200);
    EXPECT_EQ(set.source16[200], "Uni2-VGA16");
    EXPECT_EQ(set.glyph16(16)[0], 0xB6);
    EXPECT_EQ(set.glyph16(17)[15], 0xC0);
    EXPECT_EQ(set.source16[17], "Lat15-VGA16");
    EXPECT_EQ(set.glyph8(100)[7], 100);
    EXPECT_EQ(set.source8[100], "Uni2-VGA8");
    EXPECT_EQ(set.glyph8(201)[0], 0xC9);
    EXPECT_EQ(set.source8[201], "FullGreek-VGA8");
    EXPECT_EQ(set.glyph8(16)[3], 0xE6); // the arrow glyph of Uni2-VGA8 is passed over
    EXPECT_EQ(set.source8[16], "FullGreek-VGA8");
    // No small font has these: made from the 8x16 glyph.
    EXPECT_EQ(set.source8[17], "derived");
    EXPECT_EQ(set.glyph8(17)[0], 0xC0);
    EXPECT_EQ(set.source8[250], "derived");
    EXPECT_EQ(set.glyph8(250)[7], 250);
    EXPECT_EQ(set.source16[0], "blank");
    EXPECT_EQ(set.glyph16(0)[0], 0);
}

// An 8x8 glyph that copies another code's pixels is passed over for the next
// font's own glyph, or made from the 8x16 glyph; the code the pixels belong
// to keeps them.
TEST_F(FontChain, An8x8CopyOfAnotherCodesGlyphIsPassedOver) {
    writeCompleteSet();
    std::vector<FakeGlyph> small = codes(1, 200, {16, 17});
    for (FakeGlyph& glyph : small) {
        if (glyph.rowValue == 150 || glyph.rowValue == 140) {
            glyph.rowValue = static_cast<std::uint8_t>(glyph.rowValue + 1);
        }
    }
    write("Uni2-VGA8", psf1(small, 8));
    write("FullGreek-VGA8",
          psf2({{0x25B6, 0xE6}, {unicodeFromCp437(201), 0xC9}, {unicodeFromCp437(150), 0xDA}}, 8));
    const FontSet set = loadFontSet(directory_.string());
    EXPECT_EQ(set.source8[150], "FullGreek-VGA8");
    EXPECT_EQ(set.glyph8(150)[0], 0xDA);
    EXPECT_EQ(set.source8[140], "derived");
    EXPECT_EQ(set.glyph8(140)[4], 140);
    for (const int owner : {141, 151}) {
        EXPECT_EQ(set.source8[owner], "Uni2-VGA8") << owner;
        EXPECT_EQ(set.glyph8(static_cast<std::uint8_t>(owner))[0], owner);
    }
}

TEST_F(FontChain, MalformedByteInTheUnicodeTableIsPassedOver) {
    writeCompleteSet();
    std::vector<std::uint8_t> font = psf2({{0x25B6, 0xE6}, {unicodeFromCp437(201), 0xC9}}, 8);
    // A cut sequence just before the end mark of the first glyph's entry
    // (the table follows the 32-byte header and two 8-byte glyphs).
    font.insert(font.begin() + 32 + 2 * 8 + 3, 0xE2);
    write("FullGreek-VGA8", font);
    const FontSet set = loadFontSet(directory_.string());
    EXPECT_EQ(set.glyph8(16)[3], 0xE6);
    EXPECT_EQ(set.source8[201], "FullGreek-VGA8");
    EXPECT_EQ(set.glyph8(201)[0], 0xC9);
}

TEST_F(FontChain, CodeThatNoTallFontHasIsAnError) {
    writeCompleteSet();
    write("Uni2-VGA16", psf1(codes(128, 255, {176}), 16));
    try {
        loadFontSet(directory_.string());
        FAIL() << "no exception";
    } catch (const FontError& e) {
        EXPECT_NE(std::string(e.what()).find("176 (U+2591)"), std::string::npos) << e.what();
    }
}

TEST_F(FontChain, DamagedOrWrongSizedFontIsAnError) {
    writeCompleteSet();
    write("Lat15-VGA16", {'n', 'o', 't', ' ', 'a', ' ', 'f', 'o', 'n', 't'});
    EXPECT_THROW(loadFontSet(directory_.string()), FontError);
    writeCompleteSet();
    write("Uni2-VGA8", psf1(codes(1, 200), 14));
    try {
        loadFontSet(directory_.string());
        FAIL() << "no exception";
    } catch (const FontError& e) {
        EXPECT_NE(std::string(e.what()).find("Uni2-VGA8.psf.gz is 8x14"), std::string::npos)
            << e.what();
    }
    writeCompleteSet();
    std::vector<std::uint8_t> cut = psf1(codes(1, 200), 8);
    cut.resize(1000); // glyphs cut short
    write("Uni2-VGA8", cut);
    EXPECT_THROW(loadFontSet(directory_.string()), FontError);
}

} // namespace
} // namespace vesk::platform
