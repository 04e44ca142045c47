// The window's notices under SDL's dummy drivers: a printout or a saved
// screen is named over the bottom of the picture and in the title for four
// seconds, in the window's own pixels (the picture the program drew stays
// as it is), and Print Screen in the window saves the picture shown.
#include "platform/sdl/sdl_backend.hpp"

#include "platform/font.hpp"
#include "platform/machine.hpp"
#include "platform/picture_png.hpp"
#include "platform/sdl/notice_band.hpp"
#include "platform/sdl/picture_fit.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

namespace vesk::platform {
namespace {

namespace fs = std::filesystem;

struct NoSink : InputSink {
    void keyPressed(const std::string&) override {}
    void mouseState(int, int, int) override {}
    void quitRequested() override {}
};

Picture filled(std::uint32_t colour) {
    return {640, 480, std::vector<std::uint32_t>(640 * 480, colour)};
}

/// Window pixels inside `r` that differ from `colour`, and how many are white.
struct Count {
    long other = 0, white = 0;
};
Count countIn(const Picture& shown, const ScreenRect& r, std::uint32_t colour) {
    Count c;
    for (int y = r.y; y < r.y + r.height; ++y) {
        for (int x = r.x; x < r.x + r.width; ++x) {
            const std::uint32_t p = shown.pixels[static_cast<std::size_t>(y) * shown.width + x];
            c.other += p != colour;
            c.white += p == 0xFFFFFFu;
        }
    }
    return c;
}

TEST(NoticeBand, AWholeScaleLineOverTheBottomOfThePicture) {
    // At twice 640x480 the band is 48 pixels high at the picture's foot,
    // the glyphs drawn at twice their size; nothing outside it changes.
    const ScreenRect picture{160, 0, 1280, 960};
    const ScreenRect band = noticeBandRect(picture);
    EXPECT_EQ(band.x, 160);
    EXPECT_EQ(band.y, 912);
    EXPECT_EQ(band.width, 1280);
    EXPECT_EQ(band.height, 48);
    EXPECT_EQ(noticeBandRect({100, 0, 800, 600}).height, 24);

    const int width = 1600, height = 960;
    std::vector<std::uint32_t> frame(static_cast<std::size_t>(width) * height, 0x808080u);
    drawNoticeBand(frame.data(), width, height, width, picture, "Printed: a.pdf", fonts());
    long darkened = 0, white = 0, outside = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const std::uint32_t p = frame[static_cast<std::size_t>(y) * width + x];
            const bool inBand = x >= band.x && x < band.x + band.width && y >= band.y;
            if (!inBand) {
                outside += p != 0x808080u;
            } else {
                darkened += p == 0x202020u;
                white += p == 0xFFFFFFu;
            }
        }
    }
    EXPECT_EQ(outside, 0);
    EXPECT_GT(darkened, band.width * band.height * 8 / 10);
    // Every lit glyph pixel is a 2x2 block of white.
    long glyphPixels = 0;
    for (const char c : std::string("Printed: a.pdf")) {
        for (const std::uint8_t bits : fonts().glyph16(static_cast<std::uint8_t>(c))) {
            glyphPixels += __builtin_popcount(bits);
        }
    }
    EXPECT_EQ(white, glyphPixels * 4);
    // A text longer than the band is cut at its right margin.
    std::vector<std::uint32_t> narrow(640 * 480, 0);
    drawNoticeBand(narrow.data(), 640, 480, 640, {0, 0, 640, 480}, std::string(200, '#'), fonts());
    for (int y = 456; y < 480; ++y) {
        for (int x = 632; x < 640; ++x) {
            EXPECT_NE(narrow[static_cast<std::size_t>(y) * 640 + x], 0xFFFFFFu) << x << "," << y;
        }
    }
}

class Notice : public ::testing::Test {
  protected:
    void SetUp() override {
        ::setenv("SDL_VIDEODRIVER", "dummy", 1);
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        folder_ = fs::temp_directory_path() / ("vesk_notice_" + std::to_string(::getpid()));
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        ::setenv("XDG_CONFIG_HOME", folder_.c_str(), 1);
        before_ = fs::current_path();
        fs::current_path(folder_);
    }
    void TearDown() override {
        fs::current_path(before_);
        fs::remove_all(folder_);
    }
    fs::path folder_, before_;
};

