#include "shell/core/dialog.h"

#include <gtest/gtest.h>

#include <cmath>

#include "kit/testing.h"
#include "shell/core/message_boxes.h"

namespace {

const char* const kResources = R"(
UIW_WINDOW DLG_TEST size=60,14 text="Test" advanced=AF_MODAL|AF_KEEP_OBJECT {
  UIW_BORDER -
  UIW_TITLE - text="Test"
  UIW_INTEGER RD_COUNT at=1,0,8,1
  UIW_BIGNUM RD_WIDTH at=1,1,10,1
  UIW_STRING RD_NAME at=1,2,10,1
  UIW_COMBO_BOX LIST_NUM at=1,3,10,4 {
    UIW_BUTTON - text="zero" value=0
    UIW_BUTTON - text="one" value=1
    UIW_BUTTON - text="two" value=2
  }
  UIW_COMBO_BOX LIST_EMPTY at=1,4,10,4 {
  }
  UIW_GROUP GRP at=20,0,20,5 text="Mode" {
    UIW_BUTTON R_A at=1,0,15,1 kind=radio text="A"
    UIW_BUTTON R_B at=1,1,15,1 kind=radio text="B"
    UIW_BUTTON R_C at=1,2,15,1 kind=radio text="C"
  }
  UIW_BUTTON CHK at=1,6,14,1 kind=check text="Check"
  UIW_BUTTON - at=6,8,10,1 text="&OK" value=11000
  UIW_BUTTON - at=24,8,10,1 text="&Cancel" value=11001
}
)";

// An owner that records the events it is handed and, like the main window,
// takes a shown dialog off the screen on its completion event.
class OWNER_WINDOW : public UIW_WINDOW {
public:
    OWNER_WINDOW() : UIW_WINDOW(0, 0, 80, 24) {}
    int HandleEvent(const UI_EVENT& event) override {
        if (event.type >= 11000) {
            received.push_back(event.type);
            if (dialog && UI_KIT::screen_manager->IsShown(dialog))
                UI_KIT::screen_manager->RemoveChild(dialog);
            return event.type;
        }
        return UIW_WINDOW::HandleEvent(event);
    }
    std::vector<int> received;
    UI_WINDOW_OBJECT* dialog = nullptr;
};

// The dialog pattern: OK sends completion_event to the owner, Cancel closes.
class TEST_DIALOG : public MV_DIALOG {
public:
    explicit TEST_DIALOG(UI_WINDOW_OBJECT* owner) : MV_DIALOG(owner, "DLG_TEST") {}
    int HandleEvent(const UI_EVENT& event) override {
        if (event.type == DIALOG_OK) return SendCompletionEvent();
        if (event.type == DIALOG_CANCEL) {
            UI_KIT::Post(EVENT_CLOSE);
            return event.type;
        }
        return MV_DIALOG::HandleEvent(event);
    }
};

// A combo box that counts the events handed to it.
class COUNTING_COMBO : public UIW_COMBO_BOX {
public:
    COUNTING_COMBO() : UIW_COMBO_BOX(1, 1, 10, 3) {}
    int HandleEvent(const UI_EVENT& event) override {
        events.push_back(event.type);
        return UIW_COMBO_BOX::HandleEvent(event);
    }
    std::vector<int> events;
};

class DialogTest : public ::testing::Test {
protected:
    DialogTest() : kit(kResources) {
        owner = new OWNER_WINDOW;
        kit.screen->InsertChild(owner);
        dialog = new TEST_DIALOG(owner);
        owner->dialog = dialog;
        kit.Pump();
    }
    ~DialogTest() override {
        if (!kit.screen->IsShown(dialog)) delete dialog;
    }
    void Show() {
        dialog->completion_event = 14008;
        kit.screen->InsertChild(dialog);
        kit.Pump();
    }
    UI_TEST_KIT kit;
    OWNER_WINDOW* owner;
    TEST_DIALOG* dialog;
};

