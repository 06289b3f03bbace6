#include "kit/window.h"

#include <algorithm>
#include <vector>

#include "kit/controls.h"
#include "kit/managers.h"
#include "kit/messages.h"
#include "kit/paint.h"
#include "kit/storage.h"

namespace {

// The system, minimize and maximize buttons: they sit on the window's frame.
bool IsFrameButton(UI_WINDOW_OBJECT* o) {
    return dynamic_cast<UIW_SYSTEM_BUTTON*>(o) || dynamic_cast<UIW_MAXIMIZE_BUTTON*>(o) ||
           dynamic_cast<UIW_MINIMIZE_BUTTON*>(o);
}

// The first child of that class, or null.
template <class T>
T* FindChildOfType(const UI_NODE_LIST& list) {
    for (UI_ELEMENT* e = list.First(); e; e = e->Next())
        if (auto* t = dynamic_cast<T*>(static_cast<UI_WINDOW_OBJECT*>(e))) return t;
    return nullptr;
}

}  // namespace

UIW_WINDOW::UIW_WINDOW(int left, int top, int width, int height, int flags_, int advanced, int help)
    : UI_CONTAINER(left, top, width, height, flags_) {
    advanced_flags = advanced;
    help_context = help;
}

UIW_WINDOW::UIW_WINDOW(const std::string& resource_name, UI_STORAGE* storage)
    : UI_CONTAINER(0, 0, 40, 10) {
    string_id = resource_name;
    if (!storage) storage = UI_STORAGE::Default();
    if (storage) loaded_ = storage->LoadInto(this, resource_name);
}

UIW_WINDOW::~UIW_WINDOW() {
    destroying_ = true;
    current_ = nullptr;
    DeleteChildren();
}

UI_WINDOW_OBJECT* UIW_WINDOW::Add(UI_WINDOW_OBJECT* child) {
    if (auto* t = dynamic_cast<UIW_TITLE*>(child)) {
        if (!t->Text().empty()) text_ = t->Text();
    }
    return UI_CONTAINER::Add(child);
}

UI_WINDOW_OBJECT* UIW_WINDOW::Subtract(UI_WINDOW_OBJECT* child) {
    return UI_CONTAINER::Subtract(child);
}

void UIW_WINDOW::ForgetObject(UI_WINDOW_OBJECT* object) {
    if (destroying_ || !current_ || !object) return;
    for (UI_WINDOW_OBJECT* o = current_; o; o = o->parent) {
        if (o == object) {
            current_->status &= ~OS_CURRENT;
            current_ = nullptr;
            return;
        }
    }
}

std::string UIW_WINDOW::Title() const {
    if (UIW_TITLE* t = FindChildOfType<UIW_TITLE>(children_)) return t->Text();
    return text_;
}

void UIW_WINDOW::SetTitle(const std::string& title) {
    text_ = title;
    for (UI_ELEMENT* e = children_.First(); e; e = e->Next())
        if (auto* t = dynamic_cast<UIW_TITLE*>(static_cast<UI_WINDOW_OBJECT*>(e)))
            t->SetText(title);
}

void* UIW_WINDOW::HandleRequest(int request, void* data, int class_id) {
    switch (request) {
    case REQUEST_GET_TEXT:
        text_ = Title();
        return const_cast<char*>(text_.c_str());
    case REQUEST_COPY_TEXT:
        if (data) *static_cast<std::string*>(data) = Title();
        return data;
    default:
        return UI_CONTAINER::HandleRequest(request, data, class_id);
    }
}

UIW_PULL_DOWN_MENU* UIW_WINDOW::MenuBar() const {
    return FindChildOfType<UIW_PULL_DOWN_MENU>(children_);
}

namespace {

bool IsLeafStop(UI_WINDOW_OBJECT* o) {
    return dynamic_cast<UIW_VT_LIST*>(o) || dynamic_cast<UIW_TABLE*>(o) ||
           dynamic_cast<UIW_PULL_DOWN_MENU*>(o) || dynamic_cast<UIW_SYSTEM_BUTTON*>(o);
}

// Controls in Tab order: depth first, not into lists, tables and menus.
void CollectObjects(UI_WINDOW_OBJECT* o, std::vector<UI_WINDOW_OBJECT*>& out) {
    UI_NODE_LIST* list = o->Children();
    if (!list) return;
    for (UI_ELEMENT* e = list->First(); e; e = e->Next()) {
        UI_WINDOW_OBJECT* c = static_cast<UI_WINDOW_OBJECT*>(e);
        out.push_back(c);
        if (!IsLeafStop(c)) CollectObjects(c, out);
    }
}

bool Focusable(UI_WINDOW_OBJECT* o) {
    return o->CanTakeFocus() && !o->IsDisabled() && (o->flags & OF_VIEW_ONLY) == 0;
}

}  // namespace

