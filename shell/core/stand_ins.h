// Small stand-ins, with their final class names and events, for windows and
// A small stand-in for dialogs that are built out later: a window built by
// code that says it is not available yet, with OK and Cancel.
#pragma once
#include <string>

#include "shell/core/dialog.h"

// A dialog with OK and Cancel. Cancel closes it; OK sends completion_event
// to the owner, or closes it too when `ok_closes` is set.
class MV_STAND_IN_DIALOG : public MV_DIALOG {
public:
    MV_STAND_IN_DIALOG(UI_WINDOW_OBJECT* owner, const std::string& title, int advanced,
                       bool ok_closes);
    int HandleEvent(const UI_EVENT& event) override;

private:
    bool ok_closes_;
};
