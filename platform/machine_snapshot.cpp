// The Machine's saved display: the snapshot format (form, text grid, cursor,
// colours, palette, pixels), its writing and reading, and saving it to and
// restoring it from a file.
//
// Layout (integers 32-bit little-endian): the 8 bytes "VESKDSP1"; the form
// (1 byte: 0 text, 1 640x480, 2 640x200); the text rows; per cell of the grid
// its code and attribute (2 bytes); cursor row and column; cursor shown (1
// byte); foreground and background (1 byte each); the 16 palette entries as
// red, green, blue (6-bit levels, 1 byte each); the picture's width and
// height (0 and 0 in the text form) and its pixels, one palette index a byte.
#include "platform/machine.hpp"

#include "platform/files.hpp"
#include "platform/machine_state.hpp"

#include <algorithm>
#include <cstring>

namespace vesk::platform {

namespace {

/// The first bytes of a saved display.
constexpr char kDisplayMagic[8] = {'V', 'E', 'S', 'K', 'D', 'S', 'P', '1'};

/// Appends a 32-bit value, little-endian.
void putInt(std::string& out, int value) {
    for (int i = 0; i < 4; ++i) {
        out.push_back(static_cast<char>((static_cast<unsigned>(value) >> (8 * i)) & 0xFF));
    }
}

/// Reads the values putInt and single bytes wrote; a read past the end is a
/// damaged file.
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

void Machine::saveDisplay(const std::string& fileName) {
    state_->askToWrite(fileName);
    writeNewFile(fileName, displaySnapshot());
}

void Machine::restoreDisplay(const std::string& fileName) {
    state_->askToRead(fileName);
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
    if (formCode > 2 || rows != textRowsOf(static_cast<ScreenForm>(formCode))) {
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
    s.cursorRow = std::clamp(cursorRow, 1, rows);
    s.cursorColumn = std::clamp(cursorColumn, 1, 81);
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
