// Tests of the builder of the help and information record files.
#include "tools/build-help/help_builder.hpp"

#include "tests/support/command_run.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

using vesk::tools::buildHelpFile;
using vesk::tools::HelpSourceError;

TEST(BuildHelp, PlacesTopicsAtTheirRecordsInCodePage437) {
    // The sources come in reverse record order, which shows that a topic's place depends on its
    // record numbers and not on the order of the files.
    const std::string file =
        buildHelpFile({{"b.txt", "@topic 4-5 second\n\xE2\x95\x94\xE2\x95\x90 25\xC2\xB0\r\n"},
                       {"a.txt", "@topic 1-2 first\nline one\n"}});
    // The highest record named is 5, so the file ends there. Record n starts at byte (n - 1) * 72,
    // which puts record 4 at 216.
    ASSERT_EQ(file.size(), 5u * 72);
    EXPECT_EQ(file.substr(0, 72), "line one" + std::string(64, ' '));
    EXPECT_EQ(file.substr(72, 72), std::string(72, ' '));  // topic shorter than its range
    EXPECT_EQ(file.substr(144, 72), std::string(72, ' ')); // record 3 belongs to no topic
    EXPECT_EQ(file.substr(216, 6), "\xC9\xCD 25\xF8");
    EXPECT_EQ(file.substr(288), std::string(72, ' '));
}

TEST(BuildHelp, RefusesFaultySources) {
    // One character more than a record holds.
    const std::string longLine = "@topic 1-1 x\n" + std::string(73, 'a') + "\n";
    // Each source has a single fault. The last three are about the topic line itself: a lone
    // number instead of a range, a range that runs backwards, and two topics that both claim
    // record 3.
    const std::string cases[] = {
        longLine,
        "@topic 1-1 x\nthe euro \xE2\x82\xAC sign\n", // not in code page 437
        "@topic 1-1 x\na\ttab\n",
        "@topic 1-1 x\none\ntwo\n", // more lines than records
        "text first\n@topic 1-1 x\n",
        "@topic 3 x\n",
        "@topic 5-2 x\n",
        "@topic 1-3 x\n@topic 3-4 y\n", // overlap
    };
    for (const std::string& text : cases) {
        // Only HelpSourceError counts; any other exception type fails the case too, and the source
        // text is printed to tell which one it was.
        EXPECT_THROW(buildHelpFile({{"s.txt", text}}), HelpSourceError) << text;
    }
    // 72 characters of code page 437 fit exactly, whatever their UTF-8 length.
    std::string full;
    // Each shade is three bytes of UTF-8, so the line is 216 bytes long and still fills just one
    // record, as a byte-based length check would not allow.
    for (int i = 0; i < 72; ++i) {
        full += "\xE2\x96\x91"; // light shade
    }
    EXPECT_EQ(buildHelpFile({{"s.txt", "@topic 1-1 x\n" + full + "\n"}}), std::string(72, '\xB0'));
}

namespace {

/// `count` lines of text, "line 1", "line 2", ...; blank where `blanks` says.
std::string lines(int count, std::initializer_list<int> blanks = {}) {
    std::string text;
    // Counts from 1, as `blanks` does. Under a topic that starts at record 21, lines(20, {9, 10,
    // 11}) leaves records 29 to 31 blank.
    for (int i = 1; i <= count; ++i) {
        const bool blank = std::find(blanks.begin(), blanks.end(), i) != blanks.end();
        text += (blank ? std::string() : "line " + std::to_string(i)) + "\n";
    }
    return text;
}

using vesk::common::RecordRange;
using vesk::common::RecordRangeTable;
using vesk::common::ViewerLayout;

} // namespace

