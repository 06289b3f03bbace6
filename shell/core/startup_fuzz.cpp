// Fuzz harness of the preferences file reader: each input is a preferences
// file, loaded into a record that is saved and loaded again. A whole record
// whose command is terminated is written back byte for byte.
//
// fuzz-seeds: shell/core/testdata/*.ini
#include <cstdint>
#include <cstring>
#include <string>

#include "common/fuzz_dir.h"
#include "common/textfile.h"
#include "shell/core/globals.h"
#include "shell/core/startup.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const mv::FuzzDir dir("mvshell_startup");
    ini_path = dir.PutInput("mirtova2.ini", data, size);
    if (ini_path.empty()) return 0;
    PREFERENCES_RECORD record;
    if (LoadPreferences(record) != 0) return 0;
    // The command is always a terminated text.
    if (!std::memchr(record.editor_command, '\0', sizeof record.editor_command)) __builtin_trap();
    if (SavePreferences(record) != 0) return 0;
    std::string saved;
    if (!mv::ReadFileBytes(ini_path, saved)) return 0;
    if (size == kPreferencesFileSize && std::memchr(data + 2, '\0', size - 2) &&
        saved != std::string(reinterpret_cast<const char*>(data), size))
        __builtin_trap();
    PREFERENCES_RECORD again;
    LoadPreferences(again);
    if (EncodePreferences(again) != saved) __builtin_trap();
    return 0;
}
