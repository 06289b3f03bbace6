// Containers that lay out controls: groups, tool and status bars, notebooks.
#pragma once
#include <string>

#include "kit/object.h"

class UIW_BUTTON;

// A group: a frame with a caption around controls; radio buttons inside it
// are exclusive. OF_NOT_SELECTABLE on it disables everything inside.
class UIW_GROUP : public UI_CONTAINER {
public:
    UIW_GROUP(int left, int top, int width, int height, const std::string& text = "",
              int flags = OF_NO_FLAGS);
    int ClassID() const override { return ID_GROUP; }
    const char* ClassName() const override { return "UIW_GROUP"; }
    int HandleEvent(const UI_EVENT& event) override;
    void Layout(const UI_REGION& client) override;
    void Paint(UI_CELL_GRID& grid, bool focused) override;
    // The selected radio button, or null.
    UIW_BUTTON* SelectedRadio();
    // Selects one radio button and deselects the others.
    void SelectRadio(UIW_BUTTON* button);
};

class UIW_TOOL_BAR : public UI_CONTAINER {
public:
    UIW_TOOL_BAR(int left = 0, int top = 0, int width = 0, int height = 1)
        : UI_CONTAINER(left, top, width, height) {}
    int ClassID() const override { return ID_TOOL_BAR; }
    const char* ClassName() const override { return "UIW_TOOL_BAR"; }
    void Layout(const UI_REGION& client) override;
};

class UIW_STATUS_BAR : public UI_CONTAINER {
public:
    UIW_STATUS_BAR(int height = 1) : UI_CONTAINER(0, 0, 0, height) {}
    int ClassID() const override { return ID_STATUS_BAR; }
    const char* ClassName() const override { return "UIW_STATUS_BAR"; }
    bool InClientFlow() const override { return false; }
    void Layout(const UI_REGION& client) override;
};

// Pages (its children) of which the first is shown; stored and laid out like a group.
class UIW_NOTEBOOK : public UI_CONTAINER {
public:
    UIW_NOTEBOOK(int left = 0, int top = 0, int width = 0, int height = 0)
        : UI_CONTAINER(left, top, width, height) {}
    int ClassID() const override { return ID_NOTEBOOK; }
    const char* ClassName() const override { return "UIW_NOTEBOOK"; }
};

// Kept for the resource file's sake; places nothing of its own.
class UI_GEOMETRY_MANAGER : public UI_WINDOW_OBJECT {
public:
    UI_GEOMETRY_MANAGER() : UI_WINDOW_OBJECT(0, 0, 0, 0) {}
    int ClassID() const override { return ID_GEOMETRY_MANAGER; }
    const char* ClassName() const override { return "UI_GEOMETRY_MANAGER"; }
    void Layout(const UI_REGION&) override {}
    void Paint(UI_CELL_GRID&, bool) override {}
};
