// Cost of one sky-view computation: a new moment (geocentric places and the
// site view) and a new site at the same moment (the site view alone).
#include "umbrix/core/site_view.hpp"

#include "astro/julian_day.hpp"
#include "umbrix/core/sun_moon_geocentric.hpp"
#include "umbrix/core/view_geometry.hpp"
#include "umbrix/screens/sky_plot_forms.hpp"

#include <benchmark/benchmark.h>

namespace vesk::umbrix {
namespace {

constexpr double eclipseJde = 2457987.2685; // 2017 August 21
constexpr double midnightCenturies = astro::julianCenturiesSince1900(2457986.5);

void geocentricAndSiteView(benchmark::State& state) {
    SkyState sky;
    double jde = eclipseJde;
    for (auto _ : state) {
        computeGeocentric(sky, jde, false);
        computeSiteView(sky, midnightCenturies, 17.7, -106.3131, 42.8666, 1560, 1013, 18);
        benchmark::DoNotOptimize(sky);
        jde += 1e-5; // a new moment each time
    }
}
BENCHMARK(geocentricAndSiteView);

void siteViewOnly(benchmark::State& state) {
    SkyState sky;
    computeGeocentric(sky, eclipseJde, false);
    double latitude = 42.8666;
    for (auto _ : state) {
        computeSiteView(sky, midnightCenturies, 17.7, -106.3131, latitude, 1560, 1013, 18);
        benchmark::DoNotOptimize(sky);
        latitude += 1e-6; // a new site each time
    }
}
BENCHMARK(siteViewOnly);

void siteViewAndGeometry(benchmark::State& state) {
    SkyState sky;
    computeGeocentric(sky, eclipseJde, false);
    const PlotShape shape = vgaViewConstants.shape;
    double latitude = 42.8666;
    for (auto _ : state) {
        computeSiteView(sky, midnightCenturies, 17.7, -106.3131, latitude, 1560, 1013, 18);
        ViewGeometry view = computeViewGeometry(sky, false, 0, shape);
        benchmark::DoNotOptimize(view);
        latitude += 1e-6;
    }
}
BENCHMARK(siteViewAndGeometry);

} // namespace
} // namespace vesk::umbrix
