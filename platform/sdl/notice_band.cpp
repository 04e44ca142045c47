// The notice band (see notice_band.hpp).
#include "platform/sdl/notice_band.hpp"

#include <algorithm>

namespace vesk::platform {
namespace {

/// The picture's whole scale: how many window pixels a picture pixel of a
/// 640x480 screen takes at least, along both axes.
int wholeScale(const ScreenRect& picture) {
    // The division rounds down, so 1280x960 gives 2 and 1000x750 gives 1. The floor of 1 also
    // covers an empty picture, since drawNoticeBand divides by this scale.
    return std::max(1, std::min(picture.width / 640, picture.height / 480));
}

} // namespace

ScreenRect noticeBandRect(const ScreenRect& picture) {
    const int k = wholeScale(picture);
    // Capped so that the band never starts above the picture: a 1280x960 picture at y 0 gets 48
    // rows from y 912.
    const int height = std::min(picture.height, 24 * k);
    return {picture.x, picture.y + picture.height - height, picture.width, height};
}

void drawNoticeBand(std::uint32_t* frame, int width, int height, int pitch,
                    const ScreenRect& picture, std::string_view cp437Text, const FontSet& fontSet) {
    const int k = wholeScale(picture);
    const ScreenRect band = noticeBandRect(picture);
    const int x0 = std::max(0, band.x), x1 = std::min(width, band.x + band.width);
    const int y0 = std::max(0, band.y), y1 = std::min(height, band.y + band.height);
    for (int y = y0; y < y1; ++y) {
        std::uint32_t* row = frame + static_cast<std::ptrdiff_t>(y) * pitch;
        for (int x = x0; x < x1; ++x) {
            // The mask drops the two bits each channel's shift pushes into the one below it:
            // 0xFFFFFF becomes 0x3F3F3F.
            row[x] = (row[x] >> 2) & 0x3F3F3Fu; // a quarter of the light
        }
    }
    const int margin = 8 * k;
    const int top = band.y + 4 * k;
    // A 1280 wide band at scale 2 holds (1280 - 32) / 16 = 78 characters. Without the floor of 0,
    // a negative count would become a huge unsigned one.
    const auto fits = static_cast<std::size_t>(std::max(0, (band.width - 2 * margin) / (8 * k)));
    const std::string_view shown = cp437Text.substr(0, std::min(cp437Text.size(), fits));
    for (std::size_t i = 0; i < shown.size(); ++i) {
        // The cast keeps codes from 0x80 up from turning negative where char is signed.
        const Glyph16& glyph = fontSet.glyph16(static_cast<std::uint8_t>(shown[i]));
        const int left = band.x + margin + static_cast<int>(i) * 8 * k;
        for (int gy = 0; gy < 16 * k; ++gy) {
            const int y = top + gy;
            if (y < 0 || y >= height) {
                continue;
            }
            // Dividing by the scale repeats each font row, and below each bit, k times.
            const std::uint8_t bits = glyph[static_cast<std::size_t>(gy / k)];
            std::uint32_t* row = frame + static_cast<std::ptrdiff_t>(y) * pitch;
            for (int gx = 0; gx < 8 * k; ++gx) {
                const int x = left + gx;
                if (x >= 0 && x < width && (bits & (0x80 >> (gx / k))) != 0) {
                    row[x] = 0xFFFFFFu;
                }
            }
        }
    }
}

} // namespace vesk::platform
