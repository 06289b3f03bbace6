// The summary-files dialog, headless on mvres.res: adding and removing
// entries, the values the energy plot reads after OK, Cancel and Esc.
#include "shell/daylight/sum_files_dialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/test_dir.h"
#include "common/textfile.h"
#include "kit/buttons.h"
#include "kit/lists.h"
#include "kit/testing.h"
#include "shell/core/file_dialog.h"
#include "shell/core/testing.h"

namespace {

class SumFilesDialogTest : public ::testing::Test {
protected:
    SumFilesDialogTest() : kit(ShellResources()) {
        owner = new TEST_OWNER;
        kit.screen->InsertChild(owner);
        dialog = new DLG_SHOW_SUM_FILES(owner);
        kit.Pump();
    }
    ~SumFilesDialogTest() override { DeleteKeptDialog(dialog); }
    void Show() {
        owner->dialog = dialog;
        owner->event = KV_ENERGY_PLOT;
        ASSERT_EQ(owner->Toggle(), DIALOG_TOGGLE::SHOWN);
        kit.Pump();
    }
    void Send(int event) {
        dialog->HandleEvent(UI_EVENT(event));
        kit.Pump();
    }
    // Add, then the file dialog takes `name` and OK.
    void Add(const std::string& name) {
        ASSERT_TRUE(mv::WriteFileAtomic(dir.Path(name), "summary\n"));
        Send(SUM_FILES_ADD);
        DIRECTORY_SERVICE* files = dialog->SummaryFileDialog();
        ASSERT_TRUE(IsOnScreen(files));
        EXPECT_EQ(files->completion_event, SUM_FILES_ADD);
        kit.SetText(FILE_NAME_FIELD, name, files);
        kit.ClickOn(files->ok_button);
        kit.Pump();
        EXPECT_FALSE(IsOnScreen(files));
    }
    SHOW_SUM_FILES_VALUES Values() const {
        SHOW_SUM_FILES_VALUES v{"?", "?", {"?"}};
        dialog->GetValues(v);
        return v;
    }

    mv::TestDir dir{"/tmp/mvsumdlg", mv::TestDir::kEnter};
    UI_TEST_KIT kit;
    TEST_OWNER* owner = nullptr;
    DLG_SHOW_SUM_FILES* dialog = nullptr;
};

TEST_F(SumFilesDialogTest, BuiltEmptyWithItsFileDialog) {
    EXPECT_TRUE(dialog->LoadedFromStorage());
    EXPECT_EQ(dialog->advanced_flags & 0x110, 0x110);
    ASSERT_NE(dialog->SummaryList(), nullptr);
    EXPECT_EQ(dialog->SummaryList()->Count(), 0);
    EXPECT_EQ(dialog->EntryCount(), 0);
    ASSERT_NE(dialog->SummaryFileDialog(), nullptr);
    EXPECT_EQ(dialog->SummaryFileDialog()->Title(), "Select Summary Output File");
    EXPECT_EQ(dialog->SummaryFileDialog()->help_context, 53);

    UI_LOOKUP_WALK walk;
    Show();
    Add("a.sum");
    Send(SUM_FILES_REMOVE);
    Send(DIALOG_OK);
    Values();
    EXPECT_EQ(walk.Problems(), std::vector<std::string>());
}

TEST_F(SumFilesDialogTest, AddAndRemoveKeepTheCountWithTheList) {
    Show();
    // Remove with an empty list does nothing.
    Send(SUM_FILES_REMOVE);
    EXPECT_EQ(dialog->EntryCount(), 0);
    EXPECT_TRUE(kit.Messages().empty());

    Add("a.sum");
    Add("b.sum");
    EXPECT_EQ(dialog->EntryCount(), 2);
    UIW_VT_LIST* list = dialog->SummaryList();
    ASSERT_EQ(list->Count(), 2);
    auto* entry = dynamic_cast<UIW_BUTTON*>(list->Item(1));
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->Text(), dir.Path("b.sum"));
    EXPECT_EQ(entry->button_flags, kSumEntryButtonFlags);
    EXPECT_EQ(entry->value, 0);

    // Removing the current one leaves one entry and the count 1.
    ASSERT_TRUE(list->SetCurrentIndex(0));
    Send(SUM_FILES_REMOVE);
    EXPECT_EQ(dialog->EntryCount(), 1);
    ASSERT_EQ(list->Count(), 1);
    EXPECT_EQ(list->Item(0)->Text(), dir.Path("b.sum"));

    // A list without a current entry: nothing is taken out.
    list->SetCurrentItem(nullptr);
    Send(SUM_FILES_REMOVE);
    EXPECT_EQ(dialog->EntryCount(), 1);
    EXPECT_EQ(list->Count(), 1);
    list->SetCurrentIndex(0);
    Send(SUM_FILES_REMOVE);
    EXPECT_EQ(dialog->EntryCount(), 0);
    Send(SUM_FILES_REMOVE);
    EXPECT_EQ(dialog->EntryCount(), 0);
    EXPECT_EQ(list->Count(), 0);
    EXPECT_TRUE(IsOnScreen(dialog));
}

TEST_F(SumFilesDialogTest, OkHandsTheEntriesInListOrderWithTitleAndClient) {
    Show();
    Add("year.sum");
    Add("winter.sum");
    Add("summer.sum");
    kit.SetText("ID_SUM_PLOT_TITLE", "Hall energy", dialog);
    kit.SetText("ID_SUM_PLOT_CLIENT", "VELLMARK", dialog);
    kit.Key(AltKey('o'));
    kit.Pump();
    EXPECT_FALSE(IsOnScreen(dialog)) << "the owner took it off";
    SHOW_SUM_FILES_VALUES v = Values();
    EXPECT_EQ(v.title, "Hall energy");
    EXPECT_EQ(v.client, "VELLMARK");
    EXPECT_EQ(v.files, (std::vector<std::string>{dir.Path("year.sum"), dir.Path("winter.sum"),
                                                 dir.Path("summer.sum")}));
    EXPECT_EQ(dialog->EntryCount(), 3);

    // The plot event of the other shell does the same; the list is kept.
    Show();
    kit.SetText("ID_SUM_PLOT_TITLE", "Again", dialog);
    Send(SUM_FILES_PLOT);
    EXPECT_FALSE(IsOnScreen(dialog));
    EXPECT_EQ(Values().title, "Again");
    EXPECT_EQ(Values().files.size(), 3u);

    // Cancel and Esc take nothing from the fields.
    for (int key : {AltKey('c'), KEY_ESC}) {
        Show();
        kit.SetText("ID_SUM_PLOT_TITLE", "Not taken", dialog);
        kit.Key(key);
        kit.Pump();
        EXPECT_FALSE(IsOnScreen(dialog));
        EXPECT_EQ(Values().title, "Again");
    }
}

TEST_F(SumFilesDialogTest, TitleAndClientHoldAtMost34Characters) {
    Show();
    kit.ClickOn(dialog->Find("ID_SUM_PLOT_TITLE"));
    kit.Type(std::string(40, 't'));
    kit.Pump();
    Send(DIALOG_OK);
    EXPECT_EQ(Values().title, std::string(34, 't'));
}

}  // namespace
