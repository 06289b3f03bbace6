#include <gtest/gtest.h>

#include <fstream>

#include "common/textfile.h"
#include "kit/kit.h"
#include "kit/testing.h"

namespace {

const char* kDialog = R"(# a dialog
UIW_WINDOW DLG_TEST at=5,3,50,14 text="Test" help=7 advanced=AF_MODAL|AF_KEEP_OBJECT {
  UIW_BORDER -
  UIW_TITLE - text="Test dialog"
  UIW_PROMPT - at=1,0 text="&Width:"
  UIW_BIGNUM RD_WIDTH at=10,0,10,1 max=10 help=8
  UIW_INTEGER ID_COUNT at=25,0,6,1 number=42
  UIW_GROUP GRP_MODE at=1,2,24,4 text="Mode" {
    UIW_BUTTON ID_AUTO at=1,0,20,1 kind=radio text="&Automatic" status=OS_SELECTED
    UIW_BUTTON ID_USER at=1,1,20,1 kind=radio text="&User defined" function=TestUserFn
  }
  UIW_COMBO_BOX LIST_NUM at=27,2,10,3 {
    UIW_BUTTON ITEM_ZERO text="zero" value=0
    UIW_BUTTON ITEM_ONE text="one" value=1
  }
  UIW_STRING ID_NAME at=auto width=20 max=5 text="abcdefgh"
  UIW_BUTTON - at=6,9,10,1 text="&OK" value=11000 default
  UIW_BUTTON - at=24,9,10,1 text="&Cancel" value=EVENT_CLOSE flags=0x400
}

help 7 TEST_HELP title="Test topic" {
  First line.
  |  indented
}
)";

TEST(Storage, LoadsWindowsControlsAndHelp) {
    auto storage = UI_STORAGE::FromText(kDialog, "t.res");
    ASSERT_TRUE(storage->Ok()) << storage->ErrorMessage();
    UIW_WINDOW w("DLG_TEST", storage.get());
    EXPECT_TRUE(w.LoadedFromStorage());
    EXPECT_EQ(w.Title(), "Test dialog");
    EXPECT_EQ(w.help_context, 7);
    EXPECT_EQ(w.advanced_flags, AF_MODAL | AF_KEEP_OBJECT);
    EXPECT_EQ(w.relative.left, 5);
    EXPECT_EQ(w.relative.width, 50);
    auto* width = w.Get<UIW_BIGNUM>("RD_WIDTH");
    ASSERT_NE(width, nullptr);
    EXPECT_EQ(width->max_length, 10);
    EXPECT_EQ(width->help_context, 8);
    EXPECT_EQ(w.FindNumber(42), w.Find("ID_COUNT"));
    auto* user = w.Get<UIW_BUTTON>("ID_USER");
    ASSERT_NE(user, nullptr);
    EXPECT_TRUE(user->IsRadioButton());
    EXPECT_EQ(user->user_function_name, "TestUserFn");
    EXPECT_TRUE(w.Get<UIW_BUTTON>("ID_AUTO")->IsSelected());
    auto* combo = w.Get<UIW_COMBO_BOX>("LIST_NUM");
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->Count(), 2);
    EXPECT_EQ(combo->list_height, 3);
    EXPECT_EQ(w.Find("ITEM_ONE")->value, 1);
    // max= applies before the text: the text is cut to 5 characters.
    EXPECT_EQ(w.Find("ID_NAME")->Text(), "abcde");
    EXPECT_TRUE(w.Find("ID_NAME")->auto_place);
    UIW_BUTTON* ok = w.DefaultButton();
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->value, 11000);

    const UI_HELP_TOPIC* topic =
        storage->HelpTopics().count(7) ? &storage->HelpTopics().at(7) : nullptr;
    ASSERT_NE(topic, nullptr);
    EXPECT_EQ(topic->title, "Test topic");
    EXPECT_EQ(topic->text, "First line.\n  indented");
}

// Numbers are decimal unless they begin with "0x": help numbers such as 010
// are 10, not octal 8.
TEST(Storage, NumbersAreDecimalOrHexadecimal) {
    auto storage = UI_STORAGE::FromText(R"(UIW_WINDOW W at=0,0,20,5 help=010 {
  UIW_INTEGER A at=0,0,5,1 number=-012 value=0x1F flags=0X400
}
)",
                                        "n.res");
    ASSERT_TRUE(storage->Ok()) << storage->ErrorMessage();
    UIW_WINDOW w("W", storage.get());
    EXPECT_EQ(w.help_context, 10);
    EXPECT_EQ(w.FindNumber(-12), w.Find("A"));
    EXPECT_EQ(w.Find("A")->value, 31);
    EXPECT_EQ(w.Find("A")->flags & OF_NOT_SELECTABLE, OF_NOT_SELECTABLE);
    EXPECT_FALSE(UI_STORAGE::FromText("UIW_WINDOW W help=09x {\n}\n", "bad.res")->Ok());
}

