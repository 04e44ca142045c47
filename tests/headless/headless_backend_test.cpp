// The headless backend on its own: delivery of scripted input, the virtual
// clock and the event log.
#include "platform/headless/headless_backend.hpp"

#include <gtest/gtest.h>

namespace vesk::platform {
namespace {

struct RecordingSink : InputSink {
    std::vector<std::string> keys;
    std::vector<std::array<int, 3>> mouse;
    bool quit = false;
    void keyPressed(const std::string& key) override { keys.push_back(key); }
    void mouseState(int x, int y, int b) override { mouse.push_back({x, y, b}); }
    void quitRequested() override { quit = true; }
};

TEST(HeadlessBackend, DeliversOneItemPerPollWithAnEmptyPollBetween) {
    HeadlessBackend backend({}, parseKeyScript("ab{Mouse 8 16 1}"));
    RecordingSink sink;
    Picture text{640, 400, {}};
    backend.present(text);
    std::vector<std::size_t> keysAfterPoll;
    for (int poll = 0; poll < 7 && !sink.quit; ++poll) {
        backend.pumpInput(sink, kPollTickSeconds);
        keysAfterPoll.push_back(sink.keys.size() + sink.mouse.size());
    }
    EXPECT_EQ(keysAfterPoll, (std::vector<std::size_t>{0, 1, 1, 2, 2, 3, 3}));
    // The mouse position is in driver coordinates: the text picture is twice
    // as high as the driver's 640x200.
    ASSERT_EQ(sink.mouse.size(), 1u);
    EXPECT_EQ(sink.mouse[0], (std::array<int, 3>{8, 32, 1}));
    EXPECT_FALSE(sink.quit);
    backend.pumpInput(sink, kPollTickSeconds);
    EXPECT_TRUE(sink.quit);
    EXPECT_TRUE(backend.scriptUsedUp());
}

TEST(HeadlessBackend, VirtualClockAdvancesByPollsReadsPausesAndSounds) {
    HeadlessBackend backend(ClockStart{1999, 12, 31, 23, 59, 58}, parseKeyScript("{Wait 1}"));
    RecordingSink sink;
    EXPECT_NEAR(backend.secondsSinceMidnight(), 86398.001, 1e-6);
    backend.pumpInput(sink, kPollTickSeconds); // held-off poll: one tick
    EXPECT_NEAR(backend.elapsedSeconds(), 0.002, 1e-9);
    // The wait: the program polls on through it, one tick a poll, and the
    // script is used up when the second has passed.
    int polls = 0;
    while (!sink.quit && polls < 5000) {
        backend.pumpInput(sink, kPollTickSeconds);
        ++polls;
    }
    EXPECT_TRUE(sink.quit);
    EXPECT_NEAR(polls, 1000, 2);
    EXPECT_NEAR(backend.elapsedSeconds(), 1.002, 1e-9);
    backend.pause(sink, 0.5);
    SoundRequest tone;
    tone.kind = SoundRequest::Kind::Tone;
    tone.toneHz = 1000;
    tone.toneTicks = 9.1;
    tone.notes = {{1000, 0.5}};
    backend.sound(sink, tone);
    int month = 0, day = 0, year = 0;
    backend.today(month, day, year);
    EXPECT_EQ(year, 2000);
    EXPECT_EQ(month, 1);
    EXPECT_EQ(day, 1);
    EXPECT_EQ(backend.events(), std::vector<std::string>{"tone 1000 9.1"});
}

TEST(HeadlessBackend, ALongWaitPassesAfterAMinuteOfPolls) {
    HeadlessBackend backend({}, parseKeyScript("{Wait 100000}"));
    RecordingSink sink;
    int polls = 0;
    while (!sink.quit && polls < 2 * HeadlessBackend::kMaxWaitPolls) {
        backend.pumpInput(sink, kPollTickSeconds);
        ++polls;
    }
    EXPECT_TRUE(sink.quit);
    EXPECT_LE(polls, HeadlessBackend::kMaxWaitPolls + 2);
    EXPECT_NEAR(backend.elapsedSeconds(), 100000.001, 1e-6);
}

TEST(HeadlessBackend, CalendarConversionsRoundTrip) {
    EXPECT_EQ(daysFromCivil(1970, 1, 1), 0);
    EXPECT_EQ(daysFromCivil(2000, 3, 1) - daysFromCivil(2000, 2, 28), 2);
    EXPECT_EQ(daysFromCivil(1900, 3, 1) - daysFromCivil(1900, 2, 28), 1);
    for (long days = -800000; days < 800000; days += 997) {
        int y = 0, m = 0, d = 0;
        civilFromDays(days, y, m, d);
        ASSERT_EQ(daysFromCivil(y, m, d), days);
    }
}

} // namespace
} // namespace vesk::platform
