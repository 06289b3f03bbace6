// The Radiance shell window, headless on the resource file the build lays
// out, with a stand-in host that records what is shown, asked and run: its
// menu and file dialogs, the enabling of its items, new, open, save, save
// as and close with each answer, the commands without an open file, the
// scene, view and dialog commands and the runs from their events. One test
// runs rad through the window's own host on a stand-in program.
#include "shell/radiance/rif_main_window.h"
#include "shell/daylight/energy_dialogs.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>
#include <string>
#include <vector>

#include "common/paths.h"
#include "common/test_dir.h"
#include "common/textfile.h"
#include "kit/testing.h"
#include "shell/core/file_dialog.h"
#include "shell/core/globals.h"
#include "shell/core/screen_manager.h"
#include "shell/core/startup.h"
#include "shell/core/testing.h"
#include "shell/daylight/daylight_run_fixture.h"
#include "shell/radiance/rif_display_dialogs.h"
#include "shell/radiance/rif_host_stub.h"
#include "shell/radiance/rif_import_dialogs.h"
#include "shell/radiance/rif_orbalix_dialog.h"
#include "shell/radiance/rif_picture_dialogs.h"
#include "shell/radiance/rif_sky_dialogs.h"
#include "shell/radiance/rif_start_program_dialogs.h"
#include "shell/radiance/rif_test_util.h"
#include "shell/radiance/rif_used_files_dialog.h"
#include "shell/radiance/rif_view_dialog.h"

namespace {

using rif_test::Bytes;
using rif_test::Fixture;

class RifWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetShellGlobals();
        old_dir_ = mv::CurrentDirectory();
        ASSERT_EQ(chdir(tmp_.path().c_str()), 0);
        dir_ = tmp_.path();
        start_dir = dir_;
        kit_ = std::make_unique<UI_TEST_KIT>(ShellResources());
        ASSERT_TRUE(kit_->storage->Ok()) << kit_->storage->ErrorMessage();
        help_display = kit_->help.get();
        window_ = new RIF_MAIN_WINDOW();
        window_->host = &host_;
        kit_->screen->InsertChild(window_);
        kit_->Pump();
    }
    void TearDown() override {
        if (IsOnScreen(window_)) kit_->screen->RemoveChild(window_);
        delete window_;
        kit_.reset();
        help_display = nullptr;
        ASSERT_EQ(chdir(old_dir_.c_str()), 0);
        ResetShellGlobals();
    }

    void Send(int event) {
        window_->HandleEvent(UI_EVENT(event));
        kit_->Pump();
    }
    // The top window's answer (a dialog's OK or Cancel, a file dialog's OK).
    void Post(int event) {
        kit_->Post(UI_EVENT(event));
        kit_->Pump();
    }
    void Choose(DIRECTORY_SERVICE* dialog, const std::string& name) {
        ASSERT_TRUE(IsOnScreen(dialog));
        kit_->SetText(FILE_NAME_FIELD, name, dialog);
        Post(FILE_DIALOG_OK);
    }
    std::string At(const std::string& name) const { return mv::JoinPath(dir_, name); }
    std::string Copy(const std::string& fixture, const std::string& name) {
        EXPECT_TRUE(mv::WriteFileAtomic(At(name), Bytes(Fixture(fixture))));
        return At(name);
    }
    void Open(const std::string& name) {
        Send(RIF_OPEN_FILE);
        Choose(window_->control_file_dialog, name);
    }
    bool Enabled(const std::string& id) {
        UI_WINDOW_OBJECT* item = window_->Find(id);
        EXPECT_NE(item, nullptr) << id;
        return item && !(item->flags & OF_NOT_SELECTABLE);
    }
    int ListCount(UIW_VT_LIST* list) { return list ? list->Count() : -1; }
    RIF_RECORD& Record() { return *window_->document.record; }

    std::string old_dir_;
    mv::TestDir tmp_{"/tmp/mvrifwin"};
    std::string dir_;
    rif_test::STUB_HOST host_;
    std::unique_ptr<UI_TEST_KIT> kit_;
    RIF_MAIN_WINDOW* window_ = nullptr;
};

