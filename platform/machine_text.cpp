// The Machine's screen forms and text: cursor, colours, writing, clearing,
// reading cells back, and saving and restoring the whole display.
#include "platform/machine.hpp"

#include "platform/files.hpp"
#include "platform/font.hpp"
#include "platform/machine_state.hpp"

#include <algorithm>
#include <cstring>
#include <unordered_map>

namespace vesk::platform {

namespace {

constexpr char kDisplayMagic[8] = {'V', 'E', 'S', 'K', 'D', 'S', 'P', '1'};

/// Text rows of a screen form: 30 in the 640x480 form, 25 in the others.
int rowsOfForm(ScreenForm form) {
    return form == ScreenForm::Vga16 ? 30 : 25;
}

int clampInt(int value, int low, int high) {
    return std::max(low, std::min(high, value));
}

void putInt(std::string& out, int value) {
    for (int i = 0; i < 4; ++i) {
        out.push_back(static_cast<char>((static_cast<unsigned>(value) >> (8 * i)) & 0xFF));
    }
}

class ByteReader {
  public:
    explicit ByteReader(const std::string& bytes) : bytes_(bytes) {}
    std::uint8_t byte() {
        need(1);
        return static_cast<std::uint8_t>(bytes_[at_++]);
    }
    int integer() {
        need(4);
        unsigned value = 0;
        for (int i = 0; i < 4; ++i) {
            value |= static_cast<unsigned>(static_cast<std::uint8_t>(bytes_[at_++])) << (8 * i);
        }
        return static_cast<int>(value);
    }
    std::string bytes(std::size_t count) {
        need(count);
        std::string result = bytes_.substr(at_, count);
        at_ += count;
        return result;
    }

  private:
    void need(std::size_t count) {
        if (bytes_.size() - at_ < count) {
            throw FileError("screen file is damaged");
        }
    }
    const std::string& bytes_;
    std::size_t at_ = 0;
};

} // namespace

// ---- State helpers -------------------------------------------------------------

void Machine::State::clearText(std::uint8_t attribute) {
    cells.assign(static_cast<std::size_t>(rows) * 80, TextCell{' ', attribute});
}

const std::unordered_map<std::string, std::uint8_t>& Machine::State::glyphCodes() {
    bool tall = form != ScreenForm::TwoColour;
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
    for (int code = 1; code < 256; ++code) {
        if (code < 32 || code >= 127) {
            order.push_back(code);
        }
    }
    for (int code : order) {
        std::string bitmap =
            tall ? std::string(fontSet.glyph16(code).begin(), fontSet.glyph16(code).end())
                 : std::string(fontSet.glyph8(code).begin(), fontSet.glyph8(code).end());
        codes.emplace(bitmap, static_cast<std::uint8_t>(code));
    }
    return codes;
}

void Machine::State::readCellsFromPixels(const PixelRect& area) {
    if (form == ScreenForm::Text || area.x1 > area.x2 || area.y1 > area.y2) {
        return;
    }
    int height = cellHeight();
    int firstColumn = std::max(1, (area.x1 + 7) / 8 + 1);
    int lastColumn = std::min(80, (area.x2 + 1) / 8);
    int firstRow = std::max(1, (area.y1 + height - 1) / height + 1);
    int lastRow = std::min(rows, (area.y2 + 1) / height);
    if (firstColumn > lastColumn || firstRow > lastRow) {
        return;
    }
    const std::unordered_map<std::string, std::uint8_t>& codes = glyphCodes();
    std::string bitmap(static_cast<std::size_t>(height), '\0');
    for (int row = firstRow; row <= lastRow; ++row) {
        for (int column = firstColumn; column <= lastColumn; ++column) {
            // A cell of colour 0 and one other colour in the shape of a glyph
            // is that character in that colour; anything else is no text.
            int ink = 0;
            bool twoColours = true;
            for (int y = 0; y < height && twoColours; ++y) {
                std::uint8_t bits = 0;
                const std::uint8_t* line =
                    raster.pixels().data() +
                    static_cast<std::size_t>((row - 1) * height + y) * raster.width() +
                    (column - 1) * 8;
                for (int x = 0; x < 8; ++x) {
                    int colour = line[x];
                    if (colour == 0) {
                        continue;
                    }
                    if (ink != 0 && colour != ink) {
                        twoColours = false;
                        break;
                    }
                    ink = colour;
                    bits = static_cast<std::uint8_t>(bits | (0x80 >> x));
                }
                bitmap[static_cast<std::size_t>(y)] = static_cast<char>(bits);
            }
            TextCell text{' ', static_cast<std::uint8_t>(foreground)};
            if (twoColours && ink != 0) {
                auto found = codes.find(bitmap);
                if (found != codes.end() && found->second != 0xDB) {
                    text = TextCell{found->second, static_cast<std::uint8_t>(ink)};
                }
            }
            cell(row, column) = text;
        }
    }
}

void Machine::State::putCharacter(std::uint8_t code) {
    if (cursorColumn > 80) {
        cursorColumn = 1;
        cursorRow = std::min(cursorRow + 1, rows);
    }
    TextCell& target = cell(cursorRow, cursorColumn);
    target.code = code;
    if (form == ScreenForm::Text) {
        target.attribute = static_cast<std::uint8_t>(foreground + 16 * background);
    } else {
        // Over graphics the glyph stands in the foreground on colour 0.
        target.attribute = static_cast<std::uint8_t>(foreground);
        drawCell(raster, cursorRow, cursorColumn, code, formColour(foreground), 0,
                 form == ScreenForm::TwoColour ? CellHeight::Short : CellHeight::Tall, fonts());
    }
    ++cursorColumn;
    dirty = true;
}

// ---- screen form ------------------------------------------------------------------

void Machine::setScreenForm(ScreenForm form) {
    State& s = *state_;
    s.form = form;
    s.rows = rowsOfForm(form);
    s.foreground = form == ScreenForm::Text ? 7 : 15;
    s.background = 0;
    s.palette = defaultPalette();
    s.raster.resize(640, form == ScreenForm::TwoColour ? 200 : 480);
    s.viewport = s.raster.clip();
    s.worldSet = false;
    s.clearText(static_cast<std::uint8_t>(s.foreground));
    s.cursorRow = 1;
    s.cursorColumn = 1;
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
    state_->cursorRow = clampInt(row, 1, state_->rows);
    state_->cursorColumn = clampInt(column, 1, 80);
    state_->dirty = true;
}

int Machine::cursorRow() const {
    const State& s = *state_;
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
    State& s = *state_;
    for (char c : cp437Text) {
        s.putCharacter(static_cast<std::uint8_t>(c));
    }
    if (lineBreak) {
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
            s.readCellsFromPixels(s.raster.clip());
        }
    }
    s.cursorRow = 1;
    s.cursorColumn = 1;
    s.dirty = true;
}

