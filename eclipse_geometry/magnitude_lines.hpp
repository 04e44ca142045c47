// Lines of equal magnitude of a solar eclipse: the places whose maximum
// covers a given fraction of the Sun's diameter, on the northern and the
// southern side of the central line, as far as the maximum is seen (the
// Sun's upper limb above the horizon, solar_visibility.hpp), where they
// end on the curve of the maximum on the horizon.
//
// At each instant the sites whose maximum it is lie on the line through
// the axis across the axis's motion relative to them; the one at the
// distance m = L1' - M (L1' + L2') from the axis has the magnitude M
// (J. Meeus, Elements of Solar Eclipses 1951-2200, 1989, ch. 10;
// Explanatory Supplement to the Astronomical Almanac, 1992, 8.3.3).
#pragma once

#include "eclipse_geometry/besselian_elements.hpp"
#include "eclipse_geometry/curve_tracing.hpp"

#include <vector>

namespace vesk::eclipse {

/// The magnitudes the map draws lines of.
inline constexpr double mappedMagnitudes[] = {0.2, 0.4, 0.6, 0.8};

/// The lines of one magnitude.
struct MagnitudeLine {
    double magnitude = 0;
    std::vector<GeoLine> north; ///< left of the shadow's motion
    std::vector<GeoLine> south; ///< right of it
};

/// The lines of `magnitude` (0 < magnitude < 1) of the eclipse of
/// `elements`, traced over the span of the elements; empty sides where the
/// penumbra never brings that magnitude to the Earth.
MagnitudeLine magnitudeLine(const BesselianPolynomials& elements, double magnitude,
                            const TracingSteps& steps = {});

/// The lines of every magnitude of mappedMagnitudes.
std::vector<MagnitudeLine> magnitudeLines(const BesselianPolynomials& elements,
                                          const TracingSteps& steps = {});

} // namespace vesk::eclipse
