#include "calc/field_format.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <unordered_map>

namespace mv::kelvo {

namespace {

constexpr int kMaxWidth = 1000;
constexpr int kMaxRepeat = 100000;

std::string Stars(int width) { return std::string(static_cast<size_t>(width), '*'); }

std::string PadLeft(const std::string& s, int width) {
    if (static_cast<int>(s.size()) >= width) return s;
    return std::string(static_cast<size_t>(width) - s.size(), ' ') + s;
}

// Drops the "0" before the decimal point ("0.5" -> ".5", "-0.5" -> "-.5").
bool DropLeadingZero(std::string& s) {
    size_t p = (!s.empty() && s[0] == '-') ? 1 : 0;
    if (s.size() > p + 1 && s[p] == '0' && s[p + 1] == '.') {
        s.erase(p, 1);
        return true;
    }
    return false;
}

std::string Fit(std::string s, int width) {
    if (static_cast<int>(s.size()) > width) DropLeadingZero(s);
    if (static_cast<int>(s.size()) > width) return Stars(width);
    return PadLeft(s, width);
}

class Parser {
public:
    explicit Parser(std::string_view text) : t_(text) {}

    std::vector<LinePattern::Item> ParseAll() {
        std::vector<LinePattern::Item> items = ParseList(false);
        if (pos_ < t_.size()) Fail("unexpected ')'");
        return items;
    }

    // Index of the first item of the last top-level group (0 without one).
    size_t LastGroupStart() const { return last_group_; }

private:
    [[noreturn]] void Fail(const std::string& why) const {
        throw std::invalid_argument("line pattern \"" + std::string(t_) + "\": " + why);
    }

    void SkipSeparators() {
        while (pos_ < t_.size() && (t_[pos_] == ' ' || t_[pos_] == ',' || t_[pos_] == '\t')) ++pos_;
    }

    bool AtDigit() const { return pos_ < t_.size() && t_[pos_] >= '0' && t_[pos_] <= '9'; }

    // The item at pos_ is a group: "(" after an optional count and repeat sign.
    bool StartsGroup() const {
        size_t p = pos_;
        while (p < t_.size() && t_[p] >= '0' && t_[p] <= '9') ++p;
        if (t_.compare(p, 2, "\xC3\x97") == 0)
            p += 2;
        else if (p < t_.size() && t_[p] == '*')
            ++p;
        return p < t_.size() && t_[p] == '(';
    }

    int Number(int limit) {
        if (!AtDigit()) Fail("number expected");
        long v = 0;
        while (AtDigit()) {
            v = v * 10 + (t_[pos_] - '0');
            if (v > limit) Fail("number too large");
            ++pos_;
        }
        return static_cast<int>(v);
    }

    // A repeat sign after a count: "×" (UTF-8) or "*".
    bool RepeatSign() {
        if (t_.compare(pos_, 2, "\xC3\x97") == 0) {
            pos_ += 2;
            return true;
        }
        if (pos_ < t_.size() && t_[pos_] == '*') {
            ++pos_;
            return true;
        }
        return false;
    }

    std::vector<LinePattern::Item> ParseList(bool in_group) {
        std::vector<LinePattern::Item> out;
        for (;;) {
            SkipSeparators();
            if (pos_ >= t_.size()) {
                if (in_group) Fail("missing ')'");
                return out;
            }
            if (t_[pos_] == ')') {
                if (!in_group) Fail("unexpected ')'");
                ++pos_;
                return out;
            }
            const bool group = StartsGroup();
            std::vector<LinePattern::Item> one = ParseItem();
            if (group && !in_group) last_group_ = out.size();
            out.insert(out.end(), one.begin(), one.end());
        }
    }

