// The window itself, under SDL's dummy video and audio drivers: open, draw,
// injected keys and mouse through to the Machine, waits, sound, printer,
// full screen, close.
#include "platform/sdl/sdl_backend.hpp"

#include "platform/machine.hpp"
#include "platform/sdl/picture_fit.hpp"
#include "tests/support/special_files.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>
#include <thread>

namespace vesk::platform {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

/// Records what the backend delivers.
struct RecordingSink : InputSink {
    std::vector<std::string> keys;
    int x = -1, y = -1, buttons = 0;
    int wheel = 0;
    bool quit = false;
    void mouseWheel(int steps) override { wheel += steps; }
    void keyPressed(const std::string& key) override { keys.push_back(key); }
    void mouseState(int px, int py, int b) override {
        x = px;
        y = py;
        buttons = b;
    }
    void quitRequested() override { quit = true; }
};

void pushKey(SDL_Scancode scancode, SDL_Keycode keycode, Uint16 modifiers = KMOD_NONE) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.state = SDL_PRESSED;
    e.key.keysym.scancode = scancode;
    e.key.keysym.sym = keycode;
    e.key.keysym.mod = modifiers;
    ASSERT_EQ(SDL_PushEvent(&e), 1);
}

void pushText(const char* text) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    std::strncpy(e.text.text, text, sizeof e.text.text - 1);
    ASSERT_EQ(SDL_PushEvent(&e), 1);
}

void pushMouseMotion(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    ASSERT_EQ(SDL_PushEvent(&e), 1);
}

void pushButton(bool down, Uint8 button, int x, int y) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = button;
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = x;
    e.button.y = y;
    ASSERT_EQ(SDL_PushEvent(&e), 1);
}

void pushWheel(int y, bool flipped = false) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.y = y;
    e.wheel.direction = flipped ? SDL_MOUSEWHEEL_FLIPPED : SDL_MOUSEWHEEL_NORMAL;
    ASSERT_EQ(SDL_PushEvent(&e), 1);
}

void pushPointerCrossing(bool entered) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = entered ? SDL_WINDOWEVENT_ENTER : SDL_WINDOWEVENT_LEAVE;
    ASSERT_EQ(SDL_PushEvent(&e), 1);
}

void pushQuit() {
    SDL_Event e{};
    e.type = SDL_QUIT;
    ASSERT_EQ(SDL_PushEvent(&e), 1);
}

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

class WindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ::setenv("SDL_VIDEODRIVER", "dummy", 1);
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        // The window's settings file goes to a folder of the test's own.
        configHome_ = fs::temp_directory_path() / ("vesk_config_" + std::to_string(::getpid()));
        fs::remove_all(configHome_);
        ::setenv("XDG_CONFIG_HOME", configHome_.c_str(), 1);
    }
    void TearDown() override { fs::remove_all(configHome_); }
    fs::path configHome_;
    /// A 1000x600 window: the 4:3 picture stands at x 100..899.
    static WindowPlacement wideWindow() { return {-1, -1, 1000, 600, false}; }
};

