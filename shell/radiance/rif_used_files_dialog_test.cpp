#include "shell/radiance/rif_used_files_dialog.h"

#include <gtest/gtest.h>

#include "kit/lists.h"
#include "shell/radiance/rif_dialog_test_util.h"
#include "shell/radiance/rif_record.h"

namespace {

using rif_test::RIF_DIALOG_TEST;

class UsedFilesDialogTest : public RIF_DIALOG_TEST {
protected:
    UsedFilesDialogTest() : record(nullptr, "", 0) {
        dialog = Make<DLG_RIF_USED_FILES>(RIF_USED_FILES);
        owner->fill = [this] { dialog->FillFromRecord(record); };
        owner->store = [this] { dialog->StoreIntoRecord(record); };
        record.octree_file = "room.oct";
        record.picture_file = "room";
        record.report_file = "room.err";
        record.AddMaterial("a.mat");
        record.AddMaterial("b.mat");
        record.AddObject("chair.rad");
    }
    int Items(const char* list) {
        auto* l = dialog->Get<UIW_VT_LIST>(list);
        return l ? l->Count() : -1;
    }
    DLG_RIF_USED_FILES* dialog = nullptr;
    RIF_RECORD record;
};

TEST_F(UsedFilesDialogTest, EveryControlItsCodeUsesIsInTheResourceFile) {
    EXPECT_TRUE(dialog->LoadedFromStorage());
    UI_LOOKUP_WALK walk;
    Show();
    for (int e :
         {RIF_REMOVE_MATERIAL, RIF_REMOVE_ILLUM, RIF_REMOVE_OBJECT, RIF_ADD_MATERIAL, DIALOG_OK}) {
        dialog->HandleEvent(UI_EVENT(e));
        kit.Pump();
    }
    EXPECT_EQ(walk.Problems(), std::vector<std::string>());
}

TEST_F(UsedFilesDialogTest, ShowsTheNamesAndListsWithTheRemoveButtonsOfListsThatHaveEntries) {
    EXPECT_TRUE(Disabled(dialog, "ID_REM_MAT_FILE")) << "before the first filling";
    Show();
    EXPECT_EQ(kit.GetText("ID_OCTREE_NAME", dialog), "room.oct");
    EXPECT_EQ(kit.GetText("ID_PICTURE_NAME", dialog), "room");
    EXPECT_EQ(kit.GetText("ID_ERROR_FILE", dialog), "room.err");
    EXPECT_EQ(kit.GetText("ID_AMBIENT_FILE", dialog), "");
    EXPECT_EQ(Items("MATERIAL_FILE_LIST"), 2);
    EXPECT_EQ(Items("OBJECT_FILE_LIST"), 1);
    EXPECT_EQ(Items("ILLUM_FILE_LIST"), 0);
    EXPECT_TRUE(kit.ScreenHas("chair.rad"));
    EXPECT_FALSE(Disabled(dialog, "ID_REM_MAT_FILE"));
    EXPECT_FALSE(Disabled(dialog, "ID_REM_OBJ_FILE"));
    EXPECT_TRUE(Disabled(dialog, "ID_REM_ILLUM_FILE"));
}

TEST_F(UsedFilesDialogTest, OkStoresTheNamesAndCancelKeepsThem) {
    Show();
    TypeInto(dialog, "ID_OCTREE_NAME", "other.oct");
    TypeInto(dialog, "ID_AMBIENT_FILE", "room.amb");
    kit.Key(KEY_ENTER);
    kit.Pump();
    EXPECT_FALSE(IsOnScreen(dialog));
    EXPECT_EQ(record.octree_file, "other.oct");
    EXPECT_EQ(record.ambient_file, "room.amb");
    EXPECT_EQ(record.picture_file, "room");

    Show();
    TypeInto(dialog, "ID_OCTREE_NAME", "third.oct");
    kit.Key(KEY_ESC);
    kit.Pump();
    EXPECT_FALSE(IsOnScreen(dialog));
    EXPECT_EQ(record.octree_file, "other.oct");
    record.path = "/p/room.rif";
    std::string text, problem;
    ASSERT_TRUE(ControlFileText(record, text, problem)) << problem;
    EXPECT_NE(text.find("OCTREE= other.oct"), std::string::npos);
}

TEST_F(UsedFilesDialogTest, RemoveTakesTheCurrentEntryAndTheLastOneDisablesItsButton) {
    Show();
    auto* list = dialog->Get<UIW_VT_LIST>("MATERIAL_FILE_LIST");
    ASSERT_NE(list, nullptr);
    list->SetCurrentIndex(1);
    Press(dialog, "ID_REM_MAT_FILE");
    EXPECT_EQ(RIF_RECORD::Names(record.material_list), std::vector<std::string>{"a.mat"});
    EXPECT_EQ(Items("MATERIAL_FILE_LIST"), 1);
    EXPECT_FALSE(Disabled(dialog, "ID_REM_MAT_FILE"));
    Press(dialog, "ID_REM_MAT_FILE");
    EXPECT_EQ(record.material_count(), 0);
    EXPECT_TRUE(Disabled(dialog, "ID_REM_MAT_FILE"));
    EXPECT_EQ(record.object_count(), 1) << "the other lists stay";
}

TEST_F(UsedFilesDialogTest, AddButtonsGoToTheOwnerWhichShowsTheListAgain) {
    Show();
    Press(dialog, "ID_REM_OBJ_FILE");
    EXPECT_TRUE(Disabled(dialog, "ID_REM_OBJ_FILE"));
    PressText(dialog, "Add object...");
    // The removal is told to the owner too: the file has changed.
    EXPECT_EQ(owner->received, (std::vector<int>{RIF_REMOVE_OBJECT, RIF_ADD_OBJECT}));
    // What the window does on the return of its add-scene dialog.
    record.AddObject("table.rad");
    dialog->ShowObjects();
    kit.Pump();
    EXPECT_EQ(Items("OBJECT_FILE_LIST"), 1);
    EXPECT_FALSE(Disabled(dialog, "ID_REM_OBJ_FILE"));
}

}  // namespace