UIW_BUTTON* UIW_WINDOW::DefaultButton() {
    std::vector<UI_WINDOW_OBJECT*> all;
    CollectObjects(this, all);
    for (UI_WINDOW_OBJECT* o : all) {
        auto* b = dynamic_cast<UIW_BUTTON*>(o);
        if (b && (b->button_flags & BTF_DEFAULT_BUTTON) && !b->IsDisabled()) return b;
    }
    return nullptr;
}

void UIW_WINDOW::SetCurrent(UI_WINDOW_OBJECT* object) {
    if (object == current_) return;
    if (object && object->TopWindow() != this) return;
    UI_WINDOW_OBJECT* old = current_;
    if (old) {
        old->status &= ~OS_CURRENT;
        if (auto* combo = dynamic_cast<UIW_COMBO_BOX*>(old)) combo->Close();
    }
    current_ = object;
    if (object) {
        object->status |= OS_CURRENT;
        if (auto* s = dynamic_cast<UIW_STRING*>(object)) s->cursor = s->Text().size();
        object->HandleEvent(UI_EVENT(EVENT_BECOME_CURRENT));
    }
}

void UIW_WINDOW::MoveFocus(int direction) {
    std::vector<UI_WINDOW_OBJECT*> all, stops;
    CollectObjects(this, all);
    for (UI_WINDOW_OBJECT* o : all)
        if (Focusable(o)) stops.push_back(o);
    if (stops.empty()) return;
    int n = static_cast<int>(stops.size());
    auto it = std::find(stops.begin(), stops.end(), current_);
    int i = it == stops.end() ? (direction > 0 ? -1 : 0) : static_cast<int>(it - stops.begin());
    i = ((i + direction) % n + n) % n;
    SetCurrent(stops[i]);
}

int UIW_WINDOW::CurrentHelpContext() const {
    for (const UI_WINDOW_OBJECT* o = current_; o; o = o->parent)
        if (o->help_context) return o->help_context;
    return help_context;
}

bool UIW_WINDOW::ChooseHotKey(char letter) {
    if (!letter) return false;
    std::vector<UI_WINDOW_OBJECT*> all;
    CollectObjects(this, all);
    for (size_t i = 0; i < all.size(); ++i) {
        UI_WINDOW_OBJECT* o = all[i];
        if (o->HotKey() != letter || o->IsDisabled()) continue;
        if (dynamic_cast<UIW_PULL_DOWN_MENU*>(o) || dynamic_cast<UIW_TITLE*>(o)) continue;
        if (o->parent && (dynamic_cast<UIW_VT_LIST*>(o->parent) ||
                          dynamic_cast<UIW_PULL_DOWN_ITEM*>(o->parent) ||
                          dynamic_cast<UIW_SYSTEM_BUTTON*>(o->parent)))
            continue;
        if (auto* b = dynamic_cast<UIW_BUTTON*>(o)) {
            SetCurrent(b);
            b->Press();
            return true;
        }
        if (Focusable(o)) {
            SetCurrent(o);
            return true;
        }
        // A prompt or group: the next control that takes the focus.
        for (size_t j = i + 1; j < all.size(); ++j) {
            if (Focusable(all[j])) {
                SetCurrent(all[j]);
                return true;
            }
        }
        return false;
    }
    return false;
}

