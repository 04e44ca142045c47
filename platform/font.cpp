// Console font reading (PSF1/PSF2, gzip) and code page 437 glyph resolution.
#include "platform/font.hpp"

#include "platform/cp437.hpp"

#include <zlib.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace vesk::platform {
namespace {

/// One console font: fixed-size glyphs and the Unicode characters each shows.
struct ConsoleFont {
    std::string name; ///< base name, e.g. "Uni2-VGA16"
    int glyphCount = 0;
    int height = 0; ///< rows per glyph
    int width = 0;  ///< pixels per row
    int bytesPerRow = 0;
    std::vector<std::uint8_t> glyphData;
    std::unordered_map<char32_t, int> glyphOfCharacter;

    const std::uint8_t* glyph(int index) const {
        return glyphData.data() + static_cast<std::size_t>(index) * height * bytesPerRow;
    }
};

std::string missingFontMessage(const std::string& path) {
    return "cannot read the console font " + path + " (install the package console-setup-linux)";
}

/// The whole decompressed content of a gzip (or plain) file.
std::vector<std::uint8_t> readGzipFile(const std::string& path) {
    gzFile file = gzopen(path.c_str(), "rb");
    if (file == nullptr) {
        throw FontError(missingFontMessage(path));
    }
    std::vector<std::uint8_t> content;
    std::uint8_t buffer[16384];
    for (;;) {
        const int count = gzread(file, buffer, sizeof buffer);
        if (count < 0) {
            gzclose(file);
            throw FontError("corrupt console font " + path +
                            " (reinstall the package console-setup-linux)");
        }
        if (count == 0) {
            break;
        }
        content.insert(content.end(), buffer, buffer + count);
    }
    gzclose(file);
    return content;
}

std::uint32_t readLittle32(const std::vector<std::uint8_t>& data, std::size_t at) {
    return std::uint32_t{data[at]} | (std::uint32_t{data[at + 1]} << 8) |
           (std::uint32_t{data[at + 2]} << 16) | (std::uint32_t{data[at + 3]} << 24);
}

/// Reads the PSF1 Unicode table: per glyph, 16-bit characters up to 0xFFFF;
/// 0xFFFE starts combining sequences, which are skipped.
void readPsf1Table(const std::vector<std::uint8_t>& data, std::size_t at, ConsoleFont& font) {
    for (int glyph = 0; glyph < font.glyphCount && at + 1 < data.size(); ++glyph) {
        bool inSequence = false;
        while (at + 1 < data.size()) {
            const unsigned value = data[at] | (unsigned{data[at + 1]} << 8);
            at += 2;
            if (value == 0xFFFF) {
                break;
            }
            if (value == 0xFFFE) {
                inSequence = true;
            } else if (!inSequence) {
                font.glyphOfCharacter.emplace(static_cast<char32_t>(value), glyph);
            }
        }
    }
}

/// Reads the PSF2 Unicode table: per glyph, UTF-8 characters up to 0xFF;
/// 0xFE starts combining sequences, which are skipped.
void readPsf2Table(const std::vector<std::uint8_t>& data, std::size_t at, ConsoleFont& font) {
    const std::string_view text(reinterpret_cast<const char*>(data.data()), data.size());
    for (int glyph = 0; glyph < font.glyphCount && at < data.size(); ++glyph) {
        bool inSequence = false;
        while (at < data.size()) {
            const std::uint8_t lead = data[at];
            if (lead == 0xFF) {
                ++at;
                break;
            }
            if (lead == 0xFE) {
                inSequence = true;
                ++at;
                continue;
            }
            // A malformed byte is passed over, so it cannot swallow the 0xFF
            // that ends the glyph's entry.
            const std::optional<char32_t> character = decodeUtf8(text, at);
            if (character && !inSequence) {
                font.glyphOfCharacter.emplace(*character, glyph);
            }
        }
    }
}

/// Reads one console font file (PSF1 or PSF2, gzip-compressed or not).
ConsoleFont readConsoleFont(const std::string& directory, const std::string& name) {
    const std::string path = directory + "/" + name + ".psf.gz";
    const std::vector<std::uint8_t> data = readGzipFile(path);
    const auto corrupt = [&]() {
        return FontError("console font " + path +
                         " is not a PSF font (reinstall the package console-setup-linux)");
    };
    ConsoleFont font;
    font.name = name;
    std::size_t glyphsAt = 0;
    bool hasTable = false;
    if (data.size() >= 4 && data[0] == 0x36 && data[1] == 0x04) {
        const std::uint8_t mode = data[2];
        font.glyphCount = (mode & 0x01) ? 512 : 256;
        font.height = data[3];
        font.width = 8;
        font.bytesPerRow = 1;
        glyphsAt = 4;
        hasTable = (mode & 0x02) != 0;
    } else if (data.size() >= 32 && readLittle32(data, 0) == 0x864AB572u) {
        const std::uint32_t headerSize = readLittle32(data, 8);
        const std::uint32_t flags = readLittle32(data, 12);
        const std::uint32_t count = readLittle32(data, 16);
        const std::uint32_t glyphSize = readLittle32(data, 20);
        font.height = static_cast<int>(readLittle32(data, 24));
        font.width = static_cast<int>(readLittle32(data, 28));
        font.bytesPerRow = (font.width + 7) / 8;
        if (count == 0 || count > 65536 || font.height <= 0 || font.height > 64 ||
            font.width <= 0 || font.width > 64 ||
            glyphSize != static_cast<std::uint32_t>(font.height * font.bytesPerRow)) {
            throw corrupt();
        }
        font.glyphCount = static_cast<int>(count);
        glyphsAt = headerSize;
        hasTable = (flags & 0x01) != 0;
    } else {
        throw corrupt();
    }
    const std::size_t glyphBytes =
        static_cast<std::size_t>(font.glyphCount) * font.height * font.bytesPerRow;
    if (font.height <= 0 || glyphsAt + glyphBytes > data.size()) {
        throw corrupt();
    }
    font.glyphData.assign(data.begin() + static_cast<std::ptrdiff_t>(glyphsAt),
                          data.begin() + static_cast<std::ptrdiff_t>(glyphsAt + glyphBytes));
    if (!hasTable) {
        throw FontError("console font " + path + " has no Unicode table");
    }
    if (data[0] == 0x36) {
        readPsf1Table(data, glyphsAt + glyphBytes, font);
    } else {
        readPsf2Table(data, glyphsAt + glyphBytes, font);
    }
    return font;
}

/// Reads the fonts of a chain and checks their glyph size.
std::vector<ConsoleFont> readChain(const std::string& directory,
                                   std::initializer_list<const char*> names, int height) {
    std::vector<ConsoleFont> chain;
    for (const char* name : names) {
        ConsoleFont font = readConsoleFont(directory, name);
        if (font.width != 8 || font.height != height) {
            throw FontError("console font " + directory + "/" + name + ".psf.gz is " +
                            std::to_string(font.width) + "x" + std::to_string(font.height) +
                            ", not 8x" + std::to_string(height));
        }
        chain.push_back(std::move(font));
    }
    return chain;
}

/// The characters that show `code`, in order of preference.
std::vector<char32_t> charactersOfCode(std::uint8_t code) {
    std::vector<char32_t> characters{unicodeFromCp437(code)};
    if (code == 16) {
        characters.push_back(0x25B6); // ▶ for ►
    } else if (code == 17) {
        characters.push_back(0x25C0); // ◀ for ◄
    }
    return characters;
}

/// True when `font` shows some code page 437 code other than `code` with
/// glyph `glyph` (the font approximates the character by another one).
bool glyphSharedWithOtherCode(const ConsoleFont& font, int glyph, std::uint8_t code) {
    for (int other = 1; other < 256; ++other) {
        if (other == code) {
            continue;
        }
        const auto found =
            font.glyphOfCharacter.find(unicodeFromCp437(static_cast<std::uint8_t>(other)));
        if (found != font.glyphOfCharacter.end() && found->second == glyph) {
            return true;
        }
    }
    return false;
}

/// An 8x8 glyph made from an 8x16 one: each pair of rows joined by OR. The
/// pairs start at row 0 (rows 0-1, 2-3, ... 14-15) or at row 1 (rows 1-2,
/// 3-4, ... 15 alone), whichever joins fewer pixels that only one of two
/// lit rows holds (row 0 on a tie): so strokes one row apart in the
/// tall glyph merge as little as the shape allows, and every lit row of the
/// tall glyph leaves its pixels.
Glyph8 glyph8FromGlyph16(const Glyph16& tall) {
    const auto rowOf = [&](int row) { return row < 16 ? tall[row] : std::uint8_t{0}; };
    const auto merged = [&](int start) {
        int pixels = 0;
        for (int row = start; row < 16; row += 2) {
            const std::uint8_t upper = rowOf(row);
            const std::uint8_t lower = rowOf(row + 1);
            if (upper != 0 && lower != 0) {
                pixels += std::popcount(static_cast<unsigned>(upper ^ lower));
            }
        }
        return pixels;
    };
    const int start = merged(1) < merged(0) ? 1 : 0;
    Glyph8 glyph{};
    for (int row = 0; row < 8; ++row) {
        glyph[row] = static_cast<std::uint8_t>(rowOf(start + 2 * row) | rowOf(start + 2 * row + 1));
    }
    return glyph;
}

/// Pixels in which an 8x8 glyph differs from `made`, an 8x8 glyph made from
/// an 8x16 one, with `made` moved by up to a row and a column where that fits
/// better: the 8x8 fonts set their strokes a pixel off the halved 8x16 ones.
int distanceToMade(const std::uint8_t* glyph, const Glyph8& made) {
    int best = 64;
    for (int down = -1; down <= 1; ++down) {
        for (int right = -1; right <= 1; ++right) {
            int pixels = 0;
            for (int row = 0; row < 8; ++row) {
                const int from = row - down;
                unsigned moved = from >= 0 && from < 8 ? made[from] : 0u;
                moved = right >= 0 ? moved >> right : (moved << -right) & 0xFFu;
                pixels += std::popcount(glyph[row] ^ moved);
            }
            best = std::min(best, pixels);
        }
    }
    return best;
}

/// True when `glyph` of `font` (of the 8x8 chain) draws `code` with a copy of
/// the pixels that a font of the chain draws for another code whose 8x16
/// glyph differs, and those pixels belong to the other code: they are nearer
/// to its 8x16 glyph made small than to this code's (on a tie the lower code
/// keeps them). Uni2-VGA8 draws "φ" as "÷", "α" as "ß", "Θ" as "╚" and the
/// double box lines as single ones; FullGreek-VGA8 shares the Greek copies.
bool copiesAnotherCode(const std::vector<ConsoleFont>& chain, const ConsoleFont& font, int glyph,
                       std::uint8_t code, const std::array<Glyph16, 256>& tallGlyphs) {
    const std::uint8_t* pixels = font.glyph(glyph);
    const int ownDistance = distanceToMade(pixels, glyph8FromGlyph16(tallGlyphs[code]));
    for (int other = 1; other < 256; ++other) {
        if (other == code || tallGlyphs[other] == tallGlyphs[code]) {
            continue;
        }
        const char32_t character = unicodeFromCp437(static_cast<std::uint8_t>(other));
        for (const ConsoleFont& otherFont : chain) {
            const auto found = otherFont.glyphOfCharacter.find(character);
            if (found == otherFont.glyphOfCharacter.end() ||
                found->second >= otherFont.glyphCount ||
                std::memcmp(otherFont.glyph(found->second), pixels, 8) != 0) {
                continue;
            }
            const int otherDistance = distanceToMade(pixels, glyph8FromGlyph16(tallGlyphs[other]));
            if (otherDistance < ownDistance || (otherDistance == ownDistance && other < code)) {
                return true;
            }
        }
    }
    return false;
}

/// The first font of the chain (and glyph) that shows `code`. The stand-ins
/// for "►" and "◄" are taken only from a font that draws them with a glyph of
/// their own: Uni2-VGA8 maps "▶" onto its "→", which would make code 16 look
/// like code 26. With `tallGlyphs` (the 8x8 chain), a glyph that copies
/// another code's pixels is passed over as well.
std::optional<std::pair<const ConsoleFont*, int>>
findGlyph(const std::vector<ConsoleFont>& chain, std::uint8_t code,
          const std::array<Glyph16, 256>* tallGlyphs = nullptr) {
    const std::vector<char32_t> characters = charactersOfCode(code);
    for (std::size_t choice = 0; choice < characters.size(); ++choice) {
        for (const ConsoleFont& font : chain) {
            const auto found = font.glyphOfCharacter.find(characters[choice]);
            if (found == font.glyphOfCharacter.end() || found->second >= font.glyphCount) {
                continue;
            }
            if (choice > 0 && glyphSharedWithOtherCode(font, found->second, code)) {
                continue;
            }
            if (tallGlyphs != nullptr &&
                copiesAnotherCode(chain, font, found->second, code, *tallGlyphs)) {
                continue;
            }
            return std::make_pair(&font, found->second);
        }
    }
    return std::nullopt;
}

/// True for the Greek letters (U+0391-U+03C9). Both 8x8 fonts of the chain
/// draw them with other characters' glyphs ("α" as "ß", "π" as "≡", "Σ" as
/// "╙", "δ" as "Σ", "φ" as "÷", ...), so in 8x8 they are made from their
/// 8x16 glyphs.
bool isGreekLetter(char32_t character) {
    return character >= 0x0391 && character <= 0x03C9;
}

std::string codeText(int code) {
    return std::to_string(code) + " (U+" + [&] {
        char hex[16];
        std::snprintf(hex, sizeof hex, "%04X",
                      static_cast<unsigned>(unicodeFromCp437(static_cast<std::uint8_t>(code))));
        return std::string(hex);
    }() + ")";
}

} // namespace

