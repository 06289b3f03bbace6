// Window decorations: border, title, maximize and minimize buttons, prompts and icons.
#pragma once
#include <string>

#include "kit/object.h"

// The window draws its frame where it holds a border.
class UIW_BORDER : public UI_WINDOW_OBJECT {
public:
    UIW_BORDER() : UI_WINDOW_OBJECT(0, 0, 0, 0) {}
    int ClassID() const override { return ID_BORDER; }
    const char* ClassName() const override { return "UIW_BORDER"; }
    bool DrawsFrame() const override { return true; }
    void Layout(const UI_REGION&) override {}
    void Paint(UI_CELL_GRID&, bool) override {}  // the window draws its frame
};

class UIW_TITLE : public UI_WINDOW_OBJECT {
public:
    explicit UIW_TITLE(const std::string& text = "");
    int ClassID() const override { return ID_TITLE; }
    const char* ClassName() const override { return "UIW_TITLE"; }
    bool HoldsTitle() const override { return true; }
    void Layout(const UI_REGION&) override {}
    void Paint(UI_CELL_GRID&, bool) override {}  // the window draws its title
};

// "[^]" / "[v]" at the top right: toggles OS_MAXIMIZED / OS_MINIMIZED of the window.
class UIW_MAXIMIZE_BUTTON : public UI_WINDOW_OBJECT {
public:
    UIW_MAXIMIZE_BUTTON() : UI_WINDOW_OBJECT(0, 0, 3, 1) {}
    int ClassID() const override { return ID_MAXIMIZE_BUTTON; }
    const char* ClassName() const override { return "UIW_MAXIMIZE_BUTTON"; }
    int FrameSide() const override { return 1; }
    bool TakesOwnClicks() const override { return true; }
    int HandleEvent(const UI_EVENT& event) override;
    void Layout(const UI_REGION&) override {}
    void Paint(UI_CELL_GRID& grid, bool focused) override;
};

class UIW_MINIMIZE_BUTTON : public UI_WINDOW_OBJECT {
public:
    UIW_MINIMIZE_BUTTON() : UI_WINDOW_OBJECT(0, 0, 3, 1) {}
    int ClassID() const override { return ID_MINIMIZE_BUTTON; }
    const char* ClassName() const override { return "UIW_MINIMIZE_BUTTON"; }
    int FrameSide() const override { return 1; }
    bool TakesOwnClicks() const override { return true; }
    int HandleEvent(const UI_EVENT& event) override;
    void Layout(const UI_REGION&) override {}
    void Paint(UI_CELL_GRID& grid, bool focused) override;
};

// Static text; its "&" letter moves the focus to the next control.
class UIW_PROMPT : public UI_WINDOW_OBJECT {
public:
    UIW_PROMPT(int left, int top, const std::string& text, int flags = OF_NO_FLAGS);
    int ClassID() const override { return ID_PROMPT; }
    const char* ClassName() const override { return "UIW_PROMPT"; }
    void Paint(UI_CELL_GRID& grid, bool focused) override;
};

class UIW_ICON : public UI_WINDOW_OBJECT {
public:
    UIW_ICON(int left = 0, int top = 0, const std::string& image = "",
             const std::string& text = "");
    int ClassID() const override { return ID_ICON; }
    const char* ClassName() const override { return "UIW_ICON"; }
    void Paint(UI_CELL_GRID& grid, bool focused) override;
};
