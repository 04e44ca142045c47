// The demo's pages in the window (dummy video driver) are the very pixels
// of the headless backend's pictures.
#include "platform/headless/headless_backend.hpp"
#include "platform/machine.hpp"
#include "platform/picture_png.hpp"
#include "platform/sdl/sdl_backend.hpp"
#include "tools/vesk-demo/demo.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace vesk::platform {
namespace {

/// The window backend driven by a list of keys the way the headless one is
/// driven by its script: each key is typed (as an SDL text event) when the
/// program polls with nothing to read, and when the keys are used up the
/// window is closed. The clock is the headless one's start, 2000-01-01
/// 12:00:00, so the pages show the same date and time.
class ScriptedWindow final : public Backend {
  public:
    ScriptedWindow(SdlBackend& window, std::string keys)
        : window_(window), keys_(std::move(keys)) {}

    void present(const Picture& picture) override { window_.present(picture); }
    void pumpInput(InputSink& sink, double maxWaitSeconds) override {
        if (next_ < keys_.size()) {
            SDL_Event e{};
            e.type = SDL_TEXTINPUT;
            e.text.text[0] = keys_[next_++];
            SDL_PushEvent(&e);
        } else {
            SDL_Event e{};
            e.type = SDL_QUIT;
            SDL_PushEvent(&e);
        }
        window_.pumpInput(sink, maxWaitSeconds);
    }
    double secondsSinceMidnight() override { return 12 * 3600.0; }
    void today(int& month, int& day, int& year) override {
        month = 1;
        day = 1;
        year = 2000;
    }
    void pause(InputSink& sink, double seconds) override { window_.pause(sink, seconds); }
    void sound(InputSink& sink, const SoundRequest& request) override {
        window_.sound(sink, request);
    }
    void printerWrite(const std::string&) override {}
    bool programExists(const std::string&) override { return false; }
    void transferTo(const std::string&, const SharedBlock&) override {}
    CommandResult runCommand(const std::string&) override { return 127; }
    void setTitle(const std::string& title) override { window_.setTitle(title); }

  private:
    SdlBackend& window_;
    std::string keys_;
    std::size_t next_ = 0;
};

/// Runs the demo until `keys` are used up; the picture shown at the end.
Picture headlessPage(const std::string& keys) {
    std::vector<ScriptItem> script;
    for (char k : keys) {
        ScriptItem item;
        item.kind = ScriptItem::Kind::Key;
        item.key = std::string(1, k);
        script.push_back(item);
    }
    HeadlessBackend backend({}, script);
    try {
        Machine machine(backend);
        demo::runDemo(machine);
    } catch (const ProgramExit&) {
    }
    return backend.shownPicture();
}

Picture windowPage(const std::string& keys) {
    SdlBackend window("vesk-demo", {-1, -1, 960, 720, false});
    ScriptedWindow scripted(window, keys);
    try {
        Machine machine(scripted);
        demo::runDemo(machine);
    } catch (const ProgramExit&) {
    }
    return window.screenshot();
}

TEST(DemoScreens, WindowAndHeadlessShowTheSamePixels) {
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    struct Page {
        const char* name;
        const char* keys;
        int height;
    };
    for (const Page& page : {Page{"text-form", "", 400}, Page{"vga-form", " ", 480},
                             Page{"two-colour-form", "  ", 200}}) {
        const Picture headless = headlessPage(page.keys);
        const Picture window = windowPage(page.keys);
        ASSERT_EQ(headless.height, page.height) << page.name;
        ASSERT_EQ(window.width, headless.width) << page.name;
        ASSERT_EQ(window.height, headless.height) << page.name;
        std::size_t differing = 0;
        for (std::size_t i = 0; i < headless.pixels.size(); ++i) {
            differing += headless.pixels[i] != window.pixels[i];
        }
        EXPECT_EQ(differing, 0u) << page.name << ": pixels differ";
        // Both screenshots stay in the build folder for a look by eye.
        const std::string folder = std::string(VESK_BINARY_DIR) + "/tests/sdl/";
        writePicturePng(folder + page.name + "-headless.png", headless);
        writePicturePng(folder + page.name + "-window.png", window);
    }
}

} // namespace
} // namespace vesk::platform
