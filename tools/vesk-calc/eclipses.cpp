// vesk-calc eclipses / deltat: the eclipse search of umbrix and its
// T.D.T. - U.T. from the command line.
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "astro/delta_t.hpp"
#include "tools/vesk-calc/subcommand.hpp"
#include "umbrix/core/eclipse_search.hpp"
#include "umbrix/screens/eclipse_texts.hpp"

namespace vesk::calc {

namespace {

// Two subcommands, each registered while its constant at the end is initialised: one lists the
// solar or lunar eclipses of a year, the other gives T.D.T. - U.T. for a year. A year given on the
// command line is parsed as a double within the two bounds here and narrowed to float for the
// library call, and a header row goes out ahead of the data. Eclipse rows pass through writeYear,
// for one year or for the whole range, with recordFields turning each record into text.
constexpr int firstYear = -4713;
constexpr int lastYear = 6500;

// Header and data are matched by position alone, so a column added, dropped or moved here needs
// the same change in recordFields. With --all, typedYear is put in front, matching the prefix
// given to writeYear.
const std::vector<std::string> recordColumns = {"jde",       "u",
                                                "gamma",     "day",
                                                "month",     "year",
                                                "hourTdt",   "phaseClass",
                                                "typeText",  "visibilityText",
                                                "hourWhole", "minutes",
                                                "magnitude", "moonMeanAnomaly"};

// True stands for the Moon, the `lunar` flag of writeYear. The match is exact, so "Sun" is
// refused.
bool parseBody(const std::string& text) {
    if (text == "sun") {
        return false;
    }
    if (text == "moon") {
        return true;
    }
    throw UsageError{"the body must be 'sun' or 'moon', not '" + text + "'"};
}

// The two texts lose their trailing blanks, and phaseClass is written as its number.
std::vector<std::string> recordFields(const umbrix::EclipseRecord& r) {
    return {shortestNumber(r.jde),
            shortestNumber(r.u),
            shortestNumber(r.gamma),
            shortestNumber(r.day),
            shortestNumber(r.month),
            shortestNumber(r.year),
            shortestNumber(r.hourTdt),
            shortestNumber(static_cast<int>(r.phaseClass)),
            trimRight(umbrix::typeTextOf(r.type)),
            trimRight(umbrix::visibilityTextOf(r.visibleSide)),
            shortestNumber(r.hourWhole),
            shortestNumber(r.minutes),
            shortestNumber(r.magnitude),
            shortestNumber(r.moonMeanAnomaly)};
}

/// Searches one typed year and writes one row per filled slot, after `prefix`.
void writeYear(float typedYear, bool lunar, const std::vector<std::string>& prefix) {
    // A fresh state for each call, so that no slot of the year before is left over under --all.
    umbrix::EclipseSearchState state;
    state.body = lunar ? umbrix::Body::moon : umbrix::Body::sun;
    umbrix::searchEclipses(typedYear, state);
    // Slots count from 1, the table from 0. A count of 0 writes no row at all.
    for (int slot = 1; slot <= state.eclipseCount; ++slot) {
        std::vector<std::string> row = prefix;
        const std::vector<std::string> fields = recordFields(state.eclipseTable[slot - 1]);
        row.insert(row.end(), fields.begin(), fields.end());
        writeRow(row);
    }
}

int runEclipses(const Arguments& args) {
    if (args.size() != 2) {
        throw UsageError{"expected a year (or --all) and a body"};
    }
    // Parsed before the first writeRow, so a wrong body leaves standard output empty.
    const bool lunar = parseBody(args[1]);
    if (args[0] == "--all") {
        std::vector<std::string> header = {"typedYear"};
        header.insert(header.end(), recordColumns.begin(), recordColumns.end());
        writeRow(header);
        // Both ends are included, and so is year 0: 6500 + 4713 + 1 = 11214 searches.
        for (int year = firstYear; year <= lastYear; ++year) {
            writeYear(static_cast<float>(year), lunar, {std::to_string(year)});
        }
        return 0;
    }
    // Unlike the whole years of --all, a fraction such as 2026.5 is accepted here.
    const double year = parseInRange(args[0], "the year", firstYear, lastYear);
    writeRow(recordColumns);
    writeYear(static_cast<float>(year), lunar, {});
    return 0;
}

int runDeltaT(const Arguments& args) {
    if (args.size() != 1) {
        throw UsageError{"expected one year"};
    }
    // The years the suite's eclipse search and ΔT polynomial serve.
    const double year = parseInRange(args[0], "the year", firstYear, lastYear);
    writeRow({"deltaTDays"});
    writeRow({shortestNumber(astro::deltaTForYear(static_cast<float>(year)))});
    return 0;
}

const Registration eclipsesRegistration{
    {"eclipses", "eclipses <year|--all> <sun|moon>",
     "eclipses of a year as typed (-4713..6500), or of every year with --all", runEclipses}};

const Registration deltaTRegistration{
    {"deltat", "deltat <year>", "T.D.T. - U.T. in days for an astronomical year (-4713..6500)",
     runDeltaT}};

} // namespace

} // namespace vesk::calc
