#include "shell/core/preferences_dialog.h"

#include <cstring>

const char* const ID_EDITOR_COMMAND = "ID_EDITOR_COMMAND";

DLG_MIRT_PREFERENCES::DLG_MIRT_PREFERENCES(UI_WINDOW_OBJECT* owner)
    : MV_DIALOG(owner, "DLG_MIRT_PREFERENCES", kDialogFlagsNoMinimize) {}

DLG_MIRT_PREFERENCES::~DLG_MIRT_PREFERENCES() = default;

const std::vector<FIELD_RANGE>& DLG_MIRT_PREFERENCES::Ranges() {
    // An empty command would run the file it is given as a command.
    static const std::vector<FIELD_RANGE> ranges = {
        {ID_EDITOR_COMMAND, "Editor command", 1, kEditorCommandSize - 1}};
    return ranges;
}

int DLG_MIRT_PREFERENCES::HandleEvent(const UI_EVENT& event) {
    switch (event.type) {
    case DIALOG_OK:
        if (!CheckFieldRanges(this, Ranges())) return event.type;  // stays open
        StoreIntoRecord(preferences);
        UI_KIT::Post(EVENT_CLOSE);
        return event.type;
    case DIALOG_CANCEL:
        LoadFromRecord(preferences);
        UI_KIT::Post(EVENT_CLOSE);
        return event.type;
    default:
        // Esc closes like Cancel: what was typed is not kept for the next showing.
        if (IsClosingEsc(event)) return HandleEvent(UI_EVENT(DIALOG_CANCEL));
        return MV_DIALOG::HandleEvent(event);
    }
}

void DLG_MIRT_PREFERENCES::LoadFromRecord(const PREFERENCES_RECORD& record) {
    std::string command(record.editor_command, strnlen(record.editor_command, kEditorCommandSize));
    SetTextField(this, command, ID_EDITOR_COMMAND);
}

void DLG_MIRT_PREFERENCES::StoreIntoRecord(PREFERENCES_RECORD& record) {
    std::string command(record.editor_command, strnlen(record.editor_command, kEditorCommandSize));
    command = GetTextField(this, command, ID_EDITOR_COMMAND);
    if (command.size() > kEditorCommandSize - 1) command.resize(kEditorCommandSize - 1);
    std::memcpy(record.editor_command, command.c_str(), command.size() + 1);
}
