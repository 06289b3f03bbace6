#include "kit/object.h"

#include <algorithm>
#include <vector>

#include "kit/managers.h"
#include "kit/messages.h"
#include "kit/paint.h"
#include "kit/storage.h"
#include "kit/window.h"

UI_DISPLAY* UI_KIT::display = nullptr;
UI_INPUT_MANAGER* UI_KIT::input_manager = nullptr;
UI_SCREEN_MANAGER* UI_KIT::screen_manager = nullptr;
UI_ERROR_SYSTEM* UI_KIT::error_system = nullptr;
UI_HELP_SYSTEM* UI_KIT::help_system = nullptr;
std::string UI_KIT::language;
std::function<bool(const UI_MESSAGE_RECORD&, int*)> UI_KIT::message_answerer;
std::function<void(const UI_MESSAGE_RECORD&)> UI_KIT::message_observer;
std::function<void(int)> UI_KIT::help_observer;
std::function<void(const UI_LOOKUP&)> UI_KIT::lookup_observer;

void UI_KIT::Post(const UI_EVENT& event) {
    if (input_manager) input_manager->PutEvent(event, Q_END);
}

int UI_KIT::Columns() { return screen_manager ? screen_manager->Columns() : 80; }
int UI_KIT::Lines() { return screen_manager ? screen_manager->Lines() : 25; }

void SetDefaultLanguage(const std::string& language) { UI_KIT::language = language; }

// ---------------------------------------------------------------------------
// UI_WINDOW_OBJECT

UI_WINDOW_OBJECT::UI_WINDOW_OBJECT(int left, int top, int width, int height, int flags_)
    : flags(flags_) {
    relative = {left, top, width, height};
}

UI_WINDOW_OBJECT::~UI_WINDOW_OBJECT() {
    if (parent) {
        UI_WINDOW_OBJECT* p = parent;
        parent = nullptr;
        if (UIW_WINDOW* w = p->TopWindow()) w->ForgetObject(this);
        if (UI_NODE_LIST* list = p->Children()) list->Subtract(this);
    }
    if (UI_KIT::screen_manager && UI_KIT::screen_manager != this)
        UI_KIT::screen_manager->ForgetWindow(this);
}

void UI_WINDOW_OBJECT::SetText(const std::string& text) { text_ = text; }

int UI_WINDOW_OBJECT::HandleEvent(const UI_EVENT& event) {
    switch (event.type) {
    case EVENT_SELECT:
    case EVENT_DOUBLE_CLICK: {
        if (IsDisabled()) return S_UNKNOWN;
        UI_EVENT copy = event;
        return CallUserFunction(copy, event.type);
    }
    case EVENT_CREATE:
    case EVENT_REDISPLAY:
    case EVENT_BECOME_CURRENT:
        return event.type;
    default:
        return S_UNKNOWN;
    }
}

void* UI_WINDOW_OBJECT::HandleRequest(int request, void* data, int) {
    int* bits = static_cast<int*>(data);
    switch (request) {
    case REQUEST_FIND_BY_NAME:
        return data ? Find(static_cast<const char*>(data)) : nullptr;
    case REQUEST_FIND_BY_NUMBER:
        return data ? FindNumber(*bits) : nullptr;
    case REQUEST_GET_FLAGS:
        if (bits) *bits = flags;
        return data;
    case REQUEST_SET_FLAGS:
        if (bits) flags |= *bits;
        return data;
    case REQUEST_CLEAR_FLAGS:
        if (bits) flags &= ~*bits;
        return data;
    case REQUEST_GET_STATUS:
        if (bits) *bits = status;
        return data;
    case REQUEST_SET_STATUS:
        if (bits) status |= *bits;
        return data;
    case REQUEST_CLEAR_STATUS:
        if (bits) status &= ~*bits;
        return data;
    case REQUEST_GET_TEXT:
        return const_cast<char*>(text_.c_str());
    case REQUEST_SET_TEXT:
        SetText(data ? static_cast<const char*>(data) : "");
        return data;
    case REQUEST_COPY_TEXT:
        if (data) *static_cast<std::string*>(data) = text_;
        return data;
    case REQUEST_GET_VALUE:
        if (bits) *bits = value;
        return data;
    case REQUEST_DELETE_CHILDREN:
        return nullptr;
    default:
        return nullptr;
    }
}