int UIW_WINDOW::HandleKey(const UI_EVENT& event) {
    int raw = event.raw_code;
    if (moving_) {
        int cols = UI_KIT::Columns();
        int lines = UI_KIT::Lines();
        switch (raw) {
        case KEY_LEFT:
            relative.left = std::max(0, relative.left - 1);
            break;
        case KEY_RIGHT:
            relative.left = std::min(std::max(0, cols - relative.width), relative.left + 1);
            break;
        case KEY_UP:
            relative.top = std::max(0, relative.top - 1);
            break;
        case KEY_DOWN:
            relative.top = std::min(std::max(0, lines - relative.height), relative.top + 1);
            break;
        case KEY_ENTER:
        case KEY_ESC:
            moving_ = false;
            break;
        default:
            break;
        }
        return EVENT_KEY;
    }
    if (raw == KEY_ALT_F4) {
        // The system menu's "Close": also while a drop-down is open.
        if (UIW_PULL_DOWN_MENU* bar = MenuBar()) bar->Close();
        if (auto* sys = FindChildOfType<UIW_SYSTEM_BUTTON>(children_)) sys->Close();
        if (auto* combo = dynamic_cast<UIW_COMBO_BOX*>(current_)) combo->Close();
        UI_EVENT close(EVENT_CLOSE);
        close.data = this;
        UI_KIT::Post(close);
        return EVENT_KEY;
    }
    if (UI_WINDOW_OBJECT* open = OpenDropDown()) return open->HandleEvent(event);
    if (auto* combo = dynamic_cast<UIW_COMBO_BOX*>(current_)) {
        if (combo->IsOpen()) return combo->HandleEvent(event);
    }
    UIW_PULL_DOWN_MENU* menu = MenuBar();
    if (raw == KEY_F10 && menu && menu->ChildCount() > 0) {
        menu->Open(0, false);
        return EVENT_KEY;
    }
    char alt = AltLetter(raw);
    if (alt) {
        if (menu) {
            int index = menu->IndexOfHotKey(alt);
            if (index >= 0) {
                menu->Open(index);
                return EVENT_KEY;
            }
        }
        if (ChooseHotKey(alt)) return EVENT_KEY;
    }
    if (current_ && !current_->IsDisabled()) {
        int r = current_->HandleEvent(event);
        if (r != S_UNKNOWN) return r;
    }
    switch (raw) {
    case KEY_TAB:
        MoveFocus(1);
        return EVENT_KEY;
    case KEY_SHIFT_TAB:
        MoveFocus(-1);
        return EVENT_KEY;
    case KEY_DOWN:
    case KEY_RIGHT:
        MoveFocus(1);
        return EVENT_KEY;
    case KEY_UP:
    case KEY_LEFT:
        MoveFocus(-1);
        return EVENT_KEY;
    case KEY_ENTER:
        if (UIW_BUTTON* b = DefaultButton()) {
            b->Press();
            return EVENT_KEY;
        }
        return S_UNKNOWN;
    case KEY_F1:
        return HandleEvent(UI_EVENT(EVENT_HELP));
    default:
        break;
    }
    char c = static_cast<char>(raw & 0xFF);
    if (c > ' ' && c < 0x7F && !(current_ && current_->TakesText())) {
        if (ChooseHotKey(static_cast<char>(std::tolower(static_cast<unsigned char>(c)))))
            return EVENT_KEY;
    }
    return S_UNKNOWN;
}

bool UIW_WINDOW::IsClosingEsc(const UI_EVENT& event) const {
    if (event.type != EVENT_KEY || event.raw_code != KEY_ESC) return false;
    if (IsMoving() || OpenDropDown()) return false;
    auto* combo = dynamic_cast<UIW_COMBO_BOX*>(current_);
    return !(combo && combo->IsOpen());
}

UI_WINDOW_OBJECT* UIW_WINDOW::OpenDropDown() const {
    UIW_PULL_DOWN_MENU* menu = MenuBar();
    if (menu && menu->IsOpen()) return menu;
    auto* sys = FindChildOfType<UIW_SYSTEM_BUTTON>(children_);
    if (sys && sys->IsOpen()) return sys;
    return nullptr;
}

