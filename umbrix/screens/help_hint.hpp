// The line that tells the user where help is, shown on umbrix's screens.
#pragma once

namespace vesk::platform {
class Machine;
}

namespace vesk::umbrix {

/// Writes "For more information you must press <F1>" in light red from
/// (row, column), without a line break.
void showHelpHint(platform::Machine& machine, int row, int column);

} // namespace vesk::umbrix
