// Code page 437 conversion and the default palette.
#include "platform/cp437.hpp"
#include "platform/palette.hpp"

#include <gtest/gtest.h>

#include <set>

namespace vesk::platform {
namespace {

TEST(Cp437, AllCodesRoundTripThroughUtf8) {
    std::string all;
    std::set<char32_t> characters;
    for (int code = 0; code < 256; ++code) {
        all.push_back(static_cast<char>(code));
        characters.insert(unicodeFromCp437(static_cast<std::uint8_t>(code)));
        // The lookup returns an optional, so a character with no way back compares unequal to its
        // code and fails.
        EXPECT_EQ(cp437FromUnicode(unicodeFromCp437(static_cast<std::uint8_t>(code))), code);
    }
    EXPECT_EQ(characters.size(), 256u);
    // The string begins with a zero byte, so both conversions must go by its length and not stop
    // at a terminator.
    EXPECT_EQ(cp437FromUtf8(utf8FromCp437(all)), all);
}

TEST(Cp437, KnownCharacters) {
    struct Case {
        int code;
        const char* utf8;
    };
    for (const Case c :
         {Case{1, "☺"}, Case{16, "►"}, Case{17, "◄"}, Case{31, "▼"}, Case{127, "⌂"}, Case{65, "A"},
          Case{176, "░"}, Case{177, "▒"}, Case{178, "▓"}, Case{196, "─"}, Case{201, "╔"},
          Case{219, "█"}, Case{237, "φ"}, Case{241, "±"}, Case{248, "°"}, Case{255, "\u00A0"}}) {
        EXPECT_EQ(utf8FromCp437(std::string(1, static_cast<char>(c.code))), c.utf8) << c.code;
        EXPECT_EQ(cp437FromUtf8(c.utf8), std::string(1, static_cast<char>(c.code))) << c.code;
    }
    // Look-alikes and control characters.
    EXPECT_EQ(cp437FromUtf8("β"), "\xE1");
    // These triangles convert one way only: codes 16 and 17 turn back into the characters listed
    // for them above.
    EXPECT_EQ(cp437FromUtf8("▶◀"), "\x10\x11");
    EXPECT_EQ(cp437FromUtf8("a\r\n\x1b"), "a\r\n\x1b");
}

TEST(Cp437, RefusesCharactersOutsideTheCodePage) {
    try {
        cp437FromUtf8("Prezzo 5 €");
        FAIL() << "no exception";
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("€"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("U+20AC"), std::string::npos) << e.what();
    }
    // The lookup of a single character reports a missing one with an empty result, where the
    // string conversion throws.
    EXPECT_FALSE(cp437FromUnicode(0x1F315).has_value());
    // In order: a lead byte alone, a three-byte sequence cut after two, a byte that UTF-8 never
    // uses, an overlong form of zero, and an encoded surrogate (U+D800).
    for (const char* bad : {"\xC3", "\xE2\x94", "\xFF", "\xC0\x80", "\xED\xA0\x80"}) {
        EXPECT_THROW(cp437FromUtf8(bad), std::invalid_argument) << bad;
    }
}

TEST(Palette, DefaultEntriesAndLevelConversion) {
    const Palette palette = defaultPalette();
    struct Case {
        int index, red, green, blue;
    };
    // Levels run from 0 to 63. Entries 8, 9, 12 and 15 are entries 0, 1, 4 and 7 with 21 added to
    // each level; entry 6 has its green at 21, half of its red.
    for (const Case c : {Case{0, 0, 0, 0}, Case{1, 0, 0, 42}, Case{2, 0, 42, 0}, Case{3, 0, 42, 42},
                         Case{4, 42, 0, 0}, Case{5, 42, 0, 42}, Case{6, 42, 21, 0},
                         Case{7, 42, 42, 42}, Case{8, 21, 21, 21}, Case{9, 21, 21, 63},
                         Case{12, 63, 21, 21}, Case{14, 63, 63, 21}, Case{15, 63, 63, 63}}) {
        EXPECT_EQ(palette[c.index].red, c.red) << c.index;
        EXPECT_EQ(palette[c.index].green, c.green) << c.index;
        EXPECT_EQ(palette[c.index].blue, c.blue) << c.index;
    }
    EXPECT_EQ(level8FromLevel6(0), 0);
    EXPECT_EQ(level8FromLevel6(21), 85);
    EXPECT_EQ(level8FromLevel6(42), 170);
    EXPECT_EQ(level8FromLevel6(63), 255);
    // The scale is 255/63, rounded to the nearest whole number.
    EXPECT_EQ(level8FromLevel6(1), 4);    // 4.05
    EXPECT_EQ(level8FromLevel6(32), 130); // 129.52
    // Levels above 63 are held at 255; plain scaling would give about 401.
    EXPECT_EQ(level8FromLevel6(99), 255);
    // Red takes the high byte: levels 42, 21, 0 become 170, 85, 0, or AA, 55, 00.
    EXPECT_EQ(rgbFromPalette(palette)[6], 0xAA5500u);
    EXPECT_EQ(rgbFromEntry(palette[14]), 0xFFFF55u);
}

} // namespace
} // namespace vesk::platform
