// vesk-demo: a short tour of the Machine.
#include "tools/vesk-demo/demo.hpp"

#include "platform/cp437.hpp"

#include <cmath>
#include <cstdio>
#include <string>

namespace vesk::demo {

using platform::Machine;
using platform::ScreenForm;

namespace {

/// Writes `text` (UTF-8) at row, column in the given colours.
void writeAt(Machine& m, int row, int column, const std::string& text, int foreground,
             int background) {
    m.locate(row, column);
    m.setColour(foreground, background);
    // Box and shading characters take several bytes in UTF-8 but one in code page 437, so
    // converting first gives one byte per screen cell.
    m.print(platform::cp437FromUtf8(text));
}

/// Waits for a key; true when it was Esc.
bool waitForKey(Machine& m) {
    return m.waitKey() == "\x1b";
}

void showTextPage(Machine& m) {
    m.setScreenForm(ScreenForm::Text);
    m.showCursor(false);
    m.setColour(7, 1);
    m.clearScreen();
    writeAt(m, 2, 20, "╔══════════════════════════════════════╗", 14, 1);
    writeAt(m, 3, 20, "║   Vesk - the Machine, text form      ║", 14, 1);
    writeAt(m, 4, 20, "╚══════════════════════════════════════╝", 14, 1);
    writeAt(m, 6, 6, "Sixteen colours, foreground on background:", 15, 1);
    for (int colour = 0; colour < 16; ++colour) {
        char label[8];
        std::snprintf(label, sizeof label, " %-2d", colour);
        // Steps of 4 columns leave a gap after the three-character label (" 5 " or " 12"), so
        // colour 15 starts at column 66. Colour 0 gets bright figures because black on black would
        // not show.
        writeAt(m, 8, 6 + colour * 4, label, colour == 0 ? 15 : 0, colour);
    }
    writeAt(m, 10, 6, "Shading ░▒▓█  degrees 12.5°  plus-minus ±  phi φ", 11, 1);
    int month = 0, day = 0, year = 0;
    m.today(month, day, year);
    writeAt(m, 12, 6,
            "Date " + std::to_string(month) + "-" + std::to_string(day) + "-" +
                std::to_string(year) + "   time " + m.timeText(),
            10, 1);
    writeAt(m, 25, 1, " Any key: next page    Esc: leave ", 0, 7);
}

void showVgaPage(Machine& m) {
    m.setScreenForm(ScreenForm::Vga16);
    m.box(0, 0, 639, 479, 9, false);
    // Circles at the screen's own aspect, and flattened ones, painted inside.
    for (int radius = 40; radius <= 160; radius += 40) {
        m.circle(200, 220, radius, 14, 1.0);
    }
    m.circle(470, 220, 120, 12, 0.4348);
    // The fill starts at the centre and stops at colour 12, so the closed outline in that colour
    // has to be drawn first.
    m.paint(470, 220, 4, 12);
    m.box(60, 380, 260, 440, 2, true);
    m.box(300, 380, 580, 440, 10, false);
    m.line(300, 380, 580, 440, 11);
    m.line(300, 440, 580, 380, 11);
    // A world window with y upward: a sine wave over the lower band.
    m.setViewport(300, 381, 580, 439);
    m.setWorldWindow(0, -1, 6.2832, 1);
    // 280 pixels span 6.2832 units, so a step of 0.01 moves less than half a pixel and the
    // separate points join into a curve.
    for (double x = 0; x < 6.2832; x += 0.01) {
        m.point(x, std::sin(x), 15);
    }
    m.resetWorldWindow();
    m.resetViewport();
    m.setColour(15, 0);
    m.locate(2, 3);
    m.print("Vesk - 640x480, 16 colours, 30 text rows");
    m.locate(30, 3);
    m.print("Palette entry 4 turns orange; any key: next page");
    // The disc is already painted with entry 4, so changing the entry recolours it without drawing
    // it again.
    m.setPalette(4, 63, 32, 0);
    // The mouse pointer: placed by driver function 4, shown by function 1.
    int function = 4, buttons = 0, x = 560, y = 300;
    m.mouseDriver(function, buttons, x, y);
    function = 1;
    m.mouseDriver(function, buttons, x, y);
    m.tone(440, 4.55);
    m.play("t150o3l8cegl4>c");
}

void showTwoColourPage(Machine& m) {
    m.setScreenForm(ScreenForm::TwoColour);
    m.box(0, 0, 639, 199, 1, false);
    m.circle(320, 100, 150, 1, 0.4348);
    m.circle(320, 100, 60, 1, 0.4348);
    // The fill comes before the diagonal line, which passes exactly through 320, 100: drawn first,
    // it would put the border colour on the starting point.
    m.paint(320, 100, 1, 1);
    m.line(20, 190, 620, 10, 1);
    m.locate(2, 3);
    m.print("Vesk - 640x200, two colours, 25 text rows");
    m.locate(25, 3);
    m.print("Any key: end of the demo");
}

} // namespace

void runDemo(Machine& m) {
    m.setProgramName("vesk-demo");
    showTextPage(m);
    if (waitForKey(m)) {
        return;
    }
    showVgaPage(m);
    if (waitForKey(m)) {
        return;
    }
    int hide = 2, buttons = 0, x = 0, y = 0;
    // Function 2 hides the pointer that the previous page showed, before the screen form changes.
    m.mouseDriver(hide, buttons, x, y);
    showTwoColourPage(m);
    // The answer is ignored because this is the last page: Esc and other keys alike lead to the
    // closing message.
    waitForKey(m);
    m.beep();
    m.setScreenForm(ScreenForm::Text);
    m.print("End of the demo.", true);
}

} // namespace vesk::demo
