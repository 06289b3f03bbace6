// Buttons: radio groups, disabling, posting, check boxes.
#include <gtest/gtest.h>

#include "kit/kit.h"
#include "kit/test_windows.h"
#include "kit/testing.h"

namespace {

using kit_test::DIALOG;

using Controls = kit_test::Fixture;

TEST_F(Controls, RadioButtonsOfAGroupAreExclusive) {
    DIALOG* d = Show("DLG");
    auto* a = d->Get<UIW_BUTTON>("ID_A");
    auto* b = d->Get<UIW_BUTTON>("ID_B");
    kit.Key(AltKey('u'));  // hot key of "&User defined"
    kit.Pump();
    EXPECT_TRUE(b->IsSelected());
    EXPECT_FALSE(a->IsSelected());
    kit.ClickOn(a);
    kit.Pump();
    EXPECT_TRUE(a->IsSelected());
    EXPECT_FALSE(b->IsSelected());
    // Setting the status and re-inserting into the group (how dialogs set a radio group).
    int bits = OS_SELECTED;
    b->HandleRequest(REQUEST_SET_STATUS, &bits, CLASS_ID_WINDOW_OBJECT);
    d->Get<UIW_GROUP>("GRP_MODE")->InsertChild(b);
    EXPECT_TRUE(b->IsSelected());
    EXPECT_FALSE(a->IsSelected());
    EXPECT_EQ(d->Get<UIW_GROUP>("GRP_MODE")->SelectedRadio(), b);
}

TEST_F(Controls, DisabledByItselfOrAnEnclosingGroup) {
    DIALOG* d = Show("DLG");
    auto* inside = d->Get<UIW_BUTTON>("ID_IN_OFF");
    EXPECT_TRUE(inside->IsDisabled());
    EXPECT_TRUE(d->Find("DEEP_ITEM")->IsDisabled());
    EXPECT_TRUE(d->Find("ID_GONE")->IsDisabled());
    EXPECT_FALSE(d->Find("ID_OK")->IsDisabled());
    kit.ClickOn(inside);
    kit.Key(AltKey('i'));
    kit.ClickOn(d->Find("ID_GONE"));
    kit.Key(AltKey('g'));
    kit.Pump();
    EXPECT_FALSE(inside->IsSelected());
    EXPECT_TRUE(d->posted.empty());
    // Tab never stops on them.
    for (int i = 0; i < 20; ++i) {
        kit.Key(KEY_TAB);
        kit.Pump();
        EXPECT_FALSE(d->Current()->IsDisabled()) << d->Current()->string_id;
    }
    // Enabling the group enables what it holds.
    int bits = OF_NOT_SELECTABLE;
    d->Find("GRP_OFF")->HandleRequest(REQUEST_CLEAR_FLAGS, &bits, CLASS_ID_WINDOW_OBJECT);
    kit.ClickOn(inside);
    kit.Pump();
    EXPECT_TRUE(inside->IsSelected());
}

TEST_F(Controls, ButtonPostsItsValueOrCallsItsUserFunction) {
    DIALOG* d = Show("DLG");
    kit.ClickOn(d->Find("ID_CANCEL"));
    kit.Pump();
    EXPECT_EQ(d->posted, (std::vector<int>{11001}));
    // A user function replaces the posting.
    int called = 0;
    d->Find("ID_CANCEL")->user_function = [&](UI_WINDOW_OBJECT*, UI_EVENT&, int code) {
        ++called;
        return code;
    };
    d->posted.clear();
    kit.Key(AltKey('c'));
    kit.Pump();
    EXPECT_EQ(called, 1);
    EXPECT_TRUE(d->posted.empty());
}

TEST_F(Controls, CheckBoxFlipsBeforeItsUserFunction) {
    DIALOG* d = Show("DLG");
    auto* check = d->Get<UIW_BUTTON>("ID_CHECK");
    kit.ClickOn(check);
    kit.Pump();
    ASSERT_EQ(check_seen_selected.size(), 1u);
    EXPECT_TRUE(check_seen_selected[0]);
    EXPECT_TRUE(check->IsSelected());
    // Space on the focused box flips it back.
    d->SetCurrent(check);
    kit.Key(KEY_SPACE);
    kit.Pump();
    EXPECT_EQ(check_seen_selected, (std::vector<bool>{true, false}));
    EXPECT_FALSE(check->IsSelected());
}

}  // namespace
