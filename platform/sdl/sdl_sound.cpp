// The window backend's speaker: square waves through SDL audio; silent,
// with the same durations, when there is no audio device.
#include "platform/sdl/sdl_backend.hpp"
#include "platform/sdl/sdl_window_state.hpp"

#include "platform/music.hpp"
#include "platform/sdl/square_wave.hpp"

#include <dlfcn.h>

#include <algorithm>

namespace vesk::platform {
namespace {

constexpr int audioRate = 44100;         ///< samples per second asked of the device
constexpr std::int16_t toneLevel = 6000; ///< square-wave amplitude (of 32767)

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
    // The request blocks as long as it sounds, silent or not. A beep or a
    // tone that cannot sound flashes the window border instead, so that a
    // refusal is seen.
    const bool flash = s.audio == 0 && request.kind != SoundRequest::Kind::Music;
    if (flash) {
        const double flashSeconds = std::chrono::duration<double>(kBorderFlashTime).count();
        s.borderFlash = true;
        renderFrame(s);
        pause(sink, std::min(seconds, flashSeconds));
        s.borderFlash = false;
        renderFrame(s);
        pause(sink, std::max(0.0, seconds - flashSeconds));
    } else {
        pause(sink, seconds);
    }
    if (s.quit && s.audio != 0) {
        SDL_ClearQueuedAudio(s.audio);
    }
}

} // namespace vesk::platform
