#include "shell/core/file_dialog.h"

#include <gtest/gtest.h>
#include <unistd.h>
#include <filesystem>

#include "common/paths.h"
#include "common/test_dir.h"
#include "common/textfile.h"
#include "kit/testing.h"
#include "shell/core/fake_drives.h"

namespace fs = std::filesystem;

namespace {

using Names = std::vector<std::string>;

const FILE_FILTER_RECORD kDxfFilters[] = {{"3D-DXF (*.dxf)", "*.dxf"}, {"", ""}};
constexpr int kToggle = 14101;
constexpr int kOptionEvent = 15206;

// Records what the dialog sends and takes it off the screen on its toggle.
class OWNER_WINDOW : public UIW_WINDOW {
public:
    OWNER_WINDOW() : UIW_WINDOW(0, 0, 80, 24) {}
    int HandleEvent(const UI_EVENT& event) override {
        if (event.type == kToggle || event.type == kOptionEvent) {
            received.push_back(event.type);
            if (event.type == kToggle && dialog) {
                selected.push_back(dialog->GetSelectedPath());
                UI_KIT::screen_manager->RemoveChild(dialog);
            }
            return event.type;
        }
        return UIW_WINDOW::HandleEvent(event);
    }
    std::vector<int> received;
    Names selected;
    DIRECTORY_SERVICE* dialog = nullptr;
};

Names ItemTexts(UIW_VT_LIST* list) {
    Names out;
    for (int i = 0; i < list->Count(); ++i) out.push_back(list->Item(i)->Text());
    return out;
}

int IndexOfText(UIW_VT_LIST* list, const std::string& text) {
    for (int i = 0; i < list->Count(); ++i)
        if (list->Item(i)->Text() == text) return i;
    return -1;
}

class FileDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = tmp_.path();
        for (const char* d : {"Sub", "other", "Sub/inner", ".cache"})
            fs::create_directories(root_ / d);
        for (const char* f : {"b.DXF", "a.dxf", "notes.txt", "NOEXT", "Sub/in.dxf", ".hidden.dxf"})
            ASSERT_TRUE(mv::WriteFileAtomic((root_ / f).string(), "x"));
        in_root_.emplace(root_.string());
        ASSERT_TRUE(in_root_->ok());
        kit_ =
            std::make_unique<UI_TEST_KIT>("help 4 DXF_HELP title=\"DXF import\" {\n  Import.\n}\n");
        owner_ = new OWNER_WINDOW;
        kit_->screen->InsertChild(owner_);
        kit_->Pump();
    }
    void TearDown() override {
        DestroyDialog();
        kit_.reset();
        SetFileDrives(nullptr);
        in_root_.reset();
    }
    void DestroyDialog() {
        if (dialog_ && kit_->screen->IsShown(dialog_)) kit_->screen->RemoveChild(dialog_);
        delete dialog_;
        dialog_ = nullptr;
    }
    void Create(uint16_t flags) {
        dialog_ = new OPTIONS_DIRECTORY_SERVICE(owner_, kDxfFilters, "Import DXF File", flags,
                                                kOptionEvent);
        owner_->dialog = dialog_;
    }
    void Show() {
        dialog_->completion_event = kToggle;
        kit_->screen->InsertChild(dialog_);
        kit_->Pump();
    }
    std::string Root() const { return root_.string(); }

    mv::TestDir tmp_{(fs::temp_directory_path() / "mv_filedlg_").string()};
    fs::path root_;
    std::optional<mv::ChangeDir> in_root_;  // back to the start directory at the end
    std::unique_ptr<UI_TEST_KIT> kit_;
    OWNER_WINDOW* owner_ = nullptr;
    OPTIONS_DIRECTORY_SERVICE* dialog_ = nullptr;
};

