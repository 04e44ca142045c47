// The Machine's keyboard, traps, mouse driver and program starts, driven by
// key scripts through the headless backend.
#include "tests/platform/machine_fixture.hpp"

#include <gtest/gtest.h>

namespace vesk::platform {
namespace {

using testing::HeadlessMachine;

/// Reads keys until `last` arrives; every key read, in order.
std::vector<std::string> readUntil(Machine& m, const std::string& last) {
    std::vector<std::string> keys;
    for (;;) {
        std::string key = m.inkey();
        if (key.empty()) {
            continue;
        }
        keys.push_back(key);
        if (key == last) {
            return keys;
        }
    }
}

TEST(MachineKeys, ScriptedKeysArriveOneAtATimeAsKeyStrings) {
    HeadlessMachine h("a{Enter}{F10}{A-F1}{Up}");
    std::vector<std::string> keys = readUntil(h.machine, extendedKey(scan::Up));
    std::vector<std::string> expected = {"a", "\r", extendedKey(68), extendedKey(104),
                                         extendedKey(72)};
    EXPECT_EQ(keys, expected);
    // Script used up: the next poll ends the program.
    EXPECT_THROW(
        {
            for (;;) {
                h.machine.inkey();
            }
        },
        ProgramExit);
    EXPECT_TRUE(h.backend.scriptUsedUp());
}

TEST(MachineKeys, UpperCasingLeavesExtendedKeysAlone) {
    EXPECT_EQ(upperKey("q"), "Q");
    EXPECT_EQ(upperKey("Q"), "Q");
    EXPECT_EQ(upperKey("1"), "1");
    // Alt+F1 is "\0" followed by 104, the code of "h".
    EXPECT_EQ(upperKey(extendedKey(scan::AltF1)), extendedKey(scan::AltF1));
}

TEST(MachineKeys, EmptyingTheKeyboardBufferDoesNotSwallowTheScript) {
    HeadlessMachine h("xy");
    Machine& m = h.machine;
    // The program empties the buffer the old way before reading.
    while (!m.inkey().empty()) {
    }
    EXPECT_EQ(m.waitKey(), "x");
    while (!m.inkey().empty()) {
    }
    m.flushKeys();
    EXPECT_EQ(m.waitKey(), "y");
}

TEST(MachineKeys, TypeAheadIsEmptiedWithoutTheRestOfTheScript) {
    HeadlessMachine h("ab");
    Machine& m = h.machine;
    int function = 3, b = 0, x = 0, y = 0;
    // Mouse reads poll too: "a" arrives in the buffer meanwhile, and the run
    // does not end while it waits there.
    for (int i = 0; i < 20; ++i) {
        function = 3;
        m.mouseDriver(function, b, x, y);
    }
    std::vector<std::string> emptied;
    for (std::string key = m.inkey(); !key.empty(); key = m.inkey()) {
        emptied.push_back(key);
    }
    EXPECT_EQ(emptied, std::vector<std::string>{"a"});
    EXPECT_EQ(m.waitKey(), "b");
}

TEST(MachineTraps, F1HandlerRunsAndTheInterruptedLoopResumes) {
    HeadlessMachine h("a{F1}b");
    Machine& m = h.machine;
    int helpShown = 0;
    std::string keyInHelp;
    m.setTrap(TrapKey::F1, [&] {
        ++helpShown;
        m.enableTrap(TrapKey::F1, false);
        m.locate(10, 10);
        m.print("help");
        m.enableTrap(TrapKey::F1, true);
    });
    m.enableTrap(TrapKey::F1, true);
    std::vector<std::string> keys = readUntil(m, "b");
    EXPECT_EQ(helpShown, 1);
    EXPECT_EQ(keys, (std::vector<std::string>{"a", "b"})); // F1 was consumed
    EXPECT_EQ(m.cellAt(10, 10).code, 'h');
}

TEST(MachineTraps, DisabledTrapLetsTheKeyThrough) {
    HeadlessMachine h("{F1}{F2}");
    Machine& m = h.machine;
    int calls = 0;
    m.setTrap(TrapKey::F1, [&] { ++calls; });
    m.setTrap(TrapKey::F2, [&] { ++calls; });
    m.enableTrap(TrapKey::F1, false);
    m.enableTrap(TrapKey::F2, true);
    m.enableTrap(TrapKey::F2, false);
    EXPECT_EQ(m.waitKey(), extendedKey(scan::F1));
    EXPECT_EQ(m.waitKey(), extendedKey(scan::F2));
    EXPECT_EQ(calls, 0);
}

// Between two steps of a computation: the trap runs, other keys wait for
// the next read, and a script used up does not end the run until the
// program waits for a key.
TEST(MachineTraps, PollTrapsRunsTrapsAndLeavesKeysBuffered) {
    HeadlessMachine h("{F1}x");
    Machine& m = h.machine;
    int calls = 0;
    m.setTrap(TrapKey::F1, [&] { ++calls; });
    m.enableTrap(TrapKey::F1, true);
    for (int i = 0; i < 10; ++i) { // "x" arrives within these polls too
        m.pollTraps();
    }
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(m.waitKey(), "x");
    EXPECT_THROW(m.waitKey(), ProgramExit);
}

TEST(MachineTraps, F2HandlerThatStartsAProgramNeverReturns) {
    HeadlessMachine h("1{F2}2");
    Machine& m = h.machine;
    m.setTrap(TrapKey::F2, [&] {
        m.enableTrap(TrapKey::F2, false);
        m.startProgram("menu", "token", "X");
        ADD_FAILURE() << "startProgram returned";
    });
    m.enableTrap(TrapKey::F2, true);
    std::vector<std::string> seen;
    bool afterLoop = false;
    try {
        for (;;) {
            std::string key = m.inkey();
            if (!key.empty()) {
                seen.push_back(key);
            }
        }
        afterLoop = true;
    } catch (const ProgramTransfer& transfer) {
        EXPECT_EQ(transfer.name, "menu");
        EXPECT_EQ(transfer.block.launchToken, "token");
        EXPECT_EQ(transfer.block.choiceLetter, "X");
    }
    EXPECT_FALSE(afterLoop);
    EXPECT_EQ(seen, std::vector<std::string>{"1"});
}

TEST(MachinePrograms, StartingAMissingProgramReturnsFalse) {
    HeadlessMachine h;
    EXPECT_FALSE(h.machine.startProgram("missing"));
    EXPECT_THROW(h.machine.startProgram("VESK"), ProgramTransfer);
    EXPECT_EQ(h.machine.runCommand("ECLIPSE").exitStatus, 0);
    EXPECT_EQ(h.backend.events(), std::vector<std::string>{"command ECLIPSE"});
}

int call(Machine& m, int function, int& buttons, int& x, int& y) {
    m.mouseDriver(function, buttons, x, y);
    return function;
}

TEST(MachineMouse, VgaPositionsArePixelsWithinTheLimits) {
    HeadlessMachine h("{Mouse 637 3 1}{Mouse 300 200 0}");
    Machine& m = h.machine;
    m.setScreenForm(ScreenForm::Vga16);
    int b = 0, x = 0, y = 0;
    x = 0, y = 642;
    call(m, 7, b, x, y);
    x = 1, y = 475;
    call(m, 8, b, x, y);
    do {
        call(m, 3, b, x, y);
    } while (b == 0);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(x, 637);
    EXPECT_EQ(y, 3);
    do {
        call(m, 3, b, x, y);
    } while (b != 0);
    EXPECT_EQ(x, 300);
    EXPECT_EQ(y, 200);
    // Set position beyond the limits: it stays inside.
    x = 700, y = 0;
    call(m, 4, b, x, y);
    call(m, 3, b, x, y);
    EXPECT_EQ(x, 639);
    EXPECT_EQ(y, 1);
}

TEST(MachineMouse, TextFormPositionsAreMultiplesOfEightOnTheVirtualScreen) {
    HeadlessMachine h("{Mouse 101 53 2}");
    Machine& m = h.machine;
    int b = 0, x = 0, y = 0;
    x = 0, y = 638;
    call(m, 7, b, x, y);
    x = 4, y = 198;
    call(m, 8, b, x, y);
    do {
        call(m, 3, b, x, y);
    } while (b == 0);
    EXPECT_EQ(b, 2);
    EXPECT_EQ(x, 96);
    EXPECT_EQ(y, 48);
    x = 639, y = 199;
    call(m, 4, b, x, y);
    call(m, 3, b, x, y);
    EXPECT_EQ(x, 632);
    EXPECT_EQ(y, 192);
}

TEST(MachineMouse, MouseReadsGoOnWhileAKeyWaitsInTheBuffer) {
    // The program watches only the mouse while "a" sits in its buffer: the
    // mouse item still arrives, "b" is held back until "a" is read.
    HeadlessMachine h("a{Mouse 80 40 1}b");
    Machine& m = h.machine;
    int b = 0, x = 0, y = 0;
    int polls = 0;
    do {
        call(m, 3, b, x, y);
        ASSERT_LT(++polls, 100);
    } while (b != 1);
    EXPECT_EQ(x, 80);
    EXPECT_EQ(y, 40);
    EXPECT_EQ(m.inkey(), "a");
    EXPECT_EQ(m.waitKey(), "b");
}

TEST(MachineMouse, ShowAndHideNestLikeTheDriver) {
    HeadlessMachine h;
    Machine& m = h.machine;
    int b = 0, x = 0, y = 0;
    EXPECT_FALSE(m.pointerShown());
    call(m, 1, b, x, y);
    EXPECT_TRUE(m.pointerShown());
    call(m, 1, b, x, y); // a second show does not pile up
    call(m, 2, b, x, y);
    EXPECT_FALSE(m.pointerShown());
    call(m, 2, b, x, y);
    call(m, 1, b, x, y);
    EXPECT_FALSE(m.pointerShown()); // two hides need two shows
    call(m, 1, b, x, y);
    EXPECT_TRUE(m.pointerShown());
    // In the text form the pointer inverts the cell under it.
    m.print("A");
    x = 0, y = 0;
    call(m, 4, b, x, y);
    Picture withPointer = m.composePicture();
    call(m, 2, b, x, y);
    EXPECT_NE(withPointer.pixels, m.composePicture().pixels);
}

} // namespace
} // namespace vesk::platform
