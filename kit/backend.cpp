#include "kit/backend.h"

#include <algorithm>

void UI_CELL_GRID::Resize(int columns, int lines) {
    columns_ = std::max(0, columns);
    lines_ = std::max(0, lines);
    cells_.assign(static_cast<size_t>(columns_) * lines_, UI_CELL());
}

void UI_CELL_GRID::Clear() { std::fill(cells_.begin(), cells_.end(), UI_CELL()); }

void UI_CELL_GRID::Put(int col, int row, char ch, unsigned char attr) {
    if (col < 0 || row < 0 || col >= columns_ || row >= lines_) return;
    if (clipped_ && !clip_.Contains(col, row)) return;
    UI_CELL& c = cells_[static_cast<size_t>(row) * columns_ + col];
    unsigned char u = static_cast<unsigned char>(ch);
    c.ch = (u < 0x20 && (u == 0 || u > 0x06)) ? ' ' : ch;
    c.attr = attr;
}

void UI_CELL_GRID::PutText(int col, int row, const std::string& text, unsigned char attr,
                           int max_width) {
    int n = static_cast<int>(text.size());
    if (max_width >= 0) n = std::min(n, max_width);
    for (int i = 0; i < n; ++i) Put(col + i, row, text[i], attr);
}

void UI_CELL_GRID::Fill(int col, int row, int width, int height, char ch, unsigned char attr) {
    for (int r = row; r < row + height; ++r)
        for (int c = col; c < col + width; ++c) Put(c, r, ch, attr);
}

const UI_CELL& UI_CELL_GRID::At(int col, int row) const {
    if (col < 0 || row < 0 || col >= columns_ || row >= lines_) return outside_;
    return cells_[static_cast<size_t>(row) * columns_ + col];
}

std::string UI_CELL_GRID::LineText(int row) const {
    std::string s;
    for (int c = 0; c < columns_; ++c) {
        char ch = At(c, row).ch;
        switch (ch) {
        case BOX_H:
            ch = '-';
            break;
        case BOX_V:
            ch = '|';
            break;
        case BOX_TL:
        case BOX_TR:
        case BOX_BL:
        case BOX_BR:
            ch = '+';
            break;
        default:
            break;
        }
        s += ch;
    }
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

std::string UI_CELL_GRID::Text() const {
    std::string s;
    for (int r = 0; r < lines_; ++r) {
        if (r) s += '\n';
        s += LineText(r);
    }
    return s;
}

UI_HEADLESS_DISPLAY::UI_HEADLESS_DISPLAY(int columns, int lines, int mode)
    : UI_DISPLAY(mode), grid_(columns, lines) {}

void UI_HEADLESS_DISPLAY::WriteCells(int col, int row, const UI_CELL* cells, int count) {
    for (int i = 0; i < count; ++i) grid_.Put(col + i, row, cells[i].ch, cells[i].attr);
    cells_written_ += count;
}

void UI_HEADLESS_DISPLAY::ReleaseTerminal() {
    hand_offs_.push_back("release");
    released_ = true;
}

void UI_HEADLESS_DISPLAY::RestoreTerminal() {
    hand_offs_.push_back("restore");
    released_ = false;
    grid_.Clear();
    full_repaint_ = true;
}

void UI_HEADLESS_DISPLAY::Resize(int columns, int lines) {
    grid_.Resize(columns, lines);
    full_repaint_ = true;
}

bool UI_SCRIPT_INPUT::Poll(UI_EVENT& event, int) {
    while (!script_.empty()) {
        event = script_.front();
        script_.pop_front();
        if (event.type == EVENT_MOUSE && !mouse_enabled_) continue;
        return true;
    }
    return false;
}

void UI_SCRIPT_INPUT::PushKey(int raw_code) { script_.push_back(UI_EVENT::Key(raw_code)); }

void UI_SCRIPT_INPUT::PushText(const std::string& text) {
    for (unsigned char c : text) PushKey(c == '\n' ? KEY_ENTER : RawKeyForChar(c));
}

void UI_SCRIPT_INPUT::PushClick(int x, int y, int clicks) {
    UI_EVENT e(EVENT_MOUSE);
    e.x = x;
    e.y = y;
    e.mouse_clicks = clicks;
    script_.push_back(e);
}
