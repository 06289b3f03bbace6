// Rows of lists, combo boxes, tables and texts: moving by key and keeping a row in view.
#pragma once

// The row a moving key (Up, Down, Home, End, PgUp, PgDn) leads to from `row`
// (-1 for none) among `count` rows shown `page` at a time; false for any other key.
bool RowForKey(int raw_code, int row, int count, int page, int* target);

// The first row to show of `rows` rows, from `top` on, so that `row` is in view.
int TopToShow(int top, int row, int rows);
