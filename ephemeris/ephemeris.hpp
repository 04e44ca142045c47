// The Sun and the Moon from JPL's ephemeris, through Swiss Ephemeris: the
// suite's one door to the library (nothing else includes its header). It
// gives the apparent geocentric places of date, the Moon's apparent place
// referred to J2000, the nutation, and the library's observed ΔT; it checks
// the flags of every call and says which ephemeris answered.
//
// The library keeps one state for the whole process (the folder of its data
// files, open files, caches) and is not thread-safe: one Ephemeris at a time,
// used from one thread.
#pragma once

#include <stdexcept>
#include <string>

namespace vesk::ephemeris {

/// Which of the library's ephemerides answered a call.
enum class Source {
    jpl,     ///< its compressed files of JPL's DE431 (about 5400 BC to AD 5400)
    analytic ///< its analytic fallback (Moshier; about 3000 BC to AD 3000), where a file is missing
};

/// "jpl" or "analytic", as the tools write it.
const char* sourceName(Source source);

/// The less precise of two sources: analytic when either is.
Source lesserOf(Source a, Source b);

/// The library cannot answer (no ephemeris covers the instant, a damaged
/// file, flags other than those asked for); what() is one line for the user.
struct EphemerisError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A geocentric place: the direction of the body's centre and its distance,
/// with their rates.
struct Place {
    double rightAscension = 0;     ///< radians, [0, 2 pi)
    double declination = 0;        ///< radians, [-pi/2, pi/2]
    double distanceAu = 0;         ///< astronomical units (149,597,870.7 km)
    double rightAscensionRate = 0; ///< radians per day
    double declinationRate = 0;    ///< radians per day
    double distanceRate = 0;       ///< astronomical units per day
    Source source = Source::jpl;
};

/// The nutation and the obliquity of the ecliptic at an instant.
struct Nutation {
    double longitude = 0;     ///< nutation in longitude, delta psi, radians
    double obliquity = 0;     ///< nutation in obliquity, delta epsilon, radians
    double meanObliquity = 0; ///< mean obliquity of the ecliptic, radians
    double trueObliquity = 0; ///< mean obliquity + delta epsilon, radians
};

/// The library opened on one folder of data files, for the life of the object.
class Ephemeris {
  public:
    /// The folder the suite reads the data files from: the one named by the
    /// environment variable SE_EPHE_PATH when it is set (the library itself
    /// obeys it above any folder it is given), else Debian's folder
    /// /usr/share/libswe/ephe of the packages swe-basic-data and
    /// swe-standard-data.
    static std::string defaultFolder();

    /// Opens the library on `folder` (a directory of sepl_*, semo_* files;
    /// one folder only, never a search list). Throws EphemerisError when
    /// another Ephemeris is open in this process, or when SE_EPHE_PATH names
    /// another folder (the library would read that one instead).
    explicit Ephemeris(const std::string& folder = defaultFolder());
    /// Closes the library's files and frees its memory.
    ~Ephemeris();
    Ephemeris(const Ephemeris&) = delete;
    Ephemeris& operator=(const Ephemeris&) = delete;

    /// The folder the data files are read from.
    const std::string& folder() const { return folder_; }

    /// The Sun's apparent geocentric place at jdTt (Julian day, Terrestrial
    /// Time): light-time, aberration, deflection, precession and nutation,
    /// referred to the true equator and equinox of date. Throws
    /// EphemerisError when no ephemeris covers the instant (with the
    /// installed files, beyond about AD 5400 and 5400 BC).
    Place sunOfDate(double jdTt);

    /// The Moon's apparent geocentric place at jdTt, as sunOfDate. Its
    /// annual aberration and the light-time of the Earth's own motion cancel
    /// (the Moon travels with the Earth): what remains is the light-time of
    /// the Moon's geocentric motion, about 0.7".
    Place moonOfDate(double jdTt);

    /// The Moon's apparent geocentric place at jdTt referred to the mean
    /// equator and equinox of J2000.0 (no precession, no nutation), as
    /// ephemeris tables of "apparent place, J2000" give it.
    Place moonJ2000(double jdTt);

    /// Nutation and obliquity at jdTt (IAU 2000 nutation as the library
    /// computes it). Throws EphemerisError as sunOfDate.
    Nutation nutation(double jdTt);

    /// The library's T.D.T. - U.T. (its table of observed values to the
    /// present, then its extrapolation), seconds, at the instant jdUt
    /// (Julian day, Universal Time), adjusted to the tidal acceleration of
    /// the Moon of `source`.
    double deltaTSeconds(double jdUt, Source source = Source::jpl);

    /// The same ΔT for an instant given in Terrestrial Time: the U.T. of
    /// jdTt found by iteration (three passes settle it below a microsecond).
    double deltaTSecondsAtTt(double jdTt, Source source = Source::jpl);

    /// The library's version, e.g. "2.10.03".
    static std::string libraryVersion();

  private:
    /// One call of the library for `body` with `flags`; checks what it returns.
    Place placeOf(int body, int flags, double jdTt, const char* what);

    std::string folder_;
};

} // namespace vesk::ephemeris
