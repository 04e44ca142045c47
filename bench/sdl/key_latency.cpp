// How soon a key reaches the screen: a second thread presses a key while the
// program waits in waitKey; the program prints it and the window shows the
// frame. The time from the key event to the shown frame is the iteration
// time (SDL's dummy drivers, set here).
#include "platform/machine.hpp"
#include "platform/sdl/sdl_backend.hpp"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

void keyToScreen(benchmark::State& state) {
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    ::setenv("XDG_CONFIG_HOME", "/tmp/vesk-bench-config", 1); // not the user's window settings
    using namespace vesk::platform;
    SdlBackend window("latency", {-1, -1, 1280, 960, false});
    Machine machine(window);
    machine.setScreenForm(static_cast<ScreenForm>(state.range(0)));
    Clock::time_point shown;
    window.setFrameObserver([&] { shown = Clock::now(); });
    int column = 1;
    double slowest = 0;
    for (auto _ : state) {
        std::atomic<Clock::time_point::rep> pressed{0};
        std::thread typist([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            SDL_Event e{};
            e.type = SDL_TEXTINPUT;
            std::strcpy(e.text.text, "x");
            pressed = Clock::now().time_since_epoch().count();
            SDL_PushEvent(&e);
        });
        const std::string key = machine.waitKey();
        machine.locate(1, column);
        column = column % 80 + 1;
        machine.print(key);
        machine.idle(); // the next poll shows the frame
        typist.join();
        const Clock::time_point pressedAt{Clock::duration(pressed.load())};
        const double seconds = std::chrono::duration<double>(shown - pressedAt).count();
        slowest = std::max(slowest, seconds);
        state.SetIterationTime(seconds);
    }
    state.counters["slowest_ms"] = slowest * 1000;
}

BENCHMARK(keyToScreen)
    ->Arg(static_cast<int>(vesk::platform::ScreenForm::Text))
    ->Arg(static_cast<int>(vesk::platform::ScreenForm::Vga16))
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(100);

} // namespace
