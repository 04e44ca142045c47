// The Machine's screen forms and text: cursor, colours, writing, clearing
// and reading cells back.
#include "platform/machine.hpp"

#include "platform/font.hpp"
#include "platform/machine_state.hpp"

#include <algorithm>
#include <unordered_map>

namespace vesk::platform {

// ---- State helpers -------------------------------------------------------------

void Machine::State::clearText(std::uint8_t attribute) {
    // This also sizes the grid, so `rows` must already be that of the wanted form.
    cells.assign(static_cast<std::size_t>(rows) * 80, TextCell{' ', attribute});
}

const std::unordered_map<std::string, std::uint8_t>& Machine::State::glyphCodes() {
    bool tall = form != ScreenForm::TwoColour;
    // Each cell height has its own table, filled once and then kept across changes of form. A
    // table that is not empty counts as complete.
    std::unordered_map<std::string, std::uint8_t>& codes = tall ? glyphCodes16 : glyphCodes8;
    if (!codes.empty()) {
        return codes;
    }
    const FontSet& fontSet = fonts();
    // Printable ASCII first, so that a bitmap two codes share reads as ASCII.
    std::vector<int> order;
    for (int code = 32; code < 127; ++code) {
        order.push_back(code);
    }
    // The remaining codes follow. Code 0 is left out, so no cell is ever read back as 0.
    for (int code = 1; code < 256; ++code) {
        if (code < 32 || code >= 127) {
            order.push_back(code);
        }
    }
    for (int code : order) {
        // The key holds one byte per glyph line, 16 or 8 in all, the same layout cellBitmap
        // produces, so a lookup is a plain string comparison.
        std::string bitmap =
            tall ? std::string(fontSet.glyph16(code).begin(), fontSet.glyph16(code).end())
                 : std::string(fontSet.glyph8(code).begin(), fontSet.glyph8(code).end());
        // emplace keeps an entry that already exists, so the first code in `order` wins a shared
        // bitmap.
        codes.emplace(bitmap, static_cast<std::uint8_t>(code));
    }
    return codes;
}

void Machine::State::readCellsFromPixels(const PixelRect& area) {
    // Callers pass the intersection of two areas, which is inverted when they do not meet.
    if (form == ScreenForm::Text || area.x1 > area.x2 || area.y1 > area.y2) {
        return;
    }
    int height = cellHeight();
    // The start is rounded up and the end down, so that only cells wholly inside count. For pixels
    // 4 to 20 both bounds give column 2, which spans 8 to 15; for 4 to 14 the last column is 1,
    // below the first, and nothing is read.
    int firstColumn = std::max(1, (area.x1 + 7) / 8 + 1);
    int lastColumn = std::min(80, (area.x2 + 1) / 8);
    int firstRow = std::max(1, (area.y1 + height - 1) / height + 1);
    int lastRow = std::min(rows, (area.y2 + 1) / height);
    if (firstColumn > lastColumn || firstRow > lastRow) {
        return;
    }
    const std::unordered_map<std::string, std::uint8_t>& codes = glyphCodes();
    for (int row = firstRow; row <= lastRow; ++row) {
        for (int column = firstColumn; column <= lastColumn; ++column) {
            // A cell of two colours, one in the shape of a glyph, is that
            // character in that colour on the other (colour 0 behind it
            // first); anything else is no text.
            int colours[2] = {-1, -1};
            bool twoColours = true;
            for (int y = 0; y < height && twoColours; ++y) {
                const std::uint8_t* line =
                    raster.pixels().data() +
                    static_cast<std::size_t>((row - 1) * height + y) * raster.width() +
                    (column - 1) * 8;
                for (int x = 0; x < 8 && twoColours; ++x) {
                    const int colour = line[x];
                    if (colour == colours[0] || colour == colours[1]) {
                        continue;
                    }
                    // The first two distinct colours are noted in the order met; a third ends both
                    // loops, since such a cell cannot be a glyph on a plain ground.
                    if (colours[0] < 0) {
                        colours[0] = colour;
                    } else if (colours[1] < 0) {
                        colours[1] = colour;
                    } else {
                        twoColours = false;
                    }
                }
            }
            // This blank stands unless a glyph is found. A cell of one colour leaves colours[1] at
            // -1 and so stays blank.
            TextCell text{' ', static_cast<std::uint8_t>(foreground)};
            if (twoColours && colours[1] >= 0) {
                // Colour 0, if present, becomes `first` and is tried as the ground before it is
                // tried as the ink. For colours 0 and 15 the tries are 15 on 0, then 0 on 15,
                // which finds inverse text.
                const int first = colours[0] == 0 ? colours[0] : colours[1];
                const int second = first == colours[0] ? colours[1] : colours[0];
                for (const auto& [ink, behind] :
                     {std::pair{second, first}, std::pair{first, second}}) {
                    const auto found = codes.find(cellBitmap(row, column, ink));
                    if (found != codes.end() && found->second != 0xDB) {
                        // The ink goes into the low four bits and the ground into the high four:
                        // 15 on 1 gives 31.
                        text =
                            TextCell{found->second, static_cast<std::uint8_t>(ink + 16 * behind)};
                        break;
                    }
                }
            }
            // The cell is written even when no glyph was found, so that text which has been
            // covered leaves the grid.
            cell(row, column) = text;
        }
    }
}

std::string Machine::State::cellBitmap(int row, int column, int ink) const {
    const int height = cellHeight();
    std::string bitmap(static_cast<std::size_t>(height), '\0');
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* line =
            raster.pixels().data() +
            static_cast<std::size_t>((row - 1) * height + y) * raster.width() + (column - 1) * 8;
        std::uint8_t bits = 0;
        for (int x = 0; x < 8; ++x) {
            // Anything but `ink` counts as ground, so the caller must first make sure the cell has
            // just two colours. The leftmost pixel is the highest bit: ink at x = 2 and x = 3
            // gives 0x20 + 0x10 = 0x30.
            if (line[x] == ink) {
                bits = static_cast<std::uint8_t>(bits | (0x80 >> x));
            }
        }
        bitmap[static_cast<std::size_t>(y)] = static_cast<char>(bits);
    }
    return bitmap;
}

