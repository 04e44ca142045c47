// The mouse driver calls the programs make; see mouse.hpp.
#include "common/mouse.hpp"

#include "platform/machine.hpp"

namespace vesk::common {

// Only records the state. callMouseDriver tests enabled, not located, so calls do not depend on
// this having run.
void locateMouseDriver(MouseDriver& mouse) {
    mouse.located = mouse.enabled;
}

void callMouseDriver(platform::Machine& machine, const MouseDriver& mouse, int function,
                     int& buttons, int& x, int& y) {
    // The references keep the caller's values on this path, which is why readMouse clears them
    // before it calls.
    if (!mouse.enabled) {
        return;
    }
    machine.mouseDriver(function, buttons, x, y);
}

void showMousePointer(platform::Machine& machine, const MouseDriver& mouse) {
    // Placeholders: the driver call takes its arguments by reference, and the values left in them
    // are dropped.
    int b = 0, x = 0, y = 0;
    callMouseDriver(machine, mouse, mouseFunction::showPointer, b, x, y);
}

void hideMousePointer(platform::Machine& machine, const MouseDriver& mouse) {
    int b = 0, x = 0, y = 0;
    callMouseDriver(machine, mouse, mouseFunction::hidePointer, b, x, y);
}

void readMouse(platform::Machine& machine, const MouseDriver& mouse, int& buttons, int& x, int& y) {
    buttons = 0;
    x = 0;
    y = 0;
    callMouseDriver(machine, mouse, mouseFunction::readState, buttons, x, y);
}

void setMousePosition(platform::Machine& machine, const MouseDriver& mouse, int x, int y) {
    int b = 0;
    // x and y are this function's own copies, so anything the driver stores in them does not reach
    // the caller.
    callMouseDriver(machine, mouse, mouseFunction::setPosition, b, x, y);
}

void setMouseLimits(platform::Machine& machine, const MouseDriver& mouse, int minimumX,
                    int maximumX, int minimumY, int maximumY) {
    int b = 0;
    // Each axis needs its own call, with the minimum passed in the x argument and the maximum in
    // the y argument, for the vertical limits too.
    callMouseDriver(machine, mouse, mouseFunction::horizontalLimits, b, minimumX, maximumX);
    callMouseDriver(machine, mouse, mouseFunction::verticalLimits, b, minimumY, maximumY);
}

} // namespace vesk::common
