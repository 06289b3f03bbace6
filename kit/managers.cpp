#include "kit/managers.h"

#include <algorithm>

#include "kit/controls.h"

namespace {

void EraseAll(std::vector<UI_WINDOW_OBJECT*>& windows, const UI_WINDOW_OBJECT* window) {
    windows.erase(std::remove(windows.begin(), windows.end(), window), windows.end());
}

}  // namespace

// ---------------------------------------------------------------------------
// UI_INPUT_MANAGER

UI_INPUT_MANAGER::UI_INPUT_MANAGER(UI_INPUT_SOURCE* source, int queue_size)
    : source_(source), queue_size_(queue_size > 0 ? queue_size : 100) {
    UI_KIT::input_manager = this;
    UpdateMouse();
}

UI_INPUT_MANAGER::~UI_INPUT_MANAGER() {
    devices_.Destroy();
    if (UI_KIT::input_manager == this) UI_KIT::input_manager = nullptr;
}

void UI_INPUT_MANAGER::Add(UI_DEVICE* device) {
    if (!device) return;
    if (device->List()) device->List()->Subtract(device);
    UI_ELEMENT* position = nullptr;
    for (UI_ELEMENT* e = devices_.First(); e; e = e->Next()) {
        if (static_cast<UI_DEVICE*>(e)->type > device->type) {
            position = e;
            break;
        }
    }
    devices_.Add(device, position);
    UpdateMouse();
}

void UI_INPUT_MANAGER::Subtract(UI_DEVICE* device) {
    devices_.Subtract(device);
    UpdateMouse();
}

UI_DEVICE* UI_INPUT_MANAGER::Device(int index) const {
    return static_cast<UI_DEVICE*>(devices_.Get(index));
}

UI_DEVICE* UI_INPUT_MANAGER::FindDevice(int type) const {
    for (UI_ELEMENT* e = devices_.First(); e; e = e->Next())
        if (static_cast<UI_DEVICE*>(e)->type == type) return static_cast<UI_DEVICE*>(e);
    return nullptr;
}

void UI_INPUT_MANAGER::SetDeviceState(int type, int state) {
    for (UI_ELEMENT* e = devices_.First(); e; e = e->Next()) {
        UI_DEVICE* d = static_cast<UI_DEVICE*>(e);
        if (d->type != type) continue;
        auto* mouse = dynamic_cast<UI_MOUSE*>(d);
        if (mouse && (state == MOUSE_IMAGE_ARROW || state == MOUSE_IMAGE_WAIT))
            mouse->image = state;
        else
            d->state = state;
    }
    UpdateMouse();
}

void UI_INPUT_MANAGER::UpdateMouse() {
    if (!source_) return;
    UI_DEVICE* mouse = FindDevice(E_MOUSE);
    source_->EnableMouse(mouse && mouse->state != DEVICE_OFF);
}

void UI_INPUT_MANAGER::SetSource(UI_INPUT_SOURCE* source) {
    source_ = source;
    lookahead_.clear();
    UpdateMouse();
}

int UI_INPUT_MANAGER::PutEvent(const UI_EVENT& event, int where) {
    if (static_cast<int>(queue_.size()) >= queue_size_) return -1;
    if (where == Q_BEGIN)
        queue_.push_front(event);
    else
        queue_.push_back(event);
    return 0;
}

bool UI_INPUT_MANAGER::Accept(const UI_EVENT& event) const {
    if (event.type == EVENT_MOUSE) {
        UI_DEVICE* mouse = FindDevice(E_MOUSE);
        return mouse && mouse->state != DEVICE_OFF;
    }
    if (event.type == EVENT_KEY) {
        UI_DEVICE* keyboard = FindDevice(E_KEYBOARD);
        return !keyboard || keyboard->state != DEVICE_OFF;
    }
    return true;
}

