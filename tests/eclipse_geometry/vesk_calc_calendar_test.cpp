// vesk-calc calendar, run as the user runs it: Madrid's 2026 (the solar
// eclipse of 12 August seen partial until sunset, the lunar eclipse of 28
// August seen, that of 3 March not, the phases), its iCalendar file parsed
// back with libical, and the refusals.
#include "tests/support/command_run.hpp"

#include <gtest/gtest.h>
#include <libical/ical.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace vesk {
namespace {

const char* const madrid = "2026 -3.70 40.42 650";

using Row = std::vector<std::string>;

std::vector<Row> tableOf(const std::string& output) {
    std::vector<Row> rows;
    std::istringstream lines(output);
    std::string line;
    std::getline(lines, line); // the header
    while (std::getline(lines, line)) {
        Row fields;
        std::stringstream split(line);
        for (std::string field; std::getline(split, field, '\t');) {
            fields.push_back(field);
        }
        while (fields.size() < 9) {
            fields.emplace_back();
        }
        rows.push_back(fields);
    }
    return rows;
}

/// The rows of one kind ("solarEclipse") on one day of August 2026 (0: any day).
std::vector<Row> rowsOf(const std::vector<Row>& rows, const std::string& kind, int month, int day) {
    std::vector<Row> found;
    for (const Row& r : rows) {
        if (r[0] == kind && std::stoi(r[3]) == month && (day == 0 || std::stoi(r[4]) == day)) {
            found.push_back(r);
        }
    }
    return found;
}

std::string fileText(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

TEST(VeskCalcYearCalendar, MadridIn2026) {
    const commandline::CommandRun run =
        commandline::runCommand(commandline::veskCalcCommand(std::string("calendar ") + madrid));
    ASSERT_EQ(run.status, 0);
    EXPECT_EQ(run.output.substr(0, run.output.find('\n')),
              "kind\tevent\tyear\tmonth\tday\thourUt\taltitude\tmagnitude\tobscuration");
    const std::vector<Row> rows = tableOf(run.output);

    // 12 August: partial (just outside the path), the Sun setting before
    // the last contact; no central phase, no last contact.
    const std::vector<Row> solar = rowsOf(rows, "solarEclipse", 8, 12);
    ASSERT_EQ(solar.size(), 3u);
    EXPECT_EQ(solar[0][1], "partialBegin");
    EXPECT_EQ(solar[1][1], "maximum");
    EXPECT_EQ(solar[2][1], "sunset");
    EXPECT_NEAR(std::stod(solar[0][5]), 17 + 37 / 60.0, 2 / 60.0);
    EXPECT_NEAR(std::stod(solar[1][5]), 18 + 32 / 60.0, 2 / 60.0);
    EXPECT_NEAR(std::stod(solar[1][7]), 0.999, 0.002);
    // Sunset by the almanacs' rule at 19:16 U.T. (the upper limb on the
    // sea-level horizon; the height's dip left out).
    EXPECT_NEAR(std::stod(solar[2][5]), 19 + 14 / 60.0, 4 / 60.0);
    EXPECT_TRUE(rowsOf(rows, "solarEclipse", 2, 0).empty()); // the annular one of February

    // 28 August: the partial lunar eclipse seen until the Moon sets; 3
    // March: the Moon is down all along.
    const std::vector<Row> lunar = rowsOf(rows, "lunarEclipse", 8, 28);
    ASSERT_GE(lunar.size(), 3u);
    EXPECT_EQ(lunar.front()[1], "penumbralBegin");
    for (const Row& r : lunar) {
        EXPECT_GT(std::stod(r[6]), -1) << r[1]; // the Moon up, refracted
    }
    EXPECT_TRUE(rowsOf(rows, "lunarEclipse", 3, 0).empty());

    // The phases: the full moon of 3 March 2026 at 11:38 U.T., and the four
    // phases in turn all year.
    const std::vector<Row> phases = rowsOf(rows, "phase", 3, 3);
    ASSERT_EQ(phases.size(), 1u);
    EXPECT_EQ(phases[0][1], "fullMoon");
    EXPECT_NEAR(std::stod(phases[0][5]), 11 + 38 / 60.0, 1 / 60.0);
    const char* order[] = {"newMoon", "firstQuarter", "fullMoon", "lastQuarter"};
    int count = 0, next = -1;
    for (const Row& r : rows) {
        if (r[0] != "phase") {
            continue;
        }
        int at = 0;
        while (r[1] != order[at]) {
            ++at;
        }
        if (next >= 0) {
            EXPECT_EQ(at, next) << r[3] << "-" << r[4];
        }
        next = (at + 1) % 4;
        ++count;
    }
    EXPECT_GE(count, 49);
    EXPECT_LE(count, 50);
}

/// The VEVENTs of an iCalendar text as libical reads them back: UID ->
/// (start, end, summary, description); the start and end in U.T. seconds.
struct ParsedEvent {
    long long start = 0, end = 0;
    std::string summary, description;
};

std::map<std::string, ParsedEvent> parsedEvents(const std::string& text) {
    std::map<std::string, ParsedEvent> events;
    icalcomponent* calendar = icalparser_parse_string(text.c_str());
    EXPECT_NE(calendar, nullptr);
    if (!calendar) {
        return events;
    }
    EXPECT_EQ(icalcomponent_isa(calendar), ICAL_VCALENDAR_COMPONENT);
    EXPECT_STREQ(
        icalproperty_get_version(icalcomponent_get_first_property(calendar, ICAL_VERSION_PROPERTY)),
        "2.0");
    EXPECT_NE(icalcomponent_get_first_property(calendar, ICAL_PRODID_PROPERTY), nullptr);
    for (icalcomponent* e = icalcomponent_get_first_component(calendar, ICAL_VEVENT_COMPONENT); e;
         e = icalcomponent_get_next_component(calendar, ICAL_VEVENT_COMPONENT)) {
        EXPECT_EQ(icalcomponent_count_errors(e), 0);
        const icaltimetype start = icalcomponent_get_dtstart(e);
        EXPECT_TRUE(icaltime_is_utc(start));
        EXPECT_NE(icalcomponent_get_first_property(e, ICAL_DTSTAMP_PROPERTY), nullptr);
        ParsedEvent p;
        p.start = icaltime_as_timet(start);
        const icaltimetype end = icalcomponent_get_dtend(e);
        p.end = icaltime_is_null_time(end) ? p.start : icaltime_as_timet(end);
        p.summary = icalcomponent_get_summary(e) ? icalcomponent_get_summary(e) : "";
        p.description = icalcomponent_get_description(e) ? icalcomponent_get_description(e) : "";
        events[icalcomponent_get_uid(e)] = p;
    }
    icalcomponent_free(calendar);
    return events;
}

/// U.T. seconds since 1970 of a row's date and hour.
long long secondsOf(const Row& r) {
    struct tm t = {};
    t.tm_year = std::stoi(r[2]) - 1900;
    t.tm_mon = std::stoi(r[3]) - 1;
    t.tm_mday = std::stoi(r[4]);
    return static_cast<long long>(timegm(&t)) + std::llround(std::stod(r[5]) * 3600);
}

TEST(VeskCalcYearCalendar, TheIcalendarFileReadsBackWithTheSameEvents) {
    const std::string dir = std::filesystem::temp_directory_path() / "vesk_calendar";
    std::filesystem::create_directories(dir);
    const std::string ics = dir + "/madrid.ics", again = dir + "/again.ics";
    const commandline::CommandRun run = commandline::runCommand(
        commandline::veskCalcCommand(std::string("calendar ") + madrid + " --ics " + ics));
    ASSERT_EQ(run.status, 0);
    const std::vector<Row> rows = tableOf(run.output);
    const std::string text = fileText(ics);

    // Lines end in CR LF and hold at most 75 octets; folding never cuts a
    // UTF-8 character ("°" is in the descriptions).
    std::size_t lines = 0;
    for (std::size_t at = 0, end; (end = text.find("\r\n", at)) != std::string::npos;
         at = end + 2, ++lines) {
        EXPECT_LE(end - at, 75u);
        EXPECT_NE(static_cast<unsigned char>(text[at]) & 0xC0, 0x80u);
    }
    EXPECT_EQ(text.size(), text.rfind("\r\n") + 2);
    EXPECT_EQ(text.find('\n'), text.find("\r\n") + 1);
    EXPECT_GT(lines, 300u);

    const std::map<std::string, ParsedEvent> events = parsedEvents(text);
    std::size_t phases = 0;
    for (const Row& r : rows) {
        phases += r[0] == "phase";
    }
    ASSERT_EQ(events.size(), phases + 2); // the two eclipses seen

    // The solar eclipse from its first contact seen to sunset, its events
    // in the description; the lunar one from the first contact seen.
    const std::vector<Row> solar = rowsOf(rows, "solarEclipse", 8, 12);
    const auto s = events.find("solar-eclipse-20260812-3.7000W40.4200N650m@vesk");
    ASSERT_NE(s, events.end());
    EXPECT_NEAR(s->second.start, secondsOf(solar.front()), 1);
    EXPECT_NEAR(s->second.end, secondsOf(solar.back()), 1);
    EXPECT_EQ(s->second.summary, "Partial solar eclipse, magnitude 0.999");
    EXPECT_NE(s->second.description.find("Partial phase begins 17:3"), std::string::npos);
    EXPECT_NE(s->second.description.find("\nSunset 19:1"), std::string::npos);
    EXPECT_EQ(s->second.description.find("Partial phase ends"), std::string::npos);
    EXPECT_EQ(s->second.description.find("Central"), std::string::npos);
    const std::vector<Row> lunar = rowsOf(rows, "lunarEclipse", 8, 28);
    const auto l = events.find("lunar-eclipse-20260828-3.7000W40.4200N650m@vesk");
    ASSERT_NE(l, events.end());
    EXPECT_NEAR(l->second.start, secondsOf(lunar.front()), 1);
    EXPECT_NEAR(l->second.end, secondsOf(lunar.back()), 1);
    EXPECT_EQ(l->second.summary.rfind("Partial lunar eclipse, magnitude 0.9", 0), 0u);
    // Every phase an instant of its own.
    const auto full = events.find("fullMoon-20260303-3.7000W40.4200N650m@vesk");
    ASSERT_NE(full, events.end());
    EXPECT_EQ(full->second.start, full->second.end);
    EXPECT_EQ(full->second.summary, "Full moon");

    // The same events, with the same UIDs, from run to run.
    ASSERT_EQ(commandline::runCommand(commandline::veskCalcCommand(std::string("calendar ") +
                                                                   madrid + " --ics " + again))
                  .status,
              0);
    const std::map<std::string, ParsedEvent> second = parsedEvents(fileText(again));
    ASSERT_EQ(second.size(), events.size());
    for (const auto& [uid, e] : events) {
        ASSERT_EQ(second.count(uid), 1u) << uid;
        EXPECT_EQ(second.at(uid).start, e.start);
    }
}

TEST(VeskCalcYearCalendar, BadArgumentsAreRefusedAndNoFileIsWritten) {
    const std::string ics = std::filesystem::temp_directory_path() / "vesk_calendar_refused.ics";
    std::filesystem::remove(ics);
    for (const std::string arguments :
         {"1899 0 0 0", "2201 0 0 0", "2026 181 0 0", "2026 0 90 0", "2026 0 0 -1", "2026 0 0",
          "2026 0 0 0 0", "2026.5 0 0 0", "2026 0 0 0 --ics"}) {
        SCOPED_TRACE(arguments);
        const commandline::CommandRun r = commandline::runCommand(
            commandline::veskCalcCommand(
                "calendar " + arguments +
                (arguments.find("--ics") == std::string::npos ? " --ics " + ics : std::string())) +
            " 2>/dev/null");
        EXPECT_EQ(r.status, 2);
        EXPECT_TRUE(r.output.empty());
        EXPECT_FALSE(std::filesystem::exists(ics));
    }
}

} // namespace
} // namespace vesk
