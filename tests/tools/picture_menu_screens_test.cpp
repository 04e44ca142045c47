// The picture menu screens of the three programs that open on one, drawn
// with the delivered strips and written as PNGs to build/pictures/.
#include "common/picture_menu.hpp"
#include "common/startup.hpp"
#include "crescent/screens/crescent_menu.hpp"
#include "features/screens/picture_menu_form.hpp"
#include "platform/picture_png.hpp"
#include "tests/common/headless_fixture.hpp"
#include "tests/common/program_options_data.hpp"
#include "umbrix/screens/start_screen.hpp"

#include <gtest/gtest.h>

#include <filesystem>

using namespace vesk::common;

// For each program, copies its strips, draws the menu on a headless machine, compares sampled
// screen pixels with the strip files and then saves the composed picture.
TEST(PictureMenuScreens, EachProgramWithItsStripsAndPalette) {
    const struct {
        const char* name;
        PictureMenu menu;
    } programs[] = {{"umbrix", vesk::umbrix::umbrixPictureMenu()},
                    {"crescent", vesk::crescent::crescentPictureMenu()},
                    {"features", vesk::features::featuresPictureMenu()}};
    const std::filesystem::path delivered = std::filesystem::path(VESK_BINARY_DIR) / "delivered";
    const std::filesystem::path pictures = std::filesystem::path(VESK_BINARY_DIR) / "pictures";
    std::filesystem::create_directories(pictures);
    for (const auto& program : programs) {
        vesk::testing::ScratchDirectory dir;
        for (const std::string& strip : program.menu.stripFiles) {
            // The destination is a bare file name, so the copy lands in the current directory, the
            // same relative name that loadPngBlock opens below. copy_file throws if the target
            // already exists.
            std::filesystem::copy_file(delivered / strip, strip);
        }
        vesk::testing::HeadlessRun r;
        ProgramFrame frame(r.machine, vesk::testing::defaultOptions(program.name));
        frame.site.versionText = "Vers.2.03";
        frame.site.screenMode = 12;
        PictureMenuState state;
        drawPictureMenuScreen(frame, program.menu, state);
        // Every strip drawn from its file, pixel for pixel.
        const auto rgb = vesk::platform::rgbFromPalette(menuPaletteOf(program.menu.palette));
        for (int i = 0; i < 3; ++i) {
            const vesk::platform::PixelBlock file =
                vesk::platform::loadPngBlock(program.menu.stripFiles[i], rgb);
            // The pixel index below uses 460 as the row length, so any other width would compare
            // the wrong pixels. A failed ASSERT leaves the whole test, and the remaining programs
            // are not drawn.
            ASSERT_EQ(file.width, 460) << program.name << " " << i;
            const int top = kStripRects[i].y1;
            // Compares a grid rather than the full strip: every seventh row, and columns 0, 5, ...
            // 455, which makes 92 per row. At x 5, y 7 the file index is 7 * 460 + 5 = 3225.
            for (int y = 0; y < file.height; y += 7) {
                for (int x = 0; x < 460; x += 5) {
                    ASSERT_EQ(r.machine.pixelAt(x, top + y), file.pixels[y * 460 + x])
                        << program.name << " strip " << i + 1 << " at " << x << "," << y;
                }
            }
        }
        // Reached only when all three strips matched, so a mismatch leaves no new picture for this
        // program.
        const std::string path =
            (pictures / ("picture_menu_" + std::string(program.name) + ".png")).string();
        std::string error;
        EXPECT_TRUE(vesk::platform::writePicturePng(path, r.machine.composePicture(), &error))
            << error;
    }
}
