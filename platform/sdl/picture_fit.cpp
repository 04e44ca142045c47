// The 4:3 arithmetic of the display (see picture_fit.hpp).
#include "platform/sdl/picture_fit.hpp"

#include <algorithm>
#include <cstdint>

namespace vesk::platform {
namespace {

/// `value` * `numerator` / `denominator` rounded to the nearest integer
/// (non-negative operands).
int scaleRounded(int value, int numerator, int denominator) {
    const std::int64_t product = static_cast<std::int64_t>(value) * numerator;
    return static_cast<int>((2 * product + denominator) / (2 * denominator));
}

} // namespace

ScreenRect fitPictureRect(int areaWidth, int areaHeight) {
    if (areaWidth <= 0 || areaHeight <= 0) {
        return {};
    }
    ScreenRect rect;
    if (static_cast<std::int64_t>(areaWidth) * 3 >= static_cast<std::int64_t>(areaHeight) * 4) {
        // Wider than 4:3: full height, bars left and right.
        rect.height = areaHeight;
        rect.width = std::min(areaWidth, scaleRounded(areaHeight, 4, 3));
    } else {
        // Taller than 4:3: full width, bars above and below.
        rect.width = areaWidth;
        rect.height = std::min(areaHeight, scaleRounded(areaWidth, 3, 4));
    }
    rect.x = (areaWidth - rect.width) / 2;
    rect.y = (areaHeight - rect.height) / 2;
    return rect;
}

void pictureFromWindow(const ScreenRect& rect, int pictureWidth, int pictureHeight, int windowX,
                       int windowY, int& pictureX, int& pictureY) {
    if (rect.width <= 0 || rect.height <= 0 || pictureWidth <= 0 || pictureHeight <= 0) {
        pictureX = 0;
        pictureY = 0;
        return;
    }
    // Nearest-neighbour inverse: the picture pixel under the centre of the
    // window pixel, floor((c + 1/2) * pictureWidth / rect.width).
    const std::int64_t dx = std::clamp(windowX - rect.x, 0, rect.width - 1);
    const std::int64_t dy = std::clamp(windowY - rect.y, 0, rect.height - 1);
    pictureX = static_cast<int>((2 * dx + 1) * pictureWidth / (2 * rect.width));
    pictureY = static_cast<int>((2 * dy + 1) * pictureHeight / (2 * rect.height));
}

void firstWindowSize(int usableWidth, int usableHeight, int& width, int& height) {
    if (usableWidth >= 1280 && usableHeight >= 960) {
        width = 1280;
        height = 960;
        return;
    }
    const ScreenRect rect = fitPictureRect(usableWidth * 9 / 10, usableHeight * 9 / 10);
    width = rect.width;
    height = rect.height;
}

} // namespace vesk::platform
