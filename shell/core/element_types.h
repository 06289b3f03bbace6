// Element types of a material mapping and the word and field helpers that
// mapping files are read with (shared by the shell and the converter).
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

// One row of `element_types`: a type word and its id.
struct ELEMENT_TYPE {
    const char* word;
    int16_t id;
};

// Ids 0 ("unknown", no type) to 11 in id order; the table ends with a row
// holding no word (nullptr).
extern const ELEMENT_TYPE element_types[];
constexpr int kElementTypeCount = 12;

// The word of a type id, "unknown" for 0 and for ids outside the table.
const char* ElementTypeWord(int id);

// 1 when the two texts, each taken from its first non-blank character, have
// the same length and the same characters ignoring letter case; else 0.
int same_str(std::string_view a, std::string_view b);

// Removes the leading blanks of the text; gives the length of the result.
int itrim(std::string& text);

// itrim, then cuts the text at its first line break or after n characters,
// whichever comes first; gives the length kept.
int termline(std::string& text, int n);

// Field n (from 0) of the line into out, fields being separated by a
// backslash, a slash, a semicolon or a comma; at most 80 characters are
// copied. Gives their number, or -1 with an empty out when the line has
// fewer than n + 1 fields.
int unpack(std::string& out, std::string_view line, int n);

// The separators of unpack.
constexpr std::string_view kFieldSeparators = "\\/;,";

// The id of the first row 1-11 whose word is same_str-equal to the word,
// else 0.
int16_t FindElementType(std::string_view word);