TEST_F(DialogTest, ConstructionFromResourceAndByCode) {
    EXPECT_TRUE(dialog->LoadedFromStorage());
    EXPECT_EQ(dialog->completion_event, 0);
    EXPECT_EQ(dialog->dialog_flags, 0);
    EXPECT_EQ(dialog->owner, owner);
    MV_DIALOG coded(owner, 3, 2, 40, 8);
    EXPECT_EQ(coded.owner, owner);
    EXPECT_EQ(coded.relative.left, 3);
    EXPECT_EQ(coded.relative.top, 2);
    EXPECT_EQ(coded.relative.width, 40);
    EXPECT_EQ(coded.relative.height, 8);
    EXPECT_EQ(coded.flags, OF_NO_FLAGS);
    EXPECT_EQ(coded.help_context, 0);
}

TEST_F(DialogTest, EscClosesWithoutCompletionAndOkSendsIt) {
    Show();
    ASSERT_TRUE(kit.screen->IsShown(dialog));
    kit.Key(KEY_ESC);
    kit.Pump();
    EXPECT_FALSE(kit.screen->IsShown(dialog));
    EXPECT_TRUE(owner->received.empty());

    Show();
    kit.Post(DIALOG_CANCEL);
    kit.Pump();
    EXPECT_FALSE(kit.screen->IsShown(dialog));
    EXPECT_TRUE(owner->received.empty());

    Show();
    kit.Post(DIALOG_OK);
    kit.Pump();
    EXPECT_EQ(owner->received, std::vector<int>({14008}));
    EXPECT_FALSE(kit.screen->IsShown(dialog));
}

TEST_F(DialogTest, EscClosesAnOpenDropDownFirst) {
    Show();
    auto* combo = dynamic_cast<UIW_COMBO_BOX*>(dialog->Find("LIST_NUM"));
    ASSERT_NE(combo, nullptr);
    dialog->SetCurrent(combo);
    kit.Key(KEY_SPACE);
    kit.Pump();
    ASSERT_TRUE(combo->IsOpen());
    kit.Key(KEY_ESC);
    kit.Pump();
    EXPECT_FALSE(combo->IsOpen());
    EXPECT_TRUE(kit.screen->IsShown(dialog));

    // The system button's box, and moving by keyboard, end on Esc too.
    auto* system = new UIW_SYSTEM_BUTTON;
    dialog->Add(system);
    system->Open();
    kit.Key(KEY_ESC);
    kit.Pump();
    EXPECT_FALSE(system->IsOpen());
    EXPECT_TRUE(kit.screen->IsShown(dialog));
    dialog->StartMoving();
    kit.Key(KEY_ESC);
    kit.Pump();
    EXPECT_FALSE(dialog->IsMoving());
    EXPECT_TRUE(kit.screen->IsShown(dialog));

    // Then Esc closes the dialog, without its completion event.
    kit.Key(KEY_ESC);
    kit.Pump();
    EXPECT_FALSE(kit.screen->IsShown(dialog));
    EXPECT_TRUE(owner->received.empty());
}

