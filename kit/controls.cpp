#include "kit/controls.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>

#include "common/textfile.h"
#include "kit/managers.h"
#include "kit/paint.h"
#include "kit/rows.h"

namespace {

unsigned char FieldAttr(const UI_WINDOW_OBJECT* o, bool focused) {
    if (o->IsDisabled()) return ATTR_DIM;
    if (o->flags & OF_VIEW_ONLY) return ATTR_NORMAL;
    return static_cast<unsigned char>(focused ? (ATTR_REVERSE | ATTR_BOLD) : ATTR_REVERSE);
}

bool IsPrintable(int raw) {
    int c = raw & 0xFF;
    return c >= 0x20 && c < 0x7F;
}

// Where the line of a text that holds position `pos` starts.
size_t LineStart(const std::string& text, size_t pos) {
    size_t newline = pos == 0 ? std::string::npos : text.rfind('\n', pos - 1);
    return newline == std::string::npos ? 0 : newline + 1;
}

// The line (from 0) of a text that holds position `pos`.
int LineOf(const std::string& text, size_t pos) {
    return static_cast<int>(
        std::count(text.begin(), text.begin() + std::min(pos, text.size()), '\n'));
}

}  // namespace

// ---------------------------------------------------------------------------
// Decorations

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

// ---------------------------------------------------------------------------
// UIW_STRING and the number fields

UIW_STRING::UIW_STRING(int left, int top, int width, const std::string& text, int max_length_,
                       int flags_)
    : UI_WINDOW_OBJECT(left, top, width, 1, flags_),
      max_length(max_length_ > 0 ? max_length_ : 128) {
    SetText(text);
}

void UIW_STRING::SetText(const std::string& text) {
    text_ = text.size() > static_cast<size_t>(max_length) ? text.substr(0, max_length) : text;
    cursor = std::min(cursor, text_.size());
    if (HasFocus()) cursor = text_.size();
}

int UIW_STRING::HandleEvent(const UI_EVENT& event) {
    if (event.type == EVENT_BECOME_CURRENT) {
        cursor = text_.size();
        replace_on_type = ReplacesOnFocus();
        return event.type;
    }
    if (event.type == EVENT_MOUSE) {
        replace_on_type = false;
        int pos = event.x - true_region.left + static_cast<int>(scroll_);
        cursor = static_cast<size_t>(std::clamp(pos, 0, static_cast<int>(text_.size())));
        return event.type;
    }
    if (event.type != EVENT_KEY) return UI_WINDOW_OBJECT::HandleEvent(event);
    if (IsDisabled()) return S_UNKNOWN;
    int raw = event.raw_code;
    if (raw == KEY_ENTER) return SelectOrPost(value, S_UNKNOWN);
    if (flags & OF_VIEW_ONLY) return S_UNKNOWN;
    cursor = std::min(cursor, text_.size());
    bool replace = replace_on_type;
    replace_on_type = false;
    switch (raw) {
    case KEY_LEFT:
        if (cursor > 0) --cursor;
        return EVENT_KEY;
    case KEY_RIGHT:
        if (cursor < text_.size()) ++cursor;
        return EVENT_KEY;
    case KEY_HOME:
        cursor = 0;
        return EVENT_KEY;
    case KEY_END:
        cursor = text_.size();
        return EVENT_KEY;
    case KEY_BACKSPACE:
        if (cursor > 0) text_.erase(--cursor, 1);
        return EVENT_KEY;
    case KEY_DELETE:
        if (cursor < text_.size()) text_.erase(cursor, 1);
        return EVENT_KEY;
    default:
        break;
    }
    if (IsPrintable(raw) && raw != KEY_TAB) {
        char c = static_cast<char>(raw & 0xFF);
        if (!Accepts(c)) return EVENT_KEY;
        if (replace) {
            text_.clear();
            cursor = 0;
        }
        if (text_.size() < static_cast<size_t>(max_length)) {
            text_.insert(cursor, 1, c);
            ++cursor;
        } else if (UI_KIT::display) {
            UI_KIT::display->Beep();
        }
        return EVENT_KEY;
    }
    return S_UNKNOWN;
}

void UIW_STRING::Paint(UI_CELL_GRID& grid, bool focused) {
    int width = std::max(1, true_region.width);
    if (cursor < scroll_) scroll_ = cursor;
    if (cursor >= scroll_ + static_cast<size_t>(width)) scroll_ = cursor - width + 1;
    if (!focused) scroll_ = 0;
    std::string shown = scroll_ < text_.size() ? text_.substr(scroll_, width) : std::string();
    unsigned char attr = FieldAttr(this, focused);
    grid.Fill(true_region.left, true_region.top, width, 1, ' ', attr);
    grid.PutText(true_region.left, true_region.top, shown, attr);
}

bool UIW_STRING::CursorPosition(int* col, int* row) const {
    if (flags & OF_VIEW_ONLY) return false;
    *col = true_region.left +
           static_cast<int>(std::min(cursor, text_.size()) - std::min(scroll_, cursor));
    *row = true_region.top;
    return true;
}

UIW_INTEGER::UIW_INTEGER(int left, int top, int width, int number, int flags_)
    : UIW_STRING(left, top, width, "", 11, flags_) {
    DataSet(number);
}

int UIW_INTEGER::DataGet() const {
    errno = 0;
    char* end = nullptr;
    long v = std::strtol(text_.c_str(), &end, 10);
    if (end == text_.c_str() || errno == ERANGE) return 0;
    return static_cast<int>(std::clamp<long>(v, INT_MIN, INT_MAX));
}

