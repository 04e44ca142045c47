// The window backend: opening and closing the window, and showing the
// picture (see sdl_backend.hpp). Input and waits are in sdl_input.cpp, sound
// in sdl_sound.cpp, the clock in sdl_clock.cpp, the printer file in
// sdl_printer.cpp, program starts in sdl_programs.cpp.
#include "platform/sdl/sdl_backend.hpp"
#include "platform/sdl/sdl_window_state.hpp"

#include "platform/machine.hpp"
#include "platform/sdl/picture_fit.hpp"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace vesk::platform {

void renderFrame(SdlWindowState& s) {
    SDL_SetRenderDrawColor(s.renderer, 0, 0, 0, 255);
    SDL_RenderClear(s.renderer);
    if (s.texture != nullptr) {
        int outputWidth = 0, outputHeight = 0;
        SDL_GetRendererOutputSize(s.renderer, &outputWidth, &outputHeight);
        const ScreenRect r = fitPictureRect(outputWidth, outputHeight);
        const SDL_Rect target{r.x, r.y, r.width, r.height};
        SDL_RenderCopy(s.renderer, s.texture, nullptr, &target);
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
    if (s.audio != 0) {
        SDL_ClearQueuedAudio(s.audio);
        SDL_CloseAudioDevice(s.audio);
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

    const bool placed = !(placement.x == -1 && placement.y == -1);
    int width = placement.width;
    int height = placement.height;
    // The display the window goes on: where it was placed, else the first.
    SDL_Point corner{placement.x, placement.y};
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
    const int x = placed ? placement.x : static_cast<int>(SDL_WINDOWPOS_CENTERED);
    const int y = placed ? placement.y : static_cast<int>(SDL_WINDOWPOS_CENTERED);
    const std::string title = windowTitle(programName);
    s.window = SDL_CreateWindow(title.c_str(), x, y, width, height, SDL_WINDOW_RESIZABLE);
    if (s.window == nullptr) {
        const std::string reason = SDL_GetError();
        SDL_Quit();
        throw std::runtime_error("cannot open the window: " + reason);
    }
    SDL_SetWindowMinimumSize(s.window, 320, 240);

    s.renderer = SDL_CreateRenderer(s.window, -1, SDL_RENDERER_ACCELERATED);
    if (s.renderer == nullptr) {
        s.renderer = SDL_CreateRenderer(s.window, -1, SDL_RENDERER_SOFTWARE);
    }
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
    if (placement.fullscreen) {
        s.fullscreen = SDL_SetWindowFullscreen(s.window, SDL_WINDOW_FULLSCREEN_DESKTOP) == 0;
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
    SdlWindowState& s = *state_;
    renderFrame(s);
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
    SDL_SetWindowTitle(state_->window, title.c_str());
}

bool SdlBackend::fullscreen() const {
    return state_->fullscreen;
}

WindowPlacement SdlBackend::placement() {
    SdlWindowState& s = *state_;
    WindowPlacement p = s.windowed;
    if (!s.fullscreen) {
        SDL_GetWindowPosition(s.window, &p.x, &p.y);
        SDL_GetWindowSize(s.window, &p.width, &p.height);
    }
    p.fullscreen = s.fullscreen;
    return p;
}

} // namespace vesk::platform
