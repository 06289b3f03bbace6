// The built-in run terminal: the controlling terminal, without the kit.
#include <cstdio>
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include "shell/core/runners.h"

namespace {

class TTY_RUN_TERMINAL : public RUN_TERMINAL {
public:
    bool MouseInstalled() override { return false; }
    void RemoveMouse() override {}
    void AddMouse() override {}
    bool IsGraphicsDisplay() override { return false; }
    void SetVideoMode(int32_t) override {}
    void ClearScreen() override {}
    void Pause() override {}
    bool KeyPending() override { return false; }
    void ReadKey() override {}
    void FillBackground() override {}
    void Redisplay() override {}
    void SetMouseArrow() override {}
};

}  // namespace

RUN_TERMINAL& BuiltInRunTerminal() {
    static TTY_RUN_TERMINAL terminal;
    return terminal;
}
