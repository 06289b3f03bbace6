#include "shell/core/modeller.h"

#include <unistd.h>

#include "common/paths.h"
#include "common/process.h"
#include "common/textfile.h"
#include "shell/core/globals.h"
#include "shell/core/message_boxes.h"
#include "shell/core/runners.h"

std::string ModellerMacroText(const std::string& model_file, const std::string& mapping_file) {
    const bool model = !model_file.empty();
    const bool mapping = !mapping_file.empty();
    std::string text = model && mapping ? "-4\r\n3\r\n" : model ? "-4\r\n2\r\n" : "-4\r\n1\r\n";
    text += "615," + start_dir + "," + model_dir + "\r\n";
    if (model) text += "602," + model_file + "\r\n";
    if (mapping) text += "605," + mapping_file;
    return text;
}

int WriteModellerMacro(const std::string& model_file, const std::string& mapping_file) {
    std::string path = mv::JoinPath(model_dir, "mirtova.mac");
    return mv::WriteFileAtomic(path, ModellerMacroText(model_file, mapping_file)) ? 0 : -1;
}

int WriteModellerMacro(const char* model_file, const char* mapping_file) {
    return WriteModellerMacro(std::string(model_file ? model_file : ""),
                              std::string(mapping_file ? mapping_file : ""));
}

int StartModeller(UI_WINDOW_OBJECT* owner, const std::string& model_file,
                  const std::string& mapping_file) {
    (void)owner;
    WriteModellerMacro(model_file, mapping_file);
    if (!model_dir.empty() && ::chdir(model_dir.c_str()) == 0) {
        // gelvix lives in the model directory and is run from there by its full path.
        std::string gelvix = mv::JoinPath(model_dir, "gelvix");
        if (gelvix[0] != '/') gelvix = mv::JoinPath(mv::CurrentDirectory(), "gelvix");
        if (mv::FindProgram(gelvix, "").empty())
            ShowErrorBox(ProgramNotFoundText("gelvix", {model_dir}));
        else
            CommandLineRunner().Run(RUN_TEXT_SCREEN,
                                    [&] { return mv::RunProgram(gelvix, "gelvix", {}); });
    } else {
        ShowErrorBox(ProgramNotFoundText("gelvix", {model_dir}));
    }
    if (!start_dir.empty() && ::chdir(start_dir.c_str()) != 0) {
        // start_dir is gone: the current directory stays where it is.
    }
    return 0;
}

int StartModeller(UI_WINDOW_OBJECT* owner, const char* model_file, const char* mapping_file) {
    return StartModeller(owner, std::string(model_file ? model_file : ""),
                         std::string(mapping_file ? mapping_file : ""));
}
