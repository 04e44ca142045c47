// The site list's readable source read and turned into LOCALITA.ITA; see
// site_source.hpp.
#include "tools/build-sites/site_source.hpp"

#include <charconv>
#include <cmath>
#include <sstream>
#include <vector>

namespace vesk::tools {

namespace {

// Parses the site source line by line and formats the result as the delivered list. readSiteSource
// trims each line, cuts it at the bars and checks the pieces before filling the next free entry;
// buildSiteListFile then turns the filled entries into bytes. entriesRead links the two: it is
// both the count of sites and the index of the next entry. The first fault ends the reading with a
// SiteSourceError that carries the line number.
std::string trimmed(const std::string& s) {
    const std::size_t first = s.find_first_not_of(" \t\r");
    if (first == std::string::npos) {
        return {};
    }
    return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

std::vector<std::string> splitFields(const std::string& line) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (;;) {
        const std::size_t bar = line.find('|', start);
        // At the last field bar is npos, and the huge count is cut by substr to the rest of the
        // line. A closing bar therefore adds an empty field: "A | 1 |" gives three.
        fields.push_back(trimmed(line.substr(start, bar - start)));
        if (bar == std::string::npos) {
            return fields;
        }
        start = bar + 1;
    }
}

/// A coordinate in decimal degrees, within -limit to +limit.
double coordinate(const std::string& text, double limit, const std::string& where) {
    double value = 0;
    const char* end = text.data() + text.size();
    // The fixed format takes no exponent: "1e2" stops at the "e", so ptr falls short of end and
    // the text is refused. A leading "+" is refused too.
    const auto result = std::from_chars(text.data(), end, value, std::chars_format::fixed);
    if (text.empty() || result.ec != std::errc() || result.ptr != end) {
        throw SiteSourceError(where + ": \"" + text + "\" is not a decimal number");
    }
    // "nan" and "inf" read as numbers too, but NaN fails every comparison.
    if (!(std::fabs(value) <= limit)) {
        throw SiteSourceError(where + ": " + text + " is outside -" +
                              std::to_string(static_cast<int>(limit)) + " to " +
                              std::to_string(static_cast<int>(limit)));
    }
    return value;
}

} // namespace

setup::SiteList readSiteSource(const std::string& text) {
    setup::SiteList list;
    std::istringstream in(text);
    std::string line;
    int lineNumber = 0;
    while (std::getline(in, line)) {
        // Counted before blank and comment lines are skipped, so messages give the line's place in
        // the source.
        ++lineNumber;
        const std::string content = trimmed(line);
        if (content.empty() || content[0] == '#') {
            continue;
        }
        const std::string where = "line " + std::to_string(lineNumber);
        const std::vector<std::string> fields = splitFields(content);
        if (fields.size() != 3) {
            throw SiteSourceError(where + ": expected name | longitude | latitude");
        }
        const std::string& name = fields[0];
        if (name.empty() || name.size() > setup::kSiteNameLength) {
            throw SiteSourceError(where + ": a name has 1 to 10 characters");
        }
        for (char c : name) {
            // Bytes above 127 are refused whether char is signed (negative, so below the space) or
            // unsigned (above "~").
            if (c == '"' || c < ' ' || c > '~') {
                throw SiteSourceError(where + ": the name holds a character the list cannot");
            }
        }
        // Tested before the entry is touched: with 22 sites stored, the next site line throws.
        if (list.entriesRead == kDeliveredSiteLimit) {
            throw SiteSourceError(where + ": more than 22 sites (23 and 24 are the user's)");
        }
        setup::SiteEntry& entry = list.entries[static_cast<std::size_t>(list.entriesRead)];
        entry.name = setup::siteName(name);
        entry.longitude = static_cast<float>(coordinate(fields[1], 180, where));
        entry.latitude = static_cast<float>(coordinate(fields[2], 90, where));
        ++list.entriesRead;
    }
    return list;
}

// Entries from entriesRead on are left out; an empty list gives an empty string.
std::string buildSiteListFile(const setup::SiteList& list) {
    std::string bytes;
    for (int i = 0; i < list.entriesRead; ++i) {
        bytes += setup::siteListLine(list.entries[static_cast<std::size_t>(i)]);
    }
    return bytes;
}

} // namespace vesk::tools
