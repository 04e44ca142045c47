// What the map of an eclipse costs: the path ECLIPSE computes (the whole
// table of an eclipse, and the text of its file), and MAPPA drawing the
// whole world and a zoomed view.
#include <benchmark/benchmark.h>

#include "coast/coast_data.hpp"
#include "outside/eclipse/eclipse_command.hpp"
#include "outside/mappa/map_drawing.hpp"
#include "platform/files.hpp"
#include "platform/headless/headless_backend.hpp"
#include "platform/machine.hpp"
#include "umbrix/core/dati_file.hpp"
#include "umbrix/core/eclipse_path.hpp"

namespace {

using namespace vesk;

void BM_EclipsePath(benchmark::State& state) {
    // 2024 April 8 (3h20m of central line) and 2026 August 12 (over the pole).
    const umbrix::PathRequest request = state.range(0) == 0
                                            ? umbrix::PathRequest{2024, 4, 8, 18.3, 74}
                                            : umbrix::PathRequest{2026, 8, 12, 17.75, 75};
    for (auto _ : state) {
        benchmark::DoNotOptimize(umbrix::computeEclipsePath(request));
    }
}
BENCHMARK(BM_EclipsePath)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_EclipseFileText(benchmark::State& state) {
    const std::string dati = umbrix::datiLine({2017, 8, 21, 18.4, 70});
    for (auto _ : state) {
        benchmark::DoNotOptimize(outside::pathFileText(dati));
    }
}
BENCHMARK(BM_EclipseFileText)->Unit(benchmark::kMillisecond);

void BM_MapScreen(benchmark::State& state) {
    const std::string coastFile = std::string(VESK_BINARY_DIR) + "/delivered/COSTE.DAT";
    platform::HeadlessBackend backend;
    platform::Machine machine(backend);
    machine.setScreenForm(platform::ScreenForm::Vga16);
    common::ProgramFrame frame(machine, common::ProgramOptions{});
    outside::MappaState map(frame);
    map.coast = coast::parseCoastData(platform::readWholeFile(coastFile));
    const auto path = umbrix::computeEclipsePath({2024, 4, 8, 18.3, 74});
    outside::MapPath mapPath;
    mapPath.file.kindText = "Total";
    mapPath.central = path->central;
    mapPath.greatest = path->greatest;
    mapPath.penumbraNorth = path->penumbraNorth;
    mapPath.penumbraSouth = path->penumbraSouth;
    map.path = mapPath;
    map.view = outside::clampedView({-104, 25, static_cast<int>(state.range(0))});
    for (auto _ : state) {
        outside::drawMapScreen(map);
    }
}
BENCHMARK(BM_MapScreen)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond);

} // namespace
