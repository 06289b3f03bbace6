// Controls, requests, focus, keyboard and mouse operation of windows and menus.
#include <gtest/gtest.h>

#include "kit/kit.h"
#include "kit/testing.h"

namespace {

const char* kRes = R"(
UIW_WINDOW MAIN at=0,0,80,24 text="Main" help=25 {
  UIW_BORDER -
  UIW_SYSTEM_BUTTON -
  UIW_TITLE - text="Main"
  UIW_PULL_DOWN_MENU - {
    UIW_PULL_DOWN_ITEM - text="&File" {
      UIW_POP_UP_ITEM OPT_PREFERENCES text="&Preferences..." value=14008 help=1
      UIW_POP_UP_ITEM - separator
      UIW_POP_UP_ITEM OPT_OFF text="&Disabled" value=1 flags=OF_NOT_SELECTABLE
      UIW_POP_UP_ITEM OPT_EXIT text="E&xit\tAlt+X" value=14006 help=3
      UIW_POP_UP_ITEM OPT_SAME_LETTER text="&Options..." value=14009
    }
    UIW_PULL_DOWN_ITEM - text="&Options" {
      UIW_POP_UP_ITEM OPT_KELVO text="&Kelvorant" value=14201 help=7
      UIW_POP_UP_ITEM OPT_ABOUT text="&About" function=TestAbout
    }
    UIW_PULL_DOWN_ITEM OPT_DIRECT text="&Go" value=14007
  }
  UIW_BUTTON MIRT_HELP_BUTTON at=2,1,12,1 text="&Help" value=14402 help=10
  UIW_BUTTON MIRT_DOS_BUTTON at=16,1,12,1 text="&Dos" value=14007 help=11
}

UIW_WINDOW DLG at=10,4,60,16 text="Dialog" help=40 advanced=AF_MODAL|AF_KEEP_OBJECT {
  UIW_BORDER -
  UIW_TITLE - text="Dialog"
  UIW_PROMPT - at=1,0 text="&Name:"
  UIW_STRING ID_NAME at=8,0,20,1 max=8 help=41
  UIW_INTEGER ID_COUNT at=30,0,6,1
  UIW_BIGNUM ID_REAL at=38,0,10,1
  UIW_GROUP GRP_MODE at=1,2,26,4 text="&Mode" {
    UIW_BUTTON ID_A at=1,0,20,1 kind=radio text="&Automatic" status=OS_SELECTED
    UIW_BUTTON ID_B at=1,1,20,1 kind=radio text="&User defined"
  }
  UIW_GROUP GRP_OFF at=30,2,26,4 text="Off" flags=OF_NOT_SELECTABLE {
    UIW_BUTTON ID_IN_OFF at=1,0,20,1 kind=check text="&Inside"
    UIW_VT_LIST LIST_IN_OFF at=1,1,20,1 {
      UIW_BUTTON DEEP_ITEM text="deep"
    }
  }
  UIW_BUTTON ID_CHECK at=1,7,20,1 kind=check text="C&urtain" function=TestCheck
  UIW_VT_LIST LIST_FILES at=1,8,20,3 help=42 {
    UIW_SCROLL_BAR -
    UIW_BUTTON FILE_A text="a.in" function=TestItem
    UIW_BUTTON FILE_B text="b.in" function=TestItem
    UIW_BUTTON FILE_C text="c.in" function=TestItem
    UIW_BUTTON FILE_D text="d.in" function=TestItem
  }
  UIW_COMBO_BOX LIST_NUM at=30,8,10,3 {
    UIW_BUTTON NUM_0 text="0" value=0
    UIW_BUTTON NUM_1 text="1" value=1
    UIW_BUTTON NUM_2 text="2" value=2 function=TestItem
  }
  UIW_BUTTON ID_OK at=6,12,10,1 text="&OK" value=11000 default
  UIW_BUTTON ID_CANCEL at=24,12,10,1 text="&Cancel" value=11001
  UIW_BUTTON ID_GONE at=40,12,10,1 text="&Gone" value=1 flags=OF_NOT_SELECTABLE
}

help 25 MAIN_HELP title="Main help" {
  The main window.
}
help 41 NAME_HELP title="Name" {
  The name.
}
)";

// A window that keeps the events no control used.
struct DIALOG : UIW_WINDOW {
    DIALOG(const std::string& name) : UIW_WINDOW(name) {}
    int HandleEvent(const UI_EVENT& event) override {
        int r = UIW_WINDOW::HandleEvent(event);
        if (r == S_UNKNOWN && event.type != EVENT_KEY && event.type != EVENT_MOUSE)
            posted.push_back(event.type);
        return r;
    }
    std::vector<int> posted;
};

