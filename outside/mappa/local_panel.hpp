// The local circumstances of the mapped eclipse at the site of the site file
// (at sea level: the site file holds no height): the panel beside the map and
// the lines printed after the path table.
#pragma once

#include "outside/mappa/mappa_state.hpp"
#include "outside/mappa/site_panel.hpp"
#include "umbrix/core/local_circumstances.hpp"

#include <string>
#include <vector>

namespace vesk::outside {

/// The contacts of the eclipse of `path` seen from longitude and latitude
/// (degrees, east and north positive) at sea level.
std::vector<umbrix::LocalContact> siteContacts(const MapPath& path, double longitude,
                                               double latitude);

/// The zone of a longitude as "L.T.=U.T.-7h" (whole hours).
std::string zoneText(double longitude);

/// Hours as " 9h20.4" (hours and minutes to the tenth), reduced into 0-24.
std::string hourMinutesText(double hours);

/// The panel's lines (UTF-8, each at most 38 characters) for the contacts
/// seen from a site at `longitude`, in at most `rows` lines: the event, the
/// local time, the U.T. and the Sun's altitude or "below the horizon", with
/// the magnitude and the obscuration at maximum.
std::vector<std::string> localPanelLines(const std::vector<umbrix::LocalContact>& contacts,
                                         double longitude, int rows);

/// The printed lines (UTF-8, without line ends) for the contacts seen from
/// the site `placeName` at longitude and latitude.
std::vector<std::string> localPrintLines(const std::vector<umbrix::LocalContact>& contacts,
                                         const std::string& placeName, double longitude,
                                         double latitude);

/// Draws the local circumstances in the rows of `area` below the site's name
/// and place (rows area.top + 2 to area.bottom).
void drawLocalPanel(MappaState& state, const SitePanelArea& area);

} // namespace vesk::outside
