// A year's calendar as an iCalendar file; see ics_writer.hpp.
#include "tools/vesk-calc/site_calendar/ics_writer.hpp"

#include "platform/number_form.hpp"

#include <cmath>
#include <cstdio>

namespace vesk::sitecalendar {

namespace {

/// The longest line of the file, in octets, without its CR LF.
constexpr std::size_t lineOctets = 75;

// `format` must take exactly one double. The buffer holds 63 characters and the end mark, and
// snprintf would cut a longer text instead of overrunning it.
std::string formatted(const char* format, double value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// Pads with a leading zero, 7 giving "07". A value of three digits or more is written whole, so
// the fixed columns of the dates and times rely on parts within the ranges of UtcTime.
std::string twoDigits(int value) {
    char text[8];
    std::snprintf(text, sizeof text, "%02d", value);
    return text;
}

/// "17:36:47", or "17:37" for an item given to the minute.
std::string clockText(const UtcTime& t, int stepSeconds) {
    // Cutting the seconds needs a time already rounded by utcTimeOf with the same step: 17:36:47
    // rounded to the minute arrives here as 17:37:00, while the unrounded time would read 17:36.
    std::string text = twoDigits(t.hour) + ":" + twoDigits(t.minute);
    return stepSeconds == 1 ? text + ":" + twoDigits(t.second) : text;
}

// The year is padded to four digits because the date has no separators, so its parts are told
// apart by position alone.
std::string dateText(const UtcTime& t) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d%02d%02d", t.year, t.month, t.day);
    return text;
}

/// A coordinate of the site without its sign, in its shortest text.
std::string unsignedText(double value) {
    // The sign is dropped here, so each caller must add the N, S, E or W itself.
    return platform::shortestNumber(std::fabs(value));
}

/// The site in words: "40.42°N 3.7°W, 650 m".
std::string placeText(const eclipse::ObservingSite& site) {
    // Only a value below zero gives S or W; the equator and the zero meridian are written as N and
    // E.
    return unsignedText(site.latitude) + (site.latitude < 0 ? "\u00b0S " : "\u00b0N ") +
           unsignedText(site.longitude) + (site.longitude < 0 ? "\u00b0W, " : "\u00b0E, ") +
           platform::shortestNumber(site.heightMetres) + " m";
}

const char* kindWord(ItemKind kind) {
    switch (kind) {
    case ItemKind::solarEclipse:
        return "solar-eclipse";
    case ItemKind::lunarEclipse:
        return "lunar-eclipse";
    case ItemKind::moonPhase:
        // The phase leaves the switch for the return below, which also gives the function a result
        // for a value outside the enumeration.
        break;
    }
    return "moon-phase";
}

// Only a plain a to z at the start is changed. An empty text comes back empty, hence the test
// before text[0].
std::string capitalised(std::string text) {
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') {
        text[0] = static_cast<char>(text[0] - 'a' + 'A');
    }
    return text;
}

// Every line of the file passes through here, so folding and the CR LF are applied in one place
// and callers give bare lines.
void addLine(std::string& out, const std::string& line) {
    out += foldedLine(line);
}

} // namespace

std::string escapedText(const std::string& text) {
    std::string out;
    for (char c : text) {
        // These three have a meaning of their own in a TEXT value, so "eclipse, magnitude" becomes
        // "eclipse\, magnitude".
        if (c == '\\' || c == ';' || c == ',') {
            out += '\\';
            out += c;
        } else if (c == '\n') {
            // A raw line feed would end the content line in mid-value; the two characters \n keep
            // the description's lines inside one property.
            out += "\\n";
        } else {
            out += c;
        }
    }
    return out;
}

// A line of 160 plain ASCII octets comes out as pieces of 75, 74 and 11 octets, the later two each
// after a blank. A line of exactly 75 is not cut.
std::string foldedLine(const std::string& line) {
    std::string out;
    std::size_t start = 0;
    std::size_t room = lineOctets;
    while (line.size() - start > room) {
        // `end` is the first octet left for the next line, and the loop's condition keeps it
        // inside the text. With a degree sign (C2 B0) at 74 and 75, line[75] is B0, so the cut
        // moves back to 74 and the whole sign goes to the next line.
        std::size_t end = start + room;
        // Back to the first octet of a UTF-8 character (not 10xxxxxx).
        while (end > start && (static_cast<unsigned char>(line[end]) & 0xC0) == 0x80) {
            --end;
        }
        out.append(line, start, end - start);
        out += "\r\n ";
        start = end;
        room = lineOctets - 1; // the blank that opens the continuation counts
    }
    // What is left fits in the room, so it needs no cut; an empty line gives just CR LF.
    out.append(line, start, std::string::npos);
    out += "\r\n";
    return out;
}

std::string utcDateTimeText(const UtcTime& t) {
    return dateText(t) + "T" + twoDigits(t.hour) + twoDigits(t.minute) + twoDigits(t.second) + "Z";
}

// Unlike placeText it has no degree sign, which keeps the UID in plain ASCII. The shortest exact
// numbers keep sites apart that differ only in a late decimal.
std::string siteText(const eclipse::ObservingSite& site) {
    return unsignedText(site.latitude) + (site.latitude < 0 ? "S " : "N ") +
           unsignedText(site.longitude) + (site.longitude < 0 ? "W " : "E ") +
           platform::shortestNumber(site.heightMetres) + "m";
}

