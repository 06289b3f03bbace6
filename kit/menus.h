// Menus: the menu bar, its entries and items, free pop-up menus and the system button.
#pragma once
#include <string>

#include "kit/object.h"

// A menu item: posts its value or calls its user function when chosen.
class UIW_POP_UP_ITEM : public UI_WINDOW_OBJECT {
public:
    UIW_POP_UP_ITEM(const std::string& text = "", int value = 0, int menu_flags = 0,
                    USER_FUNCTION function = nullptr);
    int ClassID() const override { return ID_POP_UP_ITEM; }
    const char* ClassName() const override { return "UIW_POP_UP_ITEM"; }
    int HandleEvent(const UI_EVENT& event) override;
    bool IsSeparator() const { return (menu_flags & MNIF_SEPARATOR) != 0; }
    // Chooses it as the user would; gives the code.
    int Choose();
    int menu_flags;
};

// A free-standing pop-up menu of UIW_POP_UP_ITEMs.
class UIW_POP_UP_MENU : public UI_CONTAINER {
public:
    UIW_POP_UP_MENU() : UI_CONTAINER(0, 0, 0, 0) {}
    int ClassID() const override { return ID_POP_UP_MENU; }
    const char* ClassName() const override { return "UIW_POP_UP_MENU"; }
    void Layout(const UI_REGION&) override {}
    void Paint(UI_CELL_GRID&, bool) override {}
};

// An entry of the menu bar; its children are the UIW_POP_UP_ITEMs of its
// menu. Without children it acts as an item itself.
class UIW_PULL_DOWN_ITEM : public UI_CONTAINER {
public:
    UIW_PULL_DOWN_ITEM(const std::string& text = "", int value = 0,
                       USER_FUNCTION function = nullptr);
    int ClassID() const override { return ID_PULL_DOWN_ITEM; }
    const char* ClassName() const override { return "UIW_PULL_DOWN_ITEM"; }
    void Layout(const UI_REGION&) override {}
    void Paint(UI_CELL_GRID&, bool) override {}
};

// The menu bar of a window (first client row). F10 or Alt+letter opens a
// menu; Left/Right move between menus, Up/Down between items, Enter or the
// item's letter chooses, Esc closes.
class UIW_PULL_DOWN_MENU : public UI_CONTAINER {
public:
    UIW_PULL_DOWN_MENU() : UI_CONTAINER(0, 0, 0, 1) {}
    int ClassID() const override { return ID_PULL_DOWN_MENU; }
    const char* ClassName() const override { return "UIW_PULL_DOWN_MENU"; }
    bool IsMenuRow() const override { return true; }
    bool TakesOwnClicks() const override { return true; }
    bool CapturesInput() const override { return IsOpen(); }
    void CloseDropDown() override { Close(); }
    // F10 opens the first menu (highlighting a plain entry), Alt and an
    // entry's letter opens that menu.
    bool PreviewKey(const UI_EVENT& event) override;
    bool HandlesItems() const override { return true; }
    int HandleEvent(const UI_EVENT& event) override;
    void Layout(const UI_REGION& client) override;
    void Paint(UI_CELL_GRID& grid, bool focused) override;
    UI_WINDOW_OBJECT* HitTest(int col, int row) override;
    bool IsOpen() const { return open_index_ >= 0; }
    int OpenIndex() const { return open_index_; }
    int Highlight() const { return highlight_; }
    // Opens an entry's menu; an entry without items is chosen at once, or
    // only highlighted when choose_plain_entry is false (F10).
    void Open(int index, bool choose_plain_entry = true);
    void Close();
    void PaintOverlay(UI_CELL_GRID& grid) override;
    // The entry whose hot key is `letter`, or -1.
    int IndexOfHotKey(char letter) const;

private:
    // Makes an entry the open one, its first selectable item highlighted.
    void ShowEntry(int index);
    // The open entry when it holds items of its own (a UIW_PULL_DOWN_ITEM), else null.
    UI_CONTAINER* OpenEntry() const;
    UI_REGION DropRegion() const;
    int open_index_ = -1;
    int highlight_ = 0;
};

// The system button: "[-]" at the top left; its pop-up items (by default
// "&Close\tAlt+F4", which closes the window, and "&Move", after which the
// arrows move the window until Enter or Esc).
class UIW_SYSTEM_BUTTON : public UI_CONTAINER {
public:
    explicit UIW_SYSTEM_BUTTON(bool default_items = true);
    int ClassID() const override { return ID_SYSTEM_BUTTON; }
    const char* ClassName() const override { return "UIW_SYSTEM_BUTTON"; }
    int FrameSide() const override { return -1; }
    bool TakesOwnClicks() const override { return true; }
    bool CapturesInput() const override { return open_; }
    void CloseDropDown() override { Close(); }
    bool HandlesItems() const override { return true; }
    int HandleEvent(const UI_EVENT& event) override;
    void Layout(const UI_REGION&) override {}
    void Paint(UI_CELL_GRID& grid, bool focused) override;
    UI_WINDOW_OBJECT* HitTest(int col, int row) override;
    bool IsOpen() const { return open_; }
    void Open();
    void Close();
    void PaintOverlay(UI_CELL_GRID& grid) override;
    int highlight = 0;

private:
    UI_REGION DropRegion() const;  // the open box of items below the button
    bool open_ = false;
};
