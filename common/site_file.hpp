// The site file COORDGEO: the suite's one configuration file.
//
// One line in the current directory: longitude, latitude, "placeName",
// "versionText", screenMode, mouseRepeatDelay, mouseRepeatInterval,
// mouseEnabled, "pathText", joined by single commas and ended by CR LF.
#pragma once

#include "common/number_templates.hpp"

#include <stdexcept>
#include <string>

namespace vesk::platform {
class Machine;
}

namespace vesk::common {

/// The name of the site file (looked up without regard to letter case).
inline constexpr char kSiteFileName[] = "COORDGEO";

/// The version text that setup writes.
inline constexpr char kVersionText[] = "Vers.2.03";

/// The nine fields of the site file, in file order.
struct SiteRecord {
    double longitude = 0;           ///< degrees, east positive
    double latitude = 0;            ///< degrees, north positive
    std::string placeName;          ///< blank-padded name; the blanks belong to it
    std::string versionText;        ///< "Vers.2.03"
    int screenMode = 12;            ///< 12 VGA; any other value the text form
    double mouseRepeatDelay = 0;    ///< polling passes before the first repeat
    double mouseRepeatInterval = 0; ///< polling passes between further repeats
    int mouseEnabled = 0;           ///< -1 a mouse is used, 0 none; non-zero counts as in use
    std::string pathText;           ///< "NOPATH"; kept, never used
};

/// The last four characters of `versionText` ("2.03"), shown in titles and
/// printed footers; the whole text when it is shorter.
std::string versionNumberOf(const std::string& versionText);

/// How one program reads the site file.
struct SiteFileReading {
    int fieldCount = 9; ///< fields read in file order (umbrix reads 5); the rest keep defaults
    NumberPrecision coordinatePrecision =
        NumberPrecision::Double; ///< Single: as kept in single precision
    /// setup's reading: a missing file is created empty and each field is
    /// read only while the file has data, the others keeping their defaults.
    bool tolerant = false;
};

/// The site file cannot be read as the program needs it (missing, fewer
/// fields than it reads, or a longitude or latitude that is no number within
/// -180 to 180 and -90 to 90 degrees). what() is a one-line message for the
/// user.
struct SiteFileError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Reads COORDGEO of the current directory through the Machine as `how`
/// says. Fields read as
/// numbers follow the number-reading rule; whole-number fields are rounded to
/// the nearest whole number. Throws SiteFileError, never in the tolerant
/// reading: there a file that cannot be created (read-only directory) or
/// read gives the defaults.
SiteRecord readSiteFile(platform::Machine& machine, const SiteFileReading& how);

/// The fields of a site file's content, read as readSiteFile reads them
/// (the tolerant reading keeps defaults where the content ends and for a
/// coordinate out of its range).
SiteRecord parseSiteFile(std::string content, const SiteFileReading& how);

/// A text as a quoted field of the site file and the site list: in double
/// quotes, a double quote inside written as a single quote and a line end as
/// a blank (the format has no escape for either).
std::string quotedFieldText(std::string text);

/// The line that writeSiteFile writes, CR LF included: coordinates with the
/// digits of single precision, the two timings with those of double
/// precision (at most 16 significant digits), whole numbers without a point;
/// a double quote inside a text becomes a single quote (the format has no
/// escape for it).
std::string siteFileLine(const SiteRecord& site);

/// Replaces COORDGEO with the record's line through the Machine's atomic
/// rewrite (a temporary file renamed over it). Throws
/// vesk::platform::FileError when it cannot be written, with
/// writeNotPermitted set for a write-protected disk.
void writeSiteFile(platform::Machine& machine, const SiteRecord& site);

/// Measures the machine for the page viewer's mouse auto-repeat: counts
/// passes for one second of the time of day, each pass waiting two poll
/// ticks (Machine::idle) and reading the time of day, exactly the waits of one
/// polling pass of the viewer in the text form (a keyboard poll, a mouse poll
/// and a clock read); then delay = 300 x passes / 386 and interval = 10 x passes / 386 (in
/// passes). A wrap of the time of day at midnight is allowed for.
void calibrateRepeatTiming(platform::Machine& machine, double& mouseRepeatDelay,
                           double& mouseRepeatInterval);

} // namespace vesk::common
