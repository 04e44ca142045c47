// Time of the eclipse search: one year, and every year of the range for both bodies.
#include <benchmark/benchmark.h>

#include "umbrix/core/eclipse_search.hpp"

namespace {

using vesk::umbrix::EclipseSearchState;

void oneYear(benchmark::State& bench, bool lunar) {
    // The state is built outside the timed loop, so its construction is not measured and each
    // iteration searches into the same object.
    EclipseSearchState state;
    state.body = lunar ? vesk::umbrix::Body::moon : vesk::umbrix::Body::sun;
    for (auto _ : bench) {
        vesk::umbrix::searchEclipses(1991, state);
        benchmark::DoNotOptimize(state.eclipseCount);
    }
}
BENCHMARK_CAPTURE(oneYear, solar, false);
BENCHMARK_CAPTURE(oneYear, lunar, true);

void allYearsBothBodies(benchmark::State& bench) {
    EclipseSearchState state;
    for (auto _ : bench) {
        // Adding up the counts makes one result depend on each search, so a single DoNotOptimize
        // after the loops is enough.
        long found = 0;
        for (bool lunar : {false, true}) {
            state.body = lunar ? vesk::umbrix::Body::moon : vesk::umbrix::Body::sun;
            // From -4713 to 6500 there are 11214 values, year 0 included, so one iteration makes
            // 22428 searches.
            for (int year = -4713; year <= 6500; ++year) {
                vesk::umbrix::searchEclipses(static_cast<float>(year), state);
                found += state.eclipseCount;
            }
        }
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(allYearsBothBodies)->Unit(benchmark::kMillisecond);

} // namespace
