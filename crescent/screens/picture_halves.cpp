#include "crescent/screens/picture_halves.hpp"

#include "crescent/screens/crescent_state.hpp"
#include "platform/machine.hpp"

namespace vesk::crescent {

void saveHalves(CrescentState& state) {
    platform::Machine& m = state.frame.machine;
    state.savedHalves[0] = m.capture(1, 1, 639, 200);
    state.savedHalves[1] = m.capture(1, 201, 639, 400);
}

void drawSavedHalves(CrescentState& state) {
    platform::Machine& m = state.frame.machine;
    m.drawBlock(1, 1, state.savedHalves[0]);
    m.drawBlock(1, 201, state.savedHalves[1]);
}

} // namespace vesk::crescent