TEST_F(WindowTest, OpensDrawsMapsInjectedKeysAndCloses) {
    SdlBackend window("smoke", wideWindow());
    Picture picture;
    picture.width = 640;
    picture.height = 480;
    for (int y = 0; y < 480; ++y) {
        for (int x = 0; x < 640; ++x) {
            picture.pixels.push_back(static_cast<std::uint32_t>((x * 0x010203u) ^ (y << 8)) &
                                     0xFFFFFFu);
        }
    }
    window.present(picture);
    const Picture shot = window.screenshot();
    EXPECT_EQ(shot.width, 640);
    EXPECT_EQ(shot.height, 480);
    EXPECT_TRUE(shot.pixels == picture.pixels) << "the window does not show the picture's pixels";

    // At 1.25 times (640x480 in the 800x600 of a 1000x600 window) the
    // picture is scaled sharply: each one-pixel stroke comes out with the
    // same ink, 1.25 window pixels of it, where nearest neighbour would
    // draw some one and some two pixels wide; the bars stay black.
    {
        Picture strokes{640, 480, std::vector<std::uint32_t>(640 * 480, 0)};
        for (int y = 0; y < 480; ++y) {
            for (int x = 4; x < 640; x += 8) {
                strokes.pixels[y * 640 + x] = 0xFFFFFF;
            }
        }
        window.present(strokes);
        const Picture shown = window.windowContents();
        ASSERT_EQ(shown.width, 1000);
        ASSERT_EQ(shown.height, 600);
        const ScreenRect rect = fitPictureRect(1000, 600);
        int litBars = 0;
        double leastInk = 1e9, mostInk = 0;
        for (int wy = 0; wy < 600; wy += 7) {
            const std::uint32_t* row = &shown.pixels[static_cast<std::size_t>(wy) * 1000];
            for (int wx = 0; wx < 1000; ++wx) {
                litBars += (wx < rect.x || wx >= rect.x + rect.width) && row[wx] != 0;
            }
            for (int x = 4; x < 640; x += 8) {
                // The stroke's window columns and a margin either side.
                double ink = 0;
                for (int wx = rect.x + (x - 2) * 5 / 4; wx < rect.x + (x + 3) * 5 / 4; ++wx) {
                    ink += (row[wx] & 0xFF) / 255.0;
                }
                leastInk = std::min(leastInk, ink);
                mostInk = std::max(mostInk, ink);
            }
        }
        EXPECT_EQ(litBars, 0);
        EXPECT_NEAR(leastInk, 1.25, 0.02);
        EXPECT_NEAR(mostInk, 1.25, 0.02);
    }
    window.present(picture);

    // Several keys within one frame: none lost, in order.
    pushKey(SDL_SCANCODE_F3, SDLK_F3, KMOD_LSHIFT);
    pushText("q");
    pushKey(SDL_SCANCODE_LSHIFT, SDLK_LSHIFT, KMOD_LSHIFT); // a modifier alone: nothing
    pushText("Q");
    pushKey(SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER);
    RecordingSink sink;
    for (int poll = 0; poll < 10 && sink.keys.size() < 4; ++poll) {
        window.pumpInput(sink, 0.5);
    }
    EXPECT_EQ(sink.keys, (std::vector<std::string>{extendedKey(86), "q", "Q", "\r"}));
    EXPECT_FALSE(sink.quit);

    pushQuit();
    window.pumpInput(sink, 0.5);
    EXPECT_TRUE(sink.quit);
}

TEST_F(WindowTest, KeysTypedFasterThanReadAreNotLost) {
    // Far more keys than the keyboard buffer holds arrive at once (a fast
    // typist while the program redraws, a tool that types): the program
    // reads every one, in order.
    SdlBackend window("typist", wideWindow());
    Machine machine(window);
    const std::string typed = "the quick brown fox jumps over the lazy dog 0123456789";
    for (const char c : typed) {
        pushText(std::string(1, c).c_str());
    }
    std::string read;
    for (std::size_t poll = 0; poll < 4 * typed.size() && read.size() < typed.size(); ++poll) {
        read += machine.inkey();
    }
    EXPECT_EQ(read, typed);
}

TEST_F(WindowTest, AltWithALetterIsItsAltCodeAndTypesNothing) {
    SdlBackend window("alt", wideWindow());
    Machine machine(window);
    pushKey(SDL_SCANCODE_D, SDLK_d, KMOD_LALT);
    pushText("d"); // what the desktop sends for Alt+D as well
    pushKey(SDL_SCANCODE_E, SDLK_e);
    pushText("e");
    EXPECT_EQ(machine.waitKey(), extendedKey(32));
    EXPECT_EQ(machine.waitKey(), "e");
    EXPECT_EQ(machine.inkey(), "");
}