TEST_F(DialogTest, NumberFieldsAndMissingControls) {
    int16_t count = 42;
    EXPECT_NE(dialog->Get<UIW_INTEGER>("RD_COUNT"), nullptr);
    count = GetIntegerField(dialog, count, "RD_COUNT");
    EXPECT_EQ(count, 0);
    const int16_t set = -1234;
    SetIntegerField(dialog, set, "RD_COUNT");
    count = GetIntegerField(dialog, count, "RD_COUNT");
    EXPECT_EQ(count, -1234);

    const float width = 3.25f;
    SetRealField(dialog, width, "RD_WIDTH");
    float read = 0;
    read = GetRealField(dialog, read, "RD_WIDTH");
    EXPECT_FLOAT_EQ(read, 3.25f);

    // A missing control, or one of another class, leaves every value unchanged.
    int16_t i = 7;
    float f = 1.5f;
    uint16_t u = 9;
    EXPECT_EQ(dialog->Get<UIW_INTEGER>("NO_SUCH"), nullptr);
    EXPECT_EQ(dialog->Get<UIW_INTEGER>("RD_NAME"), nullptr);
    i = GetIntegerField(dialog, i, "NO_SUCH");
    i = GetIntegerField(dialog, i, "RD_NAME");
    f = GetRealField(dialog, f, "NO_SUCH");
    u = GetListIndex(dialog, u, "NO_SUCH");
    u = GetRadioIndex(dialog, u, {"NO_A", "NO_B"});
    SetIntegerField(dialog, i, "NO_SUCH");
    SetRealField(dialog, f, "NO_SUCH");
    SetListIndex(dialog, u, "NO_SUCH");
    SetCheckBox(dialog, u, "NO_SUCH");
    EXPECT_EQ(i, 7);
    EXPECT_EQ(f, 1.5f);
    EXPECT_EQ(u, 9);
    EXPECT_EQ(IsCheckBoxSelected(dialog, "NO_SUCH"), 0);
    EXPECT_EQ(GetTextField(dialog, "kept", "NO_SUCH"), "kept");
    EXPECT_EQ(GetTextField(dialog, "kept", "RD_WIDTH"), "3.25");  // a number field is text too
}

TEST_F(DialogTest, IntegersOutsideSixteenBitsAreHeldToTheirRange) {
    struct Case {
        const char* text;
        int16_t value;
    } cases[] = {{"40000", 32767}, {"-40000", -32768}, {"32767", 32767}, {"-5", -5}};
    for (const Case& c : cases) {
        dialog->Find("RD_COUNT")->SetText(c.text);
        EXPECT_EQ(GetIntegerField(dialog, 0, "RD_COUNT"), c.value) << c.text;
    }
}

TEST_F(DialogTest, TextFields) {
    SetTextField(dialog, "room", "RD_NAME");
    EXPECT_EQ(GetTextField(dialog, "", "RD_NAME"), "room");
    SetTextField(dialog, "a much longer name", "RD_NAME");  // max=128 by default: whole
    EXPECT_EQ(GetTextField(dialog, "", "RD_NAME"), "a much longer name");
    SetTextField(dialog, "", "RD_NAME");
    EXPECT_EQ(GetTextField(dialog, "kept", "RD_NAME"), "");
}

TEST_F(DialogTest, ListIndexes) {
    uint16_t index = 5;
    index = GetListIndex(dialog, index, "LIST_EMPTY");  // no current item
    EXPECT_EQ(index, 5);
    SetListIndex(dialog, 2, "LIST_NUM");
    index = GetListIndex(dialog, index, "LIST_NUM");
    EXPECT_EQ(index, 2);

    auto* combo = new COUNTING_COMBO;
    combo->string_id = "COUNTED";
    for (const char* t : {"a", "b"}) combo->Add(new UIW_BUTTON(0, 0, 8, t));
    MV_DIALOG coded(owner, 0, 0, 30, 6);
    coded.Add(combo);
    SetListIndex(&coded, 2, "COUNTED");  // past the end: nothing, no event
    EXPECT_TRUE(combo->events.empty());
    SetListIndex(&coded, 1, "COUNTED");
    EXPECT_EQ(combo->CurrentIndex(), 1);
    EXPECT_EQ(combo->events, std::vector<int>({EVENT_CREATE, EVENT_REDISPLAY}));
}

