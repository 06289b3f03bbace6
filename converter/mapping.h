// The mapping as the converter holds it: per-code tables filled from the
// shared mapping-file reader, and the type-word helpers of its checks.
#pragma once
#include <array>
#include <string>
#include <string_view>

#include "shell/core/mapping_file.h"

namespace vexor {

struct ConverterMapping {
    // Type word; for the Radiance target the material itself, except for
    // "work" entries. Empty: the code is not mapped.
    std::array<std::string, kMappingCodes> pitem;
    std::array<std::string, kMappingCodes> pmat;   // material string
    std::array<std::string, kMappingCodes> pdesc;  // description
    // Material values set by the material checks.
    std::array<float, kMappingCodes> pval1{};  // reflectance; -1 not yet defined
    std::array<float, kMappingCodes> pval2{};  // transmittance
    std::array<float, kMappingCodes> pval3{};  // maintenance factor
    std::array<float, kMappingCodes> pval4{};  // glazing thickness
    std::array<float, kMappingCodes> pval5{};  // glazing type: 1 glass, 2 curtain, 3 diffusing
    std::array<float, kMappingCodes> pval6{};  // alfa

    // Entry `entry` is a table index and is mapped.
    bool Mapped(int entry) const {
        return entry >= 0 && entry < kMappingCodes && !pitem[entry].empty();
    }
};

// The per-code tables of a mapping read for `target_program` (1 Radiance):
// pitem the type word of a typed entry; for the Radiance target every entry
// other than "work" gets its material in pitem. The values are cleared.
ConverterMapping TakeMapping(const MappingTable& table, int target_program);

// 1 for an element-type word (case and leading blanks aside), else 0.
int check_material_type(std::string_view word);

// The part of `word` before the first of `separators` into out; its length
// (0 when there is none).
int group(std::string_view word, std::string_view separators, std::string& out);

// The family of a type word: its part up to "_" or a blank ("Window" for
// "Window_A").
std::string TypeFamily(std::string_view type_word);

}  // namespace vexor