TEST_F(RifWindowTest, BuiltWithItsMenuFileDialogsAndHelp) {
    EXPECT_TRUE(window_->LoadedFromStorage());
    EXPECT_TRUE(window_->advanced_flags & AF_KEEP_OBJECT);
    EXPECT_EQ(window_->Title(), "RADIANCE/ORBALIX");
    EXPECT_TRUE(kit_->Messages().empty());
    ASSERT_NE(window_->scene_list, nullptr);
    ASSERT_NE(window_->view_list, nullptr);

    struct Item {
        const char* id;
        int event;
        int help;
    };
    const std::vector<Item> items = {
        {"RIF_OPT_NEW", 15001, 23},
        {"RIF_OPT_OPEN", 15002, 24},
        {"RIF_OPT_SAVE", 15003, 25},
        {"RIF_OPT_SAVE_AS", 15004, 26},
        {"RIF_OPT_CLOSE", 15005, 27},
        {"RIF_OPT_DOS", 15060, 28},
        {"RIF_OPT_IMPORT", 15030, 29},
        {"RIF_OPT_EXIT", 15006, 30},
        {"RIF_OPT_ADD_SCENE", 15101, 31},
        {"RIF_OPT_EDIT_SCENE", 15120, 32},
        {"RIF_OPT_VIEW_SCENE", 15121, 34},
        {"RIF_OPT_SHOW_BBOX", 15122, 35},
        {"RIF_OPT_TRAFO_SCENE", 15123, 33},
        {"RIF_OPT_DELETE_SCENE", 15102, 36},
        {"RIF_OPT_ADD_VIEW", 15103, 37},
        {"RIF_OPT_EDIT_VIEW", 15104, 38},
        {"RIF_OPT_DELETE_VIEW", 15105, 39},
        {"RIF_OPT_USED_FILES", 15106, 40},
        {"RIF_OPT_PICTURE", 15107, 41},
        {"RIF_OPT_ADDITIONAL_OPTIONS", 15111, 42},
        {"RIF_OPT_RAD_START", 15201, 44},
        {"RIF_OPT_START_ORBALIX", 15263, 45},
        {"RIF_OPT_DISPLAY_PICTURE", 15204, 46},
        {"RIF_OPT_RUN_DAYFACT", 15210, 47},
        {"RIF_OPT_RUN_FALSECOLOR", 15211, 48},
        {"RIF_OPT_RUN_EDITOR", 15221, 49},
        {"RIF_ADD_SCENE_BUTTON", 15101, 31},
        {"RIF_FILE_SAVE_BUTTON", 15003, 25},
        {"RIF_START_RAD_BUTTON", 15201, 44},
        {"RIF_DELETE_SCENE_BUTTON", 15102, 36},
        {"RIF_START_ORBALIX_BUTTON", 15263, 45},
    };
    for (const Item& item : items) {
        UI_WINDOW_OBJECT* object = window_->Find(item.id);
        ASSERT_NE(object, nullptr) << item.id;
        EXPECT_EQ(object->value, item.event) << item.id;
        EXPECT_EQ(object->help_context, item.help) << item.id;
        EXPECT_NE(kit_->help->Topic(item.help), nullptr) << item.id;
    }
    ASSERT_NE(kit_->help->Topic(RIF_HELP_GENERAL_TOPIC), nullptr);
    Send(RIF_HELP_GENERAL);
    Send(RIF_HELP_INDEX);
    EXPECT_EQ(kit_->HelpShown(), (std::vector<int>{RIF_HELP_GENERAL_TOPIC, 0}));

    struct FileDialog {
        DIRECTORY_SERVICE* dialog;
        const char* title;
        uint16_t flags;
        std::vector<std::string> patterns;
    };
    const uint16_t must = FILE_NO_WILDCARDS | FILE_MUST_EXIST;
    const std::vector<FileDialog> dialogs = {
        {window_->add_scene_dialog, "Add RADIANCE Scene File", must, {"*.rad"}},
        {window_->control_file_dialog, "Open RADIANCE Control File", 0, {"*.rif"}},
        {window_->picture_dialog, "Load RADIANCE Picture File", must, {"*.pic"}},
        {window_->cad_model_dialog, "Import QUORVEL Model", must, {"*.mod"}},
        {window_->dxf_model_dialog, "Import 3D-DXF Model", must, {"*.dxf"}},
        {window_->luminaire_dialog, "Import Luminaire Data File", must, {"*.ies", "*.ldt"}},
    };
    for (const FileDialog& d : dialogs) {
        ASSERT_NE(d.dialog, nullptr) << d.title;
        EXPECT_EQ(d.dialog->Title(), d.title);
        EXPECT_EQ(d.dialog->dialog_flags, d.flags) << d.title;
        std::vector<std::string> patterns;
        for (const auto& f : d.dialog->Browser().Filters()) patterns.push_back(f.pattern);
        std::vector<std::string> expected = d.patterns;
        expected.push_back("*.*");
        EXPECT_EQ(patterns, expected) << d.title;
    }
    EXPECT_EQ(window_->cad_model_dialog->help_context, 49);
    EXPECT_EQ(window_->dxf_model_dialog->help_context, 58);
    EXPECT_EQ(window_->luminaire_dialog->help_context, 51);
    EXPECT_EQ(window_->picture_dialog->ok_button->Text(), "&Start");
    EXPECT_EQ(window_->add_scene_dialog->OptionsButton()->Text(), "&Info...");
}