TEST_F(WindowTest, WaitsBlockUntilInputOrDeadline) {
    SdlBackend window("waits", wideWindow());
    RecordingSink sink;
    auto start = Clock::now();
    window.pumpInput(sink, 0.08);
    const double waited = secondsSince(start);
    EXPECT_GE(waited, 0.075);
    EXPECT_LT(waited, 0.5);

    start = Clock::now();
    pushText("k");
    window.pumpInput(sink, 5.0);
    EXPECT_LT(secondsSince(start), 0.5) << "a pending key ends the wait";
    EXPECT_EQ(sink.keys, std::vector<std::string>{"k"});

    // A pause lets its whole time pass and delivers what arrives meanwhile.
    pushText("p");
    start = Clock::now();
    window.pause(sink, 0.1);
    EXPECT_GE(secondsSince(start), 0.095);
    EXPECT_EQ(sink.keys.back(), "p");

    // Once the window is closed no wait holds the program up.
    pushQuit();
    start = Clock::now();
    window.pause(sink, 5.0);
    window.pumpInput(sink, 5.0);
    EXPECT_LT(secondsSince(start), 0.5);
    EXPECT_TRUE(sink.quit);
}

TEST_F(WindowTest, MouseButtonsReachThePollOneAtATime) {
    SdlBackend window("mouse", wideWindow());
    window.present({640, 480, std::vector<std::uint32_t>(640 * 480)});
    RecordingSink sink;
    // A click shorter than a poll: press and release are seen separately.
    pushButton(true, SDL_BUTTON_LEFT, 500, 300);
    pushButton(false, SDL_BUTTON_LEFT, 500, 300);
    window.pumpInput(sink, 0.1);
    EXPECT_EQ(sink.buttons, 1);
    EXPECT_EQ(sink.x, 320);
    EXPECT_EQ(sink.y, 240);
    window.pumpInput(sink, 0.1);
    EXPECT_EQ(sink.buttons, 0);
    pushButton(true, SDL_BUTTON_RIGHT, 0, 0);
    window.pumpInput(sink, 0.1);
    EXPECT_EQ(sink.buttons, 2);
    EXPECT_EQ(sink.x, 0); // in the black bar left of the picture: its edge
}

TEST_F(WindowTest, AQuickClickIsSeenByALoopOfKeyAndMouseReads) {
    // Press and release arrive together (a tool, a tap, a busy moment);
    // the program's loop reads a key, then the mouse, as the menus do.
    SdlBackend window("click", wideWindow());
    Machine machine(window);
    machine.setScreenForm(ScreenForm::Vga16);
    machine.idle();
    for (const Uint8 button : {SDL_BUTTON_LEFT, SDL_BUTTON_RIGHT}) {
        pushButton(true, button, 500, 300);
        pushButton(false, button, 500, 300);
        std::vector<int> seen;
        for (int pass = 0; pass < 500 && (seen.empty() || seen.back() != 0); ++pass) {
            EXPECT_EQ(machine.inkey(), "");
            int function = 3, buttons = 0, x = 0, y = 0;
            machine.mouseDriver(function, buttons, x, y);
            if (seen.empty() ? buttons != 0 : buttons != seen.back()) {
                seen.push_back(buttons);
            }
        }
        EXPECT_EQ(seen, (std::vector<int>{button == SDL_BUTTON_LEFT ? 1 : 2, 0}));
    }
}

TEST_F(WindowTest, MachineInTheWindow) {
    SdlBackend window("machine", wideWindow());
    Machine machine(window);
    machine.setScreenForm(ScreenForm::Text);
    machine.print("Press a key");
    pushText("x");
    EXPECT_EQ(machine.waitKey(), "x");
    // The window shows exactly the Machine's picture.
    const Picture shot = window.screenshot();
    const Picture composed = machine.composePicture();
    EXPECT_EQ(shot.width, 640);
    EXPECT_EQ(shot.height, 400);
    EXPECT_TRUE(shot.pixels == composed.pixels);

    // F2 through the trap, arrows as extended keys.
    bool trapped = false;
    machine.setTrap(TrapKey::F2, [&] { trapped = true; });
    machine.enableTrap(TrapKey::F2, true);
    pushKey(SDL_SCANCODE_F2, SDLK_F2);
    pushKey(SDL_SCANCODE_DOWN, SDLK_DOWN);
    EXPECT_EQ(machine.waitKey(), extendedKey(scan::Down));
    EXPECT_TRUE(trapped);

    pushQuit();
    EXPECT_THROW(machine.waitKey(), ProgramExit);
}

