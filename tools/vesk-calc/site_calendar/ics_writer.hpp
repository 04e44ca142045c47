// A year's calendar for one site as an iCalendar file (RFC 5545): one
// VCALENDAR with PRODID and VERSION, one VEVENT per eclipse from its first
// to its last moment seen, with every moment in its DESCRIPTION, and one
// VEVENT per phase of the Moon; times in U.T. ("Z"), a UID that depends only
// on the item's kind, date and the site, lines ending in CR LF and folded
// at 75 octets.
#pragma once

#include "tools/vesk-calc/site_calendar/calendar_events.hpp"

#include <string>

namespace vesk::sitecalendar {

/// The product identifier the files carry.
inline constexpr const char* productId = "-//Vesk//vesk-calc calendar//EN";

/// `text` as an iCalendar TEXT value: backslash, semicolon and comma
/// escaped with a backslash, a line feed written as "\n".
std::string escapedText(const std::string& text);

/// One content line (without its end) as it goes in the file: cut into
/// lines of at most 75 octets, never inside a UTF-8 character, each
/// continuation starting with one blank, every line ending in CR LF.
std::string foldedLine(const std::string& line);

/// A U.T. time in the form of DTSTART: "20260812T173647Z".
std::string utcDateTimeText(const UtcTime& time);

/// The site as the UID names it (with "-" for the blanks): "40.42N 3.7W 650m".
std::string siteText(const eclipse::ObservingSite& site);

/// The item's UID: its kind, its U.T. date and the site, e.g.
/// "solar-eclipse-20260812-40.42N-3.7W-650m@vesk-calc"; the same for the
/// same item and site in every run.
std::string itemUid(const CalendarItem& item, const eclipse::ObservingSite& site);

/// The item's one-line title: "Partial solar eclipse, magnitude 0.999",
/// "Partial lunar eclipse, magnitude 0.930", "Full Moon".
std::string itemSummary(const CalendarItem& item);

/// The item's description (lines joined by line feeds): what is seen
/// from where, every moment with its U.T. and the body's altitude, how
/// long the central phase lasts, and whether the body rises or sets during
/// the eclipse.
std::string itemDescription(const CalendarItem& item, const eclipse::ObservingSite& site);

/// The whole file for `calendar`, with `stamp` (the time the file is made)
/// as every event's DTSTAMP.
std::string icsText(const YearCalendar& calendar, const UtcTime& stamp);

} // namespace vesk::sitecalendar
