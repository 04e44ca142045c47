// The window backend: opening and closing the window, and showing the
// picture, sharply scaled, in the window's own pixels (see sdl_backend.hpp).
// Input and waits are in sdl_input.cpp, full screen in sdl_fullscreen.cpp,
// sound in sdl_sound.cpp, the clock in sdl_clock.cpp, printouts in
// sdl_printer.cpp, program starts in sdl_programs.cpp.
#include "platform/sdl/sdl_backend.hpp"
#include "platform/sdl/sdl_window_state.hpp"

#include "platform/cp437.hpp"
#include "platform/font.hpp"
#include "platform/machine.hpp"
#include "platform/sdl/notice_band.hpp"
#include "platform/sdl/picture_fit.hpp"
#include "platform/sdl/sharp_scale.hpp"
#include "platform/sdl/window_settings.hpp"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace vesk::platform {

namespace {

/// The window's pixels as 0x00RRGGBB words, `pitch` words to a row.
struct FramePixels {
    std::uint32_t* pixels = nullptr;
    int width = 0, height = 0, pitch = 0;
};

/// Fills a rectangle of the frame with one colour.
void fill(const FramePixels& f, const ScreenRect& r, std::uint32_t colour) {
    for (int y = std::max(0, r.y); y < std::min(f.height, r.y + r.height); ++y) {
        std::uint32_t* row = f.pixels + static_cast<std::ptrdiff_t>(y) * f.pitch;
        std::fill(row + std::max(0, r.x), row + std::min(f.width, r.x + r.width), colour);
    }
}

/// Blackens the window around the picture's rectangle `r`.
void fillBars(const FramePixels& f, const ScreenRect& r) {
    fill(f, {0, 0, f.width, r.y}, 0);
    fill(f, {0, r.y + r.height, f.width, f.height - r.y - r.height}, 0);
    fill(f, {0, r.y, r.x, r.height}, 0);
    fill(f, {r.x + r.width, r.y, f.width - r.x - r.width, r.height}, 0);
}

/// Draws the lit border of a silent beep: a frame along the window's edge.
void drawBorderFlash(const FramePixels& f) {
    const int t = std::max(4, f.height / 60);
    constexpr std::uint32_t white = 0xFFFFFF;
    fill(f, {0, 0, f.width, t}, white);
    fill(f, {0, f.height - t, f.width, t}, white);
    fill(f, {0, 0, t, f.height}, white);
    fill(f, {f.width - t, 0, t, f.height}, white);
}

/// True when the window surface holds 0x00RRGGBB words, so that the frame
/// is drawn straight into it (other kinds, one with alpha among them, get
/// it converted).
bool isRgbWords(const SDL_Surface* surface) {
    return surface->format->format == SDL_PIXELFORMAT_RGB888;
}

/// `saved` as it can be used on the displays there are now: a position on
/// none of them (a display since unplugged) gives way to a centred window.
WindowPlacement keptOnDisplay(WindowPlacement saved) {
    const SDL_Point centre{saved.x + saved.width / 2, saved.y + saved.height / 2};
    if (SDL_GetPointDisplayIndex(&centre) < 0) {
        saved.x = -1;
        saved.y = -1;
    }
    return saved;
}

} // namespace

void renderFrame(SdlWindowState& s) {
    SDL_Surface* surface = SDL_GetWindowSurface(s.window);
    if (surface == nullptr || surface->w <= 0 || surface->h <= 0) {
        return;
    }
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) {
        return;
    }
    const bool direct = isRgbWords(surface);
    FramePixels f{nullptr, surface->w, surface->h, surface->w};
    if (direct) {
        f.pixels = static_cast<std::uint32_t*>(surface->pixels);
        f.pitch = surface->pitch / static_cast<int>(sizeof(std::uint32_t));
    } else {
        s.frame.resize(static_cast<std::size_t>(f.width) * f.height);
        f.pixels = s.frame.data();
    }
    const ScreenRect r = fitPictureRect(f.width, f.height);
    if (s.picture.width > 0) {
        fillBars(f, r);
        drawSharplyScaled(s.picture, f.pixels, f.pitch, r);
    } else {
        fill(f, {0, 0, f.width, f.height}, 0);
    }
    if (!s.notice.empty()) {
        try {
            drawNoticeBand(f.pixels, f.width, f.height, f.pitch, r, cp437FromUtf8(s.notice),
                           fonts());
        } catch (const FontError&) {
            // Without the fonts the Machine cannot draw either; the title
            // still carries the notice.
        }
    }
    if (s.borderFlash) {
        drawBorderFlash(f);
    }
    if (!direct) {
        SDL_ConvertPixels(f.width, f.height, SDL_PIXELFORMAT_RGB888, f.pixels,
                          f.width * static_cast<int>(sizeof(std::uint32_t)),
                          surface->format->format, surface->pixels, surface->pitch);
    }
    if (SDL_MUSTLOCK(surface)) {
        SDL_UnlockSurface(surface);
    }
    SDL_UpdateWindowSurface(s.window);
    if (s.frameObserver) {
        s.frameObserver();
    }
}

