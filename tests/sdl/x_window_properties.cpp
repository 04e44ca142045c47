// What the desktop reads of the program's window (see x_window_properties.hpp).
#include "tests/sdl/x_window_properties.hpp"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace vesk::platform {

// Finds SDL window id 1, takes its X11 handles and asks the server for class, transient hint and
// icon in turn. A property that is not set leaves its default, so a window without an icon reports
// 0 x 0.
XWindowProperties xWindowProperties() {
    XWindowProperties p;
    SDL_Window* window = SDL_GetWindowFromID(1);
    SDL_SysWMinfo info;
    // SDL compares this version with its own before filling `info`, so it must be set first.
    SDL_VERSION(&info.version);
    if (window == nullptr || SDL_GetWindowWMInfo(window, &info) != SDL_TRUE ||
        info.subsystem != SDL_SYSWM_X11) {
        return p;
    }
    Display* display = info.info.x11.display;
    const ::Window xwindow = info.info.x11.window;
    p.found = true;
    XClassHint hint{};
    if (XGetClassHint(display, xwindow, &hint) != 0) {
        p.className = std::string(hint.res_name) + "/" + hint.res_class;
        XFree(hint.res_name);
        XFree(hint.res_class);
    }
    ::Window owner = 0;
    p.transient = XGetTransientForHint(display, xwindow, &owner) != 0;
    Atom type = None;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    const Atom icon = XInternAtom(display, "_NET_WM_ICON", False);
    // Length 2 fetches just the width and height that lead the icon data, not its pixels.
    if (XGetWindowProperty(display, xwindow, icon, 0, 2, False, XA_CARDINAL, &type, &format, &items,
                           &after, &data) == Success &&
        items == 2) {
        // Xlib hands out 32-bit items as longs, even where a long has 64 bits.
        const auto* size = reinterpret_cast<const unsigned long*>(data);
        p.iconWidth = static_cast<int>(size[0]);
        p.iconHeight = static_cast<int>(size[1]);
    }
    if (data != nullptr) {
        XFree(data);
    }
    return p;
}

} // namespace vesk::platform