TEST(Storage, TheDocumentedExampleParses) {
    std::vector<std::string> doc;
    ASSERT_TRUE(mv::ReadTextLines(std::string(MV_SOURCE_DIR) + "/kit/RESOURCES.md", doc));
    std::string example;
    bool in_example = false;
    for (const std::string& line : doc) {
        if (line.rfind("## ", 0) == 0)
            in_example = line == "## Example";
        else if (in_example && (line.rfind("    ", 0) == 0 || line.empty()))
            example += (line.empty() ? "" : line.substr(4)) + "\n";
    }
    auto storage = UI_STORAGE::FromText(example, "RESOURCES.md");
    ASSERT_TRUE(storage->Ok()) << storage->ErrorMessage() << "\n" << example;
    EXPECT_NE(storage->FindWindow("MIRT_MAIN_WINDOW"), nullptr);
    EXPECT_NE(storage->FindWindow("DLG_EXAMPLE"), nullptr);
    EXPECT_EQ(storage->HelpTopics().count(7), 1u);
}

TEST(Storage, MissingWindowLeavesAnEmptyWindow) {
    auto storage = UI_STORAGE::FromText(kDialog);
    EXPECT_TRUE(storage->MissingWindows().empty());
    UIW_WINDOW w("NO_SUCH", storage.get());
    EXPECT_FALSE(w.LoadedFromStorage());
    EXPECT_EQ(w.ChildCount(), 0);
    // The names asked for in vain are kept, once each, for the program to report.
    UIW_WINDOW again("NO_SUCH", storage.get());
    UIW_WINDOW other("NOR_THIS", storage.get());
    EXPECT_EQ(storage->MissingWindows(), (std::vector<std::string>{"NO_SUCH", "NOR_THIS"}));
    EXPECT_TRUE(storage->Ok());
}

TEST(Storage, DamageNamesTheLine) {
    struct Case {
        const char* text;
        int line;
        const char* why;
    };
    const Case cases[] = {
        {"UIW_WINDOW A {\n  UIW_FOO X\n}\n", 2, "unknown class"},
        {"UIW_WINDOW A {\n  UIW_BUTTON X colour=red\n}\n", 2, "unknown key"},
        {"UIW_WINDOW A {\n  UIW_BUTTON X value=12x\n}\n", 2, "not a number"},
        {"UIW_WINDOW A {\n  UIW_BUTTON X at=1,2,3\n}\n", 2, "at="},
        {"UIW_WINDOW A {\n  UIW_BUTTON X text=\"open\n}\n", 2, "quote"},
        {"UIW_WINDOW A {\n  UIW_BUTTON\n}\n", 2, "string identifier"},
        {"\n\nUIW_WINDOW A {\n  UIW_GROUP G {\n  UIW_BUTTON X\n}\n", 3, "not closed"},
        {"UIW_WINDOW A {\n}\n}\n", 3, "without a block"},
        {"UIW_WINDOW A {\n}\nUIW_WINDOW A {\n}\n", 3, "twice"},
        {"UIW_BUTTON X\n", 1, "expected a window"},
        {"help x NAME {\ntext\n}\n", 1, "help needs"},
        {"help 3 NAME {\ntext\n", 1, "not closed"},
        {"UIW_WINDOW A {\n  UIW_BUTTON X kind=toggle\n}\n", 2, "kind="},
        {"UIW_WINDOW A {\n  UIW_STRING X max=-1\n}\n", 2, "max="},
    };
    for (const Case& c : cases) {
        auto storage = UI_STORAGE::FromText(c.text, "bad.res");
        EXPECT_FALSE(storage->Ok()) << c.text;
        EXPECT_EQ(storage->ErrorLine(), c.line) << c.text;
        EXPECT_NE(storage->ErrorMessage().find("bad.res:" + std::to_string(c.line) + ":"),
                  std::string::npos)
            << storage->ErrorMessage();
        EXPECT_NE(storage->ErrorMessage().find(c.why), std::string::npos)
            << storage->ErrorMessage();
        EXPECT_EQ(storage->FindWindow("A"), nullptr);
    }
}

TEST(Storage, DeepNestingIsRefused) {
    std::string text = "UIW_WINDOW A {\n";
    for (int i = 0; i < 40; ++i) text += "UIW_GROUP - {\n";
    auto storage = UI_STORAGE::FromText(text, "deep.res");
    EXPECT_FALSE(storage->Ok());
    EXPECT_NE(storage->ErrorMessage().find("nested"), std::string::npos) << storage->ErrorMessage();
}