TEST_F(WindowTest, TheWheelReachesTheMachineInNotchesTowardsTheUser) {
    SdlBackend window("wheel", wideWindow());
    RecordingSink sink;
    pushWheel(-2); // two notches towards the user (SDL: negative)
    window.pumpInput(sink, 0.05);
    EXPECT_EQ(sink.wheel, 2);
    pushWheel(-1, true); // "natural" scrolling: SDL reports it inverted
    pushWheel(3);
    window.pumpInput(sink, 0.05);
    window.pumpInput(sink, 0.05);
    EXPECT_EQ(sink.wheel, 2 - 1 - 3);
    EXPECT_TRUE(sink.keys.empty()) << "the wheel is no key";
    Machine machine(window);
    pushWheel(-4);
    machine.idle();
    EXPECT_EQ(machine.takeWheelSteps(), 4);
    EXPECT_EQ(machine.takeWheelSteps(), 0);
}

TEST_F(WindowTest, ThePointerIsDrawnOnlyWhileThePersonsIsOverTheWindow) {
    SdlBackend window("pointer", wideWindow());
    Machine machine(window);
    machine.setScreenForm(ScreenForm::Text);
    int function = 1, buttons = 0, x = 0, y = 0;
    machine.mouseDriver(function, buttons, x, y); // show the pointer
    machine.idle();
    const Picture withPointer = window.screenshot();
    // A change is shown at the poll after the one that brought it.
    pushPointerCrossing(false);
    machine.idle();
    machine.idle();
    const Picture without = window.screenshot();
    EXPECT_FALSE(without.pixels == withPointer.pixels);
    pushPointerCrossing(true);
    machine.idle();
    machine.idle();
    EXPECT_TRUE(window.screenshot().pixels == withPointer.pixels);
}

TEST_F(WindowTest, AKeyIsOnTheScreenWithinAFrame) {
    // A key typed while the program waits: from its event to the frame that
    // shows it, in the median of 21 presses, under a 60 Hz frame.
    SdlBackend window("latency", wideWindow());
    Machine machine(window);
    machine.setScreenForm(ScreenForm::Text);
    Clock::time_point shown;
    window.setFrameObserver([&] { shown = Clock::now(); });
    std::vector<double> latencies;
    for (int i = 0; i < 21; ++i) {
        Clock::time_point pressed;
        std::thread typist([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(3));
            pressed = Clock::now();
            pushText("k");
        });
        machine.locate(1, 1 + i);
        machine.print(machine.waitKey());
        machine.idle();
        typist.join();
        latencies.push_back(std::chrono::duration<double>(shown - pressed).count());
    }
    std::sort(latencies.begin(), latencies.end());
    EXPECT_GT(latencies[10], 0.0);
    EXPECT_LT(latencies[10], 1 / 60.0);
    EXPECT_EQ(machine.cellAt(1, 21).code, 'k');
}

