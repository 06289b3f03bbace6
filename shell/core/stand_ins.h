// Small stand-ins, with their final class names and events, for windows and
// dialogs that are built out later: the Radiance shell window. Each one is a
// window built by code that says it is not available yet; stand-in dialogs
// derive from MV_STAND_IN_DIALOG.
#pragma once
#include <string>

#include "shell/core/dialog.h"

// A shell window: hidden and kept when closed.
class RIF_MAIN_WINDOW : public UIW_WINDOW {
public:
    explicit RIF_MAIN_WINDOW(const std::string& initial_path = "");
};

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
