#include "common/textfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "common/paths.h"

namespace mv {

bool ReadFileBytes(const std::string& path, std::string& out) {
    out.clear();
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    char buf[65536];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) out.append(buf, n);
    bool ok = !std::ferror(f);
    std::fclose(f);
    return ok;
}

std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    LineReader r(text);
    std::string line;
    while (r.Next(line)) lines.push_back(line);
    return lines;
}

bool ReadTextLines(const std::string& path, std::vector<std::string>& lines) {
    std::string text;
    lines.clear();
    if (!ReadFileBytes(path, text)) return false;
    lines = SplitLines(text);
    return true;
}

std::string ToCrLf(const std::string& text) {
    std::string out;
    out.reserve(text.size() + text.size() / 16 + 2);
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\n' && (i == 0 || text[i - 1] != '\r')) out += '\r';
        out += c;
    }
    return out;
}

namespace {

// A read-only file is not replaced, as renaming over it would do.
bool ReplaceableOrReport(const std::string& path, std::string* error) {
    struct stat st;
    if (::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
        ((st.st_mode & 0222) == 0 || ::access(path.c_str(), W_OK) != 0)) {
        if (error) *error = "cannot write " + path + ": " + std::strerror(EACCES);
        return false;
    }
    return true;
}

// The temporary file beside `path`, open for writing; -1 with `error` set.
int OpenTemporaryBeside(const std::string& path, std::string& name, std::string* error) {
    if (!ReplaceableOrReport(path, error)) return -1;
    std::string dir = DirName(path);
    std::string tmpl = JoinPath(dir.empty() ? "." : dir, "." + BaseName(path) + ".XXXXXX");
    std::vector<char> buf(tmpl.begin(), tmpl.end());
    buf.push_back('\0');
    int fd = mkstemp(buf.data());
    if (fd < 0) {
        if (error) *error = "cannot create " + path + ": " + std::strerror(errno);
        return -1;
    }
    // mkstemp creates 0600; give the file the usual permissions.
    mode_t mask = umask(0);
    umask(mask);
    fchmod(fd, 0666 & ~mask);
    name = buf.data();
    return fd;
}

}  // namespace

std::string CreateTemporaryBeside(const std::string& path, std::string* error) {
    std::string name;
    int fd = OpenTemporaryBeside(path, name, error);
    if (fd < 0) return "";
    ::close(fd);
    return name;
}

bool CommitTemporary(const std::string& temporary, const std::string& path, std::string* error) {
    bool ok = ReplaceableOrReport(path, error);
    if (ok && std::rename(temporary.c_str(), path.c_str()) != 0) {
        if (error) *error = "cannot write " + path + ": " + std::strerror(errno);
        ok = false;
    }
    if (!ok) ::unlink(temporary.c_str());
    return ok;
}

bool WriteFileAtomic(const std::string& path, const std::string& bytes, std::string* error) {
    std::string name;
    int fd = OpenTemporaryBeside(path, name, error);
    if (fd < 0) return false;
    const char* p = bytes.data();
    size_t left = bytes.size();
    bool ok = true;
    while (left > 0) {
        ssize_t w = ::write(fd, p, left);
        if (w < 0) {
            if (errno == EINTR) continue;
            ok = false;
            break;
        }
        p += w;
        left -= static_cast<size_t>(w);
    }
    int saved = errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        saved = errno;
    }
    if (ok && std::rename(name.c_str(), path.c_str()) != 0) {
        ok = false;
        saved = errno;
    }
    if (!ok) {
        ::unlink(name.c_str());
        if (error) *error = "cannot write " + path + ": " + std::strerror(saved);
        return false;
    }
    return true;
}

bool WriteTextFileAtomic(const std::string& path, const std::string& text, std::string* error) {
    return WriteFileAtomic(path, ToCrLf(text), error);
}

std::string StringVPrintf(const char* fmt, va_list ap) {
    va_list ap2;
    va_copy(ap2, ap);
    char small[512];
    int n = std::vsnprintf(small, sizeof small, fmt, ap);
    std::string out;
    if (n < 0) {
        va_end(ap2);
        return out;
    }
    if (static_cast<size_t>(n) < sizeof small) {
        out.assign(small, static_cast<size_t>(n));
    } else {
        out.resize(static_cast<size_t>(n) + 1);
        std::vsnprintf(&out[0], out.size(), fmt, ap2);
        out.resize(static_cast<size_t>(n));
    }
    va_end(ap2);
    return out;
}

std::string StringPrintf(const char* fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    std::string s = StringVPrintf(fmt, ap);
    va_end(ap);
    return s;
}

bool LineReader::Open(const std::string& path) {
    pos_ = 0;
    line_no_ = 0;
    return ReadFileBytes(path, text_);
}

bool LineReader::Next(std::string& line) {
    if (pos_ >= text_.size()) return false;
    size_t nl = text_.find('\n', pos_);
    size_t end = (nl == std::string::npos) ? text_.size() : nl;
    size_t stop = end;
    if (stop > pos_ && text_[stop - 1] == '\r') --stop;
    line.assign(text_, pos_, stop - pos_);
    pos_ = (nl == std::string::npos) ? text_.size() : nl + 1;
    ++line_no_;
    return true;
}

}  // namespace mv