void UIW_INTEGER::DataSet(int number) {
    // A value set by code is shown whole, whatever the typing limit.
    text_ = std::to_string(number);
    cursor = std::min(cursor, text_.size());
}

UIW_BIGNUM::UIW_BIGNUM(int left, int top, int width, double number, int decimals_, int flags_)
    : UIW_STRING(left, top, width, "", 24, flags_), decimals(decimals_) {
    DataSet(number);
}

double UIW_BIGNUM::DataGet() const {
    char* end = nullptr;
    double v = std::strtod(text_.c_str(), &end);
    if (end == text_.c_str()) return 0.0;
    return v;
}

void UIW_BIGNUM::DataSet(double number) {
    if (decimals >= 0) {
        // Fixed decimals write every digit of a large number (more than any short buffer holds).
        text_ = mv::StringPrintf("%.*f", std::min(decimals, 15), number);
    } else {
        // The shortest text that reads back as the same number; a value that is
        // exactly a float (the dialogs' records hold floats) reads back as that float.
        char buf[64];
        float as_float = static_cast<float>(number);
        bool is_float = static_cast<double>(as_float) == number;
        for (int digits = 1; digits <= 17; ++digits) {
            std::snprintf(buf, sizeof buf, "%.*g", digits, number);
            double back = std::strtod(buf, nullptr);
            if (is_float ? static_cast<float>(back) == as_float : back == number) break;
        }
        text_ = buf;
    }
    cursor = std::min(cursor, text_.size());
}

UIW_TEXT::UIW_TEXT(int left, int top, int width, int height, const std::string& text,
                   int max_length_, int flags_)
    : UIW_STRING(left, top, width, text, max_length_ > 0 ? max_length_ : 4096, flags_) {
    relative.height = height;
}

int UIW_TEXT::HandleEvent(const UI_EVENT& event) {
    if (event.type == EVENT_KEY && !IsDisabled()) {
        int raw = event.raw_code;
        if (flags & OF_VIEW_ONLY) {
            int lines = static_cast<int>(std::count(text_.begin(), text_.end(), '\n')) + 1;
            int rows = std::max(1, true_region.height > 0 ? true_region.height : relative.height);
            int last = std::max(0, lines - rows);
            switch (raw) {
            case KEY_DOWN:
                first_line_ = std::min(last, first_line_ + 1);
                return EVENT_KEY;
            case KEY_UP:
                first_line_ = std::max(0, first_line_ - 1);
                return EVENT_KEY;
            case KEY_PGDN:
                first_line_ = std::min(last, first_line_ + rows);
                return EVENT_KEY;
            case KEY_PGUP:
                first_line_ = std::max(0, first_line_ - rows);
                return EVENT_KEY;
            default:
                return S_UNKNOWN;
            }
        }
        if (raw == KEY_ENTER) {
            if (text_.size() < static_cast<size_t>(max_length))
                text_.insert(std::min(cursor, text_.size()), 1, '\n'), ++cursor;
            return EVENT_KEY;
        }
        if (raw == KEY_UP || raw == KEY_DOWN) {
            size_t line_start = LineStart(text_, cursor);
            size_t column = cursor - line_start;
            if (raw == KEY_UP) {
                if (line_start == 0) return EVENT_KEY;
                cursor = std::min(LineStart(text_, line_start - 1) + column, line_start - 1);
            } else {
                size_t next = text_.find('\n', cursor);
                if (next == std::string::npos) return EVENT_KEY;
                size_t next_end = text_.find('\n', next + 1);
                if (next_end == std::string::npos) next_end = text_.size();
                cursor = std::min(next + 1 + column, next_end);
            }
            return EVENT_KEY;
        }
    }
    return UIW_STRING::HandleEvent(event);
}

void UIW_TEXT::Paint(UI_CELL_GRID& grid, bool focused) {
    const UI_REGION& r = true_region;
    unsigned char attr = FieldAttr(this, focused);
    grid.Fill(r.left, r.top, r.width, r.height, ' ', attr);
    // Keep the caret's line in view.
    if (!(flags & OF_VIEW_ONLY))
        first_line_ = TopToShow(first_line_, LineOf(text_, cursor), r.height);
    int line = 0;
    size_t start = 0;
    while (start <= text_.size()) {
        size_t end = text_.find('\n', start);
        if (end == std::string::npos) end = text_.size();
        int row = line - first_line_;
        if (row >= r.height) break;
        if (row >= 0)
            grid.PutText(r.left, r.top + row, text_.substr(start, end - start), attr, r.width);
        ++line;
        start = end + 1;
    }
}

bool UIW_TEXT::CursorPosition(int* col, int* row) const {
    if (flags & OF_VIEW_ONLY) return false;
    size_t c = std::min(cursor, text_.size());
    *col = true_region.left +
           std::min(static_cast<int>(c - LineStart(text_, c)), std::max(0, true_region.width - 1));
    *row = true_region.top + LineOf(text_, c) - first_line_;
    return *row >= true_region.top && *row < true_region.top + true_region.height;
}

// ---------------------------------------------------------------------------
// UIW_BUTTON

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
        if (auto* group = dynamic_cast<UIW_GROUP*>(parent)) {
            group->SelectRadio(this);
        } else {
            status |= OS_SELECTED;
            if (auto* c = dynamic_cast<UI_CONTAINER*>(parent)) c->InsertChild(this);
        }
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
        if (open_)
            Close();
        else
            Open();
        return EVENT_MOUSE;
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