TEST_F(WindowTest, MouseInEachFormsDriverSpace) {
    SdlBackend window("forms", wideWindow());
    Machine machine(window);
    struct Case {
        ScreenForm form;
        int windowX, windowY;
        int x, y;
    };
    const Case cases[] = {
        {ScreenForm::Vga16, 500, 300, 320, 240}, {ScreenForm::Vga16, 899, 599, 639, 479},
        {ScreenForm::Text, 500, 300, 320, 96}, // virtual 640x200, on the 8-pixel grid
        {ScreenForm::Text, 899, 599, 632, 192},  {ScreenForm::TwoColour, 500, 300, 320, 96},
        {ScreenForm::TwoColour, 130, 40, 24, 8},
    };
    for (const Case& c : cases) {
        machine.setScreenForm(c.form);
        int function = 1, buttons = 0, x = 0, y = 0;
        machine.mouseDriver(function, buttons, x, y);
        machine.idle(); // the form's picture reaches the window
        pushMouseMotion(c.windowX, c.windowY);
        function = 3;
        machine.mouseDriver(function, buttons, x, y);
        EXPECT_EQ(x, c.x) << "form " << static_cast<int>(c.form);
        EXPECT_EQ(y, c.y) << "form " << static_cast<int>(c.form);
    }
    // Limits of functions 7 and 8 hold the pointer in.
    machine.setScreenForm(ScreenForm::Vga16);
    machine.idle();
    int function = 7, buttons = 0, x = 100, y = 200;
    machine.mouseDriver(function, buttons, x, y);
    function = 8, x = 50, y = 60;
    machine.mouseDriver(function, buttons, x, y);
    pushMouseMotion(899, 599);
    function = 3;
    machine.mouseDriver(function, buttons, x, y);
    EXPECT_EQ(x, 200);
    EXPECT_EQ(y, 60);
    // The pointer the driver shows is in the window's picture, where it is.
    machine.idle();
    const Picture shot = window.screenshot();
    EXPECT_TRUE(shot.pixels == machine.composePicture().pixels);
    function = 2;
    machine.mouseDriver(function, buttons, x, y);
    machine.idle();
    EXPECT_FALSE(shot.pixels == window.screenshot().pixels) << "hiding the pointer changes nothing";
}

TEST_F(WindowTest, TonesLastTheirTimeWithOrWithoutAudio) {
    for (const char* audioDriver : {"dummy", "no-such-driver"}) {
        ::setenv("SDL_AUDIODRIVER", audioDriver, 1);
        SdlBackend window("sound", wideWindow());
        Machine machine(window);
        auto start = Clock::now();
        machine.tone(440, 3.64); // 0.2 s
        const double toneSeconds = secondsSince(start);
        EXPECT_GE(toneSeconds, 0.195) << audioDriver;
        EXPECT_LT(toneSeconds, 0.6) << audioDriver;
        start = Clock::now();
        machine.play("t255 l64 cde");
        EXPECT_GT(secondsSince(start), 0.02) << audioDriver;
        pushText("z");
        machine.beep(); // keys typed during a tone stay in the buffer
        EXPECT_EQ(machine.inkey(), "z");
    }
}

TEST_F(WindowTest, WithoutAudioABeepFlashesTheBorderForATenthOfASecond) {
    for (const char* audioDriver : {"no-such-driver", "dummy"}) {
        SCOPED_TRACE(audioDriver);
        ::setenv("SDL_AUDIODRIVER", audioDriver, 1);
        SdlBackend window("flash", wideWindow());
        window.present(Picture{640, 480, std::vector<std::uint32_t>(640 * 480, 0x0000AA)});
        // Each frame shown: whether its corner (in the bar) and the middle of
        // its top edge (over the picture) were lit, and when.
        struct Frame {
            bool corner, edge;
            Clock::time_point at;
        };
        std::vector<Frame> frames;
        window.setFrameObserver([&] {
            const Picture f = window.frameShown();
            frames.push_back({f.pixels[0] == 0xFFFFFF, f.pixels[500] == 0xFFFFFF, Clock::now()});
        });
        Machine machine(window);
        const auto start = Clock::now();
        machine.beep();
        window.setFrameObserver({});
        const auto lit = std::find_if(frames.begin(), frames.end(),
                                      [](const Frame& f) { return f.corner && f.edge; });
        if (std::string(audioDriver) == "dummy") {
            EXPECT_EQ(lit, frames.end()) << "a beep that sounds does not flash";
            continue;
        }
        ASSERT_NE(lit, frames.end());
        const auto dark = std::find_if(lit, frames.end(), [](const Frame& f) { return !f.corner; });
        ASSERT_NE(dark, frames.end()) << "the border goes dark again";
        const double litSeconds = std::chrono::duration<double>(dark->at - lit->at).count();
        EXPECT_GE(litSeconds, 0.095);
        EXPECT_LT(litSeconds, 0.2);
        EXPECT_GE(secondsSince(start), 0.245) << "the beep still lasts its quarter second";
    }
}

