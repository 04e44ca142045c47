// The window backend: opening and closing the window, and showing the
// picture (see sdl_backend.hpp). Input and waits are in sdl_input.cpp, sound
// in sdl_sound.cpp, the clock in sdl_clock.cpp, the printer file in
// sdl_printer.cpp, program starts in sdl_programs.cpp.
#include "platform/sdl/sdl_backend.hpp"
#include "platform/sdl/sdl_window_state.hpp"

#include "platform/machine.hpp"
#include "platform/sdl/picture_fit.hpp"
#include "platform/sdl/window_settings.hpp"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace vesk::platform {

namespace {

/// Draws the lit border of a silent beep: a frame along the window's edge.
void drawBorderFlash(SdlWindowState& s, int outputWidth, int outputHeight) {
    const int thickness = std::max(4, outputHeight / 60);
    const SDL_Rect edges[4] = {
        {0, 0, outputWidth, thickness},
        {0, outputHeight - thickness, outputWidth, thickness},
        {0, 0, thickness, outputHeight},
        {outputWidth - thickness, 0, thickness, outputHeight},
    };
    SDL_SetRenderDrawColor(s.renderer, 255, 255, 255, 255);
    SDL_RenderFillRects(s.renderer, edges, 4);
}

/// The picture enlarged by whole factors into `s.prescaled` (made again
/// when stale); false when no such texture can be made.
bool prescale(SdlWindowState& s, int factorX, int factorY) {
    if (s.prescaled != nullptr && s.prescaleX == factorX && s.prescaleY == factorY &&
        !s.prescaledStale) {
        return true;
    }
    if (s.prescaled == nullptr || s.prescaleX != factorX || s.prescaleY != factorY) {
        if (s.prescaled != nullptr) {
            SDL_DestroyTexture(s.prescaled);
        }
        s.prescaled =
            SDL_CreateTexture(s.renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_TARGET,
                              s.pictureWidth * factorX, s.pictureHeight * factorY);
        if (s.prescaled == nullptr) {
            return false;
        }
        SDL_SetTextureScaleMode(s.prescaled, SDL_ScaleModeLinear);
        s.prescaleX = factorX;
        s.prescaleY = factorY;
    }
    SDL_SetRenderTarget(s.renderer, s.prescaled);
    SDL_RenderCopy(s.renderer, s.texture, nullptr, nullptr);
    SDL_SetRenderTarget(s.renderer, nullptr);
    s.prescaledStale = false;
    return true;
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
    int outputWidth = 0, outputHeight = 0;
    SDL_GetRendererOutputSize(s.renderer, &outputWidth, &outputHeight);
    const ScreenRect r = fitPictureRect(outputWidth, outputHeight);
    if (r.width != outputWidth || r.height != outputHeight || s.texture == nullptr) {
        SDL_SetRenderDrawColor(s.renderer, 0, 0, 0, 255);
        SDL_RenderClear(s.renderer);
    }
    if (s.texture != nullptr) {
        const SDL_Rect target{r.x, r.y, r.width, r.height};
        const ScaleSteps steps = sharpScaleSteps(s.pictureWidth, s.pictureHeight, r);
        if (steps.exact || !prescale(s, steps.factorX, steps.factorY)) {
            // Whole factors: every picture pixel a block of window pixels.
            SDL_RenderCopy(s.renderer, s.texture, nullptr, &target);
        } else {
            // Sharp scaling: whole factors first, then a smooth last step,
            // so no row or column of picture pixels comes out wider than
            // its neighbours.
            SDL_RenderCopy(s.renderer, s.prescaled, nullptr, &target);
        }
    }
    if (s.borderFlash) {
        drawBorderFlash(s, outputWidth, outputHeight);
    }
    SDL_RenderPresent(s.renderer);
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
    if (s.prescaled != nullptr) {
        SDL_DestroyTexture(s.prescaled);
    }
    if (s.texture != nullptr) {
        SDL_DestroyTexture(s.texture);
    }
    if (!s.nativeWait) {
        SDL_DelEventWatch(noteEventAdded, &s);
    }
    SDL_DestroyRenderer(s.renderer);
    SDL_DestroyWindow(s.window);
    SDL_Quit();
    s.shutDown = true;
}

SdlBackend::SdlBackend(const std::string& programName, const WindowPlacement& placement)
    : state_(std::make_unique<SdlWindowState>()) {
    SdlWindowState& s = *state_;
    s.programName = programName;
    s.title = windowTitle(programName);
    // The picture is drawn in memory and handed to the window as is: no
    // OpenGL context (whose driver would hold some 100 MB and a thread per
    // core for a 640x480 picture), and no visible difference.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_APP_NAME, "Vesk");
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

    s.renderer = SDL_CreateRenderer(s.window, -1, SDL_RENDERER_SOFTWARE);
    if (s.renderer == nullptr) {
        const std::string reason = SDL_GetError();
        SDL_DestroyWindow(s.window);
        SDL_Quit();
        throw std::runtime_error("cannot draw in the window: " + reason);
    }
    if (placed) {
        // A window manager puts its frame where a new window asked to be, so
        // the inside lands lower by the title bar (once more when the
        // renderer has remade the window); the last program's position is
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
    SDL_SetRenderDrawColor(s.renderer, 0, 0, 0, 255);
    SDL_RenderClear(s.renderer);
    SDL_RenderPresent(s.renderer);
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
    if (s.texture == nullptr || picture.width != s.pictureWidth ||
        picture.height != s.pictureHeight) {
        if (s.texture != nullptr) {
            SDL_DestroyTexture(s.texture);
        }
        // 0x00RRGGBB words are SDL's RGB888 (the top byte unused).
        s.texture = SDL_CreateTexture(s.renderer, SDL_PIXELFORMAT_RGB888,
                                      SDL_TEXTUREACCESS_STREAMING, picture.width, picture.height);
        if (s.texture == nullptr) {
            return;
        }
        SDL_SetTextureScaleMode(s.texture, SDL_ScaleModeNearest);
        s.pictureWidth = picture.width;
        s.pictureHeight = picture.height;
    }
    SDL_UpdateTexture(s.texture, nullptr, picture.pixels.data(),
                      picture.width * static_cast<int>(sizeof(std::uint32_t)));
    s.prescaledStale = true;
    renderFrame(s);
}

Picture SdlBackend::screenshot() {
    SdlWindowState& s = *state_;
    Picture shot;
    if (s.texture == nullptr) {
        return shot;
    }
    SDL_Texture* target =
        SDL_CreateTexture(s.renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_TARGET,
                          s.pictureWidth, s.pictureHeight);
    if (target == nullptr) {
        return shot;
    }
    SDL_SetRenderTarget(s.renderer, target);
    SDL_RenderCopy(s.renderer, s.texture, nullptr, nullptr);
    shot.width = s.pictureWidth;
    shot.height = s.pictureHeight;
    shot.pixels.resize(static_cast<std::size_t>(shot.width) * shot.height);
    if (SDL_RenderReadPixels(s.renderer, nullptr, SDL_PIXELFORMAT_RGB888, shot.pixels.data(),
                             shot.width * static_cast<int>(sizeof(std::uint32_t))) != 0) {
        shot = {};
    }
    for (std::uint32_t& p : shot.pixels) {
        p &= 0x00FFFFFFu;
    }
    SDL_SetRenderTarget(s.renderer, nullptr);
    SDL_DestroyTexture(target);
    renderFrame(s);
    return shot;
}

Picture SdlBackend::windowContents() {
    renderFrame(*state_);
    return frameShown();
}

Picture SdlBackend::frameShown() {
    SdlWindowState& s = *state_;
    Picture shot;
    SDL_GetRendererOutputSize(s.renderer, &shot.width, &shot.height);
    shot.pixels.resize(static_cast<std::size_t>(shot.width) * shot.height);
    if (SDL_RenderReadPixels(s.renderer, nullptr, SDL_PIXELFORMAT_RGB888, shot.pixels.data(),
                             shot.width * static_cast<int>(sizeof(std::uint32_t))) != 0) {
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
    if (!s.titleRestoreAt) { // a printout's file is named there for a moment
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
