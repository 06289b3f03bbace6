#include "common/paths.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cctype>
#include <climits>

#include <vector>

namespace mv {

std::string ToSlashes(std::string path) {
    for (char& c : path)
        if (c == '\\') c = '/';
    return path;
}

std::string JoinPath(const std::string& a, const std::string& b) {
    if (a.empty()) return b;
    if (b.empty()) return a;
    if (b[0] == '/') return b;
    if (a.back() == '/') return a + b;
    return a + "/" + b;
}

static size_t LastSep(const std::string& p) { return p.find_last_of("/\\"); }

std::string BaseName(const std::string& path) {
    size_t s = LastSep(path);
    return s == std::string::npos ? path : path.substr(s + 1);
}

std::string DirName(const std::string& path) {
    size_t s = LastSep(path);
    if (s == std::string::npos) return "";
    if (s == 0) return path.substr(0, 1);
    return path.substr(0, s);
}

std::string Extension(const std::string& path) {
    std::string base = BaseName(path);
    size_t d = base.rfind('.');
    if (d == std::string::npos || d == 0) return "";
    return base.substr(d);
}

std::string StripExtension(const std::string& path) {
    std::string ext = Extension(path);
    return path.substr(0, path.size() - ext.size());
}

bool FileExists(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0;
}

bool IsRegularFile(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool IsDirectory(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string CurrentDirectory() {
    std::vector<char> buf(PATH_MAX + 1);
    if (!::getcwd(buf.data(), buf.size())) return "";
    return buf.data();
}

bool EqualsNoCase(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

std::string ToUpperAscii(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

std::string ToLowerAscii(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

std::string ResolveCaseInsensitive(const std::string& raw) {
    std::string path = ToSlashes(raw);
    if (path.empty()) return "";
    if (FileExists(path)) return path;
    std::string dir = DirName(path);
    std::string base = BaseName(path);
    if (base.empty()) return "";
    std::string look = dir.empty() ? "." : dir;
    if (!IsDirectory(look)) {
        // The directory itself may differ in case.
        std::string rdir = dir.empty() ? "" : ResolveCaseInsensitive(dir);
        if (rdir.empty() || !IsDirectory(rdir)) return "";
        look = rdir;
        dir = rdir;
    }
    DIR* d = ::opendir(look.c_str());
    if (!d) return "";
    std::string found;
    while (struct dirent* e = ::readdir(d)) {
        if (EqualsNoCase(e->d_name, base)) {
            found = dir.empty() ? std::string(e->d_name) : JoinPath(dir, e->d_name);
            break;
        }
    }
    ::closedir(d);
    return found;
}

std::string ResolveOrSame(const std::string& path) {
    std::string r = ResolveCaseInsensitive(path);
    return r.empty() ? ToSlashes(path) : r;
}

}  // namespace mv
