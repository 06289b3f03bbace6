#include "shell/core/element_types.h"

#include <algorithm>
#include <cctype>

const ELEMENT_TYPE element_types[] = {
    {"unknown", 0},    {"surface", 1},    {"window_a", 2}, {"window_b", 3},    {"window", 4},
    {"window_i", 5},   {"partition", 6},  {"work", 7},     {"enclosure_a", 8}, {"enclosure_b", 9},
    {"lum_group", 10}, {"luminaire", 11}, {nullptr, 0},
};

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view SkipBlanks(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    return s;
}

}  // namespace

const char* ElementTypeWord(int id) {
    return id > 0 && id < kElementTypeCount ? element_types[id].word : element_types[0].word;
}

int same_str(std::string_view a, std::string_view b) {
    a = SkipBlanks(a);
    b = SkipBlanks(b);
    if (a.size() != b.size()) return 0;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::toupper(static_cast<unsigned char>(a[i])) !=
            std::toupper(static_cast<unsigned char>(b[i])))
            return 0;
    return 1;
}

int itrim(std::string& text) {
    size_t n = 0;
    while (n < text.size() && IsBlank(text[n])) ++n;
    text.erase(0, n);
    return static_cast<int>(text.size());
}

int termline(std::string& text, int n) {
    itrim(text);
    size_t keep = text.find_first_of("\r\n");
    if (keep == std::string::npos) keep = text.size();
    if (n >= 0 && keep > static_cast<size_t>(n)) keep = static_cast<size_t>(n);
    text.resize(keep);
    return static_cast<int>(keep);
}

int unpack(std::string& out, std::string_view line, int n) {
    out.clear();
    size_t start = 0;
    for (int field = 0; field < n; ++field) {
        size_t sep = line.find_first_of(kFieldSeparators, start);
        if (sep == std::string_view::npos) return -1;
        start = sep + 1;
    }
    size_t end = line.find_first_of(kFieldSeparators, start);
    if (end == std::string_view::npos) end = line.size();
    out.assign(line.substr(start, std::min<size_t>(end - start, 80)));
    return static_cast<int>(out.size());
}

int16_t FindElementType(std::string_view word) {
    for (int id = 1; element_types[id].word; ++id)
        if (same_str(word, element_types[id].word)) return element_types[id].id;
    return 0;
}
