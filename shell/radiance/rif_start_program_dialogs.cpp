#include "shell/radiance/rif_start_program_dialogs.h"

#include <new>

#include "kit/managers.h"
#include "kit/storage.h"
#include "shell/core/dialog.h"
#include "shell/core/file_dialog.h"
#include "shell/core/message_boxes.h"
#include "shell/radiance/rif_dialog_util.h"

namespace {

const char* const ID_OPTIONS = "ID_START_PRG_OPTIONS";
const char* const ID_OUTPUT = "ID_START_PRG_OUTPUT_NAME";
const char* const ID_OPTIONS2 = "ID_START_PRG_OPTIONS2";

const FILE_FILTER_RECORD kSceneFilters[] = {{"Radiance Scene (*.rad)", "*.rad"}, {"", ""}};
const FILE_FILTER_RECORD kPictureFilters[] = {{"Radiance Picture (*.pic)", "*.pic"}, {"", ""}};

void Centre(UIW_WINDOW* window) {
    if (UI_KIT::screen_manager) UI_KIT::screen_manager->CenterWindow(window);
}

bool IsAnswer(int type) { return type >= -2999 && type <= -2000 && type != ANSWER_NO; }

// The modal loop of a start-program dialog.
int RunUntilOwnAnswer(UIW_WINDOW* dialog) {
    UI_SCREEN_MANAGER* screen = UI_KIT::screen_manager;
    UI_INPUT_MANAGER* input = UI_KIT::input_manager;
    if (!screen || !input) return 0;
    screen->InsertChild(dialog);
    screen->EnterModal();
    int answer = 0;
    for (;;) {
        UI_EVENT event;
        input->GetEvent(event);
        if (event.type == ANSWER_OK && event.data == dialog) {
            answer = ANSWER_OK;
            break;
        }
        if (event.type == EVENT_INPUT_ENDED) break;
        // Another window's answer (a message box whose loop is over, a
        // second dialog) is not this dialog's.
        if (!IsAnswer(event.type)) screen->HandleEvent(event);
        if (!screen->IsShown(dialog)) break;
    }
    screen->LeaveModal();
    screen->RemoveChild(dialog);
    return answer;
}

void RegisterAnswerFunction() {
    UI_STORAGE::RegisterUserFunction("StartProgramAnswer", StartProgramAnswer);
}

}  // namespace

int StartProgramAnswer(UI_WINDOW_OBJECT* object, UI_EVENT&, int code) {
    if (code != EVENT_SELECT || !object) return code;
    UI_EVENT answer(ANSWER_OK);
    answer.data = object->TopWindow();
    UI_KIT::Post(answer);
    return code;
}

// ---------------------------------------------------------------- with output file

DLG_START_PRG_OPTIONS::DLG_START_PRG_OPTIONS(int16_t mode_)
    : UI_DIALOG_SHELL("DLG_START_PRG_OPTIONS"), mode(mode_) {
    RegisterAnswerFunction();
    Centre(this);
    const bool picture = mode == 1;
    output_dialog_ = new (std::nothrow) DIRECTORY_SERVICE(
        this, picture ? kPictureFilters : kSceneFilters,
        picture ? "Select Target Picture File" : "Select Target Scene File", FILE_NO_WILDCARDS);
    if (!output_dialog_) ShowErrorBox(kRifDialogMemoryText);
}

DLG_START_PRG_OPTIONS::~DLG_START_PRG_OPTIONS() { DeleteKeptDialog(output_dialog_); }

int DLG_START_PRG_OPTIONS::HandleEvent(const UI_EVENT& event) {
    switch (event.type) {
    case DIALOG_CANCEL:
        UI_KIT::Post(EVENT_CLOSE);
        return event.type;
    case RIF_START_PRG_OUTPUT_FILE:
        BrowseForPath(output_dialog_, event.type, this, ID_OUTPUT);
        return event.type;
    default:
        return UI_DIALOG_SHELL::HandleEvent(event);
    }
}

int DLG_START_PRG_OPTIONS::Run() { return RunUntilOwnAnswer(this); }

void DLG_START_PRG_OPTIONS::GetTexts(int16_t& code, std::string& options, std::string& output) {
    code = program_code;
    options = GetTextField(this, options, ID_OPTIONS);
    output = TrimBlanks(GetTextField(this, output, ID_OUTPUT));
}

// ---------------------------------------------------------------- options only

DLG_START_PRG_OPTIONS2::DLG_START_PRG_OPTIONS2() : UI_DIALOG_SHELL("DLG_START_PRG_OPTIONS2") {
    RegisterAnswerFunction();
    Centre(this);
}

DLG_START_PRG_OPTIONS2::~DLG_START_PRG_OPTIONS2() = default;

int DLG_START_PRG_OPTIONS2::HandleEvent(const UI_EVENT& event) {
    if (event.type != DIALOG_CANCEL) return UI_DIALOG_SHELL::HandleEvent(event);
    UI_KIT::Post(EVENT_CLOSE);
    return event.type;
}

int DLG_START_PRG_OPTIONS2::Run() { return RunUntilOwnAnswer(this); }

void DLG_START_PRG_OPTIONS2::GetTexts(int16_t& code, std::string& options) {
    code = program_code;
    options = GetTextField(this, options, ID_OPTIONS2);
}