TEST_F(DialogTest, RadioButtonsAndCheckBoxes) {
    const std::vector<std::string> ids = {"R_MISSING", "R_C", "R_B", "R_A"};
    uint16_t index = 77;
    for (const char* id : {"R_A", "R_B", "R_C"}) dialog->Find(id)->status &= ~OS_SELECTED;
    index = GetRadioIndex(dialog, index, ids);  // none selected
    EXPECT_EQ(index, 77);
    dialog->Find("R_B")->status |= OS_SELECTED;
    dialog->Find("R_C")->status |= OS_SELECTED;
    index = GetRadioIndex(dialog, index, ids);  // two: the first in array order
    EXPECT_EQ(index, 1);

    struct Case {
        uint16_t value;
        int selected;
    } cases[] = {{1, 1}, {0, 0}, {2, 1}, {2, 1}, {0, 0}, {0, 0}, {0xFFFF, 1}};
    for (const Case& c : cases) {
        SetCheckBox(dialog, c.value, "CHK");
        EXPECT_EQ(IsCheckBoxSelected(dialog, "CHK"), c.selected) << c.value;
    }
}

// The check of OK: the first field outside its range is named with its
// range and becomes current; a missing control passes.
TEST_F(DialogTest, OkChecksNameTheFirstFieldOutsideItsRange) {
    const std::vector<FIELD_RANGE> ranges = {{"RD_COUNT", "Count", 1, 10},
                                             {"RD_WIDTH", "Room width", 0.1, 1000},
                                             {"NO_SUCH", "Missing", 5, 5},
                                             {"RD_NAME", "Name", 1, 8}};
    struct Case {
        const char* count;
        const char* width;
        const char* name;
        const char* message;  // "" when OK is taken
        const char* current;
    } cases[] = {
        {"5", "2.5", "room", "", nullptr},
        {" 7 ", "0.1", "r", "", nullptr},
        {"10", "1e3", "12345678", "", nullptr},
        {"0", "2.5", "room", "Count must be from 1 to 10.", "RD_COUNT"},
        {"", "2.5", "room", "Count must be from 1 to 10.", "RD_COUNT"},
        {"-", "2.5", "room", "Count must be from 1 to 10.", "RD_COUNT"},
        {"1-2", "2.5", "room", "Count must be from 1 to 10.", "RD_COUNT"},
        {"10", "1000.5", "room", "Room width must be from 0.1 to 1000.", "RD_WIDTH"},
        {"10", "1e", "room", "Room width must be from 0.1 to 1000.", "RD_WIDTH"},
        {"10", "2", "", "Name must have from 1 to 8 characters.", "RD_NAME"},
        {"10", "2", "123456789", "Name must have from 1 to 8 characters.", "RD_NAME"},
        {"11", "0", "", "Count must be from 1 to 10.", "RD_COUNT"},  // the first one only
    };
    for (const Case& c : cases) {
        kit.ClearMessages();
        dialog->SetCurrent(nullptr);
        dialog->Find("RD_COUNT")->SetText(c.count);
        dialog->Find("RD_WIDTH")->SetText(c.width);
        dialog->Find("RD_NAME")->SetText(c.name);
        bool taken = CheckFieldRanges(dialog, ranges);
        std::string at = std::string(c.count) + " " + c.width + " " + c.name;
        if (!*c.message) {
            EXPECT_TRUE(taken) << at;
            EXPECT_TRUE(kit.Messages().empty()) << at;
            continue;
        }
        EXPECT_FALSE(taken) << at;
        ASSERT_EQ(kit.Messages().size(), 1u) << at;
        EXPECT_EQ(kit.Messages()[0].title, "Error") << at;
        EXPECT_EQ(kit.Messages()[0].text, c.message) << at;
        EXPECT_EQ(dialog->Current(), dialog->Find(c.current)) << at;
    }
}

TEST_F(DialogTest, AOneWordFieldRefusesBlanksAndSaysSo) {
    const FIELD_RANGE path{"RD_NAME", "Path", 1, 8, true};
    UI_WINDOW_OBJECT* field = dialog->Find("RD_NAME");
    for (const char* ok : {"a", "a/b.c", "12345678"}) {
        field->SetText(ok);
        EXPECT_EQ(FieldRangeProblem(field, path), "") << ok;
    }
    for (const char* refused : {"", "a b", "a\tb", " ab", "123456789"}) {
        field->SetText(refused);
        EXPECT_EQ(FieldRangeProblem(field, path),
                  "Path must have from 1 to 8 characters and no blanks.")
            << refused;
    }
}

