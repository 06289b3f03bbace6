#include "shell/radiance/rif_variables.h"

#include <cctype>
#include <cstring>

#include "common/textfile.h"
#include "shell/radiance/rif_record.h"

namespace {

struct VARIABLE_NAME {
    const char* name;
    int min_length;
};

const VARIABLE_NAME kNames[RIF_VARIABLE_COUNT] = {
    {"objects", 3},      {"scene", 3},       {"materials", 3},
    {"illum", 3},        {"mkillum", 3},     {"render", 3},
    {"oconv", 3},        {"pfilt", 2},       {"view", 2},
    {"ZONE", 2},         {"QUALITY", 3},     {"OCTREE", 3},
    {"PICTURE", 3},      {"AMBFILE", 3},     {"OPTFILE", 3},
    {"EXPOSURE", 3},     {"RESOLUTION", 3},  {"UP", 2},
    {"INDIRECT", 3},     {"DETAIL", 3},      {"PENUMBRAS", 3},
    {"VARIABILITY", 3},  {"REPORT", 3},      {"LOCATION", 3},
    {"TURBIDITY", 3},    {"worksurface", 5}, {"WORKTIME_SCHEDULE", 5},
    {"LIGHTING_SYS", 5}, {"SHADING_SYS", 4}, {"SUNSHINE_PROB", 4},
    {"HOLIDAYS", 3},     {"REF_POINTS", 3},
};

// Whether the value is a prefix of the word, without regard to case.
bool PrefixOf(const std::string& value, const char* word) {
    if (value.empty() || value.size() > std::strlen(word)) return false;
    for (size_t i = 0; i < value.size(); ++i)
        if (std::toupper(static_cast<unsigned char>(value[i])) != word[i]) return false;
    return true;
}

int LastLine(const RIF_VARIABLE& row) { return row.lines.empty() ? 0 : row.lines.back(); }

}  // namespace

RIF_VARIABLE_TABLE::RIF_VARIABLE_TABLE() {
    for (int i = 0; i < RIF_VARIABLE_COUNT; ++i) {
        rows[i].name = kNames[i].name;
        rows[i].min_length = kNames[i].min_length;
    }
}

int MatchVariable(const std::string& name) {
    for (int i = 0; i < RIF_VARIABLE_COUNT; ++i) {
        const size_t length = std::strlen(kNames[i].name);
        if (name.size() >= static_cast<size_t>(kNames[i].min_length) && name.size() <= length &&
            name.compare(0, name.size(), kNames[i].name, name.size()) == 0)
            return i;
    }
    return -1;
}

const std::string* NthValue(const RIF_VARIABLE& row, int n) {
    if (n < 0 || n >= row.assign_count()) return nullptr;
    return &row.values[static_cast<size_t>(n)];
}

void JoinValues(RIF_VARIABLE& row) {
    if (row.assign_count() < 2) return;
    std::string joined;
    for (const std::string& v : row.values) {
        if (!joined.empty()) joined += ' ';
        joined += v;
    }
    const int first_line = row.lines.front();
    row.values.assign(1, joined);
    row.lines.assign(1, first_line);
}

std::string SingleValue(const RIF_VARIABLE& row, const RIF_RECORD& record) {
    if (row.values.empty()) return "";
    const std::string& last = row.values.back();
    if (row.assign_count() > 1) {
        const int line = LastLine(row);
        record.Report(
            mv::StringPrintf("warning - multiple assignment of variable '%s'\n", row.name), line);
        record.Report(
            mv::StringPrintf("info: last value for variable %s is %s\n", row.name, last.c_str()),
            line);
    }
    return last;
}

uint16_t QualityValue(const RIF_VARIABLE& row, const RIF_RECORD& record) {
    const std::string v = SingleValue(row, record);
    if (PrefixOf(v, "LOW")) return 0;
    if (PrefixOf(v, "MEDIUM")) return 1;
    if (PrefixOf(v, "HIGH")) return 2;
    record.Report(mv::StringPrintf("illegal value for qualitative variable '%s'\n", row.name),
                  LastLine(row));
    return 0;
}

int16_t BooleanValue(const RIF_VARIABLE& row, const RIF_RECORD& record) {
    const std::string v = SingleValue(row, record);
    if (PrefixOf(v, "TRUE")) return 1;
    if (PrefixOf(v, "FALSE")) return 0;
    record.Report(mv::StringPrintf("illegal value for boolean variable '%s'\n", row.name),
                  LastLine(row));
    return 0;
}
