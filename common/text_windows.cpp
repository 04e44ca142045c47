// The text-window kit and the credits screen; see text_windows.hpp.
#include "common/text_windows.hpp"

#include "platform/machine.hpp"

namespace vesk::common {

using platform::Colour;

namespace {

/// Repeats a piece n times (none for n below 1).
std::string repeated(const std::string& piece, int n) {
    std::string out;
    // A box whose right edge equals its left has an inner width of -1; the loop then does not run
    // and the result is empty.
    for (int i = 0; i < n; ++i) {
        out += piece;
    }
    return out;
}

/// Shadows the cell (row, column), writing at the current cursor: bright
/// colours 9-15 become 1-7, colours 0-8 stay; the background becomes black
/// (type 1) or light grey (type 2); the character stays.
void shadowCell(platform::Machine& m, int row, int column, int shadow) {
    // A window whose right edge is column 79 has side shadow cells at 80 and 81; the first is
    // drawn and the second is skipped here.
    if (column >= 81 || row >= 26) {
        return;
    }
    const platform::TextCell cell = m.cellAt(row, column);
    // The low four bits hold the character colour. For example 14 gives 6, while 8 gives 0 and 7
    // gives -1, which the correction turns back into 8 and 7.
    int f = (cell.attribute & 15) - 8;
    if (f < 1) {
        f += 8;
    }
    // The shadow colours stay set after the call, so callers must choose their own before they
    // print again.
    m.setColour(f, indexOf(shadow == 1 ? Colour::black : Colour::lightGrey));
    m.print(std::string(1, static_cast<char>(cell.code)));
}

} // namespace

BorderSet borderSetOf(int style, const BorderSet& previous) {
    // Code page 437: single lines B3 C4 DA BF C0 D9, double lines BA CD C9 BB
    // C8 BC, joints B4 C3 (single) and B5 C6 (double to single).
    switch (style) {
    case 1: // ┌ ┐ └ ┘ │ ─ ┤ ├
        // The values follow the field order of BorderSet: four corners, vertical, horizontal, then
        // the joints left and right of a title. Each is one byte, so string sizes count screen
        // cells.
        return {"\xDA", "\xBF", "\xC0", "\xD9", "\xB3", "\xC4", "\xB4", "\xC3"};
    case 2: // ╔ ╗ ╚ ╝ ║ ═ ╡ ╞
        return {"\xC9", "\xBB", "\xC8", "\xBC", "\xBA", "\xCD", "\xB5", "\xC6"};
    // The joints must suit the top line, not the sides: this style has single horizontals and
    // shares its joints with style 1, while style 4 shares those of style 2.
    case 3: // ╓ ╖ ╙ ╜ ║ ─ ┤ ├
        return {"\xD6", "\xB7", "\xD3", "\xBD", "\xBA", "\xC4", "\xB4", "\xC3"};
    case 4: // ╒ ╕ ╘ ╛ │ ═ ╡ ╞
        return {"\xD5", "\xB8", "\xD4", "\xBE", "\xB3", "\xCD", "\xB5", "\xC6"};
    default:
        return previous;
    }
}

void drawTextWindow(platform::Machine& m, const TextWindowSpec& s, BorderSet& previous) {
    // The set is stored before drawing, so a later call with a style outside 1-4 and the same
    // previous repeats these characters.
    previous = borderSetOf(s.style, previous);
    const BorderSet& b = previous;
    // Cells between the two side borders: left 11 and right 70 give 58.
    const int w = s.right - s.left - 1;
    const bool fill = s.fillFg != Colour::black || s.fillBg != Colour::black;

    m.setColour(s.borderFg, s.borderBg);
    m.locate(s.top, s.left);
    if (s.title.empty()) {
        m.print(b.topLeft + repeated(b.horizontal, w) + b.topRight);
    } else {
        std::string title = s.title;
        // The framed title is "<left> title <right>": it must fit in w.
        const int room = w - 2 - static_cast<int>(b.leftOfTitle.size() + b.rightOfTitle.size());
        if (static_cast<int>(title.size()) > room) {
            title.resize(room > 0 ? room : 0);
        }
        const std::string t = b.leftOfTitle + " " + title + " " + b.rightOfTitle;
        const int d = w - static_cast<int>(t.size());
        // An odd remainder puts the extra cell on the right. With w = 20 and a five-letter title,
        // t takes 9 cells and d is 11, so 5 go left and 6 right.
        const int pad = d / 2; // truncated
        m.print(b.topLeft + repeated(b.horizontal, pad) + t +
                repeated(b.horizontal, d % 2 != 0 ? pad + 1 : pad) + b.topRight);
    }
    for (int r = s.top + 1; r <= s.bottom - 1; ++r) {
        // Set again for each row, because shadowing the previous row left other colours behind.
        m.setColour(s.borderFg, s.borderBg);
        m.locate(r, s.left);
        m.print(b.vertical);
        if (fill) {
            m.setColour(s.fillFg, s.fillBg);
            // The count is unsigned, so a negative w must become 0 before it gets there.
            m.print(std::string(w > 0 ? w : 0, static_cast<char>(s.fillChar)));
            m.setColour(s.borderFg, s.borderBg);
        }
        // Without a fill the cursor is still just after the left border, so the right one needs
        // its own position.
        m.locate(r, s.right);
        m.print(b.vertical);
        if (s.shadow != 0) {
            // shadowCell prints at the cursor, which the right border has just moved to this
            // column; nothing may be printed between these calls.
            shadowCell(m, r, s.right + 1, s.shadow);
            shadowCell(m, r, s.right + 2, s.shadow);
        }
    }
    m.setColour(s.borderFg, s.borderBg);
    m.locate(s.bottom, s.left);
    m.print(b.bottomLeft + repeated(b.horizontal, w) + b.bottomRight);
    if (s.shadow != 0) {
        shadowCell(m, s.bottom, s.right + 1, s.shadow);
        shadowCell(m, s.bottom, s.right + 2, s.shadow);
        // Starts two columns in, which offsets the shadow from the window. The end, left + w + 3,
        // equals right + 2, in line with the side shadow: columns 13 to 72 for a window from 11 to
        // 70.
        for (int c = s.left + 2; c <= s.left + w + 3; ++c) {
            if (c < 81 && s.bottom + 1 <= m.textRows()) {
                m.locate(s.bottom + 1, c);
            }
            shadowCell(m, s.bottom + 1, c, s.shadow);
        }
    }
    if (fill) {
        // Needed because the border and shadow steps changed the colours since the last fill.
        m.setColour(s.fillFg, s.fillBg);
    }
}

void drawTextWindow(platform::Machine& machine, const TextWindowSpec& window) {
    BorderSet none;
    drawTextWindow(machine, window, none);
}

void drawMenuBox(platform::Machine& m, int top, int bottom, int left, int right, int firstSeparator,
                 int secondSeparator) {
    // Each line is w + 2 cells long: left 10 and right 30 give w = 18 and columns 10 to 29.
    const int w = right - left - 2;
    const std::string h = repeated("\xCD", w); // ═
    m.setForeground(Colour::yellow);
    const auto line = [&](int row, const std::string& text) {
        m.locate(row, left);
        m.print(text, true);
    };
    line(top, "\xC9" + h + "\xBB"); // ╔ ╗
    for (int r = top + 1; r <= bottom - 1; ++r) {
        // At least two cells, so that the two sides do not fall on the same character.
        std::string side(static_cast<std::size_t>(w > 0 ? w + 2 : 2), ' ');
        side.front() = '\xBA'; // ║
        side.back() = '\xBA';
        line(r, side);
    }
    const std::string separator = "\xCC" + h + "\xB9"; // ╠ ╣
    // Drawn after the sides, whose characters it replaces with joints. With top 5 and bottom 15,
    // values 1 to 6 give rows 7 to 12, and 7 or more gives no line.
    if (firstSeparator == 1 || (firstSeparator > 1 && firstSeparator < bottom - top - 3)) {
        line(top + firstSeparator + 1, separator);
    }
    // The second value is a switch, not a position: its line lies two rows below the first. The
    // limit is tighter for that reason; in the same box 4 is the largest first value, giving rows
    // 10 and 12.
    if (secondSeparator == 1 && firstSeparator > 0 && firstSeparator < bottom - top - 5) {
        line(top + firstSeparator + 3, separator);
    }
    line(bottom, "\xC8" + h + "\xBC"); // ╚ ╝
}

int centreColumn(const std::string& text) {
    // The halving rounds down, so nine characters start at column 36 and ten at 35.
    return 40 - static_cast<int>(text.size()) / 2;
}

void showCreditsScreen(platform::Machine& m, const std::string& versionNumber) {
    m.setColour(Colour::blue, Colour::cyan);
    for (int row = 1; row <= 24; ++row) {
        m.locate(row, 1);
        m.print(std::string(80, '\xB0')); // ░
    }
    m.setColour(Colour::black, Colour::lightMagenta);
    // Row 2 overwrites part of the pattern; row 25 lies below it.
    for (int row : {2, 25}) {
        m.locate(row, 1);
        m.print(std::string(80, ' '));
    }
    m.setColour(Colour::yellow, Colour::cyan);
    const TextWindowSpec window{
        .top = 10,
        .left = 11,
        .bottom = 19,
        .right = 70,
        .style = 2,
        .borderFg = Colour::yellow,
        .borderBg = Colour::blue,
        .fillFg = Colour::yellow,
        .fillBg = Colour::blue,
        .fillChar = 32,
        .shadow = 1,
        .title = {}, // none
    };
    // The background must be painted by now, since the shadow reads the cells on the screen and
    // recolours them.
    drawTextWindow(m, window);
    m.setColour(Colour::yellow, Colour::blue);
    for (int i = 0; i < 4; ++i) {
        const std::string line = kPublisherLines[i];
        m.locate(12 + i, centreColumn(line));
        m.print(line);
    }
    m.setForeground(Colour::lightRed);
    m.locate(16, 36);
    m.print("- - - - -");
    m.setForeground(Colour::lightCyan);
    const std::string title = "LA VESK - Version " + versionNumber;
    // With version "2.03" the title has 22 characters and starts at column 29.
    m.locate(17, centreColumn(title));
    m.print(title);
    m.setForeground(Colour::yellow);
}

void showCreditsWithMenuKey(platform::Machine& m, const std::string& versionNumber) {
    showCreditsScreen(m, versionNumber);
    m.setColour(Colour::black, Colour::lightMagenta);
    // Row 25 is the bar showCreditsScreen has drawn in the same background, so the label blends
    // into it.
    m.locate(25, 4);
    m.print("F2 = Main menu");
    m.setBackground(Colour::black);
}

} // namespace vesk::common
