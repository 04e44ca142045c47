// What MAPPA reads: DATI.DAT, the path ECLIPSE wrote for it, the coastlines.
#include "outside/mappa/mappa_state.hpp"

#include "coast/coast_data.hpp"
#include "coast/coast_format.hpp"
#include "outside/mappa/map_text.hpp"
#include "platform/files.hpp"
#include "platform/machine.hpp"
#include "umbrix/core/dati_file.hpp"

namespace vesk::outside {

namespace {

/// The content of `name`, read through the Machine, or nothing; `unreadable`
/// then says why when the file is there but cannot be read (it stays empty
/// for a missing file).
std::optional<std::string> contentOf(platform::Machine& machine, const std::string& name,
                                     std::string* unreadable = nullptr) {
    try {
        return machine.readFile(name);
    } catch (const platform::FileError& e) {
        // The reason is filled in only when the name exists, so callers can tell a missing file
        // from one that cannot be read by whether the text is empty.
        if (unreadable != nullptr && platform::nameInUse(name)) {
            *unreadable = e.reason.empty() ? std::string(e.what()) : e.reason;
        }
        return std::nullopt;
    }
}

// Sorts the rows by kind, keeping their order within each list. If several rows are marked
// greatest the last one counts; if none is, `greatest` keeps its default value. The whole file is
// kept too, because loadMapInputs takes the elements from it.
MapPath splitPath(const eclipse::PathFile& file) {
    MapPath path;
    path.file = file;
    for (const eclipse::PathRow& row : file.rows) {
        switch (row.kind) {
        case eclipse::PathRowKind::central:
            path.central.push_back(row);
            break;
        case eclipse::PathRowKind::greatest:
            path.greatest = row;
            break;
        case eclipse::PathRowKind::penumbraNorth:
            path.penumbraNorth.push_back(row);
            break;
        case eclipse::PathRowKind::penumbraSouth:
            path.penumbraSouth.push_back(row);
            break;
        }
    }
    return path;
}

/// The path for `dati`, or the lines saying why there is none.
std::optional<MapPath> readPath(platform::Machine& machine, const eclipse::PathRequest& dati,
                                std::vector<std::string>& failure) {
    std::string unreadable;
    const std::optional<std::string> text = contentOf(machine, eclipse::pathFileName, &unreadable);
    // This test has to come before the plain test for no text, which would otherwise report an
    // unreadable file as missing.
    if (!text && !unreadable.empty()) {
        failure = {"The path of the eclipse (TRACCIA.DAT) cannot be read:", unreadable + "."};
        return std::nullopt;
    }
    if (!text) {
        failure = {"The path of the eclipse (TRACCIA.DAT) is missing:",
                   "the command ECLIPSE did not compute it."};
        return std::nullopt;
    }
    const std::optional<eclipse::PathFile> file = eclipse::readPathFile(*text);
    if (!file) {
        failure = {"The path of the eclipse (TRACCIA.DAT) is damaged:",
                   "it is not a path table written by ECLIPSE."};
        return std::nullopt;
    }
    // The moment is compared before the rows are looked at: an empty table computed for another
    // date says nothing about an eclipse near this one.
    if (!eclipse::sameRequest(file->request, dati)) {
        failure = {"The path of the eclipse (TRACCIA.DAT) is for another moment:",
                   "it was computed for " + requestText(file->request) + ",",
                   "DATI.DAT asks for " + requestText(dati) + "."};
        return std::nullopt;
    }
    // A table without rows is a valid answer, not damage: it means that no eclipse was found. From
    // here on a path has at least one row.
    if (file->rows.empty()) {
        failure = {"There is no solar eclipse within six hours of", requestText(dati) + "."};
        return std::nullopt;
    }
    return splitPath(*file);
}

} // namespace

void loadMapInputs(MappaState& state) {
    // Cleared first, because the early returns below leave the path and the curves as they are,
    // and runMappa decides by the path whether to draw the map or the failure lines.
    state.path.reset();
    state.curves.reset();
    state.failure.clear();
    // The coastlines are optional: no reason is asked for and no failure line is written when they
    // cannot be read, and loading goes on.
    if (const std::optional<std::string> coast = contentOf(state.frame.machine, coast::fileName)) {
        state.coast = coast::parseCoastData(*coast);
    }
    std::string unreadable;
    const std::optional<std::string> datiText =
        contentOf(state.frame.machine, umbrix::datiFileName, &unreadable);
    // The same order of tests as in readPath: unreadable, then missing, then damaged. Each return
    // leaves the path empty and `failure` filled.
    if (!datiText && !unreadable.empty()) {
        state.failure = {"The date of the eclipse (DATI.DAT) cannot be read:", unreadable + "."};
        return;
    }
    if (!datiText) {
        state.failure = {"The date of the eclipse (DATI.DAT) is missing:",
                         "ask for the map with \"T\" in umbrix."};
        return;
    }
    const std::optional<eclipse::PathRequest> dati = umbrix::readDatiText(*datiText);
    if (!dati) {
        state.failure = {"The date of the eclipse (DATI.DAT) is damaged:",
                         "it does not hold five numbers."};
        return;
    }
    // readPath writes into `failure` exactly when it returns nothing, so after this line either
    // the path or the failure lines are there, not both.
    state.path = readPath(state.frame.machine, *dati, state.failure);
    if (state.path) {
        // The first view is the whole world turned so that greatest eclipse is in the middle;
        // longitude 0 serves when that row has no point.
        state.view =
            wholeWorld(state.path->greatest.point ? state.path->greatest.point->longitude : 0.0);
        if (state.path->file.elements) {
            state.curves = eclipse::pathCurvesOf(*state.path->file.elements);
        }
    }
}

} // namespace vesk::outside
