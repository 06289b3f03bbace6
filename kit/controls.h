// Controls, menus, lists and tables. Places are in character cells inside
// the parent's client area; a width or height of 0 is worked out from the text.
#pragma once
#include <string>
#include <vector>

#include "kit/window.h"

// Window decorations.
class UIW_BORDER : public UI_WINDOW_OBJECT {
public:
    UIW_BORDER() : UI_WINDOW_OBJECT(0, 0, 0, 0) {}
    int ClassID() const override { return ID_BORDER; }
    const char* ClassName() const override { return "UIW_BORDER"; }
    void Layout(const UI_REGION&) override {}
    void Paint(UI_CELL_GRID&, bool) override {}  // the window draws its frame
};

class UIW_TITLE : public UI_WINDOW_OBJECT {
public:
    explicit UIW_TITLE(const std::string& text = "");
    int ClassID() const override { return ID_TITLE; }
    const char* ClassName() const override { return "UIW_TITLE"; }
    void Layout(const UI_REGION&) override {}
    void Paint(UI_CELL_GRID&, bool) override {}  // the window draws its title
};

// The system button: "[-]" at the top left; its pop-up items (by default
// "&Close\tAlt+F4", which closes the window, and "&Move", after which the
// arrows move the window until Enter or Esc).
class UIW_SYSTEM_BUTTON : public UI_CONTAINER {
public:
    explicit UIW_SYSTEM_BUTTON(bool default_items = true);
    int ClassID() const override { return ID_SYSTEM_BUTTON; }
    const char* ClassName() const override { return "UIW_SYSTEM_BUTTON"; }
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

// "[^]" / "[v]" at the top right: toggles OS_MAXIMIZED / OS_MINIMIZED of the window.
class UIW_MAXIMIZE_BUTTON : public UI_WINDOW_OBJECT {
public:
    UIW_MAXIMIZE_BUTTON() : UI_WINDOW_OBJECT(0, 0, 3, 1) {}
    int ClassID() const override { return ID_MAXIMIZE_BUTTON; }
    const char* ClassName() const override { return "UIW_MAXIMIZE_BUTTON"; }
    int HandleEvent(const UI_EVENT& event) override;
    void Layout(const UI_REGION&) override {}
    void Paint(UI_CELL_GRID& grid, bool focused) override;
};

class UIW_MINIMIZE_BUTTON : public UI_WINDOW_OBJECT {
public:
    UIW_MINIMIZE_BUTTON() : UI_WINDOW_OBJECT(0, 0, 3, 1) {}
    int ClassID() const override { return ID_MINIMIZE_BUTTON; }
    const char* ClassName() const override { return "UIW_MINIMIZE_BUTTON"; }
    int HandleEvent(const UI_EVENT& event) override;
    void Layout(const UI_REGION&) override {}
    void Paint(UI_CELL_GRID& grid, bool focused) override;
};

// Static text; its "&" letter moves the focus to the next control.
class UIW_PROMPT : public UI_WINDOW_OBJECT {
public:
    UIW_PROMPT(int left, int top, const std::string& text, int flags = OF_NO_FLAGS);
    int ClassID() const override { return ID_PROMPT; }
    const char* ClassName() const override { return "UIW_PROMPT"; }
    void Paint(UI_CELL_GRID& grid, bool focused) override;
};

// A one-line text field of at most max_length characters. Enter calls its
// user function with EVENT_SELECT, or posts its value when it has one.
class UIW_STRING : public UI_WINDOW_OBJECT {
public:
    UIW_STRING(int left, int top, int width, const std::string& text = "", int max_length = 128,
               int flags = OF_NO_FLAGS);
    int ClassID() const override { return ID_STRING; }
    const char* ClassName() const override { return "UIW_STRING"; }
    int HandleEvent(const UI_EVENT& event) override;
    void SetText(const std::string& text) override;
    std::string DataGet() const { return text_; }
    void DataSet(const std::string& text) { SetText(text); }
    bool CanTakeFocus() const override { return !IsDisabled(); }
    bool TakesText() const override { return (flags & OF_VIEW_ONLY) == 0; }
    void Paint(UI_CELL_GRID& grid, bool focused) override;
    bool CursorPosition(int* col, int* row) const override;
    int NaturalWidth() const override { return 20; }

