#include "shell/core/stand_ins.h"

#include "kit/managers.h"

namespace {

constexpr int kStandInWidth = 44;
constexpr int kStandInHeight = 8;

// Border, title, system button and the "not available" line.
void Decorate(UIW_WINDOW* window, const std::string& title) {
    window->Add(new UIW_BORDER());
    window->Add(new UIW_SYSTEM_BUTTON());
    window->Add(new UIW_TITLE(title));
    window->Add(new UIW_PROMPT(2, 1, "This part is not available yet."));
}

}  // namespace

MV_STAND_IN_DIALOG::MV_STAND_IN_DIALOG(UI_WINDOW_OBJECT* owner, const std::string& title,
                                       int advanced, bool ok_closes)
    : MV_DIALOG(owner, 0, 0, kStandInWidth, kStandInHeight), ok_closes_(ok_closes) {
    Decorate(this, title);
    Add(new UIW_BUTTON(8, 3, 10, "&OK", BTF_DEFAULT_BUTTON, OF_NO_FLAGS, nullptr, DIALOG_OK));
    Add(new UIW_BUTTON(24, 3, 10, "&Cancel", BTF_NO_FLAGS, OF_NO_FLAGS, nullptr, DIALOG_CANCEL));
    if (UI_KIT::screen_manager) UI_KIT::screen_manager->CenterWindow(this);
    advanced_flags |= advanced;
}

int MV_STAND_IN_DIALOG::HandleEvent(const UI_EVENT& event) {
    switch (event.type) {
    case DIALOG_OK:
        if (ok_closes_)
            UI_KIT::Post(EVENT_CLOSE);
        else
            SendCompletionEvent();
        return event.type;
    case DIALOG_CANCEL:
        UI_KIT::Post(EVENT_CLOSE);
        return event.type;
    default:
        return MV_DIALOG::HandleEvent(event);
    }
}
