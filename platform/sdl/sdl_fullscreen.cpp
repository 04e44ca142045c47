// Full screen and back (Alt+Enter). Under a window manager SDL asks it for
// full screen; with none (a bare X server, a kiosk) nobody would answer, and
// the picture would stand shifted and cropped in a window SDL thinks is as
// large as the display. There the window itself becomes borderless and
// covers the display.
#include "platform/sdl/sdl_window_state.hpp"

#include <SDL_syswm.h>

#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#endif

namespace vesk::platform {

namespace {

/// True when an X11 window manager runs (it announces itself on the root
/// window's _NET_SUPPORTING_WM_CHECK); true as well for every other video
/// system, where full screen is the desktop's business.
bool windowManagerPresent(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) {
        return true;
    }
    Display* display = info.info.x11.display;
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
    if (check == None) {
        return false;
    }
    Atom type = None;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    const int status = XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False,
                                          XA_WINDOW, &type, &format, &items, &after, &data);
    const bool present = status == Success && type == XA_WINDOW && items == 1;
    if (data != nullptr) {
        XFree(data);
    }
    return present;
#else
    (void)window;
    return true;
#endif
}

/// Borderless over the whole display the window is on, or back to the
/// windowed geometry.
bool setBorderlessFullscreen(SdlWindowState& s, bool on) {
    if (on) {
        SDL_Rect bounds{};
        const int display = SDL_GetWindowDisplayIndex(s.window);
        if (SDL_GetDisplayBounds(display < 0 ? 0 : display, &bounds) != 0) {
            return false;
        }
        SDL_SetWindowBordered(s.window, SDL_FALSE);
        SDL_SetWindowPosition(s.window, bounds.x, bounds.y);
        SDL_SetWindowSize(s.window, bounds.w, bounds.h);
        SDL_RaiseWindow(s.window);
    } else {
        SDL_SetWindowBordered(s.window, SDL_TRUE);
        SDL_SetWindowSize(s.window, s.windowed.width, s.windowed.height);
        SDL_SetWindowPosition(s.window, s.windowed.x, s.windowed.y);
    }
    return true;
}

} // namespace

void toggleFullscreen(SdlWindowState& s) {
    if (!s.fullscreen) {
        SDL_GetWindowPosition(s.window, &s.windowed.x, &s.windowed.y);
        SDL_GetWindowSize(s.window, &s.windowed.width, &s.windowed.height);
        s.borderlessFullscreen = !windowManagerPresent(s.window);
    }
    bool done = false;
    if (s.borderlessFullscreen) {
        done = setBorderlessFullscreen(s, !s.fullscreen);
    } else {
        const Uint32 flags = s.fullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP;
        done = SDL_SetWindowFullscreen(s.window, flags) == 0;
    }
    if (done) {
        s.fullscreen = !s.fullscreen;
    }
    renderFrame(s);
}

} // namespace vesk::platform
