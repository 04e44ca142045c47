// The picture menu's screen saved while a page is shown over it, and put
// back after the page.
#include "common/picture_menu.hpp"

#include "common/mouse.hpp"
#include "platform/machine.hpp"

namespace vesk::common {

using platform::Machine;

namespace {

/// Where the pointer stands after a page was shown over the menu.
constexpr int kPointerHomeX = 600;
constexpr int kPointerHomeY = 200;

} // namespace

void savePictureMenuScreen(ProgramFrame& frame, PictureMenuState& state) {
    state.buffers[0] = frame.machine.capture(1, 1, 639, 200);
    state.buffers[1] = frame.machine.capture(1, 201, 639, 400);
}

void drawSavedPictureHalves(Machine& machine, const PictureMenuState& state) {
    machine.drawBlock(1, 1, state.buffers[0]);
    machine.drawBlock(1, 201, state.buffers[1]);
}

void redrawPictureMenu(ProgramFrame& frame, const PictureMenu& menu) {
    setMousePosition(frame.machine, frame.mouse, kPointerHomeX, kPointerHomeY);
    callMenuRoutine(frame, menu, menuCode::nothing, menuCode::drawAll);
}

void restorePictureMenuScreen(ProgramFrame& frame, const PictureMenu& menu,
                              PictureMenuState& state) {
    drawSavedPictureHalves(frame.machine, state);
    redrawPictureMenu(frame, menu);
    showMousePointer(frame.machine, frame.mouse);
}

} // namespace vesk::common
