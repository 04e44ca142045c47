// The pieces umbrix's circumstance screens share: the selected eclipse, rows,
// years and minutes as shown, the form's window; see sky_screens.hpp.
#include "common/text_windows.hpp"
#include "platform/machine.hpp"

#include "umbrix/screens/sky_screens.hpp"
#include <cmath>

namespace vesk::umbrix {

// The result refers into the table held by state, so it is no snapshot: a later change to that
// entry shows through it.
const EclipseRecord& selectedRecord(const UmbrixState& state) {
    const int slot = state.search.selectedEclipse;
    // Slots count from 1 and the table from 0, so slot 3 reads index 2. A slot outside 1 to
    // eclipseTableSlots falls back to index 0, the same entry as slot 1.
    const int index = slot >= 1 && slot <= eclipseTableSlots ? slot - 1 : 0;
    return state.search.eclipseTable[static_cast<std::size_t>(index)];
}

bool lunarEclipses(const UmbrixState& state) {
    return state.search.body == Body::moon;
}

int bottomRow(const UmbrixState& state) {
    return state.vgaForm() ? 30 : 25;
}

void writeAt(platform::Machine& machine, int row, int column, int foreground,
             const std::string& text) {
    // The colour is set on the machine and not restored here; writeHeaderLines prints its second
    // row after such a call without setting one.
    machine.setColour(foreground, 0);
    machine.locate(row, column);
    machine.print(text);
}

double shownYear(double astronomicalYear) {
    // The civil count has no year 0, so 0 becomes 1 and -43 becomes 44. The sign is lost, and the
    // caller must print the era mark itself.
    return astronomicalYear >= 1 ? astronomicalYear : 1 - astronomicalYear;
}

void drawFormWindow(UmbrixState& state) {
    platform::Machine& m = state.frame.machine;
    if (state.vgaForm()) {
        common::drawMenuBox(m, 12, 24, 1, 81, 0, 0);
        return;
    }
    common::drawTextWindow(m, common::TextWindowSpec{
                                  .top = 12,
                                  .left = 1,
                                  .bottom = 24,
                                  .right = 80,
                                  .style = 2,
                                  .borderFg = platform::Colour::white,
                                  .borderBg = platform::Colour::black,
                                  .fillFg = platform::Colour::white,
                                  .fillBg = platform::Colour::black,
                                  .fillChar = ' ',
                                  .shadow = 0,
                                  .title = "",
                              });
}

double shownMinutes(double minutes, int decimals) {
    const double step = std::pow(10.0, -decimals);
    // Half a step below 60 is where the template's rounding would reach 60. With two decimals the
    // step is 0.01 and the limit 59.995, so 59.997 gives 59.99; smaller values pass unrounded.
    return minutes >= 60 - step / 2 ? 60 - step : minutes;
}

} // namespace vesk::umbrix
