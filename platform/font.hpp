// The PC's 8x16 and 8x8 character fonts, and drawing of text cells.
//
// The glyphs are read at run time from the VGA console fonts of Debian's
// console-setup-linux package (/usr/share/consolefonts/*.psf.gz, PSF1 or
// PSF2, gzip-compressed) through their Unicode tables. No single font holds
// all 256 code page 437 characters, so each code is looked up through a chain:
//   8x16: FullGreek-VGA16, Uni2-VGA16, Lat15-VGA16;
//   8x8:  Uni2-VGA8, FullGreek-VGA8, then derived from the 8x16 glyph.
// "►" and "◄" (codes 16, 17), which none of them has, take "▶" and "◀".
// In 8x8 a font's glyph is passed over when it copies the pixels of another
// code whose 8x16 glyph differs (Uni2-VGA8 draws "║" as "│"), and the Greek
// letters, which both 8x8 fonts draw with other characters' glyphs ("φ" as
// "÷"), are always made from their 8x16 glyphs: each pair of rows joined by
// OR. Code 0 is blank.
//
// A glyph is one byte per row, top row first; the most significant bit is
// the leftmost pixel.
#pragma once

#include "platform/backend.hpp"
#include "platform/raster.hpp"

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace vesk::platform {

/// A font file is missing or unreadable, or a code has no glyph.
class FontError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

using Glyph16 = std::array<std::uint8_t, 16>;
using Glyph8 = std::array<std::uint8_t, 8>;

/// The 256 code page 437 glyphs in both sizes.
struct FontSet {
    std::array<Glyph16, 256> glyphs16{};
    std::array<Glyph8, 256> glyphs8{};
    /// Which font file (base name, e.g. "Uni2-VGA8") each glyph came from;
    /// "derived" for an 8x8 glyph made from its 8x16 one, "blank" for code 0.
    std::array<std::string, 256> source16;
    std::array<std::string, 256> source8;

    const Glyph16& glyph16(std::uint8_t code) const { return glyphs16[code]; }
    const Glyph8& glyph8(std::uint8_t code) const { return glyphs8[code]; }
};

/// The directory the fonts are read from.
inline constexpr const char* consoleFontDirectory = "/usr/share/consolefonts";

/// Reads the fonts of `directory` and resolves all 256 codes in both sizes.
/// Throws FontError naming the file (and the package console-setup-linux)
/// when a font of the chains is missing or unreadable, or naming the code
/// when one cannot be resolved.
FontSet loadFontSet(const std::string& directory = consoleFontDirectory);

/// The fonts of the console font directory, loaded on first use and kept
/// for the life of the process (thread-safe). Throws FontError as loadFontSet.
const FontSet& fonts();

/// Cell height in pixels: 16 (text form and 640x480) or 8 (640x200).
enum class CellHeight { Tall = 16, Short = 8 };

/// Draws one text cell into an RGB picture: the glyph of `code` in
/// `foregroundRgb` on `backgroundRgb` (0x00RRGGBB), at 1-based `row`,
/// `column` of cells 8 pixels wide and `height` high. Parts outside the
/// picture are left out.
void drawCell(Picture& picture, int row, int column, std::uint8_t code, std::uint32_t foregroundRgb,
              std::uint32_t backgroundRgb, CellHeight height, const FontSet& fontSet);

/// Draws one text cell into the raster (text over graphics): glyph pixels in
/// `foreground`, the rest of the cell in `background` (the Machine passes
/// colour 0), at 1-based `row`, `column`. Clipped to the screen, not to the
/// raster's clip rectangle (text ignores the viewport, as on the PC).
void drawCell(Raster& raster, int row, int column, std::uint8_t code, std::uint8_t foreground,
              std::uint8_t background, CellHeight height, const FontSet& fontSet);

} // namespace vesk::platform
