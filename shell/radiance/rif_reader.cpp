#include "shell/radiance/rif_reader.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <new>
#include <vector>

#include "common/paths.h"
#include "common/textfile.h"

namespace {

constexpr char kDirective[] = "#@orbalix";
constexpr size_t kDirectiveLength = sizeof kDirective - 1;
constexpr size_t kNameSize = 32;  // a name of more than 31 characters matches nothing
constexpr size_t kDescriptionSize = 4096;
constexpr size_t kDescriptionLineSize = 511;

bool IsWhite(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool IsSeparator(char c) { return c == ' ' || c == '\t' || c == '\n'; }

// Control characters other than white space, and the continuation mark.
bool IsBinary(unsigned char c) { return (c < 0x20 && !IsWhite(static_cast<char>(c))) || c == 0x7F; }

std::vector<std::string> Words(const std::string& text) {
    std::vector<std::string> words;
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && IsSeparator(text[i])) ++i;
        const size_t start = i;
        while (i < text.size() && !IsSeparator(text[i])) ++i;
        if (i > start) words.push_back(text.substr(start, i - start));
    }
    return words;
}

bool ParseUnsigned(const std::string& word, uint16_t& value) {
    if (word.empty() || word.size() > 6) return false;
    size_t i = word[0] == '+' ? 1 : 0;
    if (i == word.size()) return false;
    unsigned long v = 0;
    for (; i < word.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(word[i]))) return false;
        v = v * 10 + static_cast<unsigned long>(word[i] - '0');
    }
    if (v > 65535) return false;
    value = static_cast<uint16_t>(v);
    return true;
}

bool ParseInteger(const std::string& word, int16_t& value) {
    if (word.empty() || word.size() > 7) return false;
    char* end = nullptr;
    errno = 0;
    const long v = std::strtol(word.c_str(), &end, 10);
    if (errno != 0 || *end != '\0' || v < INT16_MIN || v > INT16_MAX) return false;
    value = static_cast<int16_t>(v);
    return true;
}

