#include "shell/core/dxf_import.h"

#include "common/process.h"
#include "common/textfile.h"

const char* const kDxfConverter = "korbest";

std::string DxfOptionsText(int x_resolution, int y_resolution, bool save_mapping,
                           bool use_mapping) {
    std::string text = mv::StringPrintf("-x %i -y %i", x_resolution, y_resolution);
    if (save_mapping) text += " -m";
    if (use_mapping) text += " -n";
    return text;
}

std::vector<std::string> KorbestArguments(const std::string& options_text,
                                          const std::string& dxf_path) {
    std::vector<std::string> args = mv::SplitWords(options_text);
    args.push_back(dxf_path);
    return args;
}
