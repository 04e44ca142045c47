// Tracing curves of an eclipse map through time: places that move with the
// instant t are sampled over the span of the elements, sampled more densely
// where they move fast, and joined into lines. Two kinds are traced: a pair
// of places that come and go together (the two intersections of a circle
// with the Earth's edge, which meet where the circle touches it), joined
// into one line running out along the first and back along the second; and
// a single place.
#pragma once

#include "eclipse_geometry/fundamental_plane.hpp"

#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace vesk::eclipse {

/// A curve on the map: geodetic places in order.
using GeoLine = std::vector<GeoPoint>;

/// A traced place and whether it belongs to the curve (a place outside the
/// part wanted is traced on, to keep the two places of a pair together).
struct TracedPlace {
    GeoPoint place;
    bool kept = true;
};

/// The distance of two places on an equirectangular map, degrees (the
/// longitudes' difference taken across the date line when shorter).
double mapDistance(const GeoPoint& a, const GeoPoint& b);

/// How finely the curves are traced.
struct TracingSteps {
    double coarseHours = 2.0 / 60; ///< the first sampling of the span
    double largestDegrees = 0.5;   ///< a step of the line on the map at most (where it can be met)
    double finestHours = 1e-6;     ///< no sampling closer than this (3.6 ms)
};

/// The pair of places at t, or nothing when there is none at t.
using PairAt = std::function<std::optional<std::pair<TracedPlace, TracedPlace>>(double t)>;

/// The lines of a pair over [fromHours, toHours]: for each stretch of time
/// where the pair exists, its first places forward in time then its second
/// ones backward, closed where the pair meets at both ends (a loop), cut at
/// the ends of the span and where places are not kept.
std::vector<GeoLine> tracePair(const PairAt& pairAt, double fromHours, double toHours,
                               const TracingSteps& steps = {});

/// One stretch of time where a single place exists, sampled.
struct TracedStretch {
    std::vector<double> hours;
    GeoLine places;
    bool beginsAtEdge = false; ///< the place appeared within the span (not at its start)
    bool endsAtEdge = false;   ///< it vanished within the span
};

/// The place at t, or nothing.
using PlaceAt = std::function<std::optional<GeoPoint>(double t)>;

/// The stretches of a single place over [fromHours, toHours], each ending
/// within finestHours of the instant the place appears or vanishes.
std::vector<TracedStretch> tracePlace(const PlaceAt& placeAt, double fromHours, double toHours,
                                      const TracingSteps& steps = {});

} // namespace vesk::eclipse
