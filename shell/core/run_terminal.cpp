// The built-in run terminal: the kit's display, input manager and screen
// manager; the controlling terminal itself while it is given away.
#include <termios.h>
#include <unistd.h>
#include <cstdio>

#include "kit/managers.h"
#include "shell/core/runners.h"
#include "shell/core/startup.h"

namespace {

// The terminal is the child's (and ours to read directly) while released.
bool TerminalReleased() {
    return UI_KIT::display && UI_KIT::display->IsTerminal() && UI_KIT::display->IsReleased();
}

void WaitForAnyKey() {
    if (!isatty(STDIN_FILENO)) return;
    std::fputs("Press any key to continue . . .", stdout);
    std::fflush(stdout);
    termios saved;
    if (tcgetattr(STDIN_FILENO, &saved) == 0) {
        termios raw = saved;
        raw.c_lflag &= ~(ICANON | ECHO);
        raw.c_cc[VMIN] = 1;
        raw.c_cc[VTIME] = 0;
        if (tcsetattr(STDIN_FILENO, TCSANOW, &raw) == 0) {
            unsigned char c;
            (void)!read(STDIN_FILENO, &c, 1);
            tcsetattr(STDIN_FILENO, TCSANOW, &saved);
            // The rest of an escape sequence belongs to the same key.
            if (c == 0x1B) DiscardPendingKey(STDIN_FILENO);
        }
    }
    std::fputs("\n", stdout);
    std::fflush(stdout);
}

class KIT_RUN_TERMINAL : public RUN_TERMINAL {
public:
    bool MouseInstalled() override {
        return UI_KIT::input_manager && UI_KIT::input_manager->FindDevice(E_MOUSE);
    }
    void RemoveMouse() override {
        if (!UI_KIT::input_manager) return;
        UI_DEVICE* mouse = UI_KIT::input_manager->FindDevice(E_MOUSE);
        if (!mouse) return;
        UI_KIT::input_manager->Subtract(mouse);
        delete mouse;
    }
    void AddMouse() override {
        if (UI_KIT::input_manager)
            UI_KIT::input_manager->Add(new UI_MOUSE(DEVICE_ON, MOUSE_IMAGE_WAIT));
    }
    bool IsGraphicsDisplay() override { return UI_KIT::display != nullptr; }
    void SetVideoMode(int32_t mode) override {
        UI_DISPLAY* display = UI_KIT::display;
        if (!display) return;
        if (mode == RUN_MODE_TEXT) {
            if (!display->IsReleased()) display->ReleaseTerminal();
        } else if (display->IsReleased()) {
            display->RestoreTerminal();
        }
        display->video_mode = mode;
    }
    void ClearScreen() override {
        if (TerminalReleased() && isatty(STDOUT_FILENO)) {
            std::fputs("\033[H\033[2J", stdout);
            std::fflush(stdout);
        }
    }
    void Pause() override {
        if (TerminalReleased()) WaitForAnyKey();
    }
    bool KeyPending() override {
        if (TerminalReleased()) return isatty(STDIN_FILENO) != 0;
        return UI_KIT::input_manager && UI_KIT::input_manager->InputPending();
    }
    void ReadKey() override {
        if (TerminalReleased())
            DiscardPendingKey(STDIN_FILENO);  // one key, only when one is waiting
        else if (UI_KIT::input_manager)
            UI_KIT::input_manager->DiscardPendingKey();
    }
    void FillBackground() override {
        // The display paints the whole screen afresh after a restore.
        if (UI_KIT::screen_manager && UI_KIT::display && !UI_KIT::display->IsReleased())
            UI_KIT::screen_manager->Repaint(true);
    }
    void Redisplay() override {
        if (UI_KIT::screen_manager) UI_KIT::screen_manager->HandleEvent(UI_EVENT(EVENT_REDISPLAY));
    }
    void SetMouseArrow() override {
        if (UI_KIT::input_manager)
            UI_KIT::input_manager->SetDeviceState(E_MOUSE, MOUSE_IMAGE_ARROW);
    }
};

}  // namespace

RUN_TERMINAL& BuiltInRunTerminal() {
    static KIT_RUN_TERMINAL terminal;
    return terminal;
}
