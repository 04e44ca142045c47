#include "umbrix/screens/text_form.hpp"

#include "common/text_windows.hpp"
#include "platform/machine.hpp"

namespace vesk::umbrix {

using platform::Colour;

void drawTextFormCredits(platform::Machine& machine, const std::string& versionNumber) {
    common::showCreditsScreen(machine, versionNumber);
    machine.locate(25, 4);
    machine.setColour(Colour::black, Colour::lightMagenta);
    machine.print("F2 = Main menu");
    machine.setBackground(Colour::black);
}

void drawWhiteWindow(platform::Machine& machine, int top, int left, int bottom, int right,
                     const std::string& title) {
    common::drawTextWindow(machine, {.top = top,
                                     .left = left,
                                     .bottom = bottom,
                                     .right = right,
                                     .style = 2,
                                     .borderFg = Colour::white,
                                     .borderBg = Colour::black,
                                     .fillFg = Colour::white,
                                     .fillBg = Colour::black,
                                     .fillChar = 32,
                                     .shadow = 1,
                                     .title = title});
}

} // namespace vesk::umbrix
