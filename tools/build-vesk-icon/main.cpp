// build-vesk-icon: the suite's icon, the full Moon painted from the
// photograph the picture strips are painted from (kstars-data), at each
// size of its own, the sky around the disc transparent:
//
//     build-vesk-icon MOON_PICTURE OUT_DIR
//
// writes OUT_DIR/vesk-48.png, vesk-128.png and vesk-256.png (square RGBA
// PNGs for the desktop's icon theme) and vesk-window-icon.inc, the 64-pixel
// icon as C++ array items (0xAARRGGBB words, top row first) for the window.
// Each size is painted at four times its size and averaged down, so the
// 256-pixel icon holds all of the photograph's 256-pixel detail and the
// small ones are smooth, not thinned out.
#include "tools/build-pictures/canvas.hpp"
#include "tools/build-pictures/moon_map.hpp"

#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using vesk::tools::Canvas;
using vesk::tools::Colour;
using vesk::tools::MoonMap;
using vesk::tools::MoonView;

/// Samples per icon pixel along each axis.
constexpr int kSamples = 4;
/// The disc's radius as a share of half the icon: a thin margin for its edge.
constexpr float kDiscShare = 0.98f;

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

/// A level 0-1 as a byte.
std::uint32_t byteOf(float level) {
    return static_cast<std::uint32_t>(std::lround(std::clamp(level, 0.0f, 1.0f) * 255));
}

/// The full Moon as a `size` x `size` icon (0xAARRGGBB): painted on a black
/// canvas kSamples times larger, where a pixel holds the disc's colour times
/// its share of the pixel, then averaged over each icon pixel's samples.
std::vector<std::uint32_t> iconOf(const MoonMap& map, int size) {
    const int large = size * kSamples;
    Canvas canvas(large, large, 1);
    const float radius = large / 2.0f * kDiscShare;
    paintMoon(canvas, map,
              MoonView{.centreX = large / 2.0f,
                       .centreY = large / 2.0f,
                       .radius = radius,
                       .sunAngle = 180,
                       .exposure = 0.75f});
    std::vector<std::uint32_t> icon(static_cast<std::size_t>(size) * size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            Colour sum;
            float cover = 0;
            for (int sy = 0; sy < kSamples; ++sy) {
                for (int sx = 0; sx < kSamples; ++sx) {
                    const int px = x * kSamples + sx, py = y * kSamples + sy;
                    sum = sum + canvas.at(px, py);
                    // The share of the sample inside the disc, as paintMoon
                    // smooths the limb.
                    const float u = px + 0.5f - large / 2.0f, v = py + 0.5f - large / 2.0f;
                    cover += std::clamp(radius - std::sqrt(u * u + v * v) + 0.5f, 0.0f, 1.0f);
                }
            }
            if (cover <= 0) {
                continue; // the sky: transparent
            }
            // The canvas holds colour times cover; the icon's colour is
            // the disc's own, its alpha the cover.
            const float alpha = cover / (kSamples * kSamples);
            icon[static_cast<std::size_t>(y) * size + x] =
                byteOf(alpha) << 24 | byteOf(sum.red / cover) << 16 |
                byteOf(sum.green / cover) << 8 | byteOf(sum.blue / cover);
        }
    }
    return icon;
}

/// Writes the icon's pixels as the items of a C++ array of 0xAARRGGBB words.
bool writeArrayItems(const std::string& path, const std::vector<std::uint32_t>& argb) {
    std::ofstream out(path, std::ios::trunc);
    out << "// Generated by build-vesk-icon: the window icon's pixels, 0xAARRGGBB.\n";
    for (std::size_t i = 0; i < argb.size(); ++i) {
        char word[16];
        std::snprintf(word, sizeof word, "0x%08xu,", argb[i]);
        out << word << ((i + 1) % 8 == 0 ? "\n" : " ");
    }
    out.close();
    return static_cast<bool>(out);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: build-vesk-icon MOON_PICTURE OUT_DIR\n", stderr);
        return 2;
    }
    MoonMap map;
    std::string error;
    if (!map.load(argv[1], error)) {
        std::fprintf(stderr, "build-vesk-icon: cannot read %s: %s\n", argv[1], error.c_str());
        return 1;
    }
    const std::filesystem::path folder = argv[2];
    for (const int size : {48, 128, 256}) {
        const std::string path = (folder / ("vesk-" + std::to_string(size) + ".png")).string();
        if (!writeRgbaPng(path, size, iconOf(map, size))) {
            std::fprintf(stderr, "build-vesk-icon: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    const std::string items = (folder / "vesk-window-icon.inc").string();
    if (!writeArrayItems(items, iconOf(map, 64))) {
        std::fprintf(stderr, "build-vesk-icon: cannot write %s\n", items.c_str());
        return 1;
    }
    return 0;
}
