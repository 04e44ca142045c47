// The site list LOCALITA.ITA: up to 24 observing sites, one a line, each a
// quoted name, a longitude and a latitude (decimal degrees, east and north
// positive), in the field syntax of the site file.
#pragma once

#include <array>
#include <string>

namespace vesk::setup {

/// The name under which the list is read (matched without letter case).
inline constexpr char kSiteListName[] = "LOCALITA.ITA";
/// The name under which setup writes a list that is not there yet.
inline constexpr char kSiteListWriteName[] = "localita.ita";

/// Entries in the list; 23 and 24 are the places for the user's own sites.
inline constexpr int kSiteCount = 24;
inline constexpr int kFirstOwnSite = 23;
/// Characters of a site name.
inline constexpr std::size_t kSiteNameLength = 10;

/// One entry of the list.
struct SiteEntry {
    std::string name = std::string(kSiteNameLength, ' '); ///< exactly 10 characters
    float longitude = 0;                                  ///< degrees, east positive
    float latitude = 0;                                   ///< degrees, north positive
    /// The entry's text as it was read when a coordinate in it is no finite
    /// single-precision number ("NaN", "inf", 1E39): such an entry is
    /// written back as that text, never as a number it did not hold. Empty
    /// for a sound entry (and once the entry is typed anew).
    std::string damagedText;
};

/// True when the entry can stand for the observing site: its coordinates are
/// sound numbers within -180 to 180 degrees of longitude and -90 to 90 of
/// latitude.
bool usableSite(const SiteEntry& entry);

/// The list as setup holds it: entries 1-24 (index 0-23) and how many of them
/// the file supplied (those are shown).
struct SiteList {
    std::array<SiteEntry, kSiteCount> entries;
    int entriesRead = 0;
};

/// A name cut or blank-padded to 10 characters.
std::string siteName(const std::string& text);

/// Reads the list from the file's content: three fields per entry, in order,
/// until the content ends or 24 entries are read. Names longer than 10
/// characters are cut, shorter ones padded; an entry whose numbers are
/// missing at the end of the content keeps 0 for them. A coordinate beyond
/// single precision is kept as the largest single-precision value of its
/// sign, and its entry keeps its text (damagedText).
SiteList readSiteList(const std::string& content);

/// The file's content for the list: all 24 entries, one a line ended by
/// CR LF, the name as its 10 characters in quotes, the coordinates in plain
/// decimal notation with the digits of single precision; a damaged entry as
/// the text it was read with.
std::string siteListText(const SiteList& list);

/// One line of the file (CR LF included) for an entry.
std::string siteListLine(const SiteEntry& entry);

} // namespace vesk::setup