void Machine::State::putCharacter(std::uint8_t code, bool onBackground) {
    // A wrap left pending by column 80 is carried out only when another character comes. On the
    // last row the cursor stays in that row and writing goes on over its start; nothing scrolls.
    if (cursorColumn > 80) {
        cursorColumn = 1;
        cursorRow = std::min(cursorRow + 1, rows);
    }
    TextCell& target = cell(cursorRow, cursorColumn);
    target.code = code;
    if (form == ScreenForm::Text) {
        target.attribute = static_cast<std::uint8_t>(foreground + 16 * background);
    } else {
        // Over graphics the glyph stands in the foreground on colour 0, or
        // on the background colour when asked for.
        const int behind = onBackground ? background : 0;
        // The attribute keeps the full colour numbers, while the raster below gets them as the
        // form stores them.
        target.attribute = static_cast<std::uint8_t>(foreground + 16 * behind);
        drawCell(raster, cursorRow, cursorColumn, code, formColour(foreground), formColour(behind),
                 form == ScreenForm::TwoColour ? CellHeight::Short : CellHeight::Tall, fonts());
    }
    // After column 80 this leaves 81, the mark of a pending wrap.
    ++cursorColumn;
    dirty = true;
}

// ---- screen form ------------------------------------------------------------------

void Machine::setScreenForm(ScreenForm form) {
    State& s = *state_;
    // Order matters here: clearText needs the new rows, resetMouseLimits needs the new form, and
    // the viewport is taken from the raster after its resize.
    s.form = form;
    s.rows = textRowsOf(form);
    s.foreground = form == ScreenForm::Text ? 7 : 15;
    s.background = 0;
    s.palette = defaultPalette();
    s.raster.resize(640, form == ScreenForm::TwoColour ? 200 : 480);
    s.viewport = s.raster.clip();
    s.worldSet = false;
    s.clearText(static_cast<std::uint8_t>(s.foreground));
    s.cursorRow = 1;
    s.cursorColumn = 1;
    // This also brings the mouse position inside the new form's screen; whether the pointer is
    // shown does not change.
    s.resetMouseLimits();
    s.dirty = true;
}