// Every command that needs an open file does nothing without one; the items
// follow the open file, its scenes, views and energy link.
TEST_F(RifWindowTest, EnablingAndCommandsWithoutAnOpenFile) {
    for (const char* id :
         {"RIF_OPT_CLOSE", "RIF_OPT_SAVE", "RIF_OPT_SAVE_AS", "RIF_ADD_SCENE_BUTTON",
          "RIF_FILE_SAVE_BUTTON", "RIF_START_RAD_BUTTON", "RIF_OPT_EDIT", "RIF_QUALITY_CBOX",
          "RIF_OPT_RAD_START", "ID_RIF_DESCRIPTION", "RIF_OPT_DELETE_SCENE", "RIF_OPT_EDIT_VIEW",
          "RIF_OPT_ORBALIX_OPTIONS", "RIF_START_ORBALIX_BUTTON"})
        EXPECT_FALSE(Enabled(id)) << id;
    EXPECT_TRUE(Enabled("RIF_OPT_NEW"));
    EXPECT_TRUE(Enabled("RIF_OPT_OPEN"));

    for (int event : {RIF_SAVE_FILE,
                      RIF_SAVE_FILE_AS,
                      RIF_CLOSE_FILE,
                      RIF_ADD_SCENE,
                      RIF_DELETE_SCENE,
                      RIF_ADD_VIEW,
                      RIF_EDIT_VIEW,
                      RIF_USED_FILES,
                      RIF_PICTURE_OPTIONS,
                      RIF_SKY,
                      RIF_SITE,
                      RIF_LIGHTING_SYSTEM,
                      RIF_OCCUPANCY,
                      RIF_START_RAD,
                      RIF_START_ORBALIX,
                      RIF_TRANSFORM_SCENE,
                      RIF_CAD_IMPORT,
                      RIF_DXF_IMPORT,
                      RIF_IMPORT_LUMINAIRE,
                      RIF_SCENE_UP,
                      RIF_EDIT_SCENE}) {
        Send(event);
        EXPECT_EQ(kit_->screen->TopWindow(), window_) << event;
    }
    EXPECT_TRUE(host_.runs.empty());
    EXPECT_TRUE(host_.shown.empty());
    EXPECT_EQ(window_->document.file_open, 0);

    // A plain file with scenes and views, then one with an energy link.
    Open(Copy("rad_style.rif", "office.rif"));
    for (const char* id : {"RIF_OPT_CLOSE", "RIF_OPT_SAVE", "RIF_OPT_RAD_START",
                           "RIF_OPT_DELETE_SCENE", "RIF_DELETE_SCENE_BUTTON", "RIF_OPT_EDIT_VIEW",
                           "RIF_OPT_DELETE_VIEW", "RIF_OPT_IMPORT_LUMINAIRE"})
        EXPECT_TRUE(Enabled(id)) << id;
    EXPECT_FALSE(Enabled("RIF_OPT_START_ORBALIX"));
    Open(Copy("converted.rif", "link.rif"));
    EXPECT_TRUE(Enabled("RIF_OPT_START_ORBALIX"));
    EXPECT_TRUE(Enabled("RIF_OPT_ORBALIX_OPTIONS"));
    EXPECT_FALSE(Enabled("RIF_OPT_IMPORT_LUMINAIRE"));
}

