// The height of the site; see site_height.hpp.
#include "outside/mappa/site_height.hpp"

#include "common/field_editor.hpp"
#include "platform/colour.hpp"
#include "platform/cp437.hpp"
#include "platform/machine.hpp"
#include "platform/number_form.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace vesk::outside {

// Edits a text copy of state.siteHeightMetres in a loop on row 30 and writes the state only when
// the number read back passes the range test. Esc returns before that point, so the old height
// stands.
void askSiteHeight(MappaState& state) {
    platform::Machine& m = state.frame.machine;
    const std::string prompt = " Height of the site above sea level, metres (0-12000):";
    m.setColour(platform::Colour::black, platform::Colour::lightGrey);
    m.locate(30, 1);
    m.printOnBackground(prompt + std::string(80 - prompt.size(), ' '));
    char shown[16];
    std::snprintf(shown, sizeof shown, "%-5.0f", state.siteHeightMetres);
    std::string text = shown;
    common::FieldEditorOptions options;
    options.lineBreakAfterWrites = false;
    // The 54-character prompt fills columns 1 to 54, so the field starts at 56, after one blank.
    const int column = static_cast<int>(prompt.size()) + 2;
    for (;;) {
        common::FieldResult result = common::FieldResult::Enter;
        common::editField(m, 30, column, 5, 1, text, result, options);
        if (result == common::FieldResult::Escape) {
            return;
        }
        const double height = platform::readNumber(text);
        if (height >= 0 && height <= largestSiteHeight && std::isfinite(height)) {
            // Rounding cannot leave the range, since both limits are whole numbers; 99.5 is stored
            // as 100.
            state.siteHeightMetres = std::round(height);
            return;
        }
        m.beep();
    }
}

} // namespace vesk::outside