    int max_length;
    size_t cursor = 0;  // caret position in the text
    // Set when a number field gets the focus from the keyboard: the first
    // typed character replaces the text; moving the caret keeps it.
    bool replace_on_type = false;

protected:
    // Characters the field takes (all printable ones for a string).
    virtual bool Accepts(char c) const { return c >= 0x20 && c < 0x7F; }
    virtual bool ReplacesOnFocus() const { return false; }
    size_t scroll_ = 0;
};

// An integer field.
class UIW_INTEGER : public UIW_STRING {
public:
    UIW_INTEGER(int left, int top, int width, int value = 0, int flags = OF_NO_FLAGS);
    int ClassID() const override { return ID_INTEGER; }
    const char* ClassName() const override { return "UIW_INTEGER"; }
    int DataGet() const;       // 0 for an empty or unreadable text
    void DataSet(int number);  // shown whole, whatever max_length

protected:
    bool Accepts(char c) const override { return (c >= '0' && c <= '9') || c == '-' || c == '+'; }
    bool ReplacesOnFocus() const override { return true; }
};

// A decimal number field. decimals < 0 shows the shortest text that reads back exactly.
class UIW_BIGNUM : public UIW_STRING {
public:
    UIW_BIGNUM(int left, int top, int width, double value = 0.0, int decimals = -1,
               int flags = OF_NO_FLAGS);
    int ClassID() const override { return ID_BIGNUM; }
    const char* ClassName() const override { return "UIW_BIGNUM"; }
    double DataGet() const;  // 0 for an empty or unreadable text
    void DataSet(double number);
    int decimals;

protected:
    bool Accepts(char c) const override {
        return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E';
    }
    bool ReplacesOnFocus() const override { return true; }
};

// A multi-line text (lines separated by "\n").
class UIW_TEXT : public UIW_STRING {
public:
    UIW_TEXT(int left, int top, int width, int height, const std::string& text = "",
             int max_length = 4096, int flags = OF_NO_FLAGS);
    int ClassID() const override { return ID_TEXT; }
    const char* ClassName() const override { return "UIW_TEXT"; }
    int HandleEvent(const UI_EVENT& event) override;
    void Paint(UI_CELL_GRID& grid, bool focused) override;
    bool CursorPosition(int* col, int* row) const override;
    bool CanTakeFocus() const override { return !IsDisabled(); }

private:
    int first_line_ = 0;
};

// A button: plain (posts its value or calls its user function), check box
// (flips OS_SELECTED, then the user function) or radio button (selected,
// the other radio buttons of its group deselected, then the user function).
class UIW_BUTTON : public UI_WINDOW_OBJECT {
public:
    UIW_BUTTON(int left, int top, int width, const std::string& text,
               int button_flags = BTF_NO_FLAGS, int flags = OF_NO_FLAGS,
               USER_FUNCTION function = nullptr, int value = 0, const std::string& image = "");
    int ClassID() const override { return ID_BUTTON; }
    const char* ClassName() const override { return "UIW_BUTTON"; }
    // EVENT_SELECT (and Enter, Space, a click) presses the button.
    int HandleEvent(const UI_EVENT& event) override;
    void* HandleRequest(int request, void* data = nullptr, int class_id = 0) override;
    bool CanTakeFocus() const override;
    void Paint(UI_CELL_GRID& grid, bool focused) override;
    // Presses it as the user would (nothing when disabled); gives the code.
    int Press();
    bool IsCheckBox() const { return (button_flags & BTF_CHECK_BOX) != 0; }
    bool IsRadioButton() const { return (button_flags & BTF_RADIO_BUTTON) != 0; }
    bool IsListItem() const;  // inside a list or combo box
    int NaturalWidth() const override;

    int button_flags;
};

// A group: a frame with a caption around controls; radio buttons inside it
// are exclusive. OF_NOT_SELECTABLE on it disables everything inside.
class UIW_GROUP : public UI_CONTAINER {
public:
    UIW_GROUP(int left, int top, int width, int height, const std::string& text = "",
              int flags = OF_NO_FLAGS);
    int ClassID() const override { return ID_GROUP; }
    const char* ClassName() const override { return "UIW_GROUP"; }
    int HandleEvent(const UI_EVENT& event) override;
    void Layout(const UI_REGION& client) override;
    void Paint(UI_CELL_GRID& grid, bool focused) override;
    // The selected radio button, or null.
    UIW_BUTTON* SelectedRadio();
    // Selects one radio button and deselects the others.
    void SelectRadio(UIW_BUTTON* button);
};

class UIW_ICON : public UI_WINDOW_OBJECT {
public:
    UIW_ICON(int left = 0, int top = 0, const std::string& image = "",
             const std::string& text = "");
    int ClassID() const override { return ID_ICON; }
    const char* ClassName() const override { return "UIW_ICON"; }
    void Paint(UI_CELL_GRID& grid, bool focused) override;
};

// A vertical list of items (usually UIW_BUTTON items). Up/Down, Home/End,
// PgUp/PgDn move the current item (it gets EVENT_BECOME_CURRENT); a click
// makes the item current and sends it EVENT_BECOME_CURRENT, a double click
// then EVENT_DOUBLE_CLICK; Enter or Space picks it: it becomes current and
// gets EVENT_SELECT.
class UIW_VT_LIST : public UI_CONTAINER {
public:
    UIW_VT_LIST(int left, int top, int width, int height, int flags = OF_NO_FLAGS);
    ~UIW_VT_LIST() override;
    int ClassID() const override { return ID_VT_LIST; }
    const char* ClassName() const override { return "UIW_VT_LIST"; }
    int HandleEvent(const UI_EVENT& event) override;
    void* HandleRequest(int request, void* data = nullptr, int class_id = 0) override;
    UI_WINDOW_OBJECT* Add(UI_WINDOW_OBJECT* child) override;
    UI_WINDOW_OBJECT* Subtract(UI_WINDOW_OBJECT* child) override;
    bool CanTakeFocus() const override { return !IsDisabled(); }
    void Layout(const UI_REGION& client) override;
    void Paint(UI_CELL_GRID& grid, bool focused) override;
    UI_WINDOW_OBJECT* HitTest(int col, int row) override;

