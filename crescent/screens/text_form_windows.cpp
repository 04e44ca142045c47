// crescent's text-form frame; see text_form_windows.hpp.
#include "crescent/screens/text_form_windows.hpp"

#include "common/text_windows.hpp"
#include "crescent/screens/crescent_state.hpp"
#include "platform/machine.hpp"

namespace vesk::crescent {

// Takes both the machine and the version number from the state's frame, so the frame must be set
// up before this is called.
void showTextFormBackground(CrescentState& state) {
    common::showCreditsWithMenuKey(state.frame.machine, state.frame.versionNumber());
}

// Describes one window to the common text-window drawing: `colour` serves as foreground of both
// border and interior, black as background of both, so a caller chooses only place, colour and
// title. The corners go through unchecked in the order top, left, bottom, right; four plain ints,
// so the compiler won't notice a swapped pair.
void drawFramedWindow(platform::Machine& machine, int top, int left, int bottom, int right,
                      platform::Colour colour, const std::string& title) {
    common::drawTextWindow(machine, {.top = top,
                                     .left = left,
                                     .bottom = bottom,
                                     .right = right,
                                     .style = 2,
                                     .borderFg = colour,
                                     .borderBg = platform::Colour::black,
                                     .fillFg = colour,
                                     .fillBg = platform::Colour::black,
                                     .fillChar = ' ',
                                     .shadow = 1,
                                     .title = title});
}

} // namespace vesk::crescent
