#include "shell/daylight/shell_host.h"

#include "common/process.h"
#include "kit/managers.h"
#include "kit/messages.h"
#include "shell/core/globals.h"
#include "shell/core/message_boxes.h"
#include "shell/core/runners.h"
#include "shell/daylight/document.h"

void KV_SCREEN_HOST::ShowError(const std::string& text) { ShowErrorBox(text); }

void KV_SCREEN_HOST::ShowWarning(const std::string& text) { ShowWarningBox(text); }

void KV_SCREEN_HOST::ShowFileError(int16_t status, const std::string& text) {
    ShowFileErrorBox(status, text);
}

int KV_SCREEN_HOST::AskSaveChanges() {
    return AskYesNoCancel(kSaveQuestionTitle, kSaveQuestionText, BUTTON_YES);
}

int KV_SCREEN_HOST::AskYesNoCancel(const std::string& title, const std::string& text,
                                   int default_button) {
    UI_MESSAGE_WINDOW question(title, "", BUTTON_YES | BUTTON_NO | BUTTON_CANCEL, default_button,
                               text);
    return question.WaitForAnswer();
}

std::string KV_SCREEN_HOST::FindProgram(const std::string& name) {
    return mv::FindProgram(name, bin_dir);
}

KV_SPAWN_RESULT KV_SCREEN_HOST::Spawn(const KV_SPAWN_REQUEST& request) {
    KV_SPAWN_RESULT result;
    const std::string path = FindProgram(request.program);
    mv::RunOptions options;
    options.stdout_path = request.stdout_path;
    if (request.keep_output) options.output_tail = &result.output;
    result.status = static_cast<int16_t>(SpawnRunner().Run(request.flags, [&] {
        if (path.empty()) return -1;
        return mv::RunProgram(path, request.program, request.args, options);
    }));
    return result;
}

void KV_SCREEN_HOST::RestoreScreen() {
    // A continued run of nothing: the runner gives back what it remembered.
    SpawnRunner().Run(RUN_CONTINUE_TEXT, [] { return 0; });
}

void KV_SCREEN_HOST::ShowWaitPointer() {
    if (UI_KIT::input_manager) UI_KIT::input_manager->SetDeviceState(E_MOUSE, MOUSE_IMAGE_WAIT);
}

bool KV_SCREEN_HOST::DeleteTempFiles() { return delete_temp_files != 0; }
