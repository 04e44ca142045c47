// Sharp scaling in memory (see sharp_scale.hpp).
#include "platform/sdl/sharp_scale.hpp"

#include <algorithm>
#include <cstring>

namespace vesk::platform {

namespace {

/// `a` and `b` mixed with `weight`/256 of `b`, each colour byte apart.
std::uint32_t mix(std::uint32_t a, std::uint32_t b, int weight) {
    const auto w = static_cast<std::uint32_t>(weight);
    const std::uint32_t redBlue =
        ((a & 0xFF00FFu) * (256 - w) + (b & 0xFF00FFu) * w) >> 8 & 0xFF00FFu;
    const std::uint32_t green =
        ((a & 0x00FF00u) * (256 - w) + (b & 0x00FF00u) * w) >> 8 & 0x00FF00u;
    return redBlue | green;
}

/// One picture row scaled across: `taps` give each window column. When
/// the row is enlarged by a whole `factor` alone, each pixel is repeated.
void scaleRow(const std::uint32_t* row, int width, const std::vector<ScaleTap>& taps, int factor,
              bool whole, std::uint32_t* out) {
    if (whole) {
        for (int x = 0; x < width; ++x) {
            for (int k = 0; k < factor; ++k) {
                *out++ = row[x];
            }
        }
        return;
    }
    for (std::size_t i = 0; i < taps.size(); ++i) {
        const ScaleTap& t = taps[i];
        out[i] = t.weight == 0 ? row[t.first] : mix(row[t.first], row[t.second], t.weight);
    }
}

/// Two scaled rows mixed with `weight`/256 of the second, byte by byte (a
/// loop the compiler turns into vector instructions).
void mixRows(const std::uint32_t* first, const std::uint32_t* second, int weight, int width,
             std::uint32_t* out) {
    const auto* a = reinterpret_cast<const std::uint8_t*>(first);
    const auto* b = reinterpret_cast<const std::uint8_t*>(second);
    auto* o = reinterpret_cast<std::uint8_t*>(out);
    const auto w = static_cast<std::uint16_t>(weight);
    const auto keep = static_cast<std::uint16_t>(256 - weight);
    for (std::size_t i = 0; i < 4 * static_cast<std::size_t>(width); ++i) {
        o[i] = static_cast<std::uint8_t>((a[i] * keep + b[i] * w) >> 8);
    }
}

} // namespace

std::vector<ScaleTap> sharpScaleTaps(int pictureSize, int windowSize) {
    std::vector<ScaleTap> taps;
    if (pictureSize <= 0 || windowSize <= 0) {
        return taps;
    }
    const long factor = std::max(1, windowSize / pictureSize);
    const long enlarged = pictureSize * factor; // m
    const long d = windowSize;
    taps.resize(static_cast<std::size_t>(windowSize));
    for (long i = 0; i < d; ++i) {
        // Window pixel i covers [i m / d, (i + 1) m / d) of the enlarged
        // axis: within one enlarged pixel j, or across the edge to j + 1,
        // which then gets the share of the window pixel beyond the edge.
        const long j = i * enlarged / d;
        const long next = std::min(j + 1, enlarged - 1);
        const long beyond = (i + 1) * enlarged - (j + 1) * d; // times 1/d
        ScaleTap& t = taps[static_cast<std::size_t>(i)];
        t.first = static_cast<int>(j / factor);
        t.second = static_cast<int>(next / factor);
        t.weight = 0;
        if (beyond > 0 && t.second != t.first) {
            t.weight = static_cast<int>(std::min(256L, (beyond * 256 + enlarged / 2) / enlarged));
        }
        if (t.weight == 256) {
            t.first = t.second;
            t.weight = 0;
        }
    }
    return taps;
}

void drawSharplyScaled(const Picture& picture, std::uint32_t* target, int targetPitch,
                       const ScreenRect& rect) {
    if (picture.width <= 0 || picture.height <= 0 || rect.width <= 0 || rect.height <= 0) {
        return;
    }
    const std::vector<ScaleTap> across = sharpScaleTaps(picture.width, rect.width);
    const std::vector<ScaleTap> down = sharpScaleTaps(picture.height, rect.height);
    const int factorAcross = std::max(1, rect.width / picture.width);
    const bool wholeAcross = factorAcross * picture.width == rect.width;
    // Picture rows scaled across, the last two kept (the window rows go
    // down the picture in order, each a copy of one of them or a mix of
    // two neighbours): small enough to stay in the processor's cache.
    std::vector<std::uint32_t> rows(2 * static_cast<std::size_t>(rect.width));
    int rowOf[2] = {-1, -1};
    auto scaledRow = [&](int row) -> const std::uint32_t* {
        for (int slot = 0; slot < 2; ++slot) {
            if (rowOf[slot] == row) {
                return &rows[static_cast<std::size_t>(slot) * rect.width];
            }
        }
        const int slot = rowOf[0] < rowOf[1] ? 0 : 1; // the row further up goes
        std::uint32_t* out = &rows[static_cast<std::size_t>(slot) * rect.width];
        scaleRow(&picture.pixels[static_cast<std::size_t>(row) * picture.width], picture.width,
                 across, factorAcross, wholeAcross, out);
        rowOf[slot] = row;
        return out;
    };
    for (int y = 0; y < rect.height; ++y) {
        const ScaleTap& t = down[static_cast<std::size_t>(y)];
        std::uint32_t* out =
            target + static_cast<std::ptrdiff_t>(rect.y + y) * targetPitch + rect.x;
        const std::uint32_t* first = scaledRow(t.first);
        if (t.weight == 0) {
            std::memcpy(out, first, sizeof(std::uint32_t) * static_cast<std::size_t>(rect.width));
            continue;
        }
        mixRows(first, scaledRow(t.second), t.weight, rect.width, out);
    }
}

} // namespace vesk::platform
