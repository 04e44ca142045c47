// The command line by which one program of the suite hands the shared block
// to the next (see README.md in this folder for the syntax).
#pragma once

#include "platform/backend.hpp"

#include <string>
#include <vector>

namespace vesk::platform {

/// Reads the shared block from `arguments` (the command line without the
/// program's own name). Returns false and sets `error` to a sentence naming
/// the offending argument when one is not understood.
bool parseHostOptions(const std::vector<std::string>& arguments, SharedBlock& block,
                      std::string& error);

/// The arguments that hand `block` to the next program; parseHostOptions
/// reads them back to the same block.
std::vector<std::string> hostArguments(const SharedBlock& block);

/// The arguments of a command run by a program: only the window placement,
/// so the command's window opens where the program's window is.
std::vector<std::string> commandArguments(const WindowPlacement& window);

} // namespace vesk::platform
