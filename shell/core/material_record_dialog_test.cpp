// The material-record dialog: its controls in mvres.res, the database names,
// the transfer of an entry, and what its OK refuses (a code outside the
// table, texts that would not read back from the mapping file).
#include "shell/core/material_record_dialog.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "common/test_dir.h"
#include "kit/testing.h"
#include "shell/core/element_types.h"
#include "shell/core/globals.h"
#include "shell/core/startup.h"
#include "shell/core/testing.h"

namespace {

constexpr char kDatabase[] =
    "Test database.\n"
    "#white_plaster\n"
    "#0.80 0.00 0 0.0\n"
    "void plastic white_plaster\n0\n0\n5 0.8 0.8 0.8 0 0\n"
    "#glass_clear  clear float glass\n"
    "#0.08 0.88 1 0.0\n"
    "void glass glass_clear\n0\n0\n3 0.96 0.96 0.96\n"
    "#ground_grass\n"
    "void plastic ground_grass\n0\n0\n5 0.1 0.2 0.1 0 0\n";

MAPPING_ENTRY Entry(int code, int type, const std::string& material,
                    const std::string& description) {
    MAPPING_ENTRY e;
    e.used = 1;
    e.code = static_cast<uint8_t>(code);
    e.type = static_cast<int16_t>(type);
    e.material = material;
    e.description = description;
    return e;
}

// The dialog over a database in a root of its own; `database` null: none.
class MaterialRecordDialogTest : public ::testing::Test {
protected:
    void Open(const char* database = kDatabase) {
        ResetShellGlobals();
        ASSERT_EQ(::mkdir(root.Path("data").c_str(), 0755), 0);
        if (database) ASSERT_TRUE(root.Write("data/material.dat", database));
        root_dir = root.path();
        owner = new TEST_OWNER;
        kit.screen->InsertChild(owner);
        dialog = new DLG_EDIT_MATERIAL_RECORD(owner);
        owner->dialog = dialog;
        owner->event = MAPPING_EDITOR_EDIT_CODE;
        owner->fill = [this] { dialog->LoadFromEntry(entry); };
        owner->store = [this] { dialog->StoreIntoEntry(entry); };
        kit.Pump();
    }
    ~MaterialRecordDialogTest() override {
        if (dialog && IsOnScreen(dialog)) kit.screen->RemoveChild(dialog);
        delete dialog;
        ResetShellGlobals();
    }
    void Show() {
        ASSERT_EQ(owner->Toggle(), DIALOG_TOGGLE::SHOWN);
        kit.Pump();
    }
    void Ok() {
        dialog->HandleEvent(UI_EVENT(DIALOG_OK));
        kit.Pump();
    }
    std::vector<std::string> DatabaseNames() {
        std::vector<std::string> names;
        auto* list = dialog->Get<UIW_COMBO_BOX>(LIST_DATABASE);
        for (int i = 0; list && i < list->Count(); ++i) names.push_back(list->Item(i)->Text());
        return names;
    }