TEST_F(WindowTest, EachPrintoutBecomesAPdfFileNamedInTheTitle) {
    const fs::path folder =
        fs::temp_directory_path() / ("vesk_printer_" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    const fs::path before = fs::current_path();
    fs::current_path(folder);
    {
        SdlBackend window("sky calc", wideWindow());
        window.setTitle("Vesk - sky calc");
        window.printerWrite("\x1b"
                            "EBold\x1b"
                            "F\r\n");
        EXPECT_FALSE(fs::exists("printouts")) << "a printout is written at its form feed";
        window.printerWrite("page\f");
        window.printerWrite("second printout\r\n\f");
        ASSERT_TRUE(fs::is_directory("printouts"));
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator("printouts")) {
            names.push_back(entry.path().filename().string());
        }
        ASSERT_EQ(names.size(), 2u);
        // YYYY-MM-DD_HH-MM-SS_sky_calc.pdf; a second one within the same
        // second gets "-2".
        const std::regex pattern(R"(\d{4}-\d\d-\d\d_\d\d-\d\d-\d\d_sky_calc(-2)?\.pdf)");
        for (const std::string& name : names) {
            EXPECT_TRUE(std::regex_match(name, pattern)) << name;
        }
        const std::string title = window.shownTitle();
        ASSERT_EQ(title.rfind("Printed: printouts/", 0), 0u) << title;
        EXPECT_TRUE(fs::exists(title.substr(9))) << title;
        window.setTitle("Vesk - next");
        EXPECT_EQ(window.shownTitle(), title) << "the file stays named for a few seconds";
        // A printout cut short by the end of the program is written too.
        window.printerWrite("no form feed");
    }
    std::size_t count = 0;
    for (const auto& entry : fs::directory_iterator("printouts")) {
        count += entry.path().extension() == ".pdf";
    }
    EXPECT_EQ(count, 3u);
    EXPECT_FALSE(fs::exists("PRINTER.PRN"));
    // A printout that cannot be written says so in the title.
    fs::remove_all("printouts");
    std::ofstream("printouts") << "a file in the folder's place";
    {
        SdlBackend window("blocked", wideWindow());
        window.printerWrite("text\r\n\f");
        EXPECT_EQ(window.shownTitle().rfind("Printout not written: printouts: ", 0), 0u)
            << window.shownTitle();
    }
    fs::current_path(before);
    fs::remove_all(folder);
}

TEST_F(WindowTest, SizePlaceAndFullScreenAreKeptBetweenSessions) {
    {
        SdlBackend first("first", {-1, -1, 720, 540, false});
        RecordingSink sink;
        pushKey(SDL_SCANCODE_RETURN, SDLK_RETURN, KMOD_LALT);
        first.pumpInput(sink, 0.05);
        ASSERT_TRUE(first.fullscreen());
    }
    std::ostringstream saved;
    saved << std::ifstream(configHome_ / "vesk" / "window.conf").rdbuf();
    EXPECT_NE(saved.str().find("width=720\nheight=540\nfullscreen=1\n"), std::string::npos)
        << saved.str();
    {
        // A program started by a person hands on no placement: the last one's.
        SdlBackend next("next", {});
        EXPECT_TRUE(next.fullscreen());
        EXPECT_EQ(next.placement().width, 720);
        EXPECT_EQ(next.placement().height, 540);
    }
    // A placement handed on by the program before wins over the file, and
    // the window never opens smaller than 640x480.
    SdlBackend handed("handed", {-1, -1, 300, 200, false});
    EXPECT_FALSE(handed.fullscreen());
    EXPECT_EQ(handed.placement().width, 640);
    EXPECT_EQ(handed.placement().height, 480);
}

