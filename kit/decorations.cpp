// Window decorations, prompts and icons.
#include "kit/decorations.h"

#include "kit/paint.h"
#include "kit/window.h"

UIW_TITLE::UIW_TITLE(const std::string& text) : UI_WINDOW_OBJECT(0, 0, 0, 0) { text_ = text; }

int UIW_MAXIMIZE_BUTTON::HandleEvent(const UI_EVENT& event) {
    if (event.type != EVENT_MOUSE && event.type != EVENT_SELECT)
        return UI_WINDOW_OBJECT::HandleEvent(event);
    if (UIW_WINDOW* w = TopWindow()) {
        w->status &= ~OS_MINIMIZED;
        w->status ^= OS_MAXIMIZED;
    }
    return event.type;
}

void UIW_MAXIMIZE_BUTTON::Paint(UI_CELL_GRID& grid, bool) {
    grid.PutText(true_region.left, true_region.top, "[^]");
}

int UIW_MINIMIZE_BUTTON::HandleEvent(const UI_EVENT& event) {
    if (event.type != EVENT_MOUSE && event.type != EVENT_SELECT)
        return UI_WINDOW_OBJECT::HandleEvent(event);
    if (UIW_WINDOW* w = TopWindow()) {
        if (!(w->advanced_flags & AF_NO_MINIMIZE)) w->status ^= OS_MINIMIZED;
    }
    return event.type;
}

void UIW_MINIMIZE_BUTTON::Paint(UI_CELL_GRID& grid, bool) {
    grid.PutText(true_region.left, true_region.top, "[v]");
}

UIW_PROMPT::UIW_PROMPT(int left, int top, const std::string& text, int flags_)
    : UI_WINDOW_OBJECT(left, top, 0, 1, flags_) {
    text_ = text;
}

void UIW_PROMPT::Paint(UI_CELL_GRID& grid, bool) {
    PaintLabel(grid, true_region.left, true_region.top, text_,
               IsDisabled() ? ATTR_DIM : ATTR_NORMAL, relative.width > 0 ? true_region.width : -1);
}

UIW_ICON::UIW_ICON(int left, int top, const std::string& image_, const std::string& text)
    : UI_WINDOW_OBJECT(left, top, 0, 1) {
    image = image_;
    text_ = text;
}

void UIW_ICON::Paint(UI_CELL_GRID& grid, bool) {
    if (!text_.empty()) PaintLabel(grid, true_region.left, true_region.top, text_, ATTR_NORMAL, -1);
}
