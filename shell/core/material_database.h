// The material database (data/material.dat), shared by the shell and the
// converter. Records follow each other in the file:
//
//   #name ...            head: "#" and the material name (first word)
//   #r t type alfa       daylight data line (optional): reflectance,
//                        transmittance, glazing type (0 opaque, 1 glass,
//                        2 curtain, 3 diffusing) and alfa
//   void plastic name    Radiance definition (optional): every line up to
//   ...                  the next line that begins with "#"
//
// Lines before the first head are ignored.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "common/text_scan.h"

struct MATERIAL_RECORD {
    std::string name;
    bool has_daylight_data = false;
    float reflectance = 0;
    float transmittance = 0;
    float glazing_type = 0;
    float alfa = 0;
    std::vector<std::string> radiance_lines;  // as in the file
    int line = 0;                             // line of the head, from 1

    // The Radiance definition holds more than blank lines.
    bool HasRadianceText() const;
};

struct MaterialDatabase {
    std::vector<MATERIAL_RECORD> records;  // in file order

    // The record names in file order.
    std::vector<std::string> Names() const;
    // The first record whose name is same_str-equal to `name`, or nullptr.
    const MATERIAL_RECORD* Find(std::string_view name) const;
};

// Results of reading.
constexpr int kDatabaseOk = 0;
constexpr int kDatabaseDamaged = 1;
constexpr int kDatabaseCannotOpen = -1;

// Reads the database at `path` (found by its exact name, else without case):
// kDatabaseOk, kDatabaseDamaged (a head without a name or with a number for
// a name, a daylight data line without its four numbers or with a value
// outside its range, a control character) or kDatabaseCannotOpen. Only a
// clean reading changes `db`; otherwise `error` says where and why.
int ReadMaterialDatabase(const std::string& path, MaterialDatabase& db,
                         mv::TextFileError* error = nullptr);
// The same for text held in memory (CR LF or LF line ends).
int ParseMaterialDatabase(std::string_view text, MaterialDatabase& db,
                          mv::TextFileError* error = nullptr);
