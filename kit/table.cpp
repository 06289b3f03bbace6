// UIW_TABLE: many rows shown through one record of fields.
#include "kit/table.h"

#include <algorithm>
#include <vector>

#include "kit/paint.h"
#include "kit/rows.h"
#include "kit/window.h"

namespace {

// Calls the record's user function with EVENT_ROW_SHOW or EVENT_ROW_STORE (row in event.value).
void CallRowEvent(UIW_TABLE_RECORD* record, int code, int row) {
    UI_EVENT event(code);
    event.value = row;
    record->CallUserFunction(event, code);
}

}  // namespace

UIW_TABLE_RECORD::UIW_TABLE_RECORD(int width, int height, USER_FUNCTION function)
    : UI_CONTAINER(0, 0, width, height) {
    user_function = std::move(function);
}

UIW_TABLE::UIW_TABLE(int left, int top, int width, int height, int record_count, int flags_)
    : UI_CONTAINER(left, top, width, height, flags_), record_count_(std::max(0, record_count)) {
    current_ = record_count_ > 0 ? 0 : -1;
}

UI_WINDOW_OBJECT* UIW_TABLE::Add(UI_WINDOW_OBJECT* child) {
    // A table has one record and one header: a new one replaces the old.
    auto replace = [this](auto*& slot, auto* with) {
        if (slot && slot != with) {
            UI_CONTAINER::Subtract(slot);
            delete slot;
        }
        slot = with;
    };
    if (auto* r = dynamic_cast<UIW_TABLE_RECORD*>(child))
        replace(record_, r);
    else if (auto* h = dynamic_cast<UIW_TABLE_HEADER*>(child))
        replace(header_, h);
    UI_WINDOW_OBJECT* added = UI_CONTAINER::Add(child);
    if (added == record_ && current_ >= 0) ShowRow(current_);
    return added;
}

UI_WINDOW_OBJECT* UIW_TABLE::Subtract(UI_WINDOW_OBJECT* child) {
    if (child == record_) record_ = nullptr;
    if (child == header_) header_ = nullptr;
    return UI_CONTAINER::Subtract(child);
}

void UIW_TABLE::ShowRow(int row) {
    if (!record_ || row < 0 || row >= record_count_) return;
    record_->row = row;
    CallRowEvent(record_, EVENT_ROW_SHOW, row);
}

void UIW_TABLE::StoreRow(int row) {
    if (!record_ || row < 0 || row >= record_count_ || record_->row != row) return;
    CallRowEvent(record_, EVENT_ROW_STORE, row);
}

void UIW_TABLE::SetRecordCount(int count) {
    record_count_ = std::max(0, count);
    if (current_ >= record_count_) current_ = record_count_ - 1;
    if (current_ < 0 && record_count_ > 0) current_ = 0;
    top_row_ = std::clamp(top_row_, 0, std::max(0, record_count_ - 1));
    if (record_) record_->row = -1;
    ShowRow(current_);
}

void UIW_TABLE::SetCurrentRecord(int row) {
    if (row < 0 || row >= record_count_) return;
    if (row != current_) StoreRow(current_);
    current_ = row;
    top_row_ = TopToShow(top_row_, current_, VisibleRows());
    ShowRow(current_);
}

void UIW_TABLE::RefreshCurrent() { ShowRow(current_); }

int UIW_TABLE::VisibleRows() const {
    int rows = true_region.height - (header_ ? 1 : 0);
    return std::max(1, rows);
}

int UIW_TABLE::HandleEvent(const UI_EVENT& event) {
    switch (event.type) {
    case EVENT_KEY: {
        if (IsDisabled() || record_count_ == 0) return S_UNKNOWN;
        if (event.raw_code == KEY_ENTER) {
            StoreRow(current_);
            return EVENT_KEY;
        }
        int row;
        if (!RowForKey(event.raw_code, current_, record_count_, VisibleRows(), &row))
            return S_UNKNOWN;
        SetCurrentRecord(row);
        return EVENT_KEY;
    }
    case EVENT_MOUSE: {
        int first = true_region.top + (header_ ? 1 : 0);
        int row = top_row_ + (event.y - first);
        if (event.y >= first && row < record_count_) {
            SetCurrentRecord(row);
            if (event.mouse_clicks >= 2) StoreRow(current_);
        }
        return EVENT_MOUSE;
    }
    case EVENT_BECOME_CURRENT:
        if (UIW_WINDOW* w = TopWindow()) w->SetCurrent(this);
        return event.type;
    case EVENT_CREATE:
    case EVENT_REDISPLAY:
        ShowRow(current_);
        return event.type;
    default:
        return UI_WINDOW_OBJECT::HandleEvent(event);
    }
}

void UIW_TABLE::Layout(const UI_REGION& client) {
    UI_WINDOW_OBJECT::Layout(client);
    if (relative.height <= 0) true_region.height = std::min(record_count_, 10) + (header_ ? 1 : 0);
    if (header_) {
        header_->true_region = {true_region.left, true_region.top, true_region.width, 1};
        header_->LayoutChildren(header_->true_region);
    }
    if (current_ >= 0) top_row_ = TopToShow(top_row_, current_, VisibleRows());
    if (record_) {
        int first = true_region.top + (header_ ? 1 : 0);
        record_->true_region = {true_region.left, first + std::max(0, current_ - top_row_),
                                true_region.width, 1};
        record_->LayoutChildren(record_->true_region);
    }
}

void UIW_TABLE::Paint(UI_CELL_GRID& grid, bool focused) {
    const UI_REGION& r = true_region;
    grid.Fill(r.left, r.top, r.width, r.height, ' ');
    if (header_) header_->Paint(grid, false);
    if (!record_) return;
    int first = r.top + (header_ ? 1 : 0);
    int rows = VisibleRows();
    // Other rows are painted through the record; the current row's texts are kept.
    std::vector<std::string> kept;
    for (int i = 0; i < record_->ChildCount(); ++i) kept.push_back(record_->Child(i)->Text());
    int live_row = record_->row;
    for (int k = 0; k < rows && top_row_ + k < record_count_; ++k) {
        int row = top_row_ + k;
        if (row == current_) continue;
        ShowRow(row);
        record_->true_region.top = first + k;
        record_->LayoutChildren(record_->true_region);
        record_->Paint(grid, false);
    }
    for (int i = 0; i < record_->ChildCount() && i < static_cast<int>(kept.size()); ++i)
        record_->Child(i)->SetText(kept[i]);
    record_->row = live_row;
    if (current_ >= top_row_ && current_ < top_row_ + rows) {
        record_->true_region.top = first + (current_ - top_row_);
        record_->LayoutChildren(record_->true_region);
        record_->Paint(grid, false);
        for (int c = r.left; c < r.left + r.width; ++c) {
            UI_CELL cell = grid.At(c, record_->true_region.top);
            grid.Put(c, record_->true_region.top, cell.ch, focused ? ATTR_REVERSE : ATTR_BOLD);
        }
    }
}

UI_WINDOW_OBJECT* UIW_TABLE::HitTest(int col, int row) {
    return true_region.Contains(col, row) ? this : nullptr;
}
