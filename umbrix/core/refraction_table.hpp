// Table of the refraction near the horizon, used below 5.853 degrees of true
// altitude (the data are in refraction_table.cpp).
#pragma once

#include <array>

namespace vesk::umbrix {

/// One row: the refraction that applies to true altitudes below `altitudeBelow`
/// (and not below the bound of the row before).
struct RefractionStep {
    double altitudeBelow; ///< degrees
    double refraction;    ///< degrees, at 1013 mb and 0 degrees C
};

/// Rows in increasing order of bound; the first also applies to every altitude
/// below it.
extern const std::array<RefractionStep, 43> lowAltitudeRefraction;

} // namespace vesk::umbrix
