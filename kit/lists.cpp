// Lists and combo boxes.
#include "kit/lists.h"

#include <algorithm>
#include <vector>

#include "kit/paint.h"
#include "kit/rows.h"
#include "kit/window.h"

// ---------------------------------------------------------------------------
// UIW_VT_LIST

UIW_VT_LIST::UIW_VT_LIST(int left, int top, int width, int height, int flags_)
    : UI_CONTAINER(left, top, width, height, flags_) {}

UIW_VT_LIST::~UIW_VT_LIST() {
    delete scroll_bar_;
    current_item_ = nullptr;
}

int UIW_VT_LIST::NaturalWidth() const {
    int n = 8;
    for (int i = 0; i < Count(); ++i)
        n = std::max(n, static_cast<int>(Item(i)->Label().size()) + 1);
    return n + (scroll_bar_ ? 1 : 0);
}

UI_WINDOW_OBJECT* UIW_VT_LIST::Add(UI_WINDOW_OBJECT* child) {
    if (auto* bar = dynamic_cast<UIW_SCROLL_BAR*>(child)) {
        if (bar != scroll_bar_) {
            delete scroll_bar_;
            scroll_bar_ = bar;
        }
        return bar;
    }
    UI_WINDOW_OBJECT* added = UI_CONTAINER::Add(child);
    if (added && !current_item_) SetCurrentItem(added);
    return added;
}

UI_WINDOW_OBJECT* UIW_VT_LIST::Subtract(UI_WINDOW_OBJECT* child) {
    if (child && child == current_item_) {
        UI_WINDOW_OBJECT* next = static_cast<UI_WINDOW_OBJECT*>(child->Next());
        if (!next) next = static_cast<UI_WINDOW_OBJECT*>(child->Previous());
        current_item_->status &= ~OS_CURRENT;
        current_item_ = nullptr;
        if (next) {
            current_item_ = next;
            next->status |= OS_CURRENT;
        }
    }
    return UI_CONTAINER::Subtract(child);
}

void* UIW_VT_LIST::HandleRequest(int request, void* data, int class_id) {
    if (request == REQUEST_DELETE_CHILDREN) {
        Clear();
        return nullptr;
    }
    return UI_CONTAINER::HandleRequest(request, data, class_id);
}

int UIW_VT_LIST::IndexOf(const UI_WINDOW_OBJECT* item) const { return children_.IndexOfNode(item); }

bool UIW_VT_LIST::HoldsItem(const UI_WINDOW_OBJECT* item) const { return children_.Holds(item); }

void UIW_VT_LIST::SetCurrentItem(UI_WINDOW_OBJECT* item) {
    if (item && item->parent != this) return;
    if (current_item_) current_item_->status &= ~OS_CURRENT;
    current_item_ = item;
    if (item) item->status |= OS_CURRENT;
    ScrollToCurrent();
    CurrentChanged();
}

bool UIW_VT_LIST::SetCurrentIndex(int index) {
    if (index < 0) {
        SetCurrentItem(nullptr);
        return true;
    }
    UI_WINDOW_OBJECT* item = Item(index);
    if (!item) return false;
    SetCurrentItem(item);
    return true;
}

int UIW_VT_LIST::Pick(int index) {
    UI_WINDOW_OBJECT* item = Item(index);
    if (!item || item->IsDisabled()) return S_UNKNOWN;
    SetCurrentItem(item);
    return item->HandleEvent(UI_EVENT(EVENT_SELECT));
}

void UIW_VT_LIST::PickClicked(int index, int mouse_clicks) {
    UI_WINDOW_OBJECT* item = Item(index);
    Pick(index);
    // The item's handler may have emptied the list: look the item up by address.
    if (mouse_clicks >= 2 && HoldsItem(item)) item->HandleEvent(UI_EVENT(EVENT_DOUBLE_CLICK));
}

void UIW_VT_LIST::ClickItem(int index, int mouse_clicks) {
    UI_WINDOW_OBJECT* item = Item(index);
    if (!item || item->IsDisabled()) return;
    SetCurrentItem(item);
    item->HandleEvent(UI_EVENT(EVENT_BECOME_CURRENT));
    // The item's handler may have emptied the list: look the item up by address.
    if (mouse_clicks >= 2 && HoldsItem(item)) item->HandleEvent(UI_EVENT(EVENT_DOUBLE_CLICK));
}

void UIW_VT_LIST::Clear() {
    current_item_ = nullptr;
    top_index_ = 0;
    DeleteChildren();
    CurrentChanged();
}

void UIW_VT_LIST::SortByText(int from) {
    std::vector<UI_WINDOW_OBJECT*> items;
    for (int i = std::max(0, from); i < Count(); ++i) items.push_back(Item(i));
    std::stable_sort(items.begin(), items.end(), [](UI_WINDOW_OBJECT* a, UI_WINDOW_OBJECT* b) {
        return a->Text() < b->Text();
    });
    for (UI_WINDOW_OBJECT* item : items) children_.Add(item);  // moves to the end in order
}