// A disabled field (or one in a disabled group) is not checked: the user
// could not change it. Limits computed by arithmetic take their shortest
// decimals.
TEST_F(DialogTest, OkChecksSkipDisabledFieldsAndToleratesRoundedLimits) {
    const std::vector<FIELD_RANGE> ranges = {{"RD_WIDTH", "Room width", 0.1, 10}};
    dialog->Find("RD_WIDTH")->SetText("20");
    SetControlsEnabled(dialog, {"RD_WIDTH"}, false);
    EXPECT_TRUE(CheckFieldRanges(dialog, ranges));
    SetControlsEnabled(dialog, {"RD_WIDTH"}, true);
    EXPECT_FALSE(CheckFieldRanges(dialog, ranges));

    const FIELD_RANGE offset{"X", "Window offset", -(4.1 - 1.3) / 2, (4.1 - 1.3) / 2};
    EXPECT_EQ(NumberRangeProblem(1.4, offset), "");
    EXPECT_EQ(NumberRangeProblem(-1.4, offset), "");
    EXPECT_EQ(NumberRangeProblem(1.41, offset), "Window offset must be from -1.4 to 1.4.");
    EXPECT_NE(NumberRangeProblem(std::nan(""), offset), "");
}

// Values with no place in a list or radio group (read from a file): no item
// current, no button selected, and the value comes back unchanged.
TEST_F(DialogTest, ValuesWithoutAPlaceShowNoSelectionAndComeBackUnchanged) {
    SetListIndexOrNone(dialog, 1, "LIST_NUM");
    EXPECT_EQ(GetListIndexOrNone(dialog, 7, "LIST_NUM"), 1);
    EXPECT_EQ(kit.GetText("LIST_NUM", dialog), "one");
    for (int outside : {3, -1, 1000}) {
        SetListIndexOrNone(dialog, outside, "LIST_NUM");
        EXPECT_EQ(kit.ListIndex("LIST_NUM", dialog), -1) << outside;
        EXPECT_EQ(kit.GetText("LIST_NUM", dialog), "") << outside;
        EXPECT_EQ(GetListIndexOrNone(dialog, outside, "LIST_NUM"), outside);
    }

    const std::vector<std::string> texts = {"A", "B", "C"};
    EXPECT_EQ(SetRadioByTextOrNone(dialog, 2, "GRP", texts), dialog->Find("R_C"));
    for (int outside : {3, -1}) {
        EXPECT_EQ(SetRadioByTextOrNone(dialog, outside, "GRP", texts), nullptr);
        for (const char* id : {"R_A", "R_B", "R_C"})
            EXPECT_FALSE(dialog->Find(id)->IsSelected()) << id;
        EXPECT_EQ(GetRadioByText(dialog, 77, "GRP", texts), 77);
    }
}

TEST_F(DialogTest, PercentShowsTheFractionsShortestDecimal) {
    struct Case {
        float fraction, percent;
    } cases[] = {{0.3f, 30}, {0.05f, 5}, {0.07f, 7}, {1, 100}, {0, 0}, {0.123f, 12.3f}};
    for (const Case& c : cases) {
        EXPECT_EQ(ToPercent(c.fraction), c.percent) << c.fraction;
        EXPECT_EQ(FromPercent(c.percent), c.fraction) << c.percent;
    }
    EXPECT_EQ(ShortestDecimal(4.1f), 4.1);
}

