// Golden pictures: comparison in RGB, the difference picture, the palette PNG.
#include "tests/golden/golden_picture.hpp"

#include "platform/picture_png.hpp"

#include <algorithm>
#include <cstdio>
#include <map>
#include <vector>

namespace vesk::golden {

namespace {

/// Stands for a pixel outside a picture: no 0x00RRGGBB colour has it.
constexpr std::uint32_t kNoPixel = 0xFFFFFFFF;

// Only the upper bounds are tested, so callers must pass x and y of at least 0. Giving kNoPixel
// outside the picture lets two pictures of different sizes be compared with a plain ==.
std::uint32_t colourAt(const platform::Picture& picture, int x, int y) {
    if (x >= picture.width || y >= picture.height) {
        return kNoPixel;
    }
    return picture.pixels[static_cast<std::size_t>(y) * picture.width + x];
}

/// "#rrggbb", or "(none)" for a pixel outside the picture.
std::string colourText(std::uint32_t colour) {
    if (colour == kNoPixel) {
        return "(none)";
    }
    // Six digits with leading zeros, so 0xAA becomes "#0000aa"; the buffer would hold even eight
    // digits.
    char text[16];
    std::snprintf(text, sizeof text, "#%06x", static_cast<unsigned>(colour));
    return text;
}

/// The colour's brightness (0-255) divided by three, as a grey.
std::uint32_t dimGrey(std::uint32_t colour) {
    const std::uint32_t red = (colour >> 16) & 0xFF, green = (colour >> 8) & 0xFF,
                        blue = colour & 0xFF;
    // The weights add up to 1000, so white gives 255 / 3 = 85 and the picture stays dark beneath
    // the bright marks. Yellow ffff55 gives 235620 / 1000 = 235, then 78, which is 4e in each
    // channel.
    const std::uint32_t level = (red * 299 + green * 587 + blue * 114) / 1000 / 3;
    return (level << 16) | (level << 8) | level;
}

} // namespace

PictureDifference comparePictures(const platform::Picture& expected,
                                  const platform::Picture& actual) {
    PictureDifference d;
    d.sizesDiffer = expected.width != actual.width || expected.height != actual.height;
    // Each side is the larger one on its own: 8x6 against 7x9 is walked as 8x9. The corner that
    // neither picture has yields kNoPixel twice and so counts as equal.
    const int width = std::max(expected.width, actual.width);
    const int height = std::max(expected.height, actual.height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const std::uint32_t e = colourAt(expected, x, y), a = colourAt(actual, x, y);
            if (e == a) {
                continue;
            }
            // The first difference sets the whole box. Starting from the default zeros instead,
            // `left` could never rise above 0.
            if (d.differingPixels == 0) {
                d.firstX = d.left = d.right = x;
                d.firstY = d.top = d.bottom = y;
                d.expectedColour = e;
                d.actualColour = a;
            }
            ++d.differingPixels;
            d.left = std::min(d.left, x);
            d.right = std::max(d.right, x);
            // Rows are walked downwards, so `top` stays at the first differing row and the latest
            // one is the bottom. x starts again in each row, which is why left and right need min
            // and max.
            d.bottom = y;
        }
    }
    return d;
}

std::string differenceText(const PictureDifference& d, const platform::Picture& expected,
                           const platform::Picture& actual) {
    if (d.differingPixels == 0) {
        return "";
    }
    std::string text;
    if (d.sizesDiffer) {
        text += "expected " + std::to_string(expected.width) + "x" +
                std::to_string(expected.height) + ", actual " + std::to_string(actual.width) + "x" +
                std::to_string(actual.height) + "; ";
    }
    text += std::to_string(d.differingPixels) +
            (d.differingPixels == 1 ? " pixel differs" : " pixels differ") + ", within x " +
            std::to_string(d.left) + "-" + std::to_string(d.right) + ", y " +
            std::to_string(d.top) + "-" + std::to_string(d.bottom) + "; the first at (" +
            std::to_string(d.firstX) + ", " + std::to_string(d.firstY) + "): expected " +
            colourText(d.expectedColour) + ", actual " + colourText(d.actualColour);
    return text;
}

// Draws in three layers whose order matters: the dimmed expected picture, the frame over it, and
// the differing pixels last.
platform::Picture differencePicture(const platform::Picture& expected,
                                    const platform::Picture& actual) {
    platform::Picture picture;
    picture.width = std::max(expected.width, actual.width);
    picture.height = std::max(expected.height, actual.height);
    picture.pixels.assign(static_cast<std::size_t>(picture.width) * picture.height, 0);
    const auto at = [&picture](int x, int y) -> std::uint32_t& {
        return picture.pixels[static_cast<std::size_t>(y) * picture.width + x];
    };
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const std::uint32_t e = colourAt(expected, x, y);
            // Where only the actual picture has a pixel there is nothing to dim, so the ground is
            // black.
            at(x, y) = e == kNoPixel ? 0 : dimGrey(e);
        }
    }
    const PictureDifference d = comparePictures(expected, actual);
    // Without this return the default box at (0, 0) would get a frame although nothing differs.
    if (d.differingPixels == 0) {
        return picture;
    }
    // The frame stands outside the box, so it covers no differing pixel.
    const int left = d.left - 2, right = d.right + 2, top = d.top - 2, bottom = d.bottom + 2;
    // Clips the frame to the picture: a box starting at x 0 puts the left side at -2, and that
    // side is simply not drawn.
    const auto frame = [&](int x, int y) {
        if (x >= 0 && y >= 0 && x < picture.width && y < picture.height) {
            at(x, y) = kDifferenceFrameColour;
        }
    };
    for (int x = left; x <= right; ++x) {
        frame(x, top);
        frame(x, bottom);
    }
    for (int y = top; y <= bottom; ++y) {
        frame(left, y);
        frame(right, y);
    }
    // Only the box needs walking, as it holds every differing pixel; equal pixels inside it stay
    // grey.
    for (int y = d.top; y <= d.bottom; ++y) {
        for (int x = d.left; x <= d.right; ++x) {
            if (colourAt(expected, x, y) != colourAt(actual, x, y)) {
                at(x, y) = kDifferingPixelColour;
            }
        }
    }
    return picture;
}

bool writeGoldenPicture(const std::string& path, const platform::Picture& picture,
                        std::string* error) {
    // The map does two jobs: it drops repeated colours and keeps the rest sorted, which gives the
    // palette its ascending order. The zeros are placeholders until the palette is built.
    std::map<std::uint32_t, std::uint8_t> indexOf;
    for (const std::uint32_t colour : picture.pixels) {
        indexOf.emplace(colour, 0);
    }
    // Must come before the numbering, because an index is one byte and the 257th colour would wrap
    // round to 0. The reason is written straight through `error`, so it has to point to a string.
    if (indexOf.size() > 256) {
        *error = "the picture has " + std::to_string(indexOf.size()) +
                 " colours, more than a palette PNG holds";
        return false;
    }
    std::vector<std::uint32_t> palette;
    for (auto& [colour, index] : indexOf) {
        // The size before the push is the position the colour is about to take: 0 for the first, 1
        // for the next.
        index = static_cast<std::uint8_t>(palette.size());
        palette.push_back(colour);
    }
    platform::PixelBlock block;
    block.width = picture.width;
    block.height = picture.height;
    block.pixels.reserve(picture.pixels.size());
    for (const std::uint32_t colour : picture.pixels) {
        // Every colour was entered by the first loop, so this lookup never adds one.
        block.pixels.push_back(indexOf[colour]);
    }
    return platform::writeIndexedPng(path, block, palette, error);
}

} // namespace vesk::golden