int UI_INPUT_MANAGER::GetEvent(UI_EVENT& event, int flags) {
    bool wait = (flags & Q_NO_WAIT) == 0;
    for (;;) {
        if (!queue_.empty()) {
            event = queue_.front();
            queue_.pop_front();
            return event.type;
        }
        while (!lookahead_.empty()) {
            UI_EVENT e = lookahead_.front();
            lookahead_.pop_front();
            if (Accept(e)) {
                event = e;
                return event.type;
            }
        }
        if (idle_hook_) idle_hook_();
        if (!queue_.empty()) continue;
        UI_EVENT e;
        if (source_ && source_->Poll(e, wait ? -1 : 0)) {
            if (!Accept(e)) continue;
            event = e;
            return event.type;
        }
        if (!source_ || source_->Ended()) {
            event = UI_EVENT(EVENT_INPUT_ENDED);
            return EVENT_INPUT_ENDED;
        }
        if (!wait) {
            event = UI_EVENT(EVENT_NONE);
            return EVENT_NONE;
        }
    }
}

bool UI_INPUT_MANAGER::InputPending() {
    if (!lookahead_.empty()) return true;
    UI_EVENT e;
    if (source_ && source_->Poll(e, 0)) {
        lookahead_.push_back(e);
        return true;
    }
    return false;
}

bool UI_INPUT_MANAGER::DiscardPendingKey() {
    for (auto it = lookahead_.begin(); it != lookahead_.end(); ++it) {
        if (it->type == EVENT_KEY) {
            lookahead_.erase(it);
            return true;
        }
    }
    UI_EVENT e;
    while (source_ && source_->Poll(e, 0)) {
        if (e.type == EVENT_KEY) return true;
        lookahead_.push_back(e);
    }
    return false;
}

// ---------------------------------------------------------------------------
// UI_SCREEN_MANAGER

UI_SCREEN_MANAGER::UI_SCREEN_MANAGER(UI_DISPLAY* display, UI_INPUT_MANAGER* input_manager)
    : UI_WINDOW_OBJECT(0, 0, 0, 0), display_(display), input_manager_(input_manager) {
    UI_KIT::screen_manager = this;
    if (display_) UI_KIT::display = display_;
    if (input_manager_) input_manager_->SetIdleHook([this] { IdleWork(); });
    frame_.Resize(Columns(), Lines());
}

UI_SCREEN_MANAGER::~UI_SCREEN_MANAGER() {
    if (input_manager_) input_manager_->SetIdleHook(nullptr);
    pending_create_.clear();
    // Windows that would have been deleted on closing are deleted; windows
    // kept by their owners (AF_KEEP_OBJECT) are only taken off.
    while (UI_ELEMENT* e = windows_.First()) {
        UI_WINDOW_OBJECT* w = static_cast<UI_WINDOW_OBJECT*>(e);
        windows_.Subtract(w);
        DeleteLater(w);
    }
    depth_ = 0;
    modal_depth_ = 0;
    DeleteWaiting();
    if (UI_KIT::screen_manager == this) UI_KIT::screen_manager = nullptr;
    if (UI_KIT::display == display_) UI_KIT::display = nullptr;
}

int UI_SCREEN_MANAGER::Columns() const { return display_ ? std::max(1, display_->Columns()) : 80; }
int UI_SCREEN_MANAGER::Lines() const { return display_ ? std::max(1, display_->Lines()) : 25; }

UI_WINDOW_OBJECT* UI_SCREEN_MANAGER::TopWindow() const {
    return static_cast<UI_WINDOW_OBJECT*>(windows_.First());
}

UI_WINDOW_OBJECT* UI_SCREEN_MANAGER::BaseWindow() const {
    return static_cast<UI_WINDOW_OBJECT*>(windows_.Last());
}

void UI_SCREEN_MANAGER::InsertChild(UI_WINDOW_OBJECT* window) {
    if (!window || window == this) return;
    EraseAll(waiting_delete_, window);  // shown again: no longer to be deleted
    bool shown = windows_.IndexOfNode(window) >= 0;
    windows_.Add(window, windows_.First());
    if (!shown &&
        std::find(pending_create_.begin(), pending_create_.end(), window) == pending_create_.end())
        pending_create_.push_back(window);
}