TEST_F(FileDialogTest, ShowsFiltersListsAndFields) {
    Create(FILE_NO_WILDCARDS | FILE_MUST_EXIST);
    EXPECT_EQ(dialog_->advanced_flags & 0x150, 0x150);
    EXPECT_EQ(dialog_->dialog_flags, FILE_NO_WILDCARDS | FILE_MUST_EXIST);
    Show();
    EXPECT_EQ(dialog_->Title(), "Import DXF File");
    EXPECT_EQ(ItemTexts(dialog_->filter_list), Names({"3D-DXF (*.dxf)", "All files (*.*)"}));
    EXPECT_EQ(dialog_->filter_list->Text(), "3D-DXF (*.dxf)");
    EXPECT_EQ(ItemTexts(dialog_->file_list), Names({"a.dxf", "b.DXF"}));  // not ".hidden.dxf"
    EXPECT_EQ(ItemTexts(dialog_->drive_list), Names({"/"}));
    EXPECT_EQ(dialog_->drive_list->Item(0)->number_id, 10100);
    EXPECT_EQ(dialog_->drive_list->Item(0)->image, "hardDrive");
    EXPECT_EQ(dialog_->name_field->Text(), "*.dxf");
    EXPECT_EQ(dialog_->directory_field->Text(), Root());
    Names dirs = ItemTexts(dialog_->directory_list);
    ASSERT_GE(dirs.size(), 3u);
    EXPECT_EQ(dirs.front(), "/");
    EXPECT_EQ(Names(dirs.end() - 2, dirs.end()), Names({"Sub", "other"}));  // not ".cache"
    UI_WINDOW_OBJECT* here = dialog_->directory_list->Item(static_cast<int>(dirs.size()) - 3);
    EXPECT_EQ(here->image, "currentDirectory");
    EXPECT_TRUE(here->IsSelected());
    EXPECT_EQ(dialog_->directory_list->CurrentItem(), here);
    ASSERT_NE(dialog_->OptionsButton(), nullptr);
    EXPECT_TRUE(kit_->ScreenHas("Filename:"));
    EXPECT_TRUE(kit_->ScreenHas("O&ptions...") || kit_->ScreenHas("Options..."));

    // Without filters and title: only "All files (*.*)" and "select a file".
    DIRECTORY_SERVICE plain(owner_, nullptr, nullptr, 0);
    EXPECT_EQ(ItemTexts(plain.filter_list), Names({"All files (*.*)"}));
    EXPECT_EQ(plain.Title(), "select a file");
    EXPECT_EQ(ItemTexts(plain.file_list), Names({"a.dxf", "b.DXF", "notes.txt"}));
}

TEST_F(FileDialogTest, ChoosingFilterDirectoriesAndFile) {
    Create(FILE_NO_WILDCARDS | FILE_MUST_EXIST);
    Show();
    dialog_->filter_list->Pick(1);
    kit_->Pump();
    EXPECT_EQ(ItemTexts(dialog_->file_list), Names({"a.dxf", "b.DXF", "notes.txt"}));
    EXPECT_EQ(dialog_->name_field->Text(), "*.*");

    dialog_->directory_list->Pick(IndexOfText(dialog_->directory_list, "Sub"));
    kit_->Pump();
    EXPECT_EQ(mv::CurrentDirectory(), Root() + "/Sub");
    EXPECT_EQ(dialog_->directory_field->Text(), Root() + "/Sub");
    EXPECT_EQ(ItemTexts(dialog_->file_list), Names({"in.dxf"}));
    EXPECT_EQ(dialog_->name_field->Text(), "*.*");  // the pattern of the filter chosen

    // A path component enters the path up to it.
    Names dirs = ItemTexts(dialog_->directory_list);
    dialog_->directory_list->Pick(static_cast<int>(dirs.size()) - 3);  // the parent of Sub
    kit_->Pump();
    EXPECT_EQ(mv::CurrentDirectory(), Root());
    dialog_->directory_list->Pick(0);
    kit_->Pump();
    EXPECT_EQ(mv::CurrentDirectory(), "/");
    EXPECT_EQ(dialog_->directory_field->Text(), "/");
    UI_EVENT back(FILE_DIALOG_DIRECTORY);
    back.text = Root() + "/Sub";
    kit_->Post(back);
    kit_->Pump();

    dialog_->file_list->Pick(0);
    kit_->Pump();
    EXPECT_EQ(owner_->received, std::vector<int>({kToggle}));
    EXPECT_EQ(owner_->selected, Names({Root() + "/Sub/in.dxf"}));
    EXPECT_FALSE(kit_->screen->IsShown(dialog_));
    // The directory browsed stays the process's after the dialog is gone.
    EXPECT_EQ(mv::CurrentDirectory(), Root() + "/Sub");
}

