// The material-mapping editor: a mapping file as a table of 100 codes, one
// code edited at a time in the material-record dialog, saved whole; the
// Return question; what it does when a file cannot be read or written.
#include "shell/core/mapping_editor.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/test_dir.h"
#include "common/textfile.h"
#include "kit/testing.h"
#include "shell/core/file_dialog.h"
#include "shell/core/globals.h"
#include "shell/core/material_record_dialog.h"
#include "shell/core/startup.h"
#include "shell/core/testing.h"

namespace {

const std::string kInstalled = MV_SOURCE_DIR "/install/data/";

constexpr char kMapping[] =
    "-2\r\n3\r\n"
    "1,1,8,364,0,0,1\r\n1\\surface\\white_plaster\\solid object\r\n"
    "20,1,8,328,0,0,1\r\n20\\surface\\white_plaster\\wall\r\n"
    "30,1,8,292,0,0,1\r\n30\\window\\glass_clear\\window\r\n";

// An editor opened by a window of its own (which records what it is sent),
// over a mapping file and the installation's material database.
class MappingEditorTest : public ::testing::Test {
protected:
    MappingEditorTest() {
        ResetShellGlobals();
        std::filesystem::create_directories(root.Path("data"));
        std::filesystem::copy_file(kInstalled + "material.dat", root.Path("data/material.dat"));
        root_dir = root.path();
        EXPECT_TRUE(work.Write("room.tex", kMapping));
        owner = new TEST_OWNER;
        kit.screen->InsertChild(owner);
        kit.Pump();
    }
    ~MappingEditorTest() override { ResetShellGlobals(); }

    MV_MAPPING_EDITOR* Open(const std::string& path) {
        editor = OpenMappingEditor(owner, 1, path, 10104);
        kit.Pump();
        return editor;
    }
    // Whether the editor is still on the screen (it is deleted when closed).
    bool EditorShown() {
        return kit.screen->WindowList().Count() > 1 && kit.screen->TopWindow() == editor;
    }
    void Send(int event) {
        kit.Post(event);
        kit.Pump();
    }
    // Alt+E, then the dialog's controls as given, then OK.
    void EditCurrent(const std::string& code, const std::string& material) {
        kit.Key(0x1200);
        kit.Pump();
        ASSERT_TRUE(IsOnScreen(editor->record_dialog));
        if (!code.empty()) kit.SetText(ID_MAT_MAP_LC, code, editor->record_dialog);
        kit.SetText(ID_MAT_MAP_MAT_NAME, material, editor->record_dialog);
        kit.Key(KEY_ENTER);  // OK, the default button
        kit.Pump();
        EXPECT_FALSE(IsOnScreen(editor->record_dialog));
    }
    std::string Row(const char* field) { return kit.GetText(field, editor->table->Record()); }
    std::string File(const std::string& name = "room.tex") { return work.Read(name); }