struct Fixture : ::testing::Test {
    Fixture() : kit(kRes) {
        UI_STORAGE::RegisterUserFunction(
            "TestItem", [this](UI_WINDOW_OBJECT* o, UI_EVENT&, int code) {
                item_calls.push_back(o->string_id + ":" + std::to_string(code));
                return code;
            });
        UI_STORAGE::RegisterUserFunction("TestCheck",
                                         [this](UI_WINDOW_OBJECT* o, UI_EVENT&, int code) {
                                             check_seen_selected.push_back(o->IsSelected());
                                             return code;
                                         });
        UI_STORAGE::RegisterUserFunction("TestAbout",
                                         [this](UI_WINDOW_OBJECT*, UI_EVENT& event, int code) {
                                             if (code != EVENT_SELECT) return code;
                                             event.type = 12001;
                                             UI_KIT::Post(event);
                                             ++about_calls;
                                             return code;
                                         });
    }
    ~Fixture() override {
        // Kept windows are their owners' to delete: here the test's.
        while (UI_ELEMENT* e = kit.screen->WindowList().First()) {
            auto* w = static_cast<UI_WINDOW_OBJECT*>(e);
            kit.screen->RemoveChild(w);
            delete w;
        }
        for (const char* n : {"TestItem", "TestCheck", "TestAbout"})
            UI_STORAGE::RegisterUserFunction(n, nullptr);
    }
    DIALOG* Show(const std::string& name) {
        auto* w = new DIALOG(name);
        EXPECT_TRUE(w->LoadedFromStorage()) << name;
        kit.screen->InsertChild(w);
        kit.Pump();
        return w;
    }
    UI_TEST_KIT kit;
    std::vector<std::string> item_calls;
    std::vector<bool> check_seen_selected;
    int about_calls = 0;
};

using Requests = Fixture;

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

using Controls = Fixture;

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

TEST_F(Controls, FieldsTakeTypingWithinTheirLimits) {
    DIALOG* d = Show("DLG");
    EXPECT_EQ(d->Current(), d->Find("ID_NAME"));  // first control gets the focus
    kit.Type("room1.in.long");
    kit.Keys({KEY_TAB});
    kit.Type("-12x3");
    kit.Keys({KEY_TAB});
    kit.Type("2.5e1");
    kit.Pump();
    EXPECT_EQ(kit.GetText("ID_NAME"), "room1.in");
    EXPECT_EQ(d->Get<UIW_INTEGER>("ID_COUNT")->DataGet(), -123);
    EXPECT_DOUBLE_EQ(d->Get<UIW_BIGNUM>("ID_REAL")->DataGet(), 25.0);
    kit.Keys({KEY_SHIFT_TAB, KEY_SHIFT_TAB, KEY_HOME, KEY_DELETE, KEY_END, KEY_BACKSPACE});
    kit.Type("X");
    kit.Pump();
    EXPECT_EQ(kit.GetText("ID_NAME"), "oom1.iX");

    auto* real = d->Get<UIW_BIGNUM>("ID_REAL");
    real->DataSet(static_cast<double>(0.1f));
    EXPECT_EQ(real->Text(), "0.1");
    real->DataSet(1.0 / 3.0);
    EXPECT_DOUBLE_EQ(real->DataGet(), 1.0 / 3.0);
    real->SetText("");
    EXPECT_EQ(real->DataGet(), 0.0);
    real->decimals = 2;
    real->DataSet(2.0);
    EXPECT_EQ(real->Text(), "2.00");
    real->DataSet(-1e70);  // more digits than a short buffer holds: written whole
    EXPECT_EQ(real->DataGet(), -1e70);
    d->Get<UIW_INTEGER>("ID_COUNT")->DataSet(-7);
    EXPECT_EQ(d->Get<UIW_INTEGER>("ID_COUNT")->DataGet(), -7);
    // A value set by code is never cut by the typing limit.
    auto* count = d->Get<UIW_INTEGER>("ID_COUNT");
    count->max_length = 3;
    count->DataSet(123456);
    EXPECT_EQ(count->DataGet(), 123456);
}

TEST_F(Controls, TabEnterAndHotKeys) {
    DIALOG* d = Show("DLG");
    kit.Key(KEY_ENTER);  // in a text field: the default button
    kit.Pump();
    EXPECT_EQ(d->posted, (std::vector<int>{11000}));
    d->posted.clear();
    kit.Key(AltKey('n'));  // prompt "&Name:" focuses the field after it
    kit.Pump();
    EXPECT_EQ(d->Current(), d->Find("ID_NAME"));
    d->SetCurrent(d->Find("ID_OK"));
    kit.Key(RawKeyForChar('c'));  // focus on a button: a plain letter is a hot key
    kit.Pump();
    EXPECT_EQ(d->posted, (std::vector<int>{11001}));
    d->posted.clear();
    d->SetCurrent(d->Find("ID_NAME"));
    kit.Key(RawKeyForChar('c'));  // in a field it is typed
    kit.Pump();
    EXPECT_TRUE(d->posted.empty());
    EXPECT_EQ(kit.GetText("ID_NAME"), "c");
    kit.Keys({KEY_SHIFT_TAB});
    kit.Pump();
    EXPECT_EQ(d->Current(), d->Find("ID_CANCEL"));  // wraps backwards
}

