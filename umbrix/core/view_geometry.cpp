// Geometry of the sky view and its verdicts; see view_geometry.hpp.
#include "umbrix/core/view_geometry.hpp"

#include "astro/angles.hpp"
#include "umbrix/core/site_view.hpp"
#include "umbrix/core/sun_moon_geocentric.hpp"

#include <algorithm>
#include <cmath>

namespace vesk::umbrix {

// Turns the computed positions into a flat plot centred on the target, in degrees, and judges the
// eclipse from it. computeCircumstances refreshes the positions first and then rebuilds the plot
// from them. The verdict functions compute no positions: they compare the stored separation with
// the stored radii, so they hold only for a view and a sky of the same moment and site.
ViewGeometry computeViewGeometry(const SkyState& sky, bool lunar, double u,
                                 const PlotShape& shape) {
    ViewGeometry view;
    view.targetPlotAzimuth = sky.targetAzimuth;
    view.moonPlotAzimuth = sky.moonAzimuth;
    double azimuthDifference = sky.moonAzimuth - sky.targetAzimuth;
    view.altitudeOffset = sky.moonAltitude - sky.targetAltitude;

    // Bring both bodies into one window across north.
    if (azimuthDifference <= -180.0) {
        // Target at 359 and Moon at 1 differ by -358, which becomes 2 with the Moon at 361. A
        // difference of exactly -180 becomes 180 and then also passes the next test, ending at
        // -180.
        azimuthDifference += 360.0;
        view.moonPlotAzimuth += 360.0;
    }
    if (azimuthDifference >= 180.0) {
        azimuthDifference -= 360.0;
        view.targetPlotAzimuth += 360.0;
    }

    const bool nearZenith = sky.targetAltitude - sky.sunSemidiameter > 45.0 &&
                            sky.moonAltitude - sky.moonSemidiameter > 45.0;
    if (nearZenith) {
        // Near the zenith a small arc spans a large azimuth difference, so the zenith distance is
        // projected instead: Moon at altitude 80, difference 30 degrees, offset 10 x 0.5 = 5.
        view.azimuthOffset =
            (90.0 - sky.moonAltitude) * std::sin(astro::degToRadShortPi(azimuthDifference));
    } else {
        // A difference of azimuth spans only cos(altitude) of its size on the sky.
        view.azimuthOffset =
            azimuthDifference * std::cos(astro::degToRadShortPi(sky.targetAltitude));
    }
    // Placed by the sky offset rather than the raw azimuth, so the drawn distance agrees with
    // separation.
    view.moonPlotAzimuth = view.targetPlotAzimuth + view.azimuthOffset;

    // u widens the penumbra and narrows the umbra by the same amount: 0.02 gives 1.3047 and
    // 0.7204.
    view.penumbraRadius = 1.2847 + u;
    view.umbraRadius = 0.7404 - u;

    view.separation = std::sqrt(view.azimuthOffset * view.azimuthOffset +
                                view.altitudeOffset * view.altitudeOffset);
    // Zero points toward greater azimuth and pi/2 straight up.
    view.directionAngle = astro::fullCircleAngle(view.altitudeOffset, view.azimuthOffset);

    const double largest = std::max(std::fabs(view.altitudeOffset), std::fabs(view.azimuthOffset));
    // Half the height is 1.125 times the offset plus radius, which leaves a margin beyond the
    // Moon's edge: 0.2 + 0.26 gives a height of 1.035, so 0.5175 to each side.
    view.viewHeight = 2.25 * (largest + (lunar ? view.penumbraRadius : sky.moonSemidiameter));
    view.viewWidth = view.viewHeight * shape.widthFactor;
    // Needed before the disc radii below, which add one pixel in this scale; widthPixels must not
    // be zero.
    view.degreesPerPixel = view.viewWidth / shape.widthPixels;
    view.tickUnit = view.viewWidth / 360.0;
    view.viewLeft = view.targetPlotAzimuth - view.viewWidth / 2.0;
    view.viewRight = view.targetPlotAzimuth + view.viewWidth / 2.0;
    view.viewBottom = sky.targetAltitude - view.viewHeight / 2.0;
    view.viewTop = sky.targetAltitude + view.viewHeight / 2.0;

    if (lunar) {
        view.targetDiscRadius = 0.0;
        view.moonDiscRadius = sky.moonSemidiameter;
    } else if (sky.moonSemidiameter > sky.sunSemidiameter) {
        // The smaller disc is drawn one pixel larger, so it shows at the edge.
        view.targetDiscRadius = sky.sunSemidiameter + view.degreesPerPixel;
        view.moonDiscRadius = sky.moonSemidiameter;
    } else {
        view.targetDiscRadius = sky.sunSemidiameter;
        // Equal semidiameters also come here, so the Moon is then the disc that grows.
        view.moonDiscRadius = sky.moonSemidiameter + view.degreesPerPixel;
    }
    return view;
}

void computeCircumstances(SkyState& sky, ViewGeometry& view, bool fullRecompute,
                          const CircumstanceInput& input, const CircumstanceMoment& moment,
                          bool lunar, double u, const PlotShape& shape) {
    if (fullRecompute) {
        // When this is skipped, sky must already hold the geocentric places of the same moment and
        // the same lunar setting.
        computeGeocentric(sky, moment.momentJde, lunar);
    }
    computeSiteView(sky, moment.midnightCenturies, moment.universalHours, input.longitude,
                    input.latitude, input.heightMetres, input.pressure, input.temperature);
    view = computeViewGeometry(sky, lunar, u, shape);
}

bool isEclipseVisible(const SkyState& sky, const ViewGeometry& view, bool lunar,
                      double horizonDip) {
    if (lunar) {
        // Written as negations so that the limits count as visible: with a dip of -1, an altitude
        // of exactly -1.25 still passes, and so does bare contact with the penumbra.
        return !(sky.moonAltitude < horizonDip - 0.25) &&
               !(view.separation > view.moonDiscRadius + view.penumbraRadius);
    }
    return !(sky.targetAltitude < horizonDip - 0.25) &&
           !(view.separation > view.targetDiscRadius + view.moonDiscRadius);
}

bool discsOverlap(const ViewGeometry& view) {
    // Strict, unlike the visibility test: discs that just touch are visible but do not overlap.
    return view.separation < view.targetDiscRadius + view.moonDiscRadius;
}

bool isTotal(const SkyState& sky, const ViewGeometry& view, bool lunar) {
    if (lunar) {
        return view.separation + sky.moonSemidiameter < view.umbraRadius;
    }
    // With a clearly smaller Moon the right side is negative and no separation can satisfy it, so
    // an annular eclipse is not total.
    return view.separation <= view.moonDiscRadius - view.targetDiscRadius;
}

} // namespace vesk::umbrix
