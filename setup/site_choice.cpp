// setup's site-choice screen; see site_choice.hpp.
#include "setup/site_choice.hpp"

#include "common/field_editor.hpp"
#include "common/number_templates.hpp"
#include "common/rounding.hpp"
#include "common/text_windows.hpp"
#include "platform/cp437.hpp"
#include "platform/files.hpp"
#include "platform/machine.hpp"
#include "platform/number_form.hpp"
#include "setup/failure_screens.hpp"
#include "setup/setup_state.hpp"

namespace vesk::setup {

using platform::Colour;

using platform::Machine;

namespace {

constexpr char kEntryTemplate[] = "##) \\        \\  +###.###  +##.####";
constexpr int kFirstListRow = 6;
constexpr int kLeftListColumn = 3;
constexpr int kRightListColumn = 42;
constexpr int kDividerColumn = 39;

constexpr int kNumberRow = 22;
constexpr int kNumberColumn = 66;
constexpr int kNumberWidth = 2;

constexpr int kOwnNumberColumn = 42;
constexpr int kNameColumn = 46;
constexpr int kLongitudeColumn = 58;
constexpr int kLatitudeColumn = 68;
constexpr int kCoordinateWidth = 8;

constexpr double kLongitudeLimit = 180;
constexpr double kLatitudeLimit = 89.999;

/// The row of an entry of the list.
int entryRow(int number) {
    return kFirstListRow + (number - 1) % 12;
}

/// A typed field is refused when it is empty or starts with a blank (the
/// editor removes leading blanks, so both mean an empty field).
bool emptyField(const std::string& text) {
    return text.empty() || text[0] == ' ';
}

/// Edits a field of the own site's line; true unless Esc ended it.
bool editOwnField(Machine& m, int row, int column, int width, std::string& text) {
    common::FieldResult result = common::FieldResult::Enter;
    common::editField(m, row, column, width, 2, text, result);
    return result != common::FieldResult::Escape;
}

/// The name field; false on Esc.
bool editOwnName(Machine& m, int row, SiteEntry& entry) {
    for (;;) {
        std::string text = entry.name;
        if (!editOwnField(m, row, kNameColumn, static_cast<int>(kSiteNameLength), text)) {
            return false;
        }
        // The list and the site file write names in double quotes and have
        // no way to hold one inside a name.
        if (emptyField(text) || text.find('"') != std::string::npos) {
            m.beep();
            continue;
        }
        entry.name = siteName(text);
        return true;
    }
}

/// A coordinate field, accepted within -limit to +limit; false on Esc.
bool editOwnCoordinate(Machine& m, int row, int column, double limit, float& value) {
    for (;;) {
        std::string text = common::plainNumberText(value, common::NumberPrecision::Single);
        if (!editOwnField(m, row, column, kCoordinateWidth, text)) {
            return false;
        }
        const double typed = platform::readNumber(text);
        if (emptyField(text) || typed > limit || typed < -limit) {
            m.beep();
            continue;
        }
        value = static_cast<float>(typed);
        return true;
    }
}

} // namespace

void drawSiteScreen(SetupState& state) {
    Machine& m = state.frame.machine;
    m.setColour(Colour::lightGrey, Colour::black);
    m.clearScreen();
    common::drawMenuBox(m, 1, 18, 1, 80, 1, 1);
    m.setColour(Colour::white, Colour::lightMagenta);
    m.locate(2, 2);
    m.print("               LA VESK - Version " + state.frame.versionNumber() +
            " - Configuration program                ");
    m.setColour(Colour::black, Colour::lightCyan);
    m.locate(4, 2);
    m.print("  CITY            LONGIT.  LATITUD.     CITY             LONGIT.  LATITUD.   ");
    m.setColour(Colour::yellow, Colour::black);
    m.locate(5, kDividerColumn);
    m.print(platform::cp437FromUtf8("╦"));
    for (int row = 6; row <= 17; ++row) {
        m.locate(row, kDividerColumn);
        m.print(platform::cp437FromUtf8("║"));
    }
    m.locate(18, kDividerColumn);
    m.print(platform::cp437FromUtf8("╩"));
}

void loadSiteList(SetupState& state) {
    // A rewrite of the list cut short leaves its temporary file behind.
    platform::removeStaleRewrites(kSiteListName);
    std::string content;
    try {
        content = state.frame.machine.readFile(kSiteListName);
    } catch (const platform::FileError& e) {
        stopMissingPart(state.frame.machine, e.what());
    }
    state.sites = readSiteList(content);
}

void showSiteList(SetupState& state) {
    Machine& m = state.frame.machine;
    for (int number = 1; number <= state.sites.entriesRead; ++number) {
        const SiteEntry& entry = state.sites.entries[static_cast<std::size_t>(number - 1)];
        m.setColour(number % 2 == 1 ? Colour::lightRed : Colour::yellow, Colour::black);
        m.locate(entryRow(number), number <= 12 ? kLeftListColumn : kRightListColumn);
        m.print(common::formatWithTemplate(kEntryTemplate, {static_cast<double>(number), entry.name,
                                                            static_cast<double>(entry.longitude),
                                                            static_cast<double>(entry.latitude)}));
    }
}

void drawSitePrompt(SetupState& state) {
    Machine& m = state.frame.machine;
    m.setColour(Colour::lightGrey, Colour::black);
    m.locate(21, 3);
    m.print("Choose the number of your observing site ... or use a number between");
    m.locate(22, 3);
    m.showCursor(true);
    m.print("23 to 24 to input your primary place:");
    m.setForeground(Colour::white);
}

int siteNumberFromText(const std::string& text) {
    const double value = platform::readNumber(text);
    if (emptyField(text) || value == 0) {
        return 0;
    }
    const double number = common::nearest(value);
    return number > kSiteCount || number < 1 ? 0 : static_cast<int>(number);
}

int readSiteNumber(SetupState& state) {
    for (;;) {
        std::string text;
        common::FieldResult result = common::FieldResult::Enter;
        common::editField(state.frame.machine, kNumberRow, kNumberColumn, kNumberWidth, 2, text,
                          result);
        if (result == common::FieldResult::Escape) {
            continue;
        }
        if (const int number = siteNumberFromText(text); number != 0) {
            return number;
        }
    }
}

bool editOwnSite(SetupState& state, int number) {
    Machine& m = state.frame.machine;
    SiteEntry& entry = state.sites.entries[static_cast<std::size_t>(number - 1)];
    const int row = entryRow(number);
    m.locate(row, kOwnNumberColumn);
    m.print(common::formatWithTemplate("##", {static_cast<double>(number)}));
    // Esc steps back: latitude to longitude, longitude to name, name out.
    int field = 0;
    while (field < 3) {
        bool accepted = false;
        switch (field) {
        case 0:
            accepted = editOwnName(m, row, entry);
            break;
        case 1:
            accepted =
                editOwnCoordinate(m, row, kLongitudeColumn, kLongitudeLimit, entry.longitude);
            break;
        case 2:
            accepted = editOwnCoordinate(m, row, kLatitudeColumn, kLatitudeLimit, entry.latitude);
            break;
        }
        if (!accepted && field == 0) {
            return false;
        }
        field += accepted ? 1 : -1;
    }
    entry.damagedText.clear(); // typed anew: written as the numbers it holds now
    // An existing list keeps the spelling of its name.
    rewriteWithRetry(
        m, [&m, &state] { m.rewriteFile(kSiteListWriteName, siteListText(state.sites)); });
    return true;
}

void chooseSite(SetupState& state) {
    for (;;) {
        const int number = readSiteNumber(state);
        if (number >= kFirstOwnSite && !editOwnSite(state, number)) {
            continue;
        }
        const SiteEntry& entry = state.sites.entries[static_cast<std::size_t>(number - 1)];
        if (!usableSite(entry)) {
            // A damaged entry would put coordinates it never held into the
            // site file: it cannot be chosen.
            state.frame.machine.beep();
            continue;
        }
        state.chosenSite = number;
        common::SiteRecord& site = state.frame.site;
        site.longitude = entry.longitude;
        site.latitude = entry.latitude;
        site.placeName = entry.name;
        return;
    }
}

} // namespace vesk::setup
