// Browsing of drives, directories and files for the file-selection dialog,
// without any window: filters, listings, validation and the drive interface.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// One filter of a caller's constant table; the table ends with a record whose
// text is empty (or null).
struct FILE_FILTER_RECORD {
    const char* text;     // the line shown, e.g. "3D-DXF (*.dxf)"
    const char* pattern;  // e.g. "*.dxf"
};

// Validation flags (the dialog's dialog_flags).
constexpr uint16_t FILE_NO_WILDCARDS = 0x01;
constexpr uint16_t FILE_MUST_EXIST = 0x02;

struct FILTER_ENTRY {
    std::string text;
    std::string pattern;
};

// The caller's filters up to the first with empty text (none for null), then
// {"All files (*.*)", "*.*"}.
std::vector<FILTER_ENTRY> CopyFilters(const FILE_FILTER_RECORD* filters);

// The pattern of the filter whose text is exactly `text`; "*.*" when none is.
std::string PatternForFilterText(const std::vector<FILTER_ENTRY>& filters, const std::string& text);

// "*" matches any run of characters, "?" any one; letters match without case.
// "*.*" does not match a name without a dot.
bool MatchPattern(const std::string& name, const std::string& pattern);

// An item of the directory list.
struct DIRECTORY_ITEM {
    std::string text;   // shown as it is on disk
    std::string image;  // "parentDirectory", "currentDirectory" or "childDirectory"
    std::string path;   // what choosing it enters: absolute for a path component,
                        // the bare name for a subdirectory
};

// The path components of `directory` (absolute) in path order, the root "/"
// first and the directory itself last as "currentDirectory", then its
// subdirectories sorted by name. Every directory is listed as one, whatever
// its other attributes; hidden ones (a name beginning with "."), "." and ".."
// are left out.
std::vector<DIRECTORY_ITEM> ListDirectoryItems(const std::string& directory);

// The names in `directory` that are not directories, not hidden (a name
// beginning with ".") and match `pattern`, sorted by name.
std::vector<std::string> ListFileItems(const std::string& directory, const std::string& pattern);

// The directory, a "/" unless it ends with one, and the name: no length
// limit. A name typed as an absolute path is taken as it stands.
std::string JoinSelectedPath(const std::string& directory, const std::string& name);

// The text of a list item for a name: a name longer than `width` keeps its
// start and its end around "...", so that two long names with a common
// start can be told apart; "&" is doubled (no hot key).
std::string ItemLabel(const std::string& name, size_t width);

// The error text for a name refused by `flags` in `directory`, "" when the
// name is accepted: wildcards first (FILE_NO_WILDCARDS), then existence
// (FILE_MUST_EXIST: the name must be an existing file, not a directory).
std::string ValidateFileName(const std::string& directory, const std::string& name, uint16_t flags);

// Drives. On Linux there is one, the root "/"; tests install others.
enum DRIVE_KIND { DRIVE_HARD, DRIVE_NETWORK, DRIVE_REMOVABLE };

struct DRIVE_ENTRY {
    std::string name;  // the item text ("/")
    DRIVE_KIND kind = DRIVE_HARD;
};

constexpr int DRIVE_ITEM_ID_BASE = 10100;  // + the 0-based drive number

class FILE_DRIVES {
public:
    virtual ~FILE_DRIVES() = default;
    virtual std::vector<DRIVE_ENTRY> Drives() = 0;
    virtual int CurrentDrive() = 0;
    // Makes the drive current and enters its current directory. False when the
    // drive cannot be read; nothing has changed then.
    virtual bool SelectDrive(int drive) = 0;
};

// The drives the dialogs use; nullptr puts back the built-in root drive.
void SetFileDrives(FILE_DRIVES* drives);
FILE_DRIVES& CurrentFileDrives();

// The image name of a drive item.
const char* DriveImage(DRIVE_KIND kind);

// Asks the user about a drive that cannot be read (the Drive Error window);
// `retry` tries the drive again. Gives true when a retry succeeded.
using DRIVE_ERROR_HANDLER =
    std::function<bool(const DRIVE_ENTRY& drive, const std::function<bool()>& retry)>;

// The browsing state of one file dialog: its start and current drive and
// directory, and its filters. Browsing moves the process's current directory.
class DIRECTORY_BROWSER {
public:
    explicit DIRECTORY_BROWSER(const FILE_FILTER_RECORD* filters);

    const std::vector<FILTER_ENTRY>& Filters() const { return filters_; }
    int StartDrive() const { return start_drive_; }
    int Drive() const { return current_drive_; }
    const std::string& StartDirectory() const { return start_directory_; }
    const std::string& Directory() const { return current_directory_; }

    // Re-reads the current drive and directory of the process. When the
    // current directory is gone, moves to the start directory, else to "/".
    void Refresh();
    // Enters `path` (absolute, or relative to the current directory); false,
    // with nothing changed, when it cannot be entered.
    bool ChangeDirectory(const std::string& path);
    // Makes `drive` current; when it cannot be read, asks `on_error` (may be
    // empty: fail at once). False, with the previous drive current, on failure.
    bool ChangeDrive(int drive, const DRIVE_ERROR_HANDLER& on_error);
    // The drive whose item text is `text`, -1 when none.
    int DriveByName(const std::string& text);
    // Back to the start drive and directory; when the start directory is gone
    // the current directory stays as it is. False then.
    bool ReturnToStart();

private:
    std::vector<FILTER_ENTRY> filters_;
    int start_drive_ = 0;
    int current_drive_ = 0;
    std::string start_directory_;
    std::string current_directory_;
};
