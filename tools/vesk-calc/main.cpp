// vesk-calc entry point: dispatches to the registered subcommands.
#include "tools/vesk-calc/subcommand.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <iostream>

namespace vesk::calc {

namespace {
// Holds the registered subcommands, gives them shared argument parsing and row output, and runs
// the one named on the command line. The list is a static inside this function, created on first
// use, so Registration constants in other sources can add to it whatever order they are
// initialised in. main compares the first argument with the stored names and hands the remaining
// ones to the match. A UsageError from a subcommand becomes a message with its usage line and exit
// status 2.
std::vector<Subcommand>& registry() {
    static std::vector<Subcommand> all;
    return all;
}

void printHelp() {
    std::cout << "usage: vesk-calc <subcommand> <arguments>\n\nsubcommands:\n";
    // A copy is sorted, so the help is alphabetical whatever the order of registration, and the
    // registry keeps its own order.
    std::vector<Subcommand> sorted = registry();
    std::sort(sorted.begin(), sorted.end(),
              [](const Subcommand& a, const Subcommand& b) { return a.name < b.name; });
    for (const Subcommand& s : sorted) {
        std::cout << "  vesk-calc " << s.usage << "\n      " << s.summary << "\n";
    }
}

/// Reads the whole of `text` (an optional "+" first) as a `Value`; false when
/// the text is empty, is no such number or has anything after it.
template <typename Value> bool readsWhole(const std::string& text, Value& value) {
    const char* first = text.data();
    const char* last = text.data() + text.size();
    // std::from_chars takes a minus sign but no plus, so the plus is stepped over here. A lone "+"
    // leaves an empty range and fails.
    if (first != last && *first == '+') {
        ++first;
    }
    const auto [end, ec] = std::from_chars(first, last, value);
    // `ec` catches text that is no number or does not fit the type; `end == last` catches a rest,
    // as in "12x".
    return !text.empty() && ec == std::errc() && end == last;
}
} // namespace

Registration::Registration(Subcommand subcommand) {
    registry().push_back(std::move(subcommand));
}

const std::vector<Subcommand>& subcommands() {
    return registry();
}

double parseNumber(const std::string& text, const std::string& what) {
    double value = 0;
    // std::from_chars also reads "inf" and "nan" as doubles, so a successful read is not enough.
    if (!readsWhole(text, value) || !std::isfinite(value)) {
        throw UsageError{what + " must be a number, not '" + text + "'"};
    }
    return value;
}

double parseInRange(const std::string& text, const std::string& what, double low, double high) {
    const double value = parseNumber(text, what);
    // Both bounds are allowed. NaN would pass these two comparisons, as each is false for it;
    // parseNumber has already refused it.
    if (value < low || value > high) {
        throw UsageError{what + " must be from " + shortestNumber(low) + " to " +
                         shortestNumber(high) + ", not '" + text + "'"};
    }
    return value;
}

long long parseInteger(const std::string& text, const std::string& what) {
    long long value = 0;
    // "2026.0" fails because reading stops at the point, and a value too large for long long gets
    // the same message.
    if (!readsWhole(text, value)) {
        throw UsageError{what + " must be a whole number, not '" + text + "'"};
    }
    return value;
}

long long parseIntegerInRange(const std::string& text, const std::string& what, long long low,
                              long long high) {
    const long long value = parseInteger(text, what);
    // Callers narrow the result to int on the strength of this check, so the bounds they pass must
    // fit an int.
    if (value < low || value > high) {
        throw UsageError{what + " must be from " + std::to_string(low) + " to " +
                         std::to_string(high) + ", not '" + text + "'"};
    }
    return value;
}

std::string trimRight(const std::string& text) {
    // Blanks only; tabs and line ends stay. Text that is empty or all blanks gives an empty
    // string.
    std::size_t end = text.find_last_not_of(' ');
    return end == std::string::npos ? std::string() : text.substr(0, end + 1);
}

void writeRow(const std::vector<std::string>& fields) {
    // Fields are joined by tabs without quoting, so they must not hold a tab or a line end
    // themselves.
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i != 0) {
            line += '\t';
        }
        line += fields[i];
    }
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), stdout);
}

} // namespace vesk::calc

int main(int argc, char** argv) {
    using namespace vesk::calc;
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty()) {
        std::cerr << "vesk-calc: missing subcommand (vesk-calc --help lists them)\n";
        return 2;
    }
    if (args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
        printHelp();
        return 0;
    }
    for (const Subcommand& s : subcommands()) {
        if (s.name == args[0]) {
            try {
                // The subcommand sees only what follows its name, and its return value becomes the
                // exit status.
                return s.run(Arguments(args.begin() + 1, args.end()));
            } catch (const UsageError& e) {
                std::cerr << "vesk-calc: " << e.message << " (usage: vesk-calc " << s.usage
                          << ")\n";
                return 2;
            }
        }
    }
    std::cerr << "vesk-calc: unknown subcommand '" << args[0]
              << "' (vesk-calc --help lists them)\n";
    return 2;
}
