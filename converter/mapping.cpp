#include "converter/mapping.h"

#include "shell/core/element_types.h"

namespace vexor {

ConverterMapping TakeMapping(const MappingTable& table, int target_program) {
    ConverterMapping m;
    for (int code = 0; code < kMappingCodes; ++code) {
        const MAPPING_ENTRY& e = table[code];
        if (!e.used) continue;
        if (e.type != 0) m.pitem[code] = ElementTypeWord(e.type);
        m.pmat[code] = e.material;
        m.pdesc[code] = e.description;
        if (target_program == 1 && !same_str(m.pitem[code], "work")) m.pitem[code] = e.material;
    }
    return m;
}

int check_material_type(std::string_view word) { return FindElementType(word) != 0 ? 1 : 0; }

int group(std::string_view word, std::string_view separators, std::string& out) {
    out.assign(word.substr(0, word.find_first_of(separators)));
    return static_cast<int>(out.size());
}

std::string TypeFamily(std::string_view type_word) {
    std::string family;
    group(type_word, "_ ", family);
    return family;
}

}  // namespace vexor
