// The iCalendar text: lines folded at 75 octets without cutting a UTF-8
// character, the TEXT values escaped, and Madrid's 2026 read back by libical
// into the same events, UIDs and texts.
#include "tools/vesk-calc/site_calendar/ics_writer.hpp"

#include <gtest/gtest.h>
#include <libical/ical.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace vesk::sitecalendar {
namespace {

/// The physical lines of `text`, each without its CR LF; a line without
/// its CR LF is kept with "<no CR LF>" appended.
std::vector<std::string> physicalLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find("\r\n", start);
        if (end == std::string::npos) {
            // In the folding test this marker ends up in the unfolded text, so a folded line
            // without its closing CR LF fails the comparison with the original.
            lines.push_back(text.substr(start) + "<no CR LF>");
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

// UTF-8 continuation octets have the top bits 10, which the mask 0xC0 leaves as 0x80. The degree
// sign is C2 B0: B0 gives 0x80 and lies inside a character, C2 gives 0xC0 and starts one. A
// position past the end counts as no cut.
bool startsInsideACharacter(const std::string& line, std::size_t at) {
    return at < line.size() && (static_cast<unsigned char>(line[at]) & 0xC0) == 0x80;
}

TEST(IcsText, LinesFoldAt75OctetsBetweenCharacters) {
    const std::string degree = "\u00b0"; // two octets
    // With 74 letters before it the degree sign would fill octets 75 and 76, so the first line
    // must stop at 74. In the last case the second line holds the fold's space and 73 letters, 74
    // octets, and the sign has to move on to a third line.
    std::vector<std::string> cases = {
        std::string(75, 'a'),                         // fits: no fold
        std::string(76, 'a'),                         // one octet over
        std::string(74, 'a') + degree + "b",          // the degree sign across octet 75
        std::string(73, 'a') + degree + "b",          // the degree sign ends at octet 75
        std::string(75 + 73, 'a') + degree + "bcdef", // across the second line's end
    };
    std::string many;
    for (int i = 0; i < 120; ++i) {
        // Six octets a turn, 720 in all, so the line ends fall at different places in the pattern.
        // After a first line of 75 octets, 74 more would end at octet 149, the first half of a
        // degree sign, so the second line has to stop one octet early.
        many += "12.5" + degree;
    }
    cases.push_back(many);
    for (const std::string& line : cases) {
        const std::string folded = foldedLine(line);
        const std::vector<std::string> lines = physicalLines(folded);
        std::string unfolded;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            EXPECT_LE(lines[i].size(), 75u) << line;
            if (i == 0) {
                unfolded = lines[i];
                continue;
            }
            // This has to stop the test, because substr(1) below throws on an empty line.
            ASSERT_EQ(lines[i].substr(0, 1), " ") << line;
            EXPECT_FALSE(startsInsideACharacter(lines[i], 1)) << line;
            // One unused octet is allowed, since a two-octet degree sign does not fit in it. Cases
            // with longer characters would need a lower bound here: three octets can leave two
            // unused.
            EXPECT_GE(lines[i - 1].size(), 74u) << "folded early: " << line;
            unfolded += lines[i].substr(1);
        }
        EXPECT_EQ(unfolded, line);
    }
}

TEST(IcsText, TextValuesAreEscaped) {
    const std::pair<std::string, std::string> cases[] = {
        {"plain", "plain"},
        {"a, b; c", "a\\, b\\; c"},
        {"back\\slash", "back\\\\slash"},
        {"two\nlines", "two\\nlines"},
        {"40.42\u00b0N", "40.42\u00b0N"},
    };
    for (const auto& [text, escaped] : cases) {
        EXPECT_EQ(escapedText(text), escaped);
    }
}

using Component = std::unique_ptr<icalcomponent, decltype(&icalcomponent_free)>;

// Puts a Z after the fields whatever zone t is in, so a matching text alone does not prove U.T.;
// the start and end are checked with icaltime_is_utc as well.
std::string utcText(icaltimetype t) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d%02d%02dT%02d%02d%02dZ", t.year, t.month, t.day, t.hour,
                  t.minute, t.second);
    return text;
}

