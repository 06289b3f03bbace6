#include "shell/radiance/rif_start_program_dialogs.h"

#include <gtest/gtest.h>

#include "shell/core/file_dialog.h"
#include "shell/radiance/rif_dialog_test_util.h"

namespace {

using rif_test::RIF_DIALOG_TEST;

class StartProgramTest : public RIF_DIALOG_TEST {
protected:
    StartProgramTest() {
        transform = Keep(new DLG_START_PRG_OPTIONS(0));
        falsecolor = Keep(new DLG_START_PRG_OPTIONS(1));
        options_only = Keep(new DLG_START_PRG_OPTIONS2());
    }
    // Types into the field of the dialog that the run will show (the
    // scripted input is read by the run).
    void TypeLine(const std::string& text) { kit.Type(text); }

    DLG_START_PRG_OPTIONS* transform = nullptr;
    DLG_START_PRG_OPTIONS* falsecolor = nullptr;
    DLG_START_PRG_OPTIONS2* options_only = nullptr;
};

TEST_F(StartProgramTest, EveryControlItsCodeUsesIsInTheResourceFile) {
    UI_LOOKUP_WALK walk;
    int16_t code = -1;
    std::string options, output;
    transform->GetTexts(code, options, output);
    options_only->GetTexts(code, options);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(walk.Problems(), std::vector<std::string>());
    EXPECT_TRUE(transform->LoadedFromStorage());
    EXPECT_TRUE(options_only->LoadedFromStorage());
    EXPECT_EQ(transform->OutputDialog()->Title(), "Select Target Scene File");
    EXPECT_EQ(falsecolor->OutputDialog()->Title(), "Select Target Picture File");
}

TEST_F(StartProgramTest, OkAnswersAndTheTextsAreKeptForTheNextRun) {
    TypeLine("-rz 90");
    kit.Key(KEY_TAB);
    kit.Type("turned.rad");
    kit.Key(KEY_ENTER);
    EXPECT_EQ(transform->Run(), ANSWER_OK);
    EXPECT_EQ(kit.screen->IndexOfNode(transform), -1) << "taken off the screen";
    int16_t code = -1;
    std::string options, output;
    transform->GetTexts(code, options, output);
    EXPECT_EQ(options, "-rz 90");
    EXPECT_EQ(output, "turned.rad");

    // The next run shows them again; OK at once takes them.
    kit.Key(KEY_ENTER);
    EXPECT_EQ(transform->Run(), ANSWER_OK);
    transform->GetTexts(code, options, output);
    EXPECT_EQ(options, "-rz 90");

    kit.Type("-h");
    kit.Key(KEY_ENTER);
    EXPECT_EQ(options_only->Run(), ANSWER_OK);
    options_only->GetTexts(code, options);
    EXPECT_EQ(options, "-h");
}

TEST_F(StartProgramTest, CancelEscAndTheEndOfInputGiveNoAnswer) {
    kit.Key(AltKey('c'));
    EXPECT_EQ(transform->Run(), 0);
    kit.Key(KEY_ESC);
    EXPECT_EQ(options_only->Run(), 0);
    EXPECT_EQ(falsecolor->Run(), 0) << "no input left";
    EXPECT_EQ(kit.screen->IndexOfNode(falsecolor), -1);
}

TEST_F(StartProgramTest, OnlyTheDialogsOwnOkEndsItsRun) {
    // Answers that are not its own: another window's, and OK of the other
    // start-program dialog.
    kit.Post(UI_EVENT(ANSWER_YES));
    kit.Post(UI_EVENT(ANSWER_CANCEL));
    kit.Post(UI_EVENT(ANSWER_OK));
    UI_EVENT other(ANSWER_OK);
    other.data = falsecolor;
    kit.Post(other);
    kit.Type("-t 1 0 0");
    kit.Key(KEY_ENTER);
    EXPECT_EQ(transform->Run(), ANSWER_OK);
    int16_t code = 0;
    std::string options, output;
    transform->GetTexts(code, options, output);
    EXPECT_EQ(options, "-t 1 0 0") << "the run went on until its own OK";
}

TEST_F(StartProgramTest, TheOutputFileDialogFillsTheOutputField) {
    kit.Post(UI_EVENT(RIF_START_PRG_OUTPUT_FILE));
    kit.Key(AltKey('c'));  // the file dialog's Cancel, then the dialog's
    kit.Key(AltKey('c'));
    EXPECT_EQ(falsecolor->Run(), 0);

    // Shown by the browse button, its OK sends the event back.
    kit.screen->InsertChild(falsecolor);
    kit.Pump();
    falsecolor->HandleEvent(UI_EVENT(RIF_START_PRG_OUTPUT_FILE));
    kit.Pump();
    DIRECTORY_SERVICE* files = falsecolor->OutputDialog();
    ASSERT_TRUE(IsOnScreen(files));
    SetTextField(files, "false.pic", FILE_NAME_FIELD);
    files->HandleEvent(UI_EVENT(FILE_DIALOG_OK));
    kit.Pump();
    EXPECT_FALSE(IsOnScreen(files));
    EXPECT_EQ(kit.GetText("ID_START_PRG_OUTPUT_NAME", falsecolor), files->GetSelectedPath());
}

}  // namespace