// Checked against the ranges the screens show: text stays within them, a
// window longer than its range shows blank lines below it, and every page
// as the viewer turns it carries text.
TEST(BuildHelp, ChecksTheTextAgainstTheRangesTheScreensShow) {
    // The second number is the first record after the range: {11, 18} covers records 11-17, as the
    // expected messages spell it.
    const RecordRange eight[] = {{11, 18, "the menu"}, {21, 41, "the entry"}};
    const RecordRange paged[] = {{1, 28, "the list"}, {31, 41, "the start"}};
    // Scroll8 is checked in pages of 8 records, so 21-40 splits into 21-28, 29-36 and 37-40.
    // Paged9 takes 9 at a time: 31-40 splits into 31-39 and the single record 40.
    const RecordRangeTable scrolling{"lunar", ViewerLayout::Scroll8, eight};
    const RecordRangeTable pages{"eclipses", ViewerLayout::Paged9, paged};
    // The extra range makes record 18 one that a screen shows, so its text is not refused as
    // unseen. The complaint left is that the menu's window of 8 records, 11-18, reaches one past
    // its 7-record range.
    const RecordRange eightAndNote[] = {eight[0], eight[1], {18, 19, "the note"}};
    const RecordRangeTable withNote{"lunar", ViewerLayout::Scroll8, eightAndNote};
    const struct {
        const char* what;
        RecordRangeTable table;
        std::string source;
        // Matched as a part of the error text, so a case may give only its telling piece.
        const char* message; ///< "" when the source passes
    } cases[] = {
        {"seven lines in 11-17", scrolling,
         "@topic 11-18 menu\n" + lines(7) + "@topic 21-40 entry\n" + lines(20), ""},
        {"text at the end record", scrolling,
         "@topic 11-18 menu\n" + lines(8) + "@topic 21-40 entry\n" + lines(20),
         "s.txt:9: text at record 18 lies outside lunar: the menu (records 11-17)"},
        {"text before the first record", scrolling,
         "@topic 10-17 menu\n" + lines(8) + "@topic 21-40 entry\n" + lines(20),
         "s.txt:2: text at record 10 lies outside lunar: the menu"},
        {"a topic no screen shows", scrolling,
         "@topic 11-17 menu\n" + lines(7) + "@topic 21-40 entry\n" + lines(20) +
             "@topic 50-51 lost\nx\n",
         "no screen shows records 50-51"},
        {"another topic below a short range", withNote,
         "@topic 11-17 menu\n" + lines(7) + "@topic 18-18 note\nnote\n" + "@topic 21-40 entry\n" +
             lines(20),
         "s.txt:10: the window of lunar: the menu (records 11-17) shows record 18 below the "
         "range, and it is not blank"},
        {"a window's middle page with five lines", scrolling,
         "@topic 11-17 menu\n" + lines(7) + "@topic 21-40 entry\n" + lines(20, {9, 10, 11}),
         "page 2 of lunar: the entry (records 21-40), records 29-36, holds 5 lines of text; "
         "a page before the last needs 6"},
        {"a short range with two lines", scrolling,
         "@topic 11-17 menu\n" + lines(2) + "@topic 21-40 entry\n" + lines(20),
         "page 1 of lunar: the menu (records 11-17), records 11-17, holds 2 lines of "
         "text; the last page needs 3"},
        {"three full pages", pages,
         "@topic 1-27 list\n" + lines(27, {7, 8, 9}) + "@topic 31-40 start\n" + lines(10), ""},
        {"an empty third page", pages,
         "@topic 1-27 list\n" + lines(18) + "@topic 31-40 start\n" + lines(10),
         "page 3 of eclipses: the list (records 1-27), records 19-27, holds 0 lines"},
        {"a last page of one record, blank", pages,
         "@topic 1-27 list\n" + lines(27) + "@topic 31-40 start\n" + lines(9),
         "page 2 of eclipses: the start (records 31-40), records 40-40, holds 0 lines of "
         "text; the last page needs 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const RecordRangeTable shown[] = {c.table};
        if (std::string(c.message).empty()) {
            EXPECT_NO_THROW(buildHelpFile({{"s.txt", c.source}}, shown));
            continue;
        }
        // Caught by hand, since EXPECT_THROW alone would not look at the message; ADD_FAILURE
        // reports a source that was accepted.
        try {
            buildHelpFile({{"s.txt", c.source}}, shown);
            ADD_FAILURE() << "no error";
        } catch (const HelpSourceError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
        // Reached only by the refused sources, as the passing ones have gone on to the next case.
        // It shows that the range table alone causes the refusal and that the source is otherwise
        // well formed.
        EXPECT_NO_THROW(buildHelpFile({{"s.txt", c.source}})); // no ranges, no such checks
    }
}

TEST(BuildHelp, DeliveredHelpFileHoldsTheMenuTopic) {
    std::ifstream in(VESK_BINARY_DIR "/delivered/VESK.HLP", std::ios::binary);
    ASSERT_TRUE(in) << "the build makes delivered/VESK.HLP";
    std::ostringstream bytes;
    bytes << in.rdbuf();
    const std::string file = bytes.str();
    // Whole records only. This and the next check stop the test early, so the substr below stays
    // inside the file.
    ASSERT_EQ(file.size() % 72, 0u);
    ASSERT_GE(file.size(), 16u * 72);
    // Bytes 72-143 are record 2.
    EXPECT_NE(file.substr(72, 72).find("main menu"), std::string::npos);
}

namespace {

// A file that cannot be opened comes back empty; the callers notice it through the size check or
// through recordOf, whose substr throws when the record starts past the end.
std::string deliveredFile(const std::string& name) {
    std::ifstream in(std::string(VESK_BINARY_DIR) + "/delivered/" + name, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

/// Record n (from 1) of a record file's bytes.
std::string recordOf(const std::string& file, long n) {
    // Record 122, for example, starts at byte 121 * 72 = 8712.
    return file.substr(static_cast<std::size_t>(n - 1) * 72, 72);
}

} // namespace

// The information pages: "Apparitions and disappearances" fills records
// 122-145 and "Drawing the Moon" 152-200, every line of them; the records
// around them are blank.
TEST(BuildHelp, DeliveredInformationPagesFillTheirRanges) {
    const std::string file = deliveredFile("dati.vsk");
    // Fatal on purpose of the loop below, which reads every record up to 200 and needs them all to
    // be there.
    ASSERT_EQ(file.size(), 200u * 72);
    EXPECT_NE(recordOf(file, 122).find("APPARITIONS AND DISAPPEARANCES"), std::string::npos);
    EXPECT_NE(recordOf(file, 152).find("DRAWING THE MOON"), std::string::npos);
    const std::string blank(72, ' ');
    for (long n = 1; n <= 200; ++n) {
        const bool inPage = (n >= 122 && n <= 145) || (n >= 152 && n <= 200);
        // Compares two truth values, so it catches both a blank line inside a page (record 145)
        // and stray text outside one (record 146).
        EXPECT_EQ(recordOf(file, n) != blank, inPage) << "record " << n;
    }
    // crescent's topics end before the records its windows show below
    // them: the printout of the range holds all the text the window shows.
    for (const long below : {418L, 558L}) {
        // The record has to exist and hold 72 blanks; a file that ended before it would not pass.
        EXPECT_EQ(recordOf(deliveredFile("VESK.HLP"), below), blank) << below;
    }
    // The help of features: records 71-80.
    const std::string help = deliveredFile("VESK.HLP");
    for (long n = 71; n <= 80; ++n) {
        EXPECT_NE(recordOf(help, n), blank) << "help record " << n;
    }
}

// The builder as the build runs it: a faulty source stops it with the
// source's name and line, a failure status, and no file written.
TEST(BuildHelp, TheToolStopsTheBuildOnAFaultySource) {
    // The process id keeps test processes running at the same time out of each other's directory.
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("build-help-test-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const struct {
        std::string source;
        const char* message;
    } cases[] = {
        {"@topic 152-153 x\n"
         "0123456789012345678901234567890123456789012345678901234567890123456789012\n",
         "page.txt:2: line of 73 characters (at most 72)"},
        {"@topic 1-1 x\nthe euro \xE2\x82\xAC sign\n", "page.txt:2:"},
        {"@topic 122-123 x\none\ntwo\nthree\n", "page.txt:4: topic of page.txt:1 holds more lines"},
        {"@topic 122-146 x\n@topic 146-201 y\n",
         "page.txt:2: records overlap the topic of page.txt:1"},
        {"@topic 122-145 x\n" + std::string(23, '\n') + "last\n",
         "page 1 of features: the page Drawing the Moon (records 152-200), records 152-164, "
         "holds 0 lines"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        const std::filesystem::path source = dir / "page.txt";
        const std::filesystem::path output = dir / "dati.vsk";
        // The cases share one directory, so an output left by an earlier case would spoil the
        // check that none was written.
        std::filesystem::remove(output);
        // Truncates the previous case's source, and the unnamed stream is closed before the tool
        // reads the file.
        std::ofstream(source, std::ios::binary) << c.source;
        // Changing into the directory lets the tool be given bare names, so its messages start
        // with "page.txt:" as expected. Errors are redirected because runCommand reads standard
        // output only.
        const vesk::commandline::CommandRun run = vesk::commandline::runCommand(
            "cd " + dir.string() + " && " VESK_BUILD_HELP " dati.vsk page.txt 2>&1");
        // Exactly 1, not just non-zero: a tool the shell cannot find would give 127.
        EXPECT_EQ(run.status, 1);
        EXPECT_NE(run.output.find(std::string("build-help: ") + c.message), std::string::npos)
            << run.output;
        EXPECT_FALSE(std::filesystem::exists(output));
    }
    // The checks in the loop are all non-fatal, so a failed one still lets the test get here and
    // clear up.
    std::filesystem::remove_all(dir);
}
