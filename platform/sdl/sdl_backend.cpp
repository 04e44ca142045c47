// The window backend (see sdl_backend.hpp).
//
// One thread. Every wait (input, pause, tone, a command running) blocks in
// SDL's event wait with a deadline, so the process sleeps until an event or
// the deadline arrives and the window is redrawn, resized and closable all
// the while.
#include "platform/sdl/sdl_backend.hpp"

#include "platform/sdl/host_options.hpp"
#include "platform/sdl/key_map.hpp"
#include "platform/sdl/picture_fit.hpp"
#include "platform/sdl/siblings.hpp"
#include "platform/sdl/square_wave.hpp"

#include <SDL.h>

#include <dlfcn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <stdexcept>
#include <strings.h>
#include <thread>

namespace vesk::platform {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int audioRate = 44100;         ///< samples per second asked of the device
constexpr std::int16_t toneLevel = 6000; ///< square-wave amplitude (of 32767)
constexpr const char* printerFileName = "PRINTER.PRN";

/// Milliseconds to wait for `remaining`, at least 1 (SDL's unit).
int waitMilliseconds(Clock::duration remaining) {
    const auto ms = std::chrono::ceil<std::chrono::milliseconds>(remaining).count();
    return static_cast<int>(std::clamp<long long>(ms, 1, 1000 * 60));
}

/// The name of the printer capture file in the current directory.
std::string printerFilePath() {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(".", ec)) {
        const std::string name = entry.path().filename().string();
        if (::strcasecmp(name.c_str(), printerFileName) == 0) {
            return name;
        }
    }
    return printerFileName;
}

} // namespace

struct SdlWindowState {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr; ///< the last presented picture
    int pictureWidth = 0, pictureHeight = 0;

    bool quit = false;          ///< the user closed the window
    bool quitDelivered = false; ///< ...and the Machine has been told
    int mouseButtons = 0;       ///< bit 0 left, bit 1 right

    bool fullscreen = false;
    WindowPlacement windowed; ///< geometry in the windowed state

    bool audioTried = false;
    SDL_AudioDeviceID audio = 0; ///< 0 = no device: the suite runs silent
    int audioSampleRate = audioRate;

    Uint32 childEndedEvent = 0; ///< SDL user event: a command has ended

    /// Video drivers without an event wait of their own (dummy, offscreen)
    /// get events only from other threads; an event watch wakes the wait.
    bool nativeWait = true;
    std::mutex wakeMutex;
    std::condition_variable wake;
    bool eventAdded = false;
    std::function<void()> frameObserver;
    bool shutDown = false;
};

namespace {

/// Draws the last picture letterboxed into the window and shows it.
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

/// Event watch of drivers without a wait: an event was added to the queue.
int noteEventAdded(void* state, SDL_Event*) {
    auto& s = *static_cast<SdlWindowState*>(state);
    {
        std::lock_guard<std::mutex> lock(s.wakeMutex);
        s.eventAdded = true;
    }
    s.wake.notify_one();
    return 0;
}

/// Waits at most `milliseconds` for an event and takes it into `event`.
/// 1 when one came. Blocks in the video driver's own wait where it has one,
/// otherwise on the event watch (in slices of 50 ms, so signals that SDL
/// turns into events are seen too).
int waitForEvent(SdlWindowState& s, SDL_Event& event, int milliseconds) {
    if (s.nativeWait) {
        return SDL_WaitEventTimeout(&event, milliseconds);
    }
    const auto deadline = Clock::now() + std::chrono::milliseconds(milliseconds);
    bool missed = false;
    for (;;) {
        {
            std::lock_guard<std::mutex> lock(s.wakeMutex);
            s.eventAdded = false;
        }
        SDL_PumpEvents();
        if (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1) {
            return 1;
        }
        const auto now = Clock::now();
        if (now >= deadline) {
            return 0;
        }
        // The watch runs just before the event enters the queue: after a
        // wake that found nothing, look again a millisecond later.
        const auto slice = missed ? std::chrono::milliseconds(1) : std::chrono::milliseconds(50);
        std::unique_lock<std::mutex> lock(s.wakeMutex);
        missed =
            s.wake.wait_until(lock, std::min(deadline, now + slice), [&s] { return s.eventAdded; });
    }
}

/// Closes the audio device and the window and ends SDL (once).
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

} // namespace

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
    const std::string title = "Vesk - " + programName;
    s.window = SDL_CreateWindow(title.c_str(), x, y, width, height, SDL_WINDOW_RESIZABLE);
    if (s.window == nullptr) {
        const std::string reason = SDL_GetError();
        SDL_Quit();
        throw std::runtime_error("cannot open the window: " + reason);
    }
    SDL_SetWindowMinimumSize(s.window, 320, 240);
    SDL_GetWindowPosition(s.window, &s.windowed.x, &s.windowed.y);
    SDL_GetWindowSize(s.window, &s.windowed.width, &s.windowed.height);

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

