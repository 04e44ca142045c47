// One month of the lunar-phase tables: the distance extremes and the phases,
// as the result screen computes them. Target: under 50 µs a month.
#include "crescent/core/distance.hpp"
#include "crescent/core/phases.hpp"

#include <benchmark/benchmark.h>

namespace {

using namespace vesk::crescent;

void monthOfPhases(benchmark::State& state) {
    int month = 1;
    int year = 1900;
    for (auto _ : state) {
        benchmark::DoNotOptimize(findDistanceExtremes(month, year));
        benchmark::DoNotOptimize(computeMonthPhases(month, year));
        if (++month > 12) { // walk through the months so no single one flatters
            month = 1;
            year = year == 2200 ? 1900 : year + 7;
        }
    }
}
BENCHMARK(monthOfPhases)->Unit(benchmark::kMicrosecond);

void distanceExtremes(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(findDistanceExtremes(9, 2030));
    }
}
BENCHMARK(distanceExtremes)->Unit(benchmark::kMicrosecond);

void monthPhases(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(computeMonthPhases(9, 2030));
    }
}
BENCHMARK(monthPhases)->Unit(benchmark::kMicrosecond);

void oneDistance(benchmark::State& state) {
    double jd = 2451545;
    for (auto _ : state) {
        benchmark::DoNotOptimize(moonDistanceKm(jd));
        jd += 0.37;
    }
}
BENCHMARK(oneDistance)->Unit(benchmark::kNanosecond);

} // namespace
