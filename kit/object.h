// Window objects: the base class of every window and control, containers,
// and the kit's shared services.
#pragma once
#include <functional>
#include <string>
#include <typeinfo>

#include "kit/backend.h"
#include "kit/event.h"
#include "kit/node_list.h"

class UI_WINDOW_OBJECT;
class UIW_WINDOW;
class UI_DISPLAY;
class UI_INPUT_MANAGER;
class UI_SCREEN_MANAGER;
class UI_ERROR_SYSTEM;
class UI_HELP_SYSTEM;
class UI_STORAGE;
struct UI_MESSAGE_RECORD;

// A control looked up by its string identifier with Get<T>.
struct UI_LOOKUP {
    UI_WINDOW_OBJECT* searched = nullptr;  // the window (or container) searched
    std::string identifier;
    UI_WINDOW_OBJECT* found = nullptr;  // what holds the identifier, or null
    bool right_class = false;           // found and of the class the code wants
    const std::type_info* wanted = nullptr;
};

// A user function bound to an object (by name from the resource file, or set
// by code). The kit calls it with the object, a copy of the event it may
// rewrite, and the code: EVENT_SELECT when the object is picked or pressed,
// EVENT_DOUBLE_CLICK, EVENT_BECOME_CURRENT when it becomes current, and, for a
// table record, EVENT_ROW_SHOW / EVENT_ROW_STORE (row in event.value). It
// returns the code (or another code) for the kit to pass on.
using USER_FUNCTION = std::function<int(UI_WINDOW_OBJECT* object, UI_EVENT& event, int code)>;

// The kit's shared services; each manager sets its pointer when it is
// created and clears it when it is deleted.
struct UI_KIT {
    static UI_DISPLAY* display;
    static UI_INPUT_MANAGER* input_manager;
    static UI_SCREEN_MANAGER* screen_manager;
    static UI_ERROR_SYSTEM* error_system;
    static UI_HELP_SYSTEM* help_system;
    static std::string language;  // "US" after SetDefaultLanguage("US")

    // Test hooks (see kit/testing.h): an answerer may answer a message window
    // before it is shown (returns true and sets *answer); the observer hears
    // of every message window when it has been answered, the help observer of
    // every help topic shown.
    static std::function<bool(const UI_MESSAGE_RECORD&, int* answer)> message_answerer;
    static std::function<void(const UI_MESSAGE_RECORD&)> message_observer;
    static std::function<void(int help_context)> help_observer;
    // Hears of every control looked up with Get<T> (UI_LOOKUP_WALK).
    static std::function<void(const UI_LOOKUP&)> lookup_observer;

    // Puts an event at the end of the input manager's queue (nothing without one).
    static void Post(const UI_EVENT& event);
    static void Post(int type) { Post(UI_EVENT(type)); }
    // The screen manager's columns and lines; 80 x 25 without one.
    static int Columns();
    static int Lines();
};

void SetDefaultLanguage(const std::string& language);

// The base of every window, control and menu item.
class UI_WINDOW_OBJECT : public UI_ELEMENT {
public:
    UI_WINDOW_OBJECT(int left = 0, int top = 0, int width = 0, int height = 1, int flags = 0);
    ~UI_WINDOW_OBJECT() override;

    virtual int ClassID() const { return CLASS_ID_WINDOW_OBJECT; }
    virtual const char* ClassName() const { return "UI_WINDOW_OBJECT"; }

    // Handles an event; gives the event code when it was used, S_UNKNOWN when not.
    virtual int HandleEvent(const UI_EVENT& event);
    // The requests of constants.h. class_id is accepted for the callers'
    // sake; every class answers the base requests.
    virtual void* HandleRequest(int request, void* data = nullptr, int class_id = 0);

    // Identity and state.
    std::string string_id;
    int number_id = 0;
    int flags = OF_NO_FLAGS;
    int status = OS_NO_STATUS;
    int advanced_flags = AF_NO_FLAGS;
    int help_context = 0;
    int value = 0;                   // event value (a button posts it) or payload
    USER_FUNCTION user_function;     // set by code, or resolved from user_function_name
    std::string user_function_name;  // name from the resource file
    std::string image;               // bitmap name (icons, list items); shown as nothing
    UI_WINDOW_OBJECT* parent = nullptr;

    // Place in the parent's client area, in character cells.
    UI_REGION relative;
    bool auto_place = false;  // placed by the automatic layout
    // A window centred on the screen (CenterWindow, size= in the resource
    // file): centred again whenever it is laid out, so also after a resize;
    // moving it by keyboard ends that.
    bool centered = false;
    // Place on the screen after the last layout.
    UI_REGION true_region;

    const std::string& Text() const { return text_; }
    virtual void SetText(const std::string& text);

    // Searches this object's children and their children (groups, lists,
    // menus) for a string id; null when missing.
    UI_WINDOW_OBJECT* Find(const std::string& id);
    UI_WINDOW_OBJECT* FindNumber(int number_id);
    // The same, typed: null also when the object is not a T. Code finds
    // the controls it uses through it (the lookups a walk test checks).
    template <class T>
    T* Get(const std::string& id) {
        UI_WINDOW_OBJECT* found = Find(id);
        T* typed = dynamic_cast<T*>(found);
        if (UI_KIT::lookup_observer)
            UI_KIT::lookup_observer({this, id, found, typed != nullptr, &typeid(T)});
        return typed;
    }

    // Children of a container (windows, groups, lists, menus); null for leaves.
    virtual UI_NODE_LIST* Children() { return nullptr; }
    // Adds a child (containers); gives the child. Leaves refuse and give null.
    virtual UI_WINDOW_OBJECT* Add(UI_WINDOW_OBJECT* child);
    // Takes a child out (not deleted).
    virtual UI_WINDOW_OBJECT* Subtract(UI_WINDOW_OBJECT* child);

