#include "shell/core/pointer_list.h"

#include <gtest/gtest.h>

namespace {

TEST(PointerList, AppendLinksBothWaysAndClearsCurrent) {
    int a = 1, b = 2, c = 3;
    POINTER_LIST list;
    EXPECT_EQ(POINTER_LIST::Append(&list, &a), &list);
    ASSERT_EQ(list.count, 1);
    EXPECT_EQ(list.first, list.last);
    EXPECT_EQ(list.first->previous, nullptr);
    list.current = list.first;
    list.Append(&b).Append(&c);
    EXPECT_EQ(list.count, 3);
    EXPECT_EQ(list.current, nullptr);
    int* expected[] = {&a, &b, &c};
    int i = 0;
    for (POINTER_NODE* n = list.first; n; n = n->next) EXPECT_EQ(n->pointer, expected[i++]);
    i = 2;
    for (POINTER_NODE* n = list.last; n; n = n->previous) EXPECT_EQ(n->pointer, expected[i--]);
    EXPECT_EQ(POINTER_LIST::Append(nullptr, &a), nullptr);

    POINTER_LIST moved = std::move(list);
    EXPECT_EQ(moved.count, 3);
    EXPECT_EQ(list.count, 0);
    EXPECT_EQ(list.first, nullptr);
    EXPECT_EQ(a + b + c, 6);  // the data is the caller's
}

}  // namespace
