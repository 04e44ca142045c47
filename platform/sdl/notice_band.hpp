// The band in which the window tells the user something for a few seconds
// (a printout or a saved screen written, or why not): one line of text
// over the bottom of the picture, drawn in the window's own pixels after
// the picture is scaled, so the emulated screen itself never changes.
// Pure: no SDL call happens here.
#pragma once

#include "platform/font.hpp"
#include "platform/sdl/picture_fit.hpp"

#include <cstdint>
#include <string_view>

namespace vesk::platform {

/// The band's place in the window: the bottom of the picture's rectangle
/// `picture`, as high as a line of the 8x16 font at the picture's whole
/// scale (at least 1) with a margin of a quarter line above and below.
ScreenRect noticeBandRect(const ScreenRect& picture);

/// Draws `cp437Text` in the band of `picture` into the frame (0x00RRGGBB
/// words, `pitch` words to a row, `width` x `height`): the picture shows
/// through darkened, the text stands in white from the band's left margin,
/// cut at the band's right one.
void drawNoticeBand(std::uint32_t* frame, int width, int height, int pitch,
                    const ScreenRect& picture, std::string_view cp437Text, const FontSet& fontSet);

} // namespace vesk::platform
