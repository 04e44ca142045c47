// The library's door; see ephemeris.hpp.
#include "ephemeris/ephemeris.hpp"

#include <swephexp.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <string>

namespace vesk::ephemeris {

namespace {

/// Debian's folder of the data packages.
constexpr char debianFolder[] = "/usr/share/libswe/ephe";

/// True while an Ephemeris is open: the library has one state per process.
std::atomic<bool> libraryOpen{false};

constexpr double radiansPerDegree = std::numbers::pi / 180.0;

/// The bits of a returned flag word that name the ephemeris that answered.
constexpr int ephemerisBits = SEFLG_JPLEPH | SEFLG_SWIEPH | SEFLG_MOSEPH;

/// The year of a Julian day in the Gregorian calendar, for messages.
int yearOf(double jd) {
    int year = 0, month = 0, day = 0;
    double hour = 0;
    swe_revjul(jd, SE_GREG_CAL, &year, &month, &day, &hour);
    return year;
}

/// "AD 5600" or "5401 BC" (astronomical year 0 is 1 BC).
std::string yearText(double jd) {
    const int year = yearOf(jd);
    return year > 0 ? "AD " + std::to_string(year) : std::to_string(1 - year) + " BC";
}

/// The folder as the library wants it: ending in a slash.
std::string withSlash(const std::string& folder) {
    return !folder.empty() && folder.back() == '/' ? folder : folder + "/";
}

std::string withoutSlash(std::string folder) {
    while (folder.size() > 1 && folder.back() == '/') {
        folder.pop_back();
    }
    return folder;
}

} // namespace

const char* sourceName(Source source) {
    return source == Source::jpl ? "jpl" : "analytic";
}

Source lesserOf(Source a, Source b) {
    return a == Source::analytic || b == Source::analytic ? Source::analytic : Source::jpl;
}

std::string Ephemeris::defaultFolder() {
    const char* fromEnvironment = std::getenv("SE_EPHE_PATH");
    if (fromEnvironment != nullptr && *fromEnvironment != '\0') {
        return fromEnvironment;
    }
    return debianFolder;
}

Ephemeris::Ephemeris(const std::string& folder) : folder_(withoutSlash(folder)) {
    const char* fromEnvironment = std::getenv("SE_EPHE_PATH");
    if (fromEnvironment != nullptr && *fromEnvironment != '\0' &&
        withoutSlash(fromEnvironment) != folder_) {
        throw EphemerisError("the environment variable SE_EPHE_PATH names the ephemeris folder " +
                             std::string(fromEnvironment) + ", not " + folder_);
    }
    if (folder_.empty() || folder_.find_first_of(PATH_SEPARATOR) != std::string::npos) {
        throw EphemerisError("the ephemeris folder must be one folder, not '" + folder_ + "'");
    }
    if (libraryOpen.exchange(true)) {
        throw EphemerisError("the ephemeris is already open in this program");
    }
    // An explicit folder: the library's own default list starts with the
    // current directory, where no data file of the suite belongs.
    swe_set_ephe_path(withSlash(folder_).c_str());
}

Ephemeris::~Ephemeris() {
    swe_close();
    libraryOpen = false;
}

Place Ephemeris::placeOf(int body, int flags, double jdTt, const char* what) {
    if (!std::isfinite(jdTt)) {
        throw EphemerisError(std::string("no place of ") + what +
                             " for an instant that is not a number");
    }
    const int asked = SEFLG_SWIEPH | SEFLG_EQUATORIAL | SEFLG_SPEED | flags;
    double xx[6] = {0, 0, 0, 0, 0, 0};
    char message[AS_MAXCH] = "";
    const int answered = swe_calc(jdTt, body, asked, xx, message);
    if (answered < 0) {
        throw EphemerisError(std::string("no ephemeris of ") + what + " for " + yearText(jdTt) +
                             ": " + message);
    }
    // Every flag asked for must come back (the library drops those it could
    // not honour); of the ephemerides, its files or its analytic fallback.
    const int ephemerisAnswered = answered & ephemerisBits;
    if ((answered & ~ephemerisBits) != (asked & ~ephemerisBits) ||
        (ephemerisAnswered != SEFLG_SWIEPH && ephemerisAnswered != SEFLG_MOSEPH)) {
        throw EphemerisError(std::string("the ephemeris answered for ") + what + " with flags " +
                             std::to_string(answered) + " instead of " + std::to_string(asked));
    }
    for (double v : xx) {
        if (!std::isfinite(v)) {
            throw EphemerisError(std::string("the ephemeris gave no number for ") + what + " in " +
                                 yearText(jdTt));
        }
    }
    Place p;
    p.rightAscension = xx[0] * radiansPerDegree;
    p.declination = xx[1] * radiansPerDegree;
    p.distanceAu = xx[2];
    p.rightAscensionRate = xx[3] * radiansPerDegree;
    p.declinationRate = xx[4] * radiansPerDegree;
    p.distanceRate = xx[5];
    p.source = ephemerisAnswered == SEFLG_MOSEPH ? Source::analytic : Source::jpl;
    return p;
}

Place Ephemeris::sunOfDate(double jdTt) {
    return placeOf(SE_SUN, 0, jdTt, "the Sun");
}

Place Ephemeris::moonOfDate(double jdTt) {
    return placeOf(SE_MOON, 0, jdTt, "the Moon");
}

Place Ephemeris::moonJ2000(double jdTt) {
    return placeOf(SE_MOON, SEFLG_J2000 | SEFLG_NONUT, jdTt, "the Moon");
}

Nutation Ephemeris::nutation(double jdTt) {
    if (!std::isfinite(jdTt)) {
        throw EphemerisError("no nutation for an instant that is not a number");
    }
    double xx[6] = {0, 0, 0, 0, 0, 0};
    char message[AS_MAXCH] = "";
    // The nutation needs no data file; its flag word is asked for as the
    // places' are, so that it follows the same ephemeris.
    const int answered = swe_calc(jdTt, SE_ECL_NUT, SEFLG_SWIEPH, xx, message);
    if (answered < 0) {
        throw EphemerisError("no nutation for " + yearText(jdTt) + ": " + message);
    }
    Nutation n;
    n.trueObliquity = xx[0] * radiansPerDegree;
    n.meanObliquity = xx[1] * radiansPerDegree;
    n.longitude = xx[2] * radiansPerDegree;
    n.obliquity = xx[3] * radiansPerDegree;
    return n;
}

double Ephemeris::deltaTSeconds(double jdUt, Source source) {
    if (!std::isfinite(jdUt)) {
        throw EphemerisError("no delta T for an instant that is not a number");
    }
    char message[AS_MAXCH] = "";
    const double days =
        swe_deltat_ex(jdUt, source == Source::jpl ? SEFLG_SWIEPH : SEFLG_MOSEPH, message);
    if (!std::isfinite(days)) {
        throw EphemerisError("no delta T for " + yearText(jdUt) + ": " + message);
    }
    return days * 86400.0;
}

double Ephemeris::deltaTSecondsAtTt(double jdTt, Source source) {
    double seconds = deltaTSeconds(jdTt, source);
    for (int pass = 0; pass < 3; ++pass) {
        seconds = deltaTSeconds(jdTt - seconds / 86400.0, source);
    }
    return seconds;
}

std::string Ephemeris::libraryVersion() {
    char version[AS_MAXCH] = "";
    swe_version(version);
    return version;
}

} // namespace vesk::ephemeris
