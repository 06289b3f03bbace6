#include "shell/core/globals.h"

std::string root_dir;
std::string model_dir;
std::string bin_dir;
std::string resource_path;
std::string ini_path;
std::string default_tex_path;
std::string default_def_path;
std::string start_dir;

int16_t daylight_shell_enabled = 1;
int16_t radiance_shell_enabled = 1;
int16_t delete_temp_files = 0;

const char* const version_title = "MIRTOVA  2.00.10 (debug)";

PREFERENCES_RECORD preferences;
