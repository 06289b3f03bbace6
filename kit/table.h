// Tables: many rows shown through one record of fields.
#pragma once
#include "kit/object.h"

// One row of a table: its children are the row's fields (placed by column
// inside a one-line row). The table calls its user function with
// EVENT_ROW_SHOW to fill the fields for a row and EVENT_ROW_STORE when the
// current row is left or picked (row in event.value).
class UIW_TABLE_RECORD : public UI_CONTAINER {
public:
    UIW_TABLE_RECORD(int width = 0, int height = 1, USER_FUNCTION function = nullptr);
    int ClassID() const override { return ID_TABLE_RECORD; }
    const char* ClassName() const override { return "UIW_TABLE_RECORD"; }
    bool HandlesItems() const override { return true; }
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
    bool HandlesItems() const override { return true; }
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
