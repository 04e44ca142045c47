// The coordinates tool: equatorial coordinates to horizontal ones ("A") or
// back ("E") for a site, date and local time typed by the user.
#pragma once

namespace vesk::skycalc {

struct SkycalcState;

/// Which way the coordinates tool converts.
enum class CoordinatesDirection {
    equatorialToHorizontal, ///< choice letter "A"
    horizontalToEquatorial  ///< choice letter "E"
};

/// Runs the tool: the input screen, then the result screen with its key
/// loop. Returns when the user leaves the first field with Esc or leaves the
/// result screen.
void runCoordinatesTool(SkycalcState& state, CoordinatesDirection direction);

} // namespace vesk::skycalc
