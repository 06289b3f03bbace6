// The window: border, title, menu bar, frame buttons and controls.
#pragma once
#include <string>

#include "kit/object.h"

class UIW_PULL_DOWN_MENU;
class UIW_BUTTON;

// A window: border, title, menu bar, system/minimize/maximize buttons and
// controls, in insertion order (which is also the Tab order).
class UIW_WINDOW : public UI_CONTAINER {
public:
    // Built by code: column, row, width and height on the screen.
    UIW_WINDOW(int left, int top, int width, int height, int flags = OF_NO_FLAGS,
               int advanced_flags = AF_NO_FLAGS, int help_context = 0);
    // Loaded from a storage by resource name (the default storage when null).
    // A missing name leaves an empty window (LoadedFromStorage() false).
    explicit UIW_WINDOW(const std::string& resource_name, UI_STORAGE* storage = nullptr);
    ~UIW_WINDOW() override;  // deletes its children

    int ClassID() const override { return ID_WINDOW; }
    const char* ClassName() const override { return "UIW_WINDOW"; }
    int HandleEvent(const UI_EVENT& event) override;
    void* HandleRequest(int request, void* data = nullptr, int class_id = 0) override;

    UI_WINDOW_OBJECT* Add(UI_WINDOW_OBJECT* child) override;
    UI_WINDOW_OBJECT* Subtract(UI_WINDOW_OBJECT* child) override;
    // The title: the text of the UIW_TITLE child, or the window's own text.
    std::string Title() const;
    void SetTitle(const std::string& title);
    void SetText(const std::string& text) override { SetTitle(text); }

    // The focused control (a descendant), or null.
    UI_WINDOW_OBJECT* Current() const { return current_; }
    // Makes a descendant current (the object gets EVENT_BECOME_CURRENT).
    void SetCurrent(UI_WINDOW_OBJECT* object);
    // Tab order: the next / previous control that can take the focus.
    void MoveFocus(int direction);
    // The menu bar (the first UIW_PULL_DOWN_MENU child), or null.
    UIW_PULL_DOWN_MENU* MenuBar() const;
    // The control that Enter presses: the first enabled default button in
    // Tab order, or null.
    UI_WINDOW_OBJECT* DefaultControl();
    UIW_BUTTON* DefaultButton();  // the same as a button
    // Closes every drop-down of the window (menu bar, system button, the
    // current control's list).
    void CloseDropDown() override;
    // The help context of the current object (or of its containers, or the
    // window's own): what F1 shows.
    int CurrentHelpContext() const;
    bool LoadedFromStorage() const { return loaded_; }

    // Client area (inside the border, below the menu bar) on the screen.
    UI_REGION ClientRegion() const;
    void Layout(const UI_REGION& screen) override;
    void Paint(UI_CELL_GRID& grid, bool focused) override;
    bool CursorPosition(int* col, int* row) const override;
    UI_WINDOW_OBJECT* HitTest(int col, int row) override;

    // Called by UI_WINDOW_OBJECT's destructor and by Subtract.
    void ForgetObject(UI_WINDOW_OBJECT* object);

    // Keyboard moving (the system button's "&Move"): the arrows move the
    // window a cell at a time until Enter or Esc.
    void StartMoving() {
        moving_ = true;
        centered = false;
    }
    bool IsMoving() const { return moving_; }

protected:
    // Key handling before and after the current control (hot keys, menu,
    // Tab, Enter for the default button, F1).
    int HandleKey(const UI_EVENT& event);
    int HandleMouse(const UI_EVENT& event);
    // The open drop-down (a child's, or the current control's) that takes
    // every key and click, or null.
    UI_WINDOW_OBJECT* OpenDropDown() const;
    // The first child that answers yes, or null.
    UI_WINDOW_OBJECT* FirstChildThat(bool (UI_WINDOW_OBJECT::*question)() const) const;
    // Presses / chooses the object with that hot key; true when one was found.
    bool ChooseHotKey(char letter);
    // Esc that closes the window: not while an open combo box, menu or
    // system button, or keyboard moving, takes it.
    bool IsClosingEsc(const UI_EVENT& event) const;

    UI_WINDOW_OBJECT* current_ = nullptr;
    bool loaded_ = false;
    bool destroying_ = false;
    bool moving_ = false;
};