void closeWindow(SdlWindowState& s) {
    if (s.shutDown) {
        return;
    }
    finishPrintout(s); // a printout cut short by the end of the program
    saveWindowSettings(currentPlacement(s));
    if (s.audio != 0) {
        SDL_ClearQueuedAudio(s.audio);
        SDL_CloseAudioDevice(s.audio);
    }
    if (!s.nativeWait) {
        SDL_DelEventWatch(noteEventAdded, &s);
    }
    SDL_DestroyWindow(s.window);
    SDL_Quit();
    s.shutDown = true;
}

SdlBackend::SdlBackend(const std::string& programName, const WindowPlacement& placement)
    : state_(std::make_unique<SdlWindowState>()) {
    SdlWindowState& s = *state_;
    s.programName = programName;
    s.title = windowTitle(programName);
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_APP_NAME, "Vesk");
    // Without a session bus, SDL's message-bus library would start a helper
    // program found by a search of PATH: no bus is looked for at all.
    if (std::getenv("DBUS_SESSION_BUS_ADDRESS") == nullptr) {
        ::setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 0);
    }
    nameWindowClass();
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        throw std::runtime_error(std::string("cannot open the window: ") + SDL_GetError());
    }
    const std::string driver = SDL_GetCurrentVideoDriver();
    const char* chosen = std::getenv("SDL_VIDEODRIVER");
    if ((driver == "offscreen" || driver == "dummy") && (chosen == nullptr || driver != chosen)) {
        // SDL falls back to an invisible driver when there is no display; a
        // window nobody sees would wait for keys forever.
        SDL_Quit();
        throw std::runtime_error("there is no display to open the window on (no X11 or Wayland "
                                 "session); programs can run headless through vesk-script");
    }
    if (driver == "x11") {
        // The frame is drawn in memory, straight into the window's own
        // pixels (SDL's window surface, shared memory with the X server):
        // no OpenGL context, whose driver would hold some 100 MB and a
        // thread per core to show a 640x480 picture. Other video systems
        // (Wayland without X) have no such surface of their own: SDL backs
        // it with a texture there.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        keepWindowOffTheRoot();
    }
    s.childEndedEvent = SDL_RegisterEvents(1);
    s.nativeWait = driver != "dummy" && driver != "offscreen";
    if (!s.nativeWait) {
        SDL_AddEventWatch(noteEventAdded, &s);
    }

    // A person starting a program hands on no placement: the window opens
    // where the last session left it.
    WindowPlacement wanted = placement;
    if (wanted.x == -1 && wanted.y == -1 && wanted.width <= 0 && wanted.height <= 0) {
        if (const auto saved = loadWindowSettings()) {
            wanted = keptOnDisplay(*saved);
        }
    }
    const bool placed = !(wanted.x == -1 && wanted.y == -1);
    int width = wanted.width;
    int height = wanted.height;
    // The display the window goes on: where it was placed, else the first.
    SDL_Point corner{wanted.x, wanted.y};
    const int display = placed ? std::max(0, SDL_GetPointDisplayIndex(&corner)) : 0;
    SDL_Rect usable{0, 0, 1280, 960};
    const bool knowsDisplay = SDL_GetDisplayUsableBounds(display, &usable) == 0;
    if (width <= 0 || height <= 0) {
        firstWindowSize(usable.w, usable.h, width, height);
    } else if (knowsDisplay) {
        // A size handed on from another display is never larger than this one.
        width = std::min(width, usable.w);
        height = std::min(height, usable.h);
    }
    // Never smaller than the picture drawn at its own size.
    width = std::max(width, kMinimumWindowWidth);
    height = std::max(height, kMinimumWindowHeight);
    const int x = placed ? wanted.x : static_cast<int>(SDL_WINDOWPOS_CENTERED);
    const int y = placed ? wanted.y : static_cast<int>(SDL_WINDOWPOS_CENTERED);
    const std::string title = windowTitle(programName);
    s.window = SDL_CreateWindow(title.c_str(), x, y, width, height, SDL_WINDOW_RESIZABLE);
    if (s.window == nullptr) {
        const std::string reason = SDL_GetError();
        SDL_Quit();
        throw std::runtime_error("cannot open the window: " + reason);
    }
    SDL_SetWindowMinimumSize(s.window, kMinimumWindowWidth, kMinimumWindowHeight);

    if (SDL_GetWindowSurface(s.window) == nullptr) {
        const std::string reason = SDL_GetError();
        SDL_DestroyWindow(s.window);
        SDL_Quit();
        throw std::runtime_error("cannot draw in the window: " + reason);
    }
    if (placed) {
        // A window manager puts its frame where a new window asked to be, so
        // the inside lands lower by the title bar (once more when SDL
        // has remade the window); the last program's position is
        // that of the inside. Once the frame is known (the window's first
        // events), the window is moved where it asked to be.
        SDL_PumpEvents();
        int shownX = 0, shownY = 0;
        SDL_GetWindowPosition(s.window, &shownX, &shownY);
        if (shownX != x || shownY != y) {
            SDL_SetWindowPosition(s.window, x, y);
        }
    }
    SDL_GetWindowPosition(s.window, &s.windowed.x, &s.windowed.y);
    SDL_GetWindowSize(s.window, &s.windowed.width, &s.windowed.height);
    if (wanted.fullscreen) {
        toggleFullscreen(s);
    }
    // The Machine draws the mouse pointer into the picture, as the driver did.
    SDL_ShowCursor(SDL_DISABLE);
    SDL_StartTextInput();
    renderFrame(s);
}

