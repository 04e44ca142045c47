// Cost of the sky view's work on a headless Machine: one time step (the
// full computation of the new moment and the drawing of the whole view, in
// each graphics form), and the 391 site-only steps of an automatic latitude
// search that finds nothing (without its key reads, which wait a poll tick
// each). Both must stay well under a frame, 16 ms.
#include "platform/headless/headless_backend.hpp"
#include "platform/headless/key_script.hpp"
#include "platform/machine.hpp"
#include "umbrix/screens/sky_screens.hpp"
#include "umbrix/screens/umbrix_options.hpp"

#include <benchmark/benchmark.h>

namespace vesk::umbrix {
namespace {

/// The total solar eclipse of 21 August 2017 seen from Casper, Wyoming.
struct CasperView {
    explicit CasperView(int screenMode, double localHour, double localMinutes)
        : backend({}, platform::parseKeyScript("")), machine(backend),
          frame(machine, umbrixProgramOptions()), state(frame) {
        frame.site.screenMode = screenMode;
        state.search.body = Body::sun;
        searchEclipses(2017, state.search);
        state.search.selectedEclipse = 2; // 21 August
        SkySession& s = state.sky;
        s.input = {localHour, localMinutes, -106.3131, 42.8666, 1013, 18, 1560};
        s.inputStarted = true;
        s.constants = viewConstantsFor(screenMode);
        s.moment = deriveMoment(s.input, selectedRecord(state).jde, 0, state.search.deltaTDays);
        computeSkyCircumstances(state, true);
        drawSkyView(state);
    }
    platform::HeadlessBackend backend;
    platform::Machine machine;
    common::ProgramFrame frame;
    UmbrixState state;
};

void timeStep(benchmark::State& bench, int screenMode) {
    CasperView view(screenMode, 10, 40);
    const std::string plusOneMinute = platform::extendedKey(platform::scan::F5);
    for (auto _ : bench) {
        dispatchSkyKey(view.state, plusOneMinute);
        if (view.state.sky.input.localMinutes > 50) {
            view.state.sky.input.localMinutes = 30; // stay around totality
        }
        benchmark::DoNotOptimize(view.state.sky.view);
    }
}

void timeStepVga(benchmark::State& bench) {
    timeStep(bench, 12);
}
BENCHMARK(timeStepVga)->Unit(benchmark::kMillisecond);

void timeStepTwoColour(benchmark::State& bench) {
    timeStep(bench, 13);
}
BENCHMARK(timeStepTwoColour)->Unit(benchmark::kMillisecond);

void searchOf391Steps(benchmark::State& bench) {
    // At 3h local the Sun is down: the search walks all its steps.
    CasperView view(12, 3, 0);
    SkySession& s = view.state.sky;
    for (auto _ : bench) {
        s.input.latitude = -40;
        s.searchStep = 0.33333;
        s.searchLimit = 391;
        s.searchCount = 0;
        int steps = 1;
        while (automaticSearchStep(view.state)) {
            ++steps;
        }
        benchmark::DoNotOptimize(steps);
        bench.counters["steps"] = steps;
    }
}
BENCHMARK(searchOf391Steps)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace vesk::umbrix
