// Start of the CAD modeller with its macro file mirtova.mac.
#pragma once
#include <string>

class UI_WINDOW_OBJECT;

// Writes model_dir + "/mirtova.mac": "-4", the mode (3 model and mapping,
// 2 model only, 1 otherwise), "615,start_dir,model_dir", then "602,model"
// and "605,mapping" (no line end after it) for the files given; CR LF line
// ends. An empty name means no file. Gives 0, or -1 when it cannot be written.
int WriteModellerMacro(const std::string& model_file, const std::string& mapping_file);
int WriteModellerMacro(const char* model_file, const char* mapping_file);  // null: none

// The text WriteModellerMacro writes.
std::string ModellerMacroText(const std::string& model_file, const std::string& mapping_file);

// Writes the macro file, enters model_dir and, only when that succeeds, runs
// model_dir + "/gelvix" there with RUN_TEXT_SCREEN (the command-line runner);
// then changes to start_dir, whatever the current directory was. Gives 0.
// When gelvix is not there (or model_dir cannot be entered) nothing is run
// and an error box says so, naming model_dir.
int StartModeller(UI_WINDOW_OBJECT* owner, const std::string& model_file = {},
                  const std::string& mapping_file = {});
int StartModeller(UI_WINDOW_OBJECT* owner, const char* model_file, const char* mapping_file);