TEST_F(RifWindowTest, OpenShowsTheFileAndAFailedOpenLeavesItClosed) {
    const std::string office = Copy("rad_style.rif", "office.rif");
    Open(office);
    EXPECT_EQ(window_->Title(), "RADIANCE/ORBALIX - " + office);
    EXPECT_EQ(ListCount(window_->scene_list), 4);
    EXPECT_EQ(ListCount(window_->view_list), 3);
    EXPECT_EQ(kit_->GetText("ID_RIF_DESCRIPTION", window_),
              "# A daylit office, written the way rad's own examples are.\n"
              "# The scene files, the sky first:\n");
    EXPECT_EQ(kit_->ListIndex("RIF_QUALITY_CBOX", window_), 1);
    EXPECT_EQ(kit_->ListIndex("RIF_VARIABILITY_CBOX", window_), 2);
    EXPECT_EQ(kit_->ListIndex("RIF_DETAIL_CBOX", window_), 0);
    EXPECT_EQ(window_->document.modified, 0);

    // A file that cannot be read: reported, and nothing is open afterwards.
    Open(At("missing.rif"));
    EXPECT_EQ(host_.shown.back(), "Error: Error reading file " + At("missing.rif"));
    EXPECT_EQ(window_->document.file_open, 0);
    EXPECT_EQ(window_->document.record, nullptr);
    EXPECT_EQ(window_->Title(), "RADIANCE/ORBALIX");
    EXPECT_EQ(ListCount(window_->scene_list), 0);
    EXPECT_EQ(kit_->GetText("ID_RIF_DESCRIPTION", window_), "");
    EXPECT_FALSE(Enabled("RIF_OPT_SAVE"));
    EXPECT_FALSE(Enabled("RIF_OPT_RAD_START"));
}

TEST_F(RifWindowTest, NewSaveAsAndSave) {
    Send(RIF_NEW_FILE);
    EXPECT_EQ(window_->Title(), "RADIANCE/ORBALIX - New File");
    EXPECT_EQ(window_->document.modified, 1);
    EXPECT_TRUE(Enabled("RIF_OPT_SAVE"));
    EXPECT_FALSE(Enabled("RIF_OPT_RAD_START"));  // no scene yet

    // Save on "New File" asks for a name.
    Send(RIF_SAVE_FILE);
    ASSERT_TRUE(IsOnScreen(window_->control_file_dialog));
    EXPECT_EQ(window_->control_file_dialog->Title(), "Save RADIANCE Control File");
    EXPECT_EQ(window_->control_file_dialog->dialog_flags, FILE_NO_WILDCARDS);
    Choose(window_->control_file_dialog, At("new.rif"));
    EXPECT_FALSE(IsOnScreen(window_->control_file_dialog));
    EXPECT_EQ(window_->Title(), "RADIANCE/ORBALIX - " + At("new.rif"));
    EXPECT_EQ(window_->document.modified, 0);
    rif_test::ExpectRadAccepts(Bytes(At("new.rif")));

    // An edit of a box marks it changed; Save writes it under its name.
    kit_->SetText("ID_RIF_DESCRIPTION", "# the new room\n", window_);
    Send(RIF_SAVE_FILE);
    EXPECT_EQ(window_->document.modified, 0);
    EXPECT_NE(Bytes(At("new.rif")).find("# the new room"), std::string::npos);
    rif_test::ExpectRadAccepts(Bytes(At("new.rif")));

    // The open dialog is titled for opening again.
    Send(RIF_OPEN_FILE);
    EXPECT_EQ(window_->control_file_dialog->Title(), "Open RADIANCE Control File");
    EXPECT_EQ(window_->control_file_dialog->dialog_flags, 0);
}

