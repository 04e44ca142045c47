// The site file COORDGEO read, parsed and written; see site_file.hpp.
#include "common/site_file.hpp"

#include "common/rounding.hpp"
#include "platform/files.hpp"
#include "platform/machine.hpp"
#include "platform/number_form.hpp"

#include <cmath>
#include <optional>

namespace vesk::common {

namespace {

constexpr char kMissingMessage[] =
    "The site file COORDGEO is missing or incomplete: run setup once.";

/// A whole-number field, saturated to 16 bits as the programs keep it.
int wholeNumber(double value) {
    const std::int32_t n = nearestInt32(value);
    return n > 32767 ? 32767 : (n < -32768 ? -32768 : n);
}

/// Degrees of longitude and latitude a site can have.
constexpr double kLongitudeLimit = 180;
constexpr double kLatitudeLimit = 90;

/// A coordinate field's value as the program keeps it, when it is a finite
/// number within -limit to +limit degrees; nothing otherwise.
std::optional<double> coordinate(double value, double limit, NumberPrecision precision) {
    if (!(std::fabs(value) <= limit)) {
        return std::nullopt;
    }
    return precision == NumberPrecision::Single ? static_cast<double>(static_cast<float>(value))
                                                : value;
}

} // namespace

std::string versionNumberOf(const std::string& versionText) {
    return versionText.size() <= 4 ? versionText : versionText.substr(versionText.size() - 4);
}

SiteRecord readSiteFile(platform::Machine& machine, const SiteFileReading& how) {
    if (how.tolerant) {
        try {
            platform::appendToFile(kSiteFileName, ""); // creates it empty when missing
        } catch (const platform::FileError&) {
            // Read-only file or directory: read what is there (or nothing);
            // the write at the end of setup reports the protection.
        }
    }
    std::string content;
    try {
        content = machine.readFile(kSiteFileName);
    } catch (const platform::FileError&) {
        if (!how.tolerant) {
            throw SiteFileError(kMissingMessage);
        }
    }
    return parseSiteFile(std::move(content), how);
}

SiteRecord parseSiteFile(std::string content, const SiteFileReading& how) {
    SiteRecord site;
    platform::FieldReader reader(std::move(content));
    // Every field goes through the reader as text; numbers then follow the
    // suite's number-reading rule.
    for (int field = 1; field <= how.fieldCount && field <= 9; ++field) {
        if (reader.atEnd()) {
            if (how.tolerant) {
                break;
            }
            throw SiteFileError(kMissingMessage);
        }
        const std::string text = reader.readText();
        if (field <= 2) {
            // A site off the Earth's coordinates is no site: the file is as
            // incomplete as one without it (setup's reading keeps the default).
            const std::optional<double> degrees =
                coordinate(platform::readNumber(text),
                           field == 1 ? kLongitudeLimit : kLatitudeLimit, how.coordinatePrecision);
            if (!degrees && !how.tolerant) {
                throw SiteFileError(kMissingMessage);
            }
            (field == 1 ? site.longitude : site.latitude) = degrees.value_or(0);
            continue;
        }
        switch (field) {
        case 3:
            site.placeName = text;
            break;
        case 4:
            site.versionText = text;
            break;
        case 5:
            site.screenMode = wholeNumber(platform::readNumber(text));
            break;
        case 6:
            site.mouseRepeatDelay = platform::readNumber(text);
            break;
        case 7:
            site.mouseRepeatInterval = platform::readNumber(text);
            break;
        case 8:
            site.mouseEnabled = wholeNumber(platform::readNumber(text));
            break;
        case 9:
            site.pathText = text;
            break;
        }
    }
    return site;
}

std::string quotedFieldText(std::string text) {
    for (char& c : text) {
        if (c == '"') {
            c = '\'';
        } else if (c == '\r' || c == '\n') {
            c = ' ';
        }
    }
    return "\"" + text + "\"";
}

std::string siteFileLine(const SiteRecord& site) {
    return fieldNumberText(site.longitude, NumberPrecision::Single) + "," +
           fieldNumberText(site.latitude, NumberPrecision::Single) + "," +
           quotedFieldText(site.placeName) + "," + quotedFieldText(site.versionText) + "," +
           std::to_string(site.screenMode) + "," + fieldNumberText(site.mouseRepeatDelay) + "," +
           fieldNumberText(site.mouseRepeatInterval) + "," + std::to_string(site.mouseEnabled) +
           "," + quotedFieldText(site.pathText) + "\r\n";
}

void writeSiteFile(platform::Machine& machine, const SiteRecord& site) {
    machine.rewriteFile(kSiteFileName, siteFileLine(site));
}

void calibrateRepeatTiming(platform::Machine& machine, double& mouseRepeatDelay,
                           double& mouseRepeatInterval) {
    constexpr double secondsPerDay = 86400.0;
    double passes = 0;
    const double start = machine.secondsSinceMidnight();
    double elapsed = 0;
    do {
        passes += 1;
        // The waits of one poll step of the page viewer's polling pass: two
        // polls of one tick each (keyboard, mouse) and the time of day read.
        machine.idle();
        machine.idle();
        elapsed = machine.secondsSinceMidnight() - start;
        if (elapsed < 0) {
            elapsed += secondsPerDay; // the time of day wrapped at midnight
        }
    } while (elapsed < 1.0);
    mouseRepeatDelay = 300.0 * passes / 386.0;
    mouseRepeatInterval = 10.0 * passes / 386.0;
}

} // namespace vesk::common