int UIW_WINDOW::HandleMouse(const UI_EVENT& event) {
    if (UI_WINDOW_OBJECT* open = OpenDropDown()) return open->HandleEvent(event);
    if (auto* combo = dynamic_cast<UIW_COMBO_BOX*>(current_)) {
        if (combo->IsOpen()) {
            if (combo->HitTest(event.x, event.y)) return combo->HandleEvent(event);
            combo->Close();
        }
    }
    UI_WINDOW_OBJECT* hit = HitTest(event.x, event.y);
    if (!hit || hit == this) return EVENT_MOUSE;
    // The object that takes the click: the hit one or a container above it.
    for (UI_WINDOW_OBJECT* o = hit; o && o != this; o = o->parent) {
        if (dynamic_cast<UIW_PULL_DOWN_MENU*>(o) || dynamic_cast<UIW_SYSTEM_BUTTON*>(o) ||
            dynamic_cast<UIW_MAXIMIZE_BUTTON*>(o) || dynamic_cast<UIW_MINIMIZE_BUTTON*>(o))
            return o->HandleEvent(event);
        if (o->IsDisabled()) return EVENT_MOUSE;
        if (o->parent &&
            (dynamic_cast<UIW_VT_LIST*>(o->parent) || dynamic_cast<UIW_TABLE_RECORD*>(o->parent) ||
             dynamic_cast<UIW_TABLE*>(o->parent)))
            continue;  // list items and table fields: the list or table takes the click
        if (Focusable(o) || dynamic_cast<UIW_BUTTON*>(o)) {
            if (Focusable(o)) SetCurrent(o);
            o->HandleEvent(event);
            return EVENT_MOUSE;
        }
        if (dynamic_cast<UIW_VT_LIST*>(o) || dynamic_cast<UIW_TABLE*>(o)) {
            SetCurrent(o);
            o->HandleEvent(event);
            return EVENT_MOUSE;
        }
    }
    return EVENT_MOUSE;
}

int UIW_WINDOW::HandleEvent(const UI_EVENT& event) {
    switch (event.type) {
    case EVENT_KEY:
        return HandleKey(event);
    case EVENT_MOUSE:
        return HandleMouse(event);
    case EVENT_CREATE:
        if (!current_ || !Focusable(current_)) {
            SetCurrent(nullptr);
            MoveFocus(1);
        }
        return event.type;
    case EVENT_HELP: {
        int context = CurrentHelpContext();
        if (UI_KIT::help_system) UI_KIT::help_system->ShowHelpTopic(context);
        return event.type;
    }
    case EVENT_REDISPLAY:
    case EVENT_BECOME_CURRENT:
        return event.type;
    default:
        return S_UNKNOWN;
    }
}

UI_REGION UIW_WINDOW::ClientRegion() const {
    UI_REGION r = true_region;
    bool border = FindChildOfType<UIW_BORDER>(children_) != nullptr;
    if (border) {
        r.left += 1;
        r.top += 1;
        r.width -= 2;
        r.height -= 2;
    } else if (FindChildOfType<UIW_TITLE>(children_)) {
        r.top += 1;
        r.height -= 1;
    }
    if (MenuBar()) {
        r.top += 1;
        r.height -= 1;
    }
    r.width = std::max(0, r.width);
    r.height = std::max(0, r.height);
    return r;
}

void UIW_WINDOW::Layout(const UI_REGION& screen) {
    if (status & OS_MAXIMIZED) {
        true_region = screen;
    } else {
        true_region = relative;
        if (true_region.width <= 0) true_region.width = 40;
        if (true_region.height <= 0) true_region.height = 10;
        // A window larger than the screen is cut to it; one that reaches
        // past an edge is moved back inside.
        if (screen.width > 0 && screen.height > 0) {
            true_region.width = std::min(true_region.width, screen.width);
            true_region.height = std::min(true_region.height, screen.height);
            true_region.left = std::clamp(true_region.left, 0, screen.width - true_region.width);
            true_region.top = std::clamp(true_region.top, 0, screen.height - true_region.height);
        }
    }
    UI_REGION client = ClientRegion();
    if (UIW_PULL_DOWN_MENU* menu = MenuBar()) {
        UI_REGION bar = client;
        bar.top -= 1;
        bar.height = 1;
        menu->Layout(bar);
    }
    int next_row = 0;
    for (UI_ELEMENT* e = children_.First(); e; e = e->Next()) {
        UI_WINDOW_OBJECT* c = static_cast<UI_WINDOW_OBJECT*>(e);
        if (dynamic_cast<UIW_PULL_DOWN_MENU*>(c)) continue;
        if (c->auto_place) {
            c->relative.left = 1;
            c->relative.top = next_row;
        }
        c->Layout(client);
        if (dynamic_cast<UIW_BORDER*>(c) || dynamic_cast<UIW_TITLE*>(c) ||
            dynamic_cast<UIW_SYSTEM_BUTTON*>(c) || dynamic_cast<UIW_MAXIMIZE_BUTTON*>(c) ||
            dynamic_cast<UIW_MINIMIZE_BUTTON*>(c) || dynamic_cast<UIW_STATUS_BAR*>(c))
            continue;
        next_row = std::max(next_row,
                            c->true_region.top - client.top + std::max(1, c->true_region.height));
    }
    // Decorations sit on the frame.
    int right = true_region.left + true_region.width - 1;
    for (UI_ELEMENT* e = children_.Last(); e; e = e->Previous()) {
        UI_WINDOW_OBJECT* c = static_cast<UI_WINDOW_OBJECT*>(e);
        if (!IsFrameButton(c)) continue;
        if (dynamic_cast<UIW_SYSTEM_BUTTON*>(c)) {
            c->true_region = {true_region.left + 1, true_region.top, 3, 1};
        } else {
            right -= 3;
            c->true_region = {right, true_region.top, 3, 1};
        }
    }
}