SdlBackend::~SdlBackend() {
    closeWindow(*state_);
}

void SdlBackend::present(const Picture& picture) {
    SdlWindowState& s = *state_;
    if (picture.width <= 0 || picture.height <= 0 ||
        picture.pixels.size() < static_cast<std::size_t>(picture.width) * picture.height) {
        return;
    }
    s.picture = picture;
    renderFrame(s);
}

Picture SdlBackend::screenshot() {
    return state_->picture;
}

Picture SdlBackend::windowContents() {
    renderFrame(*state_);
    return frameShown();
}

Picture SdlBackend::frameShown() {
    SdlWindowState& s = *state_;
    SDL_Surface* surface = SDL_GetWindowSurface(s.window);
    if (surface == nullptr) {
        return {};
    }
    Picture shot{surface->w, surface->h, {}};
    shot.pixels.resize(static_cast<std::size_t>(shot.width) * shot.height);
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) {
        return {};
    }
    const int status =
        SDL_ConvertPixels(shot.width, shot.height, surface->format->format, surface->pixels,
                          surface->pitch, SDL_PIXELFORMAT_RGB888, shot.pixels.data(),
                          shot.width * static_cast<int>(sizeof(std::uint32_t)));
    if (SDL_MUSTLOCK(surface)) {
        SDL_UnlockSurface(surface);
    }
    if (status != 0) {
        return {};
    }
    for (std::uint32_t& p : shot.pixels) {
        p &= 0x00FFFFFFu;
    }
    return shot;
}

void SdlBackend::setFrameObserver(std::function<void()> observer) {
    state_->frameObserver = std::move(observer);
}

void SdlBackend::setTitle(const std::string& title) {
    SdlWindowState& s = *state_;
    s.title = title;
    if (!s.noticeEndsAt) { // a printout's file is named there for a moment
        SDL_SetWindowTitle(s.window, title.c_str());
    }
}

std::string SdlBackend::shownTitle() const {
    return SDL_GetWindowTitle(state_->window);
}

bool SdlBackend::fullscreen() const {
    return state_->fullscreen;
}

WindowPlacement currentPlacement(SdlWindowState& s) {
    WindowPlacement p = s.windowed;
    if (!s.fullscreen) {
        SDL_GetWindowPosition(s.window, &p.x, &p.y);
        SDL_GetWindowSize(s.window, &p.width, &p.height);
    }
    p.fullscreen = s.fullscreen;
    return p;
}

WindowPlacement SdlBackend::placement() {
    return currentPlacement(*state_);
}

} // namespace vesk::platform
