// The circumstance screens and the map hand-off while they are being built:
// each says so on the bottom line and goes back to the list. Each routine
// here goes when its real screen lands.
#include "platform/machine.hpp"

#include "umbrix/screens/trace.hpp"
#include <string>

namespace vesk::umbrix {

namespace {

void sayNotBuilt(UmbrixState& state, const char* what) {
    platform::Machine& m = state.frame.machine;
    m.locate(state.vgaForm() ? 30 : 25, 1);
    m.setColour(15, 0);
    m.print(std::string(what) + " is not built yet. Press a key.");
    m.waitKey();
}

} // namespace

bool traceAvailable(const UmbrixState& state) {
    const int slot = state.search.selectedEclipse;
    if (slot < 1 || slot > eclipseTableSlots) {
        return false;
    }
    const EclipseRecord& record = state.search.eclipseTable[static_cast<std::size_t>(slot - 1)];
    return record.magnitude == 1 && state.search.lastPhaseClass == 0 && record.year >= 1000 &&
           record.year <= 3000;
}

void traceEclipse(UmbrixState& state) {
    if (!traceAvailable(state)) {
        return;
    }
    sayNotBuilt(state, "The map of the eclipse");
}

} // namespace vesk::umbrix
