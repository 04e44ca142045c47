// What the desktop reads of the program's window on the X server: its
// class, whether it is transient for another window, and its icon's size.
// Xlib is kept out of the test's own source, whose names it would clash with.
#pragma once

#include <string>

namespace vesk::platform {

struct XWindowProperties {
    bool found = false;                ///< there is an X11 window
    std::string className;             ///< WM_CLASS: instance and class, joined by '/'
    bool transient = false;            ///< WM_TRANSIENT_FOR is set
    int iconWidth = 0, iconHeight = 0; ///< the first image of _NET_WM_ICON
};

/// The first SDL window's properties as the X server holds them.
XWindowProperties xWindowProperties();

} // namespace vesk::platform