// ---- display ----------------------------------------------------------------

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

// ---- input --------------------------------------------------------------------

namespace {

/// What handling one event did.
struct Handled {
    bool input = false;        ///< something was delivered to the sink
    bool buttonChange = false; ///< a mouse button went down or up
};

void toggleFullscreen(SdlWindowState& s) {
    if (!s.fullscreen) {
        SDL_GetWindowPosition(s.window, &s.windowed.x, &s.windowed.y);
        SDL_GetWindowSize(s.window, &s.windowed.width, &s.windowed.height);
    }
    const Uint32 flags = s.fullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (SDL_SetWindowFullscreen(s.window, flags) == 0) {
        s.fullscreen = !s.fullscreen;
    }
    renderFrame(s);
}

/// Delivers the pointer at window position (`x`, `y`) in picture pixels.
void deliverMouse(SdlWindowState& s, InputSink& sink, int x, int y) {
    if (s.texture == nullptr) {
        return;
    }
    int windowWidth = 0, windowHeight = 0, outputWidth = 0, outputHeight = 0;
    SDL_GetWindowSize(s.window, &windowWidth, &windowHeight);
    SDL_GetRendererOutputSize(s.renderer, &outputWidth, &outputHeight);
    if (windowWidth > 0 && windowHeight > 0) {
        // Window coordinates to drawable pixels (they differ on scaled displays).
        x = static_cast<int>(static_cast<long long>(x) * outputWidth / windowWidth);
        y = static_cast<int>(static_cast<long long>(y) * outputHeight / windowHeight);
    }
    int pictureX = 0, pictureY = 0;
    pictureFromWindow(fitPictureRect(outputWidth, outputHeight), s.pictureWidth, s.pictureHeight, x,
                      y, pictureX, pictureY);
    sink.mouseState(pictureX, pictureY, s.mouseButtons);
}

int buttonBit(Uint8 button) {
    switch (button) {
    case SDL_BUTTON_LEFT:
        return 1;
    case SDL_BUTTON_RIGHT:
        return 2;
    default:
        return 0;
    }
}

/// Window events that are not input: redraw, follow the geometry, close.
void handleWindowEvent(SdlWindowState& s, const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_CLOSE:
        s.quit = true;
        break;
    case SDL_WINDOWEVENT_MOVED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        if (!s.fullscreen && !(SDL_GetWindowFlags(s.window) & SDL_WINDOW_MAXIMIZED)) {
            SDL_GetWindowPosition(s.window, &s.windowed.x, &s.windowed.y);
            SDL_GetWindowSize(s.window, &s.windowed.width, &s.windowed.height);
        }
        renderFrame(s);
        break;
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
        renderFrame(s);
        break;
    default:
        break;
    }
}

/// Handles one event; input goes to `sink` (nullptr: input is dropped).
Handled handleEvent(SdlWindowState& s, const SDL_Event& event, InputSink* sink) {
    Handled h;
    switch (event.type) {
    case SDL_QUIT:
        s.quit = true;
        break;
    case SDL_WINDOWEVENT:
        handleWindowEvent(s, event.window);
        break;
    case SDL_KEYDOWN: {
        const SDL_Keysym& k = event.key.keysym;
        const KeyDownResult r = mapKeyDown(k.scancode, k.sym, k.mod);
        if (r.action == KeyDownAction::ToggleFullscreen) {
            if (event.key.repeat == 0) {
                toggleFullscreen(s);
            }
        } else if (r.action == KeyDownAction::Deliver && sink != nullptr) {
            sink->keyPressed(r.key);
            h.input = true;
        }
        break;
    }
    case SDL_TEXTINPUT:
        if (sink != nullptr) {
            for (const std::string& key : keysFromText(event.text.text)) {
                sink->keyPressed(key);
                h.input = true;
            }
        }
        break;
    case SDL_MOUSEMOTION:
        if (sink != nullptr) {
            deliverMouse(s, *sink, event.motion.x, event.motion.y);
            h.input = true;
        }
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        const int bit = buttonBit(event.button.button);
        if (bit == 0) {
            break;
        }
        if (event.type == SDL_MOUSEBUTTONDOWN) {
            s.mouseButtons |= bit;
        } else {
            s.mouseButtons &= ~bit;
        }
        if (sink != nullptr) {
            deliverMouse(s, *sink, event.button.x, event.button.y);
            h.input = true;
            h.buttonChange = true;
        }
        break;
    }
    default:
        break;
    }
    return h;
}

