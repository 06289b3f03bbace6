// Text and binary files: CR LF writing, CR LF or LF reading, whole-or-nothing writes.
#pragma once
#include <cstdarg>
#include <string>
#include <vector>

namespace mv {

// Reads a whole file as bytes. False when it cannot be opened or read.
bool ReadFileBytes(const std::string& path, std::string& out);

// Splits text into lines; a line ends at LF, an optional CR before it is dropped.
// A last line without a line end is kept; an empty text gives no lines.
std::vector<std::string> SplitLines(const std::string& text);

// Reads a text file into lines (CR LF or LF). False when it cannot be read.
bool ReadTextLines(const std::string& path, std::vector<std::string>& lines);

// Turns every bare LF into CR LF; CR LF pairs stay as they are.
std::string ToCrLf(const std::string& text);

// Writes bytes to a temporary file beside `path` and renames it over `path`.
// On failure the old file is untouched, the temporary file is removed, and
// `error` (when given) says why. A file that is read-only (no write
// permission bit, or not writable for this user) is not replaced.
bool WriteFileAtomic(const std::string& path, const std::string& bytes,
                     std::string* error = nullptr);

// For output that another writer (a child program) puts into the file: a new
// empty file beside `path` (the same directory, a hidden name made from the
// file's, the usual permissions); "" with `error` set when it cannot be
// made, or when `path` is a read-only file, which is not replaced.
std::string CreateTemporaryBeside(const std::string& path, std::string* error = nullptr);
// Renames that file over `path`; on failure it is removed and `error` says why.
bool CommitTemporary(const std::string& temporary, const std::string& path,
                     std::string* error = nullptr);

// WriteFileAtomic of ToCrLf(text).
bool WriteTextFileAtomic(const std::string& path, const std::string& text,
                         std::string* error = nullptr);

// printf into a std::string.
std::string StringPrintf(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
std::string StringVPrintf(const char* fmt, va_list ap);

// Reads lines one at a time from text held in memory (CR LF or LF).
class LineReader {
public:
    LineReader() = default;
    explicit LineReader(std::string text) : text_(std::move(text)) {}
    // Loads a file; false when it cannot be read (the reader is then empty).
    bool Open(const std::string& path);
    // Next line without its line end; false at the end of the text.
    bool Next(std::string& line);
    bool AtEnd() const { return pos_ >= text_.size(); }
    int LineNumber() const { return line_no_; }

private:
    std::string text_;
    size_t pos_ = 0;
    int line_no_ = 0;
};

}  // namespace mv