// A decimal number that a float holds (no infinities, no NaN).
bool ParseFloat(const std::string& word, float& value) {
    if (word.empty()) return false;
    const char c = word[0];
    if (!(std::isdigit(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.'))
        return false;
    char* end = nullptr;
    const double v = std::strtod(word.c_str(), &end);
    if (*end != '\0' || !std::isfinite(v) || std::fabs(v) > FLT_MAX) return false;
    for (char ch : word)
        if (ch == 'x' || ch == 'X') return false;  // no hexadecimal numbers
    value = static_cast<float>(v);
    return true;
}

// The words of a value read as the fields of a fixed layout, one after the
// other; the first word that does not convert stops the reading and leaves
// the fields after it unchanged. Done() reports a bad or a surplus word.
class FIELDS {
public:
    FIELDS(RIF_RECORD& record, const RIF_VARIABLE& row, const std::string& value)
        : record_(record), row_(row), words_(Words(value)) {}
    bool More() const { return ok_ && next_ < words_.size(); }
    bool Word(std::string& out) {
        if (!More()) return false;
        out = words_[next_++];
        return true;
    }
    template <typename T>
    bool Number(T& out) {
        if (!More()) return false;
        if (!Parse(words_[next_], out)) return ok_ = false;
        ++next_;
        return true;
    }
    void Fail() { ok_ = false; }
    // Reports the value when a word did not convert or words are left over.
    void Done() {
        if (!ok_ || next_ < words_.size()) ReportIllegal(record_, row_);
    }
    static void ReportIllegal(RIF_RECORD& record, const RIF_VARIABLE& row) {
        record.Report(mv::StringPrintf("illegal value for variable '%s'\n", row.name),
                      row.lines.empty() ? 0 : row.lines.back());
    }

private:
    static bool Parse(const std::string& w, uint16_t& v) { return ParseUnsigned(w, v); }
    static bool Parse(const std::string& w, int16_t& v) { return ParseInteger(w, v); }
    static bool Parse(const std::string& w, float& v) { return ParseFloat(w, v); }
    RIF_RECORD& record_;
    const RIF_VARIABLE& row_;
    std::vector<std::string> words_;
    size_t next_ = 0;
    bool ok_ = true;
};

// Continuation marks in place of a backslash followed by white space and of
// one that ends the text (a continuation the file ends in); with
// `cut_comment`, the text ends at its first "#".
void MarkContinuations(std::string& text, bool cut_comment) {
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && (i + 1 == text.size() || IsWhite(text[i + 1]))) {
            text[i] = kRifContinuationMark;
            ++i;
        } else if (text[i] == '#' && cut_comment) {
            text.resize(i);
            break;
        }
    }
}

// Drops continuation marks, reduces every run of white space to its first
// character (a line break becomes a blank) and removes white space at the
// ends.
std::string CleanValue(const std::string& raw) {
    std::string out;
    out.reserve(raw.size());
    bool in_space = false;
    for (char c : raw) {
        if (c == kRifContinuationMark) continue;
        if (IsWhite(c)) {
            if (!in_space) out += (c == '\t' ? '\t' : ' ');
            in_space = true;
        } else {
            out += c;
            in_space = false;
        }
    }
    while (!out.empty() && IsWhite(out.back())) out.pop_back();
    // A value that begins on a continued line begins after its blank.
    if (!out.empty() && IsWhite(out[0])) out.erase(0, 1);
    return out;
}

// The name as a message shows it: at most 31 characters.
std::string ShownName(const std::string& name) { return name.substr(0, kNameSize - 1); }

void AddFiles(RIF_RECORD& record, RIF_VARIABLE& row, void (RIF_RECORD::*add)(const std::string&),
              bool skip_own_path) {
    JoinValues(row);
    const std::string own = mv::ToSlashes(record.path);
    for (const std::string& word : Words(row.values.front())) {
        // The writer adds the file's own path as an object; it is not kept.
        if (skip_own_path && !own.empty() && mv::ToSlashes(word) == own) continue;
        (record.*add)(word);
    }
}

void ParseZone(RIF_RECORD& record, const RIF_VARIABLE& row) {
    FIELDS f(record, row, SingleValue(row, record));
    std::string word;
    f.Word(word);
    const char c =
        word.empty() ? '\0' : static_cast<char>(std::toupper(static_cast<unsigned char>(word[0])));
    if (c != 'I' && c != 'E') f.Fail();
    // The box is stored xmin, ymin, zmin, xmax, ymax, zmax; the file gives
    // xmin, xmax, ymin, ymax, zmin, zmax.
    static const int kOrder[6] = {0, 3, 1, 4, 2, 5};
    int read = 0;
    for (int i = 0; i < 6 && f.Number(record.zone_box[kOrder[i]]); ++i) ++read;
    record.zone_given = read > 0 ? 1 : 0;
    record.zone_interior = c == 'I' ? 1 : 0;
    f.Done();
}

void ParseResolution(RIF_RECORD& record, const RIF_VARIABLE& row) {
    FIELDS f(record, row, SingleValue(row, record));
    if (f.Number(record.x_resolution) && !f.More()) {
        record.y_resolution = record.x_resolution;  // one number: a square picture
    } else {
        (void)(f.Number(record.y_resolution) && f.Number(record.pixel_aspect));
    }
    f.Done();
}

void ParseUp(RIF_RECORD& record, const RIF_VARIABLE& row) {
    record.up_axis = SingleValue(row, record);
    std::string& up = record.up_axis;
    const size_t letter = (up[0] == '+' || up[0] == '-') ? 1 : 0;
    if (letter < up.size())
        up[letter] = static_cast<char>(std::toupper(static_cast<unsigned char>(up[letter])));
}

void ParseReport(RIF_RECORD& record, const RIF_VARIABLE& row) {
    FIELDS f(record, row, SingleValue(row, record));
    if (f.Number(record.report_interval)) f.Word(record.report_file);
    f.Done();
}

void ParseTurbidity(RIF_RECORD& record, const RIF_VARIABLE& row) {
    FIELDS f(record, row, SingleValue(row, record));
    for (float& month : record.turbidity)
        if (!f.Number(month)) break;
    f.Done();
}

void ParseSchedule(RIF_RECORD& record, const RIF_VARIABLE& row) {
    FIELDS f(record, row, SingleValue(row, record));
    (void)(f.Number(record.workmode) && f.Number(record.weekend) && f.Number(record.workdays) &&
           f.Number(record.firstday) && f.Number(record.starttime) && f.Number(record.stoptime) &&
           f.Number(record.useholidays));
    f.Done();
}

void ParseLighting(RIF_RECORD& record, const RIF_VARIABLE& row) {
    FIELDS f(record, row, SingleValue(row, record));
    (void)(f.Number(record.lampcontrol) && f.Number(record.taskillum) &&
           f.Number(record.totalpower) && f.Number(record.lumeff) && f.Number(record.baseload));
    f.Done();
}

void ParseShading(RIF_RECORD& record, const RIF_VARIABLE& row) {
    record.useshading = 1;
    FIELDS f(record, row, SingleValue(row, record));
    (void)(f.Number(record.shadingtype) && f.Number(record.shadecoeff));
    f.Done();
}

void ParseRefPoints(RIF_RECORD& record, const RIF_VARIABLE& row) {
    const std::string value = SingleValue(row, record);
    const std::vector<std::string> words = Words(value);
    uint16_t count = 0;
    if (!ParseUnsigned(words[0], count) || count > kRifMaxRefPoints) {
        FIELDS::ReportIllegal(record, row);  // the record holds 25 points at most
        return;
    }
    record.ref_point_count = count;
    if (count == 0) {
        if (words.size() > 1) FIELDS::ReportIllegal(record, row);
        return;
    }
    // A count of 25 stands for every node of the work surface: its node
    // list, when a file gives one, is not read.
    const bool all = count == kRifMaxRefPoints;
    const size_t nodes = all ? 0 : count;
    uint16_t surface = 0;
    const bool has_surface = words.size() > 1 && ParseUnsigned(words[1], surface);
    if (has_surface)
        for (RIF_REF_POINT& p : record.ref_points) p.work_surface = surface;
    bool ok = has_surface && (words.size() == 2 + nodes || (all && words.size() == 2u + count));
    for (size_t i = 0; i < nodes && 2 + i < words.size(); ++i) {
        if (!ParseUnsigned(words[2 + i], record.ref_points[i].node)) {
            ok = false;
            break;
        }
    }
    if (!ok) FIELDS::ReportIllegal(record, row);
}

bool IsNumber(const std::string& word) {
    float unused;
    return ParseFloat(word, unused);
}

std::string Join(const std::vector<std::string>& words, size_t from, size_t to) {
    std::string out;
    for (size_t i = from; i < to; ++i) {
        if (!out.empty()) out += ' ';
        out += words[i];
    }
    return out;
}

void AppendOption(std::string& options, const std::string& word) {
    if (!options.empty()) options += ' ';
    options += word;
}

// Reads up to n numbers after words[i] into values; gives how many.
size_t ReadNumbers(const std::vector<std::string>& words, size_t& i, float* values, size_t n) {
    size_t read = 0;
    while (read < n && i + 1 < words.size() && ParseFloat(words[i + 1], values[read])) {
        ++read;
        ++i;
    }
    return read;
}

// A view option with a field of the view: the field, its count of numbers
// and its bit in `given`; no field for other words.
struct VIEW_PARAMETER {
    float* field;
    size_t count;
    uint16_t bit;
};

VIEW_PARAMETER ViewParameter(RIF_VIEW_ITEM& v, const std::string& w) {
    if (w == "-vp") return {v.vp, 3, RIF_VIEW_VP};
    if (w == "-vd") return {v.vd, 3, RIF_VIEW_VD};
    if (w == "-vu") return {v.vu, 3, RIF_VIEW_VU};
    if (w == "-vh") return {&v.vh, 1, RIF_VIEW_VH};
    if (w == "-vv") return {&v.vv, 1, RIF_VIEW_VV};
    if (w == "-vs") return {&v.vs, 1, RIF_VIEW_VS};
    if (w == "-vl") return {&v.vl, 1, RIF_VIEW_VL};
    return {nullptr, 0, 0};
}

// The parts of the first pass that work on one logical line.
void TakeLine(RIF_RECORD& record, RIF_VARIABLE_TABLE& table, RIF_LINE& line) {
    if (line.too_long) {
        record.Report(mv::StringPrintf("line longer than %zu characters\n", kRifLineSize - 1),
                      line.line);
        ++record.status;
        return;
    }
    if (line.binary) {
        record.Report("line holds binary data\n", line.line);
        ++record.status;
        return;
    }
    std::string& text = line.text;
    if (IsDirectiveLine(text)) {
        // A directive: its text after the directive, comment and all.
        record.energy_link = 1;
        std::string rest = text.substr(kDirectiveLength + 1);
        MarkContinuations(rest, false);
        SetVariable(record, table, rest, line.line);
        return;
    }
    MarkContinuations(text, true);
    SetVariable(record, table, text, line.line);
}

void SecondPass(RIF_RECORD& record, RIF_VARIABLE_TABLE& table) {
    for (int r = 0; r < RIF_VARIABLE_COUNT; ++r) {
        RIF_VARIABLE& row = table.rows[r];
        if (row.assign_count() == 0) continue;
        switch (r) {
        case RIF_VAR_OBJECTS:
            AddFiles(record, row, &RIF_RECORD::AddObject, true);
            break;
        case RIF_VAR_SCENE:
            AddFiles(record, row, &RIF_RECORD::AddScene, false);
            break;
        case RIF_VAR_MATERIALS:
            AddFiles(record, row, &RIF_RECORD::AddMaterial, false);
            break;
        case RIF_VAR_ILLUM:
            AddFiles(record, row, &RIF_RECORD::AddIllum, false);
            break;
        case RIF_VAR_MKILLUM:
        case RIF_VAR_RENDER:
        case RIF_VAR_OCONV:
        case RIF_VAR_PFILT: {
            JoinValues(row);
            std::string* field = r == RIF_VAR_MKILLUM  ? &record.mkillum_options
                                 : r == RIF_VAR_RENDER ? &record.render_options
                                 : r == RIF_VAR_OCONV  ? &record.oconv_options
                                                       : &record.pfilt_options;
            *field = row.values.front();
            break;
        }
        case RIF_VAR_VIEW:
            for (int n = 0; n < row.assign_count(); ++n) ParseView(record, row, n);
            break;
        case RIF_VAR_ZONE:
            ParseZone(record, row);
            break;
        case RIF_VAR_QUALITY:
            record.quality = QualityValue(row, record);
            break;
        case RIF_VAR_DETAIL:
            record.detail = QualityValue(row, record);
            break;
        case RIF_VAR_VARIABILITY:
            record.variability = QualityValue(row, record);
            break;
        case RIF_VAR_OCTREE:
            record.octree_file = SingleValue(row, record);
            break;
        case RIF_VAR_PICTURE:
            record.picture_file = SingleValue(row, record);
            break;
        case RIF_VAR_AMBFILE:
            record.ambient_file = SingleValue(row, record);
            break;
        case RIF_VAR_OPTFILE:
            record.option_file = SingleValue(row, record);
            break;
        case RIF_VAR_EXPOSURE:
            record.exposure = SingleValue(row, record);
            break;
        case RIF_VAR_RESOLUTION:
            ParseResolution(record, row);
            break;
        case RIF_VAR_UP:
            ParseUp(record, row);
            break;
        case RIF_VAR_INDIRECT: {
            FIELDS f(record, row, SingleValue(row, record));
            f.Number(record.indirect);
            f.Done();
            break;
        }
        case RIF_VAR_PENUMBRAS:
            record.penumbras = BooleanValue(row, record);
            break;
        case RIF_VAR_REPORT:
            ParseReport(record, row);
            break;
        case RIF_VAR_LOCATION:
            ParseLocation(record, row);
            break;
        case RIF_VAR_TURBIDITY:
            ParseTurbidity(record, row);
            break;
        case RIF_VAR_WORKSURFACE:
            record.work_surfaces = row.values;
            break;
        case RIF_VAR_WORKTIME_SCHEDULE:
            ParseSchedule(record, row);
            break;
        case RIF_VAR_LIGHTING_SYS:
            ParseLighting(record, row);
            break;
        case RIF_VAR_SHADING_SYS:
            ParseShading(record, row);
            break;
        case RIF_VAR_SUNSHINE_PROB:
            record.sunshine_file = SingleValue(row, record);
            break;
        case RIF_VAR_HOLIDAYS:
            record.holidays_file = SingleValue(row, record);
            break;
        case RIF_VAR_REF_POINTS:
            ParseRefPoints(record, row);
            break;
        }
    }
}

}  // namespace

