// Fuzzing the mapping-file reader: whatever it reads, the writer writes so
// that it reads back the same.
//
// fuzz-seeds: converter/testdata/*.tex install/data/*.tex
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "shell/core/mapping_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    MappingTable table = EmptyMappingTable();
    MappingFileError error;
    if (ParseMappingText(text, table, &error) != kMappingOk) {
        if (error.line <= 0 || error.reason.empty()) std::abort();
        return 0;
    }
    for (const MAPPING_ENTRY& e : table)
        if (e.used && !MappingEntryProblem(e).empty()) std::abort();
    MappingTable back = EmptyMappingTable();
    if (ParseMappingText(FormatMappingText(table), back) != kMappingOk || !(back == table))
        std::abort();
    return 0;
}
