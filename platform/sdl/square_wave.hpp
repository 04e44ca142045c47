// The PC speaker's sound as samples: square waves of the notes of a request.
#pragma once

#include "platform/backend.hpp"

#include <cstdint>
#include <vector>

namespace vesk::platform {

/// Mono 16-bit samples at `sampleRate` (samples per second) for `notes`:
/// each note a square wave of its frequency (Hz) and amplitude
/// `amplitude`, or silence for 0 Hz and for frequencies outside what the
/// rate can carry (below 20 Hz or at or above half the rate). Note ends
/// fall on the sample nearest to the running sum of the durations
/// (seconds), so long strings keep their time.
std::vector<std::int16_t> squareWaveSamples(const std::vector<SoundRequest::Note>& notes,
                                            int sampleRate, std::int16_t amplitude);

} // namespace vesk::platform