bool IsDirectiveLine(const std::string& line) {
    return line.size() > kDirectiveLength && line.compare(0, kDirectiveLength, kDirective) == 0 &&
           IsWhite(line[kDirectiveLength]);
}

bool ReadContinuedLine(RIF_LINE& line, size_t size, RIF_TEXT_STREAM& stream) {
    line = RIF_LINE();
    line.line = stream.line + 1;
    const std::string& t = stream.text;
    if (stream.pos >= t.size()) return false;
    size_t physical = 0;  // characters of the current physical line
    while (stream.pos < t.size()) {
        const char c = t[stream.pos++];
        if (c == '\r') continue;
        if (c == 0x1A) {  // Ctrl-Z: the end of a DOS text file
            stream.pos = t.size();
            return !line.text.empty();
        }
        if (c == '\n') {
            ++stream.line;
            if (!line.text.empty() && line.text.back() == '\\') {
                line.text += '\n';
                physical = 0;
                continue;
            }
            return true;
        }
        if (physical + 1 >= size) {
            // Too long: skip the rest of this physical line and of the
            // lines it continues into.
            line.too_long = true;
            char last = c;
            while (stream.pos < t.size()) {
                const char d = t[stream.pos++];
                if (d == '\r') continue;
                if (d == '\n') {
                    ++stream.line;
                    if (last != '\\') break;
                }
                last = d;
            }
            return true;
        }
        line.text += c;
        ++physical;
        if (IsBinary(static_cast<unsigned char>(c))) line.binary = true;
    }
    return true;
}

