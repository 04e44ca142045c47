// The local circumstances of the mapped eclipse at one place, from the
// Besselian elements ECLIPSE wrote, with the horizon taken into account:
// the site of the site file at the height typed with "H" (the site file
// holds none: sea level until then), or a point chosen on the map at sea
// level. The texts the panel and the printout share (times to the second,
// in U.T. and in the whole-hour zone of the place's longitude), and the
// lines printed after the path table.
#pragma once

#include "eclipse_geometry/solar_visibility.hpp"
#include "outside/mappa/map_pointer.hpp"
#include "outside/mappa/mappa_state.hpp"

#include <string>
#include <vector>

namespace vesk::outside {

/// A place the map describes and what it sees of the eclipse.
struct PlaceCircumstances {
    bool isSite = true; ///< the site of the site file; else a point of the map
    std::string name;   ///< the site's name without its blanks (empty for a point)
    eclipse::ObservingSite site;
    eclipse::SeenEclipse seen; ///< nothing seen when the path file carries no elements
};

/// The circumstances at `place`: the site of the site file at the height of
/// `state`, or the point at sea level.
PlaceCircumstances placeCircumstances(const MappaState& state, const ChosenPlace& place);

/// The zone of a longitude as "L.T.=U.T.-7h" (whole hours).
std::string zoneText(double longitude);

/// An instant's hour as " 9:22:16" (hours, minutes, seconds, rounded to the
/// second; the hours reduced into 0-24 and padded to two places).
std::string clockSecondsText(double hours);

/// Seconds as "2m 26s" (rounded to the second).
std::string minutesSecondsText(double seconds);

/// The hours (U.T.) of an event from 0h U.T. of the path's date.
double eventHoursUt(const MapPath& path, const eclipse::SeenEvent& event);

/// The local hours of an event in the zone of `longitude`.
double localHoursOf(const MapPath& path, const eclipse::SeenEvent& event, double longitude);

/// The Sun's altitude at an event as shown: refracted for 1013 mb and 10 °C, degrees.
double shownAltitude(const eclipse::SeenEvent& event);

/// "Totality" or "Annularity": the central phase the place sees.
std::string centralPhaseName(const eclipse::SeenEclipse& seen);

/// "magnitude 0.807, obscuration 0.763" of an event.
std::string phaseText(const eclipse::SeenEvent& event);

/// The printed lines (UTF-8, without line ends) for the place: a heading,
/// the events with their times and the Sun's altitude or "below the
/// horizon", the central duration, the magnitude and obscuration at sunrise
/// or sunset and at the maximum when it is seen; or why nothing is seen.
std::vector<std::string> localPrintLines(const MapPath& path, const PlaceCircumstances& place);

} // namespace vesk::outside
