// Raster speed: border fill of the whole 640x480 screen (must stay well
// under 2 ms), circles, lines, blocks, text cells and font loading.
#include "platform/font.hpp"
#include "platform/raster.hpp"

#include <benchmark/benchmark.h>

namespace vesk::platform {
namespace {

void paintFullScreen(benchmark::State& state) {
    Raster raster(640, 480);
    std::uint8_t fill = 1;
    for (auto _ : state) {
        // Alternate colours: each fill paints over the whole previous one.
        raster.paint(320, 240, fill, 15);
        fill = fill == 1 ? 2 : 1;
        benchmark::DoNotOptimize(raster.pixels().data());
    }
    // Counts pixels as items, 640 * 480 = 307200 a pass, so the reported item rate reads as pixels
    // filled per second.
    state.SetItemsProcessed(state.iterations() * 640 * 480);
}
BENCHMARK(paintFullScreen)->Unit(benchmark::kMicrosecond);

void paintFullScreenWithObstacles(benchmark::State& state) {
    // Border circles and a grid of other colours across the screen.
    Raster raster(640, 480);
    // Centres run from x = 40 to 610 while y cycles through 60, 140, 220, 300 and 380, so with
    // radius 25 each circle stays on the screen. The circles use 15, the border colour of the fill
    // below; the lines use 7, which does not stop it.
    for (int i = 0; i < 20; ++i) {
        raster.circle(40 + i * 30, 60 + (i % 5) * 80, 25, 15, 0.98);
        raster.line(0, i * 24, 639, 479 - i * 24, 7);
    }
    std::uint8_t fill = 1;
    for (auto _ : state) {
        // The seed must lie outside the circles for the fill to go round them: the nearest,
        // centred on (40, 60), begins at x = 15.
        raster.paint(5, 5, fill, 15);
        fill = fill == 1 ? 2 : 1;
        benchmark::DoNotOptimize(raster.pixels().data());
    }
}
BENCHMARK(paintFullScreenWithObstacles)->Unit(benchmark::kMicrosecond);

void circleOutline(benchmark::State& state) {
    Raster raster(640, 480);
    const double radius = static_cast<double>(state.range(0));
    for (auto _ : state) {
        raster.circle(320, 240, radius, 14, 0.98);
        benchmark::DoNotOptimize(raster.pixels().data());
    }
}
// Even the largest radius fits the 480 rows: 240 - 235 = 5 and 240 + 235 = 475.
BENCHMARK(circleOutline)->Arg(10)->Arg(100)->Arg(235)->Unit(benchmark::kMicrosecond);

void lineAcrossScreen(benchmark::State& state) {
    Raster raster(640, 480);
    raster.setClip(20, 20, 619, 459);
    for (auto _ : state) {
        // Both ends lie outside the clip, yet the line crosses it from side to side, entering near
        // (20, 117) and leaving near (619, 362).
        raster.line(-1000, -300, 1639, 779, 9);
        benchmark::DoNotOptimize(raster.pixels().data());
    }
}
BENCHMARK(lineAcrossScreen)->Unit(benchmark::kMicrosecond);

void captureAndDrawFullScreen(benchmark::State& state) {
    Raster raster(640, 480);
    for (auto _ : state) {
        // The corners are inclusive. Taking a new block each pass puts the capture in the measured
        // time along with the drawing.
        const PixelBlock block = raster.capture(0, 0, 639, 479);
        raster.drawBlock(0, 0, block);
        benchmark::DoNotOptimize(raster.pixels().data());
    }
}
BENCHMARK(captureAndDrawFullScreen)->Unit(benchmark::kMicrosecond);

void textScreenOfCells(benchmark::State& state) {
    // Fetched before the loop so that getting the fonts is not timed.
    const FontSet& set = fonts();
    Picture picture{640, 480, std::vector<std::uint32_t>(640 * 480)};
    for (auto _ : state) {
        for (int row = 1; row <= 30; ++row) {
            for (int column = 1; column <= 80; ++column) {
                // The cast wraps the code modulo 256: row 3, column 16 gives 256, drawn as
                // character 0.
                drawCell(picture, row, column, static_cast<std::uint8_t>(row * 80 + column),
                         0xFFFFFF, 0x0000AA, CellHeight::Tall, set);
            }
        }
        benchmark::DoNotOptimize(picture.pixels.data());
    }
}
BENCHMARK(textScreenOfCells)->Unit(benchmark::kMicrosecond);

void loadFonts(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(loadFontSet());
    }
}
BENCHMARK(loadFonts)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace vesk::platform
