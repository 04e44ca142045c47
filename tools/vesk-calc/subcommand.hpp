// vesk-calc: the computing cores from the command line.
//
// Each subcommand lives in its own source file and registers itself with a
// static Registration object. Shared conventions: tab-separated output, a
// header line first, numbers in the shortest form that reads back as the
// same double, text fields without trailing blanks; a bad argument gives a
// one-line usage message on standard error and exit status 2.
#pragma once

#include "calendar/date_rules.hpp"
#include "platform/number_form.hpp"

#include <optional>
#include <string>
#include <vector>

namespace vesk::calc {

/// A bad or missing argument: main prints "vesk-calc: <message>" and exits 2.
struct UsageError {
    std::string message;
};

using Arguments = std::vector<std::string>;
/// Runs the subcommand, writing to standard output; returns the exit status.
using SubcommandFn = int (*)(const Arguments& args);

struct Subcommand {
    std::string name;
    std::string usage;   ///< e.g. "jd <month> <day> <year> [<h> <m> <s>]"
    std::string summary; ///< one line for --help
    SubcommandFn run;
};

/// Registers a subcommand at program start.
struct Registration {
    explicit Registration(Subcommand subcommand);
};

const std::vector<Subcommand>& subcommands();

// ---- argument and output helpers shared by every subcommand ----------------

/// Parses a whole argument as a finite double; UsageError naming `what` otherwise.
double parseNumber(const std::string& text, const std::string& what);
/// Parses a whole argument as a number within [low, high]; UsageError otherwise.
double parseInRange(const std::string& text, const std::string& what, double low, double high);
/// Parses a whole argument as an integer; UsageError otherwise.
long long parseInteger(const std::string& text, const std::string& what);
/// Parses a whole argument as an integer within [low, high]; UsageError otherwise.
long long parseIntegerInRange(const std::string& text, const std::string& what, long long low,
                              long long high);
/// "invalid date: " and the failed rules of a date test, as the user reads them.
std::string invalidDateMessage(const calendar::DateCheck& check);
/// Shortest text that reads back as the same double ("2451545", "0.5", "-1e-07").
using platform::shortestNumber;
/// Text without trailing blanks.
std::string trimRight(const std::string& text);
/// Writes the fields joined by tabs and a line feed to standard output.
void writeRow(const std::vector<std::string>& fields);

} // namespace vesk::calc