int UIW_VT_LIST::VisibleRows() const {
    // Before the first layout (a list filled before it is shown), its own height.
    if (true_region.height > 0) return true_region.height;
    return std::max(1, relative.height);
}

void UIW_VT_LIST::ScrollToCurrent() {
    int index = CurrentIndex();
    if (index >= 0) top_index_ = TopToShow(top_index_, index, VisibleRows());
}

int UIW_VT_LIST::HandleEvent(const UI_EVENT& event) {
    switch (event.type) {
    case EVENT_KEY: {
        if (IsDisabled()) return S_UNKNOWN;
        int n = Count();
        int index = CurrentIndex();
        if (event.raw_code == KEY_ENTER || event.raw_code == KEY_SPACE) {
            if (index < 0) return S_UNKNOWN;
            Pick(index);
            return EVENT_KEY;
        }
        int target;
        if (!RowForKey(event.raw_code, index, n, VisibleRows(), &target)) return S_UNKNOWN;
        if (n == 0) return EVENT_KEY;
        if (target != index && target >= 0) {
            SetCurrentIndex(target);
            if (current_item_) current_item_->HandleEvent(UI_EVENT(EVENT_BECOME_CURRENT));
        }
        return EVENT_KEY;
    }
    case EVENT_MOUSE: {
        if (IsDisabled()) return S_UNKNOWN;
        int row = event.y - true_region.top;
        int index = top_index_ + row;
        if (row < 0 || row >= VisibleRows() || index >= Count()) return EVENT_MOUSE;
        ClickItem(index, event.mouse_clicks);
        return EVENT_MOUSE;
    }
    case EVENT_BECOME_CURRENT:
        if (UIW_WINDOW* w = TopWindow()) w->SetCurrent(this);
        return event.type;
    case EVENT_CREATE:
    case EVENT_REDISPLAY:
        ScrollToCurrent();
        CurrentChanged();
        return event.type;
    default:
        return UI_WINDOW_OBJECT::HandleEvent(event);
    }
}

void UIW_VT_LIST::Layout(const UI_REGION& client) {
    UI_WINDOW_OBJECT::Layout(client);
    if (relative.height <= 0) true_region.height = std::max(1, std::min(Count(), 5));
    ScrollToCurrent();
    int width = true_region.width - (scroll_bar_ ? 1 : 0);
    PlaceItems({true_region.left, true_region.top, std::max(0, width), VisibleRows()}, top_index_);
}

void UIW_VT_LIST::PlaceItems(const UI_REGION& area, int first) {
    for (int i = 0; i < Count(); ++i) {
        int row = i - first;
        if (row >= 0 && row < area.height)
            Item(i)->true_region = {area.left, area.top + row, area.width, 1};
        else
            Item(i)->true_region = {area.left, area.top, 0, 0};
    }
}

void UIW_VT_LIST::PaintItems(UI_CELL_GRID& grid, const UI_REGION& r, int top, int highlight,
                             bool focused) {
    int width = r.width - (scroll_bar_ ? 1 : 0);
    grid.Fill(r.left, r.top, r.width, r.height, ' ', IsDisabled() ? ATTR_DIM : ATTR_NORMAL);
    for (int row = 0; row < r.height; ++row) {
        UI_WINDOW_OBJECT* item = Item(top + row);
        if (!item) break;
        unsigned char attr = ATTR_NORMAL;
        if (IsDisabled() || item->IsDisabled())
            attr = ATTR_DIM;
        else if (top + row == highlight)
            attr = focused ? ATTR_REVERSE : ATTR_BOLD;
        std::string text = item->Text();
        PaintLabel(grid, r.left, r.top + row, text, attr, std::max(0, width));
    }
    if (scroll_bar_ && r.height > 0) {
        for (int row = 0; row < r.height; ++row) grid.Put(r.left + r.width - 1, r.top + row, BOX_V);
        int n = Count();
        if (n > r.height) {
            int thumb = highlight < 0 ? 0 : highlight * (r.height - 1) / std::max(1, n - 1);
            grid.Put(r.left + r.width - 1, r.top + thumb, '#');
        }
    }
}

void UIW_VT_LIST::Paint(UI_CELL_GRID& grid, bool focused) {
    PaintItems(grid, true_region, top_index_, CurrentIndex(), focused);
}

UI_WINDOW_OBJECT* UIW_VT_LIST::HitTest(int col, int row) {
    if (!true_region.Contains(col, row)) return nullptr;
    int index = top_index_ + (row - true_region.top);
    UI_WINDOW_OBJECT* item = Item(index);
    return item ? item : this;
}

// ---------------------------------------------------------------------------
// UIW_COMBO_BOX

