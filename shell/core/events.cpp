#include "shell/core/events.h"

#include "kit/storage.h"

const std::vector<SHELL_EVENT>& ShellEvents() {
#define MV_LIST_EVENT(family, name, number) {#name, name, #family},
    static const std::vector<SHELL_EVENT> events = {MV_SHELL_EVENTS(MV_LIST_EVENT)};
#undef MV_LIST_EVENT
    return events;
}

bool RegisterShellEvents() {
    bool all = true;
    for (const SHELL_EVENT& event : ShellEvents())
        all = UI_STORAGE::RegisterName(event.name, event.number) && all;
    return all;
}
