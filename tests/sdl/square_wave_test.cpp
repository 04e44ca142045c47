// Square waves of sound requests.
#include "platform/sdl/square_wave.hpp"

#include "platform/music.hpp"

#include <gtest/gtest.h>

namespace vesk::platform {
namespace {

/// Sign changes in `samples` from `first` to `last` (exclusive).
int signChanges(const std::vector<std::int16_t>& samples, std::size_t first, std::size_t last) {
    int changes = 0;
    for (std::size_t i = first + 1; i < last; ++i) {
        changes += (samples[i] > 0) != (samples[i - 1] > 0);
    }
    return changes;
}

TEST(SquareWave, FrequencyAndLength) {
    // 440 Hz for half a second, a rest of a quarter, 1000 Hz for a quarter.
    const auto s = squareWaveSamples({{440, 0.5}, {0, 0.25}, {1000, 0.25}}, 48000, 5000);
    ASSERT_EQ(s.size(), 48000u);
    EXPECT_NEAR(signChanges(s, 0, 24000), 440, 2); // two changes a period, half a second
    for (std::size_t i = 24000; i < 36000; ++i) {
        ASSERT_EQ(s[i], 0);
    }
    EXPECT_NEAR(signChanges(s, 36000, 48000), 500, 2);
    EXPECT_EQ(s[0], 5000);
    EXPECT_EQ(s[100], -5000); // 440 Hz: high for 54.5 samples, then low
}

TEST(SquareWave, ShortNotesKeepTheirTime) {
    // 1000 notes of 1/18.2 s: the ends fall on the running sum, no drift.
    std::vector<SoundRequest::Note> notes(1000, {700, 1 / 18.2});
    const auto s = squareWaveSamples(notes, 44100, 1000);
    EXPECT_NEAR(static_cast<double>(s.size()), 1000 / 18.2 * 44100, 1.0);
    EXPECT_NEAR(notesDuration(notes), 1000 / 18.2, 1e-9);
}

TEST(SquareWave, InaudibleOrEmptyIsSilence) {
    const auto s = squareWaveSamples({{30000, 0.01}, {10, 0.01}, {500, 0}, {500, -1}}, 44100, 1000);
    EXPECT_EQ(s.size(), 882u);
    for (std::int16_t v : s) {
        ASSERT_EQ(v, 0);
    }
    EXPECT_TRUE(squareWaveSamples({{440, 1}}, 0, 1000).empty());
}

} // namespace
} // namespace vesk::platform
