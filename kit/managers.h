// Input devices, the input manager (event queue) and the screen manager.
#pragma once
#include <deque>
#include <functional>
#include <vector>

#include "kit/window.h"

class UI_DEVICE : public UI_ELEMENT {
public:
    UI_DEVICE(int type, int state) : type(type), state(state) {}
    const int type;  // E_KEYBOARD, E_MOUSE, E_CURSOR
    int state;       // DEVICE_ON / DEVICE_OFF, or the mouse image
};

class UI_KEYBOARD : public UI_DEVICE {
public:
    explicit UI_KEYBOARD(int state = DEVICE_ON) : UI_DEVICE(E_KEYBOARD, state) {}
};

class UI_MOUSE : public UI_DEVICE {
public:
    explicit UI_MOUSE(int state = DEVICE_ON, int image = MOUSE_IMAGE_ARROW)
        : UI_DEVICE(E_MOUSE, state), image(image) {}
    int image;
};

class UI_CURSOR : public UI_DEVICE {
public:
    explicit UI_CURSOR(int state = DEVICE_OFF, int shape = 0)
        : UI_DEVICE(E_CURSOR, state), shape(shape) {}
    int shape;
};

// GetEvent flags.
constexpr int Q_WAIT = 0;         // wait for an event (the default)
constexpr int Q_NO_WAIT = 0x100;  // give EVENT_NONE at once when there is none

// The event manager: a FIFO queue of a fixed size in front of the backend's
// input, and the devices (owned, kept sorted by type: keyboard, mouse, cursor).
class UI_INPUT_MANAGER {
public:
    UI_INPUT_MANAGER(UI_INPUT_SOURCE* source, int queue_size = 100);
    ~UI_INPUT_MANAGER();  // deletes its devices
    UI_INPUT_MANAGER(const UI_INPUT_MANAGER&) = delete;
    UI_INPUT_MANAGER& operator=(const UI_INPUT_MANAGER&) = delete;

    // Adds a device in its place by type (owned from now on).
    void Add(UI_DEVICE* device);
    // Takes a device out (not deleted; the caller owns it again).
    void Subtract(UI_DEVICE* device);
    int DeviceCount() const { return devices_.Count(); }
    // Device at a 0-based position (the mouse is the second of keyboard, mouse, cursor).
    UI_DEVICE* Device(int index) const;
    UI_DEVICE* FindDevice(int type) const;
    // Sets the state of the devices of a type (for the mouse: its image,
    // MOUSE_IMAGE_WAIT / MOUSE_IMAGE_ARROW, or DEVICE_ON / DEVICE_OFF).
    void SetDeviceState(int type, int state);

    // Queues an event: Q_END (2) at the end, Q_BEGIN (1) at the front.
    // Gives 0, or -1 when the queue is full (the event is dropped).
    int PutEvent(const UI_EVENT& event, int where = Q_END);
    // Takes the next event: queued ones first, then (after the idle work)
    // the backend's. Gives its type; EVENT_NONE with Q_NO_WAIT when there is
    // none; EVENT_INPUT_ENDED when a headless script is used up.
    int GetEvent(UI_EVENT& event, int flags = Q_WAIT);
    int QueueCount() const { return static_cast<int>(queue_.size()); }
    int QueueSize() const { return queue_size_; }
    // Whether the backend has input waiting (without taking it).
    bool InputPending();
    // Reads and drops one pending key of the backend; false when none was pending.
    bool DiscardPendingKey();
    void FlushQueue() { queue_.clear(); }

    // Work done before waiting for input (the screen manager's repaint).
    void SetIdleHook(std::function<void()> hook) { idle_hook_ = std::move(hook); }
    UI_INPUT_SOURCE* Source() const { return source_; }
    void SetSource(UI_INPUT_SOURCE* source);

private:
    bool Accept(const UI_EVENT& event) const;
    void UpdateMouse();
    UI_INPUT_SOURCE* source_;
    int queue_size_;
    std::deque<UI_EVENT> queue_;
    std::deque<UI_EVENT> lookahead_;  // backend events read by InputPending
    UI_NODE_LIST devices_;
    std::function<void()> idle_hook_;
};

