// The Machine's file accesses: each read and write is asked of the backend
// first, and one it refuses fails as the disk would, leaving the file as it
// was.
#include "tests/platform/machine_fixture.hpp"

#include "platform/files.hpp"
#include "platform/picture_png.hpp"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

namespace vesk::platform::testing {
namespace {

// Tests drive a Machine's file calls in a temporary working folder while the headless backend is
// told to refuse a set number of them. ScratchFolder enters a folder named by process id, so bare
// names such as DATA.TXT land there; it has to exist before a test writes its files. On
// destruction it returns to the previous folder first and then deletes its own. The read test
// retries after a refusal, and the write test compares the old bytes.
struct ScratchFolder {
    ScratchFolder()
        : path(std::filesystem::temp_directory_path() /
               ("vesk_machine_files_" + std::to_string(::getpid()))),
          before(std::filesystem::current_path()) {
        std::filesystem::create_directories(path);
        std::filesystem::current_path(path);
    }
    ~ScratchFolder() {
        std::filesystem::current_path(before);
        std::filesystem::remove_all(path);
    }
    std::filesystem::path path, before;
};

void writeBytes(const std::string& name, const std::string& bytes) {
    std::ofstream(name, std::ios::binary) << bytes;
}

TEST(MachineFiles, EveryReadIsAskedOfTheBackend) {
    ScratchFolder folder;
    // Record 2 begins at offset 72, right after the filler, and 72 + 6 = 78 is the size the first
    // read expects.
    writeBytes("DATA.TXT", std::string(72, 'r') + "second");
    HeadlessMachine h;
    Machine& m = h.machine;
    m.setScreenForm(ScreenForm::Vga16);
    m.saveDisplay("SCREEN.TMP");
    ASSERT_TRUE(writePicturePng("STRIP.PNG", m.composePicture()));
    const std::function<bool()> reads[] = {
        [&] { return m.readFile("data.txt").size() == 78; },
        [&] { return m.openRecordFile("DATA.TXT").readRecord(2).substr(0, 6) == "second"; },
        [&] { return !m.loadBlock("STRIP.PNG").pixels.empty(); },
        [&] {
            m.restoreDisplay("SCREEN.TMP");
            return true;
        },
    };
    for (const FileAnswer answer : {FileAnswer::NotPermitted, FileAnswer::Fail}) {
        for (std::size_t i = 0; i < std::size(reads); ++i) {
            SCOPED_TRACE(i);
            // One refusal is armed, so the first call below uses it up and the repeat succeeds. It
            // may surface as a FileError or as an empty or wrong result; both count.
            h.backend.refuseFileReads(1, answer);
            bool refused = false;
            try {
                refused = !reads[i]();
            } catch (const FileError& e) {
                refused = true;
                EXPECT_FALSE(e.writeNotPermitted);
            }
            EXPECT_TRUE(refused);
            EXPECT_TRUE(reads[i]()); // the next read is allowed
        }
    }
    // A refusal of one file leaves the others readable.
    h.backend.refuseFileReads(1, FileAnswer::NotPermitted, "SCREEN.TMP");
    EXPECT_TRUE(reads[0]());
    EXPECT_THROW(m.restoreDisplay("SCREEN.TMP"), FileError);
}

TEST(MachineFiles, ARefusedWriteLeavesTheFileAsItWas) {
    ScratchFolder folder;
    writeBytes("SCREEN.TMP", "old");
    writeBytes("LIST.TXT", "old");
    HeadlessMachine h;
    for (const FileAnswer answer : {FileAnswer::NotPermitted, FileAnswer::Fail}) {
        // Two refusals cover one pass: the first meets saveDisplay, the second rewriteFile. None
        // is left after the loop, so the last rewrite goes through.
        h.backend.refuseFileWrites(2, answer);
        try {
            h.machine.saveDisplay("SCREEN.TMP");
            ADD_FAILURE() << "the display was saved";
        } catch (const FileError& e) {
            // Only the NotPermitted answer sets the flag; a plain Fail must leave it false.
            EXPECT_EQ(e.writeNotPermitted, answer == FileAnswer::NotPermitted);
        }
        EXPECT_THROW(h.machine.rewriteFile("LIST.TXT", "new"), FileError);
        EXPECT_EQ(readWholeFile("SCREEN.TMP"), "old");
        EXPECT_EQ(readWholeFile("LIST.TXT"), "old");
    }
    h.machine.rewriteFile("LIST.TXT", "new");
    EXPECT_EQ(readWholeFile("LIST.TXT"), "new");
}

} // namespace
} // namespace vesk::platform::testing