TEST_F(Controls, F1ShowsTheHelpOfTheCurrentObject) {
    DIALOG* m = Show("MAIN");
    kit.Key(KEY_F1);
    kit.Pump();
    DIALOG* d = Show("DLG");
    kit.Key(KEY_F1);
    kit.Pump();
    EXPECT_EQ(kit.HelpShown(), (std::vector<int>{10, 41}));
    EXPECT_NE(kit.Screen().find("The name."), std::string::npos);
    kit.Key(KEY_ESC);  // closes the help window
    kit.Pump();
    EXPECT_EQ(kit.screen->TopWindow(), d);
    d->SetCurrent(d->Find("ID_CANCEL"));  // no context of its own: the window's
    kit.Key(KEY_F1);
    kit.Pump();
    EXPECT_EQ(kit.HelpShown().back(), 40);
    EXPECT_NE(kit.Screen().find("No help is available"), std::string::npos);
    (void)m;
}

using Menus = Fixture;

TEST_F(Menus, F10ArrowsAndEnterChooseAnItem) {
    DIALOG* m = Show("MAIN");
    kit.Keys({KEY_F10, KEY_DOWN,
              KEY_ENTER});  // File: Preferences, down skips separator and disabled -> Exit
    kit.Pump();
    EXPECT_EQ(m->posted, (std::vector<int>{14006}));
    m->posted.clear();
    kit.Keys({KEY_F10, KEY_RIGHT, KEY_ENTER});  // Options: Kelvorant
    kit.Pump();
    EXPECT_EQ(m->posted, (std::vector<int>{14201}));
    EXPECT_FALSE(m->MenuBar()->IsOpen());
}

TEST_F(Menus, AltLetterOpensAndTheLetterChooses) {
    DIALOG* m = Show("MAIN");
    kit.Key(AltKey('f'));
    kit.Pump();
    EXPECT_TRUE(m->MenuBar()->IsOpen());
    std::string screen = kit.Screen();
    EXPECT_NE(screen.find("Preferences..."), std::string::npos);
    EXPECT_NE(screen.find("Alt+X"), std::string::npos);
    kit.Key(RawKeyForChar('d'));  // disabled item: nothing
    kit.Key(RawKeyForChar('p'));
    kit.Pump();
    EXPECT_EQ(m->posted, (std::vector<int>{14008}));
    kit.Keys({AltKey('o'), KEY_ESC});
    kit.Pump();
    EXPECT_FALSE(m->MenuBar()->IsOpen());
    // An item with a user function, and an entry without items.
    kit.Keys({AltKey('o'), RawKeyForChar('a'), AltKey('g')});
    kit.Pump();
    EXPECT_EQ(about_calls, 1);
    EXPECT_EQ(m->posted, (std::vector<int>{14008, 12001, 14007}));
    // Buttons by their letter when no menu has it.
    kit.Key(AltKey('h'));
    kit.Pump();
    EXPECT_EQ(m->posted.back(), 14402);
}

TEST_F(Menus, AltLetterOfTheBarGoesToItsMenuWhileAnotherIsOpen) {
    DIALOG* m = Show("MAIN");
    UIW_PULL_DOWN_MENU* bar = m->MenuBar();
    // File holds "&Options...": Alt+O still opens the Options menu.
    kit.Keys({AltKey('f'), AltKey('o')});
    kit.Pump();
    EXPECT_EQ(bar->OpenIndex(), 1);
    EXPECT_TRUE(m->posted.empty());
    // A letter of no menu does nothing; the plain letter chooses the item.
    kit.Keys({AltKey('f'), AltKey('q')});
    kit.Pump();
    EXPECT_EQ(bar->OpenIndex(), 0);
    kit.Key(RawKeyForChar('o'));
    kit.Pump();
    EXPECT_EQ(m->posted, (std::vector<int>{14009}));
    // Alt and the letter of an entry without items chooses it.
    kit.Keys({AltKey('f'), AltKey('g')});
    kit.Pump();
    EXPECT_EQ(m->posted, (std::vector<int>{14009, 14007}));
    EXPECT_FALSE(bar->IsOpen());
}

