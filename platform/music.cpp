// Music string parser (see music.hpp for the language).
#include "platform/music.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace vesk::platform {

namespace {

/// Semitone of each note letter within its octave (C = 0).
int semitoneOfLetter(char letter) {
    // The parser calls this only for 'A' to 'G', so the default case can only be B; any other
    // letter would also come back as 11.
    switch (letter) {
    case 'C':
        return 0;
    case 'D':
        return 2;
    case 'E':
        return 4;
    case 'F':
        return 5;
    case 'G':
        return 7;
    case 'A':
        return 9;
    default:
        return 11; // B
    }
}

// Forward-only reader over one music string. Every read skips blanks first, so "C # 8 ." reads
// like "C#8.". It holds a reference, so the string must outlive the cursor.
class MusicCursor {
  public:
    explicit MusicCursor(const std::string& text) : text_(text) {}

    bool atEnd() {
        skipBlanks();
        return position_ >= text_.size();
    }
    // Has no end check of its own: call it only after atEnd() was false or peek() gave a real
    // character.
    char next() {
        skipBlanks();
        return static_cast<char>(std::toupper(static_cast<unsigned char>(text_[position_++])));
    }
    char peek() {
        skipBlanks();
        return position_ < text_.size()
                   ? static_cast<char>(std::toupper(static_cast<unsigned char>(text_[position_])))
                   : '\0';
    }
    /// Reads a decimal number; `fallback` when none stands here.
    int number(int fallback) {
        skipBlanks();
        if (position_ >= text_.size() ||
            !std::isdigit(static_cast<unsigned char>(text_[position_]))) {
            return fallback;
        }
        // A sign is not a digit, so "T-5" yields the fallback. Blanks end a number: "1 6" reads as
        // 1, and the 6 is later skipped as an unknown command.
        long value = 0;
        while (position_ < text_.size() &&
               std::isdigit(static_cast<unsigned char>(text_[position_]))) {
            // The cap keeps a long run of digits from overflowing while still leaving it far
            // outside every accepted range.
            value = std::min(value * 10 + (text_[position_] - '0'), 100000L);
            ++position_;
        }
        return static_cast<int>(value);
    }
    /// The factor of the dots that follow (each multiplies by 3/2).
    double dots() {
        double factor = 1;
        while (peek() == '.') {
            // peek() has already moved past blanks, so this steps over the dot itself. Two dots
            // give 2.25.
            ++position_;
            factor *= 1.5;
        }
        return factor;
    }

  private:
    void skipBlanks() {
        while (position_ < text_.size() && (text_[position_] == ' ' || text_[position_] == '\t')) {
            ++position_;
        }
    }
    const std::string& text_;
    std::size_t position_ = 0;
};

/// Seconds of a note of length `length` (4 = quarter) at `tempo`.
double lengthSeconds(int length, int tempo) {
    // A whole note is four beats of 60 / tempo seconds, hence 240. Length 4 at tempo 120 gives 240
    // / 480 = 0.5 s. Neither argument may be zero.
    return 240.0 / (tempo * static_cast<double>(length));
}

// Splits a note into tone and trailing silence whose sum stays the full length: 0.5 s at 7/8
// becomes 0.4375 s and 0.0625 s. Legato adds no silence, and a rest is one entry.
void addNote(std::vector<SoundRequest::Note>& notes, double hz, double seconds,
             double soundingFraction) {
    if (hz <= 0) {
        notes.push_back({0, seconds});
        return;
    }
    notes.push_back({hz, seconds * soundingFraction});
    if (soundingFraction < 1) {
        notes.push_back({0, seconds * (1 - soundingFraction)});
    }
}

} // namespace

double noteFrequency(int number) {
    // Note 46 is A of octave 3 (octave 3 starts at note 37 with middle C).
    return 440.0 * std::pow(2.0, (number - 46) / 12.0);
}

// Works left to right in one pass, so a change to `state` affects only the notes after it and is
// still set when the call returns.
std::vector<SoundRequest::Note> parseMusic(const std::string& music, MusicState& state) {
    std::vector<SoundRequest::Note> notes;
    MusicCursor cursor(music);
    while (!cursor.atEnd()) {
        char command = cursor.next();
        if (command >= 'A' && command <= 'G') {
            int semitone = semitoneOfLetter(command);
            char accidental = cursor.peek();
            if (accidental == '#' || accidental == '+') {
                cursor.next();
                // May reach 12 (B#) or, with a flat, -1 (C-); the sum below then simply lands in
                // the neighbouring octave.
                ++semitone;
            } else if (accidental == '-') {
                cursor.next();
                --semitone;
            }
            int length = cursor.number(state.length);
            // A bad length such as "C0" or "C99" does not drop the note; it plays at the default
            // length.
            if (length < 1 || length > 64) {
                length = state.length;
            }
            double seconds = lengthSeconds(length, state.tempo) * cursor.dots();
            // Numbers start at 1, hence the + 1: A in octave 4 is 48 + 9 + 1 = 58, which is 880
            // Hz.
            int number = state.octave * 12 + semitone + 1;
            addNote(notes, noteFrequency(number), seconds, state.soundingFraction);
        } else if (command == 'N') {
            // The digits are the note number here, so the duration can come only from the default
            // length and dots. A bare N reads as 0, a rest.
            int number = cursor.number(0);
            double seconds = lengthSeconds(state.length, state.tempo) * cursor.dots();
            if (number < 1 || number > 84) {
                addNote(notes, 0, seconds, state.soundingFraction);
            } else {
                addNote(notes, noteFrequency(number), seconds, state.soundingFraction);
            }
        } else if (command == 'P') {
            int length = cursor.number(state.length);
            if (length < 1 || length > 64) {
                length = state.length;
            }
            notes.push_back({0, lengthSeconds(length, state.tempo) * cursor.dots()});
        } else if (command == 'O') {
            int octave = cursor.number(state.octave);
            // Out-of-range values are ignored, not clamped: "O7" keeps the current octave, whereas
            // < and > stop at 0 and 6. L and T ignore bad values the same way.
            if (octave >= 0 && octave <= 6) {
                state.octave = octave;
            }
        } else if (command == '<') {
            state.octave = std::max(0, state.octave - 1);
        } else if (command == '>') {
            state.octave = std::min(6, state.octave + 1);
        } else if (command == 'L') {
            int length = cursor.number(state.length);
            if (length >= 1 && length <= 64) {
                state.length = length;
            }
        } else if (command == 'T') {
            int tempo = cursor.number(state.tempo);
            if (tempo >= 32 && tempo <= 255) {
                state.tempo = tempo;
            }
        } else if (command == 'M') {
            char style = cursor.atEnd() ? '\0' : cursor.peek();
            if (style == 'N') {
                state.soundingFraction = 7.0 / 8.0;
            } else if (style == 'L') {
                state.soundingFraction = 1.0;
            } else if (style == 'S') {
                state.soundingFraction = 3.0 / 4.0;
            }
            // F and B change nothing but must be consumed, or the B of "MB" would play as a note.
            // An unknown letter stays unread, so "MC" still plays C.
            if (style == 'N' || style == 'L' || style == 'S' || style == 'F' || style == 'B') {
                cursor.next();
            }
        }
        // Any other character is skipped.
    }
    return notes;
}

// Silent entries count too, so the two parts of a staccato note add up to its written length.
double notesDuration(const std::vector<SoundRequest::Note>& notes) {
    double seconds = 0;
    for (const SoundRequest::Note& note : notes) {
        if (note.seconds > 0) {
            seconds += note.seconds;
        }
    }
    return seconds;
}

} // namespace vesk::platform
