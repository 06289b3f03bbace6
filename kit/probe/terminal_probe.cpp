// Runs the kit on the real terminal for the terminal tests: a window with a
// button, every event written to the log file named by argv[1], the process
// id to argv[2]. 'q' ends it with status 0; 'r' gives the terminal away,
// prints a line and takes it back; 'k' ends it by SIGSEGV.
#include <unistd.h>

#include <csignal>
#include <cstdio>

#include "kit/kit.h"

int main(int argc, char** argv) {
    if (argc < 3) return 2;
    FILE* log = std::fopen(argv[1], "w");
    FILE* pid = std::fopen(argv[2], "w");
    if (!log || !pid) return 2;
    std::fprintf(pid, "%d\n", static_cast<int>(getpid()));
    std::fclose(pid);
    auto terminal = CreateTerminal(4);
    UI_INPUT_MANAGER events(terminal->Input(), 100);
    events.Add(new UI_KEYBOARD(DEVICE_ON));
    events.Add(new UI_MOUSE(DEVICE_ON, MOUSE_IMAGE_ARROW));
    auto* screen = new UI_SCREEN_MANAGER(terminal->Display(), &events);
    auto* window = new UIW_WINDOW(10, 5, 40, 10);
    window->Add(new UIW_BORDER);
    window->Add(new UIW_TITLE("Probe window"));
    window->Add(new UIW_BUTTON(2, 3, 12, "&Press", BTF_NO_FLAGS, OF_NO_FLAGS, nullptr, 20001));
    screen->InsertChild(window);
    for (;;) {
        UI_EVENT e;
        events.GetEvent(e);
        std::fprintf(log, "%d %04x %d %d %d\n", e.type, e.raw_code, e.x, e.y, e.mouse_clicks);
        std::fflush(log);
        if (e.type == EVENT_KEY && e.raw_code == RawKeyForChar('q')) break;
        if (e.type == EVENT_KEY && e.raw_code == RawKeyForChar('k')) std::raise(SIGSEGV);
        if (e.type == EVENT_KEY && e.raw_code == RawKeyForChar('r')) {
            terminal->Display()->ReleaseTerminal();
            std::printf("\nchild output here\n");
            std::fflush(stdout);
            usleep(800000);
            terminal->Display()->RestoreTerminal();
            screen->HandleEvent(UI_EVENT(EVENT_REDISPLAY));
            continue;
        }
        screen->HandleEvent(e);
    }
    delete screen;
    std::fclose(log);
    return 0;
}
