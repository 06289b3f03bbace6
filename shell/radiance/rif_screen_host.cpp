#include "shell/radiance/rif_screen_host.h"

#include <memory>
#include <new>

#include "common/process.h"
#include "kit/managers.h"
#include "kit/messages.h"
#include "shell/core/dialog.h"
#include "shell/core/globals.h"
#include "shell/core/message_boxes.h"
#include "shell/core/runners.h"
#include "shell/radiance/rif_main_window.h"
#include "shell/radiance/rif_start_program_dialogs.h"

namespace {

// The views a file has, as one line of the view-name window.
std::string ViewList(const std::vector<std::string>& views) {
    constexpr size_t kWidth = 50;
    if (views.empty()) return "The file has no views.";
    std::string line = "Views:";
    for (const std::string& view : views) line += " " + view;
    return line.size() > kWidth ? line.substr(0, kWidth - 3) + "..." : line;
}

}  // namespace

void RIF_SCREEN_HOST::Report(const std::string& text, int line) {
    ShowErrorBox(RifReportText(text, line));
}

void RIF_SCREEN_HOST::ShowError(const std::string& text) { ShowErrorBox(text); }

void RIF_SCREEN_HOST::ShowWarning(const std::string& text) { ShowWarningBox(text); }

int RIF_SCREEN_HOST::AskYesNoCancel(const std::string& title, const std::string& text,
                                    int default_button) {
    UI_MESSAGE_WINDOW question(title, "", BUTTON_YES | BUTTON_NO | BUTTON_CANCEL, default_button,
                               text);
    return question.WaitForAnswer();
}

bool RIF_SCREEN_HOST::AskProgramOptions(RIF_OPTIONS_DIALOG dialog, RIF_PROGRAM_OPTIONS& options) {
    int16_t code = 0;
    options = RIF_PROGRAM_OPTIONS();
    switch (dialog) {
    case RIF_TRANSFORM_OPTIONS:
    case RIF_FALSECOLOR_OPTIONS: {
        DLG_START_PRG_OPTIONS* d = dialog == RIF_TRANSFORM_OPTIONS ? window_.transform_options
                                                                   : window_.falsecolor_options;
        if (!d || d->Run() != ANSWER_OK) return false;
        d->GetTexts(code, options.options, options.output);
        return true;
    }
    case RIF_LUMINAIRE_OPTIONS:
    case RIF_DAYFACT_OPTIONS: {
        DLG_START_PRG_OPTIONS2* d =
            dialog == RIF_LUMINAIRE_OPTIONS ? window_.luminaire_options : window_.dayfact_options;
        if (!d || d->Run() != ANSWER_OK) return false;
        d->GetTexts(code, options.options);
        return true;
    }
    }
    return false;
}

bool RIF_SCREEN_HOST::AskViewName(const std::vector<std::string>& views, std::string& name) {
    std::unique_ptr<UI_DIALOG_SHELL> ask(new (std::nothrow) UI_DIALOG_SHELL("RIF_SELECTED_VIEW"));
    if (!ask || !ask->LoadedFromStorage()) return false;
    SetTextField(ask.get(), views.empty() ? "" : views.front(), "ID_RIF_VIEW_NAME");
    if (auto* list = ask->Get<UIW_PROMPT>("RIF_VIEW_NAMES")) list->SetText(ViewList(views));
    for (;;) {
        if (ask->Run() != ANSWER_OK) return false;
        name = GetTextField(ask.get(), "", "ID_RIF_VIEW_NAME");
        const size_t first = name.find_first_not_of(' ');
        name = first == std::string::npos
                   ? ""
                   : name.substr(first, name.find_last_not_of(' ') + 1 - first);
        if (!name.empty()) return true;
        ShowErrorBox("Please enter the name of the view to render.");
    }
}

std::string RIF_SCREEN_HOST::FindProgram(const std::string& name) {
    return mv::FindProgram(name, bin_dir);
}

std::vector<std::string> RIF_SCREEN_HOST::ProgramSearchPath() {
    return mv::ProgramSearchPath(bin_dir);
}

RIF_SPAWN_RESULT RIF_SCREEN_HOST::Spawn(const RIF_SPAWN_REQUEST& request) {
    RIF_SPAWN_RESULT result;
    const std::string path = FindProgram(request.program);
    mv::RunOptions options;
    options.stdout_path = request.stdout_path;
    options.cwd = request.cwd;
    if (request.keep_output) options.output_tail = &result.output;
    result.status = static_cast<int16_t>(SpawnRunner().Run(request.flags, [&] {
        if (path.empty()) return -1;
        return mv::RunProgram(path, request.program, request.args, options);
    }));
    return result;
}

void RIF_SCREEN_HOST::RunCommandLine(const std::string& command_line, uint16_t flags) {
    ::RunCommandLine(command_line, &window_, flags);
}

void RIF_SCREEN_HOST::ShowWaitPointer() {
    if (UI_KIT::input_manager) UI_KIT::input_manager->SetDeviceState(E_MOUSE, MOUSE_IMAGE_WAIT);
}
