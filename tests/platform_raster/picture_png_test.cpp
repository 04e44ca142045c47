// Picture files: PNG round trips, colour matching, and bad files.
#include "platform/palette.hpp"
#include "platform/picture_png.hpp"

#include <gtest/gtest.h>
#include <png.h>

#include <filesystem>
#include <fstream>

namespace vesk::platform {
namespace {

// Sends images through real PNG files and compares what comes back: a PixelBlock holds palette
// indices, a Picture holds RGB values, and one file may be read as both. The fixture gives each
// test an emptied folder and the default 16-colour palette. sampleBlock supplies an indexed image,
// and writeRawPng calls libpng directly to make files in further forms. Loaders report failure by
// an empty pixel list and writers by false, with the reason in an optional error string.
class PicturePng : public ::testing::Test {
  protected:
    void SetUp() override {
        directory_ = std::filesystem::path(VESK_BINARY_DIR) / "test_output" /
                     ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // Emptying comes before creating, so a file left by an earlier run cannot make a load
        // succeed. Nothing is removed afterwards, so the last run's files stay on disk.
        std::filesystem::remove_all(directory_);
        std::filesystem::create_directories(directory_);
    }
    std::string file(const std::string& name) const { return (directory_ / name).string(); }
    std::filesystem::path directory_;
    const std::array<std::uint32_t, 16> palette_ = rgbFromPalette(defaultPalette());
};

PixelBlock sampleBlock() {
    PixelBlock block{37, 11, {}};
    for (int i = 0; i < 37 * 11; ++i) {
        // The row number i / 37 shifts the pattern by one on each row, so a mix-up of rows shows:
        // pixel 37, the first of row 1, is (259 + 1) % 16 = 4. Since 7 and 16 share no factor, 16
        // neighbours in a row take every index from 0 to 15.
        block.pixels.push_back(static_cast<std::uint8_t>((i * 7 + i / 37) % 16));
    }
    return block;
}

TEST_F(PicturePng, IndexedBlockRoundTrip) {
    const PixelBlock block = sampleBlock();
    std::string error;
    ASSERT_TRUE(writeIndexedPng(file("block.png"), block, palette_, &error)) << error;
    const PixelBlock loaded = loadPngBlock(file("block.png"), palette_, &error);
    EXPECT_EQ(loaded.width, 37);
    EXPECT_EQ(loaded.height, 11);
    EXPECT_EQ(loaded.pixels, block.pixels);
    // Indices come back as stored even against another palette.
    const std::array<std::uint32_t, 1> onlyBlack{0};
    // Matching by colour against this single entry could only give index 0, so equality shows the
    // stored indices are used.
    EXPECT_EQ(loadPngBlock(file("block.png"), onlyBlack).pixels, block.pixels);
    // Its colours are the palette's.
    const Picture picture = loadPngPicture(file("block.png"), &error);
    // Stops here on a failed load, whose empty picture would let the loop below pass without
    // comparing a pixel.
    ASSERT_EQ(picture.pixels.size(), block.pixels.size()) << error;
    for (std::size_t i = 0; i < picture.pixels.size(); ++i) {
        ASSERT_EQ(picture.pixels[i], palette_[block.pixels[i]]);
    }
}

TEST_F(PicturePng, RgbPictureRoundTripAndNearestColourMatch) {
    Picture picture{16, 3, {}};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 16; ++x) {
            // Row 0 exact palette colours, rows 1 and 2 slightly off.
            const std::uint32_t rgb = palette_[x];
            // Row 1 sets the lowest bit of each channel, a change of at most 1. Row 2 keeps the
            // high four bits and puts 3 in the low four, so 0xAA becomes 0xA3; a channel moves by
            // at most 12.
            const std::uint32_t shifted = y == 0   ? rgb
                                          : y == 1 ? (rgb & 0xFEFEFE) | 0x010101
                                                   : ((rgb & 0xF0F0F0) >> 0) | 0x030303;
            picture.pixels.push_back(shifted);
        }
    }
    std::string error;
    ASSERT_TRUE(writePicturePng(file("picture.png"), picture, &error)) << error;
    const Picture loaded = loadPngPicture(file("picture.png"), &error);
    EXPECT_EQ(loaded.width, 16);
    EXPECT_EQ(loaded.pixels, picture.pixels);
    const PixelBlock block = loadPngBlock(file("picture.png"), palette_, &error);
    ASSERT_EQ(block.pixels.size(), 48u) << error;
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 16; ++x) {
            EXPECT_EQ(block.pixels[y * 16 + x], x) << x << "," << y;
        }
    }
    // Without a palette an RGB picture cannot become indices.
    EXPECT_TRUE(loadPngBlock(file("picture.png"), {}, &error).pixels.empty());
}

