// The picture menu screen kept while crescent's month entry stands over it
// (VGA form): its upper and lower half in the first two picture buffers.
#pragma once

namespace vesk::crescent {

struct CrescentState;

/// Captures (1, 1)-(639, 200) and (1, 201)-(639, 400) into the state's two
/// halves.
void saveHalves(CrescentState& state);

/// Draws the saved halves back at (1, 1) and (1, 201).
void drawSavedHalves(CrescentState& state);

} // namespace vesk::crescent