// Close asks on a changed file: Yes saves a named one and closes, No closes
// without saving, Cancel keeps it; Yes on "New File" shows Save As.
TEST_F(RifWindowTest, CloseWithEachAnswer) {
    const std::string office = Copy("rad_style.rif", "office.rif");
    const std::string before = Bytes(office);
    struct Case {
        int answer;
        bool closed;
        bool written;
    };
    for (const Case& c : {Case{ANSWER_NO, true, false}, Case{ANSWER_CANCEL, false, false},
                          Case{ANSWER_YES, true, true}}) {
        ASSERT_TRUE(mv::WriteFileAtomic(office, before));
        Open(office);
        Send(RIF_DELETE_SCENE);
        EXPECT_EQ(window_->document.modified, 1);
        host_.questions.clear();
        host_.answers = {c.answer};
        Send(RIF_CLOSE_FILE);
        EXPECT_EQ(host_.questions,
                  (std::vector<std::string>{"Save File?: Current file has been changed.\n"
                                            "Do you want to save it?"}))
            << c.answer;
        EXPECT_EQ(window_->document.file_open, c.closed ? 0 : 1) << c.answer;
        EXPECT_EQ(Bytes(office) != before, c.written) << c.answer;
        if (!c.closed) Send(RIF_CLOSE_FILE);  // Cancel again: still open
        EXPECT_EQ(window_->document.file_open, c.closed ? 0 : 1) << c.answer;
        window_->document.Close();
    }

    Send(RIF_NEW_FILE);
    host_.answers = {ANSWER_YES};
    Send(RIF_CLOSE_FILE);
    EXPECT_EQ(window_->document.file_open, 1);
    EXPECT_TRUE(IsOnScreen(window_->control_file_dialog));
    EXPECT_EQ(window_->control_file_dialog->Title(), "Save RADIANCE Control File");
}

// An edit of a quality box or of the description marks the file changed:
// closing asks, and Yes writes the edit.
TEST_F(RifWindowTest, BoxAndDescriptionEditsAreAskedForOnClose) {
    const std::string office = Copy("rad_style.rif", "office.rif");
    Open(office);
    SetListIndex(window_, 2, "RIF_DETAIL_CBOX");
    host_.answers = {ANSWER_YES};
    Send(RIF_CLOSE_FILE);
    EXPECT_EQ(host_.questions.size(), 1u);
    EXPECT_EQ(window_->document.file_open, 0);
    EXPECT_NE(Bytes(office).find("DETAIL= HIGH"), std::string::npos) << Bytes(office);

    Open(office);
    kit_->SetText("ID_RIF_DESCRIPTION", "# another office\n", window_);
    host_.answers = {ANSWER_CANCEL};
    Send(RIF_CLOSE_FILE);
    EXPECT_EQ(host_.questions.size(), 2u);
    EXPECT_EQ(window_->document.file_open, 1);
}

// New and Open ask before they drop a changed file and stop on Cancel; the
// shell's leaving asks too.
TEST_F(RifWindowTest, NewOpenAndLeavingAskAndStopOnCancel) {
    const std::string office = Copy("rad_style.rif", "office.rif");
    Open(office);
    Send(RIF_DELETE_SCENE);
    host_.answers = {ANSWER_CANCEL, ANSWER_CANCEL};
    Send(RIF_NEW_FILE);
    EXPECT_EQ(window_->document.file_name, office);
    Send(RIF_OPEN_FILE);
    EXPECT_FALSE(IsOnScreen(window_->control_file_dialog));
    EXPECT_EQ(window_->document.file_name, office);
    EXPECT_EQ(host_.questions.size(), 2u);

    // A CAD import into a new file asks too.
    host_.answers = {ANSWER_CANCEL};
    Send(RIF_CAD_IMPORT_NEW);
    EXPECT_FALSE(IsOnScreen(window_->cad_model_dialog));
    EXPECT_EQ(host_.questions.size(), 3u);

    host_.answers = {ANSWER_NO};
    Send(RIF_NEW_FILE);
    EXPECT_EQ(window_->document.file_name, "New File");

    host_.answers = {ANSWER_NO};
    window_->HandleEvent(UI_EVENT(EVENT_CLOSE));
    EXPECT_EQ(host_.questions.size(), 5u);
    EXPECT_EQ(window_->document.file_open, 0);

    // Return to the main menu: the screen manager closes the window, which
    // asks first.
    Send(RIF_NEW_FILE);
    host_.answers = {ANSWER_NO};
    Send(RIF_EXIT);
    EXPECT_EQ(host_.questions.size(), 6u);
    EXPECT_EQ(window_->document.file_open, 0);
    EXPECT_FALSE(IsOnScreen(window_));
}