void UI_SCREEN_MANAGER::RemoveChild(UI_WINDOW_OBJECT* window) {
    if (!window) return;
    windows_.Subtract(window);
    EraseAll(pending_create_, window);
    window->CloseDropDown();
}

void UI_SCREEN_MANAGER::CloseWindow(UI_WINDOW_OBJECT* window) {
    if (!window) return;
    RemoveChild(window);
    DeleteLater(window);
}

void UI_SCREEN_MANAGER::DeleteLater(UI_WINDOW_OBJECT* window) {
    if (!(window->advanced_flags & AF_KEEP_OBJECT) &&
        std::find(waiting_delete_.begin(), waiting_delete_.end(), window) == waiting_delete_.end())
        waiting_delete_.push_back(window);
}

void UI_SCREEN_MANAGER::ForgetWindow(UI_WINDOW_OBJECT* window) {
    windows_.Subtract(window);
    EraseAll(pending_create_, window);
    EraseAll(waiting_delete_, window);
}

void UI_SCREEN_MANAGER::CenterWindow(UI_WINDOW_OBJECT* window) {
    if (!window) return;
    window->centered = true;
    Recenter(window);
}

void UI_SCREEN_MANAGER::Recenter(UI_WINDOW_OBJECT* window) const {
    window->relative.left = std::max(0, (Columns() - window->relative.width) / 2);
    window->relative.top = std::max(0, (Lines() - window->relative.height) / 2);
}

void UI_SCREEN_MANAGER::DeliverCreates() {
    while (!pending_create_.empty()) {
        UI_WINDOW_OBJECT* w = pending_create_.front();
        pending_create_.erase(pending_create_.begin());
        if (windows_.IndexOfNode(w) >= 0) w->HandleEvent(UI_EVENT(EVENT_CREATE));
    }
}

void UI_SCREEN_MANAGER::DeleteWaiting() {
    if (depth_ > 0 || modal_depth_ > 0) return;
    while (!waiting_delete_.empty()) {
        UI_WINDOW_OBJECT* w = waiting_delete_.back();
        waiting_delete_.pop_back();
        if (windows_.IndexOfNode(w) >= 0) continue;  // shown again meanwhile
        delete w;
    }
}

void UI_SCREEN_MANAGER::IdleWork() {
    DeliverCreates();
    DeleteWaiting();
    Repaint();
}

void UI_SCREEN_MANAGER::LayoutAll() {
    UI_REGION screen{0, 0, Columns(), Lines()};
    for (UI_ELEMENT* e = windows_.Last(); e; e = e->Previous()) {
        auto* w = static_cast<UI_WINDOW_OBJECT*>(e);
        if (w->centered) Recenter(w);  // the screen may have changed its size
        w->Layout(screen);
    }
}

void UI_SCREEN_MANAGER::Repaint(bool whole) {
    if (!display_ || display_->IsReleased() || painting_) return;
    painting_ = true;
    int cols = Columns(), lines = Lines();
    bool resized = frame_.Columns() != cols || frame_.Lines() != lines;
    if (resized) frame_.Resize(cols, lines);
    frame_.Clear();
    LayoutAll();
    UI_WINDOW_OBJECT* top = TopWindow();
    for (UI_ELEMENT* e = windows_.Last(); e; e = e->Previous()) {
        auto* w = static_cast<UI_WINDOW_OBJECT*>(e);
        w->Paint(frame_, w == top);
    }
    whole = display_->TakeFullRepaint() || whole || resized || last_frame_.Columns() != cols ||
            last_frame_.Lines() != lines;
    for (int row = 0; row < lines; ++row) {
        int col = 0;
        while (col < cols) {
            if (!whole && frame_.At(col, row) == last_frame_.At(col, row)) {
                ++col;
                continue;
            }
            int start = col;
            std::vector<UI_CELL> run;
            while (col < cols && (whole || frame_.At(col, row) != last_frame_.At(col, row))) {
                run.push_back(frame_.At(col, row));
                ++col;
            }
            display_->WriteCells(start, row, run.data(), static_cast<int>(run.size()));
        }
    }
    last_frame_ = frame_;
    int ccol = -1, crow = -1;
    if (top && top->CursorPosition(&ccol, &crow) && ccol >= 0 && crow >= 0 && ccol < cols &&
        crow < lines)
        display_->SetCursor(ccol, crow);
    else
        display_->SetCursor(-1, -1);
    display_->Flush();
    painting_ = false;
}

