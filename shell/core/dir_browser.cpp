#include "shell/core/dir_browser.h"

#include <unistd.h>
#include <algorithm>
#include <cctype>
#include <filesystem>

#include "common/paths.h"

namespace fs = std::filesystem;

namespace {

// The root drive: one drive "/", whose current directory is the process's.
// It can always be read; a vanished current directory is Refresh's to mend.
class ROOT_DRIVES : public FILE_DRIVES {
public:
    std::vector<DRIVE_ENTRY> Drives() override { return {{"/", DRIVE_HARD}}; }
    int CurrentDrive() override { return 0; }
    bool SelectDrive(int drive) override { return drive == 0; }
};

FILE_DRIVES* installed_drives = nullptr;

bool MatchFrom(const std::string& name, size_t n, const std::string& pattern, size_t p) {
    // Iterative glob with one back-track point for the last "*".
    size_t star = std::string::npos, star_n = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            star_n = n;
        } else if (p < pattern.size() &&
                   (pattern[p] == '?' || std::tolower(static_cast<unsigned char>(pattern[p])) ==
                                             std::tolower(static_cast<unsigned char>(name[n])))) {
            ++p;
            ++n;
        } else if (star != std::string::npos) {
            p = star + 1;
            n = ++star_n;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

bool IsDirectoryEntry(const fs::directory_entry& entry) {
    std::error_code ec;
    return entry.is_directory(ec);
}

// Hidden entries (".profile", ".git") are left out, as a search for normal
// files leaves hidden ones out; "." and ".." with them.
bool IsHidden(const std::string& name) { return name.empty() || name[0] == '.'; }

}  // namespace

std::vector<FILTER_ENTRY> CopyFilters(const FILE_FILTER_RECORD* filters) {
    std::vector<FILTER_ENTRY> out;
    for (const FILE_FILTER_RECORD* f = filters; f && f->text && *f->text; ++f)
        out.push_back({f->text, f->pattern ? f->pattern : ""});
    out.push_back({"All files (*.*)", "*.*"});
    return out;
}

std::string PatternForFilterText(const std::vector<FILTER_ENTRY>& filters,
                                 const std::string& text) {
    for (const FILTER_ENTRY& f : filters)
        if (f.text == text) return f.pattern;
    return "*.*";
}

bool MatchPattern(const std::string& name, const std::string& pattern) {
    return MatchFrom(name, 0, pattern, 0);
}

std::vector<DIRECTORY_ITEM> ListDirectoryItems(const std::string& directory) {
    std::vector<DIRECTORY_ITEM> items;
    std::vector<std::string> parts;
    size_t pos = 0;
    while (pos < directory.size()) {
        size_t slash = directory.find('/', pos);
        if (slash == std::string::npos) slash = directory.size();
        if (slash > pos) parts.push_back(directory.substr(pos, slash - pos));
        pos = slash + 1;
    }
    items.push_back({"/", "parentDirectory", "/"});
    std::string path;
    for (const std::string& part : parts) {
        path += "/" + part;
        items.push_back({part, "parentDirectory", path});
    }
    items.back().image = "currentDirectory";

    std::vector<std::string> children;
    std::error_code ec;
    for (fs::directory_iterator it(directory, ec), end; !ec && it != end; it.increment(ec)) {
        std::string name = it->path().filename().string();
        if (IsHidden(name)) continue;
        if (IsDirectoryEntry(*it)) children.push_back(name);
    }
    std::sort(children.begin(), children.end());
    for (const std::string& name : children) items.push_back({name, "childDirectory", name});
    return items;
}

std::vector<std::string> ListFileItems(const std::string& directory, const std::string& pattern) {
    std::vector<std::string> files;
    std::error_code ec;
    for (fs::directory_iterator it(directory, ec), end; !ec && it != end; it.increment(ec)) {
        if (IsDirectoryEntry(*it)) continue;
        std::string name = it->path().filename().string();
        if (!IsHidden(name) && MatchPattern(name, pattern)) files.push_back(name);
    }
    std::sort(files.begin(), files.end());
    return files;
}

std::string JoinSelectedPath(const std::string& directory, const std::string& name) {
    if (!name.empty() && name[0] == '/') return name;  // typed as an absolute path
    if (!directory.empty() && directory.back() == '/') return directory + name;
    return directory + "/" + name;
}

std::string ItemLabel(const std::string& name, size_t width) {
    std::string shown = name;
    if (width >= 5 && name.size() > width) {
        // The start and the end of the name, where names of one kind differ.
        const size_t head = (width - 3) / 2;
        const size_t tail = width - 3 - head;
        shown = name.substr(0, head) + "..." + name.substr(name.size() - tail);
    }
    std::string label;
    for (char c : shown) {
        label += c;
        if (c == '&') label += '&';  // a plain character, no hot key
    }
    return label;
}

std::string ValidateFileName(const std::string& directory, const std::string& name,
                             uint16_t flags) {
    if ((flags & FILE_NO_WILDCARDS) && name.find_first_of("*?") != std::string::npos)
        return "No wildcards allowed in filename.";
    if (flags & FILE_MUST_EXIST) {
        std::string path = JoinSelectedPath(directory, name);
        if (name.empty() || !mv::FileExists(path) || mv::IsDirectory(path))
            return "You have to select an existing file.";
    }
    return "";
}

void SetFileDrives(FILE_DRIVES* drives) { installed_drives = drives; }

FILE_DRIVES& CurrentFileDrives() {
    static ROOT_DRIVES root;
    return installed_drives ? *installed_drives : root;
}

const char* DriveImage(DRIVE_KIND kind) {
    switch (kind) {
    case DRIVE_NETWORK:
        return "networkDrive";
    case DRIVE_REMOVABLE:
        return "softDrive";
    case DRIVE_HARD:
        break;
    }
    return "hardDrive";
}

DIRECTORY_BROWSER::DIRECTORY_BROWSER(const FILE_FILTER_RECORD* filters)
    : filters_(CopyFilters(filters)) {
    Refresh();
    start_drive_ = current_drive_;
    start_directory_ = current_directory_;
}

void DIRECTORY_BROWSER::Refresh() {
    current_drive_ = CurrentFileDrives().CurrentDrive();
    current_directory_ = mv::CurrentDirectory();
    if (!current_directory_.empty()) return;
    // The current directory was removed under us: a name picked now must not
    // silently land somewhere else, so move to a directory that exists.
    for (const std::string& fallback : {start_directory_, std::string("/")}) {
        if (!fallback.empty() && ::chdir(fallback.c_str()) == 0) break;
    }
    current_directory_ = mv::CurrentDirectory();
}

bool DIRECTORY_BROWSER::ChangeDirectory(const std::string& path) {
    if (path.empty() || ::chdir(path.c_str()) != 0) return false;
    Refresh();
    return true;
}

int DIRECTORY_BROWSER::DriveByName(const std::string& text) {
    std::vector<DRIVE_ENTRY> drives = CurrentFileDrives().Drives();
    for (size_t i = 0; i < drives.size(); ++i)
        if (drives[i].name == text) return static_cast<int>(i);
    return -1;
}

bool DIRECTORY_BROWSER::ChangeDrive(int drive, const DRIVE_ERROR_HANDLER& on_error) {
    FILE_DRIVES& drives = CurrentFileDrives();
    std::vector<DRIVE_ENTRY> all = drives.Drives();
    if (drive < 0 || drive >= static_cast<int>(all.size())) return false;
    bool ok = drives.SelectDrive(drive);
    if (!ok && on_error) ok = on_error(all[drive], [&] { return drives.SelectDrive(drive); });
    if (ok) Refresh();
    return ok;
}

bool DIRECTORY_BROWSER::ReturnToStart() {
    FILE_DRIVES& drives = CurrentFileDrives();
    const int drive_before = drives.CurrentDrive();
    const std::string dir_before = mv::CurrentDirectory();
    if (drive_before != start_drive_) drives.SelectDrive(start_drive_);
    bool ok = !start_directory_.empty() && ::chdir(start_directory_.c_str()) == 0;
    if (!ok) {
        // The directory of creation is gone: stay where the browsing left us.
        if (drives.CurrentDrive() != drive_before) drives.SelectDrive(drive_before);
        if (!dir_before.empty() && ::chdir(dir_before.c_str()) != 0) {
            // Nothing better to do: the directory is gone as well.
        }
    }
    Refresh();
    return ok;
}
