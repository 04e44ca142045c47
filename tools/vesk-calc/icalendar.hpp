// iCalendar text (RFC 5545) for vesk-calc calendar: a VCALENDAR of events,
// each with its UID, DTSTAMP, DTSTART and DTEND in U.T. ("Z"), SUMMARY and
// DESCRIPTION, text values escaped (backslash, semicolon, comma, line end)
// and every content line folded at 75 octets, lines ended by CR LF.
#pragma once

#include <string>
#include <vector>

namespace vesk::calc {

/// One event of the calendar. Instants are Julian days in U.T.
struct CalendarEvent {
    std::string uid; ///< the same for the same event from run to run
    double startJdUt = 0;
    double endJdUt = 0; ///< equal to the start: an instant (DTEND is then left out)
    std::string summary;
    std::string description; ///< lines separated by "\n"
};

/// An instant as an iCalendar date-time in U.T.: "20260812T173712Z"
/// (rounded to the second).
std::string icalendarTime(double jdUt);

/// A text value with backslash, semicolon and comma escaped and each line
/// end written as "\n" (RFC 5545, 3.3.11).
std::string icalendarText(const std::string& text);

/// One content line folded into lines of at most 75 octets (each further
/// one opened by a blank, never inside a UTF-8 character), each ended by
/// CR LF (RFC 5545, 3.1).
std::string foldedLine(const std::string& line);

/// The whole VCALENDAR (VERSION 2.0, PRODID of the suite) with the events,
/// stamped with `stampJdUt` (DTSTAMP, U.T.).
std::string icalendarText(const std::vector<CalendarEvent>& events, double stampJdUt);

} // namespace vesk::calc
