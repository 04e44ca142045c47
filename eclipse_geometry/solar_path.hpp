// The path of a solar eclipse on the Earth from its Besselian elements: the
// greatest eclipse, the central line with its umbral or antumbral limits,
// the width of the path and the central duration at every whole minute of
// U.T., and the northern and southern limits of the penumbra, on the WGS84
// ellipsoid.
//
// Explanatory Supplement to the Astronomical Almanac (1992), 8.3.3; J.
// Meeus, Elements of Solar Eclipses 1951-2200 (1989), ch. 6-8.
#pragma once

#include "eclipse_geometry/besselian_elements.hpp"
#include "eclipse_geometry/fundamental_plane.hpp"

#include <optional>
#include <string>
#include <vector>

namespace vesk::eclipse {

/// The five values handed to the path computation, with the meaning of the
/// fields of DATI.DAT: the date, and hourUt + deltaTSeconds / 3600 hours
/// after 0h of it is the instant (T.D.T.) of greatest eclipse as the
/// caller found it. The path applies its own ΔT from there.
struct PathRequest {
    int year = 2000;          ///< astronomical year of the date
    int month = 1;            ///< 1-12
    int day = 1;              ///< day of the month
    double hourUt = 0;        ///< hours from 0h of the date, U.T. by the caller's ΔT
    double deltaTSeconds = 0; ///< the caller's T.D.T. - U.T., seconds
};

/// The Julian day of 0h of the request's date (Julian calendar before 1582
/// October 15, Gregorian from then on).
double requestMidnightJd(const PathRequest& request);

/// The instant (Julian day, T.T.) of greatest eclipse the request names.
double requestJdTt(const PathRequest& request);

/// The kinds of rows of the path table.
enum class PathRowKind { central, greatest, penumbraNorth, penumbraSouth };

/// One row of the path table; a column without a value is empty.
struct PathRow {
    PathRowKind kind = PathRowKind::central;
    double hourUt = 0; ///< hours from 0h U.T. of the requested date (the path's own ΔT)
    std::optional<GeoPoint> point;
    std::optional<GeoPoint> north; ///< northern limit of the umbra or antumbra
    std::optional<GeoPoint> south; ///< southern limit
    std::optional<double> widthKm;
    std::optional<double> durationSeconds;
};

/// What kind of eclipse the path is.
enum class PathKind {
    total,
    annular,
    hybrid,            ///< total along part of the path, annular elsewhere
    nonCentralTotal,   ///< the umbra touches the Earth, the axis misses it
    nonCentralAnnular, ///< the antumbra touches the Earth, the axis misses it
    partial
};

/// The whole path of one eclipse.
struct EclipsePath {
    PathRequest request;
    PathKind kind = PathKind::partial;
    double gamma =
        0; ///< least distance of the axis from the Earth's centre, Earth radii, signed as y
    double greatestJdTt = 0;  ///< the instant of greatest eclipse, Julian day (T.T.)
    double deltaTSeconds = 0; ///< T.T. - U.T. of the path's U.T. times and of the Earth's rotation
    std::string ephemeris;    ///< which ephemeris answered: "jpl" or "analytic"
    double sunAltitude = 0;   ///< the Sun's altitude at the point of greatest eclipse, degrees
    double sunAzimuth = 0;    ///< and its azimuth
    std::vector<PathRow> central;
    PathRow greatest;
    std::vector<PathRow> penumbraNorth;
    std::vector<PathRow> penumbraSouth;
    bool axisMeetsEarth() const { return !central.empty(); }
};

/// The instant of greatest eclipse, hours from the elements' reference: the
/// axis nearest the Earth's centre (x x' + y y' = 0, by Newton's method
/// from t = 0); nothing when it lies beyond the span of the elements.
std::optional<double> greatestEclipseHours(const BesselianPolynomials& elements);

/// The path of the eclipse of `elements` for `request` (the rows' hours are
/// counted from 0h U.T. of its date); nothing when the penumbra does not
/// touch the Earth at greatest eclipse, when the Moon is not between the
/// Sun and the Earth, or when greatest eclipse lies beyond the elements'
/// span. The ephemeris field is left empty for the caller.
std::optional<EclipsePath> solarPath(const BesselianPolynomials& elements,
                                     const PathRequest& request);

/// The name of a row kind as the path table writes it ("central", ...).
std::string pathRowKindName(PathRowKind kind);

/// "Total", "Annular", "Hybrid", "Total (non-central)", "Annular (non-central)", "Partial".
std::string pathKindText(PathKind kind);

} // namespace vesk::eclipse