void SetVariable(RIF_RECORD& record, RIF_VARIABLE_TABLE& table, const std::string& text, int line) {
    // A continuation mark counts as white space around the name.
    auto blank = [&](size_t k) { return IsWhite(text[k]) || text[k] == kRifContinuationMark; };
    size_t i = 0;
    while (i < text.size() && blank(i)) ++i;
    const size_t start = i;
    while (i < text.size() && text[i] != '\0' && !blank(i) && text[i] != '=') ++i;
    const std::string name = text.substr(start, i - start);
    if (name.empty()) return;
    while (i < text.size() && (blank(i) || text[i] == '=')) ++i;
    const std::string value = CleanValue(text.substr(i));
    if (value.empty()) {
        record.Report(mv::StringPrintf("warning - missing value for variable '%s'\n",
                                       ShownName(name).c_str()),
                      line);
        ++record.status;
        return;
    }
    const int row = name.size() < kNameSize ? MatchVariable(name) : -1;
    if (row < 0) {
        record.Report(mv::StringPrintf("unknown variable '%s'\n", ShownName(name).c_str()), line);
        ++record.status;
        return;
    }
    try {
        table.rows[row].values.push_back(value);
        table.rows[row].lines.push_back(line);
    } catch (const std::bad_alloc&) {
        record.Report("error - can't allocate memory for rif-file\n", line);
    }
}

