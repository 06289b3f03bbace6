// The DXF options dialog: its controls in mvres.res, the converter's
// options from them, and the edit of a DXF mapping file in the user's
// editor (the path one argument, whatever it holds).
#include "shell/core/dxf_options_dialog.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>
#include <string>
#include <vector>

#include "common/paths.h"
#include "common/test_dir.h"
#include "common/textfile.h"
#include "kit/testing.h"
#include "shell/core/dxf_import.h"
#include "shell/core/file_dialog.h"
#include "shell/core/recording_terminal.h"
#include "shell/core/startup.h"
#include "shell/core/testing.h"

namespace {

void SetEditor(const std::string& command) {
    ASSERT_LT(command.size(), static_cast<size_t>(kEditorCommandSize));
    std::memset(preferences.editor_command, 0, kEditorCommandSize);
    std::memcpy(preferences.editor_command, command.c_str(), command.size());
}

class DxfOptionsDialogTest : public ::testing::Test {
protected:
    DxfOptionsDialogTest() : kit(ShellResources()) {
        ResetShellGlobals();
        owner = new TEST_OWNER;
        kit.screen->InsertChild(owner);
        dialog = new DLG_MIRT_DXF_OPTIONS(owner);
        owner->dialog = dialog;
        owner->event = MIRT_DXF_OPTIONS;
        kit.Pump();
    }
    ~DxfOptionsDialogTest() override {
        if (IsOnScreen(dialog)) kit.screen->RemoveChild(dialog);
        delete dialog;
        ResetShellGlobals();
    }
    void Show() {
        ASSERT_EQ(owner->Toggle(), DIALOG_TOGGLE::SHOWN);
        kit.Pump();
    }
    // An editor that writes its arguments, one to a line, into `out`.
    std::string RecordingEditor(const std::string& out) {
        const std::string path = dir.Path("mvedit");
        EXPECT_TRUE(dir.Write(
            "mvedit",
            "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" + out + "'\n"));
        EXPECT_EQ(::chmod(path.c_str(), 0755), 0);
        return path;
    }

