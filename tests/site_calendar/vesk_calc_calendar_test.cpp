// vesk-calc calendar as a user runs it: Madrid's 2026 as a table and as an
// .ics file that libical reads back into the same events, the same UIDs in
// every run, and the refusals that write nothing.
#include "tests/support/command_run.hpp"

#include <gtest/gtest.h>
#include <libical/ical.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace vesk {
namespace {

namespace fs = std::filesystem;

const char* const header = "item\ttype\tevent\tutc\tjdUt\taltitude\tazimuth\tmagnitude\t"
                           "obscuration\tephemeris\tdeltaTSeconds";

using CalendarRun = commandline::TableRun;

CalendarRun runCalendar(const std::string& arguments) {
    return commandline::runVeskCalcTable("calendar " + arguments);
}

std::string fileText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

/// A fresh folder of the test's own, removed with everything in it at the end.
struct ScratchFolder {
    ScratchFolder() {
        std::string pattern = (fs::temp_directory_path() / "vesk-calendar-XXXXXX").string();
        path = mkdtemp(pattern.data()) != nullptr ? fs::path(pattern) : fs::path();
    }
    ~ScratchFolder() {
        if (!path.empty()) {
            fs::remove_all(path);
        }
    }
    fs::path path;
};

/// One VEVENT as libical reads it.
struct ReadEvent {
    std::string uid, summary, description, start, end;
};

std::string utcText(icaltimetype t) {
    if (!icaltime_is_utc(t)) {
        return "not U.T.";
    }
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02dZ", t.year, t.month, t.day,
                  t.hour, t.minute, t.second);
    return text;
}

std::vector<ReadEvent> readEvents(const std::string& ics) {
    std::unique_ptr<icalcomponent, decltype(&icalcomponent_free)> calendar(
        icalparser_parse_string(ics.c_str()), icalcomponent_free);
    EXPECT_NE(calendar, nullptr);
    std::vector<ReadEvent> events;
    if (!calendar) {
        return events;
    }
    EXPECT_EQ(icalcomponent_count_errors(calendar.get()), 0);
    EXPECT_NE(icalcomponent_get_first_property(calendar.get(), ICAL_PRODID_PROPERTY), nullptr);
    EXPECT_NE(icalcomponent_get_first_property(calendar.get(), ICAL_VERSION_PROPERTY), nullptr);
    for (icalcomponent* e =
             icalcomponent_get_first_component(calendar.get(), ICAL_VEVENT_COMPONENT);
         e != nullptr;
         e = icalcomponent_get_next_component(calendar.get(), ICAL_VEVENT_COMPONENT)) {
        ReadEvent event;
        event.uid = icalcomponent_get_uid(e);
        event.summary = icalcomponent_get_summary(e);
        event.description = icalcomponent_get_description(e);
        event.start = utcText(icalcomponent_get_dtstart(e));
        if (icalproperty* end = icalcomponent_get_first_property(e, ICAL_DTEND_PROPERTY)) {
            event.end = utcText(icalproperty_get_dtend(end));
        }
        EXPECT_NE(icalcomponent_get_first_property(e, ICAL_DTSTAMP_PROPERTY), nullptr);
        events.push_back(event);
    }
    return events;
}