    UI_TEST_KIT kit{ShellResources()};
    mv::TestDir root{"/tmp/mvmatrec"};
    TEST_OWNER* owner = nullptr;
    DLG_EDIT_MATERIAL_RECORD* dialog = nullptr;
    MAPPING_ENTRY entry = Entry(20, 1, "white_plaster", "wall");
};

TEST_F(MaterialRecordDialogTest, LoadedWithEveryControlItsCodeUses) {
    Open();
    EXPECT_TRUE(dialog->LoadedFromStorage());
    EXPECT_EQ(dialog->advanced_flags & 0x110, 0x110);
    EXPECT_EQ(dialog->database_path, root.path() + "/data/material.dat");
    UI_LOOKUP_WALK walk;
    dialog->ReadMaterialDatabase();
    for (int event : {DIALOG_OK, DIALOG_CANCEL, int(MATERIAL_DATABASE_PICKED)}) {
        Show();
        dialog->HandleEvent(UI_EVENT(event));
        kit.Pump();
        if (IsOnScreen(dialog)) owner->Toggle();
    }
    Show();
    kit.Key(KEY_ESC);
    kit.Pump();
    EXPECT_FALSE(IsOnScreen(dialog));
    EXPECT_EQ(walk.Problems(), std::vector<std::string>());
    EXPECT_EQ(walk.Identifiers(),
              (std::vector<std::string>{LIST_DATABASE, ID_MAT_MAP_LC, ID_MAT_MAP_MAT_NAME,
                                        ID_MAT_MAP_MAT_DESC, LIST_EDIT_MAT_TYPES}));
}

TEST_F(MaterialRecordDialogTest, TypeListFollowsTheElementTypeIds) {
    Open();
    auto* types = dialog->Get<UIW_COMBO_BOX>(LIST_EDIT_MAT_TYPES);
    ASSERT_NE(types, nullptr);
    ASSERT_EQ(types->Count(), kElementTypeCount - 1);
    for (int id = 1; id < kElementTypeCount; ++id)
        EXPECT_EQ(types->Item(id - 1)->Text(), element_types[id].word) << id;
}

TEST_F(MaterialRecordDialogTest, DatabaseNamesInFileOrderAndPickedIntoTheMaterial) {
    Open();
    EXPECT_TRUE(dialog->DatabaseRead());
    EXPECT_EQ(DatabaseNames(),
              (std::vector<std::string>{"white_plaster", "glass_clear", "ground_grass"}));
    EXPECT_TRUE(kit.Messages().empty());
    Show();
    auto* list = dialog->Get<UIW_COMBO_BOX>(LIST_DATABASE);
    list->Pick(1);
    kit.Pump();
    EXPECT_EQ(kit.GetText(ID_MAT_MAP_MAT_NAME, dialog), "glass_clear");
    Ok();
    EXPECT_EQ(entry, Entry(20, 1, "glass_clear", "wall"));
}

TEST_F(MaterialRecordDialogTest, MissingDatabaseIsReportedWithItsPath) {
    kit.AnswerNext(ANSWER_OK);
    Open(nullptr);
    EXPECT_FALSE(dialog->DatabaseRead());
    ASSERT_EQ(kit.Messages().size(), 1u);
    EXPECT_EQ(kit.Messages()[0].text, "Can't read material database\n" + root.path() +
                                          "/data/material.dat: the file cannot be opened");
    EXPECT_TRUE(DatabaseNames().empty());
    EXPECT_TRUE(IsOnScreen(owner)) << "the dialog closes no window itself";
    EXPECT_EQ(kit.screen->WindowList().Count(), 1);
}

TEST_F(MaterialRecordDialogTest, DamagedDatabaseNamesTheLineAndListsNothing) {
    kit.AnswerNext(ANSWER_OK);
    Open("#white_plaster\n#0.80 0.00 0 0.0\nvoid plastic white_plaster\n#glass\n#0.5 oops\n");
    EXPECT_FALSE(dialog->DatabaseRead());
    ASSERT_EQ(kit.Messages().size(), 1u);
    const std::string& text = kit.Messages()[0].text;
    EXPECT_EQ(
        text.rfind("Can't read material database\n" + root.path() + "/data/material.dat, line 5: ",
                   0),
        0u)
        << text;
    EXPECT_TRUE(DatabaseNames().empty()) << "nothing half-read is listed";
}

TEST_F(MaterialRecordDialogTest, EntriesGoInAndOutUnchanged) {
    Open();
    const MAPPING_ENTRY cases[] = {Entry(0, 1, "white_plaster", "solid object"),
                                   Entry(99, 11, "$3_2_4", "lamps"),
                                   Entry(30, 4, "glass_clear", ""), Entry(75, 7, "", "work plane"),
                                   Entry(42, 0, "ground_grass", "")};
    Show();
    for (const MAPPING_ENTRY& c : cases) {
        dialog->LoadFromEntry(c);
        EXPECT_EQ(kit.GetText(ID_MAT_MAP_LC, dialog), std::to_string(c.code));
        EXPECT_EQ(kit.GetText(ID_MAT_MAP_MAT_NAME, dialog), c.material);
        EXPECT_EQ(kit.GetText(ID_MAT_MAP_MAT_DESC, dialog), c.description);
        EXPECT_EQ(kit.ListIndex(LIST_EDIT_MAT_TYPES, dialog), c.type - 1) << int(c.code);
        MAPPING_ENTRY out = c;
        out.material = out.description = "";
        dialog->StoreIntoEntry(out);
        EXPECT_EQ(out, c) << int(c.code);
    }
    // Typed values, with leading blanks that the mapping file would lose.
    kit.SetText(ID_MAT_MAP_LC, "7", dialog);
    kit.SetText(ID_MAT_MAP_MAT_NAME, "  beige_wall", dialog);
    kit.SetText(ID_MAT_MAP_MAT_DESC, " beige wall ", dialog);
    SetListIndex(dialog, 5, LIST_EDIT_MAT_TYPES);
    MAPPING_ENTRY out;
    dialog->StoreIntoEntry(out);
    EXPECT_EQ(out.code, 7);
    EXPECT_EQ(out.type, 6);
    EXPECT_EQ(out.material, "beige_wall");
    EXPECT_EQ(out.description, "beige wall ");
}

TEST_F(MaterialRecordDialogTest, TypeZeroIsKeptOnAPlainOk) {
    Open();
    entry = Entry(30, 4, "glass_clear", "window");  // an earlier row, with a type
    Show();
    dialog->HandleEvent(UI_EVENT(DIALOG_CANCEL));
    kit.Pump();
    entry = Entry(42, 0, "ground_grass", "");
    Show();
    EXPECT_EQ(kit.ListIndex(LIST_EDIT_MAT_TYPES, dialog), -1) << "no type, no selection";
    Ok();
    EXPECT_FALSE(IsOnScreen(dialog));
    EXPECT_EQ(entry, Entry(42, 0, "ground_grass", ""));
}

TEST_F(MaterialRecordDialogTest, OkRefusesCodesOutsideTheTableAndTextsThatWouldNotReadBack) {
    Open();
    struct Case {
        const char* field;
        const char* text;
        const char* message;
    } cases[] = {
        {ID_MAT_MAP_LC, "100", "Line code must be from 0 to 99."},
        {ID_MAT_MAP_LC, "-1", "Line code must be from 0 to 99."},
        {ID_MAT_MAP_LC, "", "Line code must be from 0 to 99."},
        {ID_MAT_MAP_LC, "355", "Line code must be from 0 to 99."},  // not 355 - 256
        {ID_MAT_MAP_MAT_NAME, "glass/clear",
         "Line code 20 cannot be stored: the material holds one of the separators \\ / ; ,."},
        {ID_MAT_MAP_MAT_NAME, "glass\\clear",
         "Line code 20 cannot be stored: the material holds one of the separators \\ / ; ,."},
        {ID_MAT_MAP_MAT_DESC, "wall, north",
         "Line code 20 cannot be stored: the description holds one of the separators \\ / ; "
         ",."},
        {ID_MAT_MAP_MAT_DESC, "a;b",
         "Line code 20 cannot be stored: the description holds one of the separators \\ / ; "
         ",."},
        {ID_MAT_MAP_MAT_NAME, "123", "Line code 20 cannot be stored: the material is a number."},
    };
    for (const Case& c : cases) {
        Show();
        kit.SetText(c.field, c.text, dialog);
        kit.ClearMessages();
        kit.AnswerNext(ANSWER_OK);
        Ok();
        EXPECT_TRUE(IsOnScreen(dialog)) << c.text;
        ASSERT_EQ(kit.Messages().size(), 1u) << c.text;
        EXPECT_EQ(kit.Messages()[0].text, c.message);
        EXPECT_EQ(entry, Entry(20, 1, "white_plaster", "wall")) << c.text;
        dialog->HandleEvent(UI_EVENT(DIALOG_CANCEL));
        kit.Pump();
    }
    EXPECT_TRUE(owner->received.empty());
}

}  // namespace