    // The outermost window holding this object (itself for a window), or null.
    UIW_WINDOW* TopWindow();
    // Disabled: it or a container around it has OF_NOT_SELECTABLE.
    bool IsDisabled() const;
    bool IsSelected() const { return (status & OS_SELECTED) != 0; }
    // Takes the keyboard focus (Tab stops).
    virtual bool CanTakeFocus() const { return false; }
    // Takes typed letters itself (fields): then hot keys need Alt.
    virtual bool TakesText() const { return false; }
    // The letter after "&" in the text, lower case; 0 when none.
    char HotKey() const;
    // The text without the "&" marks and without what follows a tab.
    std::string Label() const;
    // What follows a tab in the text ("Alt+F4"), or "".
    std::string Accelerator() const;

    // Calls the user function (resolving it by name first); gives `code`
    // unchanged when there is none.
    int CallUserFunction(UI_EVENT& event, int code);
    bool HasUserFunction();
    // What choosing it does: EVENT_SELECT to the user function, else the
    // event `post` (when not 0) is posted. Gives the code, `otherwise` when
    // there is neither.
    int SelectOrPost(int post, int otherwise);

    // Marks the screen for repainting.
    void Redisplay();

    // Focused: the current object of the window on top of the screen.
    bool HasFocus();

    // Layout and painting (the screen manager calls them).
    virtual void Layout(const UI_REGION& client);
    virtual void Paint(UI_CELL_GRID& grid, bool focused);
    // Drawn after everything else of the window (open menus and lists).
    virtual void PaintOverlay(UI_CELL_GRID& grid) { (void)grid; }
    // Width taken when none is given (from the text).
    virtual int NaturalWidth() const;
    // Text cursor when focused: column, row on the screen; false for none.
    virtual bool CursorPosition(int* col, int* row) const {
        (void)col;
        (void)row;
        return false;
    }
    // The deepest object under a screen cell (itself or a child), or null.
    virtual UI_WINDOW_OBJECT* HitTest(int col, int row);

    // What the window that holds an object asks of it. Each class answers
    // for itself, so a new control needs no change in the window.
    //
    // Drawn by the window as its frame (a border): the client area lies inside.
    virtual bool DrawsFrame() const { return false; }
    // Holds the window's title, drawn on the frame's top row.
    virtual bool HoldsTitle() const { return false; }
    // A button on the frame's top row: -1 at its left (the system button),
    // 1 at its right (maximize, minimize), 0 for every other object.
    virtual int FrameSide() const { return 0; }
    // The menu bar: the first row of the client area, laid out apart.
    virtual bool IsMenuRow() const { return false; }
    // Takes a row in the automatic layout below the objects before it; the
    // frame's parts, the menu bar and bars at the bottom do not.
    virtual bool InClientFlow() const {
        return !DrawsFrame() && !HoldsTitle() && FrameSide() == 0 && !IsMenuRow();
    }
    // An open drop-down (a menu, the system menu, a combo box's list): it
    // takes every key and click. A click outside it that it does not use it
    // answers with S_UNKNOWN; the window then closes it and routes the click.
    virtual bool CapturesInput() const { return false; }
    // Closes an open drop-down; nothing when there is none.
    virtual void CloseDropDown() {}
    // A key the window offers before its controls see it (the menu bar's
    // F10 and Alt+letter); true when used.
    virtual bool PreviewKey(const UI_EVENT& event) {
        (void)event;
        return false;
    }
    // Takes every click on it itself, before the window looks at focus or
    // at disabling (the frame's buttons, the menu bar).
    virtual bool TakesOwnClicks() const { return false; }
    // Pressed (EVENT_SELECT) by its hot key, by a click, and by Enter when it
    // is the default, also when it cannot take the focus (buttons).
    virtual bool IsPressable() const { return false; }
    // Enter in its window presses it.
    virtual bool IsDefaultButton() const { return false; }
    // One of a set of exclusive choices: once selected and re-inserted into
    // its container, the other ones of the container are deselected.
    virtual bool IsRadioButton() const { return false; }
    // Handles the keys and clicks of its children itself (lists, tables,
    // menus): Tab and hot keys do not go into it, a click on a child goes to it.
    virtual bool HandlesItems() const { return false; }

protected:
    std::string text_;
};

// An object that holds children (windows, groups, lists, menus, bars); it
// deletes them with itself.
class UI_CONTAINER : public UI_WINDOW_OBJECT {
public:
    using UI_WINDOW_OBJECT::UI_WINDOW_OBJECT;
    ~UI_CONTAINER() override;
    UI_NODE_LIST* Children() override { return &children_; }
    UI_WINDOW_OBJECT* Add(UI_WINDOW_OBJECT* child) override;
    UI_WINDOW_OBJECT* Subtract(UI_WINDOW_OBJECT* child) override;
    void* HandleRequest(int request, void* data = nullptr, int class_id = 0) override;
    // Adds a child, or, when it is already a child, redraws it (a selected
    // radio button then deselects its siblings).
    void InsertChild(UI_WINDOW_OBJECT* child);
    // Deletes every child.
    void DeleteChildren();
    int ChildCount() const { return children_.Count(); }
    UI_WINDOW_OBJECT* Child(int index) const;
    UI_WINDOW_OBJECT* FirstChild() const;
    void Paint(UI_CELL_GRID& grid, bool focused) override;
    UI_WINDOW_OBJECT* HitTest(int col, int row) override;
    // Lays the children out inside `client` (automatic places below the last child).
    void LayoutChildren(const UI_REGION& client);

protected:
    UI_NODE_LIST children_;
};
