// Menu bar, menu entries, menu items and the system button.
#include "kit/menus.h"

#include <algorithm>

#include "kit/managers.h"
#include "kit/messages.h"
#include "kit/paint.h"
#include "kit/window.h"

namespace {

// Chooses a menu entry or item: its user function, else its value is posted.
int ChooseObject(UI_WINDOW_OBJECT* o) {
    if (o->IsDisabled()) return S_UNKNOWN;
    return o->SelectOrPost(o->value, EVENT_SELECT);
}

int ItemWidth(const UI_CONTAINER* menu) {
    int width = 8;
    for (int i = 0; i < menu->ChildCount(); ++i) {
        UI_WINDOW_OBJECT* item = menu->Child(i);
        int w = static_cast<int>(item->Label().size());
        std::string accel = item->Accelerator();
        if (!accel.empty()) w += 2 + static_cast<int>(accel.size());
        width = std::max(width, w + 3);
    }
    return width + 2;
}

bool Selectable(UI_WINDOW_OBJECT* o) {
    auto* item = dynamic_cast<UIW_POP_UP_ITEM*>(o);
    return !(item && item->IsSeparator()) && !o->IsDisabled();
}

int NextSelectable(UI_CONTAINER* menu, int from, int direction) {
    int n = menu->ChildCount();
    if (n == 0) return -1;
    for (int k = 1; k <= n; ++k) {
        int i = ((from + direction * k) % n + n) % n;
        if (Selectable(menu->Child(i))) return i;
    }
    return -1;
}

// Paints a drop-down box of items with the highlighted one reversed.
void PaintDrop(UI_CELL_GRID& grid, UI_CONTAINER* menu, const UI_REGION& box, int highlight) {
    grid.Fill(box.left, box.top, box.width, box.height, ' ');
    DrawBox(grid, box);
    // A box cut to the screen shows the items it has room for.
    for (int i = 0; i < std::min(menu->ChildCount(), box.height - 2); ++i) {
        UI_WINDOW_OBJECT* item = menu->Child(i);
        int row = box.top + 1 + i;
        auto* pop = dynamic_cast<UIW_POP_UP_ITEM*>(item);
        if (pop && pop->IsSeparator()) {
            for (int c = box.left + 1; c < box.left + box.width - 1; ++c) grid.Put(c, row, BOX_H);
            continue;
        }
        unsigned char attr = LabelAttr(item->IsDisabled(), i == highlight);
        PaintLabel(grid, box.left + 1, row, " " + item->Text(), attr, box.width - 2);
        item->true_region = {box.left + 1, row, box.width - 2, 1};
    }
}

// F1 in an open drop-down: the topic of the highlighted item, else of what holds it.
int ShowItemHelp(UI_WINDOW_OBJECT* item) {
    int context = 0;
    for (UI_WINDOW_OBJECT* o = item; o && !context; o = o->parent) context = o->help_context;
    if (UI_KIT::help_system) UI_KIT::help_system->ShowHelpTopic(context);
    return EVENT_KEY;
}

// Closes the owner's drop-down, then chooses the item (whose function may
// open another one).
template <class OWNER>
void CloseAndChoose(OWNER* owner, UI_WINDOW_OBJECT* item) {
    owner->Close();
    ChooseObject(item);
}

// A click while the owner's drop-down box of `menu`'s items is open (one row
// an item, inside its frame): a selectable item is chosen, another item does
// nothing, a click anywhere else closes it. `menu` null: no items.
template <class OWNER>
void DropClick(OWNER* owner, UI_CONTAINER* menu, const UI_REGION& box, int x, int y) {
    int index = y - box.top - 1;
    if (menu && box.Contains(x, y) && index >= 0 && index < menu->ChildCount() &&
        index < box.height - 2) {
        UI_WINDOW_OBJECT* item = menu->Child(index);
        if (Selectable(item)) CloseAndChoose(owner, item);
        return;
    }
    owner->Close();
}

// Keys while the owner's drop-down of `menu`'s items is open: the arrows
// move the highlight, Enter, Space or an item's letter chooses, Esc or F10
// closes. S_UNKNOWN for a key it does not use.
template <class OWNER>
int DropKey(OWNER* owner, UI_CONTAINER* menu, int& highlight, int raw) {
    switch (raw) {
    case KEY_UP:
        highlight = NextSelectable(menu, highlight, -1);
        return EVENT_KEY;
    case KEY_DOWN:
        highlight = NextSelectable(menu, highlight, 1);
        return EVENT_KEY;
    case KEY_ENTER:
    case KEY_SPACE:
        if (highlight >= 0) CloseAndChoose(owner, menu->Child(highlight));
        return EVENT_KEY;
    case KEY_ESC:
    case KEY_F10:
        owner->Close();
        return EVENT_KEY;
    case KEY_F1:
        return ShowItemHelp(highlight >= 0 ? menu->Child(highlight) : menu);
    default:
        break;
    }
    // An item's own letter, typed without Alt (Alt and a letter is the menu bar's).
    int c = raw & 0xFF;
    char letter = c > ' ' && c < 0x7F ? static_cast<char>(std::tolower(c)) : 0;
    if (letter) {
        for (int i = 0; i < menu->ChildCount(); ++i) {
            if (menu->Child(i)->HotKey() == letter && Selectable(menu->Child(i))) {
                highlight = i;
                CloseAndChoose(owner, menu->Child(i));
                return EVENT_KEY;
            }
        }
    }
    return S_UNKNOWN;
}

}  // namespace

