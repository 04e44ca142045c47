// The Machine's mouse driver: functions 1 (show), 2 (hide), 3 (read), 4 (set
// position), 7 and 8 (limits), in the driver space of the current form.
#include "platform/machine.hpp"

#include "platform/machine_state.hpp"

#include <algorithm>

namespace vesk::platform {

namespace {

/// True when driver positions of the form are multiples of 8 (the virtual
/// 640x200 screen of the text form and of the two-colour screen).
bool onCellGrid(ScreenForm form) {
    return form != ScreenForm::Vga16;
}

} // namespace

void Machine::State::resetMouseLimits() {
    mouse.minX = 0;
    mouse.maxX = 639;
    mouse.minY = 0;
    mouse.maxY = form == ScreenForm::Vga16 ? 479 : 199;
    clampMouse();
}

void Machine::State::clampMouse() {
    // Inside the limits, and never off the driver's screen.
    int maxY = form == ScreenForm::Vga16 ? 479 : 199;
    mouse.x = std::clamp(std::clamp(mouse.x, mouse.minX, mouse.maxX), 0, 639);
    mouse.y = std::clamp(std::clamp(mouse.y, mouse.minY, mouse.maxY), 0, maxY);
    if (onCellGrid(form)) {
        mouse.x -= mouse.x % 8;
        mouse.y -= mouse.y % 8;
    }
}

void Machine::State::mouseState(int pictureX, int pictureY, int buttons) {
    int x = pictureX;
    // The text form's picture is 400 pixels high; its driver space is 200.
    int y = form == ScreenForm::Text ? pictureY / 2 : pictureY;
    int oldX = mouse.x, oldY = mouse.y;
    mouse.x = x;
    mouse.y = y;
    mouse.buttons = buttons & 3;
    clampMouse();
    if (mouse.hideCount == 0 && (mouse.x != oldX || mouse.y != oldY)) {
        dirty = true;
    }
}

void Machine::State::mouseInWindow(bool inside) {
    if (mouse.inWindow != inside) {
        mouse.inWindow = inside;
        dirty = dirty || mouse.hideCount == 0;
    }
}

void Machine::mouseDriver(int& function, int& buttons, int& x, int& y) {
    State& s = *state_;
    MouseDriverState& m = s.mouse;
    ++m.calls[function >= 1 && function < 9 ? static_cast<std::size_t>(function) : 0];
    switch (function) {
    case 1:
        if (m.hideCount < 0 && ++m.hideCount == 0) {
            s.dirty = true;
        }
        break;
    case 2:
        if (m.hideCount-- == 0) {
            s.dirty = true;
        }
        break;
    case 3:
        s.pollInput(*this);
        buttons = m.buttons;
        x = m.x;
        y = m.y;
        break;
    case 4:
        m.x = x;
        m.y = y;
        s.clampMouse();
        s.dirty = s.dirty || m.hideCount == 0;
        break;
    case 7:
        m.minX = std::min(x, y);
        m.maxX = std::max(x, y);
        s.clampMouse();
        break;
    case 8:
        m.minY = std::min(x, y);
        m.maxY = std::max(x, y);
        s.clampMouse();
        break;
    default:
        break; // other driver functions are not provided
    }
}

long Machine::mouseDriverCalls(int function) const {
    const auto& calls = state_->mouse.calls;
    if (function < 0) {
        long all = 0;
        for (long n : calls) {
            all += n;
        }
        return all;
    }
    return function < 9 ? calls[static_cast<std::size_t>(function)] : 0;
}

int Machine::takeWheelSteps() {
    const int steps = state_->mouse.wheel;
    state_->mouse.wheel = 0;
    return steps;
}

std::string Machine::waitInput(double maxSeconds) {
    constexpr double kLongestWaitSeconds = 1.0;
    state_->pollInput(*this, std::clamp(maxSeconds, 0.0, kLongestWaitSeconds));
    return state_->takeKey();
}

bool Machine::pointerShown() const {
    return state_->mouse.hideCount == 0;
}

} // namespace vesk::platform