UI_WINDOW_OBJECT* UI_WINDOW_OBJECT::Find(const std::string& id) {
    if (id.empty()) return nullptr;
    if (string_id == id) return this;
    if (UI_NODE_LIST* list = Children()) {
        for (UI_ELEMENT* e = list->First(); e; e = e->Next())
            if (UI_WINDOW_OBJECT* found = static_cast<UI_WINDOW_OBJECT*>(e)->Find(id)) return found;
    }
    return nullptr;
}

UI_WINDOW_OBJECT* UI_WINDOW_OBJECT::FindNumber(int number) {
    if (number_id == number && number != 0) return this;
    if (UI_NODE_LIST* list = Children()) {
        for (UI_ELEMENT* e = list->First(); e; e = e->Next())
            if (UI_WINDOW_OBJECT* found = static_cast<UI_WINDOW_OBJECT*>(e)->FindNumber(number))
                return found;
    }
    return nullptr;
}

UI_WINDOW_OBJECT* UI_WINDOW_OBJECT::Add(UI_WINDOW_OBJECT*) { return nullptr; }
UI_WINDOW_OBJECT* UI_WINDOW_OBJECT::Subtract(UI_WINDOW_OBJECT*) { return nullptr; }

UIW_WINDOW* UI_WINDOW_OBJECT::TopWindow() {
    UI_WINDOW_OBJECT* o = this;
    while (o->parent) o = o->parent;
    return dynamic_cast<UIW_WINDOW*>(o);
}

bool UI_WINDOW_OBJECT::IsDisabled() const {
    for (const UI_WINDOW_OBJECT* o = this; o; o = o->parent)
        if (o->flags & OF_NOT_SELECTABLE) return true;
    return false;
}

char UI_WINDOW_OBJECT::HotKey() const {
    for (size_t i = 0; i + 1 < text_.size(); ++i) {
        if (text_[i] == '\t') break;
        if (text_[i] == '&') {
            if (text_[i + 1] == '&') {
                ++i;
                continue;
            }
            unsigned char c = static_cast<unsigned char>(text_[i + 1]);
            return static_cast<char>(std::tolower(c));
        }
    }
    return 0;
}

std::string UI_WINDOW_OBJECT::Label() const {
    std::string s;
    for (size_t i = 0; i < text_.size(); ++i) {
        char c = text_[i];
        if (c == '\t') break;
        if (c == '&') {
            if (i + 1 < text_.size() && text_[i + 1] == '&') {
                s += '&';
                ++i;
            }
            continue;
        }
        s += c;
    }
    return s;
}

std::string UI_WINDOW_OBJECT::Accelerator() const {
    size_t tab = text_.find('\t');
    return tab == std::string::npos ? std::string() : text_.substr(tab + 1);
}

bool UI_WINDOW_OBJECT::HasUserFunction() {
    if (!user_function && !user_function_name.empty())
        user_function = UI_STORAGE::FindUserFunction(user_function_name);
    return static_cast<bool>(user_function);
}

int UI_WINDOW_OBJECT::CallUserFunction(UI_EVENT& event, int code) {
    if (!HasUserFunction()) return code;
    USER_FUNCTION f = user_function;  // the function may replace or delete its own binding
    return f(this, event, code);
}

int UI_WINDOW_OBJECT::SelectOrPost(int post, int otherwise) {
    UI_EVENT event(EVENT_SELECT);
    if (HasUserFunction()) return CallUserFunction(event, EVENT_SELECT);
    if (post) {
        UI_KIT::Post(UI_EVENT(post));
        return post;
    }
    return otherwise;
}

void UI_WINDOW_OBJECT::Redisplay() {
    // Every idle pass repaints the whole frame and sends only the changes.
}

bool UI_WINDOW_OBJECT::HasFocus() {
    UIW_WINDOW* w = TopWindow();
    if (!w || w->Current() != this) return false;
    return !UI_KIT::screen_manager || UI_KIT::screen_manager->TopWindow() == w;
}

int UI_WINDOW_OBJECT::NaturalWidth() const { return static_cast<int>(Label().size()); }

