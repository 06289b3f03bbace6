// Reading numbers the way scanf formats do ("%d", "%4d", "%f" and the literal
// separators between them) from text held in memory, with the line of the
// reading position for messages; and checks that text is text.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

#include "common/paths.h"
#include "common/textfile.h"

namespace mv {

// What is wrong with a damaged text file, and where.
struct TextFileError {
    std::string path;    // the file as named to the reader ("" for text in memory)
    int line = 0;        // line number from 1, 0 when no line is concerned
    std::string reason;  // what is wrong there
    // "<path>, line <line>: <reason>" (path and line left out when not known).
    std::string Text() const;
};

class TextScanner {
public:
    explicit TextScanner(std::string_view text) : text_(text) {}

    // "%d", "%4d": skips white space, then reads an optional sign and digits,
    // at most `width` characters of them (0: no limit). False when no digit
    // follows or the value is outside the range of int.
    bool Int(int& value, int width = 0);
    // "%f", "%13f": skips white space, then reads a decimal number (digits
    // with an optional fraction and exponent), at most `width` characters.
    // Infinities, NaN and hexadecimal forms are not numbers, and a value
    // beyond the range of float is refused.
    bool Float(double& value, int width = 0);
    // A literal of a format: true when it is the next character (no white
    // space is skipped), which is then passed.
    bool Literal(char c);

    void SkipSpace();
    bool AtEnd() const { return pos_ >= text_.size(); }
    // Line number (from 1) of the reading position.
    int Line() const { return line_; }

private:
    void Advance(size_t n);

    std::string_view text_;
    size_t pos_ = 0;
    int line_ = 1;
};

// The frame of a reader of a named file: reads the file (its exact name, else
// without case) and gives parse(text, error), or `cannot_open` with the reason
// "the file cannot be opened"; the error, when given, names the file.
template <class Error, class Parse>
int ReadNamedFile(const std::string& path, Error* error, int cannot_open, Parse parse) {
    std::string text;
    int status = cannot_open;
    if (ReadFileBytes(ResolveOrSame(path), text)) {
        status = parse(text, error);
    } else if (error) {
        *error = Error();
        error->reason = "the file cannot be opened";
    }
    if (error) error->path = path;
    return status;
}

// The whole text, leading and trailing blanks aside, is written as one
// decimal number (of any size).
bool IsNumberText(std::string_view text);

// The whole text, leading and trailing blanks aside, is a whole number in the
// range of int; it is stored in `value`.
bool ParseIntText(std::string_view text, int& value);

// Line number (from 1) of the first line that holds a control character
// other than tab (CR and LF end lines), or 0 when there is none: such a file
// is not a text file.
int FirstBinaryLine(std::string_view text);

}  // namespace mv
