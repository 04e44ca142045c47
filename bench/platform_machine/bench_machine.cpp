// What a poll costs when the picture changed: composing the shown picture of
// each screen form (palette, fonts, cursor, pointer) and presenting it.
#include "platform/headless/headless_backend.hpp"
#include "platform/machine.hpp"

#include <benchmark/benchmark.h>

namespace {

using vesk::platform::HeadlessBackend;
using vesk::platform::Machine;
using vesk::platform::ScreenForm;

void fillScreen(Machine& m) {
    for (int row = 1; row <= m.textRows(); ++row) {
        m.locate(row, 1);
        m.setColour(row % 16, (row + 3) % 16);
        m.print(std::string(80, static_cast<char>('A' + row % 26)));
    }
    m.circle(320, 240, 200, 14, 1.0);
}

void composePicture(benchmark::State& state, ScreenForm form) {
    HeadlessBackend backend;
    Machine m(backend);
    m.setScreenForm(form);
    fillScreen(m);
    for (auto _ : state) {
        benchmark::DoNotOptimize(m.composePicture());
    }
}
BENCHMARK_CAPTURE(composePicture, text, ScreenForm::Text)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(composePicture, vga16, ScreenForm::Vga16)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(composePicture, twoColour, ScreenForm::TwoColour)->Unit(benchmark::kMicrosecond);

/// A poll after one character was written: compose, present, pump.
void pollAfterWrite(benchmark::State& state) {
    HeadlessBackend backend;
    Machine m(backend);
    fillScreen(m);
    for (auto _ : state) {
        m.locate(1, 1);
        m.print("x");
        m.idle();
    }
}
BENCHMARK(pollAfterWrite)->Unit(benchmark::kMicrosecond);

} // namespace

namespace {

/// Putting back a full-screen block: pixels, and the text read back from them.
void drawBlockFullScreen(benchmark::State& state) {
    HeadlessBackend backend;
    Machine m(backend);
    m.setScreenForm(ScreenForm::Vga16);
    fillScreen(m);
    vesk::platform::PixelBlock block = m.capture(0, 0, 639, 479);
    for (auto _ : state) {
        m.drawBlock(0, 0, block);
    }
}
BENCHMARK(drawBlockFullScreen)->Unit(benchmark::kMicrosecond);

} // namespace