    UI_TEST_KIT kit{ShellResources()};
    mv::TestDir root{"/tmp/mvmaproot"};
    mv::TestDir work{"/tmp/mvmapwork", mv::TestDir::kEnter};
    TEST_OWNER* owner = nullptr;
    MV_MAPPING_EDITOR* editor = nullptr;
};

TEST_F(MappingEditorTest, ShowsEveryCodeOfTheFile) {
    ASSERT_NE(Open(work.Path("room.tex")), nullptr);
    ASSERT_TRUE(EditorShown());
    EXPECT_TRUE(editor->Ready());
    EXPECT_EQ(editor->Title(), "Edit Mapping " + work.Path("room.tex"));
    EXPECT_EQ(editor->completion_event, 10104);
    EXPECT_EQ(editor->help_context, 50);
    EXPECT_EQ(editor->file_dialog->help_context, 50);
    EXPECT_EQ(editor->file_dialog->Title(), "Select Material Mapping File");
    EXPECT_EQ(editor->advanced_flags & (AF_MODAL | AF_MODAL_EXTRA), AF_MODAL | AF_MODAL_EXTRA);
    EXPECT_FALSE(editor->advanced_flags & AF_KEEP_OBJECT);
    EXPECT_EQ(editor->table->RecordCount(), 100);
    EXPECT_EQ(editor->Table()[20].material, "white_plaster");
    EXPECT_EQ(editor->Changes(), 0);
    const std::string screen = kit.Screen();
    for (const char* text :
         {"Code", "Type", "Material", "white_plaster", "solid object", "unknown", "Edit Mapping"})
        EXPECT_NE(screen.find(text), std::string::npos) << text;
    EXPECT_TRUE(kit.Messages().empty());

    // The walk: every field the rows and the dialog use is there.
    UI_LOOKUP_WALK walk;
    kit.Key(KEY_DOWN);
    kit.Pump();
    EXPECT_EQ(Row(MAT_CODE_FIELD), "1");
    EXPECT_EQ(Row(MAT_TYPE_FIELD), "surface");
    EXPECT_EQ(Row(MAT_ITEM_FIELD), "white_plaster");
    EXPECT_EQ(Row(MAT_DESC_FIELD), "solid object");
    EditCurrent("", "beige_wall");
    EXPECT_EQ(walk.Problems(), std::vector<std::string>());

    // Esc does not close it; the system menu's Close does, asking nothing
    // and telling the owner nothing.
    kit.Key(KEY_ESC);
    kit.Pump();
    EXPECT_TRUE(EditorShown());
    kit.Key(KEY_ALT_F4);
    kit.Pump();
    EXPECT_FALSE(EditorShown());
    EXPECT_TRUE(kit.Messages().empty());
    EXPECT_TRUE(owner->received.empty());
    EXPECT_EQ(File(), kMapping);
}

TEST_F(MappingEditorTest, ARowChangedInTheRecordDialogIsSavedWhole) {
    Open(work.Path("room.tex"));
    kit.Keys({KEY_DOWN, KEY_DOWN});  // code 2, not in the file
    kit.Pump();
    EXPECT_EQ(Row(MAT_TYPE_FIELD), "unknown");
    EditCurrent("", "grey_floor");
    EXPECT_EQ(Row(MAT_ITEM_FIELD), "grey_floor");
    EXPECT_EQ(editor->Changes(), 1);
    MAPPING_ENTRY two = editor->Table()[2];
    EXPECT_EQ(two.used, 1);
    EXPECT_EQ(two.type, 0) << "no type chosen, none stored";
    EXPECT_EQ(two.material, "grey_floor");

    // The first row of the file, through the database list.
    kit.Key(KEY_UP);
    kit.Pump();
    kit.Key(0x1200);
    kit.Pump();
    DLG_EDIT_MATERIAL_RECORD* record = editor->record_dialog;
    EXPECT_EQ(kit.GetText(ID_MAT_MAP_LC, record), "1");
    EXPECT_EQ(kit.GetText(ID_MAT_MAP_MAT_NAME, record), "white_plaster");
    auto* list = record->Get<UIW_COMBO_BOX>(LIST_DATABASE);
    ASSERT_NE(list, nullptr);
    ASSERT_GT(list->Count(), 2);
    EXPECT_EQ(list->Item(0)->Text(), "white_plaster");
    list->Pick(2);
    kit.Pump();
    const std::string picked = list->Item(2)->Text();
    kit.Key(KEY_ENTER);
    kit.Pump();
    EXPECT_EQ(Row(MAT_ITEM_FIELD), picked);
    EXPECT_EQ(editor->Changes(), 2);

    Send(MAPPING_EDITOR_SAVE);
    EXPECT_EQ(editor->Changes(), 0);
    EXPECT_TRUE(kit.Messages().empty());
    EXPECT_EQ(File(), "-2\r\n4\r\n1,1,8,364,0,0,1\r\n1\\surface\\" + picked +
                          "\\solid object\r\n2,1,8,328,0,0,1\r\n2\\grey_floor\r\n"
                          "20,1,8,292,0,0,1\r\n20\\surface\\white_plaster\\wall\r\n"
                          "30,1,8,256,0,0,1\r\n30\\window\\glass_clear\\window\r\n");
    // Return, unchanged now: no question, the owner is told.
    Send(DIALOG_OK);
    EXPECT_FALSE(EditorShown());
    EXPECT_EQ(owner->received, std::vector<int>{MAPPING_EDITOR_RETURN});
}

TEST_F(MappingEditorTest, AnotherCodeStoresUnderThatCodeAndLeavesTheRowsOwn) {
    Open(work.Path("room.tex"));
    kit.Key(KEY_DOWN);  // code 1
    kit.Pump();
    EditCurrent("5", "beige_wall");
    EXPECT_EQ(editor->Table()[1].material, "white_plaster") << "the old code's entry as it was";
    EXPECT_EQ(editor->Table()[1].description, "solid object");
    MAPPING_ENTRY five = editor->Table()[5];
    EXPECT_EQ(five.used, 1);
    EXPECT_EQ(five.type, 1);
    EXPECT_EQ(five.material, "beige_wall");
    EXPECT_EQ(five.description, "solid object");
    EXPECT_EQ(editor->table->CurrentRecord(), 5);
    EXPECT_EQ(Row(MAT_CODE_FIELD), "5");
    // Leaving row 5 and coming back to row 1 shows each its own values.
    kit.Key(KEY_HOME);
    kit.Key(KEY_DOWN);
    kit.Pump();
    EXPECT_EQ(Row(MAT_ITEM_FIELD), "white_plaster");
    EXPECT_EQ(editor->Table()[5].material, "beige_wall");

    // A code the table does not hold is refused in the dialog.
    kit.Key(0x1200);
    kit.Pump();
    kit.SetText(ID_MAT_MAP_LC, "100", editor->record_dialog);
    kit.AnswerNext(ANSWER_OK);
    kit.Key(KEY_ENTER);
    kit.Pump();
    EXPECT_TRUE(IsOnScreen(editor->record_dialog));
    ASSERT_EQ(kit.Messages().size(), 1u);
    EXPECT_EQ(kit.Messages()[0].text, "Line code must be from 0 to 99.");
    EXPECT_EQ(editor->Changes(), 1);
}

TEST_F(MappingEditorTest, TheReturnQuestionsThreeAnswers) {
    struct Case {
        int answer;
        bool closes, told;
        bool written;
    } cases[] = {
        {ANSWER_YES, true, true, true},
        {ANSWER_NO, true, false, false},
        {ANSWER_CANCEL, false, false, false},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(work.Write("room.tex", kMapping));
        owner->received.clear();
        kit.ClearMessages();
        Open(work.Path("room.tex"));
        EditCurrent("", "glass_solar");  // row 0
        kit.AnswerNext(c.answer);
        Send(DIALOG_OK);
        ASSERT_EQ(kit.Messages().size(), 1u) << c.answer;
        const UI_MESSAGE_RECORD& m = kit.Messages()[0];
        EXPECT_EQ(m.title, "Save File?");
        EXPECT_EQ(m.text, "Do you want to save the edited file?");
        EXPECT_EQ(m.buttons, 0x46);
        EXPECT_EQ(m.default_button, BUTTON_YES);
        EXPECT_EQ(EditorShown(), !c.closes) << c.answer;
        EXPECT_EQ(owner->received.size(), c.told ? 1u : 0u) << c.answer;
        EXPECT_EQ(File().find("0\\glass_solar") != std::string::npos, c.written) << c.answer;
        if (EditorShown()) {
            kit.Key(KEY_ALT_F4);
            kit.Pump();
        }
    }
}

TEST_F(MappingEditorTest, AFailedSaveIsReportedAndTheEditorStaysWithItsChanges) {
    Open(work.Path("room.tex"));
    EditCurrent("", "glass_solar");
    ASSERT_EQ(::chmod(work.Path("room.tex").c_str(), 0444), 0);  // may not be replaced

    kit.AnswerNext(ANSWER_OK);
    Send(MAPPING_EDITOR_SAVE);
    ASSERT_EQ(kit.Messages().size(), 1u);
    EXPECT_EQ(kit.Messages()[0].text.rfind("Error writing *.tex file\n", 0), 0u);
    EXPECT_EQ(editor->Changes(), 1);

    // Return, Yes: the failed save keeps it open, and the owner is not told.
    kit.ClearMessages();
    kit.AnswerNext(ANSWER_YES);
    kit.AnswerNext(ANSWER_OK);
    Send(DIALOG_OK);
    ASSERT_EQ(kit.Messages().size(), 2u);
    EXPECT_EQ(kit.Messages()[1].text.rfind("Error writing *.tex file\n", 0), 0u);
    EXPECT_TRUE(EditorShown());
    EXPECT_TRUE(owner->received.empty());
    EXPECT_EQ(editor->Table()[0].material, "glass_solar");
    EXPECT_EQ(File(), kMapping);
    ASSERT_EQ(::chmod(work.Path("room.tex").c_str(), 0644), 0);
}

TEST_F(MappingEditorTest, AFileThatCannotBeCreatedIsReportedForSaveSaveAsAndReturn) {
    std::filesystem::create_directories(work.Path("sub"));
    ASSERT_TRUE(work.Write("sub/room.tex", kMapping));
    Open(work.Path("sub/room.tex"));
    EditCurrent("", "glass_solar");
    std::filesystem::remove_all(work.Path("sub"));  // the directory is gone

    kit.AnswerNext(ANSWER_OK);
    Send(MAPPING_EDITOR_SAVE);
    ASSERT_EQ(kit.Messages().size(), 1u) << "Save";
    EXPECT_EQ(kit.Messages()[0].text.rfind("Error writing *.tex file\ncannot create ", 0), 0u);

    // Save As into a directory that does not exist: reported, the path stays.
    Send(MAPPING_EDITOR_SAVE_AS);
    ASSERT_TRUE(IsOnScreen(editor->file_dialog));
    EXPECT_EQ(editor->file_dialog->completion_event, MAPPING_EDITOR_SAVE_AS);
    kit.SetText(FILE_NAME_FIELD, "missing/other.tex", editor->file_dialog);
    kit.AnswerNext(ANSWER_OK);
    kit.ClickOn(editor->file_dialog->ok_button);
    kit.Pump();
    EXPECT_FALSE(IsOnScreen(editor->file_dialog));
    ASSERT_EQ(kit.Messages().size(), 2u) << "Save As";
    EXPECT_EQ(kit.Messages()[1].text.rfind("Error writing *.tex file\ncannot create ", 0), 0u);
    EXPECT_EQ(editor->Path(), work.Path("sub/room.tex"));
    EXPECT_EQ(editor->Title(), "Edit Mapping " + work.Path("sub/room.tex"));

    kit.AnswerNext(ANSWER_YES);
    kit.AnswerNext(ANSWER_OK);
    Send(DIALOG_OK);
    ASSERT_EQ(kit.Messages().size(), 4u) << "Return";
    EXPECT_EQ(kit.Messages()[3].text.rfind("Error writing *.tex file\ncannot create ", 0), 0u);
    EXPECT_TRUE(EditorShown());
    EXPECT_TRUE(owner->received.empty());

    // Save As to a directory that is there: written, and the editor's file now.
    Send(MAPPING_EDITOR_SAVE_AS);
    kit.SetText(FILE_NAME_FIELD, "new.tex", editor->file_dialog);
    kit.ClickOn(editor->file_dialog->ok_button);
    kit.Pump();
    EXPECT_EQ(kit.Messages().size(), 4u);
    EXPECT_EQ(editor->Path(), work.Path("new.tex"));
    EXPECT_EQ(editor->Title(), "Edit Mapping " + work.Path("new.tex"));
    EXPECT_EQ(editor->Changes(), 0);
    EXPECT_NE(File("new.tex").find("0\\glass_solar\r\n"), std::string::npos);
}

TEST_F(MappingEditorTest, ADamagedMappingIsReportedWithItsLineAndNothingIsShown) {
    const std::string damaged =
        "-2\r\n2\r\n1,1,8,364,0,0,1\r\n1\\surface\\white_plaster\r\n20,1,8,328\r\n";
    ASSERT_TRUE(work.Write("bad.tex", damaged));
    kit.AnswerNext(ANSWER_OK);
    Open(work.Path("bad.tex"));
    ASSERT_EQ(kit.Messages().size(), 1u);
    EXPECT_EQ(kit.Messages()[0].text, "Can't read material mapping file.\n" + work.Path("bad.tex") +
                                          ", line 5: a group line of seven comma-separated "
                                          "numbers should stand here (group 2)");
    EXPECT_FALSE(EditorShown()) << "it closed";
    EXPECT_TRUE(IsOnScreen(owner));
    EXPECT_EQ(File("bad.tex"), damaged) << "nothing written back";
    EXPECT_TRUE(owner->received.empty());
}

TEST_F(MappingEditorTest, WhenNeitherFileCanBeReadOneWindowCloses) {
    ASSERT_EQ(::unlink(root.Path("data/material.dat").c_str()), 0);
    // A dialog of the opener under the editor must stay.
    auto* under = new UIW_WINDOW(2, 2, 30, 6, OF_NO_FLAGS, AF_KEEP_OBJECT);
    kit.screen->InsertChild(under);
    kit.Pump();
    kit.AnswerNext(ANSWER_OK, 2);
    Open(work.Path("missing.tex"));
    ASSERT_EQ(kit.Messages().size(), 2u);
    EXPECT_EQ(kit.Messages()[0].text.rfind("Can't read material database\n", 0), 0u);
    EXPECT_EQ(kit.Messages()[1].text, "Can't read material mapping file.\n" +
                                          work.Path("missing.tex") + ": the file cannot be opened");
    EXPECT_EQ(kit.screen->TopWindow(), under);
    EXPECT_TRUE(IsOnScreen(owner));
    EXPECT_EQ(kit.screen->WindowList().Count(), 2);
    kit.screen->RemoveChild(under);
    delete under;

    // The database alone missing: the editor closes all the same.
    kit.ClearMessages();
    kit.AnswerNext(ANSWER_OK);
    Open(work.Path("room.tex"));
    EXPECT_EQ(kit.Messages().size(), 1u);
    EXPECT_EQ(kit.screen->TopWindow(), owner);
}

}  // namespace
