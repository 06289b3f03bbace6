#include "shell/core/material_database.h"

#include <cmath>

#include "common/paths.h"
#include "common/textfile.h"
#include "shell/core/element_types.h"

bool MATERIAL_RECORD::HasRadianceText() const {
    for (const std::string& l : radiance_lines)
        if (l.find_first_not_of(" \t") != std::string::npos) return true;
    return false;
}

std::vector<std::string> MaterialDatabase::Names() const {
    std::vector<std::string> names;
    names.reserve(records.size());
    for (const MATERIAL_RECORD& r : records) names.push_back(r.name);
    return names;
}

const MATERIAL_RECORD* MaterialDatabase::Find(std::string_view name) const {
    for (const MATERIAL_RECORD& r : records)
        if (same_str(r.name, name)) return &r;
    return nullptr;
}

namespace {

// The first blank-delimited word after the "#" of a head line.
std::string HeadWord(const std::string& line) {
    size_t b = line.find_first_not_of(" \t", 1);
    if (b == std::string::npos) return "";
    size_t e = line.find_first_of(" \t", b);
    return line.substr(b, e == std::string::npos ? std::string::npos : e - b);
}

// The four values of a daylight data line into the record; "" or the fault.
std::string ReadDaylightData(const std::string& line, MATERIAL_RECORD& r) {
    mv::TextScanner s(std::string_view(line).substr(1));
    double v[4];
    for (double& x : v)
        if (!s.Float(x))
            return "the daylight data line should hold four numbers: reflectance, "
                   "transmittance, glazing type and alfa";
    if (v[0] < 0 || v[0] > 1) return "the reflectance is not between 0 and 1";
    if (v[1] < 0 || v[1] > 1) return "the transmittance is not between 0 and 1";
    if (v[2] != std::floor(v[2]) || v[2] < 0 || v[2] > 3)
        return "the glazing type is not 0, 1, 2 or 3";
    r.has_daylight_data = true;
    r.reflectance = static_cast<float>(v[0]);
    r.transmittance = static_cast<float>(v[1]);
    r.glazing_type = static_cast<float>(v[2]);
    r.alfa = static_cast<float>(v[3]);
    return "";
}

}  // namespace

int ParseMaterialDatabase(std::string_view text, MaterialDatabase& out, mv::TextFileError* error) {
    MaterialDatabase db;
    mv::LineReader lines{std::string(text)};
    std::string line;
    // Set while the line just read is the first after a head.
    bool after_head = false;
    auto fail = [&](const std::string& reason) {
        if (error) {
            *error = mv::TextFileError();
            error->line = lines.LineNumber();
            error->reason = reason;
        }
        return kDatabaseDamaged;
    };
    while (lines.Next(line)) {
        if (mv::FirstBinaryLine(line)) return fail("a control character: this is not a text file");
        const bool was_after_head = after_head;
        after_head = false;
        if (line.empty() || line[0] != '#') {
            if (!db.records.empty()) db.records.back().radiance_lines.push_back(line);
            continue;
        }
        const std::string word = HeadWord(line);
        if (mv::IsNumberText(word)) {
            if (!was_after_head) return fail("a number stands where a material name belongs");
            std::string fault = ReadDaylightData(line, db.records.back());
            if (!fault.empty()) return fail(fault);
            continue;
        }
        if (word.empty()) return fail("a record head without a material name");
        MATERIAL_RECORD r;
        r.name = word;
        r.line = lines.LineNumber();
        db.records.push_back(std::move(r));
        after_head = true;
    }
    out = std::move(db);
    return kDatabaseOk;
}

int ReadMaterialDatabase(const std::string& path, MaterialDatabase& db, mv::TextFileError* error) {
    return mv::ReadNamedFile(path, error, kDatabaseCannotOpen,
                             [&](const std::string& text, mv::TextFileError* e) {
                                 return ParseMaterialDatabase(text, db, e);
                             });
}
