// The picture menu screen drawn whole: the VGA form cleared, the palette, the
// three picture strips loaded from their files, the menu box and the version
// box, and the program's menu.
#include "common/picture_menu.hpp"

#include "common/text_windows.hpp"
#include "platform/machine.hpp"

namespace vesk::common {

using platform::Colour;
using platform::Machine;
using platform::PixelBlock;

namespace {

/// True when `block` can stand for the strip of `rect`: a picture of exactly
/// the strip's size, small enough for a picture buffer.
bool fitsStrip(const PixelBlock& block, const platform::PixelRect& rect) {
    const int width = rect.x2 - rect.x1 + 1;
    const int height = rect.y2 - rect.y1 + 1;
    return block.width == width && block.height == height &&
           block.pixels.size() == static_cast<std::size_t>(width) * height &&
           planarBlockBytes(width, height) <= kPictureBufferBytes;
}

} // namespace

long planarBlockBytes(int width, int height) {
    const long bytesPerPlaneRow = (static_cast<long>(width) + 7) / 8;
    return 4 + 4 * bytesPerPlaneRow * height;
}

void drawPictureMenuScreen(ProgramFrame& frame, const PictureMenu& menu, PictureMenuState& state) {
    Machine& m = frame.machine;
    // The screen.
    m.setScreenForm(platform::ScreenForm::Vga16);
    if (menu.resetGraphicsWindow) {
        m.resetViewport();
        m.resetWorldWindow();
    }
    m.setColour(Colour::white, Colour::black);
    m.clearScreen();
    if (menu.palette == MenuPalette::ElevenGreys) {
        setGreyPalette(m);
    }
    // The strips: each rectangle captured (the buffer takes the strip's
    // size), each file loaded over it, then the three drawn. A file that
    // gives no picture of the strip's size leaves the captured black.
    for (std::size_t i = 0; i < kStripRects.size(); ++i) {
        const platform::PixelRect& r = kStripRects[i];
        state.buffers[i] = m.capture(r.x1, r.y1, r.x2, r.y2);
    }
    for (std::size_t i = 0; i < kStripRects.size(); ++i) {
        PixelBlock loaded = m.loadBlock(menu.stripFiles[i]);
        if (fitsStrip(loaded, kStripRects[i])) {
            state.buffers[i] = std::move(loaded);
        }
    }
    for (std::size_t i = 0; i < kStripRects.size(); ++i) {
        m.drawBlock(kStripRects[i].x1, kStripRects[i].y1, state.buffers[i]);
    }
    if (menu.releaseThirdBuffer) {
        state.buffers[2] = PixelBlock{};
    }
    // The menu box, the version box and the program's menu.
    drawMenuBox(m, 1, 28, 60, 80, 1, 0);
    drawVersionBox(frame);
    callMenuRoutine(frame, menu, menuCode::nothing, menuCode::drawAll);
    if (menu.palette == MenuPalette::ColourEightDark) {
        darkenColourEight(m);
    }
}

} // namespace vesk::common