FontSet loadFontSet(const std::string& directory) {
    const std::vector<ConsoleFont> tallChain =
        readChain(directory, {"FullGreek-VGA16", "Uni2-VGA16", "Lat15-VGA16"}, 16);
    const std::vector<ConsoleFont> shortChain =
        readChain(directory, {"Uni2-VGA8", "FullGreek-VGA8"}, 8);
    FontSet set;
    set.source16[0] = "blank";
    set.source8[0] = "blank";
    for (int code = 1; code < 256; ++code) {
        const auto tall = findGlyph(tallChain, static_cast<std::uint8_t>(code));
        if (!tall) {
            throw FontError("no 8x16 console font shows code page 437 code " + codeText(code));
        }
        std::memcpy(set.glyphs16[code].data(), tall->first->glyph(tall->second), 16);
        set.source16[code] = tall->first->name;
    }
    for (int code = 1; code < 256; ++code) {
        const auto small =
            isGreekLetter(unicodeFromCp437(static_cast<std::uint8_t>(code)))
                ? std::nullopt
                : findGlyph(shortChain, static_cast<std::uint8_t>(code), &set.glyphs16);
        if (small) {
            std::memcpy(set.glyphs8[code].data(), small->first->glyph(small->second), 8);
            set.source8[code] = small->first->name;
        } else {
            set.glyphs8[code] = glyph8FromGlyph16(set.glyphs16[code]);
            set.source8[code] = "derived";
        }
    }
    return set;
}

