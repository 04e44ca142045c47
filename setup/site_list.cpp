// The site list LOCALITA.ITA read and written; see site_list.hpp.
#include "setup/site_list.hpp"

#include "common/number_templates.hpp"
#include "common/site_file.hpp"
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

/// The three fields of one entry as read; fields the content did not hold
/// are empty and not counted.
struct EntryFields {
    std::string name, longitude, latitude;
    int count = 0;
    std::size_t start = 0, end = 0; ///< where the fields stand in the content
};

EntryFields readEntryFields(platform::FieldReader& reader) {
    EntryFields fields;
    fields.start = reader.nextFieldOffset();
    for (std::string* field : {&fields.name, &fields.longitude, &fields.latitude}) {
        if (reader.atEnd()) {
            break;
        }
        *field = reader.readText();
        ++fields.count;
    }
    fields.end = reader.lastFieldEnd();
    return fields;
}

/// The entry the fields make; `damaged` set as singleCoordinate says.
SiteEntry entryOf(const EntryFields& fields, bool& damaged) {
    SiteEntry entry;
    entry.name = siteName(fields.name);
    if (fields.count >= 2) {
        entry.longitude = singleCoordinate(fields.longitude, damaged);
    }
    if (fields.count >= 3) {
        entry.latitude = singleCoordinate(fields.latitude, damaged);
    }
    return entry;
}

/// True when `text`, as a line of the list, reads back as `entry` (damaged
/// as it is) both as the last line of the list and followed by another
/// entry, which it leaves whole.
bool readsBackAs(const std::string& text, const SiteEntry& entry) {
    for (const bool last : {true, false}) {
        platform::FieldReader reader(text + (last ? "\r\n" : "\r\n\"next\",1,2\r\n"));
        bool damaged = false;
        const EntryFields fields = readEntryFields(reader);
        const SiteEntry back = entryOf(fields, damaged);
        if (!damaged || fields.count != 3 || back.name != entry.name ||
            back.longitude != entry.longitude || back.latitude != entry.latitude) {
            return false;
        }
        if (!last) {
            bool nextDamaged = false;
            const EntryFields next = readEntryFields(reader);
            const SiteEntry after = entryOf(next, nextDamaged);
            if (next.count != 3 || after.name != siteName("next") || after.longitude != 1 ||
                after.latitude != 2) {
                return false;
            }
        }
        if (!reader.atEnd()) {
            return false;
        }
    }
    return true;
}

/// The text a damaged entry is written back as: as it stands in the content,
/// from its first field to the end of its last one. Where the content ended
/// inside the entry it is completed as it was read (a quoted field left open
/// closed, a missing latitude, kept as 0, written as 0). Only when that
/// would not read back as the same entry (an empty field at its end, a line
/// end inside a field) are its three field texts written, each quoted.
std::string damagedEntryText(const std::string& content, const EntryFields& fields,
                             const SiteEntry& entry) {
    std::string text = content.substr(fields.start, fields.end - fields.start);
    if (std::count(text.begin(), text.end(), '"') % 2 != 0) {
        text += '"';
    }
    if (fields.count < 3) {
        text += ",0";
    }
    if (readsBackAs(text, entry)) {
        return text;
    }
    // In a coordinate a quote or a line end ends the number as a single
    // quote does, where a blank would be skipped.
    const auto quotedCoordinate = [](std::string field) {
        std::replace_if(
            field.begin(), field.end(), [](char c) { return c == '"' || c == '\r' || c == '\n'; },
            '\'');
        return "\"" + field + "\"";
    };
    return common::quotedFieldText(fields.name) + "," + quotedCoordinate(fields.longitude) + "," +
           quotedCoordinate(fields.count < 3 ? "0" : fields.latitude);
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
        const EntryFields fields = readEntryFields(reader);
        bool damaged = false;
        SiteEntry entry = entryOf(fields, damaged);
        if (damaged) {
            entry.damagedText = damagedEntryText(content, fields, entry);
        }
        list.entries[static_cast<std::size_t>(list.entriesRead++)] = std::move(entry);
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
