#include "energy/free_format.h"

#include <charconv>
#include <climits>

namespace mv::fenrud {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v'; }

}  // namespace

FreeFormatReader::Status FreeFormatReader::ReadLine(std::string_view& line) {
    in_line_ = false;
    if (next_line_ >= text_.size()) return Status::kEnd;
    size_t end = text_.find('\n', next_line_);
    if (end == std::string_view::npos) end = text_.size();
    size_t stop = end;
    if (stop > next_line_ && text_[stop - 1] == '\r') --stop;
    line = text_.substr(next_line_, stop - next_line_);
    next_line_ = end < text_.size() ? end + 1 : end;
    ++line_no_;
    return Status::kOk;
}

void FreeFormatReader::Begin() { in_line_ = false; }

void FreeFormatReader::End() { in_line_ = false; }

bool FreeFormatReader::Word(std::string_view& word) {
    for (;;) {
        if (!in_line_) {
            std::string_view line;
            if (ReadLine(line) != Status::kOk) return false;
            pos_ = static_cast<size_t>(line.data() - text_.data());
            line_end_ = pos_ + line.size();
            in_line_ = true;
        }
        while (pos_ < line_end_ && IsBlank(text_[pos_])) ++pos_;
        if (pos_ < line_end_) break;
        in_line_ = false;
    }
    const size_t start = pos_;
    while (pos_ < line_end_ && !IsBlank(text_[pos_])) ++pos_;
    word = text_.substr(start, pos_ - start);
    return true;
}

FreeFormatReader::Status FreeFormatReader::Next(float& v) {
    std::string_view w;
    if (!Word(w)) return Status::kEnd;
    // Digits, a point, signs and an exponent letter (E or D) only: no
    // infinities, NaNs or hexadecimal numbers.
    char buf[64];
    if (w.size() >= sizeof buf) return Status::kBad;
    bool digit = false;
    for (size_t i = 0; i < w.size(); ++i) {
        char c = w[i];
        if (c >= '0' && c <= '9') {
            digit = true;
        } else if (c == 'd' || c == 'D') {
            c = 'e';
        } else if (!(c == '+' || c == '-' || c == '.' || c == 'e' || c == 'E')) {
            return Status::kBad;
        }
        buf[i] = c;
    }
    if (!digit) return Status::kBad;
    const char* start = buf;
    const char* end = buf + w.size();
    if (*start == '+' && ++start < end && *start == '-')
        return Status::kBad;  // no plus for from_chars
    float x = 0.0f;
    const auto res = std::from_chars(start, end, x, std::chars_format::general);
    if (res.ec != std::errc() || res.ptr != end) return Status::kBad;
    v = x;
    return Status::kOk;
}

FreeFormatReader::Status FreeFormatReader::Next(int& v) {
    std::string_view w;
    if (!Word(w)) return Status::kEnd;
    size_t i = 0;
    bool negative = false;
    if (w[0] == '+' || w[0] == '-') negative = w[i++] == '-';
    if (i >= w.size()) return Status::kBad;
    long long x = 0;
    for (; i < w.size(); ++i) {
        if (w[i] < '0' || w[i] > '9') return Status::kBad;
        x = x * 10 + (w[i] - '0');
        if (x > static_cast<long long>(INT_MAX) + 1) return Status::kBad;
    }
    if (negative) x = -x;
    if (x > INT_MAX || x < INT_MIN) return Status::kBad;
    v = static_cast<int>(x);
    return Status::kOk;
}

}  // namespace mv::fenrud