TEST_F(Menus, AltF4ClosesTheWindowAlsoWithADropDownOpen) {
    DIALOG* d = Show("DLG");  // kept: hidden, not deleted
    DIALOG* m = Show("MAIN");
    kit.screen->InsertChild(d);
    kit.Pump();
    kit.Key(KEY_ALT_F4);
    kit.Pump();
    EXPECT_FALSE(kit.screen->IsShown(d));
    EXPECT_TRUE(d->posted.empty());
    delete d;
    // With the File menu of the base window open: the window is closed (and,
    // not kept, deleted), which leaves the screen empty.
    kit.Keys({AltKey('f'), KEY_ALT_F4});
    EXPECT_EQ(m->MenuBar()->OpenIndex(), -1);
    EXPECT_EQ(kit.Pump(), EVENT_SCREEN_EMPTY);
    EXPECT_EQ(kit.screen->TopWindow(), nullptr);
}

TEST_F(Menus, MouseOpensAndChooses) {
    DIALOG* m = Show("MAIN");
    kit.screen->LayoutAll();
    UIW_PULL_DOWN_MENU* bar = m->MenuBar();
    UI_WINDOW_OBJECT* options = bar->Child(1);
    kit.ClickOn(options);
    kit.Pump();
    EXPECT_EQ(bar->OpenIndex(), 1);
    // The first item sits two rows below the bar (inside the drop-down frame).
    kit.Click(options->true_region.left + 2, bar->true_region.top + 2);
    kit.Pump();
    EXPECT_EQ(m->posted, (std::vector<int>{14201}));
    EXPECT_FALSE(bar->IsOpen());
    // In File: the separator and the disabled item take a click and do nothing;
    // a click outside the box closes the menu.
    UI_WINDOW_OBJECT* file = bar->Child(0);
    kit.ClickOn(file);
    kit.Click(file->true_region.left + 2, bar->true_region.top + 3);
    kit.Click(file->true_region.left + 2, bar->true_region.top + 4);
    kit.Pump();
    EXPECT_EQ(bar->OpenIndex(), 0);
    kit.Click(file->true_region.left + 2, bar->true_region.top + 12);
    kit.Pump();
    EXPECT_FALSE(bar->IsOpen());
    EXPECT_EQ(m->posted, (std::vector<int>{14201}));
    kit.ClickOn(m->Find("MIRT_DOS_BUTTON"));
    kit.Pump();
    EXPECT_EQ(m->posted.back(), 14007);
    // The system button's Close item closes the window.
    kit.Click(m->true_region.left + 2, m->true_region.top);
    kit.Pump();
    kit.Key(KEY_ENTER);
    EXPECT_EQ(kit.Pump(), EVENT_SCREEN_EMPTY);
}

TEST(Text, UpAndDownKeepTheColumnWithinTheLineReached) {
    UI_TEST_KIT kit;
    auto* w = new UIW_WINDOW(0, 0, 40, 10);
    auto* text = new UIW_TEXT(1, 1, 20, 3, "abc\nde\nfghij");
    w->Add(text);
    kit.screen->InsertChild(w);
    kit.Pump();
    ASSERT_EQ(w->Current(), text);  // the caret at the end
    kit.Key(KEY_UP);                // column 5 of "fghij": the end of the shorter "de"
    kit.Type("X");
    kit.Key(KEY_UP);  // column 3: "abc|"
    kit.Type("Y");
    kit.Key(KEY_DOWN);  // column 4: the end of "deX"
    kit.Type("Z");
    kit.Key(KEY_DOWN);  // column 4 of "fghij"
    kit.Type("W");
    kit.Pump();
    EXPECT_EQ(text->Text(), "abcY\ndeXZ\nfghiWj");
    kit.Keys({KEY_UP, KEY_UP, KEY_UP});  // the first line stops it
    kit.Type("Q");
    kit.Pump();
    EXPECT_EQ(text->Text(), "abcYQ\ndeXZ\nfghiWj");
    int col = -1, row = -1;
    ASSERT_TRUE(text->CursorPosition(&col, &row));
    EXPECT_EQ(col, text->true_region.left + 5);
    EXPECT_EQ(row, text->true_region.top);
    kit.Keys({KEY_DOWN, KEY_DOWN, KEY_END});
    kit.Pump();
    ASSERT_TRUE(text->CursorPosition(&col, &row));
    EXPECT_EQ(col, text->true_region.left + 6);
    EXPECT_EQ(row, text->true_region.top + 2);
}

