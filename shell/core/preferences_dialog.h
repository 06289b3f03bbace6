// The preferences dialog of the main window: the command that starts the
// user's text editor. It is the template of the shell's dialogs (see
// shell/README.md): its layout is preferences_dialog.res, the record is the
// only data that goes in and out.
#pragma once
#include <string>
#include <vector>

#include "shell/core/dialog.h"
#include "shell/core/globals.h"

// String identifiers of its controls.
extern const char* const ID_EDITOR_COMMAND;  // UIW_STRING: editor_command

class DLG_MIRT_PREFERENCES : public MV_DIALOG {
public:
    // Loads "DLG_MIRT_PREFERENCES", centred, modal, kept, not minimizable.
    explicit DLG_MIRT_PREFERENCES(UI_WINDOW_OBJECT* owner);
    ~DLG_MIRT_PREFERENCES() override;

    // DIALOG_OK: when every field is in its range, StoreIntoRecord(preferences)
    // and close; else the error box, and the dialog stays open.
    // DIALOG_CANCEL and Esc: LoadFromRecord(preferences) and close.
    int HandleEvent(const UI_EVENT& event) override;

    // The record into the controls.
    void LoadFromRecord(const PREFERENCES_RECORD& record);
    // The controls into the record: the command and its NUL, the bytes after
    // them as they were.
    void StoreIntoRecord(PREFERENCES_RECORD& record);

    // What OK checks.
    static const std::vector<FIELD_RANGE>& Ranges();
};
