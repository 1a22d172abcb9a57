#include "exercises/columns.h"

#include <algorithm>

namespace schriftlich {

namespace {

// Items [first, last) stacked in one column.
struct Column {
    int first = 0, last = 0;
    int width = 0, height = 0;
};

// As many of the items from `first` on (at most `most`) as fit in order into
// columns no taller than `height` across `width`; stops at the first that does
// not fit.
std::vector<Column> Stack(const std::vector<ItemSize>& items, int first, int most, int height,
                          int width, int gap) {
    std::vector<Column> columns;
    int left = 0; // of the last column
    for (int k = first; k < first + most; ++k) {
        const ItemSize& item = items[k];
        if (!columns.empty()) {
            Column& column = columns.back();
            if (column.height + gap + item.height <= height &&
                left + std::max(column.width, item.width) <= width) {
                column.last = k + 1;
                column.width = std::max(column.width, item.width);
                column.height += gap + item.height;
                continue;
            }
            left += column.width + gap;
        }
        if (left + item.width > width || item.height > height) break;
        columns.push_back({k, k + 1, item.width, item.height});
    }
    return columns;
}

int Placed(const std::vector<Column>& columns) {
    return columns.empty() ? 0 : columns.back().last - columns.front().first;
}

// `spare` shared out among `count` parts, the first ones taking one more.
int ShareOf(int spare, int count, int index) {
    return spare / count + (index < spare % count ? 1 : 0);
}

// Columns whose items stand in rows of the given heights, each row taking its
// share of the height to spare; an item with none below it in its column
// reaches to the foot of the page.
void PlaceInRows(const std::vector<Column>& columns, const std::vector<int>& rowHeights,
                 int spareHeight, int page, const ColumnRules& rules,
                 std::vector<ItemPlace>& places) {
    const int across = static_cast<int>(columns.size());
    const int down = static_cast<int>(rowHeights.size());
    int used = rules.gap * (across - 1);
    for (const Column& column : columns)
        used += column.width;
    int x = 0;
    for (int c = 0; c < across; ++c) {
        const Column& column = columns[c];
        const int width = column.width + ShareOf(rules.width - used, across, c);
        int y = 0;
        for (int k = column.first; k < column.last; ++k) {
            const int row = k - column.first;
            int itemHeight = rowHeights[row] + ShareOf(spareHeight, down, row);
            if (k + 1 == column.last) itemHeight = column.height - y;
            places.push_back({page, x, y, width, itemHeight});
            y += itemHeight + rules.gap;
        }
        x += width + rules.gap;
    }
}

// Items in a grid of equal cells, page by page: each page takes as many items
// as fit at the size of the largest of them, `down` to a column; the cells share
// out the page (what does not divide evenly stays empty at the right and the
// foot).
std::vector<ItemPlace> PackSameSize(const std::vector<ItemSize>& sizes, const ColumnRules& rules) {
    std::vector<ItemPlace> places;
    const int count = static_cast<int>(sizes.size());
    int first = 0;
    for (int page = 0; first < count; ++page) {
        const int height = page == 0 ? rules.firstHeight : rules.height;
        const int most = rules.perPage > 0 ? std::min(rules.perPage, count - first) : count - first;
        int placed = 1, across = 1, down = 1;
        ItemSize cell{};
        for (int n = most; n >= 1; --n) {
            ItemSize largest{};
            for (int k = first; k < first + n; ++k)
                largest = {std::max(largest.width, sizes[k].width),
                           std::max(largest.height, sizes[k].height)};
            const int perColumn = std::max(1, (height + rules.gap) / (largest.height + rules.gap));
            const int columns = (n + perColumn - 1) / perColumn;
            if (n > 1 && columns * largest.width + (columns - 1) * rules.gap > rules.width)
                continue;
            if (n > 1 && largest.height > height) continue;
            placed = n;
            across = columns;
            down = (n + columns - 1) / columns;
            cell = largest;
            break;
        }
        // Nothing fits below the first page's header: the next page.
        if (page == 0 && rules.firstHeight < rules.height && cell.height > height) continue;
        if (rules.stretch) {
            cell.width = std::max(cell.width, (rules.width - rules.gap * (across - 1)) / across);
            cell.height = std::max(cell.height, (height - rules.gap * (down - 1)) / down);
        }
        for (int i = 0; i < placed; ++i)
            places.push_back({page, (i / down) * (cell.width + rules.gap),
                              (i % down) * (cell.height + rules.gap), cell.width, cell.height});
        first += placed;
    }
    return places;
}

} // namespace

std::vector<ItemPlace> PackInColumns(const std::vector<ItemSize>& items, const ColumnRules& rules) {
    // An item larger than a page gets the whole page.
    std::vector<ItemSize> sizes;
    for (const ItemSize& item : items)
        sizes.push_back({std::min(item.width, rules.width), std::min(item.height, rules.height)});
    if (rules.sameSize) return PackSameSize(sizes, rules);

    std::vector<ItemPlace> places;
    const int count = static_cast<int>(sizes.size());
    int first = 0;
    for (int page = 0; first < count; ++page) {
        const int height = page == 0 ? rules.firstHeight : rules.height;
        const int most = rules.perPage > 0 ? std::min(rules.perPage, count - first) : count - first;
        std::vector<Column> columns = Stack(sizes, first, most, height, rules.width, rules.gap);
        // Nothing fits only on a first page with too little room left, or on an
        // area of no size, where the item stands alone.
        if (columns.empty() && page == 0 && rules.firstHeight < rules.height) continue;
        if (columns.empty()) columns.push_back({first, first + 1, sizes[first].width, height});
        const int placed = Placed(columns);

        // The lowest columns that still take every item of this page.
        int lowest = 0;
        for (int k = first; k < first + placed; ++k)
            lowest = std::max(lowest, sizes[k].height);
        for (int limit = lowest; limit < height; ++limit) {
            auto even = Stack(sizes, first, placed, limit, rules.width, rules.gap);
            if (Placed(even) == placed) {
                columns = std::move(even);
                break;
            }
        }

        // As many columns, each as full as the ones before it, when the rows
        // they make then fit: cells side by side start on the same row.
        if (rules.stretch) {
            const int across = static_cast<int>(columns.size());
            const int down = (placed + across - 1) / across;
            std::vector<Column> rows;
            std::vector<int> rowHeights(down, 0);
            int width = rules.gap * (across - 1);
            for (int c = 0; c * down < placed; ++c) {
                Column column{first + c * down, first + std::min(placed, (c + 1) * down), 0,
                              height};
                for (int k = column.first; k < column.last; ++k) {
                    column.width = std::max(column.width, sizes[k].width);
                    rowHeights[k - column.first] =
                        std::max(rowHeights[k - column.first], sizes[k].height);
                }
                width += column.width;
                rows.push_back(column);
            }
            int tall = rules.gap * (down - 1);
            for (const int h : rowHeights)
                tall += h;
            if (width <= rules.width && tall <= height && static_cast<int>(rows.size()) == across) {
                PlaceInRows(rows, rowHeights, height - tall, page, rules, places);
                first += placed;
                continue;
            }
        }

        const int columnCount = static_cast<int>(columns.size());
        int used = rules.gap * (columnCount - 1);
        for (const Column& column : columns)
            used += column.width;
        int x = 0;
        for (int c = 0; c < columnCount; ++c) {
            const Column& column = columns[c];
            const int width =
                column.width + (rules.stretch ? ShareOf(rules.width - used, columnCount, c) : 0);
            const int items = column.last - column.first;
            int y = 0;
            for (int k = column.first; k < column.last; ++k) {
                const int index = k - column.first;
                const int itemHeight =
                    sizes[k].height +
                    (rules.stretch ? ShareOf(height - column.height, items, index) : 0);
                places.push_back({page, x, y, rules.stretch ? width : sizes[k].width, itemHeight});
                y += itemHeight + rules.gap;
            }
            x += width + rules.gap;
        }
        first += placed;
    }
    return places;
}

} // namespace schriftlich
