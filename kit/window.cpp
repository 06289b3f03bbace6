#include "kit/window.h"

#include <algorithm>
#include <vector>

#include "kit/managers.h"
#include "kit/messages.h"
#include "kit/paint.h"
#include "kit/storage.h"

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
    if (child && child->HoldsTitle() && !child->Text().empty()) text_ = child->Text();
    return UI_CONTAINER::Add(child);
}

UI_WINDOW_OBJECT* UIW_WINDOW::FirstChildThat(bool (UI_WINDOW_OBJECT::*question)() const) const {
    for (UI_ELEMENT* e = children_.First(); e; e = e->Next()) {
        auto* c = static_cast<UI_WINDOW_OBJECT*>(e);
        if ((c->*question)()) return c;
    }
    return nullptr;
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
    if (UI_WINDOW_OBJECT* t = FirstChildThat(&UI_WINDOW_OBJECT::HoldsTitle)) return t->Text();
    return text_;
}

void UIW_WINDOW::SetTitle(const std::string& title) {
    text_ = title;
    for (UI_ELEMENT* e = children_.First(); e; e = e->Next()) {
        auto* c = static_cast<UI_WINDOW_OBJECT*>(e);
        if (c->HoldsTitle()) c->SetText(title);
    }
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

namespace {

// Controls in Tab order: depth first, not into lists, tables and menus.
void CollectObjects(UI_WINDOW_OBJECT* o, std::vector<UI_WINDOW_OBJECT*>& out) {
    UI_NODE_LIST* list = o->Children();
    if (!list) return;
    for (UI_ELEMENT* e = list->First(); e; e = e->Next()) {
        UI_WINDOW_OBJECT* c = static_cast<UI_WINDOW_OBJECT*>(e);
        out.push_back(c);
        if (!c->HandlesItems()) CollectObjects(c, out);
    }
}

bool Focusable(UI_WINDOW_OBJECT* o) {
    return o->CanTakeFocus() && !o->IsDisabled() && (o->flags & OF_VIEW_ONLY) == 0;
}

}  // namespace

UI_WINDOW_OBJECT* UIW_WINDOW::DefaultControl() {
    std::vector<UI_WINDOW_OBJECT*> all;
    CollectObjects(this, all);
    for (UI_WINDOW_OBJECT* o : all)
        if (o->IsDefaultButton() && !o->IsDisabled()) return o;
    return nullptr;
}

void UIW_WINDOW::SetCurrent(UI_WINDOW_OBJECT* object) {
    if (object == current_) return;
    if (object && object->TopWindow() != this) return;
    UI_WINDOW_OBJECT* old = current_;
    if (old) {
        old->status &= ~OS_CURRENT;
        old->CloseDropDown();
    }
    current_ = object;
    if (object) {
        object->status |= OS_CURRENT;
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
        // The title and the menu bar's entries are no controls; the menu
        // bar takes its own letters first.
        if (!o->InClientFlow()) continue;
        if (o->parent && o->parent->HandlesItems()) continue;
        if (o->IsPressable()) {
            SetCurrent(o);
            o->HandleEvent(UI_EVENT(EVENT_SELECT));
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
        CloseDropDown();
        UI_EVENT close(EVENT_CLOSE);
        close.data = this;
        UI_KIT::Post(close);
        return EVENT_KEY;
    }
    if (UI_WINDOW_OBJECT* open = OpenDropDown()) return open->HandleEvent(event);
    for (UI_ELEMENT* e = children_.First(); e; e = e->Next())
        if (static_cast<UI_WINDOW_OBJECT*>(e)->PreviewKey(event)) return EVENT_KEY;
    char alt = AltLetter(raw);
    if (alt && ChooseHotKey(alt)) return EVENT_KEY;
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
        if (UI_WINDOW_OBJECT* b = DefaultControl()) {
            b->HandleEvent(UI_EVENT(EVENT_SELECT));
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
    return !IsMoving() && !OpenDropDown();
}

UI_WINDOW_OBJECT* UIW_WINDOW::OpenDropDown() const {
    if (UI_WINDOW_OBJECT* open = FirstChildThat(&UI_WINDOW_OBJECT::CapturesInput)) return open;
    if (current_ && current_->CapturesInput()) return current_;
    return nullptr;
}

void UIW_WINDOW::CloseDropDown() {
    for (UI_ELEMENT* e = children_.First(); e; e = e->Next())
        static_cast<UI_WINDOW_OBJECT*>(e)->CloseDropDown();
    if (current_) current_->CloseDropDown();
}

int UIW_WINDOW::HandleMouse(const UI_EVENT& event) {
    if (UI_WINDOW_OBJECT* open = OpenDropDown()) {
        int used = open->HandleEvent(event);
        if (used != S_UNKNOWN) return used;
        open->CloseDropDown();
    }
    UI_WINDOW_OBJECT* hit = HitTest(event.x, event.y);
    if (!hit || hit == this) return EVENT_MOUSE;
    // The object that takes the click: the hit one or a container above it.
    for (UI_WINDOW_OBJECT* o = hit; o && o != this; o = o->parent) {
        if (o->TakesOwnClicks()) return o->HandleEvent(event);
        if (o->IsDisabled()) return EVENT_MOUSE;
        if (o->parent && o->parent->HandlesItems())
            continue;  // list items and table fields: the list or table takes the click
        if (Focusable(o) || o->IsPressable()) {
            if (Focusable(o)) SetCurrent(o);
            o->HandleEvent(event);
            return EVENT_MOUSE;
        }
        if (o->HandlesItems()) {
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
    if (FirstChildThat(&UI_WINDOW_OBJECT::DrawsFrame)) {
        r.left += 1;
        r.top += 1;
        r.width -= 2;
        r.height -= 2;
    } else if (FirstChildThat(&UI_WINDOW_OBJECT::HoldsTitle)) {
        r.top += 1;
        r.height -= 1;
    }
    if (FirstChildThat(&UI_WINDOW_OBJECT::IsMenuRow)) {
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
    if (UI_WINDOW_OBJECT* menu = FirstChildThat(&UI_WINDOW_OBJECT::IsMenuRow)) {
        UI_REGION bar = client;
        bar.top -= 1;
        bar.height = 1;
        menu->Layout(bar);
    }
    int next_row = 0;
    for (UI_ELEMENT* e = children_.First(); e; e = e->Next()) {
        UI_WINDOW_OBJECT* c = static_cast<UI_WINDOW_OBJECT*>(e);
        if (c->IsMenuRow()) continue;
        if (c->auto_place) {
            c->relative.left = 1;
            c->relative.top = next_row;
        }
        c->Layout(client);
        if (!c->InClientFlow()) continue;
        next_row = std::max(next_row,
                            c->true_region.top - client.top + std::max(1, c->true_region.height));
    }
    // The frame's buttons sit on its top row.
    int right = true_region.left + true_region.width - 1;
    for (UI_ELEMENT* e = children_.Last(); e; e = e->Previous()) {
        UI_WINDOW_OBJECT* c = static_cast<UI_WINDOW_OBJECT*>(e);
        if (c->FrameSide() == 0) continue;
        if (c->FrameSide() < 0) {
            c->true_region = {true_region.left + 1, true_region.top, 3, 1};
        } else {
            right -= 3;
            c->true_region = {right, true_region.top, 3, 1};
        }
    }
}

void UIW_WINDOW::Paint(UI_CELL_GRID& grid, bool focused) {
    const UI_REGION& r = true_region;
    bool border = FirstChildThat(&UI_WINDOW_OBJECT::DrawsFrame) != nullptr;
    UI_WINDOW_OBJECT* title_child = FirstChildThat(&UI_WINDOW_OBJECT::HoldsTitle);
    std::string title = title_child ? title_child->Label() : Label();
    if (status & OS_MINIMIZED) {
        std::string strip = "[" + title + "]";
        grid.PutText(r.left, r.top, strip, focused ? ATTR_REVERSE : ATTR_NORMAL);
        return;
    }
    grid.Fill(r.left, r.top, r.width, r.height, ' ');
    if (border) DrawBox(grid, r);
    if (!title.empty() && (border || title_child)) {
        std::string t = " " + title + " ";
        // Room between the corners, and beside the buttons on the frame.
        int left_buttons = 0, right_buttons = 0;
        for (UI_ELEMENT* e = children_.First(); e; e = e->Next()) {
            int side = static_cast<UI_WINDOW_OBJECT*>(e)->FrameSide();
            left_buttons += side < 0;
            right_buttons += side > 0;
        }
        int reserved = 2;
        if (left_buttons)
            reserved += 8;
        else if (right_buttons)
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
        grid.SetClip(c->FrameSide() != 0 ? r : inside);
        c->Paint(grid, c->HasFocus());
    }
    grid.ClearClip();
    for (UI_ELEMENT* e = children_.First(); e; e = e->Next())
        static_cast<UI_WINDOW_OBJECT*>(e)->PaintOverlay(grid);
    if (current_ && current_->parent != this) current_->PaintOverlay(grid);
}

bool UIW_WINDOW::CursorPosition(int* col, int* row) const {
    if (OpenDropDown()) return false;
    return current_ && current_->CursorPosition(col, row);
}

UI_WINDOW_OBJECT* UIW_WINDOW::HitTest(int col, int row) {
    // An open drop-down lies over the controls and may reach past the frame.
    UI_WINDOW_OBJECT* open = OpenDropDown();
    if (open && open->HitTest(col, row)) return open;
    if (!true_region.Contains(col, row)) {
        if (current_ && current_->HitTest(col, row)) return current_;
        return nullptr;
    }
    UI_WINDOW_OBJECT* hit = UI_CONTAINER::HitTest(col, row);
    return hit ? hit : this;
}
