// The CAD options dialog, headless on mvres.res: the options the import
// gets before and after the dialog was shown, OK, Cancel and Esc, the
// checks of OK, its file dialogs and the mapping editor of its mapping-file
// dialog, also once the editor has closed itself.
#include "shell/daylight/cad_options_dialog.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "common/test_dir.h"
#include "common/textfile.h"
#include "kit/testing.h"
#include "shell/core/file_dialog.h"
#include "shell/core/globals.h"
#include "shell/core/mapping_editor.h"
#include "shell/core/startup.h"
#include "shell/core/testing.h"

namespace {

class CadOptionsDialogTest : public ::testing::Test {
protected:
    CadOptionsDialogTest() : kit(ShellResources()) {
        ResetShellGlobals();
        default_tex_path = "/inst/data/default.tex";
        default_def_path = "/inst/data/default.def";
        // The editor reads the installation's material database and the
        // mapping it is opened on.
        root_dir = dir.Path("root");
        EXPECT_EQ(mkdir(root_dir.c_str(), 0755), 0);
        EXPECT_EQ(mkdir(dir.Path("root/data").c_str(), 0755), 0);
        std::string database;
        EXPECT_TRUE(mv::ReadFileBytes(MV_SOURCE_DIR "/install/data/material.dat", database));
        EXPECT_TRUE(mv::WriteFileAtomic(dir.Path("root/data/material.dat"), database));
        EXPECT_TRUE(mv::WriteTextFileAtomic(
            dir.Path("room.tex"), "-2\n1\n20,1,8,364,0,0,1\n20\\surface\\white_plaster\\wall\n"));
        owner = new TEST_OWNER;
        kit.screen->InsertChild(owner);
        dialog = new DLG_KV_CAD_OPTIONS(owner);
        kit.Pump();
    }
    ~CadOptionsDialogTest() override {
        DeleteKeptDialog(dialog);
        kit.Pump();
        ResetShellGlobals();
    }
    void Show() {
        owner->dialog = dialog;
        owner->event = KV_CAD_OPTIONS;
        ASSERT_EQ(owner->Toggle(), DIALOG_TOGGLE::SHOWN);
        kit.Pump();
    }
    void Send(UI_WINDOW_OBJECT* window, int event) {
        window->HandleEvent(UI_EVENT(event));
        kit.Pump();
    }
    CAD_IMPORT_OPTIONS Options() const {
        CAD_IMPORT_OPTIONS o;
        o.target = o.quiet = o.autoconvert = -1;  // every field is set
        o.mapping_file = o.parameters_file = o.target_in_file = "?";
        dialog->GetImportOptions(o);
        return o;
    }
    // The editor on the top of the screen, or null.
    MV_MAPPING_EDITOR* TopEditor() {
        return dynamic_cast<MV_MAPPING_EDITOR*>(kit.screen->TopWindow());
    }

