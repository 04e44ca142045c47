// What the circumstances form, the sky view and the choice line keep between
// their screens: the typed circumstances, the stepped moment and site, the
// automatic search and the saved picture of the text form.
#pragma once

#include "umbrix/core/circumstances.hpp"
#include "umbrix/core/sky_state.hpp"
#include "umbrix/core/view_geometry.hpp"
#include "umbrix/screens/sky_plot_forms.hpp"

#include <cstdint>
#include <string>

namespace vesk::umbrix {

/// The state of the circumstance screens of one eclipse.
struct SkySession {
    /// What the user typed (and the steps changed); kept for the program's
    /// life. Longitude and latitude start as the site's (inputStarted).
    CircumstanceInput input;
    bool inputStarted = false; ///< input already took the site's coordinates

    /// The derived values of the moment shown: midnight of the displayed
    /// date, zone, U.T., the moment in T.D.T., the dip of the sea horizon.
    CircumstanceMoment moment;
    /// localHour - zoneOffset at the last form entry or time step, hours:
    /// the longitude steps keep the U.T. by moving the local clock with the zone.
    double universalHourPart = 0;

    /// The phase times of a total lunar eclipse, computed when the form is
    /// opened from the list and shown at every visit.
    LunarPhaseTimes phaseTimes;
    bool showPhaseTimes = false;

    /// The positions and the plot of the moment shown.
    SkyState sky;
    ViewGeometry view;
    ViewConstants constants = vgaViewConstants; ///< the plot of the screen form shown

    /// The automatic latitude search.
    bool searchActive = false;
    double searchStep = 0;        ///< degrees of latitude per step
    std::int16_t searchCount = 0; ///< steps taken
    std::int16_t searchLimit = 0; ///< steps allowed

    /// The form is drawn right under the eclipse list and joins its frame.
    bool joinToList = true;

    /// The sky view's picture while the choice line shows in the text form:
    /// kept in "scr.tmp", or in memory when that file cannot be written.
    bool pictureSaved = false;
    bool pictureInFile = false;
    std::string pictureInMemory;
};

} // namespace vesk::umbrix