TEST_F(WindowTest, ASettingsFileThatIsNoFileLeavesTheDefaultsAndStays) {
    // A FIFO would hold the window up before it appears, a link to a
    // socket or a huge file would be read without end.
    const fs::path folder = configHome_ / "vesk";
    const fs::path settings = folder / "window.conf";
    struct Case {
        const char* what;
        std::function<void()> make;
        bool fifoAfter; ///< the FIFO itself is still there afterwards
    };
    const Case cases[] = {
        {"a FIFO", [&] { ASSERT_TRUE(vesk::testing::makeFifo(settings)); }, true},
        {"a link to a socket",
         [&] {
             ASSERT_TRUE(vesk::testing::makeSocket(folder / "socket"));
             fs::create_symlink(folder / "socket", settings);
         },
         false},
        {"100 MB",
         [&] {
             std::ofstream out(settings, std::ios::binary);
             out << "width=800\nheight=600\n";
             out.seekp(100 << 20);
             out.put('\n');
         },
         false},
    };
    WindowPlacement first;
    {
        fs::remove_all(folder);
        SdlBackend window("first", {});
        first = window.placement();
    }
    for (const Case& c : cases) {
        fs::remove_all(folder);
        fs::create_directories(folder);
        c.make();
        const auto start = std::chrono::steady_clock::now();
        {
            SdlBackend window("defaults", {});
            EXPECT_EQ(window.placement().width, first.width) << c.what;
            EXPECT_EQ(window.placement().height, first.height) << c.what;
        }
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10)) << c.what;
        if (c.fifoAfter) {
            EXPECT_TRUE(fs::is_fifo(settings)) << c.what << ": replaced";
        }
    }
}

TEST_F(WindowTest, WithoutASessionBusNoneIsLookedFor) {
    // Unset, SDL's message-bus library would start dbus-launch found on PATH.
    const char* before = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    const std::string kept = before != nullptr ? before : "";
    ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
    {
        SdlBackend window("no bus", {});
        ASSERT_NE(std::getenv("DBUS_SESSION_BUS_ADDRESS"), nullptr);
        EXPECT_STREQ(std::getenv("DBUS_SESSION_BUS_ADDRESS"), "disabled:");
    }
    // A bus the person has is left as it is.
    ::setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/run/user/bus", 1);
    {
        SdlBackend window("a bus", {});
        EXPECT_STREQ(std::getenv("DBUS_SESSION_BUS_ADDRESS"), "unix:path=/run/user/bus");
    }
    if (before != nullptr) {
        ::setenv("DBUS_SESSION_BUS_ADDRESS", kept.c_str(), 1);
    } else {
        ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
    }
}

TEST_F(WindowTest, PlacementAndFullScreen) {
    {
        SdlBackend window("placed", {-1, -1, 700, 500, false});
        EXPECT_EQ(window.placement().width, 700);
        EXPECT_EQ(window.placement().height, 500);
        EXPECT_FALSE(window.placement().fullscreen);
        RecordingSink sink;
        pushKey(SDL_SCANCODE_RETURN, SDLK_RETURN, KMOD_LALT);
        window.pumpInput(sink, 0.05);
        EXPECT_TRUE(sink.keys.empty()) << "Alt+Enter is the window's, not the program's";
        EXPECT_TRUE(window.fullscreen());
        // The next program gets the windowed size and the full-screen state.
        EXPECT_EQ(window.placement().width, 700);
        EXPECT_TRUE(window.placement().fullscreen);
        pushKey(SDL_SCANCODE_RETURN, SDLK_RETURN, KMOD_RALT);
        window.pumpInput(sink, 0.05);
        EXPECT_FALSE(window.fullscreen());
    }
    SdlBackend again("again", {-1, -1, 640, 480, true});
    EXPECT_TRUE(again.fullscreen());
    EXPECT_EQ(again.placement().width, 640);
}

} // namespace
} // namespace vesk::platform
