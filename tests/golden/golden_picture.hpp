// A golden picture: the pixel-for-pixel comparison of two screen pictures in
// RGB, the difference picture drawn for a person to look at, and the
// committed form of a picture (a palette PNG of its own colours).
#pragma once

#include "platform/backend.hpp"

#include <cstdint>
#include <string>

namespace vesk::golden {

/// Where two pictures differ. Pixel coordinates count from 0 at the top left.
struct PictureDifference {
    bool sizesDiffer = false;
    long differingPixels = 0; ///< over the larger of the two sizes
    /// The box holding every differing pixel, bounds inclusive.
    int left = 0, top = 0, right = 0, bottom = 0;
    /// The first differing pixel in reading order and its two colours
    /// (0x00RRGGBB; 0xFFFFFFFF where the pixel lies outside a picture).
    int firstX = 0, firstY = 0;
    std::uint32_t expectedColour = 0, actualColour = 0;
};

/// Compares `actual` with `expected` pixel by pixel on their RGB colours, so
/// that a pixel drawn in another colour and a palette entry set to another
/// colour both count; a colour index changed for one of the same RGB does
/// not, as the screen shows no difference.
PictureDifference comparePictures(const platform::Picture& expected,
                                  const platform::Picture& actual);

/// The difference told in a line: "3 pixels differ, within x 10-12, y 4-4;
/// the first at (10, 4): expected #55ffff, actual #ff55ff" (with the two
/// sizes first when they differ); empty when nothing differs.
std::string differenceText(const PictureDifference& difference, const platform::Picture& expected,
                           const platform::Picture& actual);

/// The colour of a differing pixel in the difference picture.
inline constexpr std::uint32_t kDifferingPixelColour = 0xFF00FF; // magenta
/// The colour of the frame drawn around the differing pixels.
inline constexpr std::uint32_t kDifferenceFrameColour = 0xFFFF00; // yellow

/// The picture a person looks at to find a difference: the expected picture
/// in dim grey, each differing pixel in magenta, and a yellow frame two
/// pixels outside the box of the differing pixels. It has the larger of the
/// two sizes; a pixel that only one picture has differs.
platform::Picture differencePicture(const platform::Picture& expected,
                                    const platform::Picture& actual);

/// Writes `picture` as a palette PNG whose palette is the picture's own
/// colours in ascending RGB order: a screen of sixteen colours makes a file
/// of a few kilobytes that reads back to the same RGB. False, with the reason
/// in `error`, for a picture of more than 256 colours or a file that cannot
/// be written.
bool writeGoldenPicture(const std::string& path, const platform::Picture& picture,
                        std::string* error);

} // namespace vesk::golden