TEST(IcsText, MadridsYearReadsBackWithLibical) {
    ephemeris::Ephemeris ephemeris;
    const YearCalendar calendar = yearCalendar(ephemeris, 2026, {40.42, -3.70, 650});
    const UtcTime stamp{2026, 1, 2, 3, 4, 5};
    const std::string text = icsText(calendar, stamp);
    for (const std::string& line : physicalLines(text)) {
        EXPECT_LE(line.size(), 75u) << line;
    }

    Component parsed(icalparser_parse_string(text.c_str()), icalcomponent_free);
    ASSERT_NE(parsed, nullptr);
    icalcomponent* vcalendar = parsed.get();
    ASSERT_EQ(icalcomponent_isa(vcalendar), ICAL_VCALENDAR_COMPONENT);
    // libical can return a tree even when a property in it was malformed, and keeps the trouble as
    // error properties, so a non-null result is not enough.
    EXPECT_EQ(icalcomponent_count_errors(vcalendar), 0);
    EXPECT_STREQ(icalproperty_get_version(
                     icalcomponent_get_first_property(vcalendar, ICAL_VERSION_PROPERTY)),
                 "2.0");
    EXPECT_STREQ(
        icalproperty_get_prodid(icalcomponent_get_first_property(vcalendar, ICAL_PRODID_PROPERTY)),
        productId);

    std::size_t n = 0;
    std::set<std::string> uids;
    // The nth VEVENT is held against the nth item, so the writer has to keep the calendar's order.
    // An event too many stops the loop before the items are overrun; one too few shows in the
    // count after it.
    for (icalcomponent* event = icalcomponent_get_first_component(vcalendar, ICAL_VEVENT_COMPONENT);
         event != nullptr;
         event = icalcomponent_get_next_component(vcalendar, ICAL_VEVENT_COMPONENT), ++n) {
        ASSERT_LT(n, calendar.items.size());
        const CalendarItem& item = calendar.items[n];
        SCOPED_TRACE(itemSummary(item));
        EXPECT_EQ(icalcomponent_get_uid(event), itemUid(item, calendar.site));
        uids.insert(icalcomponent_get_uid(event));
        EXPECT_EQ(icalcomponent_get_summary(event), itemSummary(item));
        // libical has already joined the folded lines and undone the escapes, so the comparison is
        // with the plain text, real line breaks included.
        EXPECT_EQ(icalcomponent_get_description(event), itemDescription(item, calendar.site));
        const icaltimetype start = icalcomponent_get_dtstart(event);
        EXPECT_TRUE(icaltime_is_utc(start));
        EXPECT_EQ(utcText(start), utcDateTimeText(utcTimeOf(item.firstJdUt(), item.stepSeconds)));
        EXPECT_EQ(utcText(icalcomponent_get_dtstamp(event)), "20260102T030405Z");
        // Looked up as a property, so that a missing DTEND shows as null.
        icalproperty* end = icalcomponent_get_first_property(event, ICAL_DTEND_PROPERTY);
        if (item.kind == ItemKind::moonPhase) {
            EXPECT_EQ(end, nullptr); // one instant
        } else {
            ASSERT_NE(end, nullptr);
            const icaltimetype last = icalproperty_get_dtend(end);
            EXPECT_TRUE(icaltime_is_utc(last));
            EXPECT_EQ(utcText(last), utcDateTimeText(utcTimeOf(item.lastJdUt())));
            EXPECT_NE(icalcomponent_get_first_property(event, ICAL_GEO_PROPERTY), nullptr);
        }
    }
    EXPECT_EQ(n, calendar.items.size());
    // The set drops repeats, so equal counts mean that no two events share a UID.
    EXPECT_EQ(uids.size(), n);

    // What Madrid reads of the solar eclipse.
    const std::size_t solar = static_cast<std::size_t>(std::distance(
        calendar.items.begin(),
        std::find_if(calendar.items.begin(), calendar.items.end(),
                     [](const CalendarItem& i) { return i.kind == ItemKind::solarEclipse; })));
    ASSERT_LT(solar, calendar.items.size());
    EXPECT_EQ(itemUid(calendar.items[solar], calendar.site),
              "solar-eclipse-20260812-40.42N-3.7W-650m@vesk-calc");
    EXPECT_EQ(itemSummary(calendar.items[solar]), "Partial solar eclipse, magnitude 0.999");
    EXPECT_EQ(itemDescription(calendar.items[solar], calendar.site),
              "Partial solar eclipse, magnitude 0.999, as seen from 40.42\u00b0N 3.7\u00b0W, "
              "650 m. Times U.T.; the Sun's altitude refracted.\n"
              "17:36:47 Partial phase begins, Sun at +17.7\u00b0\n"
              "18:32:24 Maximum, magnitude 0.999, obscuration 0.9997, Sun at +7.3\u00b0\n"
              "19:16:24 Sunset, magnitude 0.162, obscuration 0.0770\n"
              "The Sun sets before the eclipse ends.\n"
              "Ephemeris jpl, T.D.T.-U.T. 68.8 s.");
}

TEST(IcsText, ACentralPhaseSaysHowLongItLasts) {
    CalendarItem item;
    item.kind = ItemKind::solarEclipse;
    item.type = "annular";
    item.magnitude = 0.97;
    // Rounded to 360 s before it is split, this gives 6m 00s; split first, it would leave 5
    // minutes and 59.6 s, which round to 5m 60s.
    item.centralDurationSeconds = 359.6;
    item.ephemeris = "jpl";
    // This Julian day is noon U.T. of 12 August 2026, the date the UID below must carry.
    item.moments.push_back({"maximum", "Maximum", 2461265.0, 40.0, 180.0, 0.97, 0.94});
    const std::string text = itemDescription(item, {-10, 20, 0});
    EXPECT_NE(text.find("\nAnnularity lasts 6m 00s here.\n"), std::string::npos) << text;
    EXPECT_NE(text.find("as seen from 10\u00b0S 20\u00b0E, 0 m."), std::string::npos) << text;
    EXPECT_EQ(itemUid(item, {-10, 20, 0}), "solar-eclipse-20260812-10S-20E-0m@vesk-calc");
}

} // namespace
} // namespace vesk::sitecalendar