// ---------------------------------------------------------------------------

UIW_POP_UP_ITEM::UIW_POP_UP_ITEM(const std::string& text, int value_, int menu_flags_,
                                 USER_FUNCTION function)
    : UI_WINDOW_OBJECT(0, 0, 0, 1), menu_flags(menu_flags_) {
    text_ = text;
    value = value_;
    user_function = std::move(function);
}

int UIW_POP_UP_ITEM::Choose() { return IsSeparator() ? S_UNKNOWN : ChooseObject(this); }

int UIW_POP_UP_ITEM::HandleEvent(const UI_EVENT& event) {
    if (event.type == EVENT_SELECT) return Choose();
    return UI_WINDOW_OBJECT::HandleEvent(event);
}

UIW_PULL_DOWN_ITEM::UIW_PULL_DOWN_ITEM(const std::string& text, int value_, USER_FUNCTION function)
    : UI_CONTAINER(0, 0, 0, 1) {
    text_ = text;
    value = value_;
    user_function = std::move(function);
}

// ---------------------------------------------------------------------------
// UIW_PULL_DOWN_MENU

void UIW_PULL_DOWN_MENU::Layout(const UI_REGION& bar) {
    true_region = bar;
    int col = bar.left + 1;
    for (int i = 0; i < ChildCount(); ++i) {
        UI_WINDOW_OBJECT* entry = Child(i);
        int width = static_cast<int>(entry->Label().size()) + 2;
        entry->true_region = {col, bar.top, width, 1};
        col += width;
    }
}

int UIW_PULL_DOWN_MENU::IndexOfHotKey(char letter) const {
    for (int i = 0; i < ChildCount(); ++i)
        if (Child(i)->HotKey() == letter && !Child(i)->IsDisabled()) return i;
    return -1;
}

void UIW_PULL_DOWN_MENU::Open(int index, bool choose_plain_entry) {
    UI_WINDOW_OBJECT* entry = Child(index);
    if (!entry || entry->IsDisabled()) return;
    auto* container = dynamic_cast<UI_CONTAINER*>(entry);
    if ((!container || container->ChildCount() == 0) && choose_plain_entry) {
        CloseAndChoose(this, entry);
        return;
    }
    ShowEntry(index);
}

void UIW_PULL_DOWN_MENU::ShowEntry(int index) {
    open_index_ = index;
    UI_CONTAINER* entry = OpenEntry();
    highlight_ = entry && entry->ChildCount() > 0 ? NextSelectable(entry, -1, 1) : -1;
}

UI_CONTAINER* UIW_PULL_DOWN_MENU::OpenEntry() const {
    return dynamic_cast<UI_CONTAINER*>(Child(open_index_));
}

void UIW_PULL_DOWN_MENU::Close() {
    open_index_ = -1;
    highlight_ = 0;
}

UI_REGION UIW_PULL_DOWN_MENU::DropRegion() const {
    UI_CONTAINER* entry = OpenEntry();
    if (!entry) return {};
    return PlaceDropDown(true_region, entry->true_region.left - 1, ItemWidth(entry),
                         entry->ChildCount() + 2, UI_KIT::Columns(), UI_KIT::Lines());
}

bool UIW_PULL_DOWN_MENU::PreviewKey(const UI_EVENT& event) {
    if (event.type != EVENT_KEY) return false;
    if (event.raw_code == KEY_F10 && ChildCount() > 0) {
        Open(0, false);
        return true;
    }
    char alt = AltLetter(event.raw_code);
    int index = alt ? IndexOfHotKey(alt) : -1;
    if (index < 0) return false;
    Open(index);
    return true;
}

