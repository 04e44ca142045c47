// Cost of one site's local circumstances: every contact, the maximum and the
// altitudes of a total solar eclipse (Casper, 2017 August 21) and of a total
// lunar eclipse (Rome, 2019 January 21), the eclipse already found.
#include "umbrix/core/eclipse_search.hpp"
#include "umbrix/core/local_circumstances.hpp"

#include <benchmark/benchmark.h>

namespace vesk::umbrix {
namespace {

/// The n-th eclipse (1-based) of a year's list and the search's delta T.
struct Listed {
    EclipseRecord record;
    double deltaTDays = 0;
};
Listed listed(int year, bool lunar, int n) {
    EclipseSearchState search;
    search.body = lunar ? Body::moon : Body::sun;
    searchEclipses(static_cast<float>(year), search);
    return {search.eclipseTable[n - 1], search.deltaTDays};
}

void solarContactsAtCasper(benchmark::State& state) {
    const Listed e = listed(2017, false, 2);
    ObservingSite site{-106.3131, 42.8666, 1560};
    for (auto _ : state) {
        benchmark::DoNotOptimize(localCircumstances(e.record, false, e.deltaTDays, site));
        site.latitude += 1e-9; // a new site each time
    }
}
BENCHMARK(solarContactsAtCasper)->Unit(benchmark::kMillisecond);

void lunarContactsAtRome(benchmark::State& state) {
    const Listed e = listed(2019, true, 1);
    ObservingSite site{12.5, 41.9, 20};
    for (auto _ : state) {
        benchmark::DoNotOptimize(localCircumstances(e.record, true, e.deltaTDays, site));
        site.latitude += 1e-9;
    }
}
BENCHMARK(lunarContactsAtRome)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace vesk::umbrix