TEST(Table, RowsAreShownAndStoredThroughTheRecord) {
    UI_TEST_KIT kit;
    std::vector<std::string> data = {"zero", "one", "two", "three", "four", "five"};
    std::vector<std::string> log;
    auto* w = new UIW_WINDOW(0, 0, 40, 8);
    w->Add(new UIW_BORDER);
    auto* table = new UIW_TABLE(1, 0, 30, 4, static_cast<int>(data.size()));
    auto* header = new UIW_TABLE_HEADER;
    header->Add(new UIW_PROMPT(1, 0, "Name"));
    table->Add(header);
    auto* field = new UIW_STRING(1, 0, 10, "", 40, OF_VIEW_ONLY);
    field->string_id = "NAME";
    auto* record = new UIW_TABLE_RECORD(30, 1, [&](UI_WINDOW_OBJECT* rec, UI_EVENT& e, int code) {
        UI_WINDOW_OBJECT* f = rec->Find("NAME");
        if (code == EVENT_ROW_SHOW) f->SetText(data[e.value]);
        if (code == EVENT_ROW_STORE) log.push_back("store " + std::to_string(e.value));
        return code;
    });
    record->Add(field);
    table->Add(record);
    w->Add(table);
    kit.screen->InsertChild(w);
    kit.Pump();
    EXPECT_EQ(table->CurrentRecord(), 0);
    EXPECT_EQ(field->Text(), "zero");
    std::string screen = kit.Screen();
    EXPECT_NE(screen.find("Name"), std::string::npos);
    EXPECT_NE(screen.find("two"), std::string::npos);
    EXPECT_EQ(screen.find("three"), std::string::npos);  // three rows fit under the header
    kit.Keys({KEY_DOWN, KEY_DOWN, KEY_DOWN, KEY_ENTER});
    kit.Pump();
    EXPECT_EQ(table->CurrentRecord(), 3);
    EXPECT_EQ(field->Text(), "three");  // the live record holds the current row after painting
    EXPECT_EQ(log, (std::vector<std::string>{"store 0", "store 1", "store 2", "store 3"}));
    EXPECT_NE(kit.Screen().find("three"), std::string::npos);
    EXPECT_EQ(field->Text(), "three");
    // Moving keys over six rows, three of them shown.
    struct Case {
        int key;
        int row;
    };
    for (Case c : {Case{KEY_HOME, 0},
                   {KEY_END, 5},
                   {KEY_PGUP, 2},
                   {KEY_PGUP, 0},
                   {KEY_UP, 0},
                   {KEY_PGDN, 3},
                   {KEY_DOWN, 4}}) {
        kit.Key(c.key);
        kit.Pump();
        EXPECT_EQ(table->CurrentRecord(), c.row) << "key " << c.key;
    }
    EXPECT_NE(kit.Screen().find("four"), std::string::npos);
    EXPECT_EQ(kit.Screen().find("one"), std::string::npos);
}

}  // namespace

namespace {

const char* kGolden = R"(
UIW_WINDOW DLG_GOLDEN at=2,1,52,13 advanced=AF_MODAL {
  UIW_BORDER -
  UIW_SYSTEM_BUTTON -
  UIW_TITLE - text="Golden"
  UIW_PULL_DOWN_MENU - {
    UIW_PULL_DOWN_ITEM - text="&File" {
      UIW_POP_UP_ITEM - text="&Save" value=1
    }
    UIW_PULL_DOWN_ITEM - text="&Edit" value=2
  }
  UIW_PROMPT - at=1,0 text="&Name:"
  UIW_STRING ID_NAME at=8,0,12,1 text="room.in"
  UIW_BIGNUM ID_W at=22,0,8,1 text="2.5"
  UIW_BUTTON ID_CHECK at=32,0,16,1 kind=check text="&Curtain" status=OS_SELECTED
  UIW_GROUP GRP at=1,2,20,4 text="Mode" {
    UIW_BUTTON R1 at=1,0,16,1 kind=radio text="&Automatic" status=OS_SELECTED
    UIW_BUTTON R2 at=1,1,16,1 kind=radio text="&User"
  }
  UIW_VT_LIST LIST at=23,2,12,3 {
    UIW_SCROLL_BAR -
    UIW_BUTTON - text="one"
    UIW_BUTTON - text="two"
    UIW_BUTTON - text="three"
    UIW_BUTTON - text="four"
  }
  UIW_COMBO_BOX COMBO at=37,2,10,3 {
    UIW_BUTTON - text="alpha"
    UIW_BUTTON - text="beta"
  }
  UIW_BUTTON - at=8,8,10,1 text="&OK" value=11000 default
  UIW_BUTTON - at=28,8,10,1 text="&Cancel" value=11001
}
)";

