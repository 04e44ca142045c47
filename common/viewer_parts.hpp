// The pieces the page viewer's layouts share: the saved screen, the record
// file as the viewer opens it, key codes and key hints, and the two layouts'
// entries. Only the viewer's own files include it.
#pragma once

#include "common/program_frame.hpp"
#include "platform/files.hpp"
#include "platform/machine.hpp"

#include <algorithm>
#include <string>
#include <utility>

namespace vesk::common::viewer {

/// The screen under a viewer for the time it runs. In the VGA form it is
/// held in memory, as the card's picture buffers hold it; in the text
/// screens it is saved to a temporary file. The file is listed in the frame,
/// so that returnToMenu deletes it when F2 leaves the program from inside
/// the viewer; should the program end in any other way while the viewer
/// runs (the window closed), the destructor deletes it. Where the file
/// cannot be written (a write-protected directory) the screen is kept in
/// memory instead.
class SavedScreen {
  public:
    SavedScreen(ProgramFrame& frame, std::string fileName)
        : frame_(frame), fileName_(std::move(fileName)) {
        if (frame_.machine.screenForm() == platform::ScreenForm::Vga16) {
            inMemory_ = frame_.machine.displaySnapshot();
            return;
        }
        try {
            frame_.machine.saveDisplay(fileName_);
        } catch (const platform::FileError&) {
            inMemory_ = frame_.machine.displaySnapshot();
            return;
        }
        frame_.temporaryFiles.push_back(fileName_);
    }
    ~SavedScreen() {
        try {
            discard();
        } catch (...) {
            // unwinding already: the file is only a leftover
        }
    }
    SavedScreen(const SavedScreen&) = delete;
    SavedScreen& operator=(const SavedScreen&) = delete;

    /// Puts the screen back exactly and deletes the file.
    void restore() {
        if (!inMemory_.empty()) {
            frame_.machine.restoreDisplaySnapshot(inMemory_);
            return;
        }
        frame_.machine.restoreDisplay(fileName_);
        discard();
    }

  private:
    /// Deletes the file while the frame still lists it (returnToMenu deletes
    /// the listed files itself) and takes it off the list.
    void discard() {
        auto& files = frame_.temporaryFiles;
        const auto at = std::find(files.begin(), files.end(), fileName_);
        if (at == files.end()) {
            return;
        }
        files.erase(at);
        frame_.machine.deleteFile(fileName_);
    }

    ProgramFrame& frame_;
    std::string fileName_;
    std::string inMemory_; ///< the screen, when its file could not be written
};

/// The record file, opened through the Machine (and created empty when
/// missing) as the viewer opens it; one that can be neither read nor created
/// (a write-protected directory) shows blank lines, as a missing one does.
platform::RecordFile openRecords(platform::Machine& machine, const std::string& fileName);

/// The key as the viewer compares it: letters upper-cased; extended keys as
/// -scan code, single characters as their code.
int keyCode(const std::string& key);

/// Writes a key hint: "<" key "> text" with the key name in light red.
void writeHint(platform::Machine& m, int row, int column, const std::string& name,
               const std::string& text);

/// The code of the Esc key as keyCode gives it.
inline constexpr int kEsc = 27;

/// The scrolling layouts (Scroll8, Scroll13): records firstRecord to
/// endRecord - 1, scroll bar and mouse, until Esc or the right button.
void viewScrolling(ProgramFrame& frame, long endRecord, long firstRecord,
                   const std::string& fileName, const ViewerOptions& options);

/// The paged layout (Paged9): nine records a page, keyboard only, until Esc.
void viewPaged(ProgramFrame& frame, long endRecord, long firstRecord, const std::string& fileName);

} // namespace vesk::common::viewer
