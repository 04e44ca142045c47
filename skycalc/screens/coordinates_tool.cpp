// skycalc's coordinates tool; see coordinates_tool.hpp.
#include "skycalc/screens/coordinates_tool.hpp"

#include "astro/angles.hpp"
#include "astro/horizontal.hpp"
#include "astro/sidereal_time.hpp"
#include "astro/time_zone.hpp"
#include "common/number_templates.hpp"
#include "platform/cp437.hpp"
#include "platform/machine.hpp"
#include "skycalc/screens/input_fields.hpp"
#include "skycalc/screens/result_frame.hpp"
#include "skycalc/screens/skycalc_help.hpp"
#include "skycalc/screens/skycalc_state.hpp"

#include <string>
#include <vector>

namespace vesk::skycalc {

using platform::Colour;

namespace {

// The prompts start at column 15 and are 35 characters long, so their ">" stands in column 49 and
// one blank column separates it from the field.
constexpr int kFieldColumn = 51;
// readNumberField accepts the limits themselves, so 89.999 passes and 90 beeps. The latitude and
// the declination can therefore come close to a pole but not reach it.
constexpr double kLatitudeLimit = 89.9999008178711; // 89.9999 in single precision
// A full turn is refused, so due north has to be typed as 0 and not as 360.
constexpr double kAzimuthLimit = 359.9999084472656; // 359.9999 in single precision

// Display templates; "\xF8" is the degree sign of code page 437.
const std::string kLongitudeTemplate = "+###.##\xF8";
// The templates shape just the text on the screen and in the report; the calculation uses the
// typed number with its full decimals.
const std::string kLatitudeTemplate = "+##.##\xF8";
const std::string kAzimuthTemplate = "+###.###\xF8";
const std::string kAltitudeTemplate = "+##.###\xF8";

/// Everything the tool reads and computes, in the units of the screen.
struct CoordinatesWork {
    // The minutes and seconds serve the local and the universal clock alike, because the zone
    // correction is applied to the hours alone.
    double localHours = 0, localMinutes = 0, localSeconds = 0;
    // Not brought back into 0 to 24: local hour 1 with a zone value of 2 gives -1, and the date
    // stays as typed.
    double universalHours = 0;
    double raHours = 0, raMinutes = 0, raSeconds = 0; ///< right ascension as typed or computed
    double declination = 0;                           ///< degrees
    double azimuth = 0;                               ///< degrees, from north through east
    double altitude = 0;                              ///< degrees above the horizon
};

// The prompts of both directions share rows 3 to 9; the last two rows ask for the pair that is to
// be converted. Rows and order must match those in readInputFields, which places its fields by the
// same numbers.
void drawInputScreen(SkycalcState& state, CoordinatesDirection direction) {
    const bool toHorizontal = direction == CoordinatesDirection::equatorialToHorizontal;
    openInputScreen(state, 16,
                    toHorizontal ? "TRANSFORMATION FROM EQUATORIAL COORDINATES TO HORIZONTAL ONES"
                                 : "TRANSFORMATION FROM HORIZONTAL COORDINATES TO EQUATORIAL ONES",
                    kCoordinatesHelp);
    writeAt(state, 3, 15, Colour::lightCyan,
            platform::cp437FromUtf8("Input the date  (MMDD±Y...)       >"));
    writeAt(state, 5, 15, Colour::lightCyan, "Input the time in L.T. (HHMMSS)   >");
    writeAt(state, 7, 15, Colour::lightCyan,
            platform::cp437FromUtf8("Input your longitude   (±180.00)  >"));
    writeAt(state, 9, 15, Colour::lightCyan,
            platform::cp437FromUtf8("Input your latitude   (±89.99)    >"));
    if (toHorizontal) {
        writeAt(state, 11, 15, Colour::lightCyan, "Input the R.A. (HHMMSS)           >");
        writeAt(state, 13, 15, Colour::lightCyan,
                platform::cp437FromUtf8("Input the declination   (±89.99)  >"));
    } else {
        writeAt(state, 11, 15, Colour::lightCyan, "Input the Azimuth (0/359.99)      >");
        writeAt(state, 13, 15, Colour::lightCyan, "Input the height  (0/89.99)       >");
    }
    // Comes last because it leaves the colour white for the fields and switches on the F1 trap
    // that openInputScreen has set up.
    showHelpLineAndEnableHelp(state, 15);
}

/// The fields in order; false when the user left the first one with Esc.
bool readInputFields(SkycalcState& state, CoordinatesDirection direction, CoordinatesWork& work) {
    const bool toHorizontal = direction == CoordinatesDirection::equatorialToHorizontal;
    astro::CalendarMoment& moment = state.moment;
    // Index of the field being edited, 0 to 5. An accepted field moves one forward and Esc one
    // back, so Esc in the latitude (3) reopens the longitude (2). Reaching 6 means that the whole
    // set has been accepted.
    int field = 0;
    while (field < 6) {
        FieldOutcome outcome = FieldOutcome::accepted;
        switch (field) {
        case 0:
            outcome =
                readDateField(state, 3, kFieldColumn, 9, moment.day, moment.month, moment.year);
            // Leaving here keeps the index from ever falling to -1. Site values accepted before
            // stepping back stay in the state even though the tool ends.
            if (outcome == FieldOutcome::escaped) {
                return false;
            }
            break;
        case 1:
            // The default is the clock at the moment the field is opened, so coming back with Esc
            // offers the present time and not the one typed before.
            outcome = readTimeField(state, 5, kFieldColumn, 6, nowDefaultText(state),
                                    work.localHours, work.localMinutes, work.localSeconds);
            break;
        case 2:
            outcome =
                readNumberField(state, 7, kFieldColumn, 7, common::numberText(state.siteLongitude),
                                -180, 180, kLongitudeTemplate, state.siteLongitude);
            // The zone follows from the longitude, so the universal hour can be worked out only
            // once both are known. Stepping back to the time leads through this field again, which
            // renews the value after either one changes. readNumberField has already stored the
            // new longitude at this point.
            if (outcome == FieldOutcome::accepted) {
                work.universalHours =
                    work.localHours - astro::timeZoneHoursSignedZero(state.siteLongitude);
            }
            break;
        case 3:
            // The site is kept in the shared state, so the accepted latitude becomes the default
            // the next time this field is opened.
            outcome = readNumberField(state, 9, kFieldColumn, 6,
                                      common::numberText(state.siteLatitude), -kLatitudeLimit,
                                      kLatitudeLimit, kLatitudeTemplate, state.siteLatitude);
            break;
        case 4:
            // Fields 4 and 5 read the pair to be converted and leave the other pair at 0 for
            // transformCoordinates to fill in. They start empty, with no default from an earlier
            // edit.
            outcome = toHorizontal ? readTimeField(state, 11, kFieldColumn, 6, "", work.raHours,
                                                   work.raMinutes, work.raSeconds)
                                   : readNumberField(state, 11, kFieldColumn, 7, "", 0,
                                                     kAzimuthLimit, kAzimuthTemplate, work.azimuth);
            break;
        case 5:
            // The typed height starts at 0, so a point below the horizon is refused, while a
            // declination may be negative.
            outcome = toHorizontal
                          ? readNumberField(state, 13, kFieldColumn, 6, "", -kLatitudeLimit,
                                            kLatitudeLimit, kLatitudeTemplate, work.declination)
                          : readNumberField(state, 13, kFieldColumn, 6, "", 0, kLatitudeLimit,
                                            kAltitudeTemplate, work.altitude);
            break;
        }
        field += outcome == FieldOutcome::escaped ? -1 : 1;
    }
    return true;
}

/// Fills in the other pair of coordinates from the typed one.
void transformCoordinates(SkycalcState& state, CoordinatesDirection direction,
                          CoordinatesWork& work) {
    // The time of day is handed over separately in universalHours and the minutes and seconds, so
    // the shared moment is set to 0h and carries just the date.
    state.moment.hours = 0;
    state.moment.minutes = 0;
    state.moment.seconds = 0;
    const double siderealTime =
        astro::localMeanSiderealTime(state.moment, work.universalHours, work.localMinutes,
                                     work.localSeconds, state.siteLongitude);
    const double latitude = astro::degToRad(state.siteLatitude);
    if (direction == CoordinatesDirection::equatorialToHorizontal) {
        // An hour is 15 degrees, a minute a quarter degree and a second 15/3600: 6h 30m 36s gives
        // 90 + 7.5 + 0.15 = 97.65 degrees.
        const double rightAscension = astro::reduceAngle(
            astro::degToRad(work.raHours * 15 + work.raMinutes / 4 + work.raSeconds * 15 / 3600));
        const astro::HorizontalPlace place = astro::equatorialToHorizontal(
            siderealTime, rightAscension, astro::degToRad(work.declination), latitude);
        // Just the computed pair is written; the typed pair stays as it is for the result lines.
        work.azimuth = place.azimuth;
        work.altitude = place.altitude;
    } else {
        const astro::EquatorialPlaceDegrees place = astro::horizontalToEquatorial(
            siderealTime, astro::degToRad(work.azimuth), astro::degToRad(work.altitude), latitude);
        // The right ascension comes back in degrees but is shown as a clock reading, so it is
        // split into the same three members that the typed one would fill.
        const astro::HoursMinutesSeconds parts = astro::splitRightAscension(place.rightAscension);
        work.raHours = parts.hours;
        work.raMinutes = parts.minutes;
        work.raSeconds = parts.seconds;
        work.declination = place.declination;
    }
}

/// The result lines, label and value, in screen order; an empty label marks
/// the empty line between groups.
struct ResultLine {
    int row;
    std::string label;
    std::string value;
};

// Builds the texts once for both the screen and the printed report, so the two cannot differ. The
// rows must stay inside the frame drawn from row 2 to row 16.
std::vector<ResultLine> resultLines(const SkycalcState& state, const CoordinatesWork& work) {
    const astro::CalendarMoment& moment = state.moment;
    const std::string date = plainDateText(moment.month, moment.day, moment.year);
    auto format = [](const std::string& t, double v) { return common::formatWithTemplate(t, {v}); };
    return {
        {4, "Longitude of the observing site      ",
         format(kLongitudeTemplate, state.siteLongitude)},
        {5, "Latitude of the observing site       ", format(kLatitudeTemplate, state.siteLatitude)},
        {6, "", ""},
        {7, "Right Ascension                      ",
         formatClock(work.raHours, work.raMinutes, work.raSeconds)},
        {8, "Declination                          ", format(kLatitudeTemplate, work.declination)},
        {9, "", ""},
        {10, "Date                                 ", date},
        {11, "Time                                 ",
         formatClock(work.localHours, work.localMinutes, work.localSeconds)},
        {12, "", ""},
        {13, "Azimuth                              ", format(kAzimuthTemplate, work.azimuth)},
        {14, "Height above the horizon             ", format(kAltitudeTemplate, work.altitude)},
    };
}

} // namespace

// The work area passes through three steps in fixed order: the fields fill it, the transformation
// completes it and resultLines turns it into text. Esc in the first field returns before anything
// is computed or the result frame is drawn.
void runCoordinatesTool(SkycalcState& state, CoordinatesDirection direction) {
    drawInputScreen(state, direction);
    CoordinatesWork work;
    if (!readInputFields(state, direction, work)) {
        return;
    }
    transformCoordinates(state, direction, work);

    showResultFrame(state, 2, 2, 16, 78, "TRANSFORMATION OF COORDINATES");
    const std::vector<ResultLine> lines = resultLines(state, work);
    for (const ResultLine& line : lines) {
        // A separator needs no writing here because its row is simply left as the frame drew it.
        if (!line.label.empty()) {
            writeLabel(state, line.row, 4, line.label);
            // Takes no row or column, so it has to follow the label it belongs to.
            writeValue(state, line.value);
        }
    }
    // The lambda refers to the list instead of copying it, so the list must live until the key
    // loop has returned.
    runResultKeys(state, [&] {
        for (const ResultLine& line : lines) {
            // Separators are not skipped here: their empty label and value print as an empty line,
            // which keeps the groups apart on paper.
            printLine(state, line.label + line.value);
        }
        printReportFooter(state);
    });
}

} // namespace vesk::skycalc
