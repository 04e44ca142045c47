// Geometry of the sky view: where the Moon stands in the plot relative to the
// Sun (or to the centre of the Earth's shadow), how far apart the centres
// are, the disc and shadow radii, the plotted window, and the verdicts
// drawn from them (visible, discs overlapping, total). The plot's place on
// the screen is the screens' (umbrix/screens/sky_plot_forms.hpp): the
// geometry takes only its shape.
#pragma once

#include "umbrix/core/circumstances.hpp"
#include "umbrix/core/sky_state.hpp"

namespace vesk::umbrix {

/// The shape of the plot the geometry is made for, given by the screen that
/// draws it.
struct PlotShape {
    double widthFactor = 0; ///< plot width in degrees per degree of plot height
    double widthPixels = 0; ///< plot width on the screen, pixels
};

/// The plot of one computed moment. Angles in degrees unless noted.
struct ViewGeometry {
    double targetPlotAzimuth = 0; ///< horizontal plot position of the target
    double moonPlotAzimuth = 0;   ///< horizontal plot position of the Moon
    double azimuthOffset = 0;     ///< horizontal sky offset of the Moon from the target
    double altitudeOffset = 0;    ///< moonAltitude - targetAltitude
    double separation = 0;        ///< distance of the centres in the plot
    double penumbraRadius = 0;    ///< 1.2847 + u, Earth radii drawn as degrees
    double umbraRadius = 0;       ///< 0.7404 - u, Earth radii drawn as degrees
    double viewHeight = 0;        ///< plot height
    double viewWidth = 0;         ///< viewHeight x widthFactor
    double degreesPerPixel = 0;   ///< viewWidth / PlotShape::widthPixels
    double tickUnit = 0;          ///< viewWidth / 360, length unit of ticks and margins
    double viewLeft = 0;          ///< targetPlotAzimuth - viewWidth/2
    double viewRight = 0;         ///< targetPlotAzimuth + viewWidth/2
    double viewBottom = 0;        ///< targetAltitude - viewHeight/2
    double viewTop = 0;           ///< targetAltitude + viewHeight/2
    double targetDiscRadius = 0;  ///< drawn Sun disc (0 for a lunar eclipse: no target disc)
    double moonDiscRadius = 0;    ///< drawn Moon disc
    double directionAngle = 0;    ///< radians, from the target to the Moon in the plot
};

/// The plot geometry of `sky`. lunar: a lunar eclipse (the list's
/// lastPhaseClass not solar); u: the eclipse record's shadow-cone quantity
/// (Earth radii). Below 45 degrees the Moon is placed by its azimuth
/// difference shrunk by cos(targetAltitude), the arc it spans on the sky;
/// with both lower limbs above 45 degrees, by its projection about the zenith.
ViewGeometry computeViewGeometry(const SkyState& sky, bool lunar, double u, const PlotShape& shape);

/// Computes the moment's positions and its plot. fullRecompute true (a new
/// moment) runs computeGeocentric and computeSiteView; false (a new site at
/// the same moment) only computeSiteView. lunar and u as for
/// computeViewGeometry, the plot of `shape`.
void computeCircumstances(SkyState& sky, ViewGeometry& view, bool fullRecompute,
                          const CircumstanceInput& input, const CircumstanceMoment& moment,
                          bool lunar, double u, const PlotShape& shape);

/// The eclipse can be seen: the Sun (solar) or the Moon (lunar) stands no more
/// than 0.25 degree below the horizon of dip horizonDip (degrees), and the
/// Moon touches the Sun's disc (solar) or the penumbra (lunar).
bool isEclipseVisible(const SkyState& sky, const ViewGeometry& view, bool lunar, double horizonDip);

/// The drawn discs overlap: separation < targetDiscRadius + moonDiscRadius.
bool discsOverlap(const ViewGeometry& view);

/// Totality: solar, the Moon's disc covers the Sun's; lunar, the whole Moon is
/// inside the umbra.
bool isTotal(const SkyState& sky, const ViewGeometry& view, bool lunar);

} // namespace vesk::umbrix