TEST(Golden, DialogInEightyByTwentyFive) {
    UI_TEST_KIT kit(kGolden);
    auto* w = new UIW_WINDOW("DLG_GOLDEN");
    kit.screen->InsertChild(w);
    kit.Pump();
    std::vector<std::string> lines;
    for (int row = 1; row <= 13; ++row) lines.push_back(kit.ScreenLine(row));
    const std::vector<std::string> expected = {
        "  +[-]------------------ Golden ---------------------+",
        "  |  File  Edit                                      |",
        "  | Name:  room.in       2.5       [X] Curtain       |",
        "  |                                                  |",
        "  | +- Mode -----------+  one        #  alpha    v   |",
        "  | | (*) Automatic    |  two        |               |",
        "  | | ( ) User         |  three      |               |",
        "  | +------------------+                             |",
        "  |                                                  |",
        "  |                                                  |",
        "  |        <   OK   >          [ Cancel ]            |",
        "  |                                                  |",
        "  +--------------------------------------------------+"};
    EXPECT_EQ(lines, expected) << kit.Screen();
    // The open File menu and the open combo list are drawn over the dialog.
    kit.Key(AltKey('f'));
    kit.Pump();
    EXPECT_EQ(kit.ScreenLine(3).substr(0, 20), "  |+--------+om.in  ");
    EXPECT_EQ(kit.ScreenLine(4).substr(0, 20), "  || Save   |       ");
    kit.Keys({KEY_ESC});
    w->SetCurrent(w->Find("COMBO"));
    kit.Key(KEY_SPACE);
    kit.Pump();
    // The open list has a frame of its own.
    EXPECT_EQ(kit.ScreenLine(6).substr(40, 10), "+--------+");
    EXPECT_EQ(kit.ScreenLine(7).substr(40, 10), "|alpha   |");
    EXPECT_EQ(kit.ScreenLine(8).substr(40, 10), "|beta    |");
    EXPECT_EQ(kit.ScreenLine(9).substr(40, 10), "+--------+");
    EXPECT_EQ(kit.display.Grid().At(41, 7).attr, ATTR_REVERSE);  // highlighted in the open list
    EXPECT_EQ(kit.display.Grid().At(41, 8).attr, ATTR_NORMAL);
}

TEST(Screen, WindowsLargerThanTheScreenAreKeptOnIt) {
    UI_TEST_KIT kit;
    auto* wide = new UIW_WINDOW(1, 1, 88, 19);  // wider than 80 columns
    wide->Add(new UIW_BORDER);
    auto* low = new UIW_WINDOW(70, 20, 20, 10);  // reaches past two edges
    low->Add(new UIW_BORDER);
    kit.screen->InsertChild(wide);
    kit.screen->InsertChild(low);
    kit.Pump();
    EXPECT_EQ(wide->true_region.left, 0);
    EXPECT_EQ(wide->true_region.width, 80);
    EXPECT_EQ(kit.display.Grid().At(79, 1).ch, BOX_TR);  // its frame is whole
    EXPECT_EQ(low->true_region.left, 60);
    EXPECT_EQ(low->true_region.top, 15);
}

TEST(Screen, CentredWindowsAreCentredAgainAfterAResize) {
    UI_TEST_KIT kit(
        "UIW_WINDOW SIZED size=20,6 text=\"Sized\" {\n  UIW_BORDER -\n}\n"
        "UIW_WINDOW PLACED at=5,3,30,8 {\n  UIW_BORDER -\n"
        "  UIW_BUTTON WIDE at=10,2,40,1 text=\"&Wide\"\n}\n");
    auto* placed = new UIW_WINDOW("PLACED");
    auto* sized = new UIW_WINDOW("SIZED");
    auto* centred = new UIW_WINDOW(0, 0, 30, 9);
    centred->Add(new UIW_BORDER);
    kit.screen->CenterWindow(centred);
    auto* moved = new UIW_WINDOW(0, 0, 10, 4);
    kit.screen->CenterWindow(moved);
    for (UIW_WINDOW* w : {placed, sized, centred, moved}) kit.screen->InsertChild(w);
    kit.Pump();
    moved->StartMoving();  // placed by the user from now on
    kit.Keys({KEY_LEFT, KEY_ENTER});
    kit.Pump();
    EXPECT_EQ(moved->relative.left, 34);
    EXPECT_EQ(centred->true_region.left, 25);
    EXPECT_EQ(centred->true_region.top, 8);

    struct Size {
        int columns, lines;
    };
    for (Size size : {Size{100, 30}, Size{60, 14}, Size{80, 25}}) {
        kit.display.Resize(size.columns, size.lines);
        kit.Post(EVENT_RESIZE);
        kit.Pump();
        std::string at = std::to_string(size.columns) + "x" + std::to_string(size.lines);
        EXPECT_EQ(centred->true_region.left, (size.columns - 30) / 2) << at;
        EXPECT_EQ(centred->true_region.top, (size.lines - 9) / 2) << at;
        EXPECT_EQ(sized->true_region.left, (size.columns - 20) / 2) << at;
        EXPECT_EQ(sized->true_region.top, (size.lines - 6) / 2) << at;
        EXPECT_EQ(moved->true_region.left, 34) << at;
        EXPECT_EQ(placed->true_region.left, 5) << at;
        EXPECT_EQ(placed->true_region.top, 3) << at;
    }
    // A control wider than its window stays inside the frame.
    kit.screen->InsertChild(placed);
    kit.Pump();
    EXPECT_EQ(kit.display.Grid().At(34, 6).ch, BOX_V);
    EXPECT_EQ(kit.display.Grid().At(35, 6).ch, ' ');
    for (UIW_WINDOW* w : {placed, sized, centred, moved}) {
        kit.screen->RemoveChild(w);
        delete w;
    }
}

