// The path of an eclipse for map programs: KML (Google Earth, Marble) and
// GeoJSON (QGIS and web maps). Both hold the central line, the umbral path as
// a polygon (northern limit forward, southern limit back), the penumbral
// limits and the point of greatest eclipse, and say which ephemeris and ΔT
// they were computed with.
#pragma once

#include "eclipse_geometry/solar_path.hpp"

#include <string>

namespace vesk::eclipse {

/// A KML 2.2 document of the path (coordinates longitude,latitude in degrees).
std::string pathKml(const EclipsePath& path);

/// A GeoJSON FeatureCollection (RFC 7946) of the path; each feature's
/// "name" property says what it is.
std::string pathGeoJson(const EclipsePath& path);

} // namespace vesk::eclipse
