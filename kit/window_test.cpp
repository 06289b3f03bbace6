// Windows: Tab, Enter and hot keys, help, painting, layout on screens of any size.
#include <gtest/gtest.h>

#include "kit/kit.h"
#include "kit/test_windows.h"
#include "kit/testing.h"

namespace {

using kit_test::DIALOG;

using Controls = kit_test::Fixture;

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

// A control of the program's own, unknown to the window: a field with a
// drop-down that Space opens. The window asks it its questions only.
struct PICKER : UI_WINDOW_OBJECT {
    PICKER() : UI_WINDOW_OBJECT(1, 1, 10, 1) { string_id = "PICKER"; }
    bool CanTakeFocus() const override { return true; }
    bool CapturesInput() const override { return open; }
    void CloseDropDown() override { open = false; }
    UI_REGION Drop() const { return {true_region.left, true_region.top + 1, 10, 3}; }
    UI_WINDOW_OBJECT* HitTest(int col, int row) override {
        if (open && Drop().Contains(col, row)) return this;
        return UI_WINDOW_OBJECT::HitTest(col, row);
    }
    int HandleEvent(const UI_EVENT& e) override {
        if (e.type == EVENT_KEY && open) {
            keys.push_back(e.raw_code);
            if (e.raw_code == KEY_ESC) open = false;
            return EVENT_KEY;
        }
        if (e.type == EVENT_KEY && e.raw_code == KEY_SPACE) {
            open = true;
            return EVENT_KEY;
        }
        if (e.type == EVENT_MOUSE && open) {
            if (Drop().Contains(e.x, e.y)) {
                ++drop_clicks;
                return EVENT_MOUSE;
            }
            open = false;
            return S_UNKNOWN;  // not its click: the window routes it on
        }
        return UI_WINDOW_OBJECT::HandleEvent(e);
    }
    bool open = false;
    std::vector<int> keys;
    int drop_clicks = 0;
};

// A pressable control of its own that Enter presses.
struct STAMP : UI_WINDOW_OBJECT {
    STAMP() : UI_WINDOW_OBJECT(1, 6, 10, 1) { text_ = "&Stamp"; }
    bool IsPressable() const override { return true; }
    bool IsDefaultButton() const override { return true; }
    int HandleEvent(const UI_EVENT& e) override {
        if (e.type == EVENT_SELECT) ++presses;
        return UI_WINDOW_OBJECT::HandleEvent(e);
    }
    int presses = 0;
};

TEST(Window, ControlsOfTheProgramsOwnAnswerTheWindowsQuestions) {
    UI_TEST_KIT kit;
    auto* w = new kit_test::DIALOG(0, 0, 40, 10);
    auto* picker = new PICKER;
    auto* stamp = new STAMP;
    auto* other = new UIW_BUTTON(20, 3, 10, "&Other", BTF_NO_FLAGS, OF_NO_FLAGS, nullptr, 500);
    w->Add(picker);
    w->Add(other);
    w->Add(stamp);
    kit.screen->InsertChild(w);
    kit.Pump();
    ASSERT_EQ(w->Current(), picker);

    // Open, it takes every key: Tab, a letter and Enter neither move the
    // focus nor press the default; Esc closes it.
    kit.Keys({KEY_SPACE, KEY_TAB, RawKeyForChar('o'), KEY_ENTER, KEY_ESC});
    kit.Pump();
    EXPECT_EQ(picker->keys, (std::vector<int>{KEY_TAB, RawKeyForChar('o'), KEY_ENTER, KEY_ESC}));
    EXPECT_FALSE(picker->open);
    EXPECT_EQ(w->Current(), picker);
    EXPECT_EQ(stamp->presses, 0);
    EXPECT_TRUE(w->posted.empty());

    // Closed: Enter presses the default control, its letter presses it too.
    kit.Keys({KEY_ENTER, AltKey('s')});
    kit.Pump();
    EXPECT_EQ(stamp->presses, 2);

    // Its open box takes the clicks on it, also outside the window's
    // controls; a click elsewhere closes it and reaches what lies there.
    EXPECT_EQ(w->Current(), stamp);  // pressed by its letter, it took the focus
    w->SetCurrent(picker);
    kit.Key(KEY_SPACE);
    kit.Pump();
    kit.Click(picker->true_region.left + 1, picker->true_region.top + 2);
    kit.Pump();
    EXPECT_EQ(picker->drop_clicks, 1);
    EXPECT_TRUE(picker->open);
    kit.ClickOn(other);
    kit.Pump();
    EXPECT_FALSE(picker->open);
    EXPECT_EQ(w->posted, (std::vector<int>{500}));

    // Alt+F4 closes it with the window.
    w->SetCurrent(picker);
    kit.Keys({KEY_SPACE, KEY_ALT_F4});
    EXPECT_EQ(kit.Pump(), EVENT_SCREEN_EMPTY);
}

}  // namespace
