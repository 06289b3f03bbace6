#include "kit/paint.h"

#include <algorithm>

#include "kit/object.h"

void PaintLabel(UI_CELL_GRID& grid, int col, int row, const std::string& text, unsigned char attr,
                int width) {
    std::string accel;
    std::string main = text;
    size_t tab = text.find('\t');
    if (tab != std::string::npos) {
        main = text.substr(0, tab);
        accel = text.substr(tab + 1);
    }
    int x = col;
    int limit = width < 0 ? 1 << 20 : width;
    for (size_t i = 0; i < main.size() && x - col < limit; ++i) {
        char c = main[i];
        unsigned char a = attr;
        if (c == '&') {
            if (i + 1 < main.size() && main[i + 1] == '&') {
                ++i;
            } else {
                if (i + 1 >= main.size()) break;
                c = main[++i];
                a = static_cast<unsigned char>(attr | ATTR_BOLD);
            }
        }
        grid.Put(x++, row, c, a);
    }
    if (width < 0) {
        if (!accel.empty()) grid.PutText(x + 2, row, accel, attr);
        return;
    }
    while (x - col < width) grid.Put(x++, row, ' ', attr);
    if (!accel.empty() && static_cast<int>(accel.size()) < width)
        grid.PutText(col + width - static_cast<int>(accel.size()) - 1, row, accel, attr);
}

unsigned char LabelAttr(bool disabled, bool highlighted) {
    return disabled ? ATTR_DIM : (highlighted ? ATTR_REVERSE : ATTR_NORMAL);
}

void DrawBox(UI_CELL_GRID& grid, const UI_REGION& r, unsigned char attr) {
    if (r.width < 2 || r.height < 2) return;
    int right = r.left + r.width - 1, bottom = r.top + r.height - 1;
    for (int c = r.left + 1; c < right; ++c) {
        grid.Put(c, r.top, BOX_H, attr);
        grid.Put(c, bottom, BOX_H, attr);
    }
    for (int y = r.top + 1; y < bottom; ++y) {
        grid.Put(r.left, y, BOX_V, attr);
        grid.Put(right, y, BOX_V, attr);
    }
    grid.Put(r.left, r.top, BOX_TL, attr);
    grid.Put(right, r.top, BOX_TR, attr);
    grid.Put(r.left, bottom, BOX_BL, attr);
    grid.Put(right, bottom, BOX_BR, attr);
}

UI_REGION PlaceDropDown(const UI_REGION& anchor, int left, int width, int height, int columns,
                        int lines) {
    UI_REGION box{left, anchor.top + 1, std::min(width, columns), height};
    box.left = std::clamp(box.left, 0, std::max(0, columns - box.width));
    const int below = lines - box.top;
    const int above = anchor.top;
    if (box.height > below) {
        if (above > below) {
            box.height = std::min(box.height, above);
            box.top = anchor.top - box.height;
        } else {
            box.height = std::max(0, below);
        }
    }
    return box;
}

unsigned char FieldAttr(const UI_WINDOW_OBJECT* o, bool focused) {
    if (o->IsDisabled()) return ATTR_DIM;
    if (o->flags & OF_VIEW_ONLY) return ATTR_NORMAL;
    return static_cast<unsigned char>(focused ? (ATTR_REVERSE | ATTR_BOLD) : ATTR_REVERSE);
}