    UI_TEST_KIT kit;
    TEST_OWNER* owner = nullptr;
    DLG_MIRT_DXF_OPTIONS* dialog = nullptr;
    mv::TestDir dir{"/tmp/mvdxfopt"};
    SCOPED_RECORDING_TERMINAL run;
};

TEST_F(DxfOptionsDialogTest, LoadedWithEveryControlItsCodeUsesAndItsMappingFileDialog) {
    EXPECT_TRUE(dialog->LoadedFromStorage());
    EXPECT_EQ(dialog->advanced_flags & 0x110, 0x110);
    EXPECT_EQ(dialog->Title(), "DXF Import Options");
    ASSERT_NE(dialog->mapping_file_dialog, nullptr);
    EXPECT_EQ(dialog->mapping_file_dialog->help_context, 4);
    EXPECT_EQ(dialog->mapping_file_dialog->Title(), "Select DXF Mapping File");
    EXPECT_EQ(dialog->mapping_file_dialog->dialog_flags, FILE_NO_WILDCARDS | FILE_MUST_EXIST);
    EXPECT_EQ(dialog->mapping_file_dialog->filter_list->Item(0)->Text(), "DXF Mapping (*.map)");

    UI_LOOKUP_WALK walk;
    dialog->GetOptionsText();
    for (int event : {DIALOG_OK, DIALOG_CANCEL}) {
        Show();
        dialog->HandleEvent(UI_EVENT(event));
        kit.Pump();
        EXPECT_FALSE(IsOnScreen(dialog)) << event;
    }
    EXPECT_TRUE(owner->received.empty()) << "OK and Cancel send the owner nothing";
    EXPECT_EQ(walk.Problems(), std::vector<std::string>());
    EXPECT_EQ(walk.Identifiers(),
              (std::vector<std::string>{ID_DXF_XRES, ID_DXF_YRES, ID_DXF_SAVE_MAPPING,
                                        ID_DXF_USE_MAPPING}));
}

TEST_F(DxfOptionsDialogTest, OptionsTextFromTheControls) {
    struct Case {
        const char* x;
        const char* y;
        bool save, use;
        const char* text;
    } cases[] = {
        {"32", "32", false, false, "-x 32 -y 32"}, {"8", "16", true, false, "-x 8 -y 16 -m"},
        {"8", "16", false, true, "-x 8 -y 16 -n"}, {"100", "-2", true, true, "-x 100 -y -2 -m -n"},
        {"", "7", true, true, "-x 0 -y 7 -m -n"},  // an empty field is 0
    };
    Show();
    EXPECT_EQ(dialog->GetOptionsText(), "-x 32 -y 32") << "the resource's values";
    for (const Case& c : cases) {
        kit.SetText(ID_DXF_XRES, c.x, dialog);
        kit.SetText(ID_DXF_YRES, c.y, dialog);
        SetCheckBox(dialog, c.save, ID_DXF_SAVE_MAPPING);
        SetCheckBox(dialog, c.use, ID_DXF_USE_MAPPING);
        EXPECT_EQ(dialog->GetOptionsText(), c.text);
    }
    // Both close it and keep what it shows.
    kit.Key(KEY_ESC);
    kit.Pump();
    EXPECT_FALSE(IsOnScreen(dialog));
    Show();
    EXPECT_EQ(dialog->GetOptionsText(), "-x 0 -y 7 -m -n");
    EXPECT_EQ(DxfOptionsText(1, 2, true, true), "-x 1 -y 2 -m -n");
    EXPECT_EQ(KorbestArguments("-x 1 -y 2 -m", "/d/a b.dxf"),
              (std::vector<std::string>{"-x", "1", "-y", "2", "-m", "/d/a b.dxf"}));
}

TEST(DxfOptionsDialogWithoutControls, MissingFieldsAreZeroAndMissingBoxesLeftOut) {
    ResetShellGlobals();
    UI_TEST_KIT kit(
        "UIW_WINDOW DLG_MIRT_DXF_OPTIONS size=40,6 text=\"DXF\" {\n  UIW_BORDER -\n}\n");
    auto* dialog = new DLG_MIRT_DXF_OPTIONS(nullptr);
    EXPECT_EQ(dialog->GetOptionsText(), "-x 0 -y 0");
    delete dialog;
}

TEST_F(DxfOptionsDialogTest, MappingFileIsEditedInTheUsersEditorAsOneArgument) {
    const std::string out = dir.Path("args.txt");
    SetEditor(RecordingEditor(out) + " -w --title 'DXF map'");
    ASSERT_TRUE(dir.Write("it's my.map", "layer 1\n"));
    EXPECT_EQ(dialog->EditMappingFile(dir.Path("it's my.map")), 0);
    std::vector<std::string> args;
    ASSERT_TRUE(mv::ReadTextLines(out, args));
    EXPECT_EQ(args,
              (std::vector<std::string>{"-w", "--title", "DXF map", dir.Path("it's my.map")}));
    // On the text screen (flags 5), then the shell's screen.
    EXPECT_EQ(run.terminal.log,
              (std::vector<std::string>{"remove mouse", "mode 0", "clear", "mode 4", "fill",
                                        "add mouse", "redisplay", "arrow"}));
    EXPECT_TRUE(kit.Messages().empty());
    EXPECT_EQ(EditorCommandLine("vi -R", "/a/it's"), "vi -R '/a/it'\\''s'");

    // Through the button: the .map file dialog, then the editor on its file.
    Show();
    ASSERT_EQ(::unlink(out.c_str()), 0);
    dialog->HandleEvent(UI_EVENT(DXF_EDIT_MAPPING_FILE));
    kit.Pump();
    DIRECTORY_SERVICE* files = dialog->mapping_file_dialog;
    ASSERT_TRUE(IsOnScreen(files));
    EXPECT_EQ(files->completion_event, DXF_EDIT_MAPPING_FILE);
    mv::ChangeDir here(dir.path());
    files->HandleEvent(UI_EVENT(EVENT_CREATE));  // re-reads the directory it is in
    kit.SetText(FILE_NAME_FIELD, "it's my.map", files);
    kit.ClickOn(files->ok_button);
    kit.Pump();
    EXPECT_FALSE(IsOnScreen(files));
    EXPECT_TRUE(IsOnScreen(dialog));
    ASSERT_TRUE(mv::ReadTextLines(out, args));
    EXPECT_EQ(args.back(), dir.Path("it's my.map"));
}

TEST_F(DxfOptionsDialogTest, AnEditorThatCannotBeStartedIsReportedByNameAndTheFileStays) {
    ASSERT_TRUE(dir.Write("room.map", "layer 1\n"));
    ASSERT_TRUE(dir.Write("not-executable", "#!/bin/sh\nexit 0\n"));
    struct Case {
        std::string command;
        std::string name;
    } cases[] = {
        {"mv-no-such-editor -w", "mv-no-such-editor"},
        {dir.Path("not-executable"), dir.Path("not-executable")},
        {"   ", ""},  // no command: the file itself is not run
    };
    for (const Case& c : cases) {
        SetEditor(c.command);
        kit.ClearMessages();
        kit.AnswerNext(ANSWER_OK);
        EXPECT_EQ(dialog->EditMappingFile(dir.Path("room.map")), 0);
        ASSERT_EQ(kit.Messages().size(), 1u) << c.command;
        const std::string& text = kit.Messages()[0].text;
        if (c.name.empty())
            EXPECT_EQ(text, "No editor command is set.\nSet it in File, Preferences.");
        else
            EXPECT_EQ(text.rfind("The editor \"" + c.name + "\" could not be started", 0), 0u)
                << text;
        EXPECT_EQ(dir.Read("room.map"), "layer 1\n") << c.command;
    }
}

}  // namespace
