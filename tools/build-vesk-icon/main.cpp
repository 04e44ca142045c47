// build-vesk-icon: the suite's desktop icon, cut from its own pictures. It takes
// the full Moon of the phases strip (the fourth of its five Moons), finds
// the disc, and writes it as square RGBA PNG icons, the sky around the disc
// transparent:
//
//     build-vesk-icon STRIP.png OUT_DIR      -> OUT_DIR/vesk-256.png, vesk-48.png
#include "platform/picture_png.hpp"

#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using vesk::platform::Picture;

/// Grey level 0..255 of a 0x00RRGGBB pixel.
int luminance(std::uint32_t p) {
    return static_cast<int>((((p >> 16) & 255) * 3 + ((p >> 8) & 255) * 6 + (p & 255)) / 10);
}

/// The disc of the Moon within columns [x0, x1) of the strip: its centre
/// and radius in pixels, from the rows and columns that hold at least a few
/// lit pixels (a star is one or two).
bool findDisc(const Picture& strip, int x0, int x1, double& cx, double& cy, double& r) {
    constexpr int lit = 40, fewest = 4;
    int left = x1, right = x0 - 1, top = strip.height, bottom = -1;
    for (int x = x0; x < x1; ++x) {
        int count = 0;
        for (int y = 0; y < strip.height; ++y) {
            count += luminance(strip.pixels[static_cast<std::size_t>(y) * strip.width + x]) > lit;
        }
        if (count >= fewest) {
            left = std::min(left, x);
            right = std::max(right, x);
        }
    }
    for (int y = 0; y < strip.height; ++y) {
        int count = 0;
        for (int x = x0; x < x1; ++x) {
            count += luminance(strip.pixels[static_cast<std::size_t>(y) * strip.width + x]) > lit;
        }
        if (count >= fewest) {
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < left || bottom < top) {
        return false;
    }
    cx = (left + right + 1) / 2.0;
    cy = (top + bottom + 1) / 2.0;
    r = std::max(right - left + 1, bottom - top + 1) / 2.0;
    return true;
}

/// Writes `size` x `size` RGBA pixels (0xAARRGGBB) as a PNG file.
bool writeRgbaPng(const std::string& path, int size, const std::vector<std::uint32_t>& argb) {
    FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) {
        return false;
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
    if (info == nullptr || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(file);
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, static_cast<png_uint_32>(size), static_cast<png_uint_32>(size), 8,
                 PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    std::vector<png_byte> row(static_cast<std::size_t>(size) * 4);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const std::uint32_t p = argb[static_cast<std::size_t>(y) * size + x];
            png_byte* o = &row[static_cast<std::size_t>(x) * 4];
            o[0] = static_cast<png_byte>(p >> 16);
            o[1] = static_cast<png_byte>(p >> 8);
            o[2] = static_cast<png_byte>(p);
            o[3] = static_cast<png_byte>(p >> 24);
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return std::fclose(file) == 0;
}

/// The disc drawn into a `size` x `size` icon: each icon pixel averages a
/// 4x4 grid of samples of the strip (nearest pixel), outside the disc
/// transparent.
std::vector<std::uint32_t> iconOf(const Picture& strip, double cx, double cy, double r, int size) {
    std::vector<std::uint32_t> icon(static_cast<std::size_t>(size) * size);
    constexpr int grid = 4;
    const double margin = r * 1.02; // the disc's own edge inside the icon
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            double red = 0, green = 0, blue = 0;
            int inside = 0;
            for (int sy = 0; sy < grid; ++sy) {
                for (int sx = 0; sx < grid; ++sx) {
                    const double u = ((x + (sx + 0.5) / grid) / size * 2 - 1) * margin;
                    const double v = ((y + (sy + 0.5) / grid) / size * 2 - 1) * margin;
                    if (u * u + v * v > r * r) {
                        continue;
                    }
                    const int px = std::clamp(static_cast<int>(cx + u), 0, strip.width - 1);
                    const int py = std::clamp(static_cast<int>(cy + v), 0, strip.height - 1);
                    const std::uint32_t p =
                        strip.pixels[static_cast<std::size_t>(py) * strip.width + px];
                    red += (p >> 16) & 255;
                    green += (p >> 8) & 255;
                    blue += p & 255;
                    ++inside;
                }
            }
            if (inside == 0) {
                continue;
            }
            const auto channel = [inside](double sum) {
                return static_cast<std::uint32_t>(std::lround(sum / inside));
            };
            const auto alpha = static_cast<std::uint32_t>(inside * 255 / (grid * grid));
            icon[static_cast<std::size_t>(y) * size + x] =
                alpha << 24 | channel(red) << 16 | channel(green) << 8 | channel(blue);
        }
    }
    return icon;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: build-vesk-icon STRIP.png OUT_DIR\n", stderr);
        return 2;
    }
    std::string error;
    const Picture strip = vesk::platform::loadPngPicture(argv[1], &error);
    if (strip.width <= 0) {
        std::fprintf(stderr, "build-vesk-icon: cannot read %s: %s\n", argv[1], error.c_str());
        return 1;
    }
    // The full Moon is the fourth of the strip's five.
    const int fifth = strip.width / 5;
    double cx = 0, cy = 0, r = 0;
    if (!findDisc(strip, 3 * fifth, 4 * fifth, cx, cy, r)) {
        std::fprintf(stderr, "build-vesk-icon: no Moon in %s\n", argv[1]);
        return 1;
    }
    for (const int size : {256, 48}) {
        const std::string path = std::string(argv[2]) + "/vesk-" + std::to_string(size) + ".png";
        if (!writeRgbaPng(path, size, iconOf(strip, cx, cy, r, size))) {
            std::fprintf(stderr, "build-vesk-icon: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