TEST(VeskCalcYearCalendar, MadridIn2026AsATableAndAsAnIcsFile) {
    const ScratchFolder scratch;
    ASSERT_FALSE(scratch.path.empty());
    const fs::path folder = scratch.path;
    const fs::path ics = folder / "madrid 2026.ics";
    const CalendarRun run = runCalendar("2026 -3.70 40.42 650 --ics '" + ics.string() + "'");
    ASSERT_EQ(run.status, 0);
    EXPECT_EQ(run.header, header);

    // The table: each eclipse's rows as Madrid sees them, the phases one row each.
    std::map<std::string, std::vector<std::string>> eclipseEvents; // "solar 2026-08-12" -> events
    std::vector<std::string> itemStarts; // the first utc of each item, in order
    std::string lastItem;
    for (const auto& row : run.rows) {
        ASSERT_EQ(row.size(), 11u);
        const std::string item = row[0] == "phase" ? row[3] : row[0] + " " + row[3].substr(0, 10);
        if (row[0] != "phase") {
            eclipseEvents[item].push_back(row[2]);
        }
        if (item != lastItem) {
            itemStarts.push_back(row[3]);
            lastItem = item;
        }
    }
    EXPECT_EQ(eclipseEvents.size(), 2u);
    EXPECT_EQ(eclipseEvents["solar 2026-08-12"],
              (std::vector<std::string>{"partialBegin", "maximum", "sunset"}));
    EXPECT_EQ(eclipseEvents["lunar 2026-08-28"],
              (std::vector<std::string>{"penumbralBegin", "partialBegin", "maximum", "moonset"}));
    EXPECT_EQ(eclipseEvents.count("lunar 2026-03-03"), 0u);
    EXPECT_EQ(itemStarts.size(), 52u); // the two eclipses and 50 phases

    // The file: CR LF lines of at most 75 octets, read back by libical into
    // the same items, each starting when its first row says.
    const std::string text = fileText(ics);
    ASSERT_FALSE(text.empty());
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
        ASSERT_GT(end, start);
        EXPECT_EQ(text[end - 1], '\r');
        EXPECT_LE(end - 1 - start, 75u);
    }
    EXPECT_EQ(start, text.size()); // the last line ends too
    const std::vector<ReadEvent> events = readEvents(text);
    ASSERT_EQ(events.size(), itemStarts.size());
    std::set<std::string> starts;
    for (const ReadEvent& e : events) {
        starts.insert(e.start);
    }
    EXPECT_EQ(starts, std::set<std::string>(itemStarts.begin(), itemStarts.end()));
    int found = 0;
    for (const ReadEvent& e : events) {
        if (e.uid.rfind("solar-eclipse-20260812-", 0) == 0) {
            ++found;
            EXPECT_EQ(e.start, "2026-08-12T17:36:47Z");
            EXPECT_EQ(e.end, "2026-08-12T19:16:24Z"); // sunset ends what Madrid sees
            EXPECT_NE(e.description.find("18:32:24 Maximum, magnitude 0.999"), std::string::npos);
            EXPECT_EQ(e.description.find("Partial phase ends"), std::string::npos);
            EXPECT_EQ(e.description.find("Totality"), std::string::npos);
        } else if (e.uid.rfind("lunar-eclipse-20260828-", 0) == 0) {
            ++found;
            EXPECT_EQ(e.summary, "Partial lunar eclipse, umbral magnitude 0.935");
            EXPECT_NE(e.description.find("Moonset"), std::string::npos);
        } else {
            EXPECT_TRUE(e.end.empty()) << e.uid; // a phase: one instant
        }
    }
    EXPECT_EQ(found, 2);

    // A second run writes the same events under the same UIDs.
    const CalendarRun again = runCalendar("2026 -3.70 40.42 650 --ics '" + ics.string() + "'");
    ASSERT_EQ(again.status, 0);
    const std::vector<ReadEvent> second = readEvents(fileText(ics));
    ASSERT_EQ(second.size(), events.size());
    for (std::size_t i = 0; i < events.size(); ++i) {
        EXPECT_EQ(second[i].uid, events[i].uid);
        EXPECT_EQ(second[i].description, events[i].description);
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1)
        << "a temporary file was left behind";
}

TEST(VeskCalcYearCalendar, RefusalsWriteNothing) {
    // Each refusal is one line on standard error, status 2, no table and no file.
    const ScratchFolder scratch;
    ASSERT_FALSE(scratch.path.empty());
    const fs::path folder = scratch.path;
    const std::string ics = " --ics " + (folder / "out.ics").string();
    for (const std::string& arguments :
         {"1899 -3.7 40.42 650" + ics, "2201 -3.7 40.42 650" + ics, "2026.5 -3.7 40.42 650" + ics,
          "2026 -181 40.42 650" + ics, "2026 -3.7 90 650" + ics, "2026 -3.7 40.42 -1" + ics,
          "2026 -3.7 40.42" + ics, "2026 -3.7 40.42 650 1" + ics,
          std::string("2026 -3.7 40.42 650 --ics")}) {
        const commandline::CommandRun refused = commandline::runCommand(
            commandline::veskCalcCommand("calendar " + arguments) + " 2>&1");
        EXPECT_EQ(refused.status, 2) << arguments;
        EXPECT_EQ(refused.output.find('\n'), refused.output.size() - 1) << refused.output;
        EXPECT_EQ(refused.output.rfind("vesk-calc: ", 0), 0u) << refused.output;
    }
    EXPECT_TRUE(fs::is_empty(folder));

    // A file that cannot be written: a one-line refusal, no table.
    const commandline::CommandRun unwritable = commandline::runCommand(
        commandline::veskCalcCommand("calendar 2026 -3.7 40.42 650 --ics '" +
                                     (folder / "no such folder" / "x.ics").string() + "'") +
        " 2>&1");
    EXPECT_EQ(unwritable.status, 2);
    EXPECT_EQ(unwritable.output.rfind("vesk-calc: cannot write file ", 0), 0u) << unwritable.output;
    EXPECT_EQ(unwritable.output.find('\t'), std::string::npos);
}

} // namespace
} // namespace vesk
