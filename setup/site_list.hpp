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
};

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
/// missing at the end of the content keeps 0 for them.
SiteList readSiteList(const std::string& content);

/// The file's content for the list: all 24 entries, one a line ended by
/// CR LF, the name as its 10 characters in quotes, the coordinates in plain
/// decimal notation with the digits of single precision.
std::string siteListText(const SiteList& list);

/// One line of the file (CR LF included) for an entry.
std::string siteListLine(const SiteEntry& entry);

} // namespace vesk::setup
