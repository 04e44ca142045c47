// The file rule across every kind of access: a name is used only when it is a
// regular file or links to one; links to FIFOs, sockets, devices and
// directories, dangling links and loops of links are refused by name for
// reading, writing, appending and rewriting, and the screen-save files are
// always made new. Nothing outside the run directory changes but the file a
// link to a regular file names.
#include "platform/files.hpp"
#include "tests/platform/machine_fixture.hpp"
#include "tests/support/special_files.hpp"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>

namespace vesk::platform {
namespace {

namespace fs = std::filesystem;

/// A scratch root holding the run directory (made current) and a folder
/// "outside" of things a link may point to.
class RunAndOutside {
  public:
    RunAndOutside() {
        std::string pattern = (fs::temp_directory_path() / "vesk-rules-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            std::abort();
        }
        root_ = pattern;
        fs::create_directory(run());
        fs::create_directory(outside());
        previous_ = fs::current_path();
        fs::current_path(run());
    }
    ~RunAndOutside() {
        fs::current_path(previous_);
        std::error_code ec;
        fs::remove_all(root_, ec);
    }
    fs::path run() const { return root_ / "run"; }
    fs::path outside() const { return root_ / "outside"; }

  private:
    fs::path root_, previous_;
};

std::string contentOf(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

/// Every entry under `folder` with its type and what identifies it (a
/// file's bytes, a link's target, a device's number), links not followed.
std::map<std::string, std::string> snapshotOf(const fs::path& folder) {
    std::map<std::string, std::string> entries;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(folder, ec);
         it != fs::recursive_directory_iterator(); it.increment(ec)) {
        const fs::path& path = it->path();
        struct stat info {};
        ::lstat(path.c_str(), &info);
        std::string what;
        if (S_ISLNK(info.st_mode)) {
            what = "link " + fs::read_symlink(path, ec).string();
        } else if (S_ISREG(info.st_mode)) {
            what = "file " + contentOf(path);
        } else if (S_ISDIR(info.st_mode)) {
            what = "directory";
        } else if (S_ISFIFO(info.st_mode)) {
            what = "fifo";
        } else if (S_ISSOCK(info.st_mode)) {
            what = "socket";
        } else {
            what = "device " + std::to_string(info.st_rdev);
        }
        entries[path.lexically_relative(folder).string()] = what;
    }
    return entries;
}

/// What stands under the name the access uses.
struct Kind {
    const char* what;
    /// Makes it under `name`, with its targets in `outside`; false when this
    /// user cannot make it (the case is skipped).
    std::function<bool(const std::string& name, const fs::path& outside)> make;
    bool followed = false; ///< a link to a regular file: the access goes through
};

const Kind kKinds[] = {
    {"a FIFO",
     [](const std::string& name, const fs::path&) { return vesk::testing::makeFifo(name); }},
    {"a link to a FIFO",
     [](const std::string& name, const fs::path& outside) {
         return vesk::testing::makeFifo(outside / "fifo") &&
                ::symlink((outside / "fifo").c_str(), name.c_str()) == 0;
     }},
    {"a link to a socket",
     [](const std::string& name, const fs::path& outside) {
         return vesk::testing::makeSocket(outside / "socket") &&
                ::symlink((outside / "socket").c_str(), name.c_str()) == 0;
     }},
    {"a link to a device",
     [](const std::string& name, const fs::path& outside) {
         return vesk::testing::makeDevice(outside / "device") &&
                ::symlink((outside / "device").c_str(), name.c_str()) == 0;
     }},
    {"a dangling link",
     [](const std::string& name, const fs::path& outside) {
         return ::symlink((outside / "missing").c_str(), name.c_str()) == 0;
     }},
    {"a loop of links",
     [](const std::string& name, const fs::path& outside) {
         return ::symlink((outside / "loopA").c_str(), name.c_str()) == 0 &&
                ::symlink((outside / "loopB").c_str(), (outside / "loopA").c_str()) == 0 &&
                ::symlink((outside / "loopA").c_str(), (outside / "loopB").c_str()) == 0;
     }},
    {"a directory",
     [](const std::string& name, const fs::path&) { return fs::create_directory(name); }},
    {"a link to a directory",
     [](const std::string& name, const fs::path& outside) {
         return fs::create_directory(outside / "folder") &&
                ::symlink((outside / "folder").c_str(), name.c_str()) == 0;
     }},
    {"a link to a regular file",
     [](const std::string& name, const fs::path& outside) {
         std::ofstream(outside / "file", std::ios::binary) << "outside";
         return ::symlink((outside / "file").c_str(), name.c_str()) == 0;
     },
     true},
};

/// One kind of access, on the name it uses.
struct Access {
    const char* what;
    const char* name;
    std::function<std::string(testing::HeadlessMachine&, const std::string& name)> run;
    /// The linked file's content after the access went through it (reads and
    /// saves leave it as it was).
    const char* linkedAfter;
    bool save = false; ///< a screen-save file: made new, never through a link
};

const Access kAccesses[] = {
    {"read", "DATA.DAT",
     [](testing::HeadlessMachine&, const std::string& name) { return readWholeFile(name); },
     "outside"},
    {"write", "DATA.DAT",
     [](testing::HeadlessMachine&, const std::string& name) {
         writeWholeFile(name, "new");
         return std::string();
     },
     "new"},
    {"append", "DATA.DAT",
     [](testing::HeadlessMachine&, const std::string& name) {
         appendToFile(name, "new");
         return std::string();
     },
     "outsidenew"},
    {"rewrite", "DATA.DAT",
     [](testing::HeadlessMachine& h, const std::string& name) {
         h.machine.rewriteFile(name, "new");
         return std::string();
     },
     "new"},
    {"save", "temp.tmp",
     [](testing::HeadlessMachine& h, const std::string& name) {
         h.machine.saveDisplay(name);
         return std::string();
     },
     "outside", true},
    {"save", "TMP.TMP",
     [](testing::HeadlessMachine& h, const std::string& name) {
         h.machine.saveDisplay(name);
         return std::string();
     },
     "outside", true},
    {"save", "scr.tmp",
     [](testing::HeadlessMachine& h, const std::string& name) {
         h.machine.saveDisplay(name);
         return std::string();
     },
     "outside", true},
};

TEST(FileRules, ALinkIsFollowedOnlyToARegularFile) {
    int casesRun = 0;
    for (const Access& access : kAccesses) {
        for (const Kind& kind : kKinds) {
            const std::string label =
                std::string(access.what) + " " + access.name + " on " + kind.what;
            RunAndOutside dirs;
            if (!kind.make(access.name, dirs.outside())) {
                continue; // a device needs a privileged user
            }
            ++casesRun;
            const auto outsideBefore = snapshotOf(dirs.outside());
            const auto runBefore = snapshotOf(dirs.run());
            testing::HeadlessMachine h;
            h.machine.print("a screen to save");
            // A save goes through nothing: the name becomes a file of its own,
            // except where a directory stands.
            const bool done =
                kind.followed || (access.save && std::string(kind.what) != "a directory");
            std::string result;
            try {
                result = access.run(h, access.name);
                EXPECT_TRUE(done) << label << ": not refused";
            } catch (const FileError& e) {
                EXPECT_FALSE(done) << label << ": " << e.what();
                EXPECT_NE(std::string(e.what()).find(access.name), std::string::npos)
                    << label << ": " << e.what();
                EXPECT_FALSE(e.reason.empty()) << label;
            }
            auto outsideExpected = outsideBefore;
            if (kind.followed) {
                outsideExpected["file"] = std::string("file ") + access.linkedAfter;
                if (std::string(access.what) == "read") {
                    EXPECT_EQ(result, "outside") << label;
                }
            }
            EXPECT_EQ(snapshotOf(dirs.outside()), outsideExpected) << label;
            auto runExpected = runBefore;
            if (access.save && done) {
                runExpected[access.name] = "file " + h.machine.displaySnapshot();
            }
            EXPECT_EQ(snapshotOf(dirs.run()), runExpected) << label;
        }
    }
    // Every case but the device runs for any user.
    EXPECT_GE(casesRun, static_cast<int>(std::size(kAccesses) * (std::size(kKinds) - 1)));
}

/// Files of the process may grow to `bytes` at most while it lives, as on a
/// disk that fills up (a write beyond fails with EFBIG instead of a signal).
class DiskFullAfter {
  public:
    explicit DiskFullAfter(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &previous_);
        previousSignal_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = previous_;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~DiskFullAfter() {
        ::setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousSignal_);
    }

  private:
    rlimit previous_{};
    void (*previousSignal_)(int) = nullptr;
};

TEST(FileRules, AWriteThatFailsLeavesNothingItBegan) {
    RunAndOutside dirs;
    std::ofstream("LOCALITA.ITA", std::ios::binary) << "the old list";
    testing::HeadlessMachine h;
    h.machine.print("a screen to save");
    {
        const DiskFullAfter full(100);
        EXPECT_THROW(h.machine.saveDisplay("temp.tmp"), FileError);
        EXPECT_THROW(h.machine.rewriteFile("LOCALITA.ITA", std::string(1000, 'x')), FileError);
        try {
            writeWholeFile("PRINTER.PRN", std::string(1000, 'x'));
            ADD_FAILURE() << "a write beyond the disk's room succeeded";
        } catch (const FileError& e) {
            EXPECT_EQ(e.reason, "the file is too large");
        }
    }
    // No save begun, no temporary of the rewrite; the old list whole.
    const std::map<std::string, std::string> expected{
        {"LOCALITA.ITA", "file the old list"}, {"PRINTER.PRN", "file " + std::string(100, 'x')}};
    EXPECT_EQ(snapshotOf(dirs.run()), expected);
}

} // namespace
} // namespace vesk::platform
