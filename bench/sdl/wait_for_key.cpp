// A program that shows one line and waits for a key: what the CPU
// measurement of measure-wait-cpu.sh watches. Hosted like every program of
// the suite (hostMain, window backend).
#include "platform/host.hpp"
#include "platform/machine.hpp"

namespace {

void waitForKey(vesk::platform::Machine& machine) {
    machine.setScreenForm(vesk::platform::ScreenForm::Text);
    machine.locate(12, 30);
    machine.print("Press any key");
    machine.waitKey();
}

} // namespace

int main(int argc, char** argv) {
    return vesk::platform::hostMain(argc, argv, "wait-for-key", &waitForKey);
}
