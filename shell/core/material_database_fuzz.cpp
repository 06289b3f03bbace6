// Fuzzing the material-database reader.
//
// fuzz-seeds: install/data/material.dat
// fuzz-dict: testdata/fuzz/numbers.dict
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "shell/core/material_database.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    MaterialDatabase db;
    mv::TextFileError error;
    if (ParseMaterialDatabase(text, db, &error) != kDatabaseOk) {
        if (error.line <= 0 || error.reason.empty()) std::abort();
        return 0;
    }
    for (const std::string& name : db.Names())
        if (name.empty() || db.Find(name) == nullptr) std::abort();
    return 0;
}
