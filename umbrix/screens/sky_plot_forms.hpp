// The sky view's plot on the screen in each screen form: its rectangle in
// pixels, the aspect of the circles drawn in it, and the plot shape the
// geometry (umbrix/core/view_geometry.hpp) is computed for.
#pragma once

#include "umbrix/core/view_geometry.hpp"

namespace vesk::umbrix {

/// The plot of one screen form.
struct ViewConstants {
    PlotShape shape;     ///< width factor and plot width in pixels
    double circleAspect; ///< vertical-to-horizontal aspect of every circle drawn
    int viewportLeft;    ///< plot rectangle on the screen, pixels
    int viewportTop;
    int viewportRight;
    int viewportBottom;
};

/// The VGA form (640 x 480, screenMode 12).
inline constexpr ViewConstants vgaViewConstants{{1.51, 589}, 0.98, 50, 55, 639, 440};
/// The text form's graphics (640 x 200, any other screenMode).
inline constexpr ViewConstants textFormViewConstants{{1.79, 589}, 0.43478260869565216, 50, 35, 639,
                                                     179};

/// The plot of the form screenMode selects: VGA for 12, else the text form's.
constexpr ViewConstants viewConstantsFor(int screenMode) {
    return screenMode == 12 ? vgaViewConstants : textFormViewConstants;
}

} // namespace vesk::umbrix
