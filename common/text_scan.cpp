#include "common/text_scan.h"

#include <cfloat>
#include <charconv>
#include <climits>
#include <cmath>

namespace mv {
namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Length of the decimal number at the start of `s` (0 when there is none).
size_t NumberLength(std::string_view s) {
    size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    size_t digits = 0;
    while (i < s.size() && IsDigit(s[i])) ++i, ++digits;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && IsDigit(s[i])) ++i, ++digits;
    }
    if (digits == 0) return 0;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
        if (j < s.size() && IsDigit(s[j])) {
            while (j < s.size() && IsDigit(s[j])) ++j;
            i = j;
        }
    }
    return i;
}

// Length of the whole number at the start of `s` (0 when there is none).
size_t IntegerLength(std::string_view s) {
    size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    size_t start = i;
    while (i < s.size() && IsDigit(s[i])) ++i;
    return i == start ? 0 : i;
}

bool ConvertInt(std::string_view s, int& value) {
    if (!s.empty() && s[0] == '+') s.remove_prefix(1);
    int v = 0;
    auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    if (r.ec != std::errc() || r.ptr != s.data() + s.size()) return false;
    value = v;
    return true;
}

bool ConvertFloat(std::string_view s, double& value) {
    if (!s.empty() && s[0] == '+') s.remove_prefix(1);
    double v = 0;
    auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    if (r.ec != std::errc() || r.ptr != s.data() + s.size()) return false;
    if (!std::isfinite(v) || std::fabs(v) > FLT_MAX) return false;
    value = v;
    return true;
}

std::string_view Trimmed(std::string_view s) {
    while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
    return s;
}

}  // namespace

std::string TextFileError::Text() const {
    std::string t = path;
    if (line > 0) t += (t.empty() ? "line " : ", line ") + std::to_string(line);
    if (!t.empty()) t += ": ";
    return t + reason;
}

void TextScanner::Advance(size_t n) {
    for (size_t i = 0; i < n && pos_ < text_.size(); ++i, ++pos_)
        if (text_[pos_] == '\n') ++line_;
}

void TextScanner::SkipSpace() {
    size_t n = 0;
    while (pos_ + n < text_.size() && IsSpace(text_[pos_ + n])) ++n;
    Advance(n);
}

bool TextScanner::Literal(char c) {
    if (pos_ >= text_.size() || text_[pos_] != c) return false;
    Advance(1);
    return true;
}

bool TextScanner::Int(int& value, int width) {
    SkipSpace();
    std::string_view rest = text_.substr(pos_);
    if (width > 0 && rest.size() > static_cast<size_t>(width)) rest = rest.substr(0, width);
    size_t n = IntegerLength(rest);
    if (n == 0 || !ConvertInt(rest.substr(0, n), value)) return false;
    Advance(n);
    return true;
}

bool TextScanner::Float(double& value, int width) {
    SkipSpace();
    std::string_view rest = text_.substr(pos_);
    if (width > 0 && rest.size() > static_cast<size_t>(width)) rest = rest.substr(0, width);
    size_t n = NumberLength(rest);
    if (n == 0 || !ConvertFloat(rest.substr(0, n), value)) return false;
    Advance(n);
    return true;
}

bool IsNumberText(std::string_view text) {
    text = Trimmed(text);
    return !text.empty() && NumberLength(text) == text.size();
}

bool ParseIntText(std::string_view text, int& value) {
    text = Trimmed(text);
    return !text.empty() && IntegerLength(text) == text.size() && ConvertInt(text, value);
}

int FirstBinaryLine(std::string_view text) {
    int line = 1;
    for (char ch : text) {
        const unsigned char c = static_cast<unsigned char>(ch);
        if (c == '\n')
            ++line;
        else if ((c < 0x20 && c != '\t' && c != '\r') || c == 0x7f)
            return line;
    }
    return 0;
}

}  // namespace mv
