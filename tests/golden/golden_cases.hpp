// The golden cases: one line of cases.tsv each, read into records.
#pragma once

#include <string>
#include <vector>

namespace vesk::golden {

/// One line of cases.tsv.
struct GoldenCase {
    std::string name;    ///< the dumps' file name, letters, digits and '_'
    std::string program; ///< as vesk-script knows it
    std::string choice;  ///< the choice letter of the shared block ("-": none)
    std::string clock;   ///< "YYYY-MM-DD HH:MM:SS"
    std::string site;    ///< a file of sites/ copied to COORDGEO ("-": none)
    std::string keys;    ///< the key script ("-": none)
    /// "picture": the composed picture is kept and compared as well as the
    /// text layer.
    bool picture = false;
    /// "strips": the screen shows the delivered picture strips, which a build
    /// without the Moon photograph lacks; there the picture is not compared.
    bool strips = false;
    /// "follow": the programs the case's program starts run in turn, and the
    /// screen of the last one is compared (vesk-script --follow).
    bool follow = false;
};

/// The cases of the text of cases.tsv: blank lines and lines starting with
/// '#' skipped; a malformed line (not seven tab-separated fields, an unknown
/// option word, a name of other characters than letters, digits and '_', a
/// name used twice) is left out and named in `problems`, one line each.
std::vector<GoldenCase> readGoldenCases(const std::string& text,
                                        std::vector<std::string>& problems);

} // namespace vesk::golden
