// The picture as shown: the text grid or the framebuffer with the palette
// applied, the text cursor and the mouse pointer drawn over it.
#include "platform/machine.hpp"

#include "platform/font.hpp"
#include "platform/machine_state.hpp"

namespace vesk::platform {

namespace {

/// The arrow pointer, 12 pixels wide and 19 high: '#' outline (black),
/// '.' inside (white), blank transparent.
constexpr const char* kArrow[] = {
    "#           ", "##          ", "#.#         ", "#..#        ", "#...#       ",
    "#....#      ", "#.....#     ", "#......#    ", "#.......#   ", "#........#  ",
    "#.........# ", "#......#####", "#...#..#    ", "#..# #..#   ", "#.#  #..#   ",
    "##    #..#  ", "      #..#  ", "       #..# ", "       ###  ",
};

void drawArrow(Picture& picture, int x, int y) {
    // The bounds 19 and 12 must match the rows of kArrow and the length of its strings.
    for (int row = 0; row < 19; ++row) {
        for (int column = 0; column < 12; ++column) {
            char c = kArrow[row][column];
            int px = x + column, py = y + row;
            // The test is made per pixel, so the arrow may hang over an edge: at x = 635 in a
            // picture 640 wide, only columns 0 to 4 are drawn.
            if (c == ' ' || px < 0 || py < 0 || px >= picture.width || py >= picture.height) {
                continue;
            }
            picture.pixels[static_cast<std::size_t>(py) * picture.width + px] =
                c == '#' ? 0x000000u : 0xFFFFFFu;
        }
    }
}

} // namespace

Picture Machine::composePicture() const {
    // The picture is built afresh from the state. Cursor and pointer go into this copy alone, so
    // neither raster nor text grid has to be repaired when they move.
    const State& s = *state_;
    Picture picture;
    std::array<std::uint32_t, 16> rgb = rgbFromPalette(s.palette);
    if (s.form == ScreenForm::Text) {
        picture.width = 640;
        picture.height = 400;
        picture.pixels.assign(640 * 400, 0);
        const FontSet& fontSet = fonts();
        // In the text form the driver space is 640x200 with cells of 8 by 8, so x = 320, y = 96 is
        // column 41, row 13.
        int pointerRow = s.mouse.y / 8 + 1, pointerColumn = s.mouse.x / 8 + 1;
        bool pointer = s.mouse.hideCount == 0 && s.mouse.inWindow;
        for (int row = 1; row <= s.rows; ++row) {
            for (int column = 1; column <= 80; ++column) {
                const TextCell& c = s.cell(row, column);
                int attribute = c.attribute;
                if (pointer && row == pointerRow && column == pointerColumn) {
                    // The mask flips three bits of each colour and leaves both brightness bits:
                    // 0x07 becomes 0x70.
                    attribute ^= 0x77; // the text pointer inverts its cell
                }
                drawCell(picture, row, column, c.code, rgb[attribute & 15], rgb[attribute >> 4],
                         CellHeight::Tall, fontSet);
            }
        }
        // The accessors resolve a pending wrap. The raw column may be 81, which State::cell would
        // reject with an exception.
        int row = cursorRow(), column = cursorColumn();
        if (s.cursorShown) {
            std::uint32_t colour = rgb[s.cell(row, column).attribute & 15];
            // The cursor is an underline on the last two of the cell's 16 pixel lines, in the
            // cell's own foreground colour.
            for (int line = 14; line < 16; ++line) {
                for (int dx = 0; dx < 8; ++dx) {
                    picture.pixels[static_cast<std::size_t>((row - 1) * 16 + line) * 640 +
                                   (column - 1) * 8 + dx] = colour;
                }
            }
        }
        // Returning here keeps the arrow out of the text form, whose pointer is the inverted cell.
        return picture;
    }
    picture.width = s.raster.width();
    picture.height = s.raster.height();
    picture.pixels.resize(s.raster.pixels().size());
    const std::vector<std::uint8_t>& pixels = s.raster.pixels();
    if (s.form == ScreenForm::TwoColour) {
        for (std::size_t i = 0; i < pixels.size(); ++i) {
            // This form is shown in black and white whatever the palette holds.
            picture.pixels[i] = pixels[i] != 0 ? 0xFFFFFFu : 0x000000u;
        }
    } else {
        for (std::size_t i = 0; i < pixels.size(); ++i) {
            picture.pixels[i] = rgb[pixels[i] & 15];
        }
    }
    // The arrow comes last so that it lies over the drawing. In the graphics forms driver
    // positions equal picture pixels and need no scaling.
    if (s.mouse.hideCount == 0 && s.mouse.inWindow) {
        drawArrow(picture, s.mouse.x, s.mouse.y);
    }
    return picture;
}

} // namespace vesk::platform
