// Builds the delivered site list LOCALITA.ITA from its readable source in
// data/sites/.
//
// The source is text, one site a line: name | longitude | latitude (decimal
// degrees, east and north positive); blank lines and lines starting with "#"
// are ignored. The list holds the sites in order, as setup writes it.
#pragma once

#include "setup/site_list.hpp"

#include <stdexcept>
#include <string>

namespace vesk::tools {

/// Sites the delivered list may hold: entries 23 and 24 stay free for the
/// user's own sites.
inline constexpr int kDeliveredSiteLimit = setup::kFirstOwnSite - 1;

/// A fault in the site source; what() names the line.
struct SiteSourceError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The sites of the source, in order (entriesRead of them). Throws
/// SiteSourceError on a line without three fields, an empty name, a name
/// longer than 10 characters or holding a double quote or a character
/// outside printable ASCII, a coordinate that is not a plain decimal number,
/// a longitude outside -180 to 180, a latitude outside -90 to 90, or more than
/// 22 sites.
setup::SiteList readSiteSource(const std::string& text);

/// The bytes of LOCALITA.ITA: one line per site of the list (CR LF ended).
std::string buildSiteListFile(const setup::SiteList& list);

} // namespace vesk::tools
