// The texts of MAPPA: dates, times, angles and durations as the map shows
// and prints them. Degrees are written with the code page 437 sign "°" by the
// callers that print them (here as UTF-8, converted when printed).
#pragma once

#include "eclipse_geometry/solar_path.hpp"

#include <string>

namespace vesk::outside {

/// "21 August 2017" for an astronomical year, month and day (a year below 1
/// is written as its year BC: "44 BC").
std::string dateText(int year, int month, int day);

/// The moment of a request: "21 August 2017, 18h25m52s U.T.".
std::string requestText(const eclipse::PathRequest& request);

/// Hours from midnight as "18h25m52s" (rounded to the second; a day before
/// or after the date keeps its sign and size: "-0h15m00s", "24h10m00s").
std::string clockText(double hours);

/// Seconds as "2m 40s" (rounded to the second).
std::string durationText(double seconds);

/// A latitude as "37°03'N" and a longitude as "87°47'W" (rounded to the
/// minute of arc), in UTF-8.
std::string latitudeText(double latitude);
std::string longitudeText(double longitude);

/// The title line, at most 79 characters: type, date, time of greatest
/// eclipse, central duration, and "analytic ephemeris" when the ephemeris
/// that answered was not JPL's (the duration gives way to it when the line
/// is full).
std::string titleText(const std::string& kindText, const eclipse::PathRequest& request,
                      const eclipse::PathRow& greatest, const std::string& ephemeris);

} // namespace vesk::outside
