// The shell's screen manager, the exit question, and the shell-wide kit
// objects that the start-up creates.
#pragma once
#include "kit/kit.h"

class MIRT_MAIN_WINDOW;

// The screen manager of the shell: creates the main window (which it owns),
// puts it on the screen and installs ConfirmExit as the exit query.
class MV_SCREEN_MANAGER : public UI_SCREEN_MANAGER {
public:
    MV_SCREEN_MANAGER(UI_DISPLAY* display, UI_INPUT_MANAGER* input_manager);
    ~MV_SCREEN_MANAGER() override;
    // Every event goes unchanged to UI_SCREEN_MANAGER::HandleEvent.
    int HandleEvent(const UI_EVENT& event) override;

    MIRT_MAIN_WINDOW* main_window = nullptr;
};

// "Do you really want to exit MIRTOVA?" with Yes and Cancel: EVENT_EXIT for
// Yes, -7 for every other answer.
int ConfirmExit();

// The one screen manager of the shell (null before it exists); the parent of
// the shell's message boxes.
extern MV_SCREEN_MANAGER* shell_screen_manager;
// The help system's topic display; null when it was not created.
extern UI_HELP_SYSTEM* help_display;