std::string itemUid(const CalendarItem& item, const eclipse::ObservingSite& site) {
    std::string where = siteText(site);
    for (char& c : where) {
        c = c == ' ' ? '-' : c;
    }
    std::string kind = kindWord(item.kind);
    // The four phases share one ItemKind, so the event name, such as "fullMoon", takes its place
    // to tell them apart.
    if (item.kind == ItemKind::moonPhase) {
        kind = item.moments.front().event;
    }
    // The date is rounded with the item's own step, as DTSTART is, so both name the same day even
    // when rounding carries past midnight.
    return kind + "-" + dateText(utcTimeOf(item.firstJdUt(), item.stepSeconds)) + "-" + where +
           "@vesk-calc";
}

std::string itemSummary(const CalendarItem& item) {
    switch (item.kind) {
    case ItemKind::solarEclipse:
        return capitalised(item.type) + " solar eclipse, magnitude " +
               formatted("%.3f", item.magnitude);
    case ItemKind::lunarEclipse:
        // The word must follow the type, because item.magnitude holds the penumbral figure for a
        // penumbral eclipse and the umbral one otherwise.
        return capitalised(item.type) + " lunar eclipse, " +
               (item.type == "penumbral" ? "penumbral" : "umbral") + " magnitude " +
               formatted("%.3f", item.magnitude);
    case ItemKind::moonPhase:
        break;
    }
    return item.moments.front().label;
}

std::string itemDescription(const CalendarItem& item, const eclipse::ObservingSite& site) {
    if (item.kind == ItemKind::moonPhase) {
        const UtcTime t = utcTimeOf(item.firstJdUt(), item.stepSeconds);
        return item.moments.front().label + " at " + clockText(t, item.stepSeconds) +
               " U.T. (to the minute).";
    }
    const bool solar = item.kind == ItemKind::solarEclipse;
    const std::string body = solar ? "Sun" : "Moon";
    std::string text = itemSummary(item) + ", as seen from " + placeText(site) +
                       ". Times U.T.; the " + body + "'s altitude refracted.\n";
    for (const CalendarMoment& m : item.moments) {
        text += clockText(utcTimeOf(m.jdUt, item.stepSeconds), item.stepSeconds) + " " + m.label;
        if (m.magnitude) {
            text += ", magnitude " + formatted("%.3f", *m.magnitude);
        }
        if (m.obscuration) {
            text += ", obscuration " + formatted("%.4f", *m.obscuration);
        }
        // At rising and setting the body is at the horizon by definition, so its altitude is left
        // out there.
        if (m.altitude && m.event != "sunrise" && m.event != "sunset" && m.event != "moonrise" &&
            m.event != "moonset") {
            text += ", " + body + " at " + formatted("%+.1f", *m.altitude) + "\u00b0";
        }
        text += "\n";
    }
    if (item.centralDurationSeconds > 0) {
        // Rounding comes before the split into minutes and seconds: 119.6 s becomes 120 and reads
        // "2m 00s", where rounding the seconds alone would give "1m 60s".
        const long seconds = std::lround(item.centralDurationSeconds);
        text += std::string(item.type == "total" ? "Totality" : "Annularity") + " lasts " +
                std::to_string(seconds / 60) + "m " + twoDigits(static_cast<int>(seconds % 60)) +
                "s here.\n";
    }
    if (item.beginsUnseen) {
        text += "The eclipse begins before the " + body + " rises.\n";
    }
    if (item.endsUnseen) {
        text += "The " + body + " sets before the eclipse ends.\n";
    }
    text += "Ephemeris " + item.ephemeris + ", T.D.T.-U.T. " +
            formatted("%.1f", item.deltaTSeconds) + " s.";
    return text;
}

// Events keep the order of calendar.items; nothing is sorted here.
std::string icsText(const YearCalendar& calendar, const UtcTime& stamp) {
    std::string out;
    addLine(out, "BEGIN:VCALENDAR");
    addLine(out, "VERSION:2.0");
    addLine(out, std::string("PRODID:") + productId);
    addLine(out, "CALSCALE:GREGORIAN");
    const std::string dtstamp = utcDateTimeText(stamp);
    for (const CalendarItem& item : calendar.items) {
        addLine(out, "BEGIN:VEVENT");
        addLine(out, "UID:" + itemUid(item, calendar.site));
        addLine(out, "DTSTAMP:" + dtstamp);
        const UtcTime first = utcTimeOf(item.firstJdUt(), item.stepSeconds);
        const UtcTime last = utcTimeOf(item.lastJdUt(), item.stepSeconds);
        addLine(out, "DTSTART:" + utcDateTimeText(first));
        // An event of one instant (a phase) has no DTEND: the end must lie
        // after the start.
        if (utcDateTimeText(last) != utcDateTimeText(first)) {
            // The comparison is of the written texts, so two moments that round to the same second
            // count as one instant.
            addLine(out, "DTEND:" + utcDateTimeText(last));
        }
        // Escaping covers the value only, and comes before addLine folds, since the added
        // backslashes count towards the line's length.
        addLine(out, "SUMMARY:" + escapedText(itemSummary(item)));
        addLine(out, "DESCRIPTION:" + escapedText(itemDescription(item, calendar.site)));
        if (item.kind != ItemKind::moonPhase) {
            // Here the semicolon separates the two numbers, so it must not be escaped. The signs
            // stay, latitude first: "GEO:40.42;-3.7".
            addLine(out, "GEO:" + platform::shortestNumber(calendar.site.latitude) + ";" +
                             platform::shortestNumber(calendar.site.longitude));
        }
        // Transparent events do not mark the time as busy in the user's calendar.
        addLine(out, "TRANSP:TRANSPARENT");
        addLine(out, "END:VEVENT");
    }
    addLine(out, "END:VCALENDAR");
    return out;
}

} // namespace vesk::sitecalendar