TEST_F(FileDialogTest, ValidationKeepsTheDialogOpen) {
    Create(FILE_NO_WILDCARDS | FILE_MUST_EXIST);
    Show();
    struct Case {
        const char* name;
        const char* message;  // null: accepted
    } cases[] = {
        {"*.dxf", "No wildcards allowed in filename."},
        {"a?.dxf", "No wildcards allowed in filename."},
        {"missing.dxf", "You have to select an existing file."},
        {"Sub", "You have to select an existing file."},
        {"a.dxf", nullptr},
    };
    for (const Case& c : cases) {
        kit_->ClearMessages();
        dialog_->name_field->SetText(c.name);
        kit_->Post(FILE_DIALOG_OK);
        kit_->Pump();
        if (c.message) {
            ASSERT_NE(kit_->LastMessage(), nullptr) << c.name;
            EXPECT_EQ(kit_->LastMessage()->title, "Error");
            EXPECT_EQ(kit_->LastMessage()->text, c.message);
            EXPECT_TRUE(kit_->screen->IsShown(dialog_));
            EXPECT_TRUE(owner_->received.empty());
        } else {
            EXPECT_EQ(kit_->LastMessage(), nullptr);
            EXPECT_EQ(owner_->received, std::vector<int>({kToggle}));
        }
    }
    // An absolute path of an existing file, typed, is taken as it stands.
    Show();
    dialog_->name_field->SetText(Root() + "/Sub/in.dxf");
    EXPECT_EQ(dialog_->GetSelectedPath(), Root() + "/Sub/in.dxf");
    kit_->Post(FILE_DIALOG_OK);
    kit_->Pump();
    EXPECT_EQ(kit_->LastMessage(), nullptr);
    EXPECT_EQ(owner_->selected.back(), Root() + "/Sub/in.dxf");
    // Names of any length, and GetSelectedPath without a limit.
    std::string long_name = std::string(200, 'n') + ".dxf";
    ASSERT_TRUE(mv::WriteFileAtomic(Root() + "/" + long_name, "x"));
    Show();
    dialog_->name_field->SetText(long_name);
    EXPECT_EQ(dialog_->GetSelectedPath(), Root() + "/" + long_name);
    kit_->Post(FILE_DIALOG_OK);
    kit_->Pump();
    EXPECT_EQ(owner_->selected.back(), Root() + "/" + long_name);
}

// The mouse as the terminal sends it: a double click is a click and then
// a second one that counts two.
void DoubleClick(UI_TEST_KIT& kit, UI_WINDOW_OBJECT* item) {
    kit.ClickOn(item);
    kit.ClickOn(item, 2);
}

UI_WINDOW_OBJECT* ItemNamed(UIW_VT_LIST* list, const std::string& text) {
    int index = IndexOfText(list, text);
    return index < 0 ? nullptr : list->Item(index);
}

TEST_F(FileDialogTest, ClicksAndEnterFollowTheEventTable) {
    Create(FILE_NO_WILDCARDS | FILE_MUST_EXIST);
    Show();
    // One click on a file: its name in the field, nothing accepted.
    kit_->ClickOn(ItemNamed(dialog_->file_list, "b.DXF"));
    kit_->Pump();
    EXPECT_EQ(dialog_->name_field->Text(), "b.DXF");
    EXPECT_TRUE(owner_->received.empty());
    EXPECT_TRUE(kit_->screen->IsShown(dialog_));
    kit_->ClickOn(ItemNamed(dialog_->file_list, "a.dxf"));
    kit_->Pump();
    EXPECT_EQ(dialog_->name_field->Text(), "a.dxf");
    EXPECT_TRUE(owner_->received.empty());
    // Enter on the file clicked: accepted.
    kit_->Key(KEY_ENTER);
    kit_->Pump();
    EXPECT_EQ(owner_->selected, Names({Root() + "/a.dxf"}));
    EXPECT_TRUE(kit_->LastMessage() == nullptr);
    // A double click on a file: accepted, once.
    Show();
    DoubleClick(*kit_, ItemNamed(dialog_->file_list, "b.DXF"));
    kit_->Pump();
    EXPECT_EQ(owner_->selected, Names({Root() + "/a.dxf", Root() + "/b.DXF"}));
    EXPECT_EQ(owner_->received, std::vector<int>({kToggle, kToggle}));

    // One click on a directory selects it; the dialog stays where it is.
    Show();
    kit_->ClickOn(ItemNamed(dialog_->directory_list, "Sub"));
    kit_->Pump();
    EXPECT_EQ(mv::CurrentDirectory(), Root());
    EXPECT_EQ(dialog_->directory_list->CurrentItem()->Text(), "Sub");
    EXPECT_EQ(dialog_->Current(), dialog_->directory_list);
    // A double click opens it; Enter on a clicked one opens that.
    DoubleClick(*kit_, ItemNamed(dialog_->directory_list, "Sub"));
    kit_->Pump();
    EXPECT_EQ(mv::CurrentDirectory(), Root() + "/Sub");
    EXPECT_EQ(ItemTexts(dialog_->file_list), Names({"in.dxf"}));
    kit_->ClickOn(ItemNamed(dialog_->directory_list, "inner"));
    kit_->Pump();
    EXPECT_EQ(mv::CurrentDirectory(), Root() + "/Sub");
    kit_->Key(KEY_ENTER);
    kit_->Pump();
    EXPECT_EQ(mv::CurrentDirectory(), Root() + "/Sub/inner");
    EXPECT_EQ(dialog_->directory_field->Text(), Root() + "/Sub/inner");
    EXPECT_EQ(owner_->received.size(), 2u);
}

