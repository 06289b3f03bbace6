// The DXF import's converter run and the DXF mapping-file edit, without
// windows: the converter korbest gets the options and the drawing's path as
// its argument vector; the user's editor gets the mapping file's path.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "shell/core/runners.h"

// The converter and how it runs: on the text screen, then "pause".
extern const char* const kDxfConverter;  // "korbest"
constexpr uint16_t kDxfImportFlags = RUN_TEXT_SCREEN | RUN_PAUSE;
// The mapping-file edit: on the text screen (bit 0x04 has no effect).
constexpr uint16_t kEditMappingFlags = RUN_TEXT_SCREEN | 0x04;

// The converter's options: "-x X -y Y", then " -m" when the mapping is to be
// saved, then " -n" when it is to be used.
std::string DxfOptionsText(int x_resolution, int y_resolution, bool save_mapping, bool use_mapping);

// The converter's arguments: the words of the options text, then the path
// as one argument, whatever it holds.
std::vector<std::string> KorbestArguments(const std::string& options_text,
                                          const std::string& dxf_path);
