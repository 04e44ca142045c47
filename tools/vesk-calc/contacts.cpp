// vesk-calc contacts: the local circumstances of one eclipse of a year's list
// at a site: one row per event in time order, with the U.T. date and hour and
// the Sun's or the Moon's altitude and azimuth.
#include "tools/vesk-calc/subcommand.hpp"

#include "umbrix/core/eclipse_search.hpp"
#include "umbrix/core/local_circumstances.hpp"

#include <string>
#include <vector>

namespace vesk::calc {

namespace {

using namespace vesk::umbrix;

int runContacts(const Arguments& args) {
    if (args.size() != 6) {
        throw UsageError{"expected 6 arguments"};
    }
    const double year = parseInRange(args[0], "the year", -4713, 6500);
    if (args[1] != "sun" && args[1] != "moon") {
        throw UsageError{"the body must be 'sun' or 'moon', not '" + args[1] + "'"};
    }
    const bool lunar = args[1] == "moon";
    const long long n = parseInteger(args[2], "the eclipse number");
    ObservingSite site;
    site.longitude = parseInRange(args[3], "longitude", -180, 180);
    site.latitude = parseInRange(args[4], "latitude", -89.999, 89.999);
    site.heightMetres = parseInRange(args[5], "heightMetres", 0, 12000);

    EclipseSearchState search;
    search.body = lunar ? Body::moon : Body::sun;
    searchEclipses(static_cast<float>(year), search);
    if (n < 1 || n > search.eclipseCount) {
        throw UsageError{"the eclipse number must be from 1 to " +
                         std::to_string(search.eclipseCount) + " for that year, not '" + args[2] +
                         "'"};
    }
    const std::vector<LocalContact> contacts = localCircumstances(
        search.eclipseTable[static_cast<std::size_t>(n - 1)], lunar, search.deltaTDays, site);

    writeRow({"event", "jde", "year", "month", "day", "hourUt", "altitude", "azimuth", "magnitude",
              "obscuration"});
    for (const LocalContact& c : contacts) {
        const UniversalDate date = universalDateOf(c.universalJd);
        writeRow({contactEventName(c.event), shortestNumber(c.jde), std::to_string(date.year),
                  std::to_string(date.month), std::to_string(date.day), shortestNumber(date.hour),
                  shortestNumber(c.altitude), shortestNumber(c.azimuth),
                  c.hasMagnitude ? shortestNumber(c.magnitude) : "",
                  c.hasMagnitude ? shortestNumber(c.obscuration) : ""});
    }
    return 0;
}

const Registration registration{Subcommand{
    "contacts", "contacts <year> <sun|moon> <n> <longitude> <latitude> <heightMetres>",
    "contacts of the n-th eclipse of a year's list (as 'eclipses' lists them) seen from a site",
    &runContacts}};

} // namespace

} // namespace vesk::calc