int UIW_PULL_DOWN_MENU::HandleEvent(const UI_EVENT& event) {
    if (event.type == EVENT_MOUSE) {
        for (int i = 0; i < ChildCount(); ++i) {
            if (Child(i)->true_region.Contains(event.x, event.y)) {
                if (open_index_ == i)
                    Close();
                else
                    Open(i);
                return EVENT_MOUSE;
            }
        }
        if (IsOpen()) DropClick(this, OpenEntry(), DropRegion(), event.x, event.y);
        return EVENT_MOUSE;
    }
    if (event.type != EVENT_KEY || !IsOpen()) return UI_CONTAINER::HandleEvent(event);
    int raw = event.raw_code;
    if (raw == KEY_LEFT || raw == KEY_RIGHT) {
        int n = ChildCount();
        ShowEntry(((open_index_ + (raw == KEY_RIGHT ? 1 : -1)) % n + n) % n);
        return EVENT_KEY;
    }
    if (char alt = AltLetter(raw)) {
        // Alt and a letter of the menu bar goes to that menu, also from an open one.
        int index = IndexOfHotKey(alt);
        if (index >= 0) Open(index);
        return EVENT_KEY;
    }
    UI_CONTAINER* entry = OpenEntry();
    if (!entry || entry->ChildCount() == 0) {
        // An entry without items is only highlighted: Enter chooses it.
        if (raw == KEY_ENTER) {
            CloseAndChoose(this, Child(open_index_));
        } else if (raw == KEY_ESC || raw == KEY_F10) {
            Close();
        } else if (raw == KEY_F1) {
            ShowItemHelp(Child(open_index_));
        }
        return EVENT_KEY;
    }
    DropKey(this, entry, highlight_, raw);
    return EVENT_KEY;  // an open menu takes every key
}

void UIW_PULL_DOWN_MENU::Paint(UI_CELL_GRID& grid, bool) {
    grid.Fill(true_region.left, true_region.top, true_region.width, 1, ' ');
    for (int i = 0; i < ChildCount(); ++i) {
        UI_WINDOW_OBJECT* entry = Child(i);
        unsigned char attr = LabelAttr(entry->IsDisabled(), i == open_index_);
        PaintLabel(grid, entry->true_region.left, entry->true_region.top, " " + entry->Text() + " ",
                   attr, -1);
    }
}

void UIW_PULL_DOWN_MENU::PaintOverlay(UI_CELL_GRID& grid) {
    UI_CONTAINER* entry = OpenEntry();
    if (!entry || entry->ChildCount() == 0) return;
    PaintDrop(grid, entry, DropRegion(), highlight_);
}

UI_WINDOW_OBJECT* UIW_PULL_DOWN_MENU::HitTest(int col, int row) {
    if (true_region.Contains(col, row)) return this;
    if (IsOpen() && DropRegion().Contains(col, row)) return this;
    return nullptr;
}

// ---------------------------------------------------------------------------
// UIW_SYSTEM_BUTTON

UIW_SYSTEM_BUTTON::UIW_SYSTEM_BUTTON(bool default_items) : UI_CONTAINER(0, 0, 3, 1) {
    if (default_items) {
        Add(new UIW_POP_UP_ITEM("&Close\tAlt+F4", EVENT_CLOSE));
        Add(new UIW_POP_UP_ITEM("&Move", 0, 0, [](UI_WINDOW_OBJECT* item, UI_EVENT&, int code) {
            if (code == EVENT_SELECT) {
                if (UIW_WINDOW* w = item->TopWindow()) w->StartMoving();
            }
            return code;
        }));
    }
}

void UIW_SYSTEM_BUTTON::Open() {
    open_ = true;
    highlight = NextSelectable(this, -1, 1);
}

void UIW_SYSTEM_BUTTON::Close() { open_ = false; }

UI_REGION UIW_SYSTEM_BUTTON::DropRegion() const {
    return PlaceDropDown(true_region, true_region.left, ItemWidth(this), ChildCount() + 2,
                         UI_KIT::Columns(), UI_KIT::Lines());
}

int UIW_SYSTEM_BUTTON::HandleEvent(const UI_EVENT& event) {
    if (event.type == EVENT_MOUSE) {
        if (true_region.Contains(event.x, event.y)) {
            if (open_)
                Close();
            else
                Open();
            return EVENT_MOUSE;
        }
        DropClick(this, open_ ? this : nullptr, DropRegion(), event.x, event.y);
        return EVENT_MOUSE;
    }
    if (event.type == EVENT_KEY && open_) {
        DropKey(this, this, highlight, event.raw_code);
        return EVENT_KEY;
    }
    return UI_WINDOW_OBJECT::HandleEvent(event);
}

void UIW_SYSTEM_BUTTON::Paint(UI_CELL_GRID& grid, bool) {
    grid.PutText(true_region.left, true_region.top, "[-]", open_ ? ATTR_REVERSE : ATTR_NORMAL);
}

void UIW_SYSTEM_BUTTON::PaintOverlay(UI_CELL_GRID& grid) {
    if (!open_) return;
    PaintDrop(grid, this, DropRegion(), highlight);
}

UI_WINDOW_OBJECT* UIW_SYSTEM_BUTTON::HitTest(int col, int row) {
    if (true_region.Contains(col, row)) return this;
    if (open_ && DropRegion().Contains(col, row)) return this;
    return nullptr;
}

// ---------------------------------------------------------------------------
// The window's menu bar

UIW_PULL_DOWN_MENU* UIW_WINDOW::MenuBar() const {
    for (int i = 0; i < ChildCount(); ++i)
        if (auto* menu = dynamic_cast<UIW_PULL_DOWN_MENU*>(Child(i))) return menu;
    return nullptr;
}
