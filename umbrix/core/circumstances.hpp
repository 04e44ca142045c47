// Values derived from the circumstances form: the date's midnight, the zone
// and universal time of the typed local time, the moment in dynamical time,
// the dip of the sea horizon, and the phase times of a total lunar eclipse.
#pragma once

namespace vesk::umbrix {

/// What the user types into the circumstances form; kept between visits.
struct CircumstanceInput {
    double localHour = 0;    ///< local civil hour, 0-23
    double localMinutes = 0; ///< minutes with decimals, 0 <= m < 60
    double longitude = 0;    ///< degrees, east positive (initially the site's)
    double latitude = 0;     ///< degrees, north positive (initially the site's)
    double pressure = 1013;  ///< millibar
    double temperature = 18; ///< degrees C
    double heightMetres = 0; ///< metres above sea level
};

/// The derived values of one visit of the form.
struct CircumstanceMoment {
    double midnightJd = 0;        ///< Julian day of 0h of the displayed date
    double midnightCenturies = 0; ///< Julian centuries from 1900 January 0.5 to midnightJd
    double zoneOffset = 0;        ///< whole-hour zone of the longitude, hours
    double universalHours = 0;    ///< U.T. in hours from midnightJd (may be < 0 or > 24)
    double momentJde = 0;         ///< Julian Ephemeris Day of the moment
    double horizonDip = 0;        ///< altitude of the sea horizon, degrees (0 or negative)
};

/// Julian day of 0h of the calendar date of jde, moved by dayStep days
/// (+1 after "+", -1 after "-", always counted from the eclipse date): the
/// whole part of jde plus 0.5 when its fraction is 0.5 or more, else minus 0.5.
double midnightJd(double jde, int dayStep);

/// Julian centuries from 1900 January 0.5 to the Julian day midnight.
double midnightCenturies(double midnight);

/// The zone of a longitude (degrees, east positive) in whole hours
/// (astro::timeZoneHours).
double zoneOffset(double longitude);

/// U.T. in hours of a local time (hour and minutes) in the zone zoneHours.
double universalHours(double localHour, double localMinutes, double zoneHours);

/// Julian Ephemeris Day of universalHours after midnight, with T.D.T. - U.T.
/// deltaTDays in days.
/// Source: Meeus, Astronomical Algorithms, 2nd ed., ch. 10 (T.D.T. = U.T. + Delta T).
double momentJde(double midnight, double universalHours, double deltaTDays);

/// Dip of the sea horizon in degrees seen from heightMetres: -sqrt(h/100) x
/// 19.3/60, and 0 at sea level.
/// Source: the geometric dip of the horizon, sqrt(2 h / R) for a height h above an Earth of radius
/// R.
double horizonDip(double heightMetres);

/// Every derived value of a visit of the form for the eclipse at jde.
CircumstanceMoment deriveMoment(const CircumstanceInput& input, double jde, int dayStep,
                                double deltaTDays);

/// Begin and end of the partial and of the total phase, hours T.D.T. in [0, 24).
struct LunarPhaseTimes {
    double partialBegin = 0;
    double partialEnd = 0;
    double totalBegin = 0;
    double totalEnd = 0;
};

/// Phase times of a total lunar eclipse from its record: hourTdt (hours),
/// u and gamma (Earth radii), moonMeanAnomaly (radians). The Moon crosses the
/// shadow at 0.5458 + 0.0400 cos M' Earth radii per hour; a phase whose
/// chord does not exist (never the case for a total eclipse) has length 0.
LunarPhaseTimes totalLunarPhaseTimes(double hourTdt, double u, double gamma,
                                     double moonMeanAnomaly);

} // namespace vesk::umbrix