UIW_COMBO_BOX::UIW_COMBO_BOX(int left, int top, int width, int list_height_, int flags_)
    : UIW_VT_LIST(left, top, width, 1, flags_), list_height(list_height_ > 0 ? list_height_ : 4) {}

int UIW_COMBO_BOX::NaturalWidth() const { return UIW_VT_LIST::NaturalWidth() + 2; }

void UIW_COMBO_BOX::CurrentChanged() {
    if (current_item_) text_ = current_item_->Label();
}

void UIW_COMBO_BOX::Open() {
    if (IsDisabled() || Count() == 0) return;
    open_ = true;
    highlight_ = std::max(0, CurrentIndex());
    int rows = DropRows();
    drop_top_ = std::clamp(TopToShow(drop_top_, highlight_, rows), 0, std::max(0, Count() - rows));
}

void UIW_COMBO_BOX::Close() { open_ = false; }

UI_REGION UIW_COMBO_BOX::DropBox() const {
    int rows = std::min(list_height, Count());
    return PlaceDropDown(true_region, true_region.left, std::max(3, true_region.width), rows + 2,
                         UI_KIT::Columns(), UI_KIT::Lines());
}

UI_REGION UIW_COMBO_BOX::DropList() const {
    UI_REGION box = DropBox();
    return {box.left + 1, box.top + 1, std::max(0, box.width - 2), std::max(0, box.height - 2)};
}

int UIW_COMBO_BOX::DropRows() const { return std::max(1, DropList().height); }

int UIW_COMBO_BOX::HandleEvent(const UI_EVENT& event) {
    if (event.type == EVENT_KEY) {
        if (IsDisabled()) return S_UNKNOWN;
        int raw = event.raw_code;
        if (!open_) {
            // Enter is left to the default button.
            if (raw == KEY_DOWN || raw == KEY_SPACE || raw == 0xA000 /* Alt+Down */ ||
                raw == 0x3E00 /* F4 */) {
                Open();
                return EVENT_KEY;
            }
            return S_UNKNOWN;
        }
        int n = Count();
        int rows = DropRows();
        switch (raw) {
        case KEY_ENTER:
        case KEY_SPACE:
            Close();
            Pick(highlight_);
            return EVENT_KEY;
        case KEY_ESC:
            Close();
            return EVENT_KEY;
        case KEY_TAB:
        case KEY_SHIFT_TAB:
            Close();
            return S_UNKNOWN;
        default:
            break;
        }
        // The open list takes every other key.
        if (RowForKey(raw, highlight_, n, rows, &highlight_))
            drop_top_ = TopToShow(drop_top_, highlight_, rows);
        return EVENT_KEY;
    }
    if (event.type == EVENT_MOUSE) {
        if (IsDisabled()) return S_UNKNOWN;
        if (open_ && DropList().Contains(event.x, event.y)) {
            int index = drop_top_ + (event.y - DropList().top);
            Close();
            PickClicked(index, event.mouse_clicks);
            return EVENT_MOUSE;
        }
        if (open_ && DropBox().Contains(event.x, event.y)) return EVENT_MOUSE;  // the frame
        if (!open_) {
            Open();
            return EVENT_MOUSE;
        }
        Close();
        // A click on the field closes the list; one elsewhere goes on to
        // what lies under it.
        return true_region.Contains(event.x, event.y) ? EVENT_MOUSE : S_UNKNOWN;
    }
    return UIW_VT_LIST::HandleEvent(event);
}

void UIW_COMBO_BOX::Layout(const UI_REGION& client) {
    UI_WINDOW_OBJECT::Layout(client);
    true_region.height = 1;
    UI_REGION drop = DropList();
    if (!open_) drop.height = 0;  // no item has a place while the list is closed
    PlaceItems(drop, drop_top_);
}

void UIW_COMBO_BOX::Paint(UI_CELL_GRID& grid, bool focused) {
    const UI_REGION& r = true_region;
    unsigned char attr = FieldAttr(this, focused);
    grid.Fill(r.left, r.top, r.width, 1, ' ', attr);
    grid.PutText(r.left, r.top, Label(), attr, std::max(0, r.width - 1));
    if (r.width > 0) grid.Put(r.left + r.width - 1, r.top, 'v', attr);
}

void UIW_COMBO_BOX::PaintOverlay(UI_CELL_GRID& grid) {
    if (!open_) return;
    UI_REGION box = DropBox();
    grid.Fill(box.left, box.top, box.width, box.height, ' ');
    DrawBox(grid, box);
    PaintItems(grid, DropList(), drop_top_, highlight_, true);
}

UI_WINDOW_OBJECT* UIW_COMBO_BOX::HitTest(int col, int row) {
    if (open_ && DropBox().Contains(col, row)) return this;
    return true_region.Contains(col, row) ? this : nullptr;
}