// The screen manager: the windows on the screen, top first. Keys go to the
// top window; clicks to the window under the pointer (raised first, unless
// the top window is AF_MODAL); other events to the top window and, while
// unused (S_UNKNOWN), to the windows below it. Closing and RemoveChild never
// delete a window inside its own event handling: a window to be deleted
// waits until the outermost HandleEvent returns. EVENT_INPUT_ENDED (a used-up
// headless script) is answered with EVENT_SCREEN_EMPTY.
class UI_SCREEN_MANAGER : public UI_WINDOW_OBJECT {
public:
    UI_SCREEN_MANAGER(UI_DISPLAY* display, UI_INPUT_MANAGER* input_manager);
    // Deletes the windows waiting for deletion and those on the screen
    // without AF_KEEP_OBJECT; kept windows belong to their owners.
    ~UI_SCREEN_MANAGER() override;

    int HandleEvent(const UI_EVENT& event) override;

    // Shows a window on top, or raises it when it is shown. It gets
    // EVENT_CREATE when the handling that inserted it is over (so the
    // inserting code can fill it first).
    void InsertChild(UI_WINDOW_OBJECT* window);
    // Hides a window (not deleted).
    void RemoveChild(UI_WINDOW_OBJECT* window);
    // Hides it, and deletes it later unless it has AF_KEEP_OBJECT.
    void CloseWindow(UI_WINDOW_OBJECT* window);
    // Position in the window list, top first; -1 when hidden.
    int IndexOfNode(const UI_WINDOW_OBJECT* window) const { return windows_.IndexOfNode(window); }
    UI_NODE_LIST& WindowList() { return windows_; }
    UI_WINDOW_OBJECT* TopWindow() const;
    UI_WINDOW_OBJECT* BaseWindow() const;
    bool IsShown(const UI_WINDOW_OBJECT* window) const { return IndexOfNode(window) >= 0; }
    // Centres a window on the screen, and keeps it centred (`centered`).
    void CenterWindow(UI_WINDOW_OBJECT* window);

    // The exit query: called when the base window is to be closed; only
    // EVENT_EXIT (1000) lets the screen manager answer EVENT_EXIT.
    void SetExitQuery(std::function<int()> query) { exit_query_ = std::move(query); }

    // Delivers EVENT_CREATE to inserted windows, deletes windows waiting
    // (only outside every HandleEvent and modal loop), repaints. The input
    // manager calls it before it waits.
    void IdleWork();
    // A modal loop of its own (GetEvent and HandleEvent until answered)
    // brackets itself with these, so that no window is deleted under the
    // code that started it. WaitForAnswer and UI_DIALOG_SHELL::Run do.
    void EnterModal() { ++modal_depth_; }
    void LeaveModal() {
        if (modal_depth_ > 0) --modal_depth_;
    }
    // Paints every window into the frame and writes the difference to the display.
    void Repaint(bool whole = false);
    const UI_CELL_GRID& Frame() const { return frame_; }
    UI_DISPLAY* Display() const { return display_; }
    UI_INPUT_MANAGER* InputManager() const { return input_manager_; }
    // Lays out every window on the screen (done by Repaint too).
    void LayoutAll();
    // A window object is being deleted: forget every reference to it.
    void ForgetWindow(UI_WINDOW_OBJECT* window);
    int Columns() const;
    int Lines() const;

private:
    void Recenter(UI_WINDOW_OBJECT* window) const;
    void DeliverCreates();
    void DeleteWaiting();
    // Queues a window taken off the screen for deletion, unless its owner keeps it
    // (AF_KEEP_OBJECT).
    void DeleteLater(UI_WINDOW_OBJECT* window);
    void CloseTop(const UI_EVENT& event, int* result);
    UI_WINDOW_OBJECT* WindowAt(int col, int row) const;
    bool Holds(const UI_WINDOW_OBJECT* window) const;  // compares addresses only

    UI_DISPLAY* display_;
    UI_INPUT_MANAGER* input_manager_;
    UI_NODE_LIST windows_;
    std::vector<UI_WINDOW_OBJECT*> pending_create_;
    std::vector<UI_WINDOW_OBJECT*> waiting_delete_;
    std::function<int()> exit_query_;
    UI_CELL_GRID frame_, last_frame_;
    int depth_ = 0;
    int modal_depth_ = 0;
    bool painting_ = false;
};