TEST(Screen, DropDownsStayOnTheScreenWithEveryEntryReachable) {
    UI_TEST_KIT kit(R"(
UIW_WINDOW LOW at=50,17,30,8 {
  UIW_BORDER -
  UIW_PULL_DOWN_MENU - {
    UIW_PULL_DOWN_ITEM - text="&Left" {
      UIW_POP_UP_ITEM - text="&One" value=501
    }
    UIW_PULL_DOWN_ITEM - text="&Right" {
      UIW_POP_UP_ITEM - text="A rather long item text" value=502
    }
  }
  UIW_COMBO_BOX LOW_COMBO at=2,4,12,4 {
    UIW_BUTTON - text="c0"
    UIW_BUTTON - text="c1"
    UIW_BUTTON - text="c2"
    UIW_BUTTON - text="c3"
  }
}
UIW_WINDOW MID at=0,0,30,9 {
  UIW_BORDER -
  UIW_COMBO_BOX MID_COMBO at=2,3,12,10 {
    UIW_BUTTON - text="m0"
    UIW_BUTTON - text="m1"
    UIW_BUTTON - text="m2"
    UIW_BUTTON - text="m3"
    UIW_BUTTON - text="m4"
    UIW_BUTTON - text="m5"
  }
}
)");
    auto* w = new UIW_WINDOW("LOW");
    kit.screen->InsertChild(w);
    kit.Pump();
    auto* combo = w->Get<UIW_COMBO_BOX>("LOW_COMBO");
    ASSERT_EQ(combo->true_region.top, 23);  // the line above the bottom one
    // Four entries and a frame do not fit below the field: the list opens
    // above it, and a click reaches each entry.
    for (int i = 0; i < 4; ++i) {
        kit.ClickOn(combo);
        kit.Pump();
        ASSERT_TRUE(combo->IsOpen());
        EXPECT_EQ(kit.ScreenLine(combo->true_region.top - 6).substr(combo->true_region.left, 3),
                  "+--");
        int row = combo->true_region.top - 5 + i;
        EXPECT_EQ(kit.ScreenLine(row).substr(combo->true_region.left, 3), "|c" + std::to_string(i))
            << kit.Screen();
        kit.Click(combo->true_region.left + 2, row);
        kit.Pump();
        EXPECT_EQ(combo->CurrentIndex(), i);
        EXPECT_FALSE(combo->IsOpen());
    }
    // A menu at the right edge is moved left to stay whole.
    kit.Key(AltKey('r'));
    kit.Pump();
    EXPECT_NE(kit.ScreenLine(w->true_region.top + 3).find("A rather long item text"),
              std::string::npos)
        << kit.Screen();
    EXPECT_EQ(kit.display.Grid().At(79, w->true_region.top + 2).ch, BOX_TR);
    kit.Key(KEY_ESC);
    kit.screen->RemoveChild(w);
    delete w;

    // A list with room neither below nor above is cut to the room below (two
    // rows on nine lines); the keys scroll it to every entry.
    kit.display.Resize(80, 9);
    kit.Post(EVENT_RESIZE);
    auto* mid = new UIW_WINDOW("MID");
    kit.screen->InsertChild(mid);
    kit.Pump();
    auto* long_list = mid->Get<UIW_COMBO_BOX>("MID_COMBO");
    kit.ClickOn(long_list);
    kit.Pump();
    EXPECT_EQ(kit.ScreenLine(8).substr(long_list->true_region.left, 3), "+--") << kit.Screen();
    EXPECT_EQ(kit.ScreenLine(7).substr(long_list->true_region.left, 3), "|m1");
    kit.Keys({KEY_DOWN, KEY_DOWN, KEY_DOWN, KEY_DOWN, KEY_DOWN});
    kit.Pump();
    EXPECT_EQ(kit.ScreenLine(7).substr(long_list->true_region.left, 3), "|m5") << kit.Screen();
    kit.Click(long_list->true_region.left + 2, 6);
    kit.Pump();
    EXPECT_EQ(long_list->CurrentIndex(), 4);
    kit.screen->RemoveChild(mid);
    delete mid;
}

TEST(Screen, MaximizedWindowsFollowAResize) {
    UI_TEST_KIT kit;
    auto* w = new UIW_WINDOW(0, 0, 20, 5);
    w->Add(new UIW_BORDER);
    w->status |= OS_MAXIMIZED;
    kit.screen->InsertChild(w);
    kit.Pump();
    EXPECT_EQ(w->true_region.width, 80);
    EXPECT_EQ(kit.ScreenLine(24).size(), 80u);
    kit.display.Resize(100, 30);
    kit.Post(EVENT_RESIZE);
    kit.Pump();
    EXPECT_EQ(w->true_region.width, 100);
    EXPECT_EQ(w->true_region.height, 30);
    EXPECT_EQ(kit.ScreenLine(29).size(), 100u);
}

}  // namespace

