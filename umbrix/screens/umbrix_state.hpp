// The program-wide state of umbrix and the screens its main loop moves
// between.
//
// Each screen routine runs until the user leaves it and returns the screen
// that comes next; umbrixMain loops over them. The exit path (F2, Esc on the
// first screen) leaves through the common frame's returnToMenu and never
// returns.
#pragma once

#include "common/picture_menu.hpp"
#include "common/program_frame.hpp"
#include "umbrix/core/eclipse_search.hpp"
#include "umbrix/screens/sky_session.hpp"

namespace vesk::umbrix {

/// The screens of umbrix's main loop.
enum class UmbrixScreen {
    startScreen,       ///< the picture menu (VGA form) or the credits screen (text form)
    searchScreen,      ///< Sun/Moon question and year entry
    eclipseList,       ///< the list of the last search
    circumstancesForm, ///< the form of the highlighted eclipse, then the sky view
};

/// How the circumstances form was opened: from the list (F10) or from the
/// choice line ("C", "+", "-").
enum class FormOpening { fromList, changeKey, plusKey, minusKey };

/// Everything umbrix keeps from start to exit.
struct UmbrixState {
    explicit UmbrixState(common::ProgramFrame& programFrame) : frame(programFrame) {}

    common::ProgramFrame& frame;
    EclipseSearchState search; ///< the eclipse table and the search state
    SkySession sky;            ///< the circumstances and the sky view of one eclipse
    FormOpening formOpening = FormOpening::fromList;
    /// The picture buffers of the VGA start screen, kept from start to exit.
    common::PictureMenuState pictureMenu;

    /// True in the VGA form (screenMode 12); every other value is the text form.
    bool vgaForm() const { return frame.site.screenMode == 12; }
};

} // namespace vesk::umbrix
