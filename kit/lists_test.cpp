// Lists and combo boxes: picking, moving keys, refilling, the open list.
#include <gtest/gtest.h>

#include "kit/kit.h"
#include "kit/test_windows.h"
#include "kit/testing.h"

namespace {

using kit_test::DIALOG;

using Controls = kit_test::Fixture;

TEST_F(Controls, PickingAListItemMakesItCurrentAndSelectsIt) {
    DIALOG* d = Show("DLG");
    auto* files = d->Get<UIW_VT_LIST>("LIST_FILES");
    EXPECT_EQ(files->CurrentIndex(), 0);
    // A click makes the item current; it is not picked (the second click on
    // the current item tells it again).
    kit.ClickOn(d->Find("FILE_B"));
    kit.ClickOn(d->Find("FILE_B"));
    kit.Pump();
    EXPECT_EQ(files->CurrentIndex(), 1);
    EXPECT_EQ(d->Current(), files);
    EXPECT_EQ(item_calls, (std::vector<std::string>{"FILE_B:-204", "FILE_B:-204"}));
    item_calls.clear();
    kit.Keys({KEY_DOWN, KEY_DOWN, KEY_ENTER});  // moving: current only; Enter: picked
    kit.Pump();
    EXPECT_EQ(files->CurrentIndex(), 3);
    EXPECT_EQ(item_calls, (std::vector<std::string>{"FILE_C:-204", "FILE_D:-204", "FILE_D:1002"}));
    EXPECT_TRUE(d->posted.empty());  // Enter in the list does not press the default button
    // Scrolled: the fourth item is on the screen, the first is not.
    std::string screen = kit.Screen();
    EXPECT_NE(screen.find("d.in"), std::string::npos);
    EXPECT_EQ(screen.find("a.in"), std::string::npos);
    item_calls.clear();
    kit.ClickOn(d->Find("FILE_D"), 2);
    kit.Pump();
    EXPECT_EQ(item_calls, (std::vector<std::string>{"FILE_D:-204", "FILE_D:1012"}));
    // An EVENT_SELECT sent by code to an item reaches its user function.
    item_calls.clear();
    d->Find("FILE_A")->HandleEvent(UI_EVENT(EVENT_SELECT));
    EXPECT_EQ(item_calls, (std::vector<std::string>{"FILE_A:1002"}));
}

TEST_F(Controls, MovingKeysOfListsAndComboBoxes) {
    DIALOG* d = Show("DLG");
    auto* files = d->Get<UIW_VT_LIST>("LIST_FILES");  // four items, three rows
    d->SetCurrent(files);
    struct Case {
        int key;
        int index;
    };
    for (Case c : {Case{KEY_END, 3},
                   {KEY_PGUP, 0},
                   {KEY_PGDN, 3},
                   {KEY_DOWN, 3},
                   {KEY_HOME, 0},
                   {KEY_UP, 0},
                   {KEY_DOWN, 1}}) {
        kit.Key(c.key);
        kit.Pump();
        EXPECT_EQ(files->CurrentIndex(), c.index) << "key " << c.key;
    }
    kit.Key(KEY_END);
    kit.Pump();
    EXPECT_EQ(kit.Screen().find("a.in"), std::string::npos);  // scrolled to the last item
    kit.Key(KEY_HOME);
    kit.Pump();
    EXPECT_NE(kit.Screen().find("a.in"), std::string::npos);
    // An open combo box (three items) moves its highlight; Enter picks it.
    auto* combo = d->Get<UIW_COMBO_BOX>("LIST_NUM");
    d->SetCurrent(combo);
    struct Pick {
        std::initializer_list<int> keys;
        int index;
    };
    for (const Pick& p : {Pick{{KEY_END}, 2}, Pick{{KEY_PGUP}, 0}, Pick{{KEY_PGDN}, 2},
                          Pick{{KEY_HOME, KEY_DOWN}, 1}, Pick{{KEY_UP, KEY_UP}, 0}}) {
        kit.Key(KEY_SPACE);
        for (int key : p.keys) kit.Key(key);
        kit.Key(KEY_ENTER);
        kit.Pump();
        EXPECT_EQ(combo->CurrentIndex(), p.index) << "first key " << *p.keys.begin();
    }
}

TEST_F(Controls, AnItemMayRefillItsListWhilePicked) {
    DIALOG* d = Show("DLG");
    auto* files = d->Get<UIW_VT_LIST>("LIST_FILES");
    int refills = 0;
    d->Find("FILE_B")->user_function = [&](UI_WINDOW_OBJECT*, UI_EVENT&, int code) {
        // Like a directory list entering a directory: the list is rebuilt.
        files->Clear();
        files->Add(new UIW_BUTTON(0, 0, 0, "sub"));
        ++refills;
        return code;
    };
    // Double click: the item refills the list when it becomes current; no
    // double click goes to the deleted item.
    kit.ClickOn(d->Find("FILE_B"), 2);
    kit.Pump();
    EXPECT_EQ(refills, 1);
    EXPECT_EQ(files->Count(), 1);
    EXPECT_EQ(files->CurrentIndex(), 0);
    EXPECT_NE(kit.Screen().find("sub"), std::string::npos);
}

TEST_F(Controls, ComboBoxOpensAndPicks) {
    DIALOG* d = Show("DLG");
    auto* combo = d->Get<UIW_COMBO_BOX>("LIST_NUM");
    EXPECT_EQ(combo->CurrentIndex(), 0);
    EXPECT_EQ(combo->Text(), "0");
    d->SetCurrent(combo);
    kit.Key(KEY_ENTER);  // closed: Enter is the default button's
    kit.Pump();
    EXPECT_FALSE(combo->IsOpen());
    EXPECT_EQ(d->posted, (std::vector<int>{11000}));
    kit.Keys({KEY_SPACE, KEY_DOWN, KEY_DOWN});
    kit.Pump();
    EXPECT_TRUE(combo->IsOpen());
    EXPECT_EQ(combo->CurrentIndex(), 0);  // not yet picked
    kit.Key(KEY_ENTER);
    kit.Pump();
    EXPECT_FALSE(combo->IsOpen());
    EXPECT_EQ(combo->CurrentIndex(), 2);
    EXPECT_EQ(combo->Text(), "2");
    EXPECT_EQ(item_calls, (std::vector<std::string>{"NUM_2:1002"}));
    // By mouse: open, then click the second row of the list (inside its
    // frame); a click on the frame keeps it open.
    kit.ClickOn(combo);
    kit.Pump();
    ASSERT_TRUE(combo->IsOpen());
    kit.Click(combo->true_region.left + 1, combo->true_region.top + 1);
    kit.Pump();
    ASSERT_TRUE(combo->IsOpen());
    kit.Click(combo->true_region.left + 1, combo->true_region.top + 3);
    kit.Pump();
    EXPECT_EQ(combo->CurrentIndex(), 1);
    // Esc closes an open list without changing it.
    kit.Keys({KEY_DOWN, KEY_DOWN, KEY_ESC});
    kit.Pump();
    EXPECT_EQ(combo->CurrentIndex(), 1);
    EXPECT_FALSE(combo->IsOpen());
    EXPECT_TRUE(combo->SetCurrentIndex(0));
    EXPECT_FALSE(combo->SetCurrentIndex(3));
    EXPECT_EQ(combo->CurrentIndex(), 0);
}

}  // namespace