TEST_F(Notice, APrintoutIsNamedOverThePictureForFourSeconds) {
    // An 800x600 window: the picture fills it, the band is its last 24 rows.
    SdlBackend window("skycalc", {-1, -1, 800, 600, false});
    window.setTitle("Vesk - skycalc");
    const Picture picture = filled(0x5555FFu);
    window.present(picture);
    const ScreenRect band = noticeBandRect(fitPictureRect(800, 600));
    const ScreenRect above{0, 0, 800, band.y};
    EXPECT_EQ(countIn(window.windowContents(), band, 0x5555FFu).other, 0);

    const auto printed = std::chrono::steady_clock::now();
    window.printerWrite("a line\r\n\f");
    const std::string notice = window.shownNotice();
    ASSERT_EQ(notice.rfind("Printed: printouts/", 0), 0u) << notice;
    EXPECT_EQ(window.shownTitle(), notice);
    Picture shown = window.windowContents();
    const Count inBand = countIn(shown, band, 0x5555FFu);
    EXPECT_EQ(inBand.other, static_cast<long>(band.width) * band.height) << "the band is dark";
    EXPECT_GT(inBand.white, 500) << "the file's name is written in it";
    EXPECT_EQ(countIn(shown, above, 0x5555FFu).other, 0);
    EXPECT_TRUE(window.screenshot().pixels == picture.pixels) << "the picture itself is untouched";
    // To be looked at: the window with its notice.
    const fs::path pictures = fs::path(VESK_BINARY_DIR) / "pictures";
    fs::create_directories(pictures);
    EXPECT_TRUE(writePicturePng((pictures / "window-notice.png").string(), shown));

    // A change of program keeps the notice; then it goes, and the title
    // comes back, once four seconds have passed (the wait wakes for it).
    window.beginProgram("menu");
    EXPECT_EQ(window.shownTitle(), notice);
    NoSink sink;
    window.pause(sink, 3.5);
    EXPECT_EQ(window.shownNotice(), notice);
    window.pause(sink, 0.6);
    EXPECT_GE(std::chrono::steady_clock::now() - printed, std::chrono::seconds(4));
    EXPECT_EQ(window.shownNotice(), "");
    EXPECT_EQ(window.shownTitle(), "Vesk - menu");
    EXPECT_EQ(countIn(window.frameShown(), band, 0x5555FFu).other, 0);
}

TEST_F(Notice, PrintScreenInTheWindowSavesThePictureShown) {
    SdlBackend window("features", {-1, -1, 800, 600, false});
    Machine machine(window);
    machine.setProgramName("features");
    machine.setScreenForm(ScreenForm::Vga16);
    machine.box(0, 0, 639, 479, 1, true);
    machine.circle(320, 240, 200, 14, 1);
    machine.locate(29, 2);
    machine.print("a screen to keep: the key line at the foot of the screen");
    for (const auto& [modifiers, scancode] : {std::pair{KMOD_NONE, SDL_SCANCODE_PRINTSCREEN},
                                              std::pair{KMOD_LCTRL, SDL_SCANCODE_F12}}) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.scancode = scancode;
        e.key.keysym.mod = static_cast<Uint16>(modifiers);
        SDL_PushEvent(&e);
        EXPECT_EQ(machine.waitInput(0.2), "") << "the program never sees the key";
    }
    std::vector<fs::path> saved;
    for (const auto& entry : fs::directory_iterator("printouts")) {
        saved.push_back(entry.path());
    }
    ASSERT_EQ(saved.size(), 2u);
    for (const fs::path& path : saved) {
        const Picture kept = loadPngPicture(path.string());
        EXPECT_EQ(kept.width, 640);
        EXPECT_EQ(kept.height, 480);
        EXPECT_TRUE(kept.pixels == window.screenshot().pixels) << path;
        EXPECT_NE(path.filename().string().find("_features"), std::string::npos) << path;
    }
    EXPECT_EQ(window.shownNotice().rfind("Saved: printouts/", 0), 0u) << window.shownNotice();
    // To be looked at: the window with the notice over the screen.
    const fs::path pictures = fs::path(VESK_BINARY_DIR) / "pictures";
    fs::create_directories(pictures);
    EXPECT_TRUE(
        writePicturePng((pictures / "window-saved-notice.png").string(), window.windowContents()));
}

} // namespace
} // namespace vesk::platform