/// Tells the Machine once that the window was closed.
bool deliverQuit(SdlWindowState& s, InputSink& sink) {
    if (s.quit && !s.quitDelivered) {
        s.quitDelivered = true;
        sink.quitRequested();
    }
    return s.quit;
}

/// Handles every pending event. With `stopAtButton` it stops after a mouse
/// button change, so each press and release is seen by a poll of its own.
/// True when input was delivered.
bool drainEvents(SdlWindowState& s, InputSink& sink, bool stopAtButton) {
    bool input = false;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        const Handled h = handleEvent(s, event, &sink);
        input = input || h.input;
        if (stopAtButton && h.buttonChange) {
            break;
        }
    }
    return input;
}

/// Lets time pass until `deadline`, handling events as they come. With
/// `returnOnInput` it returns once input was delivered, after taking every
/// event already queued. Returns at once when the window has been closed.
/// Each round is one look at the queue: an idle poll tick costs one event
/// wait and nothing more.
void waitUntil(SdlWindowState& s, InputSink& sink, Clock::time_point deadline, bool returnOnInput) {
    for (;;) {
        if (deliverQuit(s, sink)) {
            return;
        }
        const auto now = Clock::now();
        SDL_Event event;
        const int got = now >= deadline ? SDL_PollEvent(&event)
                                        : waitForEvent(s, event, waitMilliseconds(deadline - now));
        if (got != 1) {
            if (Clock::now() >= deadline) {
                deliverQuit(s, sink);
                return;
            }
            continue;
        }
        const Handled h = handleEvent(s, event, &sink);
        if (h.input && returnOnInput) {
            if (!h.buttonChange) {
                drainEvents(s, sink, true);
            }
            deliverQuit(s, sink);
            return;
        }
    }
}

} // namespace

void SdlBackend::pumpInput(InputSink& sink, double maxWaitSeconds) {
    SdlWindowState& s = *state_;
    // Keys still in the program's buffer are input enough: take what is
    // there and return.
    const double seconds = sink.pendingKeys() > 0 ? 0.0 : std::max(0.0, maxWaitSeconds);
    const auto wait = std::chrono::duration<double>(seconds);
    waitUntil(s, sink, Clock::now() + std::chrono::duration_cast<Clock::duration>(wait), true);
}

void SdlBackend::pause(InputSink& sink, double seconds) {
    SdlWindowState& s = *state_;
    const auto wait = std::chrono::duration<double>(std::max(0.0, seconds));
    waitUntil(s, sink, Clock::now() + std::chrono::duration_cast<Clock::duration>(wait), false);
}

// ---- clock ----------------------------------------------------------------------

namespace {

std::tm localNow(double& fractionSeconds) {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    fractionSeconds =
        std::chrono::duration<double>(now - std::chrono::system_clock::from_time_t(seconds))
            .count();
    std::tm local{};
    localtime_r(&seconds, &local);
    return local;
}

} // namespace

double SdlBackend::secondsSinceMidnight() {
    double fraction = 0;
    const std::tm t = localNow(fraction);
    return t.tm_hour * 3600.0 + t.tm_min * 60.0 + t.tm_sec + std::clamp(fraction, 0.0, 0.999999);
}

void SdlBackend::today(int& month, int& day, int& year) {
    double fraction = 0;
    const std::tm t = localNow(fraction);
    month = t.tm_mon + 1;
    day = t.tm_mday;
    year = t.tm_year + 1900;
}

// ---- sound ----------------------------------------------------------------------

