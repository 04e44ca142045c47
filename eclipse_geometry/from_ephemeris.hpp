// Eclipses computed from the ephemeris module: the Sun's and the Moon's
// places sampled for the Besselian elements, the elements fitted round the
// greatest eclipse, and the path, with the ΔT used and the ephemeris that
// answered. This is where the geometry of this folder meets the library.
#pragma once

#include "eclipse_geometry/besselian_elements.hpp"
#include "eclipse_geometry/lunar_eclipse.hpp"
#include "eclipse_geometry/solar_path.hpp"
#include "ephemeris/ephemeris.hpp"

#include <optional>

namespace vesk::eclipse {

/// Hours either side of greatest eclipse that the elements are fitted
/// over: the penumbra stays on the Earth at most about 3.3 h either side.
inline constexpr double elementsHalfSpanHours = 4.0;

/// The places of the Sun and the Moon at jdTt from `ephemeris`, with the
/// sidereal time of jdTt - deltaTSeconds; the less precise ephemeris of the
/// calls is added to `source`. Throws ephemeris::EphemerisError.
SunMoonPlaces placesFromEphemeris(ephemeris::Ephemeris& ephemeris, double jdTt,
                                  double deltaTSeconds, ephemeris::Source& source);

/// Besselian elements of one solar eclipse, with what made them.
struct SolarElements {
    BesselianPolynomials elements; ///< referred to the whole hour (T.T.) nearest greatest eclipse
    ephemeris::Source source = ephemeris::Source::jpl;
    double greatestJdTt = 0; ///< greatest eclipse, Julian day (T.T.)
};

/// The elements of the solar eclipse whose greatest eclipse lies nearest
/// jdTtGuess (within six hours), fitted over elementsHalfSpanHours either
/// side of it; T.T. - U.T. from the library at the whole hour nearest greatest
/// eclipse, or
/// deltaTSeconds when given. Nothing when the Moon is not near conjunction
/// there (no minimum of the axis's distance within six hours). Throws
/// ephemeris::EphemerisError when the ephemeris cannot answer.
std::optional<SolarElements> solarElementsNear(ephemeris::Ephemeris& ephemeris, double jdTtGuess,
                                               std::optional<double> deltaTSeconds);

/// The path for a request (the five values of DATI.DAT): the eclipse whose
/// greatest eclipse lies within six hours of the instant it names, with its
/// elements; nothing when there is none. Throws ephemeris::EphemerisError.
struct ComputedPath {
    SolarElements elements;
    EclipsePath path;
};
std::optional<ComputedPath> computePath(ephemeris::Ephemeris& ephemeris, const PathRequest& request,
                                        std::optional<double> deltaTSeconds);

/// The shadow and the Moon of one lunar eclipse, with what made them.
struct LunarElements {
    LunarPolynomials shadow; ///< referred to the whole hour (T.T.) nearest greatest eclipse
    ephemeris::Source source = ephemeris::Source::jpl;
    double greatestJdTt = 0; ///< greatest eclipse, Julian day (T.T.)
};

/// The lunar eclipse whose greatest eclipse lies nearest jdTtGuess (within
/// six hours), fitted over elementsHalfSpanHours either side of it, with the
/// library's ΔT or deltaTSeconds; nothing when the Moon is not near the
/// shadow there. Throws ephemeris::EphemerisError.
std::optional<LunarElements> lunarElementsNear(ephemeris::Ephemeris& ephemeris, double jdTtGuess,
                                               std::optional<double> deltaTSeconds);

} // namespace vesk::eclipse
