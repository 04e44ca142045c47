// DATI.DAT: the date and time of a central solar eclipse that umbrix hands to
// ECLIPSE and MAPPA. One line of five numbers separated by blanks, ended by
// CR LF: year, month, day (of greatest eclipse, T.D.T. date), U.T. of
// greatest eclipse in hours from 0h of that date, T.D.T. - U.T. in seconds.
#pragma once

#include "eclipse_geometry/solar_path.hpp"

#include <optional>
#include <string>

namespace vesk::umbrix {

/// The five values of DATI.DAT, as the path computation takes them.
using PathRequest = eclipse::PathRequest;

/// The name of the file, as the programs use it.
inline constexpr char datiFileName[] = "DATI.DAT";

/// The width of the columns the numbers start in, characters.
inline constexpr int datiColumnWidth = 14;

/// The five values for an eclipse of the table: its year, month and day,
/// hourTdt - 24 x deltaTDays (U.T., not reduced: below 0 or past 24 where the
/// eclipse is) and 86400 x deltaTDays (T.D.T. - U.T. in seconds).
PathRequest datiValuesOf(int year, int month, int day, double hourTdt, double deltaTDays);

/// A number in the plain form: a blank or "-", then the shortest digits that
/// read back as the same double, without a zero before the point (" 11.5",
/// "-.25", " 64").
std::string datiNumber(double value);

/// The line of DATI.DAT for the five values, CR LF included: each number in
/// the plain form, the first four followed by blanks up to the start of the
/// next column of datiColumnWidth characters (at least one blank).
std::string datiLine(const PathRequest& values);

/// The five values of the text of DATI.DAT, split at blanks; nothing when the
/// text does not hold five numbers (the first three whole, month 1-12, day
/// 1-31) on its first line.
std::optional<PathRequest> readDatiText(const std::string& text);

} // namespace vesk::umbrix
