/*
 * Paints the backdrop over which the text form draws its month entry and its result window.
 */
#include "crescent/screens/credits_background.hpp"

#include "common/text_windows.hpp"
#include "crescent/screens/crescent_state.hpp"
#include "platform/machine.hpp"

namespace vesk::crescent {

void showTextFormBackground(CrescentState& state) {
    platform::Machine& m = state.frame.machine;
    common::showCreditsScreen(m, state.frame.versionNumber());
    m.setColour(platform::Colour::black, platform::Colour::lightMagenta);
    m.locate(25, 4);
    m.print("F2 = Main menu");
    // Code that next sets only the foreground, as the month entry does, would otherwise inherit
    // light magenta.
    m.setBackground(platform::Colour::black);
}

} // namespace vesk::crescent
