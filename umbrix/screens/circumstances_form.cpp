// The circumstances form: the date and Julian day of the eclipse, the phase
// times of a total lunar eclipse, and the fields of the moment and the site
// (local time, longitude, latitude, pressure, temperature, height).
#include "astro/angles.hpp"
#include "astro/julian_day.hpp"
#include "astro/time_zone.hpp"
#include "common/field_editor.hpp"
#include "common/number_templates.hpp"
#include "common/page_viewer.hpp"
#include "platform/cp437.hpp"
#include "platform/machine.hpp"
#include "platform/number_form.hpp"
#include "umbrix/screens/eclipse_texts.hpp"
#include "umbrix/screens/sky_screens.hpp"

#include <cmath>

namespace vesk::umbrix {

namespace {

using platform::Colour;
using platform::indexOf;

constexpr common::FieldResult kEscape = common::FieldResult::Escape;
constexpr common::FieldResult kEnter = common::FieldResult::Enter;

/// One edit of a form field of `width` characters at (row, column) from the
/// default `text`; returns the editor's result code.
common::FieldResult editFormField(UmbrixState& state, int row, int column, int width, int fieldType,
                                  std::string& text) {
    common::FieldResult resultCode = kEnter;
    common::FieldEditorOptions options;
    options.lineBreakAfterWrites = state.frame.options.fieldLineBreaks;
    common::editField(state.frame.machine, row, column, width, fieldType, text, resultCode,
                      options);
    return resultCode;
}

void writeBlanks(platform::Machine& m, int row, int column, int count) {
    m.locate(row, column);
    m.print(std::string(static_cast<std::size_t>(count), ' '));
}

void writeInCurrentColour(platform::Machine& m, int row, int column, const std::string& text) {
    m.locate(row, column);
    m.print(text);
}

std::string format(const std::string& templateText, const std::vector<common::TemplateValue>& v) {
    return common::formatWithTemplate(templateText, v);
}

/// "##h##.#" of an hour with fraction: whole hours (FIX) and the minutes of
/// the fraction (t - INT(t)) x 60.
std::string phaseTimeText(double hours) {
    return format("##h##.#",
                  {std::trunc(hours), shownMinutes((hours - std::floor(hours)) * 60, 1)});
}

/// The day step of the opening: +1 after "+", -1 after "-", else 0.
int dayStepOf(FormOpening opening) {
    switch (opening) {
    case FormOpening::plusKey:
        return 1;
    case FormOpening::minusKey:
        return -1;
    default:
        return 0;
    }
}

/// Step 1 of a visit: the midnight of the displayed date; from the list also
/// the phase times of a total lunar eclipse and the list's phase class.
void startVisit(UmbrixState& state) {
    SkySession& s = state.sky;
    const EclipseRecord& record = selectedRecord(state);
    if (!s.inputStarted) {
        s.input.longitude = state.frame.site.longitude;
        s.input.latitude = state.frame.site.latitude;
        s.inputStarted = true;
    }
    if (state.formOpening == FormOpening::fromList) {
        // F10 always opens the form right under the list, whichever way
        // the list was reached (also by Esc in the time field of a form
        // opened with "C", or after the start screen).
        s.joinToList = true;
        s.showPhaseTimes = lunarEclipses(state) && record.phaseClass == PhaseClass::total;
        if (s.showPhaseTimes) {
            s.phaseTimes = totalLunarPhaseTimes(record.hourTdt, record.u, record.gamma,
                                                record.moonMeanAnomaly);
        }
        if (lunarEclipses(state)) {
            state.search.lastPhaseClass = record.phaseClass;
        }
    }
    s.moment.midnightJd = midnightJd(record.jde, dayStepOf(state.formOpening));
    s.moment.midnightCenturies = midnightCenturies(s.moment.midnightJd);
    s.constants = viewConstantsFor(state.frame.site.screenMode);
}

void drawFormFrame(UmbrixState& state) {
    platform::Machine& m = state.frame.machine;
    drawFormWindow(state);
    if (state.sky.joinToList) {
        m.locate(12, 1);
        m.print("\xCC"); // ╠
        m.locate(12, 80);
        m.print("\xB9"); // ╣
    }
}

/// Row 14: the displayed date and the Julian day of its midnight.
void writeDateLine(UmbrixState& state) {
    platform::Machine& m = state.frame.machine;
    const astro::CalendarDate date = astro::calendarFromJde(state.sky.moment.midnightJd);
    std::string text = format("Date:##/##/#### \\\\",
                              {static_cast<double>(date.month), static_cast<double>(date.day),
                               shownYear(date.year), eraMarkOf(state.search.searchYear)});
    text.resize(21, ' ');
    writeAt(m, 14, 3, indexOf(Colour::yellow), text);
    m.locate(14, 61);
    m.print(format("JD: #######.#", {state.sky.moment.midnightJd}) + "   ");
}

/// Rows 20 and 21: the four phase times of a total lunar eclipse.
void writePhaseLines(UmbrixState& state) {
    platform::Machine& m = state.frame.machine;
    const LunarPhaseTimes& t = state.sky.phaseTimes;
    const auto phase = [&](int row, int column, const char* label, double hours) {
        writeAt(m, row, column, indexOf(Colour::lightCyan), label);
        m.setForeground(Colour::lightRed);
        m.print(phaseTimeText(hours));
    };
    phase(20, 3, "Partial phase begin.(T.D.T.) ", t.partialBegin);
    phase(20, 40, "Partial phase end   (T.D.T.) ", t.partialEnd);
    phase(21, 3, "Total phase begin.  (T.D.T.) ", t.totalBegin);
    phase(21, 40, "Total phase end     (T.D.T.) ", t.totalEnd);
}

/// The time field "HHMM.D"; false after Esc.
bool askTime(UmbrixState& state) {
    platform::Machine& m = state.frame.machine;
    CircumstanceInput& in = state.sky.input;
    for (;;) {
        m.setColour(Colour::lightCyan, Colour::black);
        writeBlanks(m, 16, 32, 7);
        std::string text;
        if (editFormField(state, 16, 32, 6, 1, text) == kEscape) {
            return false;
        }
        if (text.find_first_not_of(' ') != std::string::npos) {
            const double hour = platform::readNumber(text.substr(0, 2));
            const double minutes = text.size() > 2 ? platform::readNumber(text.substr(2)) : 0;
            if (hour > 23 || hour < 0 || minutes >= 60 || minutes < 0) {
                m.beep();
                continue;
            }
            in.localHour = hour;
            in.localMinutes = minutes;
        }
        writeAt(m, 16, 32, indexOf(Colour::lightRed),
                format("##h##.#", {in.localHour, shownMinutes(in.localMinutes, 1)}));
        return true;
    }
}

/// A number field of the form: `blanks` blanks, then the edit from the
/// value's text, until a value in [lowest, highest] is accepted. Returns
/// false after Esc. emptyRefused: an empty text beeps; acceptEveryKey: a
/// finishing key other than Enter and Esc counts as Enter (else it asks again).
struct NumberField {
    int row = 0, column = 0, width = 0, blanks = 0;
    double lowest = 0, highest = 0;
    bool emptyRefused = false;
    bool acceptEveryKey = true;
};

bool askNumber(UmbrixState& state, const NumberField& field, double& value) {
    platform::Machine& m = state.frame.machine;
    for (;;) {
        // The blanks take the colour then current: the label's, or the
        // light red the editor leaves.
        writeBlanks(m, field.row, field.column, field.blanks);
        std::string text = common::numberText(value);
        const common::FieldResult code =
            editFormField(state, field.row, field.column, field.width, 2, text);
        if (code == kEscape) {
            return false;
        }
        if (code != kEnter && !field.acceptEveryKey) {
            continue;
        }
        const bool empty = text.find_first_not_of(' ') == std::string::npos;
        const double typed = platform::readNumber(text);
        if ((empty && field.emptyRefused) || typed < field.lowest || typed > field.highest) {
            m.beep();
            continue;
        }
        value = typed;
        return true;
    }
}

/// Step 9 of a visit: row 14 shows the U.T. of the moment, T.D.T. - U.T. and
/// the moment's Julian Ephemeris Day.
void writeUniversalTimeLine(UmbrixState& state) {
    platform::Machine& m = state.frame.machine;
    const CircumstanceMoment& mo = state.sky.moment;
    const double ut = astro::reduceHours(mo.universalHours);
    const double hours = std::trunc(ut);
    writeAt(m, 14, 22, indexOf(Colour::yellow),
            format("U.T.:##h##.#m T.D.T.- U.T.=+####.####m",
                   {hours, shownMinutes((ut - hours) * 60, 1), state.search.deltaTDays * 1440}));
    m.locate(14, 65);
    m.print(format("#######.######", {mo.momentJde}));
}

/// The fields in order, Esc walking back one field; false when the user
/// left the time field with Esc.
bool askFields(UmbrixState& state) {
    platform::Machine& m = state.frame.machine;
    SkySession& s = state.sky;
    CircumstanceInput& in = s.input;
    int field = 0;
    while (field < 6) {
        bool accepted = false;
        switch (field) {
        case 0:
            if (!askTime(state)) {
                return false;
            }
            accepted = true;
            break;
        case 1:
            writeAt(m, 16, 40, indexOf(Colour::cyan), "Longitude  ");
            accepted = askNumber(state, {16, 52, 7, 10, -180, 180, true, true}, in.longitude);
            if (accepted) {
                deriveSteppedMoment(state);
                writeUniversalTimeLine(state);
            }
            break;
        case 2:
            // The labels from the latitude on stand in the colour then
            // current: the yellow of the U.T. line, or the light red the
            // editor leaves when Esc comes back from the next field.
            writeInCurrentColour(m, 16, 61, "Latitude  ");
            accepted = askNumber(state, {16, 72, 7, 0, -89.999, 89.999, false, true}, in.latitude);
            break;
        case 3:
            writeInCurrentColour(m, 18, 3, "Atmospheric pressure - mb ");
            accepted = askNumber(state, {18, 30, 4, 4, 980, 1045, false, true}, in.pressure);
            break;
        case 4:
            writeInCurrentColour(m, 18, 38, platform::cp437FromUtf8("Temp.  ± °C"));
            accepted = askNumber(state, {18, 50, 3, 3, -60, 60, false, true}, in.temperature);
            break;
        case 5:
            writeInCurrentColour(m, 18, 58, "Height in m. ");
            accepted = askNumber(state, {18, 72, 5, 5, 0, 12000, false, false}, in.heightMetres);
            break;
        }
        field += accepted ? 1 : -1;
    }
    return true;
}

} // namespace

void deriveSteppedMoment(UmbrixState& state) {
    SkySession& s = state.sky;
    CircumstanceMoment& mo = s.moment;
    mo.zoneOffset = astro::timeZoneHours(s.input.longitude);
    mo.universalHours = universalHours(s.input.localHour, s.input.localMinutes, mo.zoneOffset);
    mo.momentJde = momentJde(mo.midnightJd, mo.universalHours, state.search.deltaTDays);
    mo.horizonDip = horizonDip(s.input.heightMetres);
    s.universalHourPart = s.input.localHour - mo.zoneOffset;
}

FormOutcome runCircumstancesForm(UmbrixState& state) {
    platform::Machine& m = state.frame.machine;
    startVisit(state);
    drawFormFrame(state);
    writeDateLine(state);
    writeAt(m, 16, 3, indexOf(Colour::cyan), "Hour and minute L.T.(HHMM.D)");
    showHelpHint(m, 23, 25);
    helpOnF1(state.frame, kFormHelp);
    if (state.sky.showPhaseTimes) {
        writePhaseLines(state);
    }
    const bool accepted = askFields(state);
    m.enableTrap(platform::TrapKey::F1, false);
    if (!accepted) {
        return FormOutcome::backToList;
    }
    m.setForeground(Colour::lightCyan);
    deriveSteppedMoment(state);
    m.locate(state.vgaForm() ? 29 : 25, 11);
    m.print("                      W A I T ......                       ");
    return FormOutcome::accepted;
}

} // namespace vesk::umbrix
