#include "calc/list_reader.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

#include "calc/stop.h"
#include "common/textfile.h"

namespace mv::kelvo {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\f'; }

bool ParseInteger(const std::string& t, long long lo, long long hi, long long& out) {
    size_t i = 0;
    bool neg = false;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) neg = t[i++] == '-';
    if (i >= t.size()) return false;
    long long v = 0;
    for (; i < t.size(); ++i) {
        if (t[i] < '0' || t[i] > '9') return false;
        v = v * 10 + (t[i] - '0');
        if (v > 1000000000000LL) return false;
    }
    if (neg) v = -v;
    if (v < lo || v > hi) return false;
    out = v;
    return true;
}

bool ParseReal(std::string t, float& out) {
    bool digit = false;
    for (char& c : t) {
        if (c >= '0' && c <= '9') {
            digit = true;
        } else if (c == 'd' || c == 'D') {
            c = 'e';
        } else if (!(c == '+' || c == '-' || c == '.' || c == 'e' || c == 'E')) {
            return false;
        }
    }
    if (!digit) return false;
    errno = 0;
    char* end = nullptr;
    double v = std::strtod(t.c_str(), &end);
    if (end != t.c_str() + t.size()) return false;
    if (errno == ERANGE && (v > 1.0 || v < -1.0)) return false;
    if (v > 3.4e38 || v < -3.4e38) return false;
    out = static_cast<float>(v);
    return true;
}

}  // namespace

bool ListReader::Open(const std::string& path) {
    std::string text;
    if (!ReadFileBytes(path, text)) return false;
    SetText(path, text);
    return true;
}

void ListReader::SetText(const std::string& name, const std::string& text) {
    name_ = name;
    lines_ = SplitLines(text);
    Rewind();
}

void ListReader::Rewind() {
    next_line_ = 0;
    cur_ = nullptr;
    pos_ = 0;
    line_no_ = 0;
    slashed_ = false;
    repeat_left_ = 0;
    comma_ = true;
}

ListReader::Status ListReader::ReadText(std::string& out, size_t width) {
    cur_ = nullptr;
    if (next_line_ >= lines_.size()) return Status::kEnd;
    line_no_ = static_cast<int>(next_line_) + 1;
    out = lines_[next_line_++];
    if (out.size() > width) out.resize(width);
    while (!out.empty() && IsBlank(out.back())) out.pop_back();
    return Status::kOk;
}

void ListReader::ReadTextOrFail(std::string& out, size_t width) {
    Status st = ReadText(out, width);
    if (st != Status::kOk) Fail(st);
}

void ListReader::Begin() {
    cur_ = nullptr;
    pos_ = 0;
    slashed_ = false;
    repeat_left_ = 0;
    comma_ = true;
}

// What is left of the record's last line is dropped.
void ListReader::End() { Begin(); }

bool ListReader::NextToken(std::string& token, bool& null_value) {
    null_value = false;
    if (repeat_left_ > 0) {
        --repeat_left_;
        token = repeat_token_;
        null_value = repeat_null_;
        return true;
    }
    for (;;) {
        if (!cur_) {
            if (next_line_ >= lines_.size()) return false;
            line_no_ = static_cast<int>(next_line_) + 1;
            cur_ = &lines_[next_line_++];
            pos_ = 0;
        }
        const std::string& s = *cur_;
        while (pos_ < s.size() && (IsBlank(s[pos_]) || s[pos_] == ',')) {
            if (s[pos_++] != ',') continue;
            if (comma_) {
                // Nothing between two commas (or before a first comma): a null value.
                null_value = true;
                token.clear();
                return true;
            }
            comma_ = true;
        }
        if (pos_ >= s.size()) {
            cur_ = nullptr;
            continue;
        }
        if (s[pos_] == '/') {
            slashed_ = true;
            ++pos_;
            null_value = true;
            token.clear();
            return true;
        }
        comma_ = false;
        size_t start = pos_;
        while (pos_ < s.size() && !IsBlank(s[pos_]) && s[pos_] != ',' && s[pos_] != '/') ++pos_;
        token = s.substr(start, pos_ - start);
        size_t star = token.find('*');
        if (star != std::string::npos) {
            long long r = 0;
            if (star == 0 || !ParseInteger(token.substr(0, star), 1, 1000000, r)) {
                return true;  // not a repeat: the caller refuses the token
            }
            repeat_token_ = token.substr(star + 1);
            repeat_null_ = repeat_token_.empty();
            repeat_left_ = static_cast<int>(r) - 1;
            token = repeat_token_;
            null_value = repeat_null_;
        }
        return true;
    }
}

ListReader::Status ListReader::ValueToken(std::string& token, bool& null_value) {
    null_value = true;
    if (slashed_) return Status::kOk;
    if (!NextToken(token, null_value)) return Status::kEnd;
    return Status::kOk;
}

ListReader::Status ListReader::Next(float& v) {
    std::string t;
    bool null_value = false;
    const Status st = ValueToken(t, null_value);
    if (st != Status::kOk || null_value) return st;
    float x = 0.0f;
    if (!ParseReal(t, x)) return Status::kBad;
    v = x;
    return Status::kOk;
}

ListReader::Status ListReader::Next(int16_t& v) {
    int32_t x = v;
    const Status st = Next(x);
    v = static_cast<int16_t>(x);
    return st;
}

ListReader::Status ListReader::Next(int32_t& v) {
    std::string t;
    bool null_value = false;
    const Status st = ValueToken(t, null_value);
    if (st != Status::kOk || null_value) return st;
    long long x = 0;
    if (!ParseInteger(t, INT16_MIN, INT16_MAX, x)) return Status::kBad;
    v = static_cast<int32_t>(x);
    return Status::kOk;
}

void ListReader::Fail(Status st) const {
    if (st == Status::kEnd) {
        RunTimeFailure(name_ + ": unexpected end of file after line " + std::to_string(line_no_));
    }
    RunTimeFailure(name_ + ": line " + std::to_string(line_no_) +
                   ": a value cannot be read as a number");
}

}  // namespace mv::kelvo
