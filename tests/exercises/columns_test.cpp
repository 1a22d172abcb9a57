#include "exercises/columns.h"

#include <gtest/gtest.h>
#include <ostream>
#include <random>

namespace schriftlich {
void PrintTo(const ItemPlace& p, std::ostream* out) {
    *out << "page " << p.page << " at " << p.x << "," << p.y << " " << p.width << "x" << p.height;
}
} // namespace schriftlich

using namespace schriftlich;

namespace {

// The paper of an A4 page: 36 squares across, 49 down.
ColumnRules Paper(int perPage = 0) {
    ColumnRules rules;
    rules.width = 36;
    rules.firstHeight = rules.height = 49;
    rules.perPage = perPage;
    rules.stretch = true;
    return rules;
}

// Twelve tasks that need 12 squares by 8 fill one page in three columns of
// four, in rows, column by column, to the page's edges.
TEST(PackInColumns, TwelveTasksInRowsOnOnePage) {
    const std::vector<ItemPlace> places =
        PackInColumns(std::vector<ItemSize>(12, {12, 8}), Paper());
    ASSERT_EQ(places.size(), 12u);
    const int heights[] = {13, 12, 12, 12}; // 49 rows shared out, the first taking one more
    for (int i = 0; i < 12; ++i) {
        const int column = i / 4, row = i % 4;
        int top = 0;
        for (int r = 0; r < row; ++r)
            top += heights[r];
        EXPECT_EQ(places[i], (ItemPlace{0, 12 * column, top, 12, heights[row]})) << i;
    }
}

// A teacher's limit per page spreads the tasks over more pages, each page used
// to its edges; the last takes what is left.
TEST(PackInColumns, PerPageLimit) {
    const std::vector<ItemPlace> places =
        PackInColumns(std::vector<ItemSize>(10, {10, 4}), Paper(4));
    ASSERT_EQ(places.size(), 10u);
    EXPECT_EQ(places[3].page, 0);
    EXPECT_EQ(places[4].page, 1);
    EXPECT_EQ(places[9].page, 2);
    // Four on a page: in columns as even as they fit across, two of two here.
    EXPECT_EQ(places[0], (ItemPlace{0, 0, 0, 18, 25}));
    EXPECT_EQ(places[1], (ItemPlace{0, 0, 25, 18, 24}));
    EXPECT_EQ(places[2], (ItemPlace{0, 18, 0, 18, 25}));
    EXPECT_EQ(places[9], (ItemPlace{2, 18, 0, 18, 49}));
}

// Items of all sizes: on the page, apart, in order, and larger ones given no
// more than a page; without stretching each keeps its size.
TEST(PackInColumns, ItemsStayApartAndInOrder) {
    std::mt19937 rng(7);
    for (const bool stretch : {false, true})
        for (int round = 0; round < 50; ++round) {
            std::vector<ItemSize> items;
            for (int i = 0; i < 1 + int(rng() % 40); ++i)
                items.push_back({1 + int(rng() % 45), 1 + int(rng() % 60)});
            ColumnRules rules;
            rules.width = 36;
            rules.firstHeight = 20;
            rules.height = 49;
            rules.gap = stretch ? 0 : 1;
            rules.stretch = stretch;
            rules.perPage = int(rng() % 5);
            const std::vector<ItemPlace> places = PackInColumns(items, rules);
            ASSERT_EQ(places.size(), items.size());
            std::vector<int> onPage;
            for (size_t i = 0; i < places.size(); ++i) {
                const ItemPlace& p = places[i];
                SCOPED_TRACE(testing::Message() << "item " << i);
                const int height = p.page == 0 ? rules.firstHeight : rules.height;
                EXPECT_GE(p.x, 0);
                EXPECT_GE(p.y, 0);
                EXPECT_LE(p.x + p.width, rules.width);
                EXPECT_LE(p.y + p.height, height);
                EXPECT_EQ(p.width >= std::min(items[i].width, rules.width), true);
                EXPECT_GE(p.height, std::min(items[i].height, height));
                if (!stretch) {
                    EXPECT_EQ(p.width, std::min(items[i].width, rules.width));
                }
                if (i > 0) {
                    const ItemPlace& q = places[i - 1];
                    EXPECT_TRUE(p.page > q.page || (p.page == q.page && p.x > q.x) ||
                                (p.page == q.page && p.x == q.x && p.y > q.y))
                        << "out of order";
                }
                for (size_t j = 0; j < i; ++j) {
                    const ItemPlace& q = places[j];
                    const bool apart = p.page != q.page || p.x >= q.x + q.width + rules.gap ||
                                       q.x >= p.x + p.width + rules.gap ||
                                       p.y >= q.y + q.height + rules.gap ||
                                       q.y >= p.y + p.height + rules.gap;
                    EXPECT_TRUE(apart) << "meets item " << j;
                }
                if (int(onPage.size()) <= p.page) onPage.resize(p.page + 1);
                ++onPage[p.page];
            }
            for (const int count : onPage) {
                if (rules.perPage > 0) {
                    EXPECT_LE(count, rules.perPage);
                }
            }
        }
}

// Boxes of one size: every item on a page as large as the others there, at
// least as large as the largest of them, on the page and apart, in order; as
// many on a page as fit at that size.
TEST(PackInColumns, SameSizeOnEachPage) {
    std::mt19937 rng(7);
    for (int round = 0; round < 200; ++round) {
        const int count = 1 + int(rng() % 40);
        std::vector<ItemSize> items;
        for (int i = 0; i < count; ++i)
            items.push_back({6 + int(rng() % 14), 4 + int(rng() % 24)});
        ColumnRules rules = Paper(round % 3 == 0 ? 1 + int(rng() % 8) : 0);
        rules.sameSize = true;
        const std::vector<ItemPlace> places = PackInColumns(items, rules);
        ASSERT_EQ(places.size(), items.size());
        for (int i = 0; i < count; ++i) {
            const ItemPlace& p = places[i];
            SCOPED_TRACE(testing::Message() << "round " << round << " item " << i);
            EXPECT_GE(p.width, items[i].width);
            EXPECT_GE(p.height, items[i].height);
            EXPECT_LE(p.x + p.width, rules.width);
            EXPECT_LE(p.y + p.height, rules.height);
            if (i == 0) continue;
            const ItemPlace& before = places[i - 1];
            EXPECT_GE(p.page, before.page);
            if (p.page != before.page) {
                // The page before had no room for this one at its size.
                int onPage = 0;
                ItemSize largest = items[i];
                for (int k = i - 1; k >= 0 && places[k].page == before.page; --k, ++onPage)
                    largest = {std::max(largest.width, items[k].width),
                               std::max(largest.height, items[k].height)};
                const int down = rules.height / largest.height;
                const int across = rules.width / largest.width;
                EXPECT_TRUE(down * across < onPage + 1 || onPage == rules.perPage)
                    << "room for " << down * across << " of " << onPage + 1;
                continue;
            }
            EXPECT_EQ(p.width, before.width);
            EXPECT_EQ(p.height, before.height);
            // Column by column, top to bottom.
            EXPECT_TRUE(p.x > before.x || (p.x == before.x && p.y >= before.y + before.height));
        }
    }
}

} // namespace
