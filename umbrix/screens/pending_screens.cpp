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

void traceEclipse(UmbrixState& state) {
    if (!traceAvailable(state)) {
        return;
    }
    sayNotBuilt(state, "The map of the eclipse");
}

} // namespace vesk::umbrix
