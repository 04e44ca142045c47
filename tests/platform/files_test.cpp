// Files of the current directory: comma-separated fields as the site file and
// the site list hold them, record files, case-free names, atomic rewrites.
#include "platform/files.hpp"
#include "platform/number_form.hpp"
#include "tests/support/special_files.hpp"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>

namespace vesk::platform {
namespace {

namespace fs = std::filesystem;

/// A scratch directory that is the current directory while the test runs.
class InScratchDirectory : public ::testing::Test {
  protected:
    // The directory name joins the test's name and the process number, so tests running side by
    // side do not share one. Anything left under that name is cleared first, and the old current
    // directory is noted before the change so that TearDown can return to it.
    void SetUp() override {
        previous_ = fs::current_path();
        dir_ = fs::temp_directory_path() /
               ("vesk_files_" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
                std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        fs::current_path(dir_);
    }
    // Steps out before deleting: otherwise the process would stand in a directory that no longer
    // exists, and the next SetUp could not ask for its current path.
    void TearDown() override {
        fs::current_path(previous_);
        fs::remove_all(dir_);
    }
    // Binary mode keeps CR LF as given. The stream is a temporary, closed at the end of the
    // statement, so the bytes are in the file before the next line of a test reads it.
    static void write(const std::string& name, const std::string& bytes) {
        std::ofstream(name, std::ios::binary) << bytes;
    }
    fs::path previous_, dir_;
};

// Blanks are skipped even between digits ("1 2 . 5" is 12.5), E and D in either case start an
// exponent, and reading stops at the first character that does not fit: "7x9" gives 7 and "1E"
// gives 1. Text with no number gives 0, not an error.
TEST(NumberReading, FollowsTheNumberReadingRule) {
    struct Case {
        const char* text;
        double value;
    } cases[] = {
        {"12.5", 12.5},   {".5", 0.5},       {"-.5", -0.5},  {"+3", 3},
        {"  -0.5", -0.5}, {"1 2 . 5", 12.5}, {"1.5E2", 150}, {"2.5d-1", 0.25},
        {"1E", 1},        {"7x9", 7},        {"", 0},        {"abc", 0},
        {"-", 0},         {"5.", 5},         {"1e+3", 1000}, {"3D2", 300},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(vesk::platform::readNumber(c.text), c.value) << '"' << c.text << '"';
    }
}

TEST(FieldReading, ReadsTheSiteFileLine) {
    FieldReader in("12.5,41.9,\"Roma      \",\"Vers.2.03\",12,1554.40414507772,"
                   "51.81347150259067,-1,\"NOPATH\"\r\n");
    EXPECT_FLOAT_EQ(static_cast<float>(in.readNumber()), 12.5f);
    EXPECT_FLOAT_EQ(static_cast<float>(in.readNumber()), 41.9f);
    EXPECT_EQ(in.readText(), "Roma      ");
    EXPECT_EQ(in.readText(), "Vers.2.03");
    EXPECT_EQ(in.readNumber(), 12);
    // The line holds 15 digits of a quotient that goes on, so this comparison allows a few units
    // in the last place where plain equality could fail.
    EXPECT_DOUBLE_EQ(in.readNumber(), 600000.0 / 386);
    EXPECT_DOUBLE_EQ(in.readNumber(), 20000.0 / 386);
    EXPECT_EQ(in.readNumber(), -1);
    EXPECT_FALSE(in.atEnd());
    EXPECT_EQ(in.readText(), "NOPATH");
    // The CR LF after the last field does not count as more input. Reading on then throws, unlike
    // readNumber on an empty text, which gives 0.
    EXPECT_TRUE(in.atEnd());
    EXPECT_THROW(in.readNumber(), FileError);
}

TEST(FieldReading, QuotedCommasLineEndsAndLooseFields) {
    // Site-list lines with CR LF, a lone LF and a lone CR; a quoted comma; an
    // unquoted name ending at the comma; blanks before fields; D exponents.
    FieldReader in("\"A,B       \",12.5,41.9\r\n"
                   "  Torino,  -.5, .5\n"
                   "\"X\",1.5D1,-2E-1\r"
                   "\"last\",0,0");
    // Quotes keep the comma and the trailing blanks as part of the name; the unquoted Torino below
    // loses the blanks before it.
    EXPECT_EQ(in.readText(), "A,B       ");
    EXPECT_DOUBLE_EQ(in.readNumber(), 12.5);
    EXPECT_DOUBLE_EQ(in.readNumber(), 41.9);
    EXPECT_EQ(in.readText(), "Torino");
    EXPECT_DOUBLE_EQ(in.readNumber(), -0.5);
    EXPECT_DOUBLE_EQ(in.readNumber(), 0.5);
    EXPECT_EQ(in.readText(), "X");
    EXPECT_DOUBLE_EQ(in.readNumber(), 15);
    EXPECT_DOUBLE_EQ(in.readNumber(), -0.2);
    EXPECT_EQ(in.readText(), "last");
    EXPECT_EQ(in.readNumber(), 0);
    // One field is still to come, and no line end follows it: the end of the input closes the last
    // field just as well.
    EXPECT_FALSE(in.atEnd());
    EXPECT_EQ(in.readNumber(), 0);
    EXPECT_TRUE(in.atEnd());
}

TEST(FieldReading, AShortFileEndsAfterItsLastField) {
    // Only the first five fields: the tolerant reader stops there.
    FieldReader in("0,0,\"\",\"\",13\r\n\x1a");
    // Counts 0, 0, two empty quoted texts and 13: an empty text is a field, while the closing
    // \x1a, the DOS end-of-file mark, is not. readText takes the numbers too, so a caller can
    // count fields without knowing their types.
    int read = 0;
    while (!in.atEnd()) {
        in.readText();
        ++read;
    }
    EXPECT_EQ(read, 5);
    EXPECT_TRUE(FieldReader("").atEnd());
    EXPECT_TRUE(FieldReader(" \r\n").atEnd());
    EXPECT_THROW(FieldReader("").readText(), FileError);
}

TEST(FieldWriting, WritesPlainDecimalsThatReadBackTheSame) {
    FieldWriter out;
    out.writeSingle(12.5f);
    // As a double this float is about 41.9000015, so writeSingle has to choose its digits by
    // single precision to give 41.9.
    out.writeSingle(41.9f);
    out.writeText("Roma      ");
    out.writeText("Vers.2.03");
    out.writeInteger(12);
    out.writeNumber(1554.40414507772);
    out.writeNumber(20000.0 / 386);
    out.writeInteger(-1);
    out.writeText("NOPATH");
    out.endLine();
    EXPECT_EQ(out.content(), "12.5,41.9,\"Roma      \",\"Vers.2.03\",12,1554.40414507772,"
                             "51.81347150259067,-1,\"NOPATH\"\r\n");

    // 1e-7 and 3e20 are here because common number formatting would give them an exponent. -0.0
    // passes the equality below although its sign is dropped, since -0.0 == 0.
    const double values[] = {-0.5, 0.1, -180, 1e-7, 123456789.125, -0.0, 3e20};
    for (double v : values) {
        FieldWriter w;
        w.writeNumber(v);
        EXPECT_EQ(w.content().find_first_of("eE+ "), std::string::npos) << w.content();
        EXPECT_EQ(FieldReader(w.content()).readNumber(), v) << w.content();
    }
    // Values that take 17 digits read back the same too.
    for (double v : {600000.0 / 386, 1.0 / 3, 2.0 / 3 * 1e-5}) {
        FieldWriter w;
        w.writeNumber(v);
        EXPECT_EQ(FieldReader(w.content()).readNumber(), v) << w.content();
    }
    FieldWriter w;
    w.writeSingle(-0.5f);
    w.writeNumber(-0.0);
    EXPECT_EQ(w.content(), "-0.5,0");
}

TEST_F(InScratchDirectory, NamesAreMatchedWithoutLetterCase) {
    write("COORDGEO", "1,2\r\n");
    // The name comes back as it stands in the directory. A name that matches nothing comes back as
    // given, so a caller can go on to create it.
    EXPECT_EQ(resolveFileName("coordgeo"), "COORDGEO");
    EXPECT_TRUE(fileExists("CoordGeo"));
    EXPECT_EQ(FieldReader::openFile("coordgeo").readNumber(), 1);
    EXPECT_EQ(resolveFileName("other"), "other");
    EXPECT_THROW(FieldReader::openFile("other"), FileError);
    EXPECT_TRUE(deleteFileNamed("Coordgeo"));
    EXPECT_FALSE(fs::exists("COORDGEO"));
    EXPECT_FALSE(deleteFileNamed("coordgeo"));
    fs::create_directory("TEMP.TMP");
    EXPECT_FALSE(deleteFileNamed("temp.tmp")); // directories are not deleted
    EXPECT_TRUE(fs::exists("TEMP.TMP"));
}

TEST_F(InScratchDirectory, RecordsAreReadByNumberAndPaddedWithBlanks) {
    std::string first = RecordFile::toRecord("first page line");
    std::string second = RecordFile::toRecord(std::string(80, 'x'));
    EXPECT_EQ(second, std::string(72, 'x'));
    // The file has 72 + 72 + 5 = 149 bytes. The unfinished third record still counts, and is
    // filled with blanks when read.
    write("VESK.HLP", first + second + "short");
    RecordFile file = RecordFile::open("Vesk.hlp");
    EXPECT_EQ(file.recordCount(), 3);
    EXPECT_EQ(file.readRecord(1), first);
    EXPECT_EQ(file.readRecord(2), second);
    EXPECT_EQ(file.readRecord(3), "short" + std::string(67, ' '));
    EXPECT_EQ(file.readRecord(4), std::string(72, ' '));
    // Numbers start at 1, and one outside the file gives a blank record instead of an error. The
    // huge number below is chosen for its offset: (n - 1) * 72 is 2^64 + 56, which wraps to 56,
    // inside the 149 bytes, so a test of the wrapped offset alone would accept it.
    EXPECT_EQ(file.readRecord(0), std::string(72, ' '));
    // A number whose offset wraps round the machine's words is beyond the end too.
    EXPECT_EQ(file.readRecord(256204778801521552L), std::string(72, ' '));
    // A missing record file is created empty.
    RecordFile created = RecordFile::open("dati.vsk");
    // Opening alone puts the file on disk, so a caller need not create it first.
    EXPECT_TRUE(fs::exists("dati.vsk"));
    EXPECT_EQ(created.recordCount(), 0);
    EXPECT_EQ(created.readRecord(122), std::string(72, ' '));
}

TEST_F(InScratchDirectory, AtomicRewriteReplacesTheFileUnderItsOwnName) {
    write("LOCALITA.ITA", "old content\r\n");
    rewriteFileAtomically("localita.ita", "new\r\n");
    // The listing shows two things at once: no temporary is left, and the lower-case name did not
    // make a second file beside LOCALITA.ITA.
    std::vector<std::string> names;
    for (const fs::directory_entry& e : fs::directory_iterator(".")) {
        names.push_back(e.path().filename().string());
    }
    EXPECT_EQ(names, std::vector<std::string>{"LOCALITA.ITA"}); // no temporary left
    EXPECT_EQ(readWholeFile("LOCALITA.ITA"), "new\r\n");
    rewriteFileAtomically("COORDGEO", "x");
    EXPECT_EQ(readWholeFile("coordgeo"), "x");
    // A missing folder is reported as a FileError; the rewrite does not create it.
    EXPECT_THROW(rewriteFileAtomically("no-such-dir/COORDGEO", "x"), FileError);
}

TEST_F(InScratchDirectory, AppendingCreatesThenExtends) {
    appendToFile("PRINTER.PRN", "a\r\n");
    // The literal is split after \x1b because a hex escape takes in every hex digit that follows,
    // and E and b are both hex digits.
    appendToFile("printer.prn", "\x1b"
                                "Eb\x0c");
    EXPECT_EQ(readWholeFile("PRINTER.PRN"), "a\r\n\x1b"
                                            "Eb\x0c");
    writeWholeFile("Printer.prn", "new");
    EXPECT_EQ(readWholeFile("PRINTER.PRN"), "new");
}

TEST_F(InScratchDirectory, OnlyRegularFilesAreReadAsFiles) {
    ASSERT_EQ(::mkfifo("COORDGEO", 0644), 0); // no writer: a plain open would wait forever
    ASSERT_TRUE(vesk::testing::makeSocket("socket"));
    fs::create_symlink("socket", "SOCKET.DAT");
    fs::create_directory("LOCALITA.ITA");
    for (const char* name : {"coordgeo", "socket.dat", "localita.ita"}) {
        // The name is taken, yet fileExists says false: it answers whether a regular file can be
        // reached there, so false does not mean the name is free to create.
        EXPECT_FALSE(fileExists(name)) << name;
        EXPECT_THROW(readWholeFile(name), FileError) << name;
        EXPECT_THROW(appendToFile(name, "x"), FileError) << name;
        EXPECT_THROW(writeWholeFile(name, "x"), FileError) << name;
    }
    // open creates a record file that is missing, so it must tell a name held by something else
    // from a missing one.
    EXPECT_THROW(RecordFile::open("socket.dat"), FileError);
    write("LINKED.DAT", "linked");
    fs::create_symlink("LINKED.DAT", "LINK.DAT");
    EXPECT_EQ(readWholeFile("link.dat"), "linked"); // a link to a file is that file
}

TEST_F(InScratchDirectory, AFileLargerThanAnyOfTheSuiteIsNotRead) {
    {
        std::ofstream out("HUGE.DAT", std::ios::binary);
        // Seeking past the end and putting one byte makes a file of 64 MiB + 2 bytes without
        // writing the rest. The block closes the stream, so the full size stands before the read.
        out.seekp((64 << 20) + 1);
        out.put('x');
    }
    EXPECT_THROW(readWholeFile("HUGE.DAT"), FileError);
}

TEST_F(InScratchDirectory, ALinkedFileIsRewrittenThroughItsLink) {
    fs::create_directory("elsewhere");
    write("elsewhere/SITE.DAT", "old");
    fs::create_symlink("elsewhere/SITE.DAT", "COORDGEO");
    rewriteFileAtomically("coordgeo", "new");
    // Renaming a new file over COORDGEO itself would turn the link into a regular file and leave
    // the old content in its target.
    EXPECT_TRUE(fs::is_symlink("COORDGEO"));
    EXPECT_EQ(readWholeFile("elsewhere/SITE.DAT"), "new");
    // Two entries here, the folder and the link, and one in the folder: no temporary stays on
    // either side of the link.
    EXPECT_EQ(std::distance(fs::directory_iterator("."), fs::directory_iterator{}), 2);
    EXPECT_EQ(std::distance(fs::directory_iterator("elsewhere"), fs::directory_iterator{}), 1);
}

TEST_F(InScratchDirectory, StaleTemporariesOfARewriteAreRemoved) {
    // A temporary is a dot, the file's name in any letter case, a dot and exactly six letters or
    // digits. 12345 is one short, and abc-ef has six characters but one is a hyphen.
    for (const char* name : {".COORDGEO.Ab3xY9", ".coordgeo.000000", ".COORDGEO.12345",
                             ".COORDGEO.abc-ef", ".OTHER.Ab3xY9", "COORDGEO"}) {
        write(name, "x");
    }
    // dir123 fits the pattern, but a directory is neither removed nor counted, so the result is 2.
    fs::create_directory(".COORDGEO.dir123");
    EXPECT_EQ(removeStaleRewrites("COORDGEO"), 2);
    EXPECT_FALSE(fs::exists(".COORDGEO.Ab3xY9"));
    EXPECT_FALSE(fs::exists(".coordgeo.000000"));
    for (const char* kept :
         {".COORDGEO.12345", ".COORDGEO.abc-ef", ".OTHER.Ab3xY9", "COORDGEO", ".COORDGEO.dir123"}) {
        EXPECT_TRUE(fs::exists(kept)) << kept;
    }
}

} // namespace
} // namespace vesk::platform
