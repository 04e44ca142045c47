// The site list LOCALITA.ITA read and written; see site_list.hpp.
#include "setup/site_list.hpp"

#include "common/number_templates.hpp"
#include "common/site_file.hpp"
#include "platform/files.hpp"
#include "platform/number_form.hpp"

#include <limits>

namespace vesk::setup {

namespace {

/// A coordinate as kept in single precision; a value beyond its range is
/// kept as the largest single-precision value of its sign.
float singleCoordinate(const std::string& text) {
    const double value = platform::readNumber(text);
    constexpr double largest = std::numeric_limits<float>::max();
    return static_cast<float>(value > largest ? largest : (value < -largest ? -largest : value));
}

} // namespace

std::string siteName(const std::string& text) {
    std::string name = text.substr(0, kSiteNameLength);
    name.resize(kSiteNameLength, ' ');
    return name;
}

SiteList readSiteList(const std::string& content) {
    SiteList list;
    platform::FieldReader reader(content);
    while (list.entriesRead < kSiteCount && !reader.atEnd()) {
        SiteEntry& entry = list.entries[static_cast<std::size_t>(list.entriesRead)];
        entry.name = siteName(reader.readText());
        ++list.entriesRead;
        if (reader.atEnd()) {
            break;
        }
        entry.longitude = singleCoordinate(reader.readText());
        if (reader.atEnd()) {
            break;
        }
        entry.latitude = singleCoordinate(reader.readText());
    }
    return list;
}

std::string siteListLine(const SiteEntry& entry) {
    using common::NumberPrecision;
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
