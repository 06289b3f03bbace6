// Menus: the menu bar by keys and mouse, its entries, the system button.
#include <gtest/gtest.h>

#include "kit/kit.h"
#include "kit/test_windows.h"
#include "kit/testing.h"

namespace {

using kit_test::DIALOG;

using Menus = kit_test::Fixture;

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