// Scenes: added after the transform offer, moved, deleted; a failed xform
// adds nothing; the items follow the scene count.
TEST_F(RifWindowTest, SceneCommands) {
    Send(RIF_NEW_FILE);
    ASSERT_TRUE(mv::WriteFileAtomic(At("a b.rad"), "void plastic p 0 0 5 .5 .5 .5 0 0\n"));
    ASSERT_TRUE(mv::WriteFileAtomic(At("c.rad"), "\n"));

    host_.answers = {ANSWER_NO};
    Send(RIF_ADD_SCENE);
    Choose(window_->add_scene_dialog, At("a b.rad"));
    EXPECT_EQ(Record().scene_count(), 1);
    EXPECT_EQ(Record().Scene(0)->name, At("a b.rad"));
    EXPECT_EQ(ListCount(window_->scene_list), 1);
    EXPECT_TRUE(Enabled("RIF_OPT_RAD_START"));
    EXPECT_TRUE(Enabled("RIF_OPT_DELETE_SCENE"));

    // Yes, with an output file, and xform fails: nothing is added.
    host_.answers = {ANSWER_YES};
    host_.options = {{"-rz 90", At("turned.rad")}};
    host_.Fails("xform", 1, "xform: bad option\n");
    Send(RIF_ADD_SCENE);
    Choose(window_->add_scene_dialog, At("c.rad"));
    EXPECT_EQ(Record().scene_count(), 1);
    ASSERT_EQ(host_.runs.size(), 1u);
    EXPECT_EQ(host_.runs[0].args, (std::vector<std::string>{"-rz", "90", At("c.rad")}));

    // xform that works: the transformed file is the scene.
    host_.results.clear();
    host_.answers = {ANSWER_YES};
    host_.options = {{"-t 1 0 0", At("moved.rad")}};
    host_.Writes("xform", "# moved\n");
    Send(RIF_ADD_SCENE);
    Choose(window_->add_scene_dialog, At("c.rad"));
    ASSERT_EQ(Record().scene_count(), 2);
    EXPECT_EQ(Record().Scene(1)->name, At("moved.rad"));
    EXPECT_EQ(Bytes(At("moved.rad")), "# moved\n");

    // The current scene goes up, then both are deleted.
    window_->scene_list->SetCurrentIndex(1);
    Send(RIF_SCENE_UP);
    EXPECT_EQ(Record().Scene(0)->name, At("moved.rad"));
    Send(RIF_DELETE_SCENE);
    Send(RIF_DELETE_SCENE);
    EXPECT_EQ(Record().scene_count(), 0);
    EXPECT_FALSE(Enabled("RIF_OPT_RAD_START"));
    EXPECT_FALSE(Enabled("RIF_OPT_DELETE_SCENE"));
}

// The dialogs' returns store into the record and mark the file changed,
// the site and energy dialogs too.
TEST_F(RifWindowTest, EnergyDialogsShowAndStoreTheControlFilesRecord) {
    Open(Copy("rad_style.rif", "office.rif"));
    Record().taskillum = 300.0f;
    Send(RIF_LIGHTING_SYSTEM);
    ASSERT_TRUE(IsOnScreen(window_->lighting_system_dialog));
    EXPECT_EQ(kit_->GetText("ID_TASK_ILLUMINANCE", window_->lighting_system_dialog), "300.0");
    kit_->SetText("ID_TASK_ILLUMINANCE", "450", window_->lighting_system_dialog);
    Post(DIALOG_OK);
    EXPECT_TRUE(kit_->Messages().empty());
    EXPECT_FALSE(IsOnScreen(window_->lighting_system_dialog));
    EXPECT_FLOAT_EQ(Record().taskillum, 450.0f);
    EXPECT_EQ(window_->document.modified, 1);
    // A control file leaves an empty sunshine or holiday file out: OK takes it.
    EXPECT_EQ(Record().sunshine_file, "");
    Send(RIF_OCCUPANCY);
    ASSERT_TRUE(IsOnScreen(window_->occupancy_dialog));
    Post(DIALOG_OK);
    EXPECT_FALSE(IsOnScreen(window_->occupancy_dialog));
    EXPECT_TRUE(kit_->Messages().empty());
}

