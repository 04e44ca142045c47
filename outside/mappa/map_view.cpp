// The projection of MAPPA; see map_view.hpp.
#include "outside/mappa/map_view.hpp"

#include <algorithm>
#include <cmath>

namespace vesk::outside {

double longitudeStep(double degrees) {
    // fmod keeps the sign of its argument and leaves less than one full turn, so a single
    // correction is enough: 190 becomes -170, and both 540 and -180 become 180.
    double d = std::fmod(degrees, 360.0);
    if (d > 180.0) {
        d -= 360.0;
    } else if (d <= -180.0) {
        d += 360.0;
    }
    return d;
}

double MapView::xOf(double longitude) const {
    // Taking the shorter way round from the centre keeps neighbours together across the 180th
    // meridian: with the centre at 170, longitude -170 lies 20 degrees to its right, not 340 to
    // its left.
    return mapLeft + mapWidth / 2.0 + longitudeStep(longitude - centreLongitude) * scale();
}

double MapView::yOf(double latitude) const {
    // Screen rows grow downwards and latitudes northwards, hence the minus.
    return mapTop + mapHeight / 2.0 - (latitude - centreLatitude) * scale();
}

double MapView::longitudeAt(double x) const {
    // The half pixel moves from the pixel's edge to its middle; otherwise this is xOf solved for
    // the longitude.
    return longitudeStep(centreLongitude + (x + 0.5 - mapLeft - mapWidth / 2.0) / scale());
}

double MapView::latitudeAt(double y) const {
    return centreLatitude + (mapTop + mapHeight / 2.0 - (y + 0.5)) / scale();
}

MapView clampedView(MapView view) {
    // The zoom is settled first because scale(), and so the latitude's limits, depend on it. At
    // zoom 1 half the map is 90 degrees high and the centre is held at the equator; at zoom 2 it
    // may go 45 degrees either way.
    view.zoom = std::clamp(view.zoom, 1, largestZoom);
    const double halfHeight = mapHeight / 2.0 / view.scale();
    view.centreLatitude = std::clamp(view.centreLatitude, -90.0 + halfHeight, 90.0 - halfHeight);
    view.centreLongitude = longitudeStep(view.centreLongitude);
    return view;
}

MapView wholeWorld(double centreLongitude) {
    return clampedView(MapView{centreLongitude, 0, 1});
}

MapView viewAround(const std::vector<eclipse::GeoPoint>& places, double nearLongitude) {
    if (places.empty()) {
        return wholeWorld(nearLongitude);
    }
    // The limits start reversed, so the first place sets all four.
    double west = 1e9, east = -1e9, south = 90, north = -90;
    for (const eclipse::GeoPoint& p : places) {
        // Longitudes are unrolled around nearLongitude and may pass 180: near 175, a place at -175
        // counts as 185. A path across the date line thus spans 10 degrees here, not 350.
        const double lon = nearLongitude + longitudeStep(p.longitude - nearLongitude);
        west = std::min(west, lon);
        east = std::max(east, lon);
        south = std::min(south, p.latitude);
        north = std::max(north, p.latitude);
    }
    MapView view{(west + east) / 2, (south + north) / 2, 1};
    // Ten per cent of margin on each side.
    const double width = (east - west) * 1.2, height = (north - south) * 1.2;
    // Each test is made for the doubled zoom, before doubling. Places 60 degrees apart in
    // longitude ask for 72 with the margin: 256 pixels at zoom 2, 512 at 4, 1024 at 8, so the zoom
    // stops at 4 if the height allows it. A single place goes to largestZoom.
    while (view.zoom < largestZoom && width * view.scale() * 2 <= mapWidth &&
           height * view.scale() * 2 <= mapHeight) {
        view.zoom *= 2;
    }
    return clampedView(view);
}

} // namespace vesk::outside
