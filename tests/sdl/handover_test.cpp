// The window passing from one program to the next in one process, under
// SDL's dummy drivers: what the last program left typed is dropped, a key
// or button held across the change waits for its release, and a command
// run in the window gives the caller back its picture, title and a close.
#include "platform/sdl/sdl_backend.hpp"

#include "platform/machine.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace vesk::platform {
namespace {

namespace fs = std::filesystem;

struct RecordingSink : InputSink {
    std::vector<std::string> keys;
    int buttons = -1;
    bool quit = false;
    void keyPressed(const std::string& key) override { keys.push_back(key); }
    void mouseState(int, int, int b) override { buttons = b; }
    void quitRequested() override { quit = true; }
};

void pushKey(bool down, SDL_Scancode scancode, SDL_Keycode keycode, bool repeat = false) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.repeat = repeat ? 1 : 0;
    e.key.keysym.scancode = scancode;
    e.key.keysym.sym = keycode;
    ASSERT_EQ(SDL_PushEvent(&e), 1);
}

void pushText(const char* text) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    std::strncpy(e.text.text, text, sizeof e.text.text - 1);
    ASSERT_EQ(SDL_PushEvent(&e), 1);
}

/// A letter key as the desktop sends it: key down, then its text.
void pushLetter(SDL_Scancode scancode, const char* text, bool repeat = false) {
    pushKey(true, scancode, static_cast<SDL_Keycode>(text[0]), repeat);
    pushText(text);
}

void pushButton(bool down, int x, int y) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = x;
    e.button.y = y;
    ASSERT_EQ(SDL_PushEvent(&e), 1);
}

/// Every key delivered over a few short polls.
std::vector<std::string> keysDelivered(SdlBackend& window, RecordingSink& sink) {
    sink.keys.clear();
    for (int poll = 0; poll < 6; ++poll) {
        window.pumpInput(sink, 0.02);
    }
    return sink.keys;
}

Picture filled(int width, int height, std::uint32_t colour) {
    return {width, height,
            std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height, colour)};
}

class Handover : public ::testing::Test {
  protected:
    void SetUp() override {
        ::setenv("SDL_VIDEODRIVER", "dummy", 1);
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        folder_ = fs::temp_directory_path() / ("vesk_handover_" + std::to_string(::getpid()));
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        ::setenv("XDG_CONFIG_HOME", folder_.c_str(), 1);
    }
    void TearDown() override { fs::remove_all(folder_); }
    fs::path folder_;
    static constexpr WindowPlacement kPlace{-1, -1, 800, 600, false};
};

TEST_F(Handover, KeysAndButtonsHeldIntoTheNextProgramWaitForTheirRelease) {
    SdlBackend window("menu", kPlace);
    window.present(filled(640, 480, 0x102030));
    RecordingSink sink;
    // Esc and X pressed in the first program (and read there); Q pressed
    // and not yet read when the program ends; the left button down.
    pushKey(true, SDL_SCANCODE_ESCAPE, SDLK_ESCAPE);
    pushLetter(SDL_SCANCODE_X, "x");
    EXPECT_EQ(keysDelivered(window, sink), (std::vector<std::string>{"\x1b", "x"}));
    pushButton(true, 400, 300);
    window.pumpInput(sink, 0.02);
    EXPECT_EQ(sink.buttons, 1);
    pushLetter(SDL_SCANCODE_Q, "q");

    window.beginProgram("umbrix");
    EXPECT_EQ(window.shownTitle(), "Vesk - umbrix");
    // The keys' repeats (and the letters they type) and the button are not
    // the next program's; another key is.
    sink = RecordingSink{};
    pushKey(true, SDL_SCANCODE_ESCAPE, SDLK_ESCAPE, true);
    pushLetter(SDL_SCANCODE_X, "x", true);
    pushLetter(SDL_SCANCODE_Q, "q", true);
    pushLetter(SDL_SCANCODE_A, "a");
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 410;
    motion.motion.y = 300;
    SDL_PushEvent(&motion);
    EXPECT_EQ(keysDelivered(window, sink), (std::vector<std::string>{"a"}));
    EXPECT_EQ(sink.buttons, 0) << "the held button is not pressed for the next program";

    // Released and pressed again, each key counts.
    pushKey(false, SDL_SCANCODE_ESCAPE, SDLK_ESCAPE);
    pushKey(false, SDL_SCANCODE_X, SDLK_x);
    pushKey(true, SDL_SCANCODE_ESCAPE, SDLK_ESCAPE);
    pushLetter(SDL_SCANCODE_X, "x");
    pushLetter(SDL_SCANCODE_Q, "q", true); // Q is still held
    EXPECT_EQ(keysDelivered(window, sink), (std::vector<std::string>{"\x1b", "x"}));
    pushButton(false, 400, 300);
    window.pumpInput(sink, 0.1);
    pushButton(true, 400, 300);
    window.pumpInput(sink, 0.1);
    EXPECT_EQ(sink.buttons, 1);
}

TEST_F(Handover, ACommandInTheWindowGivesTheCallerItsScreenBack) {
    // runCommand runs only programs installed beside this one: the test's
    // own executable stands for the command.
    const std::string command = fs::read_symlink("/proc/self/exe").filename().string();
    SdlBackend window("umbrix", kPlace);
    window.setTitle("Vesk - umbrix");
    const Picture caller = filled(640, 480, 0x405060);
    window.present(caller);

    std::string titleDuringCommand;
    bool closeDuringCommand = false;
    window.setCommandRunner([&](const std::string& name) -> std::optional<CommandResult> {
        if (name != command) {
            return std::nullopt;
        }
        window.beginProgram(name);
        Machine machine(window);
        machine.setProgramName("ECLIPSE");
        machine.print("computing");
        machine.inkey(); // shows the command's screen
        titleDuringCommand = window.shownTitle();
        if (closeDuringCommand) {
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            SDL_PushEvent(&quit);
            try {
                machine.waitKey();
            } catch (const ProgramExit& e) {
                return e.status;
            }
        }
        return 5;
    });

    EXPECT_EQ(window.runCommand(command).exitStatus, 5);
    EXPECT_EQ(titleDuringCommand, "Vesk - ECLIPSE");
    EXPECT_EQ(window.shownTitle(), "Vesk - umbrix");
    EXPECT_TRUE(window.screenshot().pixels == caller.pixels);
    EXPECT_EQ(window.runCommand("no-such-command").exitStatus, 127);

    // The window closed during the command: the caller ends too.
    closeDuringCommand = true;
    EXPECT_EQ(window.runCommand(command).exitStatus, 0);
    RecordingSink sink;
    window.pumpInput(sink, 0.05);
    EXPECT_TRUE(sink.quit);
}

} // namespace
} // namespace vesk::platform