/// Writes a PNG of any form with libpng directly: `rows` hold packed samples.
bool writeRawPng(const std::string& path, int width, int height, int colourType, int bitDepth,
                 std::vector<std::vector<std::uint8_t>> rows,
                 const std::vector<png_color>& palette = {}) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) {
        return false;
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // With no error handler passed above, a libpng error in the calls below jumps back to here and
    // setjmp returns nonzero, so that path also frees the handles and closes the file.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(file);
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, width, height, bitDepth, colourType, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (!palette.empty()) {
        png_set_PLTE(png, info, palette.data(), static_cast<int>(palette.size()));
    }
    png_write_info(png, info);
    for (auto& row : rows) {
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    std::fclose(file);
    return true;
}

TEST_F(PicturePng, OtherPngFormsLoad) {
    // A 4-bit palette PNG: indices unpacked one per pixel.
    const std::vector<png_color> colours(16, png_color{1, 2, 3});
    ASSERT_TRUE(writeRawPng(file("four.png"), 3, 2, PNG_COLOR_TYPE_PALETTE, 4,
                            {{0x1F, 0xA0}, {0x23, 0x40}}, colours));
    const PixelBlock four = loadPngBlock(file("four.png"), palette_);
    // The high four bits are the left pixel: 0x1F 0xA0 gives 1, 15, 10, and the last four bits pad
    // the row.
    EXPECT_EQ(four.pixels, (std::vector<std::uint8_t>{1, 15, 10, 2, 3, 4}));
    // A 16-bit grey PNG with alpha: white, black, grey 80 (nearest: 15, 0, 8).
    const auto greyAlpha = [](int level) {
        const auto v = static_cast<std::uint8_t>(level);
        // Samples are two bytes each. Repeating the byte scales 8 bits to 16, 80 becoming 0x5050,
        // and 0xFFFF is full opacity.
        return std::vector<std::uint8_t>{v, v, 0xFF, 0xFF};
    };
    std::vector<std::uint8_t> row;
    for (const int level : {255, 0, 80}) {
        const std::vector<std::uint8_t> sample = greyAlpha(level);
        row.insert(row.end(), sample.begin(), sample.end());
    }
    ASSERT_TRUE(writeRawPng(file("grey.png"), 3, 1, PNG_COLOR_TYPE_GRAY_ALPHA, 16, {row}));
    const PixelBlock grey = loadPngBlock(file("grey.png"), palette_);
    EXPECT_EQ(grey.pixels, (std::vector<std::uint8_t>{15, 0, 8}));
}

TEST_F(PicturePng, BadFilesGiveEmptyBlocksWithReasons) {
    std::string error;
    EXPECT_TRUE(loadPngBlock(file("missing.png"), palette_, &error).pixels.empty());
    EXPECT_NE(error.find("missing.png"), std::string::npos);

    std::ofstream(file("garbage.png"), std::ios::binary) << "this is not a picture";
    // Without this the message from the missing file would satisfy the check below.
    error.clear();
    EXPECT_TRUE(loadPngBlock(file("garbage.png"), palette_, &error).pixels.empty());
    EXPECT_FALSE(error.empty());

    // A real PNG cut short and one with damaged image data.
    ASSERT_TRUE(writeIndexedPng(file("whole.png"), sampleBlock(), palette_));
    std::ifstream in(file("whole.png"), std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::ofstream(file("short.png"), std::ios::binary) << bytes.substr(0, bytes.size() / 2);
    EXPECT_TRUE(loadPngBlock(file("short.png"), palette_).pixels.empty());
    std::string damaged = bytes;
    // The last 16 bytes stay whole: the 12-byte end chunk and the checksum of the chunk before it.
    // The file therefore still ends like a PNG, and the load has to fail on the contents.
    for (std::size_t i = damaged.size() / 2; i < damaged.size() - 16; ++i) {
        damaged[i] = static_cast<char>(damaged[i] ^ 0x5A);
    }
    std::ofstream(file("damaged.png"), std::ios::binary) << damaged;
    EXPECT_TRUE(loadPngBlock(file("damaged.png"), palette_).pixels.empty());
    EXPECT_TRUE(loadPngPicture(file("damaged.png")).pixels.empty());
}

TEST_F(PicturePng, WritersRefuseWhatTheyCannotWrite) {
    std::string error;
    PixelBlock block = sampleBlock();
    const std::array<std::uint32_t, 4> small{0, 1, 2, 3};
    EXPECT_FALSE(writeIndexedPng(file("x.png"), block, small, &error));
    EXPECT_NE(error.find("palette"), std::string::npos) << error;
    block.pixels.pop_back();
    EXPECT_FALSE(writeIndexedPng(file("x.png"), block, palette_, &error));
    EXPECT_FALSE(writePicturePng(file("x.png"), Picture{}, &error));
    // The picture itself is valid, so the missing folder is the reason for the refusal; the writer
    // does not create folders.
    EXPECT_FALSE(writePicturePng(file("no/such/dir/x.png"), Picture{1, 1, {0}}, &error));
    EXPECT_NE(error.find("cannot create"), std::string::npos) << error;
}

} // namespace
} // namespace vesk::platform
