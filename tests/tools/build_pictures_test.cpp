// Tests of the builder of the picture strips.
#include "common/picture_palette.hpp"
#include "platform/picture_png.hpp"
#include "tools/build-pictures/canvas.hpp"
#include "tools/build-pictures/moon_map.hpp"
#include "tools/build-pictures/strips.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <unistd.h>

using namespace vesk::tools;
using vesk::common::MenuPalette;
using vesk::common::menuPaletteOf;

namespace {

const char* const kMoonPicture = "/usr/share/kstars/textures/moon18.png";

/// The mean display level of indices `block` has over columns x0 to x1 - 1.
float meanLevel(const vesk::platform::PixelBlock& block, const vesk::platform::Palette& palette,
                int x0, int x1) {
    float sum = 0;
    for (int y = 0; y < block.height; ++y) {
        for (int x = x0; x < x1; ++x) {
            sum += palette[block.pixels[static_cast<std::size_t>(y) * block.width + x]].red / 63.0f;
        }
    }
    return sum / static_cast<float>((x1 - x0) * block.height);
}

} // namespace

TEST(BuildPictures, DitheringKeepsTheShadingOfARamp) {
    // A ramp from black to the brightest grey but one, 256 pixels wide.
    Canvas canvas(256, 32, indexSet({0, 1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 13}));
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 256; ++x) {
            canvas.at(x, y) = greyColour(0.65f * x / 255);
        }
    }
    const vesk::platform::Palette greys = menuPaletteOf(MenuPalette::ElevenGreys);
    const vesk::platform::PixelBlock block = canvas.dither(greys);
    ASSERT_EQ(block.width, 256);
    // Every 16-pixel column band keeps the ramp's mean within 1/63 (plain
    // rounding to the nearest grey misses by up to half a grey step, 2.5/63
    // between levels 36 and 41, and its means stay flat across each step).
    for (int x0 = 16; x0 < 240; x0 += 16) {
        const float wanted = 0.65f * (x0 + 7.5f) / 255;
        EXPECT_NEAR(meanLevel(block, greys, x0, x0 + 16), wanted, 1.0f / 63) << x0;
    }
    // Pixels keep to the colours they may take.
    Canvas only(8, 8, indexSet({0, 15}));
    only.allowedAt(3, 3) = indexSet({4});
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            only.at(x, y) = {0.5f, 0.5f, 0.5f};
        }
    }
    const vesk::platform::PixelBlock kept = only.dither(greys);
    for (std::size_t i = 0; i < kept.pixels.size(); ++i) {
        const int index = kept.pixels[i];
        EXPECT_TRUE(i == 3 * 8 + 3 ? index == 4 : index == 0 || index == 15) << i;
    }
}

TEST(BuildPictures, TheMoonIsLitFromTheSunAndNorthIsUp) {
#ifdef VESK_NO_MOON_PICTURE
    GTEST_SKIP() << "the Moon photograph of kstars-data is not installed";
#endif
    MoonMap map;
    std::string error;
    ASSERT_TRUE(map.load(kMoonPicture, error)) << error;
    // Mare Crisium (north-east, at the right by the limb) is dark beside the
    // southern highlands by Tycho; Mare Imbrium (north-west) beside the
    // highlands south of the centre.
    EXPECT_LT(map.albedo(0.72f, -0.28f) * 1.8f, map.albedo(-0.05f, 0.62f));
    EXPECT_LT(map.albedo(-0.28f, -0.5f) * 1.5f, map.albedo(0.05f, 0.35f));
    // First quarter: lit on the right, dark on the left.
    Canvas canvas(100, 100, indexSet({0, 13}));
    MoonView view;
    view.centreX = view.centreY = 50;
    view.radius = 40;
    view.sunAngle = 90;
    paintMoon(canvas, map, view);
    EXPECT_EQ(canvas.at(30, 50).red, 0.0f);
    EXPECT_GT(canvas.at(70, 50).red, 0.3f);
    EXPECT_EQ(canvas.at(5, 5).red, 0.0f); // the sky stays as it was
    // Last quarter: the other way round.
    Canvas other(100, 100, indexSet({0, 13}));
    view.sunAngle = 270;
    paintMoon(other, map, view);
    EXPECT_GT(other.at(30, 50).red, 0.3f);
    EXPECT_EQ(other.at(70, 50).red, 0.0f);
    EXPECT_FALSE(map.load("/nonexistent/moon.png", error));
}

namespace {

struct DeliveredStrip {
    const char* name;
    MenuPalette palette;
    int height;
};

const DeliveredStrip kStrips[] = {
    {"veskvga1.qim", MenuPalette::ElevenGreys, 161},
    {"Veskvga2.qim", MenuPalette::ElevenGreys, 160},
    {"Veskvga3.qim", MenuPalette::ElevenGreys, 161},
    {"UMBRIXI1.QIM", MenuPalette::ColourEightDark, 161},
    {"UMBRIXI2.QIM", MenuPalette::ColourEightDark, 160},
    {"UMBRIXI3.QIM", MenuPalette::ColourEightDark, 161},
};

} // namespace

TEST(BuildPictures, TheDeliveredStrips) {
#ifdef VESK_NO_MOON_PICTURE
    GTEST_SKIP() << "the Moon photograph of kstars-data is not installed";
#endif
    for (const DeliveredStrip& strip : kStrips) {
        const std::string path = std::string(VESK_BINARY_DIR) + "/delivered/" + strip.name;
        const vesk::platform::Palette palette = menuPaletteOf(strip.palette);
        const auto rgb = vesk::platform::rgbFromPalette(palette);
        std::string error;
        const vesk::platform::PixelBlock block = vesk::platform::loadPngBlock(path, rgb, &error);
        ASSERT_EQ(block.width, 460) << strip.name << ": " << error;
        ASSERT_EQ(block.height, strip.height) << strip.name;
        // The file's own palette is the screen's: a viewer shows what the
        // screen shows.
        const vesk::platform::Picture shown = vesk::platform::loadPngPicture(path);
        std::set<int> used;
        for (std::size_t i = 0; i < block.pixels.size(); ++i) {
            ASSERT_LT(block.pixels[i], 16) << strip.name;
            ASSERT_EQ(shown.pixels[i], rgb[block.pixels[i]]) << strip.name << " " << i;
            used.insert(block.pixels[i]);
        }
        if (strip.palette == MenuPalette::ElevenGreys) {
            // Greys only, shaded through all their levels.
            for (const int index : used) {
                EXPECT_TRUE(palette[index].red == palette[index].green &&
                            palette[index].green == palette[index].blue)
                    << strip.name << " uses colour " << index;
            }
            EXPECT_GE(used.size(), 11u) << strip.name;
        } else {
            EXPECT_GE(used.size(), 6u) << strip.name;
        }
    }
}

TEST(BuildPictures, TheToolRefusesAMissingPhotograph) {
    const std::filesystem::path out =
        std::filesystem::temp_directory_path() / ("vesk-pictures-" + std::to_string(::getpid()));
    std::filesystem::create_directories(out);
    const std::string tool = std::string(VESK_BINARY_DIR) + "/tools/build-pictures/build-pictures";
    const int status =
        std::system((tool + " " + out.string() + " /nonexistent/moon.png 2>/dev/null").c_str());
    EXPECT_NE(status, 0);
    EXPECT_TRUE(std::filesystem::is_empty(out));
    std::filesystem::remove_all(out);
}