    std::vector<LinePattern::Item> ParseItem() {
        int count = 1;
        if (AtDigit()) {
            count = Number(kMaxRepeat);
            RepeatSign();
        }
        if (pos_ >= t_.size()) Fail("item expected after count");
        char c = t_[pos_];
        std::vector<LinePattern::Item> unit;
        if (c == 'X' || c == 'x') {
            ++pos_;
            // "nX" is n blanks.
            LinePattern::Item it(LinePattern::Op::kLiteral);
            it.text = std::string(static_cast<size_t>(count), ' ');
            return {it};
        }
        if (c == '(') {
            ++pos_;
            unit = ParseList(true);
        } else if (c == '/') {
            ++pos_;
            unit.emplace_back(LinePattern::Op::kSlash);
        } else if (c == '"' || c == '\'') {
            unit.push_back(ParseLiteral(c));
        } else if (c == 'I' || c == 'i') {
            ++pos_;
            LinePattern::Item it(LinePattern::Op::kInteger);
            it.width = Width();
            unit.push_back(it);
        } else if (c == 'F' || c == 'f' || c == 'E' || c == 'e') {
            ++pos_;
            LinePattern::Item it((c == 'F' || c == 'f') ? LinePattern::Op::kFixed
                                                        : LinePattern::Op::kExponent);
            it.width = Width();
            if (pos_ >= t_.size() || t_[pos_] != '.') Fail("'.' expected in a real field");
            ++pos_;
            it.decimals = Number(kMaxWidth);
            if (it.op == LinePattern::Op::kExponent && it.decimals < 1)
                Fail("exponent field needs at least one digit");
            unit.push_back(it);
        } else if (c == 'A' || c == 'a') {
            ++pos_;
            LinePattern::Item it(LinePattern::Op::kText);
            it.width = AtDigit() ? Width() : -1;
            unit.push_back(it);
        } else {
            Fail(std::string("unknown item '") + c + "'");
        }
        std::vector<LinePattern::Item> out;
        if (static_cast<long>(count) * static_cast<long>(unit.size()) > kMaxRepeat)
            Fail("pattern too long");
        for (int k = 0; k < count; ++k) out.insert(out.end(), unit.begin(), unit.end());
        return out;
    }

    int Width() {
        int w = Number(kMaxWidth);
        if (w < 1) Fail("field width must be at least 1");
        return w;
    }

    LinePattern::Item ParseLiteral(char quote) {
        ++pos_;
        LinePattern::Item it(LinePattern::Op::kLiteral);
        for (;;) {
            if (pos_ >= t_.size()) Fail("unterminated literal");
            char c = t_[pos_++];
            if (c == quote) {
                if (pos_ < t_.size() && t_[pos_] == quote) {
                    it.text += quote;
                    ++pos_;
                    continue;
                }
                return it;
            }
            it.text += c;
        }
    }

