// The event record and screen regions (in character cells).
#pragma once
#include <string>

#include "kit/constants.h"

class UI_WINDOW_OBJECT;

struct UI_EVENT {
    int type = EVENT_NONE;  // event code (EVENT_KEY, EVENT_CLOSE, a program event ...)
    int raw_code = 0;       // EVENT_KEY: scan << 8 | char
    int x = 0, y = 0;       // EVENT_MOUSE: screen column and row
    int mouse_clicks = 1;   // EVENT_MOUSE: 1 single, 2 double click
    int value = 0;          // free integer payload (table rows, ids)
    void* data = nullptr;   // EVENT_ADD_OBJECT: the object; otherwise free
    std::string text;       // free text payload (file names, item texts)

    UI_EVENT() = default;
    explicit UI_EVENT(int type_, int raw_code_ = 0) : type(type_), raw_code(raw_code_) {}
    static UI_EVENT Key(int raw) { return UI_EVENT(EVENT_KEY, raw); }
};

struct UI_REGION {
    int left = 0, top = 0, width = 0, height = 0;
    int Right() const { return left + width - 1; }
    int Bottom() const { return top + height - 1; }
    bool Contains(int col, int row) const {
        return col >= left && col < left + width && row >= top && row < top + height;
    }
};
