// DOS raw key codes for typed characters and Alt combinations (US layout).
#include <cctype>
#include <cstring>

#include "kit/constants.h"

namespace {

// Scan codes of the letters a-z.
const int kLetterScan[26] = {0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17,
                             0x24, 0x25, 0x26, 0x32, 0x31, 0x18, 0x19, 0x10, 0x13,
                             0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C};

int ScanOfChar(unsigned char c) {
    if (std::isalpha(c)) return kLetterScan[std::tolower(c) - 'a'];
    if (c >= '1' && c <= '9') return 0x02 + (c - '1');
    static const struct {
        const char* chars;
        int scan;
    } table[] = {{"0)", 0x0B},  {"!", 0x02},  {"@", 0x03},   {"#", 0x04},  {"$", 0x05},
                 {"%", 0x06},   {"^", 0x07},  {"&", 0x08},   {"*", 0x09},  {"(", 0x0A},
                 {"-_", 0x0C},  {"=+", 0x0D}, {"[{", 0x1A},  {"]}", 0x1B}, {";:", 0x27},
                 {"'\"", 0x28}, {"`~", 0x29}, {"\\|", 0x2B}, {",<", 0x33}, {".>", 0x34},
                 {"/?", 0x35},  {" ", 0x39},  {"\r", 0x1C},  {"\t", 0x0F}, {"\x08", 0x0E},
                 {"\x1b", 0x01}};
    for (const auto& t : table)
        if (c && std::strchr(t.chars, c)) return t.scan;
    return 0;
}

}  // namespace

int RawKeyForChar(unsigned char c) {
    // Ctrl+letter carries the letter's scan code (Ctrl+C 0x2E03); Backspace,
    // Tab, Enter and Esc keep their own.
    if (c >= 1 && c <= 26 && c != 8 && c != 9 && c != 13) return (kLetterScan[c - 1] << 8) | c;
    return (ScanOfChar(c) << 8) | c;
}

int AltKey(char letter) {
    unsigned char c = static_cast<unsigned char>(std::tolower(static_cast<unsigned char>(letter)));
    if (c >= 'a' && c <= 'z') return kLetterScan[c - 'a'] << 8;
    if (c >= '1' && c <= '9') return (0x78 + (c - '1')) << 8;
    if (c == '0') return 0x81 << 8;
    return 0;
}

char AltLetter(int raw_code) {
    if ((raw_code & 0xFF) != 0) return 0;
    int scan = (raw_code >> 8) & 0xFF;
    for (int i = 0; i < 26; ++i)
        if (kLetterScan[i] == scan) return static_cast<char>('a' + i);
    if (scan >= 0x78 && scan <= 0x80) return static_cast<char>('1' + (scan - 0x78));
    if (scan == 0x81) return '0';
    return 0;
}
