// Command-line parsing of vesk-script.
#include "tools/vesk-script/options.hpp"

#include <cstdio>

namespace vesk::script {

namespace {

bool isLeapYear(int year) {
    // Century years need a multiple of 400: 2000 is a leap year, 1900 is not.
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int daysInMonth(int year, int month) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month indexes the table directly, so callers must have checked that it is 1 to 12.
    return month == 2 && isLeapYear(year) ? 29 : days[month - 1];
}

// Reads exactly `count` decimal digits from `at`, refusing signs, blanks and a text that ends
// early. On false, `value` may hold the digits read so far, so it must not be used.
bool digitsAt(const std::string& text, std::size_t at, std::size_t count, int& value) {
    value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        if (i >= text.size() || text[i] < '0' || text[i] > '9') {
            return false;
        }
        value = value * 10 + (text[i] - '0');
    }
    return true;
}

} // namespace

platform::ClockStart parseClock(const std::string& text) {
    platform::ClockStart clock;
    // The length test comes first so that the fixed positions after it exist. The && chain stops
    // at the first mismatch, which can leave later fields at their defaults, and `shaped` records
    // that.
    bool shaped = text.size() == 19 && text[4] == '-' && text[7] == '-' && text[10] == ' ' &&
                  text[13] == ':' && text[16] == ':' && digitsAt(text, 0, 4, clock.year) &&
                  digitsAt(text, 5, 2, clock.month) && digitsAt(text, 8, 2, clock.day) &&
                  digitsAt(text, 11, 2, clock.hour) && digitsAt(text, 14, 2, clock.minute) &&
                  digitsAt(text, 17, 2, clock.second);
    // The order matters: the month range is tested before daysInMonth uses it as an index.
    // 2023-02-29 is refused because that February has 28 days, while 2024-02-29 passes. Hour 24
    // and second 60 are refused too.
    if (!shaped || clock.year < 1 || clock.month < 1 || clock.month > 12 || clock.day < 1 ||
        clock.day > daysInMonth(clock.year, clock.month) || clock.hour > 23 || clock.minute > 59 ||
        clock.second > 59) {
        throw UsageError("--clock needs a date and time \"YYYY-MM-DD HH:MM:SS\", not \"" + text +
                         "\"");
    }
    return clock;
}

std::string usageText() {
    return "usage: vesk-script [--dir DIR] [--clock \"YYYY-MM-DD HH:MM:SS\"] [--bad-token] "
           "[--choice L]\n"
           "                   [--keys SCRIPT] [--text FILE] [--attrs FILE] [--png FILE]\n"
           "                   [--printer FILE] [--events FILE] [--follow] PROGRAM\n"
           "\n"
           "Runs PROGRAM headless in DIR with a virtual clock and scripted keys, then\n"
           "writes the final screen, the printer bytes and the events. Prints\n"
           "'started: NAME', 'waiting' or 'ended' (exit status 0), or 'failed: exit\n"
           "status N' when the program stopped on a failure (exit status 1).\n"
           "\n"
           "SCRIPT: characters type themselves; {Enter} {Esc} {Tab} {S-Tab} {Bksp} {Ins}\n"
           "{Del} {Home} {End} {Up} {Down} {Left} {Right} {PgUp} {PgDn} {F1}..{F10},\n"
           "{S-F1} {C-F1} {A-F1}...; {Mouse X Y B}; {Wheel N} (notches, + towards you);\n"
           "{Wait S}; {PrtSc} or {C-F12} saves the screen in DIR/printouts/ as a PNG\n"
           "(the program never sees it); {{ and }} type braces.\n";
}

// Goes through the arguments once, left to right. A repeated option overwrites its earlier value,
// and options may stand before or after the program name.
ScriptOptions parseScriptOptions(const std::vector<std::string>& arguments) {
    ScriptOptions options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& a = arguments[i];
        // Takes the next argument and moves the loop index past it, so the loop does not read it
        // again as an option. It is taken as it stands, even with a leading dash: "--keys
        // --follow" sets the keys to "--follow" and leaves follow off.
        auto value = [&](const char* name) -> std::string {
            if (i + 1 >= arguments.size()) {
                throw UsageError(std::string(name) + " needs a value");
            }
            return arguments[++i];
        };
        if (a == "--help" || a == "-h") {
            options.help = true;
        } else if (a == "--dir") {
            options.directory = value("--dir");
            // An empty directory in the options means the current one, so an explicit empty value
            // is refused instead of silently meaning that.
            if (options.directory.empty()) {
                throw UsageError("--dir needs a directory");
            }
        } else if (a == "--clock") {
            options.clock = parseClock(value("--clock"));
        } else if (a == "--bad-token") {
            options.badToken = true;
        } else if (a == "--choice") {
            options.choiceLetter = value("--choice");
            // An empty value passes and equals the default of no letter.
            if (options.choiceLetter.size() > 1) {
                throw UsageError("--choice takes one letter, not \"" + options.choiceLetter + "\"");
            }
        } else if (a == "--keys") {
            options.keys = value("--keys");
        } else if (a == "--text") {
            options.textFile = value("--text");
        } else if (a == "--attrs") {
            options.attrsFile = value("--attrs");
        } else if (a == "--png") {
            options.pngFile = value("--png");
        } else if (a == "--printer") {
            options.printerFile = value("--printer");
        } else if (a == "--events") {
            options.eventsFile = value("--events");
        } else if (a == "--follow") {
            options.follow = true;
        } else if (a.size() > 1 && a[0] == '-') {
            // A lone "-" does not reach this branch, as it is one character long; it is taken as a
            // program name.
            throw UsageError("unknown option " + a);
        } else if (options.program.empty()) {
            options.program = a;
        } else {
            throw UsageError("one program only; unexpected \"" + a + "\"");
        }
    }
    // Checked after the loop because --help may come anywhere. Help lifts the need for a program,
    // but a bad option beside it is still refused.
    if (options.program.empty() && !options.help) {
        throw UsageError("no PROGRAM given (vesk-script --help)");
    }
    return options;
}

} // namespace vesk::script
