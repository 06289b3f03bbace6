// Painting helpers shared by the kit's classes.
#pragma once
#include <string>

#include "kit/backend.h"
#include "kit/event.h"

// Draws a text with its "&" letter in bold and what follows a tab
// right-aligned; pads to `width` (no padding when width < 0).
void PaintLabel(UI_CELL_GRID& grid, int col, int row, const std::string& text, unsigned char attr,
                int width);
// A frame of line characters around a region.
void DrawBox(UI_CELL_GRID& grid, const UI_REGION& region, unsigned char attr = ATTR_NORMAL);