TEST_F(FileDialogTest, FirstShowingShowsThePathFromTheRoot) {
    Create(0);
    Show();
    UIW_VT_LIST* list = dialog_->directory_list;
    std::vector<std::string> shown;
    for (int row = 0; row < list->true_region.height; ++row)
        shown.push_back(
            kit_->ScreenLine(list->true_region.top + row).substr(list->true_region.left, 22));
    // "/" first, then every component of the path down to the directory.
    Names components = {"/"};
    for (const auto& part : fs::path(Root()))
        if (part != "/") components.push_back(part.string());
    ASSERT_LE(components.size(), shown.size());
    for (size_t i = 0; i < components.size(); ++i)
        EXPECT_EQ(shown[i].substr(0, components[i].size()), components[i]) << kit_->Screen();
}

TEST_F(FileDialogTest, LongDirectoryNamesCanBeToldApart) {
    for (const char* d : {"daylight_study_variant_a", "daylight_study_variant_b"})
        fs::create_directories(root_ / d);
    Create(0);
    Show();
    Names dirs = ItemTexts(dialog_->directory_list);
    EXPECT_EQ(Names(dirs.end() - 4, dirs.end()),
              Names({"Sub", "daylight_..._variant_a", "daylight_..._variant_b", "other"}));
    // Each is shown whole in its row, and enters its own directory.
    UIW_VT_LIST* list = dialog_->directory_list;
    dialog_->SetCurrent(list);
    kit_->Keys({KEY_END, KEY_UP});
    kit_->Pump();
    EXPECT_TRUE(kit_->ScreenHas("daylight_..._variant_a")) << kit_->Screen();
    EXPECT_TRUE(kit_->ScreenHas("daylight_..._variant_b"));
    kit_->Key(KEY_ENTER);
    kit_->Pump();
    EXPECT_EQ(mv::CurrentDirectory(), Root() + "/daylight_study_variant_b");
}

TEST_F(FileDialogTest, DirectoryRemovedWhileShownIsNotConfirmed) {
    fs::create_directories(root_ / "doomed");
    ASSERT_TRUE(mv::WriteFileAtomic((root_ / "doomed" / "d.dxf").string(), "x"));
    Create(FILE_NO_WILDCARDS | FILE_MUST_EXIST);
    Show();
    dialog_->directory_list->Pick(IndexOfText(dialog_->directory_list, "doomed"));
    kit_->Pump();
    dialog_->name_field->SetText("d.dxf");
    fs::remove_all(root_ / "doomed");
    kit_->Post(FILE_DIALOG_OK);
    kit_->Pump();
    EXPECT_TRUE(owner_->received.empty());
    EXPECT_EQ(dialog_->directory_field->Text(), Root());
    EXPECT_EQ(ItemTexts(dialog_->file_list), Names({"a.dxf", "b.DXF"}));
}