void UIW_WINDOW::Paint(UI_CELL_GRID& grid, bool focused) {
    const UI_REGION& r = true_region;
    bool border = FindChildOfType<UIW_BORDER>(children_) != nullptr;
    std::string title = Label();
    if (auto* t = FindChildOfType<UIW_TITLE>(children_)) title = t->Label();
    if (status & OS_MINIMIZED) {
        std::string strip = "[" + title + "]";
        grid.PutText(r.left, r.top, strip, focused ? ATTR_REVERSE : ATTR_NORMAL);
        return;
    }
    grid.Fill(r.left, r.top, r.width, r.height, ' ');
    if (border) DrawBox(grid, r);
    if (!title.empty() && (border || FindChildOfType<UIW_TITLE>(children_))) {
        std::string t = " " + title + " ";
        // Room between the corners, and beside the system, minimize and maximize buttons.
        int reserved = 2;
        if (FindChildOfType<UIW_SYSTEM_BUTTON>(children_))
            reserved += 8;
        else if (FindChildOfType<UIW_MAXIMIZE_BUTTON>(children_) ||
                 FindChildOfType<UIW_MINIMIZE_BUTTON>(children_))
            reserved += 12;
        int width = std::min(static_cast<int>(t.size()), std::max(0, r.width - reserved));
        if (width > 0) {
            int col = r.left + (r.width - width) / 2;
            grid.PutText(col, r.top, t, focused ? (ATTR_BOLD | ATTR_REVERSE) : ATTR_BOLD, width);
        }
    }
    // The controls stay inside the frame (of a window cut to the screen too),
    // the buttons on the frame inside the window; open lists and menus may
    // reach past it.
    UI_REGION inside = r;
    if (border)
        inside = {r.left + 1, r.top + 1, std::max(0, r.width - 2), std::max(0, r.height - 2)};
    for (UI_ELEMENT* e = children_.First(); e; e = e->Next()) {
        auto* c = static_cast<UI_WINDOW_OBJECT*>(e);
        grid.SetClip(IsFrameButton(c) ? r : inside);
        c->Paint(grid, c->HasFocus());
    }
    grid.ClearClip();
    for (UI_ELEMENT* e = children_.First(); e; e = e->Next())
        static_cast<UI_WINDOW_OBJECT*>(e)->PaintOverlay(grid);
    if (current_ && current_->parent != this) current_->PaintOverlay(grid);
}

bool UIW_WINDOW::CursorPosition(int* col, int* row) const {
    UIW_PULL_DOWN_MENU* menu = MenuBar();
    if (menu && menu->IsOpen()) return false;
    return current_ && current_->CursorPosition(col, row);
}

UI_WINDOW_OBJECT* UIW_WINDOW::HitTest(int col, int row) {
    // An open menu, and the current control's open list, may reach past the frame.
    UIW_PULL_DOWN_MENU* menu = MenuBar();
    if (menu && menu->IsOpen() && menu->HitTest(col, row)) return menu;
    if (!true_region.Contains(col, row)) {
        if (current_ && current_->HitTest(col, row)) return current_;
        return nullptr;
    }
    if (auto* combo = dynamic_cast<UIW_COMBO_BOX*>(current_)) {
        if (combo->IsOpen() && combo->HitTest(col, row)) return combo;
    }
    UI_WINDOW_OBJECT* hit = UI_CONTAINER::HitTest(col, row);
    return hit ? hit : this;
}
