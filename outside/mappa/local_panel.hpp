// The local circumstances of the mapped eclipse at the site of the site file,
// at the height typed with "H" (the site file holds none: sea level until
// then), from the Besselian elements ECLIPSE wrote: the panel beside the map
// and the lines printed after the path table. Times to the second, in U.T.
// and in the zone of the site's longitude.
#pragma once

#include "eclipse_geometry/solar_local.hpp"
#include "outside/mappa/mappa_state.hpp"
#include "outside/mappa/site_panel.hpp"

#include <string>
#include <vector>

namespace vesk::outside {

/// The local circumstances of the eclipse of `path` at `site`; nothing seen
/// when the path file carries no elements.
eclipse::SolarLocalCircumstances siteCircumstances(const MapPath& path,
                                                   const eclipse::ObservingSite& site);

/// The site of the site file at the height of `state`.
eclipse::ObservingSite mappaSite(const MappaState& state);

/// The zone of a longitude as "L.T.=U.T.-7h" (whole hours).
std::string zoneText(double longitude);

/// An instant's hour as " 9:22:16" (hours, minutes, seconds, rounded to the
/// second; the hours reduced into 0-24 and padded to two places).
std::string clockSecondsText(double hours);

/// Seconds as "2m 26s" (rounded to the second).
std::string minutesSecondsText(double seconds);

/// The hours (U.T.) of an event from 0h U.T. of the path's date.
double eventHoursUt(const MapPath& path, const eclipse::LocalEvent& event);

/// The panel's lines (UTF-8, each at most 38 characters) in at most `rows`
/// lines: each event with its local time, its U.T. and the Sun's altitude
/// (whole degrees, refracted) or "below horizon"; the central duration on
/// the line of C2, the magnitude and the obscuration on those of the
/// maximum and C3 (or, with room to spare, a heading and a magnitude line).
std::vector<std::string> localPanelLines(const MapPath& path,
                                         const eclipse::SolarLocalCircumstances& local,
                                         double longitude, int rows);

/// The printed lines (UTF-8, without line ends) for the site `placeName`.
std::vector<std::string> localPrintLines(const MapPath& path,
                                         const eclipse::SolarLocalCircumstances& local,
                                         const std::string& placeName,
                                         const eclipse::ObservingSite& site);

/// Draws the local circumstances in the rows of `area` below the site's name
/// and place (rows area.top + 2 to area.bottom), with the height and the
/// zone on the place's row.
void drawLocalPanel(MappaState& state, const SitePanelArea& area);

} // namespace vesk::outside