TEST_F(FileDialogTest, EscCancelOptionsAndHelp) {
    Create(0);
    dialog_->help_context = 4;
    Show();
    // Esc in an open list of filters closes the list only.
    dialog_->SetCurrent(dialog_->filter_list);
    dialog_->filter_list->Open();
    kit_->Key(KEY_ESC);
    kit_->Pump();
    EXPECT_FALSE(dialog_->filter_list->IsOpen());
    ASSERT_TRUE(kit_->screen->IsShown(dialog_));
    kit_->Key(KEY_ESC);
    kit_->Pump();
    EXPECT_FALSE(kit_->screen->IsShown(dialog_));
    Show();
    kit_->Post(FILE_DIALOG_CANCEL);
    kit_->Pump();
    EXPECT_FALSE(kit_->screen->IsShown(dialog_));
    EXPECT_TRUE(owner_->received.empty());
    Show();
    dialog_->OptionsButton()->Press();
    kit_->Pump();
    EXPECT_EQ(owner_->received, std::vector<int>({kOptionEvent}));
    // Without validation flags a wildcard name is sent as it is.
    kit_->Post(FILE_DIALOG_OK);
    kit_->Pump();
    EXPECT_EQ(owner_->selected, Names({Root() + "/*.dxf"}));
    Show();
    kit_->Post(FILE_DIALOG_HELP);
    kit_->Pump();
    EXPECT_EQ(kit_->HelpShown(), std::vector<int>({4}));
}

TEST_F(FileDialogTest, FailingDriveShowsDriveErrorWindow) {
    FAKE_DRIVES drives(Root() + "/other");
    SetFileDrives(&drives);
    Create(0);
    Show();
    ASSERT_EQ(ItemTexts(dialog_->drive_list), Names({"/", "x"}));
    EXPECT_EQ(dialog_->drive_list->Item(1)->image, "softDrive");
    std::string during_retry;
    drives.on_select = [&] { during_retry = kit_->Screen(); };
    // Retry fails (the drive is still unreadable), then Cancel.
    dialog_->drive_list->Pick(1);
    kit_->Post(DRIVE_ERROR_RETRY);
    kit_->Post(DRIVE_ERROR_CANCEL);
    kit_->Pump();
    EXPECT_NE(during_retry.find("Drive Error"), std::string::npos) << during_retry;
    EXPECT_NE(during_retry.find("The specified drive \"x\" cannot be read."), std::string::npos);
    EXPECT_NE(during_retry.find("Retry"), std::string::npos);
    EXPECT_EQ(dialog_->drive_list->CurrentIndex(), 0);
    EXPECT_EQ(dialog_->drive_list->Text(), "/");
    EXPECT_EQ(dialog_->Browser().Drive(), 0);
    EXPECT_EQ(mv::CurrentDirectory(), Root());
    EXPECT_FALSE(kit_->ScreenHas("Drive Error"));

    // The disk goes in: Retry completes the change.
    int calls = 0;
    drives.on_select = [&] { drives.readable = ++calls > 1; };
    dialog_->drive_list->Pick(1);
    kit_->Post(DRIVE_ERROR_RETRY);
    kit_->Pump();
    EXPECT_EQ(dialog_->Browser().Drive(), 1);
    EXPECT_EQ(mv::CurrentDirectory(), Root() + "/other");
    EXPECT_EQ(dialog_->directory_field->Text(), Root() + "/other");
    EXPECT_TRUE(ItemTexts(dialog_->file_list).empty());
    // Destroyed while the drives are still there: back to drive "/" and the start.
    DestroyDialog();
    EXPECT_EQ(drives.CurrentDrive(), 0);
    EXPECT_EQ(mv::CurrentDirectory(), Root());
}

TEST_F(FileDialogTest, DestructorReturnsToTheDirectoryOfCreation) {
    fs::create_directories(root_ / "made");
    ASSERT_EQ(::chdir((root_ / "made").c_str()), 0);
    {
        DIRECTORY_SERVICE browsing(owner_, kDxfFilters, "t", 0);
        UI_EVENT go(FILE_DIALOG_DIRECTORY);
        go.text = Root() + "/Sub";
        browsing.HandleEvent(go);
        EXPECT_EQ(mv::CurrentDirectory(), Root() + "/Sub");
    }
    EXPECT_EQ(mv::CurrentDirectory(), Root() + "/made");
    {
        DIRECTORY_SERVICE browsing(owner_, kDxfFilters, "t", 0);
        ASSERT_EQ(::chdir((root_ / "other").c_str()), 0);
        fs::remove(root_ / "made");
    }
    // The directory of creation is gone: the current directory stays.
    EXPECT_EQ(mv::CurrentDirectory(), Root() + "/other");
}

}  // namespace
