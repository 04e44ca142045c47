// The curves MAPPA draws beside the path: where the eclipse begins or ends
// at sunrise or sunset and where its maximum is on the horizon, the lines
// of equal magnitude (shown or hidden with a key), and the times along the
// central line. The curves are computed once, from the Besselian elements
// of the path file; drawing them only projects them.
#pragma once

#include "eclipse_geometry/path_maps.hpp"
#include "outside/mappa/map_lines.hpp"

#include <vector>

namespace vesk::outside {

/// The curves of one eclipse, as the map files carry them too
/// (eclipse::pathCurvesOf computes them).
using MapCurves = eclipse::PathCurves;

/// How each kind of line is drawn, readable on sea, land and in the band.
namespace curveStyle {
/// Northern and southern limits of the partial eclipse: yellow, thick.
inline constexpr LineStyle partialLimit{14, true};
/// The eclipse begins or ends at sunrise or sunset: light grey.
inline constexpr LineStyle risingSetting{7, false};
/// The maximum at sunrise or sunset: light grey, dashed.
inline constexpr LineStyle maximumOnHorizon{7, false, 0x3F, 9};
/// Equal magnitude: yellow, dashed.
inline constexpr LineStyle magnitude{14, false, 0x1F, 8};
} // namespace curveStyle

/// Rectangles of the labels drawn so far, pixels, so that none covers another.
struct LabelSpace {
    struct Box {
        int x1, y1, x2, y2;
    };
    std::vector<Box> taken;
    /// True, and the box taken, when (x, y, width, height) lies in the map
    /// area and meets no box taken before.
    bool take(int x, int y, int width, int height);
};

/// Draws the curves of the horizon (clipped to the map by the caller's viewport).
void drawHorizonCurves(platform::Machine& m, const MapView& view, const MapCurves& curves);

/// Draws the lines of equal magnitude, each labelled with its magnitude
/// ("0.4") where it is nearest the map's centre.
void drawMagnitudeLines(platform::Machine& m, const MapView& view, const MapCurves& curves,
                        LabelSpace& labels);

/// A place of the central line and its U.T., hours from 0h of the date.
struct TimedPlace {
    double hourUt = 0;
    eclipse::GeoPoint place;
    eclipse::GeoPoint north; ///< the band's northern edge there (the place when it has none)
    eclipse::GeoPoint south;
};

/// Marks the central line every 15 minutes of U.T. (every hour on the whole
/// world) with a tick across it and the time ("18:15") beside the band.
void drawCentralTimes(platform::Machine& m, const MapView& view,
                      const std::vector<TimedPlace>& central, LabelSpace& labels);

} // namespace vesk::outside
