// The Machine's clock and sound on the virtual clock of the headless backend.
#include "tests/platform/machine_fixture.hpp"

#include "platform/music.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace vesk::platform {
namespace {

using testing::HeadlessMachine;

// Checks music, tones and time against a virtual clock, so durations can be compared almost
// exactly and no test really waits. Music strings go through parseMusic, which turns them into
// timed notes and updates the MusicState it is given; the helper starts from a fresh state and
// adds up the seconds. Machine tests instead measure how far the backend's clock moved during a
// call, or read the time and date after a pause.
double musicSeconds(const std::string& music) {
    MusicState state;
    double seconds = 0;
    for (const SoundRequest::Note& note : parseMusic(music, state)) {
        seconds += note.seconds;
    }
    return seconds;
}

TEST(MachineSound, MusicDurationsAtTheDefaultTempo) {
    // A plain "c" is a quarter note of 0.5 s, so a whole note lasts 2 s. That gives 2 / 64 =
    // 0.03125 for l64, and for "c2." a half note of 1 s plus half again, 1.5.
    struct Case {
        const char* music;
        double seconds;
    } cases[] = {
        {"o0l64n0", 0.03125}, {"o0l16c", 0.125}, {"c", 0.5},      {"l8cdef", 1.0},
        {"c2.", 1.5},         {"p4", 0.5},       {"t240c", 0.25}, {"mlc mnc msc", 1.5},
        {"O3 L4 E- G#", 1.0}, {"xyz", 0.0},      {"n85", 0.5},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(musicSeconds(c.music), c.seconds, 1e-12) << c.music;
    }
    HeadlessMachine h;
    double before = h.backend.elapsedSeconds();
    h.machine.play("o0l64n0");
    EXPECT_NEAR(h.backend.elapsedSeconds() - before, 0.03125, 1e-12);
    before = h.backend.elapsedSeconds();
    h.machine.play("o0l16c");
    EXPECT_NEAR(h.backend.elapsedSeconds() - before, 0.125, 1e-12);
    EXPECT_EQ(h.backend.events(), (std::vector<std::string>{"play o0l64n0", "play o0l16c"}));
}

TEST(MachineSound, SettingsCarryOverAndNotesHaveTheirPitch) {
    MusicState state;
    parseMusic("l16o2t60", state);
    EXPECT_EQ(state.length, 16);
    EXPECT_EQ(state.octave, 2);
    // The state still holds l16, o2 and t60 from the call above. At 60 quarters a minute a whole
    // note is 4 s, so this one lasts 4 / 16 = 0.25 s. With "ml" it fills that time and no rest
    // follows.
    std::vector<SoundRequest::Note> notes = parseMusic("mla", state);
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_NEAR(notes[0].seconds, 0.25, 1e-12);
    EXPECT_NEAR(notes[0].hz, 220.0, 1e-9);
    EXPECT_NEAR(noteFrequency(46), 440.0, 1e-9);       // A of octave 3
    EXPECT_NEAR(noteFrequency(37), 261.6255653, 1e-6); // middle C
    notes = parseMusic("o3b#", state);                 // B sharp is the next C
    EXPECT_NEAR(notes[0].hz, noteFrequency(49), 1e-9);
    // Normal style sounds 7/8 of the note and is silent for the rest.
    MusicState normal;
    notes = parseMusic("c", normal);
    ASSERT_EQ(notes.size(), 2u);
    // 7/8 of 0.5 s is 0.4375 s; the rest comes as a second note with frequency 0.
    EXPECT_NEAR(notes[0].seconds, 0.4375, 1e-12);
    EXPECT_EQ(notes[1].hz, 0);
}

TEST(MachineSound, ToneLastsItsClockTicksAndBeepIsLogged) {
    HeadlessMachine h;
    double before = h.backend.elapsedSeconds();
    // The length is in clock ticks at 18.2 a second, so 18.2 ticks make one second.
    h.machine.tone(800, 18.2);
    EXPECT_NEAR(h.backend.elapsedSeconds() - before, 1.0, 1e-12);
    h.machine.beep();
    EXPECT_EQ(h.backend.events(), (std::vector<std::string>{"tone 800 18.2", "beep"}));
}

TEST(MachineClock, AOneSecondWaitLoopEnds) {
    HeadlessMachine h("", ClockStart{2024, 3, 1, 8, 30, 15});
    Machine& m = h.machine;
    EXPECT_EQ(m.timeText(), "08:30:15");
    double start = m.secondsSinceMidnight();
    EXPECT_NEAR(start, 8 * 3600 + 30 * 60 + 15, 0.01);
    long passes = 0;
    while (m.secondsSinceMidnight() - start < 1.0) {
        m.idle();
        ++passes;
    }
    // Each pass reads the clock and idles: two ticks of 1 ms.
    EXPECT_NEAR(passes, 500, 2);
    m.pauseSeconds(3);
    // 15 + 1 second of looping + 3 of pause gives 19.
    EXPECT_EQ(m.timeText(), "08:30:19");
}

TEST(MachineClock, TheDateTurnsAtMidnight) {
    HeadlessMachine h("", ClockStart{2024, 2, 28, 23, 59, 59});
    Machine& m = h.machine;
    int month = 0, day = 0, year = 0;
    m.today(month, day, year);
    EXPECT_EQ(std::vector<int>({month, day, year}), std::vector<int>({2, 28, 2024}));
    m.pauseSeconds(1);
    m.today(month, day, year);
    // 2024 is a leap year, so the day after 28 February is the 29th.
    EXPECT_EQ(std::vector<int>({month, day, year}), std::vector<int>({2, 29, 2024}));
    EXPECT_EQ(m.timeText(), "00:00:00");
    EXPECT_LT(m.secondsSinceMidnight(), 1.0);
}

TEST(MachineClock, AClockReadingOffTheDayShowsAsMidnight) {
    struct OddClock : HeadlessBackend {
        double reading = 0;
        double secondsSinceMidnight() override { return reading; }
    };
    // Minus five seconds is not wrapped back to 23:59:55; like NaN and the huge values it reads as
    // midnight.
    for (const double reading : {std::nan(""), 1e300, -1e300, -5.0, HUGE_VAL}) {
        OddClock clock;
        clock.reading = reading;
        Machine m(clock);
        EXPECT_EQ(m.timeText(), "00:00:00") << reading;
    }
    OddClock clock;
    // A reading slightly too large does wrap: 86461.5 - 86400 = 61.5 seconds, shown as 00:01:01.
    clock.reading = 86400 + 61.5; // just past the day's end
    Machine m(clock);
    EXPECT_EQ(m.timeText(), "00:01:01");
}

TEST(MachineClock, AScriptWaitAdvancesTheClockBeforeTheNextKey) {
    HeadlessMachine h("a{Wait 2.5}b");
    Machine& m = h.machine;
    EXPECT_EQ(m.waitKey(), "a");
    double afterA = h.backend.elapsedSeconds();
    EXPECT_EQ(m.waitKey(), "b");
    // The tolerance leaves room for the few milliseconds that polling itself adds to the clock.
    EXPECT_NEAR(h.backend.elapsedSeconds() - afterA, 2.5, 0.01);
}

} // namespace
} // namespace vesk::platform
