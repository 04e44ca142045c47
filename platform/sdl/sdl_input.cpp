// The window backend's input: SDL events to the Machine, and every wait
// (polls, pauses) as a blocking event wait with a deadline.
#include "platform/sdl/sdl_backend.hpp"
#include "platform/sdl/sdl_window_state.hpp"

#include "platform/machine.hpp"
#include "platform/sdl/key_map.hpp"
#include "platform/sdl/picture_fit.hpp"

#include <algorithm>
#include <thread>

namespace vesk::platform {
namespace {

/// Milliseconds to wait for `remaining`, at least 1 (SDL's unit).
int waitMilliseconds(SdlClock::duration remaining) {
    const auto ms = std::chrono::ceil<std::chrono::milliseconds>(remaining).count();
    return static_cast<int>(std::clamp<long long>(ms, 1, 1000 * 60));
}

} // namespace

int noteEventAdded(void* state, SDL_Event*) {
    auto& s = *static_cast<SdlWindowState*>(state);
    {
        std::lock_guard<std::mutex> lock(s.wakeMutex);
        s.eventAdded = true;
    }
    s.wake.notify_one();
    return 0;
}

int waitForEvent(SdlWindowState& s, SDL_Event& event, int milliseconds) {
    if (s.nativeWait && milliseconds > 1) {
        return SDL_WaitEventTimeout(&event, milliseconds);
    }
    if (s.nativeWait) {
        // One poll tick: a look at the events and a sleep is half the work of
        // SDL's wait, which looks twice; what comes meanwhile waits a tick.
        SDL_PumpEvents();
        if (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1) {
            return 1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
        return SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
    const auto deadline = SdlClock::now() + std::chrono::milliseconds(milliseconds);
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
        const auto now = SdlClock::now();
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

namespace {

/// Delivers the pointer at window position (`x`, `y`) in picture pixels.
void deliverMouse(SdlWindowState& s, InputSink& sink, int x, int y) {
    if (s.picture.width <= 0) {
        return;
    }
    int windowWidth = 0, windowHeight = 0, outputWidth = 0, outputHeight = 0;
    SDL_GetWindowSize(s.window, &windowWidth, &windowHeight);
    SDL_GetWindowSizeInPixels(s.window, &outputWidth, &outputHeight);
    if (windowWidth > 0 && windowHeight > 0) {
        // Window coordinates to drawable pixels (they differ on scaled displays).
        x = static_cast<int>(static_cast<long long>(x) * outputWidth / windowWidth);
        y = static_cast<int>(static_cast<long long>(y) * outputHeight / windowHeight);
    }
    int pictureX = 0, pictureY = 0;
    pictureFromWindow(fitPictureRect(outputWidth, outputHeight), s.picture.width, s.picture.height,
                      x, y, pictureX, pictureY);
    sink.mouseState(pictureX, pictureY, s.mouseButtons & ~s.buttonsHeld);
}

/// Tells the Machine, once, whether the host's pointer is over the window
/// and where: until the pointer moves SDL sends no position, and the
/// Machine's pointer would stand at the driver's first position, where
/// the person's pointer is not. Drivers without a pointer of their own
/// (dummy, offscreen) count it as inside.
void tellPointerPlace(SdlWindowState& s, InputSink& sink) {
    s.pointerPlaceSent = true;
    if (!s.nativeWait) {
        return;
    }
    const bool inside = SDL_GetMouseFocus() == s.window;
    sink.mouseInWindow(inside);
    if (inside) {
        int x = 0, y = 0;
        SDL_GetMouseState(&x, &y);
        deliverMouse(s, sink, x, y);
    }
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

/// Applies one mouse button press or release; the pointer goes to `sink`.
void applyButton(SdlWindowState& s, const SDL_MouseButtonEvent& event, InputSink* sink,
                 HandledEvent& h) {
    const int bit = buttonBit(event.button);
    if (event.type == SDL_MOUSEBUTTONDOWN) {
        s.mouseButtons |= bit;
    } else {
        s.mouseButtons &= ~bit;
        s.buttonsHeld &= ~bit;
    }
    if (sink != nullptr) {
        deliverMouse(s, *sink, event.x, event.y);
        h.input = true;
        h.buttonChange = true;
        s.buttonChangedAt = SdlClock::now();
    }
}

/// Sets a window that became smaller than its minimum size back to it: the
/// minimum is only a hint to the window manager, and without one (or with
/// one that ignores it) nothing else holds it.
void holdMinimumSize(SdlWindowState& s) {
    int width = 0, height = 0;
    SDL_GetWindowSize(s.window, &width, &height);
    if (width < kMinimumWindowWidth || height < kMinimumWindowHeight) {
        SDL_SetWindowSize(s.window, std::max(width, kMinimumWindowWidth),
                          std::max(height, kMinimumWindowHeight));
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
        if (event.event == SDL_WINDOWEVENT_SIZE_CHANGED && !s.fullscreen) {
            holdMinimumSize(s);
        }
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

} // namespace

HandledEvent handleEvent(SdlWindowState& s, const SDL_Event& event, InputSink* sink) {
    HandledEvent h;
    // The text of a key comes right after its key-down event, if at all.
    const bool dropText = s.dropText;
    s.dropText = false;
    switch (event.type) {
    case SDL_QUIT:
        s.quit = true;
        break;
    case SDL_WINDOWEVENT:
        if (sink != nullptr && (event.window.event == SDL_WINDOWEVENT_ENTER ||
                                event.window.event == SDL_WINDOWEVENT_LEAVE)) {
            sink->mouseInWindow(event.window.event == SDL_WINDOWEVENT_ENTER);
            h.input = true;
        }
        handleWindowEvent(s, event.window);
        break;
    case SDL_KEYDOWN: {
        const SDL_Keysym& k = event.key.keysym;
        const bool known = k.scancode >= 0 && k.scancode < SDL_NUM_SCANCODES;
        if (known) {
            s.keysDown.set(k.scancode);
            if (s.keysHeld.test(k.scancode)) {
                // Held since the last program: its repeats and its text are
                // not this program's.
                s.dropText = true;
                break;
            }
        }
        const KeyDownResult r = mapKeyDown(k.scancode, k.sym, k.mod);
        if (r.action == KeyDownAction::ToggleFullscreen) {
            if (event.key.repeat == 0) {
                toggleFullscreen(s);
            }
        } else if (r.action == KeyDownAction::SaveScreenPicture) {
            if (event.key.repeat == 0 && sink != nullptr) {
                sink->screenPictureRequested();
                h.input = true;
            }
        } else if (r.action == KeyDownAction::Deliver && sink != nullptr) {
            sink->keyPressed(r.key);
            h.input = true;
            h.key = true;
        }
        s.dropText = r.dropsText;
        break;
    }
    case SDL_KEYUP:
        if (event.key.keysym.scancode >= 0 && event.key.keysym.scancode < SDL_NUM_SCANCODES) {
            s.keysDown.reset(event.key.keysym.scancode);
            s.keysHeld.reset(event.key.keysym.scancode);
        }
        break;
    case SDL_TEXTINPUT:
        if (sink != nullptr && !dropText) {
            for (const std::string& key : keysFromText(event.text.text)) {
                sink->keyPressed(key);
                h.input = true;
                h.key = true;
            }
        }
        break;
    case SDL_MOUSEMOTION:
        if (sink != nullptr) {
            deliverMouse(s, *sink, event.motion.x, event.motion.y);
            h.input = true;
        }
        break;
    case SDL_MOUSEWHEEL:
        if (sink != nullptr && event.wheel.y != 0) {
            // SDL counts notches away from the user as positive.
            const int away =
                event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.y : event.wheel.y;
            sink->mouseWheel(-away);
            h.input = true;
        }
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        if (buttonBit(event.button.button) == 0) {
            break;
        }
        if (sink != nullptr &&
            (!s.heldButtons.empty() || SdlClock::now() - s.buttonChangedAt < kButtonHold)) {
            s.heldButtons.push_back(event); // the last change stands a little longer
            break;
        }
        applyButton(s, event.button, sink, h);
        break;
    }
    default:
        break;
    }
    return h;
}

void passWindowTo(SdlWindowState& s, const std::string& programName) {
    finishPrintout(s); // the last printout of the program that ended
    s.programName = programName;
    s.title = windowTitle(programName);
    if (!s.noticeEndsAt) {
        SDL_SetWindowTitle(s.window, s.title.c_str());
    }
    // What was typed or clicked for the program that ended is not the next
    // one's; what is still held down waits for its release.
    for (const SDL_Event& change : s.heldButtons) {
        HandledEvent h;
        applyButton(s, change.button, nullptr, h);
    }
    s.heldButtons.clear();
    SDL_PumpEvents();
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        handleEvent(s, event, nullptr);
    }
    s.dropText = false;
    s.keysHeld = s.keysDown;
    s.buttonsHeld = s.mouseButtons;
    s.pointerPlaceSent = false; // the next Machine learns where the pointer is
}

bool deliverQuit(SdlWindowState& s, InputSink& sink) {
    if (s.quit && !s.quitDelivered) {
        s.quitDelivered = true;
        sink.quitRequested();
    }
    return s.quit;
}

namespace {

/// Handles every pending event. With `stopAtButton` it stops after a mouse
/// button change, so each press and release is seen by a poll of its own,
/// and after a key: keys typed faster than the program reads them wait in
/// the window's queue rather than overflow the program's keyboard buffer.
/// True when input was delivered.
bool drainEvents(SdlWindowState& s, InputSink& sink, bool stopAtButton) {
    bool input = false;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        const HandledEvent h = handleEvent(s, event, &sink);
        input = input || h.input;
        if (stopAtButton && (h.buttonChange || h.key)) {
            break;
        }
    }
    return input;
}

} // namespace

/// Lets time pass until `deadline`, handling events as they come. With
/// `returnOnInput` it returns once input was delivered, after taking the
/// events already queued up to the next key or button change. Returns at
/// once when the window has been closed.
/// Each round is one look at the queue: an idle poll tick costs one event
/// wait and nothing more.
void waitUntil(SdlWindowState& s, InputSink& sink, SdlClock::time_point deadline,
               bool returnOnInput) {
    if (!s.pointerPlaceSent) {
        tellPointerPlace(s, sink);
    }
    for (;;) {
        if (deliverQuit(s, sink)) {
            return;
        }
        const auto now = SdlClock::now();
        if (!s.heldButtons.empty() && now - s.buttonChangedAt >= kButtonHold) {
            HandledEvent h;
            applyButton(s, s.heldButtons.front().button, &sink, h);
            s.heldButtons.pop_front();
            if (returnOnInput) {
                return;
            }
            continue;
        }
        endNoticeWhenDue(s);
        // A held button change or the end of a notice is due before the
        // deadline: wake for it.
        auto wakeAt =
            s.heldButtons.empty() ? deadline : std::min(deadline, s.buttonChangedAt + kButtonHold);
        if (s.noticeEndsAt) {
            wakeAt = std::min(wakeAt, *s.noticeEndsAt);
        }
        SDL_Event event;
        const int got = now >= wakeAt ? SDL_PollEvent(&event)
                                      : waitForEvent(s, event, waitMilliseconds(wakeAt - now));
        if (got != 1) {
            if (SdlClock::now() >= deadline) {
                deliverQuit(s, sink);
                return;
            }
            continue;
        }
        const HandledEvent h = handleEvent(s, event, &sink);
        if (h.input && returnOnInput) {
            if (!h.buttonChange && !h.key) {
                drainEvents(s, sink, true);
            }
            deliverQuit(s, sink);
            return;
        }
    }
}

void SdlBackend::pumpInput(InputSink& sink, double maxWaitSeconds) {
    SdlWindowState& s = *state_;
    // Keys still in the program's buffer are input enough: take what is
    // there and return.
    const double seconds = sink.pendingKeys() > 0 ? 0.0 : std::max(0.0, maxWaitSeconds);
    const auto wait = std::chrono::duration<double>(seconds);
    waitUntil(s, sink, SdlClock::now() + std::chrono::duration_cast<SdlClock::duration>(wait),
              true);
}

void SdlBackend::pause(InputSink& sink, double seconds) {
    SdlWindowState& s = *state_;
    const auto wait = std::chrono::duration<double>(std::max(0.0, seconds));
    waitUntil(s, sink, SdlClock::now() + std::chrono::duration_cast<SdlClock::duration>(wait),
              false);
}

} // namespace vesk::platform
