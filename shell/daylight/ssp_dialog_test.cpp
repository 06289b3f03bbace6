// The sunshine-probability dialog: its controls in mvres.res, the member
// copy that OK reads from the controls and the run reads, Cancel and the
// next showing, its file dialogs and the range of its positions.
#include "shell/daylight/ssp_dialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/test_dir.h"
#include "kit/testing.h"
#include "shell/core/file_dialog.h"
#include "shell/core/globals.h"
#include "shell/core/startup.h"
#include "shell/core/testing.h"

namespace {

class SspDialogTest : public ::testing::Test {
protected:
    SspDialogTest() : kit(ShellResources()) {
        ResetShellGlobals();
        default_def_path = "/inst/data/default.def";
        owner = new TEST_OWNER;
        kit.screen->InsertChild(owner);
        dialog = new DLG_CREATE_SSP_FILE(owner);
        owner->dialog = dialog;
        owner->event = MIRT_SUNSHINE_PROBABILITY;
        kit.Pump();
    }
    ~SspDialogTest() override {
        if (IsOnScreen(dialog)) kit.screen->RemoveChild(dialog);
        delete dialog;
        ResetShellGlobals();
    }
    void Show() {
        ASSERT_EQ(owner->Toggle(), DIALOG_TOGGLE::SHOWN);
        kit.Pump();
    }
    std::string Text(const char* id) { return kit.GetText(id, dialog); }

