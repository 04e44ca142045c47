// PNG writing and reading with libpng.
//
// libpng reports errors by longjmp to the setjmp point of the routine that
// drives it. Those routines therefore keep every C++ object they use in a
// context owned by their caller, and only plain pointers set before setjmp
// in their own frame, so a jump destroys nothing half-made.
#include "platform/picture_png.hpp"

#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <limits>
#include <memory>
#include <vector>

namespace vesk::platform {
namespace {

/// The largest picture read, in pixels.
constexpr std::size_t pixelLimit = 16u * 1024 * 1024;

void setError(std::string* error, const std::string& text) {
    if (error != nullptr) {
        *error = text;
    }
}

/// Closes a FILE* when it goes out of scope.
struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

/// Where libpng's error text is kept until the setjmp point is reached.
struct ErrorSink {
    char message[256] = {};
};

void onPngError(png_structp png, png_const_charp message) {
    auto* sink = static_cast<ErrorSink*>(png_get_error_ptr(png));
    if (sink != nullptr) {
        std::snprintf(sink->message, sizeof sink->message, "%s", message);
    }
    png_longjmp(png, 1);
}

void onPngWarning(png_structp, png_const_charp) {}

/// What writePng needs: rows of bytes and the form of the picture.
struct WriteJob {
    int width = 0;
    int height = 0;
    int colourType = PNG_COLOR_TYPE_RGB;
    std::vector<png_color> palette; ///< for PNG_COLOR_TYPE_PALETTE
    /// Pixels per unit across and down (pHYs, unit unknown: the pixels'
    /// shape); 0 for none.
    png_uint_32 pixelsAcross = 0, pixelsDown = 0;
    std::vector<png_bytep> rows;
    ErrorSink sink;
};

/// Writes the job to `file`; false (with sink.message) on a libpng error.
bool writePng(std::FILE* file, WriteJob& job) {
    png_structp png =
        png_create_write_struct(PNG_LIBPNG_VER_STRING, &job.sink, onPngError, onPngWarning);
    if (png == nullptr) {
        return false;
    }
    png_infop info = png_create_info_struct(png);
    if (info == nullptr) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, static_cast<png_uint_32>(job.width),
                 static_cast<png_uint_32>(job.height), 8, job.colourType, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (job.colourType == PNG_COLOR_TYPE_PALETTE) {
        png_set_PLTE(png, info, job.palette.data(), static_cast<int>(job.palette.size()));
    }
    if (job.pixelsAcross > 0 && job.pixelsDown > 0) {
        png_set_pHYs(png, info, job.pixelsAcross, job.pixelsDown, PNG_RESOLUTION_UNKNOWN);
    }
    png_write_info(png, info);
    png_write_image(png, job.rows.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

bool writeJobToPath(const std::string& path, WriteJob& job, std::string* error) {
    FileHandle file(std::fopen(path.c_str(), "wb"));
    if (!file) {
        setError(error, "cannot create " + path);
        return false;
    }
    if (!writePng(file.get(), job)) {
        setError(error, "cannot write " + path + ": " + job.sink.message);
        return false;
    }
    if (std::fflush(file.get()) != 0) {
        setError(error, "cannot write " + path);
        return false;
    }
    return true;
}

/// What readPng produces: the image as 8-bit samples.
struct ReadJob {
    int width = 0;
    int height = 0;
    bool expandPalette = false;        ///< read palette PNGs as RGB too
    bool indexed = false;              ///< samples are palette indices, one byte each
    std::vector<std::uint8_t> samples; ///< indices, or RGB triples
    std::vector<png_bytep> rows;
    ErrorSink sink;
};

/// Reads `file` into the job: palette PNGs as one index per byte, all
/// others as 8-bit RGB. False (with sink.message) on any error.
bool readPng(std::FILE* file, ReadJob& job) {
    png_structp png =
        png_create_read_struct(PNG_LIBPNG_VER_STRING, &job.sink, onPngError, onPngWarning);
    if (png == nullptr) {
        return false;
    }
    png_infop info = png_create_info_struct(png);
    if (info == nullptr) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return false;
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    png_init_io(png, file);
    png_set_user_limits(png, 16384, 16384);
    png_read_info(png, info);
    const png_uint_32 width = png_get_image_width(png, info);
    const png_uint_32 height = png_get_image_height(png, info);
    const int colourType = png_get_color_type(png, info);
    const int bitDepth = png_get_bit_depth(png, info);
    if (static_cast<std::size_t>(width) * height > pixelLimit) {
        std::snprintf(job.sink.message, sizeof job.sink.message, "picture too large");
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    job.indexed = colourType == PNG_COLOR_TYPE_PALETTE && !job.expandPalette;
    if (colourType == PNG_COLOR_TYPE_PALETTE && job.expandPalette) {
        png_set_palette_to_rgb(png);
        if (png_get_valid(png, info, PNG_INFO_tRNS)) {
            png_set_tRNS_to_alpha(png);
            png_set_strip_alpha(png);
        }
    } else if (job.indexed) {
        if (bitDepth < 8) {
            png_set_packing(png); // one index per byte
        }
    } else {
        if (bitDepth == 16) {
            png_set_strip_16(png);
        }
        if (colourType == PNG_COLOR_TYPE_GRAY || colourType == PNG_COLOR_TYPE_GRAY_ALPHA) {
            if (bitDepth < 8) {
                png_set_expand_gray_1_2_4_to_8(png);
            }
            png_set_gray_to_rgb(png);
        }
        if (colourType & PNG_COLOR_MASK_ALPHA) {
            png_set_strip_alpha(png);
        }
        if (png_get_valid(png, info, PNG_INFO_tRNS)) {
            png_set_tRNS_to_alpha(png);
            png_set_strip_alpha(png);
        }
    }
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    const std::size_t rowBytes = png_get_rowbytes(png, info);
    if (rowBytes != static_cast<std::size_t>(width) * (job.indexed ? 1 : 3)) {
        std::snprintf(job.sink.message, sizeof job.sink.message, "unexpected sample layout");
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    job.width = static_cast<int>(width);
    job.height = static_cast<int>(height);
    job.samples.resize(rowBytes * height);
    job.rows.resize(height);
    for (png_uint_32 y = 0; y < height; ++y) {
        job.rows[y] = job.samples.data() + y * rowBytes;
    }
    png_read_image(png, job.rows.data());
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    return true;
}

bool readJobFromPath(const std::string& path, ReadJob& job, std::string* error) {
    FileHandle file(std::fopen(path.c_str(), "rb"));
    if (!file) {
        setError(error, "cannot open " + path);
        return false;
    }
    if (!readPng(file.get(), job)) {
        setError(error, "cannot read " + path + ": " + job.sink.message);
        return false;
    }
    return true;
}

/// Index of the palette entry nearest to (red, green, blue), lower on a tie.
std::uint8_t nearestEntry(std::span<const std::uint32_t> paletteRgb, int red, int green, int blue) {
    int best = 0;
    long bestDistance = std::numeric_limits<long>::max();
    for (std::size_t index = 0; index < paletteRgb.size(); ++index) {
        const int dr = red - static_cast<int>((paletteRgb[index] >> 16) & 0xFF);
        const int dg = green - static_cast<int>((paletteRgb[index] >> 8) & 0xFF);
        const int db = blue - static_cast<int>(paletteRgb[index] & 0xFF);
        const long distance = long{dr} * dr + long{dg} * dg + long{db} * db;
        if (distance < bestDistance) {
            bestDistance = distance;
            best = static_cast<int>(index);
        }
    }
    return static_cast<std::uint8_t>(best);
}

/// Writes an RGB picture; `across` and `down` give the pixels' shape (0: none).
bool writeRgbPng(const std::string& path, const Picture& picture, png_uint_32 across,
                 png_uint_32 down, std::string* error) {
    if (picture.width <= 0 || picture.height <= 0 ||
        picture.pixels.size() != static_cast<std::size_t>(picture.width) * picture.height) {
        setError(error, "picture has no pixels or the wrong number of them");
        return false;
    }
    WriteJob job;
    job.pixelsAcross = across;
    job.pixelsDown = down;
    job.width = picture.width;
    job.height = picture.height;
    job.colourType = PNG_COLOR_TYPE_RGB;
    std::vector<std::uint8_t> samples(picture.pixels.size() * 3);
    for (std::size_t i = 0; i < picture.pixels.size(); ++i) {
        samples[3 * i] = static_cast<std::uint8_t>(picture.pixels[i] >> 16);
        samples[3 * i + 1] = static_cast<std::uint8_t>(picture.pixels[i] >> 8);
        samples[3 * i + 2] = static_cast<std::uint8_t>(picture.pixels[i]);
    }
    for (int y = 0; y < picture.height; ++y) {
        job.rows.push_back(samples.data() + static_cast<std::size_t>(y) * picture.width * 3);
    }
    return writeJobToPath(path, job, error);
}

} // namespace

bool writePicturePng(const std::string& path, const Picture& picture, std::string* error) {
    return writeRgbPng(path, picture, 0, 0, error);
}

bool writeScreenPng(const std::string& path, const Picture& picture, std::string* error) {
    // A screen fills a 4:3 monitor: a pixel is (4 x height) / (3 x width)
    // times as tall as wide, 2.4 at 640x200, 1.2 at 640x400, 1 at 640x480.
    // pHYs gives pixels per unit across and down, the inverse shape,
    // reduced to its lowest terms (640x200: 12 across, 5 down).
    const auto gcd = [](png_uint_32 a, png_uint_32 b) {
        while (b != 0) {
            const png_uint_32 r = a % b;
            a = b;
            b = r;
        }
        return a;
    };
    png_uint_32 across = 3u * static_cast<png_uint_32>(std::max(picture.width, 0));
    png_uint_32 down = 4u * static_cast<png_uint_32>(std::max(picture.height, 0));
    const png_uint_32 common = across > 0 && down > 0 ? gcd(across, down) : 1;
    across /= common;
    down /= common;
    if (across == down) {
        across = down = 0; // square pixels: nothing to say
    }
    return writeRgbPng(path, picture, across, down, error);
}

bool writeIndexedPng(const std::string& path, const PixelBlock& block,
                     std::span<const std::uint32_t> paletteRgb, std::string* error) {
    if (block.width <= 0 || block.height <= 0 ||
        block.pixels.size() != static_cast<std::size_t>(block.width) * block.height) {
        setError(error, "block has no pixels or the wrong number of them");
        return false;
    }
    if (paletteRgb.empty() || paletteRgb.size() > 256) {
        setError(error, "palette must have 1 to 256 entries");
        return false;
    }
    for (const std::uint8_t index : block.pixels) {
        if (index >= paletteRgb.size()) {
            setError(error, "pixel index " + std::to_string(index) + " has no palette entry");
            return false;
        }
    }
    WriteJob job;
    job.width = block.width;
    job.height = block.height;
    job.colourType = PNG_COLOR_TYPE_PALETTE;
    for (const std::uint32_t rgb : paletteRgb) {
        job.palette.push_back({static_cast<png_byte>(rgb >> 16), static_cast<png_byte>(rgb >> 8),
                               static_cast<png_byte>(rgb)});
    }
    // libpng takes non-const rows; it only reads them when writing.
    std::vector<std::uint8_t> samples = block.pixels;
    for (int y = 0; y < block.height; ++y) {
        job.rows.push_back(samples.data() + static_cast<std::size_t>(y) * block.width);
    }
    return writeJobToPath(path, job, error);
}

PixelBlock loadPngBlock(const std::string& path, std::span<const std::uint32_t> paletteRgb,
                        std::string* error) {
    ReadJob job;
    if (!readJobFromPath(path, job, error)) {
        return {};
    }
    PixelBlock block;
    if (job.indexed) {
        block.pixels = std::move(job.samples);
    } else {
        if (paletteRgb.empty()) {
            setError(error, "no palette to match the colours of " + path + " to");
            return {};
        }
        const std::size_t count = static_cast<std::size_t>(job.width) * job.height;
        block.pixels.resize(count);
        // Pictures use few colours: remember the last match.
        std::uint32_t lastRgb = 0xFFFFFFFF;
        std::uint8_t lastIndex = 0;
        for (std::size_t i = 0; i < count; ++i) {
            const int red = job.samples[3 * i], green = job.samples[3 * i + 1],
                      blue = job.samples[3 * i + 2];
            const std::uint32_t rgb =
                (std::uint32_t(red) << 16) | (std::uint32_t(green) << 8) | std::uint32_t(blue);
            if (rgb != lastRgb) {
                lastRgb = rgb;
                lastIndex = nearestEntry(paletteRgb, red, green, blue);
            }
            block.pixels[i] = lastIndex;
        }
    }
    block.width = job.width;
    block.height = job.height;
    return block;
}

Picture loadPngPicture(const std::string& path, std::string* error) {
    ReadJob job;
    job.expandPalette = true;
    if (!readJobFromPath(path, job, error)) {
        return {};
    }
    Picture picture;
    picture.width = job.width;
    picture.height = job.height;
    const std::size_t count = static_cast<std::size_t>(job.width) * job.height;
    picture.pixels.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        picture.pixels[i] = (std::uint32_t(job.samples[3 * i]) << 16) |
                            (std::uint32_t(job.samples[3 * i + 1]) << 8) |
                            std::uint32_t(job.samples[3 * i + 2]);
    }
    return picture;
}

} // namespace vesk::platform
