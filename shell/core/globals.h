// Shell-wide installation paths, switches and preferences, set once at start-up.
#pragma once
#include <cstdint>
#include <string>

// Installation paths; built by the start-up from MIRTOVA (see startup.h).
extern std::string root_dir;          // MIRTOVA as it stands
extern std::string model_dir;         // root_dir + "/mod"
extern std::string bin_dir;           // root_dir + "/bin"
extern std::string resource_path;     // bin_dir + "/mvres.res"
extern std::string ini_path;          // bin_dir + "/mirtova2.ini"
extern std::string default_tex_path;  // root_dir + "/data/default.tex"
extern std::string default_def_path;  // root_dir + "/data/default.def"
extern std::string start_dir;         // current directory at start

// Shell switches: cleared by the options -r and -s.
extern int16_t daylight_shell_enabled;
extern int16_t radiance_shell_enabled;

// Removal of temporary files after child programs: off, and nothing sets it.
extern int16_t delete_temp_files;

extern const char* const version_title;  // "MIRTOVA  2.00.10 (debug)"

// The 130-byte preferences record of mirtova2.ini.
constexpr int kEditorCommandSize = 128;
struct PREFERENCES_RECORD {
    int16_t reserved = 0;
    char editor_command[kEditorCommandSize] = {'q'};  // zero-filled after "q"
};
extern PREFERENCES_RECORD preferences;