    int Count() const { return ChildCount(); }
    UI_WINDOW_OBJECT* Item(int index) const { return Child(index); }
    int IndexOf(const UI_WINDOW_OBJECT* item) const;
    // Whether the item is in the list, comparing addresses only (safe for a
    // pointer to an item that may have been deleted).
    bool HoldsItem(const UI_WINDOW_OBJECT* item) const;
    UI_WINDOW_OBJECT* CurrentItem() const { return current_item_; }
    int CurrentIndex() const { return current_item_ ? IndexOf(current_item_) : -1; }
    // Makes an item current (no EVENT_SELECT); false when there is none there.
    bool SetCurrentIndex(int index);
    void SetCurrentItem(UI_WINDOW_OBJECT* item);
    // Picks an item: current, then EVENT_SELECT to it; gives the item's result.
    int Pick(int index);
    // Deletes every item.
    void Clear();
    // Sorts the items from `from` on by text.
    void SortByText(int from = 0);
    bool HasScrollBar() const { return scroll_bar_ != nullptr; }
    int NaturalWidth() const override;

protected:
    virtual void CurrentChanged() {}
    // Picks the item at a click; a double click also sends it EVENT_DOUBLE_CLICK.
    void PickClicked(int index, int mouse_clicks);
    // A click on an item: current, EVENT_BECOME_CURRENT, and for a double
    // click EVENT_DOUBLE_CLICK.
    void ClickItem(int index, int mouse_clicks);
    int VisibleRows() const;
    void ScrollToCurrent();
    // Gives the items from `first` on a line each of `area`, as many as it has
    // rows; the others no place.
    void PlaceItems(const UI_REGION& area, int first);
    void PaintItems(UI_CELL_GRID& grid, const UI_REGION& region, int top, int highlight,
                    bool focused);
    UI_WINDOW_OBJECT* current_item_ = nullptr;
    UI_WINDOW_OBJECT* scroll_bar_ = nullptr;  // owned; not an item
    int top_index_ = 0;
};

// A field with a drop-down list in a frame: Down, Space, Alt+Down, F4 or a
// click opens it (Enter is left to the default button); Up/Down move in the open list,
// Enter or a click picks (current item, EVENT_SELECT to it, the combo's text
// becomes the item's), Esc closes it.
class UIW_COMBO_BOX : public UIW_VT_LIST {
public:
    UIW_COMBO_BOX(int left, int top, int width, int list_height, int flags = OF_NO_FLAGS);
    int ClassID() const override { return ID_COMBO_BOX; }
    const char* ClassName() const override { return "UIW_COMBO_BOX"; }
    int HandleEvent(const UI_EVENT& event) override;
    void Layout(const UI_REGION& client) override;
    void Paint(UI_CELL_GRID& grid, bool focused) override;
    UI_WINDOW_OBJECT* HitTest(int col, int row) override;
    bool IsOpen() const { return open_; }
    void Open();
    void Close();
    void PaintOverlay(UI_CELL_GRID& grid) override;
    int NaturalWidth() const override;
    int list_height;

protected:
    void CurrentChanged() override;

private:
    // The open list's frame (below the field, or above it when there is no
    // room below, inside the screen) and the rows inside it.
    UI_REGION DropBox() const;
    UI_REGION DropList() const;
    int DropRows() const;
    bool open_ = false;
    int highlight_ = 0;
    int drop_top_ = 0;
};

// Drawn as a bar on the right of its parent list or table; no input of its own.
class UIW_SCROLL_BAR : public UI_WINDOW_OBJECT {
public:
    UIW_SCROLL_BAR() : UI_WINDOW_OBJECT(0, 0, 1, 1) {}
    int ClassID() const override { return ID_SCROLL_BAR; }
    const char* ClassName() const override { return "UIW_SCROLL_BAR"; }
    void Layout(const UI_REGION&) override {}
    void Paint(UI_CELL_GRID&, bool) override {}
};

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

class UIW_TOOL_BAR : public UI_CONTAINER {
public:
    UIW_TOOL_BAR(int left = 0, int top = 0, int width = 0, int height = 1)
        : UI_CONTAINER(left, top, width, height) {}
    int ClassID() const override { return ID_TOOL_BAR; }
    const char* ClassName() const override { return "UIW_TOOL_BAR"; }
    void Layout(const UI_REGION& client) override;
};

class UIW_STATUS_BAR : public UI_CONTAINER {
public:
    UIW_STATUS_BAR(int height = 1) : UI_CONTAINER(0, 0, 0, height) {}
    int ClassID() const override { return ID_STATUS_BAR; }
    const char* ClassName() const override { return "UIW_STATUS_BAR"; }
    void Layout(const UI_REGION& client) override;
};

// Pages (its children) of which the first is shown; stored and laid out like a group.
class UIW_NOTEBOOK : public UI_CONTAINER {
public:
    UIW_NOTEBOOK(int left = 0, int top = 0, int width = 0, int height = 0)
        : UI_CONTAINER(left, top, width, height) {}
    int ClassID() const override { return ID_NOTEBOOK; }
    const char* ClassName() const override { return "UIW_NOTEBOOK"; }
};

// Kept for the resource file's sake; places nothing of its own.
class UI_GEOMETRY_MANAGER : public UI_WINDOW_OBJECT {
public:
    UI_GEOMETRY_MANAGER() : UI_WINDOW_OBJECT(0, 0, 0, 0) {}
    int ClassID() const override { return ID_GEOMETRY_MANAGER; }
    const char* ClassName() const override { return "UI_GEOMETRY_MANAGER"; }
    void Layout(const UI_REGION&) override {}
    void Paint(UI_CELL_GRID&, bool) override {}
};

// One row of a table: its children are the row's fields (placed by column
// inside a one-line row). The table calls its user function with
// EVENT_ROW_SHOW to fill the fields for a row and EVENT_ROW_STORE when the
// current row is left or picked (row in event.value).
class UIW_TABLE_RECORD : public UI_CONTAINER {
public:
    UIW_TABLE_RECORD(int width = 0, int height = 1, USER_FUNCTION function = nullptr);
    int ClassID() const override { return ID_TABLE_RECORD; }
    const char* ClassName() const override { return "UIW_TABLE_RECORD"; }
    int row = -1;  // the row whose data the fields hold now
};

// The header line of a table: its children are UIW_PROMPTs at their columns.
class UIW_TABLE_HEADER : public UI_CONTAINER {
public:
    UIW_TABLE_HEADER() : UI_CONTAINER(0, 0, 0, 1) {}
    int ClassID() const override { return ID_TABLE_HEADER; }
    const char* ClassName() const override { return "UIW_TABLE_HEADER"; }
};

// A table of record_count rows shown through one UIW_TABLE_RECORD. Up/Down,
// PgUp/PgDn, Home/End and clicks move the current row; Enter picks it.
class UIW_TABLE : public UI_CONTAINER {
public:
    UIW_TABLE(int left, int top, int width, int height, int record_count = 0,
              int flags = OF_NO_FLAGS);
    int ClassID() const override { return ID_TABLE; }
    const char* ClassName() const override { return "UIW_TABLE"; }
    int HandleEvent(const UI_EVENT& event) override;
    UI_WINDOW_OBJECT* Add(UI_WINDOW_OBJECT* child) override;
    UI_WINDOW_OBJECT* Subtract(UI_WINDOW_OBJECT* child) override;
    bool CanTakeFocus() const override { return !IsDisabled(); }
    void Layout(const UI_REGION& client) override;
    void Paint(UI_CELL_GRID& grid, bool focused) override;
    UI_WINDOW_OBJECT* HitTest(int col, int row) override;

    UIW_TABLE_RECORD* Record() const { return record_; }
    UIW_TABLE_HEADER* Header() const { return header_; }
    int RecordCount() const { return record_count_; }
    void SetRecordCount(int count);
    int CurrentRecord() const { return current_; }  // -1 when there are no rows
    // Moves the current row: the old row is stored, the new one shown.
    void SetCurrentRecord(int row);
    // Shows the current row's data again (after the owner changed it).
    void RefreshCurrent();

private:
    int VisibleRows() const;
    void ShowRow(int row);
    void StoreRow(int row);
    UIW_TABLE_RECORD* record_ = nullptr;
    UIW_TABLE_HEADER* header_ = nullptr;
    int record_count_ = 0;
    int current_ = -1;
    int top_row_ = 0;
};