TextCell Machine::cellAt(int row, int column) const {
    if (row < 1 || row > state_->rows || column < 1 || column > 80) {
        return TextCell{};
    }
    return state_->cell(row, column);
}

// ---- saving and restoring the display ------------------------------------------------

void Machine::saveDisplay(const std::string& fileName) {
    writeNewFile(fileName, displaySnapshot());
}

void Machine::restoreDisplay(const std::string& fileName) {
    restoreDisplaySnapshot(readWholeFile(fileName), fileName);
}

std::string Machine::displaySnapshot() const {
    const State& s = *state_;
    std::string out(kDisplayMagic, sizeof kDisplayMagic);
    out.push_back(static_cast<char>(s.form));
    putInt(out, s.rows);
    for (const TextCell& c : s.cells) {
        out.push_back(static_cast<char>(c.code));
        out.push_back(static_cast<char>(c.attribute));
    }
    putInt(out, s.cursorRow);
    putInt(out, s.cursorColumn);
    out.push_back(s.cursorShown ? 1 : 0);
    out.push_back(static_cast<char>(s.foreground));
    out.push_back(static_cast<char>(s.background));
    for (const PaletteEntry& e : s.palette) {
        out.push_back(static_cast<char>(e.red));
        out.push_back(static_cast<char>(e.green));
        out.push_back(static_cast<char>(e.blue));
    }
    bool graphics = s.form != ScreenForm::Text;
    putInt(out, graphics ? s.raster.width() : 0);
    putInt(out, graphics ? s.raster.height() : 0);
    if (graphics) {
        out.append(reinterpret_cast<const char*>(s.raster.pixels().data()),
                   s.raster.pixels().size());
    }
    return out;
}

void Machine::restoreDisplaySnapshot(const std::string& bytes, const std::string& fileName) {
    ByteReader in(bytes);
    if (in.bytes(sizeof kDisplayMagic) != std::string(kDisplayMagic, sizeof kDisplayMagic)) {
        throw FileError("not a screen file: " + fileName);
    }
    int formCode = in.byte();
    int rows = in.integer();
    // The rows are those of the form: a grid of other rows would not fit
    // the form's picture.
    if (formCode > 2 || rows != rowsOfForm(static_cast<ScreenForm>(formCode))) {
        throw FileError("screen file is damaged: " + fileName);
    }
    std::vector<TextCell> cells(static_cast<std::size_t>(rows) * 80);
    for (TextCell& c : cells) {
        c.code = in.byte();
        c.attribute = in.byte();
    }
    int cursorRow = in.integer();
    int cursorColumn = in.integer();
    bool cursorShown = in.byte() != 0;
    int foreground = in.byte() & 15;
    int background = in.byte() & 15;
    Palette palette;
    for (PaletteEntry& e : palette) {
        e.red = std::min<std::uint8_t>(in.byte(), 63);
        e.green = std::min<std::uint8_t>(in.byte(), 63);
        e.blue = std::min<std::uint8_t>(in.byte(), 63);
    }
    int width = in.integer();
    int height = in.integer();
    auto form = static_cast<ScreenForm>(formCode);
    bool graphics = form != ScreenForm::Text;
    int expectedHeight = form == ScreenForm::TwoColour ? 200 : 480;
    if (graphics && (width != 640 || height != expectedHeight)) {
        throw FileError("screen file is damaged: " + fileName);
    }
    std::string pixels = graphics ? in.bytes(static_cast<std::size_t>(width) * height) : "";

    State& s = *state_;
    if (s.form != form) {
        s.form = form;
        s.raster.resize(640, expectedHeight);
        s.viewport = s.raster.clip();
        s.worldSet = false;
        s.resetMouseLimits();
    }
    s.rows = rows;
    s.cells = std::move(cells);
    s.cursorRow = clampInt(cursorRow, 1, rows);
    s.cursorColumn = clampInt(cursorColumn, 1, 81);
    s.cursorShown = cursorShown;
    s.foreground = foreground;
    s.background = background;
    s.palette = palette;
    if (graphics) {
        std::memcpy(s.raster.pixels().data(), pixels.data(), pixels.size());
    }
    s.dirty = true;
}

} // namespace vesk::platform
