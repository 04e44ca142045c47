// The part of the world MAPPA shows: an equirectangular projection (degrees
// of longitude and latitude equally spaced) of the map area of the screen,
// centred on a place, at a zoom of 1 (the whole world) to 32.
#pragma once

#include "eclipse_geometry/solar_path.hpp"

#include <vector>

namespace vesk::outside {

/// The map area of the 640x480 screen, pixels (inclusive): text rows 2-21.
inline constexpr int mapLeft = 0, mapTop = 16, mapWidth = 640, mapHeight = 320;
inline constexpr int largestZoom = 32;

struct MapView {
    double centreLongitude = 0; ///< degrees east
    double centreLatitude = 0;  ///< degrees north
    int zoom = 1;               ///< 1 shows 360 x 180 degrees

    /// Pixels per degree.
    double scale() const { return mapWidth / 360.0 * zoom; }
    /// Screen x of a longitude, the one of its turns nearest the centre.
    double xOf(double longitude) const;
    /// Screen y of a latitude.
    double yOf(double latitude) const;
    /// The longitude and latitude at a screen pixel's centre.
    double longitudeAt(double x) const;
    double latitudeAt(double y) const;
};

/// A view with its centre latitude kept so that the map ends at the poles.
MapView clampedView(MapView view);

/// The whole world centred on a longitude.
MapView wholeWorld(double centreLongitude);

/// The largest view (zoom a power of two) that holds every place with a
/// margin, centred on them; longitudes are taken in the turn nearest `near`.
MapView viewAround(const std::vector<eclipse::GeoPoint>& places, double nearLongitude);

/// A longitude difference brought to (-180, 180].
double longitudeStep(double degrees);

} // namespace vesk::outside