TEST_F(DialogTest, UserFunctionsPostProgramEventsOnlyWhenSelected) {
    Show();
    USER_FUNCTION posts = PostsProgramEvent(12001);
    UI_EVENT event(EVENT_BECOME_CURRENT);
    EXPECT_EQ(posts(dialog, event, EVENT_BECOME_CURRENT), EVENT_BECOME_CURRENT);
    kit.Pump();
    EXPECT_TRUE(owner->received.empty());
    // Bound to a check box, as the resource file binds it by name.
    dialog->Find("CHK")->user_function = posts;
    kit.ClickOn(dialog->Find("CHK"));
    kit.Pump();
    EXPECT_EQ(owner->received, std::vector<int>({12001}));  // the dialog left it to its owner
}

TEST_F(DialogTest, EnablingInListOrderSkipsMissingControls) {
    SetControlsEnabled(dialog, {"RD_COUNT", "NO_SUCH", "GRP"}, false);
    EXPECT_TRUE(dialog->Find("RD_COUNT")->IsDisabled());
    EXPECT_TRUE(dialog->Find("R_B")->IsDisabled()) << "inside a disabled group";
    EXPECT_FALSE(dialog->Find("RD_WIDTH")->IsDisabled());
    SetControlsEnabled(dialog, {"GRP", "RD_COUNT"}, true);
    EXPECT_FALSE(dialog->Find("RD_COUNT")->IsDisabled());
    EXPECT_FALSE(dialog->Find("R_B")->IsDisabled());
}

TEST_F(DialogTest, RadioGroupsByText) {
    const std::vector<std::string> texts = {"A", "B", "C"};
    EXPECT_EQ(SetRadioByText(dialog, 1, "GRP", texts), dialog->Find("R_B"));
    EXPECT_TRUE(dialog->Find("R_B")->IsSelected());
    EXPECT_FALSE(dialog->Find("R_A")->IsSelected());
    EXPECT_EQ(GetRadioByText(dialog, 9, "GRP", texts), 1);
    // Past the table, or a text no button has: nothing changes.
    EXPECT_EQ(SetRadioByText(dialog, 3, "GRP", texts), nullptr);
    EXPECT_EQ(SetRadioByText(dialog, 0, "GRP", {"Z"}), nullptr);
    EXPECT_TRUE(dialog->Find("R_B")->IsSelected());
    // The last selected button counts; no text that matches leaves the value.
    dialog->Find("R_C")->status |= OS_SELECTED;
    EXPECT_EQ(GetRadioByText(dialog, 9, "GRP", texts), 2);
    EXPECT_EQ(GetRadioByText(dialog, 9, "GRP", {"X", "Y"}), 9);
    EXPECT_EQ(GetRadioByText(dialog, 9, "NO_SUCH", texts), 9);
    for (const char* id : {"R_A", "R_B", "R_C"}) dialog->Find(id)->status &= ~OS_SELECTED;
    EXPECT_EQ(GetRadioByText(dialog, 9, "GRP", texts), 9);
}

TEST_F(DialogTest, MessageBoxesUseTheirCaptions) {
    ShowErrorBox("bad");
    ShowWarningBox("careful");
    ShowMessageBox("go system called", "Message");
    ShowFileErrorBox(-1, "Cannot open file x.in");
    ShowErrorBox(std::string(2000, 'x'));
    const auto& m = kit.Messages();
    ASSERT_EQ(m.size(), 5u);
    EXPECT_EQ(m[0].title, "Error");
    EXPECT_EQ(m[0].text, "bad");
    EXPECT_EQ(m[1].title, "Warning");
    EXPECT_EQ(m[2].title, "Message");
    EXPECT_EQ(m[2].text, "go system called");
    EXPECT_EQ(m[3].title, "File Error");
    EXPECT_EQ(m[3].text, "Cannot open file x.in (no. -1)");
    EXPECT_EQ(m[4].text.size(), 1023u);
    EXPECT_EQ(FileErrorText(3, "%s %d"), "%s %d (no. 3)");
}

}  // namespace
