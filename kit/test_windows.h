// The windows of the control tests (two windows of a resource text: a main
// window with a menu bar, a dialog with every kind of control) and their fixture.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/kit.h"
#include "kit/testing.h"

namespace kit_test {

inline const char* const kRes = R"(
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
    explicit DIALOG(const std::string& name) : UIW_WINDOW(name) {}
    DIALOG(int left, int top, int width, int height) : UIW_WINDOW(left, top, width, height) {}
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

}  // namespace kit_test
