#include "setup/site_list.hpp"

#include "common/site_file.hpp"
#include "common/templates.hpp"
#include "platform/files.hpp"
#include "platform/number_form.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>

namespace vesk::setup {

namespace {

/// A coordinate as kept in single precision; a value beyond its range is
/// kept as the largest single-precision value of its sign. `damaged` is set
/// when the text holds no finite single-precision number: a value beyond
/// that range, or a text that names a value that is not a number or is
/// infinite ("NaN", "-inf"), which the number-reading rule would read as 0.
float singleCoordinate(const std::string& text, bool& damaged) {
    const double value = platform::readNumber(text);
    constexpr double largest = std::numeric_limits<float>::max();
    std::string letters;
    for (const char c : text) {
        if (c != ' ' && c != '\t' && c != '+' && c != '-') {
            letters += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
    }
    if (value > largest || value < -largest || letters.rfind("nan", 0) == 0 ||
        letters.rfind("inf", 0) == 0) {
        damaged = true;
    }
    return static_cast<float>(value > largest ? largest : (value < -largest ? -largest : value));
}

/// The text of a damaged entry as it stands in the content, from its first
/// field to the end of its last one. Where the content ended inside the
/// entry, it is completed as it was read, so that the entries written after
/// it stay entries: a quoted field left open is closed, and a latitude that
/// was missing (kept as 0) is written as 0.
std::string entryText(const std::string& content, std::size_t start, std::size_t end,
                      bool latitudeRead) {
    std::string text = content.substr(start, end - start);
    if (std::count(text.begin(), text.end(), '"') % 2 != 0) {
        text += '"';
    }
    if (!latitudeRead) {
        text += ",0";
    }
    return text;
}

} // namespace

std::string siteName(const std::string& text) {
    std::string name = text.substr(0, kSiteNameLength);
    name.resize(kSiteNameLength, ' ');
    return name;
}

bool usableSite(const SiteEntry& entry) {
    return entry.damagedText.empty() && std::isfinite(entry.longitude) &&
           std::isfinite(entry.latitude) && std::fabs(entry.longitude) <= 180 &&
           std::fabs(entry.latitude) <= 90;
}

SiteList readSiteList(const std::string& content) {
    SiteList list;
    platform::FieldReader reader(content);
    while (list.entriesRead < kSiteCount && !reader.atEnd()) {
        SiteEntry& entry = list.entries[static_cast<std::size_t>(list.entriesRead)];
        const std::size_t start = reader.nextFieldOffset();
        bool damaged = false;
        bool latitudeRead = false;
        entry.name = siteName(reader.readText());
        ++list.entriesRead;
        if (!reader.atEnd()) {
            entry.longitude = singleCoordinate(reader.readText(), damaged);
            if (!reader.atEnd()) {
                entry.latitude = singleCoordinate(reader.readText(), damaged);
                latitudeRead = true;
            }
        }
        if (damaged) {
            entry.damagedText = entryText(content, start, reader.lastFieldEnd(), latitudeRead);
        }
    }
    return list;
}

std::string siteListLine(const SiteEntry& entry) {
    using common::NumberPrecision;
    if (!entry.damagedText.empty()) {
        return entry.damagedText + "\r\n";
    }
    // A name read from the file may hold what a quoted name on one line
    // cannot (a double quote, a line end): quotedFieldText replaces them.
    return common::quotedFieldText(siteName(entry.name)) + "," +
           common::fieldNumberText(entry.longitude, NumberPrecision::Single) + "," +
           common::fieldNumberText(entry.latitude, NumberPrecision::Single) + "\r\n";
}

std::string siteListText(const SiteList& list) {
    std::string text;
    for (const SiteEntry& entry : list.entries) {
        text += siteListLine(entry);
    }
    return text;
}

} // namespace vesk::setup
