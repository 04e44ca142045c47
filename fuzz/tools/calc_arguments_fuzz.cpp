// Fuzz target: vesk-calc's subcommands on arguments of any text. The first
// byte picks the subcommand, the rest are its arguments, split at blanks.
// Each run ends with exit status 0 or a usage refusal; options that write
// files or take every year are left out.
#include "tools/vesk-calc/subcommand.hpp"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>

using namespace vesk::calc;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // The subcommands write their tables to standard output.
    if (std::freopen("/dev/null", "w", stdout) == nullptr) {
        std::abort();
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1 || subcommands().empty()) {
        return 0;
    }
    const Subcommand& subcommand = subcommands()[data[0] % subcommands().size()];
    std::istringstream words(std::string(reinterpret_cast<const char*>(data) + 1, size - 1));
    Arguments args;
    for (std::string word; words >> word;) {
        if (word.rfind("--", 0) == 0) {
            return 0;
        }
        args.push_back(word);
    }
    try {
        if (subcommand.run(args) != 0) {
            std::abort();
        }
    } catch (const UsageError&) {
    }
    return 0;
}
