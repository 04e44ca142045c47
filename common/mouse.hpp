// The mouse driver calls the programs make (the standard function numbers of
// the PC's mouse driver). No call reaches the driver unless the site file
// enables the mouse.
#pragma once

namespace vesk::platform {
class Machine;
}

namespace vesk::common {

/// The driver functions used by the suite.
namespace mouseFunction {
constexpr int showPointer = 1;
constexpr int hidePointer = 2;
constexpr int readState = 3;        ///< out: buttons (1 left, 2 right), x, y
constexpr int setPosition = 4;      ///< in: x, y
constexpr int horizontalLimits = 7; ///< in: minimum in x, maximum in y
constexpr int verticalLimits = 8;   ///< in: minimum in x, maximum in y
} // namespace mouseFunction

/// Whether the mouse is in use and whether its driver was located.
struct MouseDriver {
    bool enabled = false; ///< mouseEnabled of the site file is non-zero
    bool located = false; ///< the driver's entry was looked up
};

/// Looks the driver up (at start and after a text screen was restored). The
/// host's driver is reached through the Machine, so this only notes it.
void locateMouseDriver(MouseDriver& mouse);

/// Calls driver `function` with buttons, x and y by reference; does nothing
/// when the mouse is not in use. Positions are in the driver's space of the
/// screen form showing: 640x480 pixels in VGA, the virtual 640x200 (multiples
/// of 8) in the text form.
void callMouseDriver(platform::Machine& machine, const MouseDriver& mouse, int function,
                     int& buttons, int& x, int& y);

void showMousePointer(platform::Machine& machine, const MouseDriver& mouse);
void hideMousePointer(platform::Machine& machine, const MouseDriver& mouse);
/// Buttons and position; all 0 when the mouse is not in use.
void readMouse(platform::Machine& machine, const MouseDriver& mouse, int& buttons, int& x, int& y);
void setMousePosition(platform::Machine& machine, const MouseDriver& mouse, int x, int y);
void setMouseLimits(platform::Machine& machine, const MouseDriver& mouse, int minimumX,
                    int maximumX, int minimumY, int maximumY);

} // namespace vesk::common
