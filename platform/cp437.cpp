// Code page 437 table and UTF-8 conversion.
#include "platform/cp437.hpp"

#include <array>
#include <cstdio>
#include <stdexcept>

namespace vesk::platform {
namespace {

/// Unicode of every code page 437 code, codes 0-31 and 127 as the PC's
/// graphic symbols.
constexpr std::array<char32_t, 256> cp437Table = {
    // 0x00
    0x0000, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022, 0x25D8, 0x25CB, 0x25D9, 0x2642,
    0x2640, 0x266A, 0x266B, 0x263C,
    // 0x10
    0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7, 0x25AC, 0x21A8, 0x2191, 0x2193, 0x2192, 0x2190,
    0x221F, 0x2194, 0x25B2, 0x25BC,
    // 0x20 - 0x7F: ASCII, then the house
    0x20, 0x21, 0x22, 0x23, 0x24, 0x25, 0x26, 0x27, 0x28, 0x29, 0x2A, 0x2B, 0x2C, 0x2D, 0x2E, 0x2F,
    0x30, 0x31, 0x32, 0x33, 0x34, 0x35, 0x36, 0x37, 0x38, 0x39, 0x3A, 0x3B, 0x3C, 0x3D, 0x3E, 0x3F,
    0x40, 0x41, 0x42, 0x43, 0x44, 0x45, 0x46, 0x47, 0x48, 0x49, 0x4A, 0x4B, 0x4C, 0x4D, 0x4E, 0x4F,
    0x50, 0x51, 0x52, 0x53, 0x54, 0x55, 0x56, 0x57, 0x58, 0x59, 0x5A, 0x5B, 0x5C, 0x5D, 0x5E, 0x5F,
    0x60, 0x61, 0x62, 0x63, 0x64, 0x65, 0x66, 0x67, 0x68, 0x69, 0x6A, 0x6B, 0x6C, 0x6D, 0x6E, 0x6F,
    0x70, 0x71, 0x72, 0x73, 0x74, 0x75, 0x76, 0x77, 0x78, 0x79, 0x7A, 0x7B, 0x7C, 0x7D, 0x7E,
    0x2302,
    // 0x80
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF,
    0x00EE, 0x00EC, 0x00C4, 0x00C5,
    // 0x90
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9, 0x00FF, 0x00D6, 0x00DC, 0x00A2,
    0x00A3, 0x00A5, 0x20A7, 0x0192,
    // 0xA0
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA, 0x00BF, 0x2310, 0x00AC, 0x00BD,
    0x00BC, 0x00A1, 0x00AB, 0x00BB,
    // 0xB0
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556, 0x2555, 0x2563, 0x2551, 0x2557,
    0x255D, 0x255C, 0x255B, 0x2510,
    // 0xC0
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F, 0x255A, 0x2554, 0x2569, 0x2566,
    0x2560, 0x2550, 0x256C, 0x2567,
    // 0xD0
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B, 0x256A, 0x2518, 0x250C, 0x2588,
    0x2584, 0x258C, 0x2590, 0x2580,
    // 0xE0
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4, 0x03A6, 0x0398, 0x03A9, 0x03B4,
    0x221E, 0x03C6, 0x03B5, 0x2229,
    // 0xF0
    0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248, 0x00B0, 0x2219, 0x00B7, 0x221A,
    0x207F, 0x00B2, 0x25A0, 0x00A0};

/// Look-alike characters accepted for the code that shows them.
struct Alias {
    char32_t character;
    std::uint8_t code;
};
constexpr std::array<Alias, 7> aliases = {{{0x03B2, 225},
                                           {0x03BC, 230},
                                           {0x2126, 234},
                                           {0x03D5, 237},
                                           {0x2208, 238},
                                           {0x25B6, 16},
                                           {0x25C0, 17}}};

/// Appends `character` to `out` as UTF-8.
void appendUtf8(std::string& out, char32_t character) {
    if (character < 0x80) {
        out.push_back(static_cast<char>(character));
    } else if (character < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (character >> 6)));
        out.push_back(static_cast<char>(0x80 | (character & 0x3F)));
    } else if (character < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (character >> 12)));
        out.push_back(static_cast<char>(0x80 | ((character >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (character & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (character >> 18)));
        out.push_back(static_cast<char>(0x80 | ((character >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((character >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (character & 0x3F)));
    }
}

} // namespace

std::optional<char32_t> decodeUtf8(std::string_view utf8Text, std::size_t& position) {
    const auto byteAt = [&](std::size_t i) { return static_cast<unsigned char>(utf8Text[i]); };
    const unsigned char lead = byteAt(position);
    int length = 0;
    char32_t character = 0;
    if (lead < 0x80) {
        ++position;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2;
        character = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        character = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        character = lead & 0x07;
    } else {
        ++position;
        return std::nullopt;
    }
    if (position + length > utf8Text.size()) {
        ++position;
        return std::nullopt;
    }
    for (int i = 1; i < length; ++i) {
        const unsigned char next = byteAt(position + i);
        if ((next & 0xC0) != 0x80) {
            ++position;
            return std::nullopt;
        }
        character = (character << 6) | (next & 0x3F);
    }
    static constexpr char32_t smallest[5] = {0, 0, 0x80, 0x800, 0x10000};
    if (character < smallest[length] || character > 0x10FFFF ||
        (character >= 0xD800 && character <= 0xDFFF)) {
        ++position;
        return std::nullopt;
    }
    position += length;
    return character;
}

char32_t unicodeFromCp437(std::uint8_t code) {
    return cp437Table[code];
}

std::optional<std::uint8_t> cp437FromUnicode(char32_t character) {
    if (character >= 0x20 && character < 0x7F) {
        return static_cast<std::uint8_t>(character);
    }
    for (std::size_t code = 0; code < cp437Table.size(); ++code) {
        if (cp437Table[code] == character) {
            return static_cast<std::uint8_t>(code);
        }
    }
    if (character < 0x20 || character == 0x7F) {
        // Control characters (line ends, escape) stand for their own byte.
        return static_cast<std::uint8_t>(character);
    }
    for (const Alias& alias : aliases) {
        if (alias.character == character) {
            return alias.code;
        }
    }
    return std::nullopt;
}

std::string utf8FromCp437(std::string_view cp437Text) {
    std::string out;
    out.reserve(cp437Text.size() * 2);
    for (const char byte : cp437Text) {
        appendUtf8(out, cp437Table[static_cast<unsigned char>(byte)]);
    }
    return out;
}

std::string cp437FromUtf8(std::string_view utf8Text) {
    std::string out;
    out.reserve(utf8Text.size());
    std::size_t position = 0;
    while (position < utf8Text.size()) {
        const std::size_t start = position;
        const std::optional<char32_t> character = decodeUtf8(utf8Text, position);
        if (!character) {
            throw std::invalid_argument("invalid UTF-8 sequence at offset " +
                                        std::to_string(start));
        }
        const std::optional<std::uint8_t> code = cp437FromUnicode(*character);
        if (!code) {
            char number[16];
            std::snprintf(number, sizeof number, "U+%04X", static_cast<unsigned>(*character));
            throw std::invalid_argument("character \"" +
                                        std::string(utf8Text.substr(start, position - start)) +
                                        "\" (" + number + ") is not in code page 437");
        }
        out.push_back(static_cast<char>(*code));
    }
    return out;
}

} // namespace vesk::platform