namespace {

TEST(SystemButton, MoveByArrowsAndCloseByItsItem) {
    UI_TEST_KIT kit;
    auto* base = new UIW_WINDOW(0, 0, 80, 25);
    auto* w = new UIW_WINDOW(10, 5, 30, 8);
    w->Add(new UIW_BORDER);
    w->Add(new UIW_SYSTEM_BUTTON);
    w->Add(new UIW_TITLE("Movable"));
    kit.screen->InsertChild(base);
    kit.screen->InsertChild(w);
    kit.Pump();
    kit.Click(12, 5);  // the system button
    kit.Pump();
    EXPECT_NE(kit.Screen().find("Close"), std::string::npos);
    kit.Keys({KEY_DOWN, KEY_ENTER});  // "&Move"
    kit.Keys({KEY_RIGHT, KEY_RIGHT, KEY_DOWN, KEY_ENTER});
    kit.Pump();
    EXPECT_FALSE(w->IsMoving());
    EXPECT_EQ(w->relative.left, 12);
    EXPECT_EQ(w->relative.top, 6);
    EXPECT_NE(kit.ScreenLine(6).find("Movable"), std::string::npos);
    kit.Click(14, 6);
    kit.Pump();
    kit.Key(RawKeyForChar('c'));  // "&Close"
    kit.Pump();
    EXPECT_EQ(kit.screen->TopWindow(), base);
    EXPECT_EQ(kit.screen->WindowList().Count(), 1);
}

}  // namespace

namespace {

// A menu bar with an entry without items, one with items, and a menu item
// straight on the bar (not inside a UIW_PULL_DOWN_ITEM).
const char* kMenuBar = R"(UIW_WINDOW W at=0,0,40,6 {
  UIW_PULL_DOWN_MENU - {
    UIW_PULL_DOWN_ITEM - text="&Run" value=300
    UIW_PULL_DOWN_ITEM - text="&File" {
      UIW_POP_UP_ITEM - text="&Open" value=301
    }
    UIW_POP_UP_ITEM - text="&Go" value=302
  }
}
)";

// The window "W" on the screen, keeping the program events 300 to 399 it is given.
struct MenuBar : ::testing::Test {
    struct MENU_WINDOW : UIW_WINDOW {
        MENU_WINDOW() : UIW_WINDOW("W") {}
        int HandleEvent(const UI_EVENT& e) override {
            if (e.type >= 300 && e.type < 400) got.push_back(e.type);
            return UIW_WINDOW::HandleEvent(e);
        }
        std::vector<int> got;
    };
    MenuBar() { kit.screen->InsertChild(w); }
    UI_TEST_KIT kit{kMenuBar};
    MENU_WINDOW* w = new MENU_WINDOW;
};

TEST_F(MenuBar, F10OnAnEntryWithoutItemsOnlyHighlightsIt) {
    kit.Key(KEY_F10);
    kit.Pump();
    EXPECT_TRUE(w->MenuBar()->IsOpen());
    EXPECT_TRUE(w->got.empty());
    kit.Keys({KEY_RIGHT, KEY_LEFT, KEY_ENTER});
    kit.Pump();
    EXPECT_EQ(w->got, (std::vector<int>{300}));
    kit.Keys({KEY_F10, KEY_RIGHT, KEY_ENTER});
    kit.Pump();
    EXPECT_EQ(w->got, (std::vector<int>{300, 301}));
}

TEST_F(MenuBar, AnEntryThatHoldsNoItemsOfItsOwnIsChosenLikeAPlainEntry) {
    kit.Keys({KEY_F10, KEY_LEFT});  // round to "Go"
    kit.Pump();
    EXPECT_EQ(w->MenuBar()->OpenIndex(), 2);
    EXPECT_NE(kit.Screen().find("Go"), std::string::npos);
    kit.Keys({KEY_RIGHT, KEY_LEFT, KEY_ENTER});
    kit.Pump();
    EXPECT_EQ(w->got, (std::vector<int>{302}));
    EXPECT_FALSE(w->MenuBar()->IsOpen());
    kit.Keys({KEY_F10, KEY_LEFT, KEY_ESC});
    kit.Pump();
    EXPECT_FALSE(w->MenuBar()->IsOpen());
    // A click below the highlighted entry closes the menu and chooses nothing.
    kit.Keys({KEY_F10, KEY_LEFT});
    kit.Pump();
    kit.Click(w->MenuBar()->Child(2)->true_region.left + 1, w->MenuBar()->true_region.top + 2);
    kit.Pump();
    EXPECT_FALSE(w->MenuBar()->IsOpen());
    EXPECT_EQ(w->got, (std::vector<int>{302}));
}

}  // namespace