TEST(Storage, ReadsAFileAndReportsAMissingOne) {
    std::string path = std::string(MV_BINARY_DIR) + "/kit_storage_test.res";
    {
        std::ofstream out(path, std::ios::binary);
        out << "UIW_WINDOW W1 size=20,5 {\r\n  UIW_BUTTON B text=\"&Go\" value=5\r\n}\r\n";
    }
    UI_STORAGE storage(path, UIS_READ);
    ASSERT_TRUE(storage.Ok()) << storage.ErrorMessage();
    ASSERT_NE(storage.FindWindow("W1"), nullptr);
    UIW_WINDOW w("W1", &storage);
    EXPECT_EQ(w.relative.width, 20);
    EXPECT_EQ(w.relative.left, 30);  // centred on 80 columns
    std::remove(path.c_str());

    UI_STORAGE missing(path, UIS_READ);
    EXPECT_FALSE(missing.Ok());
    EXPECT_NE(missing.ErrorMessage().find(path), std::string::npos);
}

TEST(Storage, UserFunctionsResolveByNameWhenFirstCalled) {
    auto storage = UI_STORAGE::FromText(kDialog);
    UIW_WINDOW w("DLG_TEST", storage.get());
    int calls = 0, code_seen = 0;
    UI_STORAGE::RegisterUserFunction("TestUserFn", [&](UI_WINDOW_OBJECT* o, UI_EVENT&, int code) {
        ++calls;
        code_seen = code;
        EXPECT_EQ(o->string_id, "ID_USER");
        return code;
    });
    w.Get<UIW_BUTTON>("ID_USER")->Press();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(code_seen, EVENT_SELECT);
    UI_STORAGE::RegisterUserFunction("TestUserFn", nullptr);
}

TEST(Storage, RegisteredClassesLoad) {
    struct MY_FIELD : UIW_STRING {
        MY_FIELD() : UIW_STRING(0, 0, 10) {}
    };
    UI_STORAGE::RegisterClass(4001, "MY_FIELD",
                              [](const UI_RESOURCE_NODE&) { return new MY_FIELD; });
    auto storage = UI_STORAGE::FromText("UIW_WINDOW W {\n MY_FIELD F text=\"x\"\n}\n");
    ASSERT_TRUE(storage->Ok()) << storage->ErrorMessage();
    UIW_WINDOW w("W", storage.get());
    EXPECT_NE(dynamic_cast<MY_FIELD*>(w.Find("F")), nullptr);
    EXPECT_EQ(w.Find("F")->Text(), "x");
}

TEST(Storage, DefaultStorageServesWindowsByName) {
    UI_TEST_KIT kit(kDialog);
    UIW_WINDOW* w = new UIW_WINDOW("DLG_TEST");
    EXPECT_TRUE(w->LoadedFromStorage());
    delete w;
}

}  // namespace

namespace {

// A program's names stand for their numbers in the resource file; a name
// nobody registered is a parse error naming the line.
TEST(Storage, RegisteredNamesStandForNumbers) {
    EXPECT_TRUE(UI_STORAGE::RegisterName("TEST_EVENT_GO", 4242));
    EXPECT_TRUE(UI_STORAGE::RegisterName("TEST_EVENT_GO", 4242));   // again, the same number
    EXPECT_FALSE(UI_STORAGE::RegisterName("TEST_EVENT_GO", 4243));  // taken
    EXPECT_FALSE(UI_STORAGE::RegisterName("4TEST", 1));             // no name
    EXPECT_FALSE(UI_STORAGE::RegisterName("OF_VIEW_ONLY", 1));      // the kit's own
    int value = 0;
    ASSERT_TRUE(UI_STORAGE::FindName("TEST_EVENT_GO", &value));
    EXPECT_EQ(value, 4242);
    EXPECT_FALSE(UI_STORAGE::FindName("TEST_EVENT_NEVER", &value));

    auto storage = UI_STORAGE::FromText(
        "UIW_WINDOW A {\n"
        "  UIW_BUTTON B value=TEST_EVENT_GO flags=OF_VIEW_ONLY|0x400\n"
        "}\n");
    ASSERT_TRUE(storage->Ok()) << storage->ErrorMessage();
    UIW_WINDOW w("A", storage.get());
    EXPECT_EQ(w.Find("B")->value, 4242);
    EXPECT_EQ(w.Find("B")->flags, OF_VIEW_ONLY | OF_NOT_SELECTABLE);

    const char* const bad[] = {
        "UIW_WINDOW A {\n\n  UIW_BUTTON B value=TEST_EVENT_NEVER\n}\n",
        "UIW_WINDOW A {\n  # a comment\n  UIW_BUTTON B value=TEST_EVENT_GO|TEST_EVENT_NEVER\n}\n",
        "UIW_WINDOW A {\n\n  UIW_BUTTON B value=TEST_EVENT_NEVER help=1\n}\n",
    };
    for (const char* text : bad) {
        auto damaged = UI_STORAGE::FromText(text, "names.res");
        EXPECT_FALSE(damaged->Ok()) << text;
        EXPECT_EQ(damaged->ErrorLine(), 3) << text;
        EXPECT_NE(damaged->ErrorMessage().find("names.res:3: unknown name 'TEST_EVENT_NEVER'"),
                  std::string::npos)
            << damaged->ErrorMessage();
    }
}

}  // namespace
