#pragma once

#include <vector>

namespace schriftlich {

// The room one item takes on a page, in whole units (squares of the pupils'
// paper, or millimetres).
struct ItemSize {
    int width = 0, height = 0;
    bool operator==(const ItemSize&) const = default;
};

// Where an item goes: its page (from 0) and its box in units from the top-left
// corner of the page's area.
struct ItemPlace {
    int page = 0;
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const ItemPlace&) const = default;
};

// How the items are packed.
struct ColumnRules {
    int width = 0;        // of every page's area
    int firstHeight = 0;  // of the first page's area
    int height = 0;       // of every other page's area
    int gap = 0;          // between columns, and between items in a column
    int perPage = 0;      // items on a page at most; 0: as many as fit
    bool stretch = false; // items share out the room left on their page
    // Every item of a page as large as the page's largest (its widest and its
    // tallest), in a grid of equal cells that share out the page, so that an
    // item's room tells nothing of it.
    bool sameSize = false;
};

// Packs the items in order into columns, top to bottom and left to right, a new
// page when a page is full. A column is as wide as its widest item. Each page
// holds as many items as fit (and at most `perPage`), in columns as evenly tall
// as they can be: the lowest height limit at which the page's items still fit
// across. With `stretch`, the columns share out the width left over, and the
// items of each column the height left under them, so that the page is used
// to its edges; where the page's items fit in rows (every column as full as the
// one before it, items side by side as high as the highest of them), they
// stand in rows. An item larger than a page's area is given the whole area; on
// the first page, an item that does not fit below what stands there begins the
// next page. With `sameSize`, each page takes as many items as fit at the size
// of their largest, in equal cells as large as the page allows.
std::vector<ItemPlace> PackInColumns(const std::vector<ItemSize>& items, const ColumnRules& rules);

} // namespace schriftlich
