// The Machine's graphics: viewport, world window (y upward), drawing,
// palette and pixel blocks. In the text form every drawing call is ignored.
#include "platform/machine.hpp"

#include "platform/files.hpp"
#include "platform/machine_state.hpp"
#include "platform/picture_png.hpp"

#include <algorithm>
#include <cmath>

namespace vesk::platform {

// ---- State helpers ---------------------------------------------------------------

std::uint8_t Machine::State::formColour(int colour) const {
    // The two-colour form stores every nonzero colour as 1, so colour 8 is stored as 1. The other
    // forms keep the low four bits, so 17 becomes 1 and -1 becomes 15.
    if (form == ScreenForm::TwoColour) {
        return colour != 0 ? 1 : 0;
    }
    return static_cast<std::uint8_t>(colour & 15);
}

double Machine::State::pixelX(double x) const {
    // Without a world window, coordinates are absolute screen pixels; the viewport does not shift
    // them.
    if (!worldSet) {
        return x;
    }
    // The left edge lands on viewport.x1 and the right edge on viewport.x2 itself. With a viewport
    // from 0 to 639 and a world from 0 to 100, x = 50 gives 319.5. The divisor is not zero because
    // setWorldWindow refuses equal edges.
    return viewport.x1 + (x - worldLeft) * (viewport.x2 - viewport.x1) / (worldRight - worldLeft);
}

double Machine::State::pixelY(double y) const {
    if (!worldSet) {
        return y;
    }
    // World y grows upward and pixel y downward, so the bottom edge maps to viewport.y2. With a
    // viewport from 0 to 479 and a world from 0 to 100, y = 25 gives 479 - 119.75 = 359.25.
    return viewport.y2 - (y - worldBottom) * (viewport.y2 - viewport.y1) / (worldTop - worldBottom);
}

double Machine::State::pixelLength(double length) const {
    if (!worldSet) {
        return length;
    }
    // A length has no origin, so only the horizontal scale applies. A circle's radius is therefore
    // measured in world x units, whatever the vertical scale is.
    return length * (viewport.x2 - viewport.x1) / (worldRight - worldLeft);
}

// ---- viewport and world window -----------------------------------------------------

void Machine::setViewport(int x1, int y1, int x2, int y2) {
    State& s = *state_;
    s.raster.setClip(x1, y1, x2, y2);
    // The corners are sorted because pixelX and pixelY rely on x1 <= x2 and y1 <= y2 for their
    // direction. A world window already set stays in force and maps onto the new viewport from the
    // next call on.
    s.viewport = PixelRect{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
}

void Machine::resetViewport() {
    State& s = *state_;
    s.raster.resetClip();
    // Reading the clip back from the raster makes the viewport fit the current form's size.
    s.viewport = s.raster.clip();
}

void Machine::setWorldWindow(double left, double bottom, double right, double top) {
    State& s = *state_;
    // A window without width or height maps nothing: keep the old one.
    if (!(std::isfinite(left) && std::isfinite(bottom) && std::isfinite(right) &&
          std::isfinite(top)) ||
        left == right || bottom == top) {
        return;
    }
    // Sorting makes the order of the arguments irrelevant: bottom 100 with top 0 gives the same
    // window as bottom 0 with top 100, not a mirrored one.
    s.worldLeft = std::min(left, right);
    s.worldRight = std::max(left, right);
    s.worldBottom = std::min(bottom, top);
    s.worldTop = std::max(bottom, top);
    s.worldSet = true;
}

void Machine::resetWorldWindow() {
    // The old bounds stay stored, but the mapping does not read them while the flag is false.
    state_->worldSet = false;
}

// ---- drawing ------------------------------------------------------------------------

void Machine::point(double x, double y, int colour) {
    State& s = *state_;
    if (s.form == ScreenForm::Text) {
        return;
    }
    s.raster.pset(s.pixelX(x), s.pixelY(y), s.formColour(colour));
    s.dirty = true;
}

void Machine::line(double x1, double y1, double x2, double y2, int colour) {
    State& s = *state_;
    if (s.form == ScreenForm::Text) {
        return;
    }
    s.raster.line(s.pixelX(x1), s.pixelY(y1), s.pixelX(x2), s.pixelY(y2), s.formColour(colour));
    s.dirty = true;
}

void Machine::box(double x1, double y1, double x2, double y2, int colour, bool filled) {
    State& s = *state_;
    if (s.form == ScreenForm::Text) {
        return;
    }
    double px1 = s.pixelX(x1), py1 = s.pixelY(y1), px2 = s.pixelX(x2), py2 = s.pixelY(y2);
    s.raster.box(px1, py1, px2, py2, s.formColour(colour), filled);
    // A filled box can cover text, so the grid is read back once the pixels are drawn; an outline
    // leaves the grid alone. Values that are not finite must not reach the rounding to integers.
    if (filled && std::isfinite(px1) && std::isfinite(py1) && std::isfinite(px2) &&
        std::isfinite(py2) && !s.raster.clipEmpty()) {
        PixelRect clip = s.raster.clip();
        int bx1 = roundToPixel(std::min(px1, px2)), bx2 = roundToPixel(std::max(px1, px2));
        int by1 = roundToPixel(std::min(py1, py2)), by2 = roundToPixel(std::max(py1, py2));
        // Only the part of the box inside the clip is read back. A box from 0 to 100 with a clip
        // from 200 to 639 gives x1 = 200 and x2 = 100, which readCellsFromPixels takes as empty.
        s.readCellsFromPixels(PixelRect{std::max(bx1, clip.x1), std::max(by1, clip.y1),
                                        std::min(bx2, clip.x2), std::min(by2, clip.y2)});
    }
    s.dirty = true;
}

void Machine::circle(double x, double y, double radius, int colour, double aspect) {
    State& s = *state_;
    if (s.form == ScreenForm::Text) {
        return;
    }
    s.raster.circle(s.pixelX(x), s.pixelY(y), s.pixelLength(radius), s.formColour(colour), aspect);
    s.dirty = true;
}

void Machine::paint(double x, double y, int fillColour, int borderColour) {
    State& s = *state_;
    if (s.form == ScreenForm::Text) {
        return;
    }
    // The border passes through formColour too, so that it is compared in the values the raster
    // stores.
    s.raster.paint(s.pixelX(x), s.pixelY(y), s.formColour(fillColour), s.formColour(borderColour));
    s.dirty = true;
}

void Machine::setPalette(int index, int red, int green, int blue) {
    if (index < 0 || index > 15) {
        return;
    }
    // Levels are 6-bit: 70 becomes 63 and -5 becomes 0. Pixels hold palette indices, so a new
    // entry also recolours what is already drawn, except in the two-colour form, where
    // composePicture does not use the palette.
    auto level = [](int v) { return static_cast<std::uint8_t>(std::clamp(v, 0, 63)); };
    state_->palette[index] = PaletteEntry{level(red), level(green), level(blue)};
    state_->dirty = true;
}

int Machine::pixelAt(int x, int y) const {
    // These are screen pixels; the world window is not applied.
    return state_->raster.pixelAt(x, y);
}

// ---- blocks ------------------------------------------------------------------------

PixelBlock Machine::capture(double x1, double y1, double x2, double y2) const {
    const State& s = *state_;
    if (s.form == ScreenForm::Text) {
        return {};
    }
    double px1 = s.pixelX(x1), py1 = s.pixelY(y1), px2 = s.pixelX(x2), py2 = s.pixelY(y2);
    if (!(std::isfinite(px1) && std::isfinite(py1) && std::isfinite(px2) && std::isfinite(py2))) {
        return {};
    }
    return s.raster.capture(roundToPixel(px1), roundToPixel(py1), roundToPixel(px2),
                            roundToPixel(py2));
}

void Machine::drawBlock(double x, double y, const PixelBlock& block) {
    State& s = *state_;
    if (s.form == ScreenForm::Text) {
        return;
    }
    double px = s.pixelX(x), py = s.pixelY(y);
    if (!(std::isfinite(px) && std::isfinite(py))) {
        return;
    }
    if (s.form == ScreenForm::TwoColour) {
        // The caller's block is constant, so a copy is reduced to 0 and 1. A block captured in the
        // 16-colour form may hold other values.
        PixelBlock twoColour = block;
        for (std::uint8_t& p : twoColour.pixels) {
            p = p != 0 ? 1 : 0;
        }
        s.raster.drawBlock(roundToPixel(px), roundToPixel(py), twoColour);
    } else {
        s.raster.drawBlock(roundToPixel(px), roundToPixel(py), block);
    }
    // The text grid follows only when the pixel count agrees with the block's size. The point
    // given is the top left corner, so a block 20 wide at pixel 10 covers 10 to 29, hence the - 1.
    if (block.width > 0 && block.height > 0 &&
        block.pixels.size() == static_cast<std::size_t>(block.width) * block.height) {
        int left = roundToPixel(px), top = roundToPixel(py);
        s.readCellsFromPixels(PixelRect{std::max(left, 0), std::max(top, 0),
                                        std::min(left + block.width - 1, s.raster.width() - 1),
                                        std::min(top + block.height - 1, s.raster.height() - 1)});
    }
    s.dirty = true;
}

PixelBlock Machine::loadBlock(const std::string& fileName) const {
    const State& s = *state_;
    std::string path = resolveFileName(fileName);
    // A file that does not exist gives an empty block before the backend is asked. A refused read
    // ends the same way, so the caller cannot tell the two apart.
    if (!fileExists(path)) {
        return {};
    }
    try {
        state_->askToRead(fileName);
    } catch (const FileError&) {
        return {};
    }
    if (s.form == ScreenForm::TwoColour) {
        const std::uint32_t blackWhite[2] = {0x000000, 0xFFFFFF};
        return loadPngBlock(path, blackWhite);
    }
    // The palette in force at this call is used; a later setPalette does not change the indices in
    // the block returned.
    std::array<std::uint32_t, 16> rgb = rgbFromPalette(s.palette);
    return loadPngBlock(path, rgb);
}

} // namespace vesk::platform
