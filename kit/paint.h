// Painting helpers shared by the kit's classes.
#pragma once
#include <string>

#include "kit/backend.h"
#include "kit/event.h"

class UI_WINDOW_OBJECT;

// Draws a text with its "&" letter in bold and what follows a tab
// right-aligned; pads to `width` (no padding when width < 0).
void PaintLabel(UI_CELL_GRID& grid, int col, int row, const std::string& text, unsigned char attr,
                int width);
// The look of a label: dim when disabled, else reversed when highlighted
// (focused, or the open or highlighted menu entry).
unsigned char LabelAttr(bool disabled, bool highlighted);
// A frame of line characters around a region.
void DrawBox(UI_CELL_GRID& grid, const UI_REGION& region, unsigned char attr = ATTR_NORMAL);
// Where a drop-down box of `width` by `height` cells goes: below `anchor` (a
// field or menu entry), moved left to stay inside a screen of `columns` by
// `lines`; when it does not fit below, above the anchor if there is more
// room there, and cut to the room it has.
UI_REGION PlaceDropDown(const UI_REGION& anchor, int left, int width, int height, int columns,
                        int lines);
// The look of an entry field (strings, numbers, combo boxes): dim when
// disabled, plain when view-only, else reversed (and bold when focused).
unsigned char FieldAttr(const UI_WINDOW_OBJECT* object, bool focused);
