// Local circumstances of an eclipse: when it begins, is greatest and ends as
// seen from one site, with the Sun's or the Moon's altitude and azimuth at
// each instant, and for a solar eclipse the magnitude and the obscuration at
// maximum. Solar contacts are the instants where the topocentric discs of the
// Sun and the Moon touch; lunar contacts are the instants where the Moon's
// disc touches the Earth's shadow circles, the same everywhere on the Earth.
#pragma once

#include "umbrix/core/eclipse_search.hpp"

#include <vector>

namespace vesk::umbrix {

/// The events of an eclipse, in the order they can follow each other.
enum class ContactEvent {
    penumbralBegin, ///< lunar: the Moon's disc enters the penumbra
    partialBegin,   ///< solar: the discs first touch; lunar: the Moon enters the umbra
    totalBegin,     ///< lunar: the whole Moon is inside the umbra
    centralBegin,   ///< solar: the Moon's disc lies wholly on or round the Sun's
    maximum,        ///< least distance of the centres
    centralEnd,     ///< solar: end of totality or annularity
    totalEnd,       ///< lunar: the Moon's disc touches the umbra's edge from inside
    partialEnd,     ///< solar: the discs last touch; lunar: the Moon leaves the umbra
    penumbralEnd,   ///< lunar: the Moon leaves the penumbra
};

/// The event's name as vesk-calc writes it: "partialBegin", "maximum", ...
const char* contactEventName(ContactEvent event);

/// An observing site on the Earth's ellipsoid.
struct ObservingSite {
    double longitude = 0;    ///< degrees, east positive
    double latitude = 0;     ///< degrees, north positive, within +-89.999
    double heightMetres = 0; ///< above sea level
};

/// One event seen from the site.
struct LocalContact {
    ContactEvent event = ContactEvent::maximum;
    double jde = 0;            ///< instant, Julian Ephemeris Day (T.D.T.)
    double universalJd = 0;    ///< the same instant in U.T.: jde less the suite's delta T
    double altitude = 0;       ///< the Sun's (solar) or Moon's (lunar) altitude, degrees,
                               ///< refracted for 1013 mb and 10 degrees C
    double azimuth = 0;        ///< degrees from north through east, [0, 360)
    bool hasMagnitude = false; ///< true on the maximum of a solar eclipse only
    double magnitude = 0;      ///< fraction of the Sun's diameter covered
    double obscuration = 0;    ///< fraction of the Sun's disc covered
};

/// Air of the altitudes: pressure in millibar and temperature in degrees C.
inline constexpr double contactPressure = 1013.0;
inline constexpr double contactTemperature = 10.0;

/// A U.T. date and hour.
struct UniversalDate {
    int year = 0;    ///< astronomical numbering (0 = 1 BC)
    int month = 0;   ///< 1-12
    int day = 0;     ///< 1-31
    double hour = 0; ///< hour of the day with fraction, [0, 24)
};

/// The calendar date and hour of a Julian day in U.T. (Julian calendar before
/// 1582 October 15, Gregorian from then on).
UniversalDate universalDateOf(double universalJd);

/// Fraction of the Sun's diameter covered by the Moon: (s + m - d) / (2s)
/// for semidiameters s (Sun) and m (Moon) and centre distance d, any one
/// angular unit; 0 when the discs do not touch.
double solarMagnitude(double sunRadius, double moonRadius, double distance);

/// Fraction of the Sun's disc covered by the Moon's: the area of the lens
/// where the two discs overlap over the Sun's area, 0 to 1.
double solarObscuration(double sunRadius, double moonRadius, double distance);

/// The topocentric separation of the Sun's and the Moon's centres at `jde`
/// and the two semidiameters, degrees, from the site's sky at that instant.
struct DiscPair {
    double separation = 0;
    double sunRadius = 0;
    double moonRadius = 0;
};
DiscPair solarDiscsAt(double jde, double deltaTDays, const ObservingSite& site);

/// Distance of the Moon's centre from the axis of the Earth's shadow at `jde`,
/// Earth radii on the plane through the Moon (geocentric, the same for every
/// site).
double shadowAxisDistance(double jde);

/// Solar eclipse near greatest eclipse eclipseJde (T.D.T.) seen from `site`,
/// with T.D.T. - U.T. deltaTDays: partialBegin, centralBegin, maximum,
/// centralEnd, partialEnd in time order, the central pair only inside the
/// path; no events when the discs never touch as seen from the site.
std::vector<LocalContact> solarContacts(double eclipseJde, double deltaTDays,
                                        const ObservingSite& site);

/// Lunar eclipse near greatest eclipse eclipseJde with the shadow quantity u
/// (Earth radii): penumbralBegin, partialBegin, totalBegin, maximum, totalEnd,
/// partialEnd, penumbralEnd, those the eclipse has, with the Moon's altitude
/// and azimuth at the site.
std::vector<LocalContact> lunarContacts(double eclipseJde, double u, double deltaTDays,
                                        const ObservingSite& site);

/// The contacts of a found eclipse of the list of a search (lunar when
/// `lunar`), with the search's delta T.
std::vector<LocalContact> localCircumstances(const EclipseRecord& eclipse, bool lunar,
                                             double deltaTDays, const ObservingSite& site);

} // namespace vesk::umbrix
