// vesk-script: runs one program of the suite headless (see --help).
#include "tools/vesk-script/runner.hpp"

#include <exception>
#include <iostream>

int main(int argc, char** argv) {
    using namespace vesk::script;
    try {
        // Skips the program name, so the parser sees the arguments alone.
        ScriptOptions options = parseScriptOptions(std::vector<std::string>(argv + 1, argv + argc));
        if (options.help) {
            std::cout << usageText();
            return 0;
        }
        RunOutcome outcome = runScript(options, programTable());
        std::cout << outcome.statusLine() << std::endl;
        // Started, Waiting and Ended all count as success; the status line tells them apart.
        return outcome.kind == RunOutcome::Kind::Failed ? 1 : 0;
    } catch (const UsageError& e) {
        // Has to precede the std::exception handler, which would also match and give status 1.
        std::cerr << "vesk-script: " << e.what() << std::endl;
        return 2;
    } catch (const std::exception& e) {
        std::cerr << "vesk-script: " << e.what() << std::endl;
        return 1;
    }
}
