// Files of the current directory, as the programs use them.
//
// Names are matched without regard to letter case. Comma-separated text is
// read one field at a time (a number or a text), exactly as the site file and
// the site list are written; record files hold fixed 72-byte records
// numbered from 1; a file the suite rewrites is replaced atomically.
//
// Every read and write keeps one rule: a name is used only when it is a
// regular file, or a symbolic link (or chain of links) that ends at an
// existing regular file, which is then the file read or written. A FIFO, a
// socket, a device, a directory, a dangling link or a loop of links is
// refused with a FileError naming the file, and nothing is created or
// replaced; a missing name (no link of that name either) is created where the
// operation creates files.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>

namespace vesk::platform {

/// A file that cannot be opened, read or written; `what()` names the file.
struct FileError : std::runtime_error {
    explicit FileError(const std::string& message, bool refused = false, std::string why = {})
        : std::runtime_error(message), writeNotPermitted(refused), reason(std::move(why)) {}
    /// The write failed because writing is not permitted there (a read-only
    /// file, directory or file system), as a write-protected disk would.
    bool writeNotPermitted = false;
    /// Why, in a few words for a screen line of at most 24 columns ("it
    /// links to nothing", "the disk is full"); empty when not known.
    std::string reason;
};

/// The most a file of the suite may hold (its largest, a record file of help
/// pages, holds far less): anything longer is not read whole into memory.
inline constexpr std::size_t kLargestFileBytes = 64u << 20;

/// The name under which `name` exists in its directory, matched without
/// letter case (an exact match wins); `name` itself when no entry matches.
std::string resolveFileName(const std::string& name);

/// True when a file of that name (without letter case) exists.
bool fileExists(const std::string& name);

/// True when anything at all stands under the name (without letter case): a
/// file, a directory, a FIFO, a link, even a dangling one.
bool nameInUse(const std::string& name);

/// The whole content of a regular file (name matched without case, links
/// followed), read without blocking on a FIFO and up to kLargestFileBytes.
/// Throws FileError for a missing, unreadable or too large file and for
/// anything the file rule refuses.
std::string readWholeFile(const std::string& name);

/// The whole content of the regular file at exactly `path` (no letter-case
/// matching: for files named outside the suite, such as a command's
/// argument), by the same rule, up to `maxBytes`. Throws FileError.
std::string readRegularFile(const std::string& path, std::size_t maxBytes);

/// Creates or truncates a file and writes `bytes` to it. Throws FileError.
void writeWholeFile(const std::string& name, const std::string& bytes);

/// Appends bytes to a file, creating it when missing. Throws FileError.
void appendToFile(const std::string& name, const std::string& bytes);

/// Writes `bytes` to a file that is created new: whatever stands under the
/// name is removed first (a link itself, never what it points to; a
/// directory is refused), the file is created exclusively, and a write that
/// fails removes what it began. For the screen-save files. Throws FileError.
void writeNewFile(const std::string& name, const std::string& bytes);

/// Replaces the file's content so that an interruption never leaves it
/// truncated: writes a temporary file beside it, flushes it to the disk and
/// renames it over the old one (which keeps its spelling when it exists).
/// A symbolic link to a regular file is rewritten through: the file it names
/// is replaced, in that file's own folder, and the link stays.
/// An existing file that is not writable is not replaced. Throws FileError
/// when the file rule refuses the name or the file or the directory cannot
/// be written; writeNotPermitted tells a refusal of writing from any other
/// failure.
void rewriteFileAtomically(const std::string& name, const std::string& content);

/// As rewriteFileAtomically, for exactly `path` (no letter-case matching).
void replaceFileAtomically(const std::string& path, const std::string& content);

/// Removes the temporary files an interrupted rewriteFileAtomically of `name`
/// left beside it (".NAME.XXXXXX", name in any letter case); returns how many.
int removeStaleRewrites(const std::string& name);

/// Deletes a file (name matched without case); false when there was none.
bool deleteFileNamed(const std::string& name);

/// Reads comma-separated fields one at a time. Fields are separated by a
/// comma or a line end (CR LF, LF or CR). A quoted text is everything between
/// its double quotes, commas and blanks included; an unquoted text ends at a
/// comma or a line end. Blanks and line ends before a field are skipped.
class FieldReader {
  public:
    explicit FieldReader(std::string content);
    /// Reads a whole file (name matched without case). Throws FileError.
    static FieldReader openFile(const std::string& name);

    /// True when no field is left (only blanks, line ends or the DOS end
    /// mark, byte 26, remain).
    bool atEnd() const;
    /// Reads the next field as a number (number-reading rule applied to the
    /// field's text). Throws FileError when no field is left.
    double readNumber();
    /// Reads the next field as a text. Throws FileError when no field is left.
    std::string readText();
    /// Where the next field begins: the offset in the content of its first
    /// character (blanks and line ends before it skipped); the content's
    /// length when no field is left.
    std::size_t nextFieldOffset() const;
    /// The offset just past the last field read (before its delimiter).
    std::size_t lastFieldEnd() const { return lastFieldEnd_; }

  private:
    void skipLeadingBlanks();
    void skipDelimiter();
    void requireField(const char* what);

    std::string content_;
    std::size_t position_ = 0;
    std::size_t lastFieldEnd_ = 0;
};

/// Builds comma-separated lines: fields joined by single commas, each line
/// ended by CR LF.
class FieldWriter {
  public:
    /// A number in plain decimal notation ("-0.5", "12", "1554.40414507772"):
    /// the shortest text that reads back the same double-precision value
    /// (up to 17 significant digits).
    void writeNumber(double value);
    /// As writeNumber, enough digits for the same single-precision value.
    void writeSingle(float value);
    /// A whole number ("12", "-1").
    void writeInteger(long long value);
    /// A text in double quotes (the format cannot hold a double quote inside).
    void writeText(const std::string& text);
    /// Ends the current line with CR LF.
    void endLine();
    /// Everything written so far.
    const std::string& content() const { return content_; }

  private:
    void separate();
    std::string content_;
    bool lineStarted_ = false;
};

/// A file of fixed 72-byte records numbered from 1 (help pages, information
/// pages). The file is read whole when opened; a missing file is created empty.
class RecordFile {
  public:
    static constexpr std::size_t kRecordLength = 72;

    /// Opens (or creates empty) the file. Throws FileError.
    static RecordFile open(const std::string& name);
    explicit RecordFile(std::string content);

    /// Record `number` (from 1), always 72 bytes: blank-padded where the file
    /// ends early, all blanks beyond the end or for a number below 1.
    std::string readRecord(long number) const;
    /// Number of records, a short last record counted.
    long recordCount() const;
    /// A text cut or blank-padded to one record.
    static std::string toRecord(const std::string& text);

  private:
    std::string content_;
};

} // namespace vesk::platform
