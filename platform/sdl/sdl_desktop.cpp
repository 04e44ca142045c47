// What the desktop learns of the window: its class (so that a taskbar
// matches it to the suite's desktop entry), its icon, and that it is a
// main window of its own, not one transient for the root window.
#include "platform/sdl/sdl_backend.hpp"
#include "platform/sdl/sdl_window_state.hpp"

#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xlib.h>
#endif

namespace vesk::platform {

void nameWindowClass() {
    // SDL takes the class from the executable's name unless told; every
    // program of the suite shares one window class, the desktop entry's.
    SDL_setenv("SDL_VIDEO_X11_WMCLASS", kWindowClass, 1);
    SDL_setenv("SDL_VIDEO_WAYLAND_WMCLASS", kWindowClass, 1);
}

void keepWindowOffTheRoot() {
#if defined(SDL_VIDEO_DRIVER_X11)
    // SDL marks its window transient for the root window when the X server
    // knows no _MOTIF_WM_HINTS atom (no window manager has asked for it
    // yet: a bare server, or one whose manager starts later), and a
    // taskbar then takes it for a dialog. With the atom there, SDL gives
    // the window its decoration hints instead. Atoms live as long as the
    // server; SDL's own connection is open, so the server keeps this one.
    Display* display = XOpenDisplay(nullptr);
    if (display != nullptr) {
        XInternAtom(display, "_MOTIF_WM_HINTS", False);
        XCloseDisplay(display);
    }
#endif
}

void SdlBackend::setWindowIcon(int size, std::span<const std::uint32_t> pixels) {
    if (size <= 0 || pixels.size() < static_cast<std::size_t>(size) * size) {
        return;
    }
    // SDL copies the pixels into the window's icon property.
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint32_t*>(pixels.data()), size, size, 32,
        size * static_cast<int>(sizeof(std::uint32_t)), SDL_PIXELFORMAT_ARGB8888);
    if (icon != nullptr) {
        SDL_SetWindowIcon(state_->window, icon);
        SDL_FreeSurface(icon);
    }
}

} // namespace vesk::platform
