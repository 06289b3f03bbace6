// Free-format reading of the utility's inputs: values separated by blanks or
// line ends, every read starting on a new line. A read takes as many lines
// as its values need; what is left of its last line is dropped.
#pragma once
#include <string>
#include <string_view>

namespace mv::fenrud {

class FreeFormatReader {
public:
    enum class Status { kOk, kEnd, kBad };

    // Reads from `text`, which must outlive the reader (CR LF or LF lines).
    explicit FreeFormatReader(std::string_view text) : text_(text) {}

    // The next whole line, without its line end; kEnd at the end of the text.
    Status ReadLine(std::string_view& line);

    // One read value by value: Begin, Next..., End.
    void Begin();
    Status Next(float& v);  // a decimal number within the range of a float
    Status Next(int& v);    // a decimal integer within 32 bits
    void End();

    // Number (from 1) of the line being read, or of the last one read.
    int LineNumber() const { return line_no_; }

private:
    // The next blank-separated word of the read; false at the end of the text.
    bool Word(std::string_view& word);

    std::string_view text_;
    size_t next_line_ = 0;  // start of the first line not yet begun
    size_t pos_ = 0;        // inside the line being read
    size_t line_end_ = 0;   // end of that line (before CR LF)
    bool in_line_ = false;
    int line_no_ = 0;
};

}  // namespace mv::fenrud
