#include "kit/rows.h"

#include <algorithm>

#include "kit/constants.h"

bool RowForKey(int raw_code, int row, int count, int page, int* target) {
    switch (raw_code) {
    case KEY_UP:
        *target = row <= 0 ? 0 : row - 1;
        return true;
    case KEY_DOWN:
        *target = row < 0 ? 0 : std::min(count - 1, row + 1);
        return true;
    case KEY_HOME:
        *target = 0;
        return true;
    case KEY_END:
        *target = count - 1;
        return true;
    case KEY_PGUP:
        *target = std::max(0, row - page);
        return true;
    case KEY_PGDN:
        *target = std::min(count - 1, row + page);
        return true;
    default:
        return false;
    }
}

int TopToShow(int top, int row, int rows) {
    if (row < top) top = row;
    if (row >= top + rows) top = row - rows + 1;
    return top;
}