TEST_F(RifWindowTest, AFileRemovedInTheUsedFilesDialogMarksTheFileChangedAlsoOnCancel) {
    Open(Copy("rad_style.rif", "office.rif"));
    ASSERT_EQ(Record().material_count(), 1);
    Send(RIF_USED_FILES);
    ASSERT_TRUE(IsOnScreen(window_->used_files_dialog));
    window_->used_files_dialog->HandleEvent(UI_EVENT(RIF_REMOVE_MATERIAL));
    kit_->Pump();
    Post(DIALOG_CANCEL);
    EXPECT_FALSE(IsOnScreen(window_->used_files_dialog));
    EXPECT_EQ(Record().material_count(), 0);
    EXPECT_EQ(window_->document.modified, 1);  // closing asks
}

TEST_F(RifWindowTest, DialogReturnsMarkTheFileChanged) {
    const std::string office = Copy("rad_style.rif", "office.rif");
    struct Case {
        int event;
        UI_WINDOW_OBJECT* dialog;
    };
    const std::vector<Case> cases = {
        {RIF_USED_FILES, window_->used_files_dialog},
        {RIF_PICTURE_OPTIONS, window_->picture_options_dialog},
        {RIF_ADDITIONAL_OPTIONS, window_->additional_dialog},
        {RIF_SITE, window_->site_dialog},
        {RIF_LIGHTING_SYSTEM, window_->lighting_system_dialog},
        {RIF_OCCUPANCY, window_->occupancy_dialog},
        {RIF_EDIT_VIEW, window_->view_dialog},
    };
    for (const Case& c : cases) {
        host_.answers = {ANSWER_NO};  // the last case's change is dropped
        Open(office);
        EXPECT_EQ(window_->document.modified, 0) << c.event;
        Send(c.event);
        ASSERT_TRUE(IsOnScreen(c.dialog)) << c.event;
        Post(DIALOG_CANCEL);  // Cancel changes nothing
        EXPECT_FALSE(IsOnScreen(c.dialog)) << c.event;
        EXPECT_EQ(window_->document.modified, 0) << c.event;
        Send(c.event);
        Post(DIALOG_OK);
        EXPECT_FALSE(IsOnScreen(c.dialog)) << c.event;
        EXPECT_EQ(window_->document.modified, 1) << c.event;
    }

    // A new view from the dialog's values.
    Send(RIF_ADD_VIEW);
    ASSERT_TRUE(IsOnScreen(window_->view_dialog));
    Post(DIALOG_OK);
    EXPECT_EQ(Record().view_count(), 4);
    EXPECT_EQ(ListCount(window_->view_list), 4);
    window_->view_list->SetCurrentIndex(0);
    Send(RIF_DELETE_VIEW);
    EXPECT_EQ(Record().view_count(), 3);
}

// gensky writes the sky file, which becomes a scene; a failed or refused
// run adds nothing.
TEST_F(RifWindowTest, SkyAddsItsSceneOnlyWhenGenskyWorked) {
    Send(RIF_NEW_FILE);
    Send(RIF_SKY);
    Post(DIALOG_OK);  // no output file: the dialog stays
    EXPECT_TRUE(IsOnScreen(window_->sky_dialog));
    ASSERT_FALSE(kit_->Messages().empty());
    EXPECT_EQ(kit_->Messages().back().text,
              "Output filename is empty.\nPlease enter a valid filename");
    Post(DIALOG_CANCEL);
    EXPECT_EQ(Record().scene_count(), 0);
    EXPECT_TRUE(host_.runs.empty());

    window_->sky_dialog->sky_file = At("my sky.rad");
    host_.Fails("gensky", 1, "gensky: bad month\n");
    Send(RIF_SKY);
    Post(DIALOG_OK);
    EXPECT_EQ(Record().scene_count(), 0);
    EXPECT_FALSE(mv::FileExists(At("my sky.rad")));

    host_.results.clear();
    host_.Writes("gensky", "# sky\n");
    Send(RIF_SKY);
    Post(DIALOG_OK);
    ASSERT_EQ(Record().scene_count(), 1);
    EXPECT_EQ(Record().Scene(0)->name, At("my sky.rad"));
    ASSERT_EQ(host_.runs.size(), 2u);
    EXPECT_EQ(host_.runs[1].program, "gensky");
    EXPECT_EQ(host_.runs[1].stdout_path.empty(), false);
    EXPECT_EQ(host_.runs[1].args,
              (std::vector<std::string>{"1", "15", "12.0", "-o", "-6.0", "-a", "46.5", "-m",
                                        "-15.0", "-g", "0.30", "-c"}));
    EXPECT_EQ(Bytes(At("my sky.rad")), "# sky\n");
}

