// Square waves of the notes of a sound request (see square_wave.hpp).
#include "platform/sdl/square_wave.hpp"

#include <cmath>

namespace vesk::platform {

std::vector<std::int16_t> squareWaveSamples(const std::vector<SoundRequest::Note>& notes,
                                            int sampleRate, std::int16_t amplitude) {
    std::vector<std::int16_t> samples;
    if (sampleRate <= 0) {
        return samples;
    }
    double elapsedSeconds = 0;
    for (const SoundRequest::Note& note : notes) {
        if (!(note.seconds > 0)) {
            continue;
        }
        elapsedSeconds += note.seconds;
        const auto end = static_cast<std::size_t>(std::llround(elapsedSeconds * sampleRate));
        const bool audible = note.hz >= 20 && note.hz < sampleRate / 2.0;
        // Half periods measured in samples from the note's start; the phase
        // starts high so every note begins with a full half wave.
        const double halfPeriod = audible ? sampleRate / (2 * note.hz) : 0;
        for (std::size_t i = 0; samples.size() < end; ++i) {
            if (!audible) {
                samples.push_back(0);
                continue;
            }
            const auto half = static_cast<long long>(std::floor(i / halfPeriod));
            samples.push_back(half % 2 == 0 ? amplitude : static_cast<std::int16_t>(-amplitude));
        }
    }
    return samples;
}

} // namespace vesk::platform
