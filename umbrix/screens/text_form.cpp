// What umbrix's text form draws behind its screens; see text_form.hpp.
#include "umbrix/screens/text_form.hpp"

#include "common/text_windows.hpp"
#include "platform/machine.hpp"

namespace vesk::umbrix {

using platform::Colour;

// Passes both text-form drawings on to the common window code, so that the style and colours of
// the white window are set in one place and callers give only its edges and title.
void drawTextFormCredits(platform::Machine& machine, const std::string& versionNumber) {
    common::showCreditsWithMenuKey(machine, versionNumber);
}

void drawWhiteWindow(platform::Machine& machine, int top, int left, int bottom, int right,
                     const std::string& title) {
    // The named fields must stay in the order in which the spec declares them. Character 32 is the
    // ASCII blank, so the fill shows only its background, black.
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
