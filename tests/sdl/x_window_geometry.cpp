// Where the X server has the program's window (see x_window_geometry.hpp).
#include "tests/sdl/x_window_geometry.hpp"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>

namespace vesk::platform {

namespace {

/// The X11 side of the first SDL window; false when there is none.
bool firstX11Window(SDL_SysWMinfo& info) {
    SDL_Window* window = SDL_GetWindowFromID(1);
    SDL_VERSION(&info.version);
    return window != nullptr && SDL_GetWindowWMInfo(window, &info) == SDL_TRUE &&
           info.subsystem == SDL_SYSWM_X11;
}

} // namespace

void resizeXWindow(int width, int height) {
    SDL_SysWMinfo info;
    if (!firstX11Window(info)) {
        return;
    }
    XResizeWindow(info.info.x11.display, info.info.x11.window, static_cast<unsigned>(width),
                  static_cast<unsigned>(height));
    XSync(info.info.x11.display, False);
}

ScreenRect xWindowGeometry() {
    SDL_SysWMinfo info;
    if (!firstX11Window(info)) {
        return {};
    }
    Display* display = info.info.x11.display;
    XWindowAttributes attributes{};
    XGetWindowAttributes(display, info.info.x11.window, &attributes);
    int x = 0, y = 0;
    ::Window child = 0;
    XTranslateCoordinates(display, info.info.x11.window, DefaultRootWindow(display), 0, 0, &x, &y,
                          &child);
    return {x, y, attributes.width, attributes.height};
}

} // namespace vesk::platform