    mv::TestDir dir{"/tmp/mvcadopt", mv::TestDir::kEnter};
    UI_TEST_KIT kit;
    TEST_OWNER* owner = nullptr;
    DLG_KV_CAD_OPTIONS* dialog = nullptr;
};

TEST_F(CadOptionsDialogTest, BuiltWithItsControlsAndFileDialogs) {
    EXPECT_TRUE(dialog->LoadedFromStorage());
    EXPECT_EQ(dialog->advanced_flags & 0x110, 0x110);
    EXPECT_TRUE(kit.Messages().empty());
    ASSERT_NE(dialog->MappingFileDialog(), nullptr);
    ASSERT_NE(dialog->ParametersFileDialog(), nullptr);
    ASSERT_NE(dialog->TargetFileDialog(), nullptr);
    EXPECT_EQ(dialog->MappingFileDialog()->Title(), "Select Material Mapping File");
    EXPECT_EQ(dialog->ParametersFileDialog()->Title(), "Select Parameter File");
    EXPECT_EQ(dialog->TargetFileDialog()->Title(), "Select Target Input File");
    ASSERT_NE(dialog->MappingFileDialog()->OptionsButton(), nullptr);
    EXPECT_EQ(dialog->MappingFileDialog()->OptionsButton()->Text(), "&Edit...");
    EXPECT_EQ(dialog->MappingFileDialog()->OptionsButton()->value, KV_CAD_OPTIONS);
    for (DIRECTORY_SERVICE* d : {static_cast<DIRECTORY_SERVICE*>(dialog->MappingFileDialog()),
                                 dialog->ParametersFileDialog(), dialog->TargetFileDialog()})
        EXPECT_EQ(d->help_context, 48) << d->Title();

    UI_LOOKUP_WALK walk;
    Show();
    for (int event : {KV_CAD_MAPPING_FILE, KV_CAD_MAPPING_FILE, KV_CAD_PARAMETERS_FILE,
                      KV_CAD_PARAMETERS_FILE, KV_CAD_TARGET_INPUT_FILE, KV_CAD_TARGET_INPUT_FILE})
        Send(dialog, event);
    Send(dialog, DIALOG_OK);
    EXPECT_EQ(walk.Problems(), std::vector<std::string>());
}

TEST_F(CadOptionsDialogTest, TheImportGetsTheStartValuesUntilAnOk) {
    CAD_IMPORT_OPTIONS o = Options();
    EXPECT_EQ(o.target, 1);
    EXPECT_EQ(o.quiet, 0);
    EXPECT_EQ(o.autoconvert, 1);
    EXPECT_EQ(o.mapping_file, "/inst/data/default.tex");
    EXPECT_EQ(o.parameters_file, "/inst/data/default.def");
    EXPECT_EQ(o.target_in_file, "(default)");

    Show();
    EXPECT_TRUE(kit.IsSelected("ID_KV_MOD_IMPORT_AUTOCONVERT", dialog));
    EXPECT_FALSE(kit.IsSelected("ID_KV_MOD_IMPORT_QUIET", dialog));
    EXPECT_EQ(GetRadioByText(dialog, 9, "GRP_KV_CAD_IMPORT_TARGET", kCadTargetTexts), 0);
    EXPECT_EQ(kit.GetText("ID_KV_TEX_FILE", dialog), "/inst/data/default.tex");
    EXPECT_EQ(kit.GetText("ID_KV_TARGET_IN_FILE", dialog), "(default)");

    // Typed but not confirmed: the import still gets the start values.
    kit.SetText("ID_KV_TEX_FILE", "/m/new.tex", dialog);
    EXPECT_EQ(Options().mapping_file, "/inst/data/default.tex");
    // Cancel and Esc put the confirmed values back.
    for (int key : {AltKey('c'), KEY_ESC}) {
        kit.SetText("ID_KV_TEX_FILE", "/m/new.tex", dialog);
        SetRadioByText(dialog, 1, "GRP_KV_CAD_IMPORT_TARGET", kCadTargetTexts);
        kit.Key(key);
        kit.Pump();
        EXPECT_FALSE(IsOnScreen(dialog));
        EXPECT_EQ(Options().mapping_file, "/inst/data/default.tex");
        EXPECT_EQ(Options().target, 1);
        Show();
        EXPECT_EQ(kit.GetText("ID_KV_TEX_FILE", dialog), "/inst/data/default.tex");
        EXPECT_EQ(GetRadioByText(dialog, 9, "GRP_KV_CAD_IMPORT_TARGET", kCadTargetTexts), 0);
    }

    // OK keeps them and sends nothing to the owner.
    kit.SetText("ID_KV_TEX_FILE", "/m/new.tex", dialog);
    kit.SetText("ID_KV_DEF_FILE", "/m/new.def", dialog);
    kit.SetText("ID_KV_TARGET_IN_FILE", "/m/room.in", dialog);
    SetRadioByText(dialog, 1, "GRP_KV_CAD_IMPORT_TARGET", kCadTargetTexts);
    kit.ClickOn(dialog->Find("ID_KV_MOD_IMPORT_QUIET"));
    kit.ClickOn(dialog->Find("ID_KV_MOD_IMPORT_AUTOCONVERT"));
    kit.Key(AltKey('o'));
    kit.Pump();
    EXPECT_FALSE(IsOnScreen(dialog));
    EXPECT_TRUE(owner->received.empty());
    o = Options();
    EXPECT_EQ(o.target, 2) << "Tambrexol: an energy-link file";
    EXPECT_EQ(o.quiet, 1);
    EXPECT_EQ(o.autoconvert, 0);
    EXPECT_EQ(o.mapping_file, "/m/new.tex");
    EXPECT_EQ(o.parameters_file, "/m/new.def");
    EXPECT_EQ(o.target_in_file, "/m/room.in");
    Show();
    EXPECT_EQ(GetRadioByText(dialog, 9, "GRP_KV_CAD_IMPORT_TARGET", kCadTargetTexts), 1);
    EXPECT_TRUE(kit.IsSelected("ID_KV_MOD_IMPORT_QUIET", dialog));
}

TEST_F(CadOptionsDialogTest, OkRefusesPathsTheConverterCannotRead) {
    const struct {
        const char* id;
        std::string text;
        const char* message;
    } cases[] = {
        {"ID_KV_TEX_FILE", "", "Mapping file must have from 1 to 127 characters and no blanks."},
        {"ID_KV_TEX_FILE", "/my maps/a.tex",
         "Mapping file must have from 1 to 127 characters and no blanks."},
        {"ID_KV_DEF_FILE", std::string(128, 'd'),
         "Parameter file must have from 1 to 127 characters and no blanks."},
        {"ID_KV_TARGET_IN_FILE", "",
         "Target input file must have from 1 to 127 characters and no blanks."},
    };
    Show();
    for (const auto& c : cases) {
        kit.ClearMessages();
        kit.SetText(c.id, c.text, dialog);
        kit.Key(AltKey('o'));
        kit.Pump();
        ASSERT_EQ(kit.Messages().size(), 1u) << c.id << " " << c.text;
        EXPECT_EQ(kit.Messages()[0].text, c.message);
        EXPECT_TRUE(IsOnScreen(dialog));
        EXPECT_EQ(dialog->Current(), dialog->Find(c.id));
        Send(dialog, DIALOG_CANCEL);
        Show();
    }
    EXPECT_EQ(Options().mapping_file, "/inst/data/default.tex");
    EXPECT_EQ(Options().target_in_file, "(default)");
}

TEST_F(CadOptionsDialogTest, TheFileDialogsFillTheirFields) {
    ASSERT_TRUE(mv::WriteFileAtomic(dir.Path("hall.tex"), "x\n"));
    ASSERT_TRUE(mv::WriteFileAtomic(dir.Path("hall.def"), "x\n"));
    const struct {
        int event;
        DIRECTORY_SERVICE* files;
        const char* name;
        const char* field;
    } cases[] = {
        {KV_CAD_MAPPING_FILE, dialog->MappingFileDialog(), "hall.tex", "ID_KV_TEX_FILE"},
        {KV_CAD_PARAMETERS_FILE, dialog->ParametersFileDialog(), "hall.def", "ID_KV_DEF_FILE"},
        {KV_CAD_TARGET_INPUT_FILE, dialog->TargetFileDialog(), "new.in", "ID_KV_TARGET_IN_FILE"},
    };
    Show();
    for (const auto& c : cases) {
        Send(dialog, c.event);
        ASSERT_TRUE(IsOnScreen(c.files)) << c.name;
        EXPECT_EQ(c.files->completion_event, c.event);
        kit.SetText(FILE_NAME_FIELD, c.name, c.files);
        kit.ClickOn(c.files->ok_button);
        kit.Pump();
        EXPECT_FALSE(IsOnScreen(c.files));
        EXPECT_EQ(kit.GetText(c.field, dialog), dir.Path(c.name));
    }
    Send(dialog, DIALOG_OK);
    EXPECT_EQ(Options().mapping_file, dir.Path("hall.tex"));
    EXPECT_EQ(Options().parameters_file, dir.Path("hall.def"));
    EXPECT_EQ(Options().target_in_file, dir.Path("new.in"));
}

TEST_F(CadOptionsDialogTest, EditOpensTheMappingSelectedInTheFileDialog) {
    Show();
    kit.SetText("ID_KV_TEX_FILE", "/elsewhere/other.tex", dialog);
    DIRECTORY_SERVICE* files = dialog->MappingFileDialog();
    Send(dialog, KV_CAD_MAPPING_FILE);
    ASSERT_TRUE(IsOnScreen(files));
    kit.SetText(FILE_NAME_FIELD, "room.tex", files);
    kit.ClickOn(dialog->MappingFileDialog()->OptionsButton());
    kit.Pump();
    MV_MAPPING_EDITOR* editor = TopEditor();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->Path(), dir.Path("room.tex")) << "not the path of the field";
    EXPECT_TRUE(editor->Ready());
    EXPECT_EQ(editor->mode, 0);
    EXPECT_EQ(editor->owner, dialog);
    EXPECT_EQ(editor->completion_event, KV_CAD_OPTIONS);
    EXPECT_EQ(dialog->ShownEditor(), editor);