void UI_WINDOW_OBJECT::Layout(const UI_REGION& client) {
    true_region.left = client.left + relative.left;
    true_region.top = client.top + relative.top;
    true_region.width = relative.width > 0 ? relative.width : NaturalWidth();
    true_region.height = relative.height > 0 ? relative.height : 1;
}

void UI_WINDOW_OBJECT::Paint(UI_CELL_GRID& grid, bool focused) {
    PaintLabel(grid, true_region.left, true_region.top, text_, LabelAttr(IsDisabled(), focused),
               true_region.width);
}

UI_WINDOW_OBJECT* UI_WINDOW_OBJECT::HitTest(int col, int row) {
    return true_region.Contains(col, row) ? this : nullptr;
}

// ---------------------------------------------------------------------------
// UI_CONTAINER

UI_CONTAINER::~UI_CONTAINER() { DeleteChildren(); }

UI_WINDOW_OBJECT* UI_CONTAINER::Add(UI_WINDOW_OBJECT* child) {
    if (!child || child == this) return nullptr;
    if (child->parent && child->parent != this) child->parent->Subtract(child);
    children_.Add(child);
    child->parent = this;
    return child;
}

UI_WINDOW_OBJECT* UI_CONTAINER::Subtract(UI_WINDOW_OBJECT* child) {
    if (!child || child->parent != this) return nullptr;
    if (UIW_WINDOW* w = TopWindow()) w->ForgetObject(child);
    children_.Subtract(child);
    child->parent = nullptr;
    return child;
}

void* UI_CONTAINER::HandleRequest(int request, void* data, int class_id) {
    if (request == REQUEST_DELETE_CHILDREN) {
        DeleteChildren();
        return nullptr;
    }
    return UI_WINDOW_OBJECT::HandleRequest(request, data, class_id);
}

void UI_CONTAINER::InsertChild(UI_WINDOW_OBJECT* child) {
    if (!child) return;
    if (child->parent != this) {
        Add(child);
        return;
    }
    if (child->IsRadioButton() && child->IsSelected()) {
        for (UI_ELEMENT* e = children_.First(); e; e = e->Next()) {
            auto* o = static_cast<UI_WINDOW_OBJECT*>(e);
            if (o != child && o->IsRadioButton()) o->status &= ~OS_SELECTED;
        }
    }
    child->Redisplay();
}

void UI_CONTAINER::DeleteChildren() {
    UIW_WINDOW* w = TopWindow();
    while (UI_ELEMENT* e = children_.First()) {
        UI_WINDOW_OBJECT* child = static_cast<UI_WINDOW_OBJECT*>(e);
        if (w) w->ForgetObject(child);
        children_.Subtract(child);
        child->parent = nullptr;
        delete child;
    }
}

UI_WINDOW_OBJECT* UI_CONTAINER::Child(int index) const {
    return static_cast<UI_WINDOW_OBJECT*>(children_.Get(index));
}

UI_WINDOW_OBJECT* UI_CONTAINER::FirstChild() const {
    return static_cast<UI_WINDOW_OBJECT*>(children_.First());
}

void UI_CONTAINER::Paint(UI_CELL_GRID& grid, bool) {
    for (UI_ELEMENT* e = children_.First(); e; e = e->Next()) {
        UI_WINDOW_OBJECT* c = static_cast<UI_WINDOW_OBJECT*>(e);
        c->Paint(grid, c->HasFocus());
    }
}

UI_WINDOW_OBJECT* UI_CONTAINER::HitTest(int col, int row) {
    for (UI_ELEMENT* e = children_.Last(); e; e = e->Previous()) {
        if (UI_WINDOW_OBJECT* hit = static_cast<UI_WINDOW_OBJECT*>(e)->HitTest(col, row))
            return hit;
    }
    return true_region.Contains(col, row) ? this : nullptr;
}

void UI_CONTAINER::LayoutChildren(const UI_REGION& client) {
    int next_row = 0;
    for (UI_ELEMENT* e = children_.First(); e; e = e->Next()) {
        UI_WINDOW_OBJECT* c = static_cast<UI_WINDOW_OBJECT*>(e);
        if (c->auto_place) {
            c->relative.left = 1;
            c->relative.top = next_row;
        }
        c->Layout(client);
        if (c->true_region.width > 0 && c->InClientFlow())
            next_row = std::max(
                next_row, c->true_region.top - client.top + std::max(1, c->true_region.height));
    }
}