// rad on a changed file saves it first; a failed save keeps it changed and
// runs nothing; a file never named goes to Save As first.
TEST_F(RifWindowTest, RadSavesFirstAndAFailedSaveStopsIt) {
    ASSERT_EQ(mkdir(At("d").c_str(), 0755), 0);
    const std::string office = mv::JoinPath(At("d"), "office.rif");
    ASSERT_TRUE(mv::WriteFileAtomic(office, Bytes(Fixture("rad_style.rif"))));
    Open(office);
    Send(RIF_SCENE_DOWN);
    ASSERT_EQ(window_->document.modified, 1);

    // Its directory is gone: the save fails.
    ASSERT_EQ(unlink(office.c_str()), 0);
    ASSERT_EQ(rmdir(At("d").c_str()), 0);
    Send(RIF_START_RAD);
    EXPECT_FALSE(IsOnScreen(window_->simulation_dialog));
    EXPECT_EQ(window_->document.modified, 1);
    EXPECT_FALSE(host_.shown.empty());
    EXPECT_TRUE(host_.runs.empty());
    ASSERT_EQ(mkdir(At("d").c_str(), 0755), 0);

    Send(RIF_START_RAD);
    EXPECT_EQ(window_->document.modified, 0);
    ASSERT_TRUE(IsOnScreen(window_->simulation_dialog));
    Post(RIF_SIMULATION_OK);
    ASSERT_EQ(host_.runs.size(), 1u);
    EXPECT_EQ(host_.runs[0].program, "rad");
    EXPECT_EQ(host_.runs[0].args, (std::vector<std::string>{"-o", "vga", office}));

    Send(RIF_NEW_FILE);
    host_.answers = {ANSWER_NO};
    Send(RIF_START_RAD);
    EXPECT_TRUE(IsOnScreen(window_->control_file_dialog));
    EXPECT_FALSE(IsOnScreen(window_->simulation_dialog));
}

// The runs from their events: the scene tools on the current scene, the
// editor and a program that is not installed.
TEST_F(RifWindowTest, ToolRunsFromTheirEvents) {
    const std::string office = Copy("rad_style.rif", "office.rif");
    Open(office);
    snprintf(preferences.editor_command, kEditorCommandSize, "%s", "ed -s");
    window_->scene_list->SetCurrentIndex(2);
    const std::string scene = Record().Scene(2)->name;
    Send(RIF_OBJVIEW);
    Send(RIF_GETBBOX);
    Send(RIF_EDIT_SCENE);
    host_.missing = {"dayfact"};
    Send(RIF_DAYFACT);
    ASSERT_EQ(host_.runs.size(), 3u);
    EXPECT_EQ(host_.runs[0].args, (std::vector<std::string>{scene}));
    EXPECT_EQ(host_.runs[1].args, (std::vector<std::string>{scene}));
    EXPECT_EQ(host_.runs[2].program, "ed");
    EXPECT_EQ(host_.runs[2].args, (std::vector<std::string>{"-s", scene}));
    ASSERT_FALSE(host_.shown.empty());
    EXPECT_NE(host_.shown.back().find("dayfact"), std::string::npos);
    EXPECT_NE(host_.shown.back().find("/opt/bin"), std::string::npos);
    EXPECT_EQ(window_->document.modified, 0);
}

// The window's own host runs the installed rad (a stand-in script that
// records its arguments) on the open file.
TEST_F(RifWindowTest, TheScreenHostRunsTheInstalledProgram) {
    daylight_test::SCREEN_HOST_BIN bin;
    bin.SetUp(dir_);
    bin.StandIn("rad", "printf '%s\\n' \"$@\" > rad.args\n");
    window_->host = window_->screen_host();
    const std::string office = Copy("rad_style.rif", "my office.rif");
    Open(office);
    Send(RIF_START_RAD);
    Post(RIF_SIMULATION_OK);
    EXPECT_EQ(mv::SplitLines(Bytes(At("rad.args"))),
              (std::vector<std::string>{"-o", "vga", office}));
    bin.TearDown();
}

}  // namespace
