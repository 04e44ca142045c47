// Picture files: PNG writing of composed pictures and pixel blocks, and
// loading of a PNG into a pixel block.
//
// Nothing here throws or crashes on a bad file: writers return false and
// loaders an empty block, with the reason in `error` when one is given.
#pragma once

#include "platform/backend.hpp"
#include "platform/raster.hpp"

#include <cstdint>
#include <span>
#include <string>

namespace vesk::platform {

/// Writes an RGB picture (pixels 0x00RRGGBB) as an 8-bit RGB PNG.
bool writePicturePng(const std::string& path, const Picture& picture, std::string* error = nullptr);

/// Writes a composed screen (640x400 text, 640x480 or 640x200 graphics) as
/// writePicturePng does, its own pixels, with their shape as the 4:3
/// monitor showed them (the pHYs chunk: a 640x200 pixel is 2.4 times as
/// tall as wide, a 640x400 one 1.2 times; 640x480 pixels are square), so
/// that a viewer that honours it shows the screen at 4:3.
bool writeScreenPng(const std::string& path, const Picture& picture, std::string* error = nullptr);

/// Writes a block of palette indices as an 8-bit palette-indexed PNG whose
/// palette is `paletteRgb` (0x00RRGGBB per index, 1 to 256 entries). Fails
/// when a pixel's index has no palette entry.
bool writeIndexedPng(const std::string& path, const PixelBlock& block,
                     std::span<const std::uint32_t> paletteRgb, std::string* error = nullptr);

/// Loads a PNG into a block of palette indices. A palette-indexed PNG gives
/// its indices as they are; any other PNG (grey, RGB, with or without alpha,
/// 8 or 16 bits; alpha is ignored) has each pixel matched to the nearest
/// entry of `paletteRgb` (squared distance of 8-bit levels, the lower index
/// on a tie). A missing, unreadable or corrupt file, an empty palette for a
/// non-indexed PNG, or a picture over 16 million pixels gives an empty block.
PixelBlock loadPngBlock(const std::string& path, std::span<const std::uint32_t> paletteRgb,
                        std::string* error = nullptr);

/// Loads a PNG as an RGB picture (pixels 0x00RRGGBB); empty on failure.
Picture loadPngPicture(const std::string& path, std::string* error = nullptr);

} // namespace vesk::platform
