// Requests of window objects: finding by name, flags, status, text, value, children.
#include <gtest/gtest.h>

#include "kit/kit.h"
#include "kit/test_windows.h"
#include "kit/testing.h"

namespace {

using kit_test::DIALOG;

using Requests = kit_test::Fixture;

TEST_F(Requests, FindByNameSearchesGroupsListsAndMenus) {
    DIALOG* d = Show("DLG");
    auto find = [&](UI_WINDOW_OBJECT* in, const char* id) {
        return static_cast<UI_WINDOW_OBJECT*>(
            in->HandleRequest(REQUEST_FIND_BY_NAME, const_cast<char*>(id), CLASS_ID_WINDOW_OBJECT));
    };
    EXPECT_EQ(find(d, "ID_B"), d->Find("ID_B"));
    ASSERT_NE(find(d, "ID_B"), nullptr);
    EXPECT_NE(find(d, "DEEP_ITEM"), nullptr);  // a list inside a group
    EXPECT_NE(find(d, "FILE_C"), nullptr);
    EXPECT_EQ(find(d, "NO_SUCH"), nullptr);
    EXPECT_EQ(find(d->Find("GRP_MODE"), "ID_NAME"), nullptr);  // only below the object
    EXPECT_EQ(d->HandleRequest(REQUEST_FIND_BY_NAME, nullptr), nullptr);
    DIALOG* m = Show("MAIN");
    EXPECT_NE(find(m, "OPT_EXIT"), nullptr);
}

TEST_F(Requests, FlagsStatusTextValueAndChildren) {
    DIALOG* d = Show("DLG");
    UI_WINDOW_OBJECT* name = d->Find("ID_NAME");
    int bits = OF_NOT_SELECTABLE;
    name->HandleRequest(REQUEST_SET_FLAGS, &bits, CLASS_ID_WINDOW_OBJECT);
    int got = 0;
    name->HandleRequest(REQUEST_GET_FLAGS, &got);
    EXPECT_EQ(got & OF_NOT_SELECTABLE, OF_NOT_SELECTABLE);
    EXPECT_TRUE(name->IsDisabled());
    name->HandleRequest(REQUEST_CLEAR_FLAGS, &bits, CLASS_ID_WINDOW_OBJECT);
    EXPECT_FALSE(name->IsDisabled());

    UI_WINDOW_OBJECT* check = d->Find("ID_CHECK");
    bits = OS_SELECTED;
    check->HandleRequest(REQUEST_SET_STATUS, &bits, CLASS_ID_WINDOW_OBJECT);
    check->HandleRequest(REQUEST_GET_STATUS, &got);
    EXPECT_TRUE(got & OS_SELECTED);
    check->HandleRequest(REQUEST_CLEAR_STATUS, &bits, CLASS_ID_WINDOW_OBJECT);
    EXPECT_FALSE(check->IsSelected());

    name->HandleRequest(REQUEST_SET_TEXT, const_cast<char*>("room.in"));
    EXPECT_STREQ(static_cast<const char*>(name->HandleRequest(REQUEST_GET_TEXT)), "room.in");
    std::string copy;
    name->HandleRequest(REQUEST_COPY_TEXT, &copy);
    EXPECT_EQ(copy, "room.in");
    name->HandleRequest(REQUEST_SET_TEXT, const_cast<char*>("much too long"));
    EXPECT_EQ(name->Text(), "much too");  // max=8
    d->HandleRequest(REQUEST_SET_TEXT, const_cast<char*>("New title"));
    EXPECT_EQ(d->Title(), "New title");
    EXPECT_NE(kit.Screen().find("New title"), std::string::npos);

    int value = 0;
    d->Find("NUM_2")->HandleRequest(REQUEST_GET_VALUE, &value);
    EXPECT_EQ(value, 2);

    auto* files = d->Get<UIW_VT_LIST>("LIST_FILES");
    files->HandleRequest(REQUEST_DELETE_CHILDREN);
    EXPECT_EQ(files->Count(), 0);
    EXPECT_EQ(files->CurrentIndex(), -1);
    EXPECT_EQ(d->Find("FILE_A"), nullptr);
    EXPECT_TRUE(files->HasScrollBar());
}

}  // namespace
