// Fixed line patterns for the calculation's text files.
//
// A pattern is a list of items separated by blanks or commas:
//   Iw        integer, right-aligned in w characters
//   Fw.d      fixed-point number, right-aligned in w characters, d decimals
//   Ew.d      exponent form 0.ddddE+xx, right-aligned in w characters
//   Aw        text of exactly w characters (padded with blanks on the right,
//             cut to its first w characters); A alone writes the whole text
//   nX        n blanks
//   /         ends the current line
//   "..."     literal text ('...' too; a doubled quote inside stands for one)
//   k×item    the item repeated k times (also k*item, or kIw / kFw.d / k/);
//   k×(...)   a group repeated k times
// A value that does not fit its field is written as w asterisks (so are NaN
// and infinities). One write produces whole lines, each ended by CR LF: when
// the values run out, output stops at the next data field (the literals and
// blanks before it are written); when the pattern ends while values remain,
// it restarts on a new line. A write without values gives the literals before
// the first data field, so a plain value block with no values is one empty
// line.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace mv::kelvo {

// One value of a formatted write: an integer, a real or a text.
class FieldValue {
public:
    enum class Kind { kInteger, kReal, kText };

    FieldValue(int v) : kind_(Kind::kInteger), i_(v) {}
    FieldValue(long v) : kind_(Kind::kInteger), i_(v) {}
    FieldValue(long long v) : kind_(Kind::kInteger), i_(v) {}
    FieldValue(unsigned v) : kind_(Kind::kInteger), i_(v) {}
    FieldValue(unsigned long v) : kind_(Kind::kInteger), i_(static_cast<long long>(v)) {}
    FieldValue(float v) : kind_(Kind::kReal), r_(v) {}
    FieldValue(double v) : kind_(Kind::kReal), r_(v) {}
    FieldValue(const char* s) : kind_(Kind::kText), s_(s) {}
    FieldValue(std::string s) : kind_(Kind::kText), s_(std::move(s)) {}
    FieldValue(std::string_view s) : kind_(Kind::kText), s_(s) {}

    Kind kind() const { return kind_; }
    long long integer() const { return i_; }
    double real() const { return r_; }
    const std::string& text() const { return s_; }

private:
    Kind kind_;
    long long i_ = 0;
    double r_ = 0.0;
    std::string s_;
};

// A parsed line pattern. Parsing a malformed pattern throws
// std::invalid_argument; so does giving a text to a numeric field, a number
// to an A field, or values to a pattern without data fields.
class LinePattern {
public:
    explicit LinePattern(std::string_view pattern);

    // Where a pattern goes on when it ends while values remain: on a new
    // line from its start, or from its last top-level group k×(...) (from
    // its start when it has none).
    enum class Restart { kWhole, kLastGroup };

    std::string Format(const std::vector<FieldValue>& values,
                       Restart restart = Restart::kWhole) const;
    std::string Format(std::initializer_list<FieldValue> values) const {
        return Format(std::vector<FieldValue>(values));
    }

    // Number of data fields (I, F, E, A) in one pass of the pattern.
    size_t DataFieldCount() const { return n_data_; }

    enum class Op { kLiteral, kSlash, kInteger, kFixed, kExponent, kText };
    struct Item {
        explicit Item(Op o) : op(o) {}
        Op op;
        int width = 0;  // -1 for A without width
        int decimals = 0;
        std::string text;  // literal text (blanks for nX)
    };

private:
    std::vector<Item> items_;  // repeats expanded
    size_t n_data_ = 0;
    size_t revert_ = 0;  // first item of the last top-level group
};

// Formats with a pattern given as text (parsed patterns are cached per thread).
std::string FormatLines(std::string_view pattern, const std::vector<FieldValue>& values);
std::string FormatLines(std::string_view pattern, std::initializer_list<FieldValue> values);
// FormatLines whose pattern goes on from its last top-level group when it
// ends while values remain (LinePattern::Restart::kLastGroup).
std::string FormatLinesFromLastGroup(std::string_view pattern,
                                     const std::vector<FieldValue>& values);

// Values of a numeric block for FormatLines (e.g. a node table).
template <class Container>
std::vector<FieldValue> FieldValues(const Container& c) {
    std::vector<FieldValue> out;
    out.reserve(c.size());
    for (const auto& v : c) out.emplace_back(v);
    return out;
}

// Single fields, as the pattern items write them.
std::string FormatInteger(long long v, int width);
std::string FormatFixed(double v, int width, int decimals);
std::string FormatExponent(double v, int width, int decimals);
std::string FormatText(std::string_view s, int width);

}  // namespace mv::kelvo