void ParseView(RIF_RECORD& record, const RIF_VARIABLE& row, int n) {
    const std::string* value = NthValue(row, n);
    if (!value) return;
    const std::vector<std::string> words = Words(*value);
    if (words.empty()) return;
    RIF_VIEW_ITEM* view = new (std::nothrow) RIF_VIEW_ITEM();
    if (!view) {
        record.ShowError("Can't allocate memory for view!");
        return;
    }
    size_t i = 0;
    if (words[0][0] != '-') {
        view->view_name = words[0];
        i = 1;
    } else {
        view->view_name = std::to_string(n + 1);
    }
    view->given = 0;
    bool bad = false;
    size_t file_at = words.size();
    for (size_t k = i; k + 1 < words.size(); ++k) {
        if (words[k] == "-vf") {
            file_at = k;
            break;
        }
    }
    if (file_at < words.size()) {
        // From a view file: the other words stay as they are, so that the
        // overrides after the file keep their place.
        view->view_kind = 2;
        view->view_file = words[file_at + 1];
        view->view_options = Join(words, i, file_at);
        const std::string after = Join(words, file_at + 2, words.size());
        if (!after.empty()) AppendOption(view->view_options, after);
    } else {
        for (; i < words.size(); ++i) {
            const std::string& w = words[i];
            const char* letter = w.size() == 4 && w.compare(0, 3, "-vt") == 0
                                     ? std::strchr(kRifViewTypes, w[3])
                                     : nullptr;
            const VIEW_PARAMETER p = ViewParameter(*view, w);
            if (letter) {
                view->view_type = static_cast<uint16_t>(letter - kRifViewTypes);
                view->given |= RIF_VIEW_VT;
            } else if (p.field && i + 1 < words.size() && IsNumber(words[i + 1])) {
                if (ReadNumbers(words, i, p.field, p.count) < p.count) bad = true;
                view->given |= p.bit;
            } else if (p.field) {
                bad = true;  // a view parameter without its numbers is dropped
            } else {
                // Options the record has no field for, with their values.
                if (w == "-vf") bad = true;
                AppendOption(view->view_options, w);
            }
        }
        view->view_kind = (view->given & (RIF_VIEW_VP | RIF_VIEW_VD)) ? 1 : 0;
    }
    if (bad) FIELDS::ReportIllegal(record, row);
    record.AddView(view);
}