    UI_TEST_KIT kit;
    TEST_OWNER* owner = nullptr;
    DLG_CREATE_SSP_FILE* dialog = nullptr;
};

TEST_F(SspDialogTest, LoadedWithEveryControlItsCodeUsesAndThreeFileDialogs) {
    EXPECT_TRUE(dialog->LoadedFromStorage());
    EXPECT_EQ(dialog->advanced_flags & 0x110, 0x110);
    struct Files {
        DIRECTORY_SERVICE* dialog;
        const char* title;
        const char* filter;
        uint16_t flags;
    } files[] = {
        {dialog->weather_file_dialog, "Select TRY Weather Data File",
         "TRY weather data files (*.*)", FILE_NO_WILDCARDS | FILE_MUST_EXIST},
        {dialog->parameters_file_dialog, "Select Parameters File", "Parameter File (*.def)",
         FILE_NO_WILDCARDS | FILE_MUST_EXIST},
        {dialog->output_file_dialog, "Select SSP File", "SSP files (*.ssp)", FILE_NO_WILDCARDS},
    };
    for (const Files& f : files) {
        ASSERT_NE(f.dialog, nullptr) << f.title;
        EXPECT_EQ(f.dialog->Title(), f.title);
        EXPECT_EQ(f.dialog->filter_list->Item(0)->Text(), f.filter);
        EXPECT_EQ(f.dialog->dialog_flags, f.flags) << f.title;
        EXPECT_EQ(f.dialog->help_context, 54) << f.title;
    }

    UI_LOOKUP_WALK walk;
    dialog->WriteControls();
    dialog->ReadControls();
    for (int event : {DIALOG_OK, DIALOG_CANCEL, int(SSP_SELECT_WEATHER_FILE),
                      int(SSP_SELECT_PARAMETERS_FILE), int(SSP_SELECT_OUTPUT_FILE)}) {
        Show();
        dialog->HandleEvent(UI_EVENT(event));  // OK and Cancel close; a file dialog: shown
        if (event != DIALOG_OK && event != DIALOG_CANCEL)
            dialog->HandleEvent(UI_EVENT(event));  // and back
        kit.Pump();
        if (IsOnScreen(dialog)) owner->Toggle();
        ASSERT_TRUE(IsOnScreen(owner)) << event;
    }
    EXPECT_EQ(walk.Problems(), std::vector<std::string>());
    EXPECT_EQ(walk.Identifiers().size(), 8u);
}

TEST_F(SspDialogTest, FirstOkHandsTheRunTheStartValues) {
    Show();
    EXPECT_EQ(Text(ID_SSP_OUTPUT_FILE), "");
    EXPECT_EQ(Text(ID_SSP_TRY_FILE), "");
    EXPECT_EQ(Text(ID_SSP_DEF_FILE), "/inst/data/default.def");
    EXPECT_EQ(kit.ListIndex(LIST_SSP_INPUT_TYPE, dialog), 0);
    EXPECT_EQ(kit.ListIndex(LIST_SSP_OUTPUT_VALUES, dialog), 0);
    EXPECT_EQ(Text(ID_SSP_START_POS), "1");
    EXPECT_EQ(Text(ID_SSP_STOP_POS), "10");
    EXPECT_EQ(Text(ID_SSP_CONVERT), "1");
    kit.Key(KEY_ENTER);
    kit.Pump();
    EXPECT_FALSE(IsOnScreen(dialog)) << "OK sent the completion event back";
    SSP_FILE_VALUES start;
    start.parameters_file = "/inst/data/default.def";
    EXPECT_EQ(dialog->Values(), start);
}

TEST_F(SspDialogTest, OkStoresTheControlsAndCancelKeepsTheLastValues) {
    Show();
    kit.SetText(ID_SSP_OUTPUT_FILE, "/o/essen.ssp", dialog);
    kit.SetText(ID_SSP_TRY_FILE, "/w/try05.dat", dialog);
    kit.SetText(ID_SSP_DEF_FILE, "/p/room.def", dialog);
    SetListIndex(dialog, 2, LIST_SSP_INPUT_TYPE);
    SetListIndex(dialog, 1, LIST_SSP_OUTPUT_VALUES);
    kit.SetText(ID_SSP_START_POS, "4", dialog);
    kit.SetText(ID_SSP_STOP_POS, "14", dialog);
    kit.SetText(ID_SSP_CONVERT, "0.25", dialog);
    dialog->HandleEvent(UI_EVENT(DIALOG_OK));
    kit.Pump();
    EXPECT_FALSE(IsOnScreen(dialog));
    SSP_FILE_VALUES expected;
    expected.output_file = "/o/essen.ssp";
    expected.weather_file = "/w/try05.dat";
    expected.parameters_file = "/p/room.def";
    expected.input_type = 2;
    expected.output_values = 1;
    expected.start_position = 4;
    expected.stop_position = 14;
    expected.conversion_factor = 0.25f;
    EXPECT_EQ(dialog->Values(), expected);

    // Changed and cancelled (or Esc): the values stay, the next showing shows them.
    for (int way : {0, 1}) {
        Show();
        kit.SetText(ID_SSP_TRY_FILE, "/w/other.dat", dialog);
        SetListIndex(dialog, 0, LIST_SSP_INPUT_TYPE);
        if (way == 0)
            dialog->HandleEvent(UI_EVENT(DIALOG_CANCEL));
        else
            kit.Key(KEY_ESC);
        kit.Pump();
        EXPECT_FALSE(IsOnScreen(dialog));
        EXPECT_EQ(dialog->Values(), expected);
        Show();
        EXPECT_EQ(Text(ID_SSP_TRY_FILE), "/w/try05.dat");
        EXPECT_EQ(kit.ListIndex(LIST_SSP_INPUT_TYPE, dialog), 2);
        owner->Toggle();
    }
}

TEST_F(SspDialogTest, AChosenFileGoesIntoItsFieldAndOnlyOkKeepsIt) {
    mv::TestDir dir{"/tmp/mvsspdlg", mv::TestDir::kEnter};
    ASSERT_TRUE(dir.Write("try05.dat", "x"));
    Show();
    struct Case {
        int event;
        DIRECTORY_SERVICE* files;
        const char* field;
        const char* name;
    } cases[] = {
        {SSP_SELECT_WEATHER_FILE, dialog->weather_file_dialog, ID_SSP_TRY_FILE, "try05.dat"},
        {SSP_SELECT_OUTPUT_FILE, dialog->output_file_dialog, ID_SSP_OUTPUT_FILE, "new.ssp"},
    };
    for (const Case& c : cases) {
        dialog->HandleEvent(UI_EVENT(c.event));
        kit.Pump();
        ASSERT_TRUE(IsOnScreen(c.files)) << c.name;
        EXPECT_EQ(c.files->completion_event, c.event);
        c.files->HandleEvent(UI_EVENT(EVENT_CREATE));  // in the test's directory
        kit.SetText(FILE_NAME_FIELD, c.name, c.files);
        kit.ClickOn(c.files->ok_button);
        kit.Pump();
        EXPECT_FALSE(IsOnScreen(c.files)) << c.name;
        EXPECT_EQ(Text(c.field), dir.Path(c.name));
    }
    EXPECT_EQ(dialog->Values().weather_file, "") << "only OK stores";
    dialog->HandleEvent(UI_EVENT(DIALOG_CANCEL));
    kit.Pump();
    Show();
    EXPECT_EQ(Text(ID_SSP_TRY_FILE), "");
}

TEST_F(SspDialogTest, APositionOutsideItsRangeKeepsTheDialogOpen) {
    Show();
    for (const char* id : {ID_SSP_START_POS, ID_SSP_STOP_POS}) {
        kit.ClearMessages();
        kit.SetText(id, "-1", dialog);
        kit.AnswerNext(ANSWER_OK);
        dialog->HandleEvent(UI_EVENT(DIALOG_OK));
        kit.Pump();
        EXPECT_TRUE(IsOnScreen(dialog)) << id;
        ASSERT_EQ(kit.Messages().size(), 1u) << id;
        EXPECT_NE(kit.Messages()[0].text.find("must be from 0 to 32767."), std::string::npos);
        EXPECT_EQ(dialog->Values().start_position, 1);
        EXPECT_EQ(dialog->Values().stop_position, 10);
        kit.SetText(id, "5", dialog);
    }
}

}  // namespace
