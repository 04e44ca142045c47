// How long the window takes to show a frame whose every pixel changed, at
// the sizes that matter: 1920x1440 (three times 640x480; the text form
// 640x400 sharply scaled), 1600x1200 (two and a half times: sharp scaling)
// and 1280x960. Needs a display (measure-window.sh runs it under Xvfb).
#include "platform/sdl/sdl_backend.hpp"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>

namespace {

using namespace vesk::platform;

/// A picture of `width` x `height` whose pixels all differ from `seed`'s.
Picture changingPicture(int width, int height, std::uint32_t seed) {
    Picture p{width, height, {}};
    p.pixels.resize(static_cast<std::size_t>(width) * height);
    for (std::size_t i = 0; i < p.pixels.size(); ++i) {
        p.pixels[i] = static_cast<std::uint32_t>((i * 2654435761u) ^ seed) & 0xFFFFFFu;
    }
    return p;
}

void frameTime(benchmark::State& state) {
    const int windowWidth = static_cast<int>(state.range(0));
    const int windowHeight = static_cast<int>(state.range(1));
    const int pictureHeight = static_cast<int>(state.range(2));
    ::setenv("XDG_CONFIG_HOME", "/tmp/vesk-bench-config", 1); // not the user's window settings
    SdlBackend window("frame-time", {0, 0, windowWidth, windowHeight, false});
    const Picture pictures[2] = {changingPicture(640, pictureHeight, 0),
                                 changingPicture(640, pictureHeight, 0xFFFFFF)};
    int n = 0;
    for (auto _ : state) {
        window.present(pictures[n++ % 2]);
    }
    const WindowPlacement shown = window.placement();
    state.counters["window_w"] = shown.width;
    state.counters["window_h"] = shown.height;
}

BENCHMARK(frameTime)
    ->ArgNames({"w", "h", "picture_h"})
    ->Args({1920, 1440, 480})
    ->Args({1920, 1440, 400})
    ->Args({1600, 1200, 480})
    ->Args({1600, 1200, 400})
    ->Args({1280, 960, 400})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1.0);

} // namespace
