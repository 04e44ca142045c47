// What the map of an eclipse costs: the Besselian elements of an eclipse
// from the ephemeris, the whole path from them, both together as ECLIPSE
// computes them, the text of its file, ECLIPSE as a process (headless
// through vesk-script, and its own executable when a display is there),
// and MAPPA drawing the whole world and a zoomed view.
#include <benchmark/benchmark.h>

#include "coast/coast_data.hpp"
#include "eclipse_geometry/from_ephemeris.hpp"
#include "outside/eclipse/eclipse_command.hpp"
#include "outside/mappa/map_drawing.hpp"
#include "platform/files.hpp"
#include "platform/headless/headless_backend.hpp"
#include "platform/machine.hpp"
#include "umbrix/core/dati_file.hpp"

#include <spawn.h>
#include <sys/wait.h>

#include <fcntl.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

extern char** environ;

namespace {

using namespace vesk;

/// 2017 August 21, 2024 April 8 (the longest central line of the three),
/// 2026 August 12 (over the pole), as DATI.DAT hands them over.
eclipse::PathRequest requestOf(int64_t which) {
    switch (which) {
    case 0:
        return {2017, 8, 21, 18.4, 70};
    case 1:
        return {2024, 4, 8, 18.3, 74};
    default:
        return {2026, 8, 12, 17.75, 75};
    }
}

void BM_ElementsOfOneEclipse(benchmark::State& state) {
    ephemeris::Ephemeris ephemeris;
    const eclipse::PathRequest r = requestOf(state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            eclipse::solarElementsNear(ephemeris, eclipse::requestJdTt(r), std::nullopt));
    }
}
BENCHMARK(BM_ElementsOfOneEclipse)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

void BM_PathFromTheElements(benchmark::State& state) {
    ephemeris::Ephemeris ephemeris;
    const eclipse::PathRequest r = requestOf(state.range(0));
    const std::optional<eclipse::SolarElements> s =
        eclipse::solarElementsNear(ephemeris, eclipse::requestJdTt(r), std::nullopt);
    for (auto _ : state) {
        benchmark::DoNotOptimize(eclipse::solarPath(s->elements, r));
    }
}
BENCHMARK(BM_PathFromTheElements)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

void BM_ElementsAndPath(benchmark::State& state) {
    ephemeris::Ephemeris ephemeris;
    const eclipse::PathRequest r = requestOf(state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(eclipse::computePath(ephemeris, r, std::nullopt));
    }
}
BENCHMARK(BM_ElementsAndPath)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

void BM_EclipseFileText(benchmark::State& state) {
    ephemeris::Ephemeris ephemeris;
    const std::string dati = umbrix::datiLine({2017, 8, 21, 18.4, 70});
    for (auto _ : state) {
        benchmark::DoNotOptimize(outside::pathFileText(dati, ephemeris));
    }
}
BENCHMARK(BM_EclipseFileText)->Unit(benchmark::kMillisecond);

/// Runs a program of build/bin with `arguments` in `folder` and waits for it.
int runProgram(const std::filesystem::path& program, std::vector<std::string> arguments,
               const std::filesystem::path& folder) {
    std::vector<char*> argv;
    arguments.insert(arguments.begin(), program.string());
    for (std::string& a : arguments) {
        argv.push_back(a.data());
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int failed =
        posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed != 0) {
        return -1;
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

/// ECLIPSE as umbrix runs it: a process that reads DATI.DAT, opens the
/// ephemeris, computes and writes TRACCIA.DAT. Arg 0: headless through
/// vesk-script; arg 1: its own executable, which opens its window (skipped
/// without a display).
void BM_EclipseProcess(benchmark::State& state) {
    const std::filesystem::path bin = std::filesystem::path(VESK_BINARY_DIR) / "bin";
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / "vesk_bench_eclipse";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / umbrix::datiFileName) << umbrix::datiLine({2024, 4, 8, 18.3, 74});
    const bool windowed = state.range(0) == 1;
    if (windowed && std::getenv("DISPLAY") == nullptr &&
        std::getenv("WAYLAND_DISPLAY") == nullptr) {
        state.SkipWithError("no display for ECLIPSE's window");
        return;
    }
    for (auto _ : state) {
        const int status = windowed
                               ? runProgram(bin / "ECLIPSE", {}, folder)
                               : runProgram(bin / "vesk-script", {"--dir", ".", "ECLIPSE"}, folder);
        if (status != 0 || !std::filesystem::exists(folder / eclipse::pathFileName)) {
            state.SkipWithError("ECLIPSE failed");
            break;
        }
    }
}
BENCHMARK(BM_EclipseProcess)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_MapScreen(benchmark::State& state) {
    const std::string coastFile = std::string(VESK_BINARY_DIR) + "/delivered/COSTE.DAT";
    platform::HeadlessBackend backend;
    platform::Machine machine(backend);
    machine.setScreenForm(platform::ScreenForm::Vga16);
    common::ProgramFrame frame(machine, common::ProgramOptions{});
    outside::MappaState map(frame);
    map.coast = coast::parseCoastData(platform::readWholeFile(coastFile));
    const eclipse::PathRequest request{2024, 4, 8, 18.3, 74};
    std::optional<eclipse::ComputedPath> computed;
    {
        ephemeris::Ephemeris ephemeris;
        computed = eclipse::computePath(ephemeris, request, std::nullopt);
    }
    outside::MapPath mapPath;
    mapPath.file.kindText = "Total";
    mapPath.file.request = request;
    mapPath.file.ephemeris = "jpl";
    mapPath.file.elements = computed->elements.elements;
    mapPath.central = computed->path.central;
    mapPath.greatest = computed->path.greatest;
    mapPath.penumbraNorth = computed->path.penumbraNorth;
    mapPath.penumbraSouth = computed->path.penumbraSouth;
    map.path = mapPath;
    map.view = outside::clampedView({-104, 25, static_cast<int>(state.range(0))});
    for (auto _ : state) {
        outside::drawMapScreen(map);
    }
}
BENCHMARK(BM_MapScreen)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond);

} // namespace