    // The editor's toggle takes it off; the file dialog stays.
    Send(dialog, KV_CAD_OPTIONS);
    EXPECT_EQ(dialog->ShownEditor(), nullptr);
    EXPECT_EQ(TopEditor(), nullptr);
    EXPECT_TRUE(IsOnScreen(files));

    // Returned from: a new editor the next time.
    Send(dialog, KV_CAD_OPTIONS);
    ASSERT_NE(TopEditor(), nullptr);
    Send(TopEditor(), DIALOG_OK);  // Return
    EXPECT_EQ(TopEditor(), nullptr);
    EXPECT_EQ(dialog->ShownEditor(), nullptr);
    Send(dialog, KV_CAD_OPTIONS);
    ASSERT_NE(TopEditor(), nullptr);
    EXPECT_EQ(dialog->ShownEditor(), TopEditor());
}

TEST_F(CadOptionsDialogTest, AnEditorThatClosedItselfIsNeverUsedAgain) {
    // The editor closes without Return (its system menu, an unreadable
    // file): it deletes itself and sends nothing. The dialog then opens a
    // new one instead of touching the old.
    Show();
    Send(dialog, KV_CAD_MAPPING_FILE);
    kit.SetText(FILE_NAME_FIELD, "missing.tex", dialog->MappingFileDialog());
    Send(dialog, KV_CAD_OPTIONS);
    EXPECT_EQ(TopEditor(), nullptr) << "closed at once";
    EXPECT_EQ(dialog->ShownEditor(), nullptr);
    EXPECT_FALSE(kit.Messages().empty());
    kit.ClearMessages();
    kit.SetText(FILE_NAME_FIELD, "room.tex", dialog->MappingFileDialog());
    for (int round = 0; round < 3; ++round) {
        Send(dialog, KV_CAD_OPTIONS);
        MV_MAPPING_EDITOR* editor = TopEditor();
        ASSERT_NE(editor, nullptr) << round;
        kit.Post(EVENT_CLOSE);
        kit.Pump();
        ASSERT_EQ(TopEditor(), nullptr) << round;
        EXPECT_EQ(dialog->ShownEditor(), nullptr) << round;
    }
    // One left open when the dialog goes is closed with it.
    Send(dialog, KV_CAD_OPTIONS);
    ASSERT_NE(TopEditor(), nullptr);
    DeleteKeptDialog(dialog);
    dialog = nullptr;
    kit.Pump();
    EXPECT_EQ(TopEditor(), nullptr);
    dialog = new DLG_KV_CAD_OPTIONS(owner);
}

}  // namespace
