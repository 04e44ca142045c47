// iCalendar text; see icalendar.hpp.
#include "tools/vesk-calc/icalendar.hpp"

#include "eclipse_geometry/civil_date.hpp"

#include <cmath>
#include <cstdio>

namespace vesk::calc {

namespace {

/// The octets a content line may hold before it is folded (the CR LF aside).
constexpr std::size_t foldAt = 75;

} // namespace

// Rounding comes first and the split into date and time second, so a carry can reach the minute,
// the hour or the date.
std::string icalendarTime(double jdUt) {
    // Rounded to the second on the Julian day itself, so that 59.6 s carry.
    const double seconds = std::round(jdUt * 86400.0);
    const eclipse::CivilDate d = eclipse::civilDateOf(seconds / 86400.0);
    // The division by 86400 may leave the hour a hair off a whole second, so it is rounded again
    // rather than cut: 17.62 h gives 63432 s, written as 173712.
    long s = std::lround(d.hour * 3600.0);
    char text[64];
    std::snprintf(text, sizeof text, "%04d%02d%02dT%02ld%02ld%02ldZ", d.year, d.month, d.day,
                  s / 3600, s / 60 % 60, s % 60);
    return text;
}

// Works on the unfolded value. Escaping has to come before foldedLine, since each added backslash
// counts towards the 75 octets.
std::string icalendarText(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '\\' || c == ';' || c == ',') {
            out += '\\';
            out += c;
        } else if (c == '\n') {
            out += "\\n";
        } else {
            out += c;
        }
    }
    return out;
}

std::string foldedLine(const std::string& line) {
    std::string out;
    std::size_t used = 0; // octets on the current line
    for (std::size_t i = 0; i < line.size();) {
        // The whole UTF-8 character that starts here.
        std::size_t length = 1;
        // Octets of the form 10xxxxxx continue a UTF-8 character, so they are taken along with the
        // one that opened it.
        while (i + length < line.size() &&
               (static_cast<unsigned char>(line[i + length]) & 0xC0) == 0x80) {
            ++length;
        }
        // With 74 octets used, a character of two would make 76, so it moves whole to the next
        // line. The opening blank counts too, hence the restart at 1: 80 ASCII characters split
        // into 75 and 5.
        if (used + length > foldAt) {
            out += "\r\n ";
            used = 1;
        }
        out.append(line, i, length);
        used += length;
        i += length;
    }
    return out + "\r\n";
}

std::string icalendarText(const std::vector<CalendarEvent>& events, double stampJdUt) {
    std::string text = foldedLine("BEGIN:VCALENDAR") + foldedLine("VERSION:2.0") +
                       foldedLine("PRODID:-//Vesk//vesk-calc calendar 2.03//EN") +
                       foldedLine("CALSCALE:GREGORIAN");
    // Formatted once, so all events carry the same DTSTAMP.
    const std::string stamp = icalendarTime(stampJdUt);
    for (const CalendarEvent& e : events) {
        text += foldedLine("BEGIN:VEVENT");
        text += foldedLine("UID:" + e.uid);
        text += foldedLine("DTSTAMP:" + stamp);
        text += foldedLine("DTSTART:" + icalendarTime(e.startJdUt));
        // The texts are compared, not the Julian days: an end that rounds to the same second as
        // the start also counts as an instant.
        if (icalendarTime(e.endJdUt) != icalendarTime(e.startJdUt)) {
            text += foldedLine("DTEND:" + icalendarTime(e.endJdUt));
        }
        text += foldedLine("SUMMARY:" + icalendarText(e.summary));
        if (!e.description.empty()) {
            text += foldedLine("DESCRIPTION:" + icalendarText(e.description));
        }
        text += foldedLine("END:VEVENT");
    }
    return text + foldedLine("END:VCALENDAR");
}

} // namespace vesk::calc