namespace {

void ignoreAlsaMessage(const char*, int, const char*, int, const char*, ...) {}

/// Keeps the ALSA library from writing to standard error where there is no
/// sound card: the suite then runs silent, and the library's complaints
/// would read like faults. The library stays loaded, and SDL's own loading
/// of it finds this instance with the handler set.
void quietAlsa() {
    void* alsa = ::dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
    if (alsa == nullptr) {
        return;
    }
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetHandler = int (*)(Handler);
    if (auto set = reinterpret_cast<SetHandler>(::dlsym(alsa, "snd_lib_error_set_handler"))) {
        set(&ignoreAlsaMessage);
    }
}

/// Opens the audio device at the first sound; without one the suite is silent.
void openAudio(SdlWindowState& s) {
    if (s.audioTried) {
        return;
    }
    s.audioTried = true;
    quietAlsa();
    SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "Vesk");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return;
    }
    SDL_AudioSpec want{};
    want.freq = audioRate;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = 512;
    SDL_AudioSpec have{};
    s.audio = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (s.audio == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    s.audioSampleRate = have.freq;
    SDL_PauseAudioDevice(s.audio, 0);
}

} // namespace

void SdlBackend::sound(InputSink& sink, const SoundRequest& request) {
    SdlWindowState& s = *state_;
    if (deliverQuit(s, sink)) {
        return;
    }
    const double seconds = notesDuration(request.notes);
    if (seconds <= 0) {
        return;
    }
    openAudio(s);
    if (s.audio != 0) {
        const std::vector<std::int16_t> samples =
            squareWaveSamples(request.notes, s.audioSampleRate, toneLevel);
        SDL_QueueAudio(s.audio, samples.data(),
                       static_cast<Uint32>(samples.size() * sizeof(std::int16_t)));
    }
    // The request blocks as long as it sounds, silent or not.
    pause(sink, seconds);
    if (s.quit && s.audio != 0) {
        SDL_ClearQueuedAudio(s.audio);
    }
}

// ---- printer ----------------------------------------------------------------------

void SdlBackend::printerWrite(const std::string& bytes) {
    const std::string path = printerFilePath();
    std::ofstream out(path, std::ios::binary | std::ios::app);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
        std::fprintf(stderr, "vesk: the printer file %s cannot be written\n", path.c_str());
    }
}

// ---- programs -----------------------------------------------------------------------

bool SdlBackend::programExists(const std::string& name) {
    return !siblingPath(name).empty();
}

void SdlBackend::transferTo(const std::string& name, const SharedBlock& block) {
    const std::string path = siblingPath(name);
    if (path.empty()) {
        throw std::runtime_error("there is no program \"" + name + "\" next to this one");
    }
    SharedBlock handed = block;
    if (handed.window.width <= 0 || handed.window.height <= 0) {
        handed.window = placement();
    }
    const std::vector<std::string> arguments = hostArguments(handed);
    // The next program opens its own window: this one closes first.
    closeWindow(*state_);
    std::fflush(nullptr);
    const std::string reason = replaceProcess(path, arguments);
    throw std::runtime_error("cannot start " + name + ": " + reason);
}

int SdlBackend::runCommand(const std::string& name) {
    SdlWindowState& s = *state_;
    const std::string path = siblingPath(name);
    if (path.empty()) {
        return 127;
    }
    std::string error;
    std::fflush(nullptr);
    const pid_t child = startChild(path, commandArguments(placement()), error);
    if (child < 0) {
        std::fprintf(stderr, "vesk: cannot run %s: %s\n", name.c_str(), error.c_str());
        return 127;
    }
    // The command shows its own window; this one waits hidden. A helper
    // thread reaps the child and wakes the event wait, so nothing polls.
    SDL_HideWindow(s.window);
    int waitStatus = 0;
    const Uint32 endedEvent = s.childEndedEvent;
    std::thread reaper([child, endedEvent, &waitStatus] {
        while (::waitpid(child, &waitStatus, 0) < 0 && errno == EINTR) {
        }
        SDL_Event ended{};
        ended.type = endedEvent;
        SDL_PushEvent(&ended);
    });
    for (;;) {
        SDL_Event event;
        if (waitForEvent(s, event, 1000) == 1) {
            if (event.type == endedEvent) {
                break;
            }
            handleEvent(s, event, nullptr); // input meant for the command is dropped
        }
    }
    reaper.join();
    SDL_ShowWindow(s.window);
    SDL_RaiseWindow(s.window);
    renderFrame(s);
    return exitStatusOf(waitStatus);
}

} // namespace vesk::platform