void ParseLocation(RIF_RECORD& record, const RIF_VARIABLE& row) {
    const std::vector<std::string> words = Words(SingleValue(row, record));
    bool bad = false;
    for (size_t i = 0; i < words.size(); ++i) {
        const std::string& w = words[i];
        float* field = nullptr;
        if (w.size() >= 2 && w[0] == '-') {
            field = w[1] == 'a'   ? &record.latitude
                    : w[1] == 'o' ? &record.longitude
                    : w[1] == 'm' ? &record.meridian
                    : w[1] == 'g' ? &record.ground_reflectance
                                  : nullptr;
        }
        if (!field) {
            bad = true;
            continue;
        }
        if (i + 1 < words.size() && ParseFloat(words[i + 1], *field))
            ++i;
        else
            bad = true;
    }
    if (bad) FIELDS::ReportIllegal(record, row);
}

void ReadControlData(RIF_RECORD& record, const std::string& bytes) {
    record.status = 1;  // one more for every line that cannot be read
    RIF_VARIABLE_TABLE table;
    RIF_TEXT_STREAM stream(bytes);
    RIF_LINE line;
    while (record.status < 3 && ReadContinuedLine(line, kRifLineSize, stream))
        TakeLine(record, table, line);
    if (record.status >= 3) {
        record.Report(mv::StringPrintf("Hhm...Seems, that %s is not a Rad Input File...",
                                       record.path.c_str()));
        return;
    }
    SecondPass(record, table);
    record.description = DescriptionOfText(bytes);
    record.status = 0;
}

std::string DescriptionOfText(const std::string& bytes) {
    std::string description;
    size_t pos = 0;
    const size_t end = std::min(bytes.size(), bytes.find('\x1A'));
    while (pos < end) {
        std::string line;
        while (pos < end && bytes[pos] != '\n' && line.size() < kDescriptionLineSize - 1) {
            if (bytes[pos] != '\r') line += bytes[pos];
            ++pos;
        }
        if (pos < end && bytes[pos] == '\n') ++pos;
        if (line.empty() || line[0] != '#') return description;
        bool binary = false;
        for (char c : line) binary = binary || IsBinary(static_cast<unsigned char>(c));
        if (IsDirectiveLine(line) || binary) continue;
        if (description.size() + line.size() + 1 > kDescriptionSize) return description;
        description += line;
        description += '\n';
    }
    return "";  // the text ended inside its leading comments
}

std::string ReadDescription(const std::string& path) {
    std::string bytes;
    if (!mv::ReadFileBytes(mv::ResolveOrSame(path), bytes)) return "";
    return DescriptionOfText(bytes);
}
