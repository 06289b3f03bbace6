#include "shell/core/mapping_file.h"

#include <unistd.h>

#include "common/paths.h"
#include "common/textfile.h"
#include "shell/core/element_types.h"

MappingTable EmptyMappingTable() {
    MappingTable t;
    for (int i = 0; i < kMappingCodes; ++i) t[i].code = static_cast<uint8_t>(i);
    return t;
}

namespace {

// Reads the text line by line and stops at the first fault, which it keeps.
class MappingParser {
public:
    explicit MappingParser(std::string_view text) : lines_(std::string(text)) {}

    bool Parse(MappingTable& table);
    const MappingFileError& error() const { return error_; }

private:
    bool Fail(const std::string& reason) {
        error_.line = lines_.LineNumber();
        error_.group = group_;
        error_.reason = reason;
        return false;
    }
    // The next line; false (with the fault noted) at the end of the text or
    // for a line that is not text.
    bool NextLine(std::string& line, const char* what);
    bool ParseGroupLine(const std::string& line, int& entries);
    bool ParseEntryLine(std::string line, MappingTable& table);

    mv::LineReader lines_;
    MappingFileError error_;
    int group_ = 1;
};

bool MappingParser::NextLine(std::string& line, const char* what) {
    if (!lines_.Next(line)) {
        error_.line = lines_.LineNumber() + 1;
        error_.group = group_;
        error_.reason = std::string("the file ends where ") + what + " should stand";
        return false;
    }
    if (mv::FirstBinaryLine(line)) return Fail("a control character: this is not a text file");
    return true;
}

bool MappingParser::ParseGroupLine(const std::string& line, int& entries) {
    mv::TextScanner s(line);
    int code = 0;
    double skipped = 0;
    bool ok = s.Int(code);
    for (int i = 0; ok && i < 5; ++i) ok = s.Literal(',') && s.Float(skipped);
    ok = ok && s.Literal(',') && s.Int(entries);
    if (!ok) return Fail("a group line of seven comma-separated numbers should stand here");
    if (entries < 0) return Fail("a negative number of entry lines");
    return true;
}

bool MappingParser::ParseEntryLine(std::string line, MappingTable& table) {
    itrim(line);
    std::string field[4];  // a missing field stays empty
    for (int k = 0; k < 4 && unpack(field[k], line, k) >= 0; ++k)
        termline(field[k], kMappingTextLimit);
    int code = 0;
    if (!mv::ParseIntText(field[0], code)) return Fail("an entry line should begin with its code");
    if (code < 0 || code >= kMappingCodes) return true;  // not a code of the table
    MAPPING_ENTRY e;
    e.used = 1;
    e.code = static_cast<uint8_t>(code);
    if (int16_t t = FindElementType(field[1]); t != 0) {
        e.type = t;
        e.material = field[2];
        e.description = field[3];
    } else {
        e.material = field[1];
        e.type = FindElementType(field[2]);
        e.description = e.type != 0 ? field[3] : field[2];
    }
    if (mv::IsNumberText(e.material))
        return Fail("a number stands where the material name belongs");
    table[code] = e;
    return true;
}

bool MappingParser::Parse(MappingTable& out) {
    MappingTable table = EmptyMappingTable();
    std::string line;
    int mark = 0, groups = 0;
    if (!NextLine(line, "the format mark -2")) return false;
    if (!mv::ParseIntText(line, mark) || mark != -2)
        return Fail("the first line should be the format mark -2");
    if (!NextLine(line, "the number of groups")) return false;
    if (!mv::ParseIntText(line, groups) || groups < 0)
        return Fail("the second line should be the number of groups");
    for (group_ = 1; group_ <= groups; ++group_) {
        int entries = 0;
        if (!NextLine(line, "a group line") || !ParseGroupLine(line, entries)) return false;
        for (int k = 0; k < entries; ++k)
            if (!NextLine(line, "an entry line") || !ParseEntryLine(line, table)) return false;
    }
    out = table;
    return true;
}

bool HasControlCharacter(const std::string& text) {
    for (char c : text)
        if ((static_cast<unsigned char>(c) < 0x20 && c != '\t') || c == 0x7f) return true;
    return false;
}

// Why the text cannot stand in an entry line as it is, or "".
std::string TextProblem(const char* what, const std::string& text) {
    if (text.size() > static_cast<size_t>(kMappingTextLimit))
        return std::string("the ") + what + " is longer than " + std::to_string(kMappingTextLimit) +
               " characters";
    if (text.find_first_of(kFieldSeparators) != std::string::npos)
        return std::string("the ") + what + " holds one of the separators \\ / ; ,";
    if (!text.empty() && (text[0] == ' ' || text[0] == '\t'))
        return std::string("the ") + what + " begins with a blank";
    if (HasControlCharacter(text)) return std::string("the ") + what + " holds a control character";
    return "";
}

}  // namespace

int ParseMappingText(std::string_view text, MappingTable& table, MappingFileError* error) {
    MappingParser p(text);
    if (p.Parse(table)) return kMappingOk;
    if (error) *error = p.error();
    return kMappingFormatError;
}

int ReadMappingFile(const std::string& path, MappingTable& table, MappingFileError* error) {
    return mv::ReadNamedFile(path, error, kMappingCannotOpen,
                             [&](const std::string& text, MappingFileError* e) {
                                 return ParseMappingText(text, table, e);
                             });
}

std::string MappingEntryProblem(const MAPPING_ENTRY& e) {
    if (e.type < 0 || e.type >= kElementTypeCount)
        return "the type " + std::to_string(e.type) + " is not an element type";
    std::string p = TextProblem("material", e.material);
    if (p.empty()) p = TextProblem("description", e.description);
    if (!p.empty()) return p;
    if (mv::IsNumberText(e.material)) return "the material is a number";
    if (e.type == 0 && FindElementType(e.material) != 0)
        return "the material is an element-type word but the entry has no type";
    if (e.type == 0 && FindElementType(e.description) != 0)
        return "the description is an element-type word but the entry has no type";
    return "";
}

std::string FormatMappingText(const MappingTable& table) {
    int used = 0;
    for (const MAPPING_ENTRY& e : table) used += e.used ? 1 : 0;
    std::string t = mv::StringPrintf("-2\n%d", used);
    int k = 0;
    for (int code = 0; code < kMappingCodes; ++code) {
        const MAPPING_ENTRY& e = table[code];
        if (!e.used) continue;
        ++k;
        t += mv::StringPrintf("\n%d,1,8,%d,0,0,1\n%d", code, 400 - 36 * k, code);
        if (e.type != 0) t += std::string("\\") + ElementTypeWord(e.type);
        t += "\\" + e.material;
        if (!e.description.empty()) t += "\\" + e.description;
    }
    return t + "\n";
}

int WriteMappingFile(const std::string& path, const MappingTable& table, std::string* error) {
    for (int code = 0; code < kMappingCodes; ++code) {
        if (!table[code].used) continue;
        std::string p = MappingEntryProblem(table[code]);
        if (!p.empty()) {
            if (error) *error = "code " + std::to_string(code) + ": " + p;
            return kMappingRefused;
        }
    }
    // A file that exists under another case is the same document.
    const std::string target = mv::ResolveOrSame(path);
    const std::string dir = mv::DirName(target).empty() ? "." : mv::DirName(target);
    if (!mv::IsDirectory(dir) || ::access(dir.c_str(), W_OK) != 0) {
        if (error) *error = "cannot create " + path;
        return kMappingCannotCreate;
    }
    return mv::WriteTextFileAtomic(target, FormatMappingText(table), error) ? kMappingOk
                                                                            : kMappingWriteFailed;
}
