// Music strings: the macro language of the PC speaker.
//
// Commands (letters in either case, blanks ignored):
//   A-G [#|+|-] [length] [.]   a note, sharp (# or +) or flat (-)
//   N n [.]                     note number 1-84 (C of octave 0 is 1), 0 a rest
//   P n [.]                     a rest of length n
//   O n, <, >                   octave 0-6 (middle C starts octave 3)
//   L n                         default length: 1 whole note, 4 quarter, up to 64
//   T n                         tempo: quarter notes per minute, 32-255
//   MN, ML, MS                  normal (7/8 sounding), legato, staccato (3/4)
//   MF, MB                      foreground or background (both block here)
// Anything else is skipped. Octave, length, tempo and style carry over from
// one string to the next, as on the real machine.
#pragma once

#include "platform/backend.hpp"

#include <string>
#include <vector>

namespace vesk::platform {

/// What a music string leaves set for the next one.
struct MusicState {
    int octave = 4;
    int length = 4;
    int tempo = 120;
    double soundingFraction = 7.0 / 8.0; ///< MN 7/8, ML 1, MS 3/4
};

/// Parses `music` from `state` (which it updates) into the notes to sound:
/// frequency in Hz (0 = silence) and duration in seconds.
std::vector<SoundRequest::Note> parseMusic(const std::string& music, MusicState& state);

/// Total duration of `notes` in seconds (notes of no or negative length
/// count nothing).
double notesDuration(const std::vector<SoundRequest::Note>& notes);

/// Frequency in Hz of note number `number` (1-84, 1 = C of octave 0, A of
/// octave 3 = 440 Hz).
double noteFrequency(int number);

} // namespace vesk::platform
