// Buttons: plain, check box and radio button.
#include "kit/buttons.h"

#include <algorithm>

#include "kit/lists.h"
#include "kit/paint.h"
#include "kit/window.h"

UIW_BUTTON::UIW_BUTTON(int left, int top, int width, const std::string& text, int button_flags_,
                       int flags_, USER_FUNCTION function, int value_, const std::string& image_)
    : UI_WINDOW_OBJECT(left, top, width, 1, flags_), button_flags(button_flags_) {
    text_ = text;
    user_function = std::move(function);
    value = value_;
    image = image_;
}

bool UIW_BUTTON::IsListItem() const {
    return parent && dynamic_cast<UIW_VT_LIST*>(parent) != nullptr;
}

bool UIW_BUTTON::CanTakeFocus() const { return !IsListItem() && !IsDisabled(); }

int UIW_BUTTON::NaturalWidth() const {
    int n = static_cast<int>(Label().size());
    return IsListItem() ? n : n + 4;
}

int UIW_BUTTON::Press() {
    if (IsDisabled()) return S_UNKNOWN;
    if (IsCheckBox()) {
        status ^= OS_SELECTED;
    } else if (IsRadioButton()) {
        // Re-inserted into its group (or window), it deselects the others.
        status |= OS_SELECTED;
        if (auto* c = dynamic_cast<UI_CONTAINER*>(parent)) c->InsertChild(this);
    }
    // A list item keeps its value; it is not posted.
    return SelectOrPost(IsListItem() ? 0 : value, EVENT_SELECT);
}

int UIW_BUTTON::HandleEvent(const UI_EVENT& event) {
    switch (event.type) {
    case EVENT_SELECT:
        return Press();
    case EVENT_MOUSE:
        if (IsListItem()) return S_UNKNOWN;
        return Press();
    case EVENT_KEY:
        if (IsListItem() || IsDisabled()) return S_UNKNOWN;
        if (event.raw_code == KEY_SPACE) return Press();
        if (event.raw_code == KEY_ENTER && !IsCheckBox() && !IsRadioButton()) return Press();
        return S_UNKNOWN;
    case EVENT_DOUBLE_CLICK:
    case EVENT_BECOME_CURRENT:
        if (IsListItem() && !IsDisabled()) {
            UI_EVENT copy = event;
            return CallUserFunction(copy, event.type);
        }
        return event.type;
    default:
        return UI_WINDOW_OBJECT::HandleEvent(event);
    }
}

void* UIW_BUTTON::HandleRequest(int request, void* data, int class_id) {
    return UI_WINDOW_OBJECT::HandleRequest(request, data, class_id);
}

void UIW_BUTTON::Paint(UI_CELL_GRID& grid, bool focused) {
    const UI_REGION& r = true_region;
    unsigned char attr = LabelAttr(IsDisabled(), focused);
    if (IsCheckBox() || IsRadioButton()) {
        std::string mark =
            IsCheckBox() ? (IsSelected() ? "[X] " : "[ ] ") : (IsSelected() ? "(*) " : "( ) ");
        grid.PutText(r.left, r.top, mark, attr, r.width);
        if (r.width > 4) PaintLabel(grid, r.left + 4, r.top, text_, attr, r.width - 4);
        return;
    }
    if (IsListItem()) {
        PaintLabel(grid, r.left, r.top, text_, attr, r.width);
        return;
    }
    std::string label = Label();
    int inner = std::max(0, r.width - 2);
    int pad = std::max(0, (inner - static_cast<int>(label.size())) / 2);
    grid.Fill(r.left, r.top, r.width, 1, ' ', attr);
    if (r.width >= 2) {
        grid.Put(r.left, r.top, (button_flags & BTF_DEFAULT_BUTTON) ? '<' : '[', attr);
        grid.Put(r.left + r.width - 1, r.top, (button_flags & BTF_DEFAULT_BUTTON) ? '>' : ']',
                 attr);
    }
    PaintLabel(grid, r.left + 1 + pad, r.top, text_, attr, -1);
    if (r.width >= 2) {
        // The label must not run over the closing bracket.
        grid.Put(r.left + r.width - 1, r.top, (button_flags & BTF_DEFAULT_BUTTON) ? '>' : ']',
                 attr);
    }
}

// ---------------------------------------------------------------------------
// The window's default button

UIW_BUTTON* UIW_WINDOW::DefaultButton() { return dynamic_cast<UIW_BUTTON*>(DefaultControl()); }