ScreenForm Machine::screenForm() const {
    return state_->form;
}

int Machine::textRows() const {
    return state_->rows;
}

// ---- cursor and colours -----------------------------------------------------------

void Machine::locate(int row, int column) {
    state_->cursorRow = std::clamp(row, 1, state_->rows);
    // The limit is 80, not 81, so locate also cancels a pending wrap.
    state_->cursorColumn = std::clamp(column, 1, 80);
    state_->dirty = true;
}

int Machine::cursorRow() const {
    const State& s = *state_;
    // With a wrap pending, this reports where putCharacter will put the next character. On the
    // last row that is the same row again.
    return s.cursorColumn > 80 ? std::min(s.cursorRow + 1, s.rows) : s.cursorRow;
}

int Machine::cursorColumn() const {
    return state_->cursorColumn > 80 ? 1 : state_->cursorColumn;
}

void Machine::showCursor(bool shown) {
    state_->cursorShown = shown;
    state_->dirty = true;
}

void Machine::setColour(int foreground, int background) {
    setForeground(foreground);
    setBackground(background);
}

void Machine::setForeground(int foreground) {
    // Only four bits are kept, so 31 becomes 15. The colour applies to later writing; characters
    // already in the grid keep theirs.
    state_->foreground = foreground & 15;
}

void Machine::setBackground(int background) {
    state_->background = background & 15;
}

int Machine::foreground() const {
    return state_->foreground;
}

int Machine::background() const {
    return state_->background;
}

// ---- writing ---------------------------------------------------------------------

void Machine::print(const std::string& cp437Text, bool lineBreak) {
    writeText(cp437Text, lineBreak, false);
}

void Machine::printOnBackground(const std::string& cp437Text, bool lineBreak) {
    // The flag matters only over graphics; in the text form putCharacter uses the background
    // colour either way.
    writeText(cp437Text, lineBreak, true);
}

void Machine::writeText(const std::string& cp437Text, bool lineBreak, bool onBackground) {
    State& s = *state_;
    for (char c : cp437Text) {
        // Each byte is written as a character, control codes included, so a line feed in the text
        // does not move the cursor to a new row.
        s.putCharacter(static_cast<std::uint8_t>(c), onBackground);
    }
    if (lineBreak) {
        // The break also uses up a pending wrap. After 80 characters on row 5 the cursor goes to
        // row 6, column 1, without an empty row between.
        s.cursorColumn = 1;
        s.cursorRow = std::min(s.cursorRow + 1, s.rows);
    }
    s.dirty = true;
}

void Machine::clearScreen() {
    State& s = *state_;
    if (s.form == ScreenForm::Text) {
        s.clearText(static_cast<std::uint8_t>(s.foreground + 16 * s.background));
    } else {
        s.raster.clear(0);
        if (!s.raster.clipEmpty()) {
            // Only cells wholly inside the clip are read back; the others keep their text.
            s.readCellsFromPixels(s.raster.clip());
        }
    }
    // The cursor goes to the corner of the screen, even when a smaller viewport is set.
    s.cursorRow = 1;
    s.cursorColumn = 1;
    s.dirty = true;
}

TextCell Machine::cellAt(int row, int column) const {
    // A position off the grid gives a default cell here, where State::cell would throw.
    if (row < 1 || row > state_->rows || column < 1 || column > 80) {
        return TextCell{};
    }
    return state_->cell(row, column);
}

} // namespace vesk::platform
