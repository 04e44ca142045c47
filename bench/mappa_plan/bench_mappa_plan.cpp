// What planning on MAPPA's map costs: one place's circumstances with the
// horizon from cached elements, moving the cross one step with the panel
// drawn again (the frame's 16 ms are the mark), the whole map with every
// curve and the magnitude lines (50 ms are the mark), and the curves of an
// eclipse computed once when the map opens.
#include <benchmark/benchmark.h>

#include "coast/coast_data.hpp"
#include "eclipse_geometry/from_ephemeris.hpp"
#include "eclipse_geometry/path_maps.hpp"
#include "eclipse_geometry/solar_visibility.hpp"
#include "outside/mappa/map_drawing.hpp"
#include "platform/files.hpp"
#include "platform/headless/headless_backend.hpp"
#include "platform/machine.hpp"

#include <memory>

namespace {

using namespace vesk;

/// 2017 August 21, 2024 April 8, 2026 August 12 (over the pole), as
/// DATI.DAT hands them over.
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

eclipse::ComputedPath computedPath(int64_t which) {
    ephemeris::Ephemeris ephemeris;
    return *eclipse::computePath(ephemeris, requestOf(which), std::nullopt);
}

/// MAPPA's state on a headless machine, as loadMapInputs leaves it, with the
/// curves computed and the site at Rome.
struct MapOnScreen {
    explicit MapOnScreen(int64_t which)
        : machine(backend), frame(machine, common::ProgramOptions{}), map(frame) {
        machine.setScreenForm(platform::ScreenForm::Vga16);
        frame.site.longitude = 12.5;
        frame.site.latitude = 41.9;
        frame.site.placeName = "ROMA";
        map.coast = coast::parseCoastData(
            platform::readWholeFile(std::string(VESK_BINARY_DIR) + "/delivered/COSTE.DAT"));
        const eclipse::ComputedPath c = computedPath(which);
        outside::MapPath path;
        path.file.kindText = eclipse::pathKindText(c.path.kind);
        path.file.request = requestOf(which);
        path.file.ephemeris = "jpl";
        path.file.elements = c.elements.elements;
        path.central = c.path.central;
        path.greatest = c.path.greatest;
        path.penumbraNorth = c.path.penumbraNorth;
        path.penumbraSouth = c.path.penumbraSouth;
        map.path = path;
        map.curves = eclipse::pathCurvesOf(c.elements.elements);
        map.view = outside::wholeWorld(c.path.greatest.point->longitude);
    }
    platform::HeadlessBackend backend;
    platform::Machine machine;
    common::ProgramFrame frame;
    outside::MappaState map;
};

void BM_PlaceCircumstances(benchmark::State& state) {
    const eclipse::ComputedPath c = computedPath(1);
    // Dallas: the five contacts; Rome: all after sunset.
    const eclipse::ObservingSite site = state.range(0) == 0
                                            ? eclipse::ObservingSite{32.78, -96.8, 0}
                                            : eclipse::ObservingSite{41.9, 12.5, 0};
    for (auto _ : state) {
        benchmark::DoNotOptimize(eclipse::seenEclipse(c.elements.elements, site));
    }
}
BENCHMARK(BM_PlaceCircumstances)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_MoveTheCrossAndItsPanel(benchmark::State& state) {
    MapOnScreen s(state.range(0));
    s.map.view.zoom = 4;
    s.map.view = outside::clampedView(s.map.view);
    outside::startCross(s.map.cross, s.map.view, 0, s.map.view.centreLongitude);
    outside::drawMapScreen(s.map);
    int step = 1;
    for (auto _ : state) {
        // To and fro across the path, a press at a time.
        outside::moveCross(s.map.cross, 0, step);
        if (s.map.cross.y <= outside::mapTop + 8 ||
            s.map.cross.y >= outside::mapTop + outside::mapHeight - 8) {
            step = -step;
        }
        outside::drawPlaceChange(s.map);
    }
}
BENCHMARK(BM_MoveTheCrossAndItsPanel)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

void BM_WholeMapWithAllCurves(benchmark::State& state) {
    MapOnScreen s(state.range(0));
    s.map.showMagnitudes = true;
    s.map.view.zoom = static_cast<int>(state.range(1));
    if (s.map.view.zoom > 1) {
        s.map.view.centreLatitude = s.map.path->greatest.point->latitude;
    }
    s.map.view = outside::clampedView(s.map.view);
    for (auto _ : state) {
        outside::drawMapScreen(s.map);
    }
}
BENCHMARK(BM_WholeMapWithAllCurves)
    ->ArgsProduct({{0, 1, 2}, {1, 8}})
    ->Unit(benchmark::kMillisecond);

void BM_CurvesOfOneEclipse(benchmark::State& state) {
    const eclipse::ComputedPath c = computedPath(state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(eclipse::pathCurvesOf(c.elements.elements));
    }
}
BENCHMARK(BM_CurvesOfOneEclipse)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

} // namespace
