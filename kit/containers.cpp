// Groups, tool bars and status bars.
#include "kit/containers.h"

#include <algorithm>

#include "kit/buttons.h"
#include "kit/paint.h"

// ---------------------------------------------------------------------------
// UIW_GROUP

UIW_GROUP::UIW_GROUP(int left, int top, int width, int height, const std::string& text, int flags_)
    : UI_CONTAINER(left, top, width, height, flags_) {
    text_ = text;
}

int UIW_GROUP::HandleEvent(const UI_EVENT& event) { return UI_WINDOW_OBJECT::HandleEvent(event); }

void UIW_GROUP::Layout(const UI_REGION& client) {
    UI_WINDOW_OBJECT::Layout(client);
    if (relative.width <= 0) true_region.width = std::max(NaturalWidth() + 4, 10);
    if (relative.height <= 0) true_region.height = ChildCount() + 2;
    UI_REGION inner{true_region.left + 1, true_region.top + 1, std::max(0, true_region.width - 2),
                    std::max(0, true_region.height - 2)};
    LayoutChildren(inner);
}

void UIW_GROUP::Paint(UI_CELL_GRID& grid, bool focused) {
    unsigned char attr = IsDisabled() ? ATTR_DIM : ATTR_NORMAL;
    DrawBox(grid, true_region, attr);
    if (!text_.empty())
        PaintLabel(grid, true_region.left + 2, true_region.top, " " + text_ + " ", attr, -1);
    UI_CONTAINER::Paint(grid, focused);
}

UIW_BUTTON* UIW_GROUP::SelectedRadio() {
    for (int i = 0; i < ChildCount(); ++i) {
        auto* b = dynamic_cast<UIW_BUTTON*>(Child(i));
        if (b && b->IsRadioButton() && b->IsSelected()) return b;
    }
    return nullptr;
}

void UIW_GROUP::SelectRadio(UIW_BUTTON* button) {
    if (!button || button->parent != this) return;
    button->status |= OS_SELECTED;
    InsertChild(button);
}

// ---------------------------------------------------------------------------
// Bars

void UIW_TOOL_BAR::Layout(const UI_REGION& client) {
    UI_WINDOW_OBJECT::Layout(client);
    if (relative.width <= 0) true_region.width = client.width;
    int col = 0;
    for (int i = 0; i < ChildCount(); ++i) {
        UI_WINDOW_OBJECT* c = Child(i);
        if (c->auto_place) {
            c->relative.left = col;
            c->relative.top = 0;
        }
        c->Layout({true_region.left, true_region.top, true_region.width, true_region.height});
        col = std::max(col, c->relative.left + c->true_region.width + 1);
    }
}

void UIW_STATUS_BAR::Layout(const UI_REGION& client) {
    int height = std::max(1, relative.height);
    true_region = {client.left, client.top + client.height - height, client.width, height};
    LayoutChildren(true_region);
}
