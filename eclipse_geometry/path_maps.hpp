// The path of an eclipse for map programs: KML (Google Earth, Marble) and
// GeoJSON (QGIS and web maps). Both hold the central line, the umbral path as
// a polygon (northern limit forward, southern limit back), the penumbral
// limits and the point of greatest eclipse, and say which ephemeris and ΔT
// they were computed with; given the curves beside the path, also where the
// eclipse begins or ends at sunrise or sunset, where its maximum is on the
// horizon, and the lines of equal magnitude.
#pragma once

#include "eclipse_geometry/horizon_curves.hpp"
#include "eclipse_geometry/magnitude_lines.hpp"
#include "eclipse_geometry/solar_path.hpp"

#include <string>
#include <vector>

namespace vesk::eclipse {

/// The curves beside the path that the map files carry when given.
struct PathCurves {
    HorizonCurves horizon;
    std::vector<MagnitudeLine> magnitudes;
};

/// The curves of the eclipse of `elements` (horizonCurves, magnitudeLines).
PathCurves pathCurvesOf(const BesselianPolynomials& elements);

/// A KML 2.2 document of the path (coordinates longitude,latitude in
/// degrees), with the curves when `curves` is given.
std::string pathKml(const EclipsePath& path, const PathCurves* curves = nullptr);

/// A GeoJSON FeatureCollection (RFC 7946) of the path, with the curves when
/// `curves` is given; each feature's "name" property says what it is (a
/// magnitude line's also has "magnitude"), and a line that crosses the
/// antimeridian is cut there into the pieces of a MultiLineString.
std::string pathGeoJson(const EclipsePath& path, const PathCurves* curves = nullptr);

} // namespace vesk::eclipse
