#include "umbrix/screens/help_hint.hpp"

#include "platform/machine.hpp"

namespace vesk::umbrix {

void showHelpHint(platform::Machine& machine, int row, int column) {
    machine.locate(row, column);
    machine.setForeground(platform::Colour::lightRed);
    machine.print("For more information you must press <F1>");
}

} // namespace vesk::umbrix
