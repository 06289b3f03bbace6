// The intrusive node list.
#include <gtest/gtest.h>

#include "kit/node_list.h"

namespace {

struct ITEM : UI_ELEMENT {
    explicit ITEM(int v) : v(v) {}
    int v;
};

TEST(NodeList, AddSubtractIndexAndInsertBefore) {
    UI_NODE_LIST list;
    ITEM a(1), b(2), c(3), d(4);
    list.Add(&a);
    list.Add(&c);
    list.Add(&b, &c);  // before c
    EXPECT_EQ(list.Count(), 3);
    EXPECT_EQ(list.IndexOfNode(&a), 0);
    EXPECT_EQ(list.IndexOfNode(&b), 1);
    EXPECT_EQ(list.IndexOfNode(&c), 2);
    EXPECT_EQ(list.IndexOfNode(&d), -1);
    EXPECT_TRUE(list.Holds(&b));
    EXPECT_FALSE(list.Holds(&d));
    EXPECT_FALSE(list.Holds(nullptr));
    EXPECT_EQ(list.Get(2), &c);
    EXPECT_EQ(list.Get(3), nullptr);
    EXPECT_EQ(list.Subtract(&d), nullptr);
    EXPECT_EQ(list.Subtract(&b), &b);
    EXPECT_EQ(list.IndexOfNode(&c), 1);
    EXPECT_EQ(list.First(), &a);
    EXPECT_EQ(list.Last(), &c);
    // Moving an element from one list to another.
    UI_NODE_LIST other;
    other.Add(&a);
    EXPECT_EQ(list.Count(), 1);
    EXPECT_EQ(other.IndexOfNode(&a), 0);
    {
        ITEM* gone = new ITEM(9);
        other.Add(gone);
        delete gone;  // takes itself out
    }
    EXPECT_EQ(other.Count(), 1);
}

}  // namespace