bool UI_SCREEN_MANAGER::Holds(const UI_WINDOW_OBJECT* window) const {
    return windows_.Holds(window);
}

UI_WINDOW_OBJECT* UI_SCREEN_MANAGER::WindowAt(int col, int row) const {
    for (UI_ELEMENT* e = windows_.First(); e; e = e->Next()) {
        auto* w = static_cast<UI_WINDOW_OBJECT*>(e);
        if (w->HitTest(col, row)) return w;
    }
    return nullptr;
}

void UI_SCREEN_MANAGER::CloseTop(const UI_EVENT& event, int* result) {
    auto* target = static_cast<UI_WINDOW_OBJECT*>(event.data);
    if (!Holds(target)) target = TopWindow();
    if (!target) {
        *result = EVENT_SCREEN_EMPTY;
        return;
    }
    if (target == BaseWindow() && exit_query_) {
        int answer = exit_query_();
        *result = answer == EVENT_EXIT ? EVENT_EXIT : answer;
        return;
    }
    CloseWindow(target);
    *result = EVENT_CLOSE;
}

int UI_SCREEN_MANAGER::HandleEvent(const UI_EVENT& event) {
    ++depth_;
    int result = S_UNKNOWN;
    UI_WINDOW_OBJECT* top = TopWindow();
    switch (event.type) {
    case EVENT_CLOSE:
        CloseTop(event, &result);
        break;
    case EVENT_EXIT:
        result = EVENT_EXIT;
        break;
    case EVENT_ADD_OBJECT:
        if (event.data) InsertChild(static_cast<UI_WINDOW_OBJECT*>(event.data));
        result = event.type;
        break;
    case EVENT_INPUT_ENDED:
        // A headless run whose script is used up: nothing more can happen.
        result = EVENT_SCREEN_EMPTY;
        break;
    case EVENT_REDISPLAY:
    case EVENT_RESIZE:
        Repaint(true);
        result = event.type;
        break;
    case EVENT_MOUSE: {
        LayoutAll();
        UI_WINDOW_OBJECT* w = WindowAt(event.x, event.y);
        if (!w) {
            result = EVENT_MOUSE;
            break;
        }
        if (w != top) {
            if (top && (top->advanced_flags & AF_MODAL)) {
                if (display_) display_->Beep();
                result = EVENT_MOUSE;
                break;
            }
            InsertChild(w);
        }
        result = w->HandleEvent(event);
        break;
    }
    case EVENT_KEY:
        result = top ? top->HandleEvent(event) : EVENT_SCREEN_EMPTY;
        break;
    default: {
        if (!top) {
            result = EVENT_SCREEN_EMPTY;
            break;
        }
        // A program event goes to the top window, and what it does not use
        // to the windows below it in turn (a shell window's menu reaching
        // the main window under it).
        std::vector<UI_WINDOW_OBJECT*> order;
        for (UI_ELEMENT* e = windows_.First(); e; e = e->Next())
            order.push_back(static_cast<UI_WINDOW_OBJECT*>(e));
        for (UI_WINDOW_OBJECT* w : order) {
            if (!Holds(w)) continue;  // taken off (or deleted) meanwhile
            result = w->HandleEvent(event);
            if (result != S_UNKNOWN) break;
        }
        break;
    }
    }
    DeliverCreates();
    --depth_;
    if (depth_ == 0) DeleteWaiting();
    if (windows_.Count() == 0 && result != EVENT_EXIT) result = EVENT_SCREEN_EMPTY;
    return result;
}
