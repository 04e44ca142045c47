// vesk-calc sky: the Sun's (or shadow centre's) and the Moon's places for one
// moment and site, and the geometry of the VGA form's sky view with its
// verdicts.
#include "tools/vesk-calc/subcommand.hpp"

#include "umbrix/core/circumstances.hpp"
#include "umbrix/core/site_view.hpp"
#include "umbrix/core/sky_state.hpp"
#include "umbrix/core/sun_moon_geocentric.hpp"
#include "umbrix/core/view_geometry.hpp"
#include "umbrix/screens/sky_plot_forms.hpp"

#include <string>
#include <utility>
#include <vector>

namespace vesk::calc {

namespace {

using namespace vesk::umbrix;

/// Julian days the sky is computed for: those of the years -4713 to 6500.
constexpr double kFirstJulianDay = 0;
constexpr double kLastJulianDay = 4096000;

// All arguments are checked before the first row is written, so a bad one ends in a UsageError
// without leaving half a table on standard output.
int runSky(const Arguments& args) {
    if (args.size() < 9 || args.size() > 10) {
        throw UsageError{"expected 9 or 10 arguments"};
    }
    const double jde = parseInRange(args[0], "jde", kFirstJulianDay, kLastJulianDay);
    // The match is exact, so "Sun" or "MOON" is refused.
    if (args[1] != "sun" && args[1] != "moon") {
        throw UsageError{"body must be 'sun' or 'moon', not '" + args[1] + "'"};
    }
    const bool lunar = args[1] == "moon";
    const double midnight = parseInRange(args[2], "midnightJd", kFirstJulianDay, kLastJulianDay);
    // Universal time from the midnight: the moment may lie on the day before
    // or after it.
    const double hours = parseInRange(args[3], "universalHours", -24, 48);
    const double longitude = parseInRange(args[4], "longitude", -180, 180);
    // The range stops just short of the poles, where azimuth is undefined.
    const double latitude = parseInRange(args[5], "latitude", -89.999, 89.999);
    const double height = parseInRange(args[6], "heightMetres", 0, 12000);
    const double pressure = parseInRange(args[7], "pressure", 980, 1045);
    const double temperature = parseInRange(args[8], "temperature", -60, 60);
    // When left out it is 0, the middle of its range. It goes only to computeViewGeometry, so it
    // leaves the values of `sky` unchanged.
    const double u = args.size() == 10 ? parseInRange(args[9], "u", -1, 1) : 0.0;

    SkyState sky;
    // The steps share `sky` and must run in this order: computeSiteView is given neither jde nor
    // the body, so it can know of them only through what this call leaves in `sky`.
    computeGeocentric(sky, jde, lunar);
    // The moment enters twice, as jde above and as midnight plus hours here. Nothing in this
    // function compares the two, so the caller must give values that belong to the same moment.
    computeSiteView(sky, midnightCenturies(midnight), hours, longitude, latitude, height, pressure,
                    temperature);
    // Needs the finished `sky`. The shape passed is the VGA form's, so the view's sizes and
    // degreesPerPixel hold for that form.
    const ViewGeometry view = computeViewGeometry(sky, lunar, u, vgaViewConstants.shape);

    // The values are copied here, so `sky` and `view` must be complete by now. The order of the
    // entries is the order of the output. The names starting with "target" mean the Sun or the
    // shadow centre, as the body argument chose, and do not change with it.
    const std::vector<std::pair<const char*, double>> rows = {
        {"centuries", sky.centuries},
        {"nutationLongitude", sky.nutationLongitude},
        {"nutationObliquity", sky.nutationObliquity},
        {"obliquity", sky.obliquity},
        {"sunLongitude", sky.sunLongitude},
        {"sunDistance", sky.sunDistance},
        {"targetRa", sky.targetRa},
        {"targetDec", sky.targetDec},
        {"moonRa", sky.moonRa},
        {"moonDec", sky.moonDec},
        {"moonParallax", sky.moonParallax},
        {"sinTargetParallax", sky.sinTargetParallax},
        {"sinMoonParallax", sky.sinMoonParallax},
        {"siteRhoSin", sky.siteRhoSin},
        {"siteRhoCos", sky.siteRhoCos},
        {"siderealTime", sky.siderealTime},
        {"targetTopoRa", sky.targetTopoRa},
        {"targetTopoDec", sky.targetTopoDec},
        {"moonTopoRa", sky.moonTopoRa},
        {"moonTopoDec", sky.moonTopoDec},
        {"targetAzimuth", sky.targetAzimuth},
        {"moonAzimuth", sky.moonAzimuth},
        {"targetAltitude", sky.targetAltitude},
        {"moonTrueAltitude", sky.moonTrueAltitude},
        {"moonAltitude", sky.moonAltitude},
        {"refraction", sky.refraction},
        {"moonSemidiameter", sky.moonSemidiameter},
        {"sunSemidiameter", sky.sunSemidiameter},
        {"targetPlotAzimuth", view.targetPlotAzimuth},
        {"moonPlotAzimuth", view.moonPlotAzimuth},
        {"azimuthOffset", view.azimuthOffset},
        {"altitudeOffset", view.altitudeOffset},
        {"separation", view.separation},
        {"penumbraRadius", view.penumbraRadius},
        {"umbraRadius", view.umbraRadius},
        {"viewHeight", view.viewHeight},
        {"viewWidth", view.viewWidth},
        {"degreesPerPixel", view.degreesPerPixel},
        {"tickUnit", view.tickUnit},
        {"viewLeft", view.viewLeft},
        {"viewRight", view.viewRight},
        {"viewBottom", view.viewBottom},
        {"viewTop", view.viewTop},
        {"targetDiscRadius", view.targetDiscRadius},
        {"moonDiscRadius", view.moonDiscRadius},
        {"directionAngle", view.directionAngle},
    };
    writeRow({"name", "value"});
    for (const auto& [name, value] : rows) {
        // No rounding to fixed decimals: a program that reads the table gets back the same
        // doubles.
        writeRow({name, shortestNumber(value)});
    }
    // The height is used a second time here, as the dip of the horizon that the verdict allows
    // for; the dip itself has no row.
    const bool visible = isEclipseVisible(sky, view, lunar, horizonDip(height));
    // From here on the value column holds verdicts: words in this row, 1 or 0 in the next two.
    writeRow({"visible", visible ? "VISIBLE" : "NOT VISIBLE"});
    writeRow({"discsOverlap", discsOverlap(view) ? "1" : "0"});
    writeRow({"isTotal", isTotal(sky, view, lunar) ? "1" : "0"});
    // The status is 0 whatever the verdicts are, so a script has to read the rows to learn them.
    return 0;
}

// Its constructor runs at program start and is the only link to runSky, which has no name outside
// this file. The usage text must be kept in step with the number and order of arguments read
// there.
const Registration registration{Subcommand{
    "sky",
    "sky <jde> <sun|moon> <midnightJd> <universalHours> <longitude> <latitude> <heightMetres> "
    "<pressure> <temperature> [<u>]",
    "Sun or shadow centre and Moon seen from a site at one moment, with the sky-view geometry",
    &runSky}};

} // namespace

} // namespace vesk::calc
