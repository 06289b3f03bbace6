// Reading the model file the way the calculation reads it: text lines taken
// whole, and list-directed records of numbers that run across line ends.
//
// A record starts at the next unread line and takes as many lines as its
// values need; what is left of its last line is dropped. Values are
// separated by blanks, tabs or a comma with blanks around it; "r*v" stands
// for r copies of v; nothing between two commas (or before a record's first
// comma), "r*" and a "/" that ends the record early leave their items
// unchanged.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace mv::kelvo {

class ListReader {
public:
    enum class Status { kOk, kEnd, kBad };

    // Loads a whole file; false when it cannot be read.
    bool Open(const std::string& path);
    // Reads from text held in memory; `name` is used in messages.
    void SetText(const std::string& name, const std::string& text);
    const std::string& name() const { return name_; }
    // Back to the first line.
    void Rewind();

    // The next whole line (without its line end), cut to `width` characters,
    // trailing blanks removed. kEnd at the end of the file.
    Status ReadText(std::string& out, size_t width);

    // One record value by value: Begin, Next..., End. Integers are 16-bit
    // (a value outside -32768..32767 is refused) whatever type holds them.
    void Begin();
    Status Next(float& v);
    Status Next(int16_t& v);
    Status Next(int32_t& v);
    void End();

    // A whole record: Begin, Next for every value in order, End. The first
    // failure ends the record and is returned.
    template <class... T>
    Status Read(T&... v) {
        Begin();
        Status st = Status::kOk;
        ((st == Status::kOk ? (st = Next(v), 0) : 0), ...);
        End();
        return st;
    }

    // Read, a failure thrown as RunTimeError naming the file and line.
    template <class... T>
    void ReadOrFail(T&... v) {
        Status st = Read(v...);
        if (st != Status::kOk) Fail(st);
    }
    // Next inside a record, a failure thrown as RunTimeError.
    template <class T>
    void NextOrFail(T& v) {
        Status st = Next(v);
        if (st != Status::kOk) Fail(st);
    }
    // Text line, the end of the file thrown as RunTimeError.
    void ReadTextOrFail(std::string& out, size_t width);

    // Line number (from 1) of the line being read, or of the last one read.
    int LineNumber() const { return line_no_; }
    [[noreturn]] void Fail(Status st) const;

private:
    // Next token of the record; false at the end of the file.
    bool NextToken(std::string& token, bool& null_value);
    // Token of the next value of the record: kEnd at the end of the file;
    // null_value after a "/" or for an empty repeat ("3*"), which leaves the
    // variable as it is.
    Status ValueToken(std::string& token, bool& null_value);

    std::string name_;
    std::vector<std::string> lines_;
    size_t next_line_ = 0;              // index of the next line not yet started
    const std::string* cur_ = nullptr;  // line being read inside a record
    size_t pos_ = 0;
    int line_no_ = 0;
    bool slashed_ = false;  // a "/" ended the record
    bool comma_ = true;     // a comma since the last value, or the record's start
    int repeat_left_ = 0;   // copies of repeat_token_ still to give
    std::string repeat_token_;
    bool repeat_null_ = false;
};

}  // namespace mv::kelvo
