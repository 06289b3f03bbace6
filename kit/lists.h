// Lists and combo boxes, and their scroll bar.
#pragma once
#include "kit/object.h"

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
    bool HandlesItems() const override { return true; }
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
    bool CapturesInput() const override { return open_; }
    void CloseDropDown() override { Close(); }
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
