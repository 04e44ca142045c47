// What one site's local circumstances cost once the eclipse's elements are
// at hand, as MAPPA's panel computes them for a site that moves: the total
// solar eclipse of 2017 August 21 at Casper (five contacts), a partial one at
// Lisbon; and the contacts of the total lunar eclipse of 2019 January 21
// from its fitted shadow, with the Moon's place at each for Rome.
#include "eclipse_geometry/from_ephemeris.hpp"
#include "eclipse_geometry/solar_local.hpp"

#include <benchmark/benchmark.h>

namespace vesk::eclipse {
namespace {

void solarLocalFromCachedElements(benchmark::State& state) {
    ephemeris::Ephemeris ephemeris;
    const std::optional<SolarElements> s =
        solarElementsNear(ephemeris, 2457987.2685, std::nullopt); // 2017 August 21, 18h26m TT
    ObservingSite site =
        state.range(0) == 0 ? ObservingSite{42.85, -106.32, 1560} : ObservingSite{38.72, -9.14, 0};
    for (auto _ : state) {
        benchmark::DoNotOptimize(solarLocalCircumstances(s->elements, site));
        site.latitude += 1e-7; // a new site each time, as a moving point gives
    }
}
BENCHMARK(solarLocalFromCachedElements)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void lunarContactsFromCachedShadow(benchmark::State& state) {
    ephemeris::Ephemeris ephemeris;
    const std::optional<LunarElements> l =
        lunarElementsNear(ephemeris, 2458504.718, std::nullopt); // 2019 January 21, 5h14m TT
    ObservingSite site{41.9, 12.5, 20};
    for (auto _ : state) {
        const LunarCircumstances c = lunarCircumstances(l->shadow);
        for (const LunarContact& contact : c.contacts) {
            benchmark::DoNotOptimize(moonInSky(l->shadow, contact.hours, site));
        }
        site.latitude += 1e-7;
    }
}
BENCHMARK(lunarContactsFromCachedShadow)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace vesk::eclipse