const FontSet& fonts() {
    static const FontSet set = loadFontSet();
    return set;
}

namespace {

/// Draws the glyph of `code` into cell `row`, `column` (from 1) of a
/// row-major grid of `width` x `height` pixels: glyph pixels `on`, the rest
/// `off`; pixels beyond the grid are left out.
template <typename Pixel>
void drawGlyphCell(std::vector<Pixel>& pixels, int width, int height, int row, int column,
                   std::uint8_t code, Pixel on, Pixel off, CellHeight cellHeight,
                   const FontSet& fontSet) {
    const int rows = static_cast<int>(cellHeight);
    const std::uint8_t* glyph =
        rows == 16 ? fontSet.glyph16(code).data() : fontSet.glyph8(code).data();
    const long long left = (static_cast<long long>(column) - 1) * 8;
    const long long top = (static_cast<long long>(row) - 1) * rows;
    for (int r = 0; r < rows; ++r) {
        const long long y = top + r;
        if (y < 0 || y >= height) {
            continue;
        }
        for (int c = 0; c < 8; ++c) {
            const long long x = left + c;
            if (x < 0 || x >= width) {
                continue;
            }
            const bool lit = (glyph[r] & (0x80 >> c)) != 0;
            pixels[static_cast<std::size_t>(y * width + x)] = lit ? on : off;
        }
    }
}

} // namespace

void drawCell(Picture& picture, int row, int column, std::uint8_t code, std::uint32_t foregroundRgb,
              std::uint32_t backgroundRgb, CellHeight height, const FontSet& fontSet) {
    if (picture.pixels.size() != static_cast<std::size_t>(picture.width) * picture.height) {
        return;
    }
    drawGlyphCell(picture.pixels, picture.width, picture.height, row, column, code, foregroundRgb,
                  backgroundRgb, height, fontSet);
}

void drawCell(Raster& raster, int row, int column, std::uint8_t code, std::uint8_t foreground,
              std::uint8_t background, CellHeight height, const FontSet& fontSet) {
    drawGlyphCell(raster.pixels(), raster.width(), raster.height(), row, column, code, foreground,
                  background, height, fontSet);
}

} // namespace vesk::platform