    std::string_view t_;
    size_t pos_ = 0;
    size_t last_group_ = 0;
};

void Emit(const LinePattern::Item& it, const FieldValue& v, std::string& line) {
    using Op = LinePattern::Op;
    using Kind = FieldValue::Kind;
    if (it.op == Op::kText) {
        if (v.kind() != Kind::kText) throw std::invalid_argument("number given to a text field");
        line += it.width < 0 ? v.text() : FormatText(v.text(), it.width);
        return;
    }
    if (v.kind() == Kind::kText) throw std::invalid_argument("text given to a numeric field");
    switch (it.op) {
    case Op::kInteger:
        if (v.kind() == Kind::kInteger) {
            line += FormatInteger(v.integer(), it.width);
        } else {
            double r = std::trunc(v.real());
            if (!std::isfinite(r) || std::fabs(r) > 9.0e18)
                line += Stars(it.width);
            else
                line += FormatInteger(static_cast<long long>(r), it.width);
        }
        break;
    case Op::kFixed:
        line +=
            FormatFixed(v.kind() == Kind::kInteger ? static_cast<double>(v.integer()) : v.real(),
                        it.width, it.decimals);
        break;
    case Op::kExponent:
        line +=
            FormatExponent(v.kind() == Kind::kInteger ? static_cast<double>(v.integer()) : v.real(),
                           it.width, it.decimals);
        break;
    default:
        break;
    }
}

}  // namespace

std::string FormatInteger(long long v, int width) { return Fit(std::to_string(v), width); }

std::string FormatFixed(double v, int width, int decimals) {
    if (!std::isfinite(v)) return Stars(width);
    // Values far beyond any field width are stars without printing them.
    if (std::fabs(v) >= 1e300) return Stars(width);
    char buf[400];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
    std::string s = buf;
    if (decimals == 0) s += '.';
    // A value that rounds to zero is written without a sign.
    if (s[0] == '-' && s.find_first_not_of("-0.") == std::string::npos) s.erase(0, 1);
    return Fit(s, width);
}

std::string FormatExponent(double v, int width, int decimals) {
    if (!std::isfinite(v)) return Stars(width);
    std::string digits;
    int exponent = 0;
    bool negative = false;
    if (v == 0.0) {
        digits.assign(static_cast<size_t>(decimals), '0');
    } else {
        char buf[400];
        std::snprintf(buf, sizeof buf, "%.*e", decimals - 1, v);
        // buf: [-]d[.ddd]e[+-]xx
        const char* p = buf;
        if (*p == '-') {
            negative = true;
            ++p;
        }
        for (; *p && *p != 'e'; ++p)
            if (*p != '.') digits += *p;
        if (*p == 'e') exponent = std::atoi(p + 1) + 1;
    }
    std::string s = negative ? "-0." : "0.";
    s += digits;
    int ae = std::abs(exponent);
    char ebuf[16];
    if (ae <= 99)
        std::snprintf(ebuf, sizeof ebuf, "E%c%02d", exponent < 0 ? '-' : '+', ae);
    else
        std::snprintf(ebuf, sizeof ebuf, "%c%03d", exponent < 0 ? '-' : '+', ae);
    s += ebuf;
    return Fit(s, width);
}

std::string FormatText(std::string_view s, int width) {
    std::string out(s.substr(0, static_cast<size_t>(width)));
    out.resize(static_cast<size_t>(width), ' ');
    return out;
}

LinePattern::LinePattern(std::string_view pattern) {
    Parser parser(pattern);
    items_ = parser.ParseAll();
    revert_ = parser.LastGroupStart();
    for (const Item& it : items_)
        if (it.op != Op::kLiteral && it.op != Op::kSlash) ++n_data_;
}

std::string LinePattern::Format(const std::vector<FieldValue>& values, Restart restart) const {
    if (n_data_ == 0 && !values.empty())
        throw std::invalid_argument("values given to a line pattern without fields");
    std::string out;
    std::string line;
    size_t next = 0;
    for (size_t from = 0;; from = restart == Restart::kLastGroup ? revert_ : 0) {
        for (size_t k = from; k < items_.size(); ++k) {
            const Item& it = items_[k];
            switch (it.op) {
            case Op::kLiteral:
                line += it.text;
                break;
            case Op::kSlash:
                out += line;
                out += "\r\n";
                line.clear();
                break;
            default:
                if (next == values.size()) {
                    out += line;
                    out += "\r\n";
                    return out;
                }
                Emit(it, values[next++], line);
                break;
            }
        }
        out += line;
        out += "\r\n";
        line.clear();
        if (next == values.size()) return out;
    }
}

namespace {

const LinePattern& CachedPattern(std::string_view pattern) {
    thread_local std::unordered_map<std::string, std::unique_ptr<LinePattern>> cache;
    auto it = cache.find(std::string(pattern));
    if (it == cache.end()) {
        auto parsed = std::make_unique<LinePattern>(pattern);
        it = cache.emplace(std::string(pattern), std::move(parsed)).first;
    }
    return *it->second;
}

}  // namespace

std::string FormatLines(std::string_view pattern, const std::vector<FieldValue>& values) {
    return CachedPattern(pattern).Format(values);
}

std::string FormatLinesFromLastGroup(std::string_view pattern,
                                     const std::vector<FieldValue>& values) {
    return CachedPattern(pattern).Format(values, LinePattern::Restart::kLastGroup);
}

std::string FormatLines(std::string_view pattern, std::initializer_list<FieldValue> values) {
    return FormatLines(pattern, std::vector<FieldValue>(values));
}

}  // namespace mv::kelvo
