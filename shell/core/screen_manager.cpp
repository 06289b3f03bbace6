#include "shell/core/screen_manager.h"

#include <memory>

#include "shell/core/main_window.h"

MV_SCREEN_MANAGER* shell_screen_manager = nullptr;
UI_HELP_SYSTEM* help_display = nullptr;

MV_SCREEN_MANAGER::MV_SCREEN_MANAGER(UI_DISPLAY* display, UI_INPUT_MANAGER* input_manager)
    : UI_SCREEN_MANAGER(display, input_manager) {
    // The main window and its dialogs look for the screen manager while
    // they are built.
    shell_screen_manager = this;
    main_window = new MIRT_MAIN_WINDOW();
    InsertChild(main_window);
    SetExitQuery(ConfirmExit);
}

MV_SCREEN_MANAGER::~MV_SCREEN_MANAGER() {
    if (main_window) {
        RemoveChild(main_window);
        delete main_window;
        main_window = nullptr;
    }
    if (shell_screen_manager == this) shell_screen_manager = nullptr;
}

int MV_SCREEN_MANAGER::HandleEvent(const UI_EVENT& event) {
    return UI_SCREEN_MANAGER::HandleEvent(event);
}

int ConfirmExit() {
    auto window =
        std::make_unique<UI_MESSAGE_WINDOW>("MIRTOVA", "MVLICON", BUTTON_YES | BUTTON_CANCEL,
                                            BUTTON_YES, "Do you really want to exit MIRTOVA?");
    int answer = window->WaitForAnswer();
    return answer == ANSWER_YES ? EVENT_EXIT : S_ERROR;
}
