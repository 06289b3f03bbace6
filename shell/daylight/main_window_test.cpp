// The daylight shell window, headless on the resource file the build lays
// out, with the shell's own host over stand-in programs in the
// installation's bin directory of the test: the menu and its help, the file
// commands with their dialogs and questions, the enabling of the items, each
// run from its event, and what a failure shows and keeps.
#include "shell/daylight/main_window.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/paths.h"
#include "common/radiance_programs.h"
#include "common/textfile.h"
#include "kit/testing.h"
#include "shell/core/file_dialog.h"
#include "shell/core/globals.h"
#include "shell/core/mapping_editor.h"
#include "shell/core/modeller.h"
#include "shell/core/screen_manager.h"
#include "shell/core/startup.h"
#include "shell/core/testing.h"
#include "shell/daylight/cad_import.h"
#include "shell/daylight/cad_options_dialog.h"
#include "shell/daylight/daylight_run_fixture.h"
#include "shell/daylight/daylight_test_util.h"
#include "shell/daylight/energy_dialogs.h"
#include "shell/daylight/general_parameters_dialog.h"
#include "shell/daylight/input_plot_dialogs.h"
#include "shell/daylight/link_runs.h"
#include "shell/daylight/materials_dialogs.h"
#include "shell/daylight/model_file.h"
#include "shell/daylight/output_plot_dialogs.h"
#include "shell/daylight/runs.h"
#include "shell/daylight/simple_model_dialog.h"
#include "shell/daylight/site_dialog.h"
#include "shell/daylight/sum_files_dialog.h"
#include "shell/daylight/window_dialogs.h"

namespace {

using daylight_test::Bytes;
using daylight_test::Fixture;
using daylight_test::Room;

// The energy-link settings of a link file below its model line.
const char kLinkSettings[] =
    "sun.ssp\nunnamed\n1\n500\n350\n43\n1.4\n1\n6\n5\n8\n17\n1\n0\n0\n1\n1\n3 1\n4\n5\n6\n";

class KvWindowTest : public daylight_test::RunDirTest {
protected:
    void SetUp() override {
        ResetShellGlobals();
        RunDirTest::SetUp();
        bin_.SetUp(dir_);
        start_dir = dir_;
        kit_ = std::make_unique<UI_TEST_KIT>(ShellResources());
        ASSERT_TRUE(kit_->storage->Ok()) << kit_->storage->ErrorMessage();
        help_display = kit_->help.get();
        window_ = new KV_MAIN_WINDOW();
        kit_->screen->InsertChild(window_);
        kit_->Pump();
    }
    void TearDown() override {
        if (IsOnScreen(window_)) kit_->screen->RemoveChild(window_);
        delete window_;
        kit_.reset();
        help_display = nullptr;
        bin_.TearDown();
        RunDirTest::TearDown();
        ResetShellGlobals();
    }

    // A program event to the window, as its menu and buttons send it.
    void Send(int event) {
        window_->HandleEvent(UI_EVENT(event));
        kit_->Pump();
    }
    // The top window's answer to a program event (a dialog's OK or Cancel,
    // a file dialog's buttons and browsing).
    void Post(int event, const std::string& text = "") {
        UI_EVENT e(event);
        e.text = text;
        kit_->Post(e);
        kit_->Pump();
    }
    // The file dialog on the screen takes `name` and OK.
    void Choose(DIRECTORY_SERVICE* dialog, const std::string& name) {
        ASSERT_TRUE(IsOnScreen(dialog));
        kit_->SetText(FILE_NAME_FIELD, name, dialog);
        Post(FILE_DIALOG_OK);
    }
    // Opens a model or link file of the test directory by the file command.
    void Open(const std::string& name) {
        Send(KV_OPEN_MODEL);
        Choose(window_->in_dialog, name);
    }
    std::string At(const std::string& name) const { return mv::JoinPath(dir_, name); }
    // A link file `name`.scr naming the model file `model`.
    std::string LinkFile(const std::string& name, const std::string& model) {
        const std::string path = At(name + ".scr");
        EXPECT_TRUE(mv::WriteTextFileAtomic(
            path, "[QXA_VERSION_2.0]\n" + At(model) + "\n" + kLinkSettings));
        return path;
    }
    bool Enabled(const std::string& id) {
        UI_WINDOW_OBJECT* item = window_->Find(id);
        EXPECT_NE(item, nullptr) << id;
        return item && !(item->flags & OF_NOT_SELECTABLE);
    }
    // "Title: text" of the message boxes and questions since the last call.
    std::vector<std::string> Shown() {
        std::vector<std::string> shown;
        for (const UI_MESSAGE_RECORD& m : kit_->Messages())
            shown.push_back(m.title + ": " + m.text);
        kit_->ClearMessages();
        return shown;
    }
    // A stand-in program that writes its arguments, one a line, to <name>.args.
    void Recorder(const std::string& name, const std::string& more = "") {
        bin_.StandIn(name, "printf '%s\\n' \"$@\" > " + name + ".args\n" + more);
    }
    std::vector<std::string> Args(const std::string& name) {
        return mv::SplitLines(Bytes(name + ".args"));
    }
    KV_MODEL_RECORD& Model() { return *window_->Document().model; }

    daylight_test::SCREEN_HOST_BIN bin_;
    std::unique_ptr<UI_TEST_KIT> kit_;
    KV_MAIN_WINDOW* window_ = nullptr;
};

TEST_F(KvWindowTest, BuiltWithItsMenuFileDialogsAndHelp) {
    EXPECT_TRUE(window_->LoadedFromStorage());
    EXPECT_TRUE(window_->advanced_flags & AF_KEEP_OBJECT);
    EXPECT_EQ(window_->Title(), "KELVORANT/TAMBREXOL");
    EXPECT_EQ(window_->caption, "KELVORANT/TAMBREXOL");
    EXPECT_TRUE(kit_->Messages().empty());

    struct Item {
        const char* id;
        int event;
        int help;
        const char* text;  // the title of its help topic
    };
    const std::vector<Item> items = {
        {"KV_OPT_NEW_SIMPLE", 10001, 16, "Create a new simple model input file"},
        {"KV_OPT_NEW_CAD_MODEL", 10002, 17, "Create a new CAD input model for Kelvorant"},
        {"KV_OPT_OPEN_MODEL", 10003, 18, "Open an existing input file for Kelvorant"},
        {"KV_OPT_SAVE_MODEL", 10004, 19, "Save model to disk"},
        {"KV_OPT_SAVE_MODEL_AS", 10005, 20, "Save model to disk with a different filename"},
        {"KV_OPT_CLOSE_MODEL", 10006, 21, "Close model currently open"},
        {"KV_OPT_EXIT", 10009, 22, "Return to MIRTOVA main menu"},
        {"KV_OPT_IMPORT_CAD_MODEL", 10007, 0, nullptr},
        {"KV_OPT_SAVE_PARAMETERS_AS", 10014, 0, nullptr},
        {"KV_OPT_EDIT_GEOMETRY", 10102, 0, nullptr},
        {"KV_OPT_EDIT_CAD_GEOMETRY", 10103, 0, nullptr},
        {"KV_OPT_EDIT_MATERIALS", 10104, 0, nullptr},
        {"KV_OPT_EDIT_MAPPING", 10104, 0, nullptr},
        {"KV_OPT_EDIT_LUMINAIRES", 10105, 0, nullptr},
        {"KV_OPT_EDIT_LIGHTING_SYS", 10108, 0, nullptr},
        {"KV_OPT_EDIT_OCCUPANCY", 10109, 0, nullptr},
        {"KV_OPT_VIEW_OUTPUT", 10202, 0, nullptr},
        {"KV_OPT_VIEW_OUTPUT_OPTIONS", 10204, 0, nullptr},
        {"KV_OPT_VISUALIZATION", 10221, 0, nullptr},
        {"KV_OPT_RUN_KELVO", 10301, 0, nullptr},
        {"KV_OPT_RUN_TMBRX", 10302, 0, nullptr},
        {"KV_SAVE_FILE_BUTTON", 10004, 19, nullptr},
        {"KV_INPUT_PLOT_BUTTON", 10201, 0, nullptr},
        {"KV_RUN_KELVO_BUTTON", 10301, 0, nullptr},
        {"KV_OUTPUT_PLOT_BUTTON", 10202, 0, nullptr},
    };
    for (const Item& item : items) {
        UI_WINDOW_OBJECT* object = window_->Find(item.id);
        ASSERT_NE(object, nullptr) << item.id;
        EXPECT_EQ(object->value, item.event) << item.id;
        EXPECT_EQ(object->help_context, item.help) << item.id;
        if (!item.text) continue;
        const UI_HELP_TOPIC* topic = kit_->help->Topic(item.help);
        ASSERT_NE(topic, nullptr) << item.id;
        EXPECT_EQ(topic->title, item.text) << item.id;
    }
    ASSERT_NE(kit_->help->Topic(KV_HELP_GENERAL_TOPIC), nullptr);

    struct FileDialog {
        DIRECTORY_SERVICE* dialog;
        const char* title;
        uint16_t flags;
        std::vector<std::string> patterns;
    };
    const std::vector<FileDialog> dialogs = {
        {window_->in_dialog, "Open Kelvorant Input File", 0, {"*.in", "*.scr", "*.*"}},
        {window_->def_dialog, "Save Kelvorant/Tambrexol Parameters File", 0, {"*.def", "*.*"}},
        {window_->sum_dialog, "Select Tambrexol Output File", 0, {"*.sum", "*.*"}},
        {window_->cad_dialog,
         "Import CAD Model",
         FILE_NO_WILDCARDS | FILE_MUST_EXIST,
         {"*.mod", "*.*"}},
    };
    for (const FileDialog& d : dialogs) {
        ASSERT_NE(d.dialog, nullptr) << d.title;
        EXPECT_EQ(d.dialog->Title(), d.title);
        EXPECT_EQ(d.dialog->dialog_flags, d.flags) << d.title;
        std::vector<std::string> patterns;
        for (const auto& f : d.dialog->Browser().Filters()) patterns.push_back(f.pattern);
        EXPECT_EQ(patterns, d.patterns) << d.title;
    }
    EXPECT_EQ(window_->cad_dialog->ok_button->Text(), "&Start");
    ASSERT_NE(window_->cad_dialog->OptionsButton(), nullptr);
    EXPECT_EQ(window_->cad_dialog->OptionsButton()->Text(), "&Options...");
    EXPECT_EQ(window_->cad_dialog->OptionsButton()->value, KV_CAD_OPTIONS);

    // Help: the shell's own topic and the index.
    Send(KV_HELP_GENERAL);
    Send(KV_HELP_INDEX);
    EXPECT_EQ(kit_->HelpShown(), (std::vector<int>{24, 0}));
}

TEST_F(KvWindowTest, EveryItemOfTheEnablingTablesIsInTheResource) {
    UI_LOOKUP_WALK walk;
    window_->UpdateMenuItems();
    Open(Copy(Room("side-lit.in"), "room.in"));
    Post(DIALOG_CANCEL);
    EXPECT_EQ(walk.Problems(),
              std::vector<std::string>{"KV_OPT_LOAD_PARAMETERS: not in KV_MAIN_WINDOW"})
        << "no command loads a parameters file; the item is left out";
}

TEST_F(KvWindowTest, EnablingFollowsTheOpenModel) {
    const std::vector<std::string> open_items = {
        "KV_OPT_CLOSE_MODEL",        "KV_OPT_SAVE_MODEL",    "KV_OPT_SAVE_MODEL_AS",
        "KV_OPT_SAVE_PARAMETERS_AS", "KV_OPT_EDIT",          "KV_OPT_VIEW",
        "KV_SAVE_FILE_BUTTON",       "KV_INPUT_PLOT_BUTTON", "KV_RUN_KELVO_BUTTON",
        "KV_OUTPUT_PLOT_BUTTON",     "KV_OPT_CALCULATE"};
    auto expect_open = [&](bool open, const char* what) {
        for (const std::string& id : open_items) EXPECT_EQ(Enabled(id), open) << what << ": " << id;
        EXPECT_TRUE(Enabled("KV_OPT_OPEN_MODEL")) << what;
        EXPECT_TRUE(Enabled("KV_OPT_NEW_SIMPLE")) << what;
    };
    expect_open(false, "no model");

    struct Case {
        const char* what;
        std::map<std::string, bool> items;
    };
    // A simple model without plot file or Radiance export.
    Open(Copy(Room("side-lit.in"), "room.in"));
    Post(DIALOG_CANCEL);
    expect_open(true, "simple");
    const Case simple{"simple",
                      {{"KV_OPT_EDIT_GEOMETRY", true},
                       {"KV_OPT_EDIT_MATERIALS", true},
                       {"KV_OPT_EDIT_LUMINAIRES", true},
                       {"KV_OPT_RUN_KELVO", true},
                       {"KV_OPT_RUN_TMBRX", false},
                       {"KV_OPT_EDIT_LIGHTING_SYS", false},
                       {"KV_OPT_EDIT_OCCUPANCY", false},
                       {"KV_OPT_VIEW_OUTPUT", Model().pelnor != 0},
                       {"KV_OPT_VISUALIZATION", Model().ivisu != 0}}};
    for (const auto& [id, on] : simple.items) EXPECT_EQ(Enabled(id), on) << simple.what << id;

    // The general parameters switch the plot and visualisation items.
    Send(KV_GENERAL_PARAMETERS);
    SetCheckBox(window_->general_parameters_dialog, true, "KV_DO_ISOGRAPHICS");
    SetCheckBox(window_->general_parameters_dialog, true, "KV_DO_VISUALIZATION");
    Post(DIALOG_OK);
    EXPECT_TRUE(Enabled("KV_OPT_VIEW_OUTPUT"));
    EXPECT_TRUE(Enabled("KV_OPT_VIEW_OUTPUT_OPTIONS"));
    EXPECT_TRUE(Enabled("KV_OPT_VISUALIZATION"));
    window_->Document().modified = 0;

    // An energy-link file has the link items and not the calculation.
    Copy(Fixture("comprehensive.in"), "comp.in");
    Open(LinkFile("study", "comp.in"));
    const Case link{"link",
                    {{"KV_OPT_EDIT_GEOMETRY", false},
                     {"KV_OPT_RUN_KELVO", false},
                     {"KV_OPT_VISUALIZATION", false},
                     {"KV_OPT_VIEW_OUTPUT", false},
                     {"KV_OPT_RUN_TMBRX", true},
                     {"KV_OPT_EDIT_LIGHTING_SYS", true},
                     {"KV_OPT_EDIT_OCCUPANCY", true},
                     {"KV_RUN_KELVO_BUTTON", true}}};
    for (const auto& [id, on] : link.items) EXPECT_EQ(Enabled(id), on) << link.what << id;

    // The comprehensive model alone gets its calculation back.
    Open("comp.in");
    const Case comprehensive{"comprehensive",
                             {{"KV_OPT_EDIT_GEOMETRY", false},
                              {"KV_OPT_EDIT_MATERIALS", false},
                              {"KV_OPT_EDIT_LUMINAIRES", false},
                              {"KV_OPT_EDIT_CAD_GEOMETRY", true},
                              {"KV_OPT_EDIT_MAPPING", true},
                              {"KV_OPT_RUN_KELVO", true},
                              {"KV_OPT_RUN_TMBRX", false},
                              {"KV_OPT_EDIT_LIGHTING_SYS", false}}};
    for (const auto& [id, on] : comprehensive.items)
        EXPECT_EQ(Enabled(id), on) << comprehensive.what << id;

    Send(KV_CLOSE_MODEL);
    expect_open(false, "closed");
    EXPECT_EQ(window_->Title(), "KELVORANT/TAMBREXOL");
}

TEST_F(KvWindowTest, NewSimpleModelIsSavedAsThenReopened) {
    Send(KV_NEW_SIMPLE_MODEL);
    DLG_KV_SIMPLE_MODEL* geometry = window_->simple_model_dialog;
    ASSERT_TRUE(IsOnScreen(geometry));
    EXPECT_EQ(geometry->completion_event, KV_NEW_SIMPLE_MODEL);
    EXPECT_EQ(window_->Title(), "KELVORANT/TAMBREXOL - New File");
    EXPECT_EQ(GetRealField(geometry, 0, "RD_WIDTH"), Model().room_width)
        << "filled from the new model";
    EXPECT_EQ(window_->Document().modified, 0);

    // The geometry dialog's OK stores into the model.
    kit_->SetText("RD_WIDTH", "6", geometry);
    kit_->SetText("RD_DEPTH", "4", geometry);
    Post(DIALOG_OK);
    EXPECT_FALSE(IsOnScreen(geometry));
    EXPECT_EQ(Model().room_width, 6.0f);
    EXPECT_EQ(window_->Document().modified, 1);

    // Save goes to Save As; cancelling it keeps the new model unsaved.
    Send(KV_SAVE_MODEL);
    ASSERT_TRUE(IsOnScreen(window_->in_dialog));
    EXPECT_EQ(window_->in_dialog->Title(), "Save Input File");
    Post(FILE_DIALOG_CANCEL);
    EXPECT_FALSE(IsOnScreen(window_->in_dialog));
    EXPECT_EQ(window_->Document().file_path, "New File");
    EXPECT_EQ(window_->Document().modified, 1);

    // A file that cannot be written: its status, and the model keeps its name.
    Send(KV_SAVE_MODEL);
    Choose(window_->in_dialog, "none/six.in");
    EXPECT_EQ(Shown(),
              std::vector<std::string>{"File Error: Saving Status for TAMBREXOL file:  (no. 2)"});
    EXPECT_EQ(window_->Document().file_path, "New File");
    EXPECT_EQ(window_->Document().modified, 1);

    Send(KV_SAVE_MODEL);
    Choose(window_->in_dialog, "six.in");
    EXPECT_FALSE(IsOnScreen(window_->in_dialog));
    EXPECT_EQ(window_->Document().file_path, At("six.in"));
    EXPECT_EQ(window_->Title(), "KELVORANT/TAMBREXOL - " + At("six.in"));
    EXPECT_EQ(window_->Document().modified, 0);
    ASSERT_TRUE(mv::FileExists(At("six.in")));

    // Closed without a question, then opened again: the values are back and
    // the geometry dialog opens at once.
    Send(KV_CLOSE_MODEL);
    EXPECT_FALSE(window_->Document().model_open);
    Open("six.in");
    ASSERT_TRUE(window_->Document().model_open);
    EXPECT_EQ(Model().room_width, 6.0f);
    EXPECT_EQ(Model().room_depth, 4.0f);
    ASSERT_TRUE(IsOnScreen(geometry));
    EXPECT_EQ(geometry->completion_event, KV_EDIT_GEOMETRY);
    EXPECT_EQ(kit_->GetText("RD_WIDTH", geometry), "6");
    EXPECT_TRUE(Shown().empty());
}

TEST_F(KvWindowTest, ComprehensiveModelEditedAndSavedAsInAnotherDirectory) {
    ASSERT_EQ(mkdir(At("a").c_str(), 0755), 0);
    ASSERT_EQ(mkdir(At("b").c_str(), 0755), 0);
    const std::string original = Copy(Fixture("comprehensive.in"), "a/comp.in");
    Open("a/comp.in");
    ASSERT_TRUE(window_->Document().model_open);
    EXPECT_EQ(window_->Document().model_kind, 2);
    EXPECT_EQ(kit_->screen->TopWindow(), window_) << "no geometry dialog for a CAD model";
    const KV_MODEL_RECORD opened = Model();

    // Save As, browsing into b (the current directory moves there): the
    // file is the original byte for byte.
    Send(KV_SAVE_MODEL_AS);
    Post(FILE_DIALOG_DIRECTORY, "b");
    EXPECT_EQ(mv::CurrentDirectory(), At("b"));
    Choose(window_->in_dialog, "copy.in");
    const std::string copy = At("b/copy.in");
    EXPECT_EQ(window_->Document().file_path, copy);
    EXPECT_EQ(Bytes(copy), Bytes(original));

    // The window data of the first window, edited, saved and read back.
    Send(KV_WINDOWS);
    DLG_KV_EDIT_WINDOW_DATA* data = window_->window_data_dialog;
    ASSERT_TRUE(IsOnScreen(data));
    EXPECT_EQ(data->WindowCount(), 2);
    ASSERT_EQ(data->Get<UIW_COMBO_BOX>("COMP_WINDOW_NAME_LIST")->Count(), 2);
    kit_->SetText("ID_COMP_KV_WIN_REFLECTANCE", "20", data);
    SetListIndex(data, 1, "COMP_WINDOW_NAME_LIST");  // the second name chosen
    data->HandleEvent(UI_EVENT(KV_CHANGE_WINDOW));
    EXPECT_EQ(data->CurrentWindow(), 1);
    kit_->SetText("ID_COMP_KV_WIN_REFLECTANCE", "15", data);
    Post(DIALOG_OK);
    EXPECT_EQ(window_->Document().modified, 1);
    Send(KV_SAVE_MODEL);
    EXPECT_EQ(window_->Document().modified, 0);
    Send(KV_CLOSE_MODEL);
    Open(copy);
    ASSERT_TRUE(window_->Document().model_open);
    KV_MODEL_RECORD want = opened;
    want.window_array[0].reflectance = 0.2f;
    want.window_array[1].reflectance = 0.15f;
    want.in_path = copy;
    KV_MODEL_RECORD got = Model();
    // The report, plot and Radiance names follow the file's own name.
    for (auto* r : {&want, &got}) r->out_path = r->plt_path = r->rad_path = r->lumdata_path = "";
    EXPECT_TRUE(got == want);
    EXPECT_EQ(got.body_lines, opened.body_lines);
}

TEST_F(KvWindowTest, CloseQuestionAnswers) {
    const std::string path = Copy(Room("side-lit.in"), "room.in");
    const std::string before = Bytes(path);
    struct Case {
        int answer;
        bool closed;
        bool saved;
    };
    for (const Case c : {Case{ANSWER_CANCEL, false, false}, Case{ANSWER_NO, true, false},
                         Case{ANSWER_YES, true, true}}) {
        ASSERT_TRUE(mv::WriteFileAtomic(path, before));
        Open("room.in");
        Post(DIALOG_CANCEL);
        Send(KV_SITE);
        kit_->SetText("SITE_LATITUDE", "12.5", window_->site_dialog);
        Post(DIALOG_OK);
        ASSERT_EQ(window_->Document().modified, 1);
        kit_->ClearMessages();

        kit_->AnswerNext(c.answer);
        Send(KV_CLOSE_MODEL);
        ASSERT_EQ(kit_->Messages().size(), 1u) << c.answer;
        const UI_MESSAGE_RECORD& m = kit_->Messages()[0];
        EXPECT_EQ(m.title, "Save File?");
        EXPECT_EQ(m.text, "Current file has been changed.\nDo you want to save it?");
        EXPECT_EQ(m.buttons, BUTTON_YES | BUTTON_NO | BUTTON_CANCEL);
        EXPECT_EQ(m.default_button, BUTTON_YES);
        EXPECT_EQ(window_->Document().model_open == 0, c.closed) << c.answer;
        EXPECT_EQ(Bytes(path) != before, c.saved) << c.answer;
        EXPECT_EQ(window_->Title() == "KELVORANT/TAMBREXOL", c.closed) << c.answer;
        if (!c.closed) {
            kit_->AnswerNext(ANSWER_NO);
            Send(KV_CLOSE_MODEL);
        }
        kit_->ClearMessages();
    }

    // A new model never saved: Yes keeps it open and unsaved, and the open
    // command that asked does nothing more.
    Send(KV_NEW_SIMPLE_MODEL);
    Post(DIALOG_OK);
    kit_->AnswerNext(ANSWER_YES);
    Send(KV_OPEN_MODEL);
    EXPECT_FALSE(IsOnScreen(window_->in_dialog));
    EXPECT_EQ(window_->Document().file_path, "New File");
    EXPECT_EQ(window_->Document().modified, 1);

    // Leaving the shell asks too, and the window goes whatever the answer.
    kit_->ClearMessages();
    kit_->AnswerNext(ANSWER_CANCEL);
    Send(KV_EXIT);
    EXPECT_EQ(Shown().size(), 1u);
    EXPECT_FALSE(IsOnScreen(window_));
    EXPECT_TRUE(window_->Document().model_open) << "kept with the hidden window";
}

TEST_F(KvWindowTest, ModelDialogsStoreIntoTheOpenModel) {
    Open(Copy(Room("side-lit.in"), "room.in"));
    Post(DIALOG_CANCEL);
    window_->Document().modified = 0;
    struct Case {
        int event;
        std::function<MV_DIALOG*()> dialog;
        std::function<void()> change;
        std::function<bool()> stored;
    };
    KV_MAIN_WINDOW* w = window_;
    const std::vector<Case> cases = {
        {KV_GENERAL_PARAMETERS, [w] { return w->general_parameters_dialog; },
         [this, w] { kit_->SetText("ID_KV_MODEL_NAME", "Office", w->general_parameters_dialog); },
         [this] { return Model().title == "Office"; }},
        {KV_EDIT_GEOMETRY, [w] { return w->simple_model_dialog; },
         [this, w] { kit_->SetText("RD_HEIGHT", "3.1", w->simple_model_dialog); },
         [this] { return Model().room_height == 3.1f; }},
        {KV_MATERIALS, [w] { return w->simple_materials_dialog; },
         [this, w] { kit_->SetText("ID_RHO_FLOOR", "80", w->simple_materials_dialog); },
         [this] { return Model().surfaces[5].reflectance == 0.8f; }},
        {KV_LUMINAIRES, [w] { return w->simple_luminaire_dialog; },
         [this, w] {
             kit_->SetText("ID_KV_SIMPLE_LUM_FILE", "lamp.ies", w->simple_luminaire_dialog);
         },
         [this] { return Model().lum_files[0] == "lamp.ies"; }},
        {KV_SKY, [w] { return w->sky_dialog; },
         [w] { SetRadioByText(w->sky_dialog, 3, "GRP_SKY_TYPE", DLG_KV_SKY::SkyTexts()); },
         [this] { return Model().icld == 4; }},
        {KV_SITE, [w] { return w->site_dialog; },
         [this, w] { kit_->SetText("SITE_LONGITUDE", "-3.5", w->site_dialog); },
         [this] { return Model().along == -3.5f; }},
        {KV_WINDOWS, [w] { return w->simple_window_dialog; },
         [this, w] { kit_->SetText("ID_WIN_WIDTH", "1.25", w->simple_window_dialog); },
         [this] { return Model().win_width[0] == 1.25f; }},
    };
    for (const Case& c : cases) {
        window_->Document().modified = 0;
        Send(c.event);
        MV_DIALOG* dialog = c.dialog();
        ASSERT_TRUE(IsOnScreen(dialog)) << c.event;
        EXPECT_EQ(dialog->completion_event, c.event);
        c.change();
        Post(DIALOG_CANCEL);  // nothing stored
        EXPECT_FALSE(c.stored()) << c.event;
        EXPECT_EQ(window_->Document().modified, 0) << c.event;
        Send(c.event);
        c.change();
        Post(DIALOG_OK);
        EXPECT_FALSE(IsOnScreen(dialog)) << c.event;
        EXPECT_TRUE(c.stored()) << c.event;
        EXPECT_EQ(window_->Document().modified, 1) << c.event;
    }

    // The window count comes from the geometry dialog, also unconfirmed;
    // none gives the warning and no dialog.
    Send(KV_EDIT_GEOMETRY);
    SetListIndex(window_->simple_model_dialog, 3, "LIST_WIN_NUM");
    Send(KV_WINDOWS);  // its windows button, the geometry dialog still open
    EXPECT_EQ(window_->simple_window_dialog->WindowCount(), 3);
    Post(DIALOG_CANCEL);
    SetListIndex(window_->simple_model_dialog, 0, "LIST_WIN_NUM");
    Post(DIALOG_OK);
    Send(KV_WINDOWS);
    EXPECT_FALSE(IsOnScreen(window_->simple_window_dialog));
    EXPECT_EQ(Shown(), std::vector<std::string>{"Warning: " + std::string(kNoSimpleWindowsText)});
    EXPECT_EQ(Model().n_windows, 0);
}

TEST_F(KvWindowTest, ComprehensiveAndLinkCommands) {
    model_dir = At("mod");
    ASSERT_EQ(mkdir(model_dir.c_str(), 0755), 0);
    const std::string gelvix = model_dir + "/gelvix";
    ASSERT_TRUE(mv::WriteFileAtomic(gelvix, "#!/bin/sh\ncp mirtova.mac seen.mac\n"));
    ASSERT_EQ(chmod(gelvix.c_str(), 0755), 0);
    Copy(Fixture("comprehensive.in"), "comp.in");
    Open("comp.in");

    // Geometry starts the modeller on the CAD model and its mapping.
    Send(KV_EDIT_GEOMETRY);
    EXPECT_EQ(Bytes(model_dir + "/seen.mac"),
              ModellerMacroText(Model().mod_path, Model().tex_path));
    EXPECT_EQ(mv::CurrentDirectory(), dir_);

    // Materials: a mapping editor on the model's mapping (over the
    // installation's database), deleted when it returns; the model is not
    // changed.
    root_dir = At("root");
    ASSERT_EQ(mkdir(root_dir.c_str(), 0755), 0);
    ASSERT_EQ(mkdir(At("root/data").c_str(), 0755), 0);
    Copy(MV_SOURCE_DIR "/install/data/material.dat", "root/data/material.dat");
    ASSERT_TRUE(mv::WriteTextFileAtomic(
        At(Model().tex_path), "-2\n1\n20,1,8,364,0,0,1\n20\\surface\\white_plaster\\wall\n"));
    Send(KV_MATERIALS);
    auto* editor = dynamic_cast<MV_MAPPING_EDITOR*>(kit_->screen->TopWindow());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->Path(), Model().tex_path);
    EXPECT_EQ(editor->mode, 1);
    EXPECT_EQ(editor->completion_event, KV_MATERIALS);
    EXPECT_EQ(editor->Table()[20].material, "white_plaster");
    EXPECT_TRUE(Shown().empty());
    Post(DIALOG_OK);
    EXPECT_EQ(kit_->screen->TopWindow(), window_);
    EXPECT_EQ(window_->Document().modified, 0);
    // A mapping that cannot be read: its message, and the editor goes again.
    ASSERT_EQ(remove(At(Model().tex_path).c_str()), 0);
    Send(KV_MATERIALS);
    kit_->Pump();
    EXPECT_EQ(kit_->screen->TopWindow(), window_);
    const std::vector<std::string> shown = Shown();
    ASSERT_FALSE(shown.empty());
    EXPECT_NE(shown.front().find("Can't read material mapping file."), std::string::npos)
        << shown.front();

    // Window data needs windows.
    const int16_t windows = Model().n_windows;
    Model().n_windows = 0;
    Send(KV_WINDOWS);
    EXPECT_EQ(kit_->screen->TopWindow(), window_);
    EXPECT_EQ(Shown(), std::vector<std::string>{"Warning: Model does not contain windows."});
    Model().n_windows = windows;

    // The luminaire command is for simple models; lighting system and
    // occupancy need a link file.
    for (int event : {KV_LUMINAIRES, KV_LIGHTING_SYSTEM, KV_OCCUPANCY}) {
        Send(event);
        EXPECT_EQ(kit_->screen->TopWindow(), window_) << event;
    }
    Open(LinkFile("study", "comp.in"));
    ASSERT_EQ(window_->Document().file_kind, 2);
    Send(KV_LIGHTING_SYSTEM);
    EXPECT_EQ(kit_->GetText("ID_TASK_ILLUMINANCE", window_->lighting_system_dialog), "500.0");
    kit_->SetText("ID_TASK_ILLUMINANCE", "750", window_->lighting_system_dialog);
    Post(DIALOG_OK);
    Send(KV_OCCUPANCY);
    kit_->SetText("ID_WORK_TIME_STOP", "18", window_->occupancy_dialog);
    Post(DIALOG_OK);
    EXPECT_EQ(window_->Document().link->taskillum, 750.0f);
    EXPECT_EQ(window_->Document().link->stoptime, 18);
    EXPECT_EQ(window_->Document().modified, 1);

    // Saved as another link file: the model goes beside it, the link names it.
    Send(KV_SAVE_MODEL_AS);
    Choose(window_->in_dialog, "office.scr");
    EXPECT_EQ(window_->Document().file_path, At("office.scr"));
    TMBRX_RECORD saved;
    saved.ReadLinkFile(At("office.scr"));
    EXPECT_EQ(saved.in_path, At("office.in"));
    EXPECT_EQ(saved.taskillum, 750.0f);
    EXPECT_TRUE(mv::FileExists(At("office.in")));

    // A link file is never saved under a model's name.
    Send(KV_SAVE_MODEL_AS);
    Choose(window_->in_dialog, "plain.in");
    EXPECT_EQ(Shown(), std::vector<std::string>{"Error: " + std::string(kLinkAsModelText)});
    EXPECT_EQ(window_->Document().file_path, At("office.scr"));
    EXPECT_FALSE(mv::FileExists(At("plain.in")));

    // The link run takes the summary file from its dialog; a model name of
    // eight characters stops it before anything runs.
    for (const char* program : {"kelvoqxa", "fenrud2", "tholm2"}) Recorder(program);
    Copy(Fixture("comprehensive.in"), "longname.in");
    Open(LinkFile("longname", "longname.in"));
    Send(KV_RUN_LINK);
    Choose(window_->sum_dialog, "office.sum");
    EXPECT_EQ(Shown(),
              std::vector<std::string>{"Error: File name longname is to long (only 7 characters "
                                       "allowed)."});
    EXPECT_EQ(window_->Document().link->sum_path, At("office.sum"));
    // A name that fits: the calculation's passes on the model, then the
    // first pass's plot file (the stand-in wrote none).
    Open(LinkFile("study", "comp.in"));
    Send(KV_RUN_LINK);
    Choose(window_->sum_dialog, "office.sum");
    EXPECT_EQ(Args("kelvoqxa"), std::vector<std::string>{At("comp.in")});
    EXPECT_EQ(Shown(), std::vector<std::string>{"Error: Can't read plot file."});
    EXPECT_FALSE(mv::FileExists("tholm2.args"));
    Open("comp.in");
    Send(KV_RUN_LINK);
    EXPECT_FALSE(IsOnScreen(window_->sum_dialog)) << "no summary file without a link file";
}

TEST_F(KvWindowTest, RunsFromTheirEvents) {
    Recorder("kelvoqxa");
    Recorder("pelnor", "cp pelnor.cfg pelnor.seen\n");
    Recorder("druvik",
             "cp druvik.tmp druvik.seen\nexit $(cat druvik.exit 2>/dev/null || echo 0)\n");
    Recorder("oconv", "echo octree\n");
    Recorder(mv::RadianceProgramName("rview"));
    Recorder("quastel", "cp quastel.tmp quastel.seen\n");
    const std::string model = Copy(Fixture("three_ws.in"), "three.in");
    Open("three.in");
    Post(DIALOG_CANCEL);

    Send(KV_CALCULATE);
    EXPECT_EQ(Args("kelvoqxa"), std::vector<std::string>{model});
    const std::vector<std::string>& log = bin_.terminal.terminal.log;
    EXPECT_NE(std::find(log.begin(), log.end(), "pause"), log.end()) << "the user reads its end";

    // The input plot: the transform run, then pelnor on the options and the
    // header of their dialogs.
    kit_->SetText("ID_PLOT_TITLE", "Office", window_->plot_header_dialog);
    Send(KV_INPUT_PLOT_OPTIONS);
    SetListIndex(window_->input_options_dialog, DevicePosition(31), "LIST_KV_VIEW_INPUT_TARGET");
    Post(DIALOG_OK);
    ASSERT_FALSE(IsOnScreen(window_->input_options_dialog));
    Send(KV_INPUT_PLOT);
    EXPECT_EQ(Args("kelvoqxa"), (std::vector<std::string>{"-c", model}));
    INPUT_PLOT_OPTIONS input_options;
    PLOT_HEADER header;
    window_->input_options_dialog->GetPlotOptions(input_options);
    window_->plot_header_dialog->GetHeader(header);
    EXPECT_EQ(input_options.device_code, 31);
    EXPECT_EQ(header.title, "Office");
    EXPECT_EQ(Bytes("pelnor.seen"), mv::ToCrLf(InputPlotConfigText(model, input_options, header)));
    EXPECT_EQ(window_->Document().input_changed, 0);

    // The output plot of the month and hour of its dialog; code 91 is shown.
    Model().plt_path = Copy(Fixture("three_ws.plt"), "three_ws.plt");
    Send(KV_OUTPUT_PLOT_OPTIONS);
    SetListIndex(window_->output_options_dialog, 1, "LIST_KV_OPO_WS");
    Post(DIALOG_OK);
    ASSERT_FALSE(IsOnScreen(window_->output_options_dialog));
    Send(KV_OUTPUT_PLOT);
    const std::vector<std::string> druvik = mv::SplitLines(Bytes("druvik.seen"));
    ASSERT_GT(druvik.size(), 12u);
    EXPECT_EQ(druvik[1], Model().plt_path);
    EXPECT_EQ(druvik[3], "Office");
    EXPECT_EQ(druvik[9], "2") << "the work surface";
    EXPECT_TRUE(Shown().empty());
    ASSERT_TRUE(mv::WriteFileAtomic("druvik.exit", "91\n"));
    Send(KV_OUTPUT_PLOT);
    EXPECT_EQ(Shown(), std::vector<std::string>{"Error: " + std::string(kNodeLimitText)});

    // The visualisation after its dialog's OK, with the dialog's view.
    Send(KV_VISUALIZATION);
    ASSERT_TRUE(IsOnScreen(window_->visualization_dialog));
    kit_->SetText("KV_VISU_VA_V", "30", window_->visualization_dialog);
    Post(DIALOG_OK);
    EXPECT_EQ(Args("oconv"), std::vector<std::string>{Model().rad_path});
    const std::vector<std::string> view = Args(mv::RadianceProgramName("rview"));
    ASSERT_EQ(view.size(), 13u);
    EXPECT_EQ(view[3], "30.000");
    EXPECT_EQ(Bytes("rview.tmp"), "octree\n");

    // The energy plot of the summary files of its dialog.
    Send(KV_ENERGY_PLOT);
    for (const char* name : {"a.sum", "b.sum"}) {
        ASSERT_TRUE(mv::WriteFileAtomic(At(name), "summary\n"));
        Post(SUM_FILES_ADD);
        Choose(window_->sum_files_dialog->SummaryFileDialog(), name);
    }
    kit_->SetText("ID_SUM_PLOT_TITLE", "Year", window_->sum_files_dialog);
    kit_->SetText("ID_SUM_PLOT_CLIENT", "VELLMARK", window_->sum_files_dialog);
    Post(DIALOG_OK);
    const SHOW_SUM_FILES_VALUES energy_plot{"Year", "VELLMARK", {At("a.sum"), At("b.sum")}};
    EXPECT_EQ(Bytes("quastel.seen"), mv::ToCrLf(EnergyPlotText(energy_plot)));

    // The parameters file where its dialog says; one that cannot be written
    // is reported.
    Send(KV_SAVE_PARAMETERS);
    Choose(window_->def_dialog, "three.def");
    EXPECT_EQ(Model().def_path, At("three.def"));
    EXPECT_TRUE(mv::FileExists(At("three.def")));
    Send(KV_SAVE_PARAMETERS);
    Choose(window_->def_dialog, "none/three.def");
    EXPECT_EQ(Shown(), std::vector<std::string>{"Error: Can't save parameters to file."});

    // The option dialogs come and go by their events; the CAD import runs
    // after its file dialog's Start.
    for (auto [event, dialog] : std::vector<std::pair<int, MV_DIALOG*>>{
             {KV_INPUT_PLOT_OPTIONS, window_->input_options_dialog},
             {KV_OUTPUT_PLOT_OPTIONS, window_->output_options_dialog},
             {KV_PLOT_HEADER, window_->plot_header_dialog},
             {KV_CAD_OPTIONS, window_->cad_options_dialog}}) {
        Send(event);
        EXPECT_TRUE(IsOnScreen(dialog)) << event;
        Send(event);
        EXPECT_FALSE(IsOnScreen(dialog)) << event;
    }
}

// End to end: the CAD file dialog's Start runs a stand-in converter, which
// writes the files it is asked for in its own naming; the shell opens the
// one it wrote in place of the open model, without the save question.
TEST_F(KvWindowTest, CadImportOpensTheFileTheConverterWrote) {
    Copy(Fixture("three_ws.in"), "three.in");
    Open("three.in");
    Post(DIALOG_CANCEL);
    window_->Document().modified = 1;
    ASSERT_TRUE(mv::WriteFileAtomic(At("hall.mod"), "model\n"));
    // The converter names a model input file <name>.in and a link file
    // <name>.SCR, whatever extension it was asked for.
    LinkFile("hall_link", "hall.in");
    bin_.StandIn("vexor25",
                 "cp vexor.cfg vexor.seen\n"
                 "cp three.in hall.in\n"
                 "grep -q 'target= 2' vexor.cfg && cp hall_link.scr hall.SCR\n"
                 "exit 0\n");

    Send(KV_IMPORT_CAD_MODEL);
    Send(KV_CAD_OPTIONS);  // the file dialog's Options...
    ASSERT_TRUE(IsOnScreen(window_->cad_options_dialog));
    kit_->SetText("ID_KV_TEX_FILE", At("hall.tex"), window_->cad_options_dialog);
    kit_->SetText("ID_KV_DEF_FILE", At("hall.def"), window_->cad_options_dialog);
    Post(DIALOG_OK);
    ASSERT_FALSE(IsOnScreen(window_->cad_options_dialog));
    Choose(window_->cad_dialog, "hall.mod");
    EXPECT_FALSE(IsOnScreen(window_->cad_dialog));
    CAD_IMPORT_OPTIONS options;
    window_->cad_options_dialog->GetImportOptions(options);
    EXPECT_EQ(Bytes("vexor.seen"),
              mv::ToCrLf(CadResponseText(At("hall.mod"), options,
                                         CadImportFiles(At("hall.mod"), options))));
    EXPECT_EQ(window_->Document().file_path, At("hall.in"));
    EXPECT_EQ(window_->Document().modified, 0);
    EXPECT_EQ(window_->Title(), "KELVORANT/TAMBREXOL - " + At("hall.in"));
    EXPECT_EQ(Shown(), std::vector<std::string>{}) << "no save question";

    // An energy-link file: the link file the converter wrote is opened.
    Send(KV_CAD_OPTIONS);
    SetRadioByText(window_->cad_options_dialog, 1, "GRP_KV_CAD_IMPORT_TARGET", kCadTargetTexts);
    Post(DIALOG_OK);
    Send(KV_IMPORT_CAD_MODEL);
    Choose(window_->cad_dialog, "hall.mod");
    EXPECT_NE(Bytes("vexor.seen").find("scr= " + At("hall.scr")), std::string::npos);
    EXPECT_EQ(window_->Document().file_path, At("hall.SCR"));
    EXPECT_EQ(window_->Document().file_kind, 2);
    EXPECT_TRUE(Shown().empty());

    // A failing converter: its code, and the model stays open.
    bin_.StandIn("vexor25", "exit 16\n");
    Send(KV_IMPORT_CAD_MODEL);
    Choose(window_->cad_dialog, "hall.mod");
    EXPECT_EQ(Shown(), std::vector<std::string>{"Error: VEXOR returns errorcode 16"});
    EXPECT_EQ(window_->Document().file_path, At("hall.SCR"));
}

TEST_F(KvWindowTest, OutputPlotStartsAtTheModelsFirstMonthAndHour) {
    auto month_hour = [&] {
        OUTPUT_PLOT_OPTIONS o;
        window_->output_options_dialog->GetPlotOptions(o);
        return std::make_pair(o.month, o.hour);
    };
    Copy(Fixture("three_ws.in"), "three.in");
    Open("three.in");
    Post(DIALOG_CANCEL);
    Model().weather = 2;
    Model().mfirst = 3;
    Model().tfirst = 9;
    Send(KV_OUTPUT_PLOT_OPTIONS);
    EXPECT_EQ(month_hour().first, 3);
    EXPECT_EQ(month_hour().second, 9);
    kit_->SetText("ID_KV_OPO_MONTH", "7", window_->output_options_dialog);
    Post(DIALOG_OK);
    Send(KV_OUTPUT_PLOT_OPTIONS);
    EXPECT_EQ(month_hour().first, 7) << "kept for the same model";
    Post(DIALOG_OK);
    Open("three.in");
    Post(DIALOG_CANCEL);
    Model().weather = 2;
    Model().mfirst = 3;
    Send(KV_OUTPUT_PLOT_OPTIONS);
    EXPECT_EQ(month_hour().first, 3) << "a new model starts anew";
}

// A model still named "New File" is saved before a run; the run goes on
// with the name it was saved under.
TEST_F(KvWindowTest, NewFileIsSavedAsBeforeTheCalculation) {
    Recorder("kelvoqxa");
    Send(KV_NEW_SIMPLE_MODEL);
    Post(DIALOG_OK);
    Send(KV_CALCULATE);
    ASSERT_TRUE(IsOnScreen(window_->in_dialog));
    EXPECT_EQ(window_->in_dialog->Title(), "Save Input File");
    EXPECT_FALSE(mv::FileExists("kelvoqxa.args"));
    Choose(window_->in_dialog, "first.in");
    EXPECT_TRUE(mv::FileExists(At("first.in")));
    EXPECT_EQ(Args("kelvoqxa"), std::vector<std::string>{At("first.in")});

    // A Save As cancelled forgets the run: the next Save As only saves.
    std::remove("kelvoqxa.args");
    Send(KV_NEW_SIMPLE_MODEL);
    Send(KV_CALCULATE);
    Post(FILE_DIALOG_CANCEL);
    Send(KV_SAVE_MODEL_AS);
    Choose(window_->in_dialog, "second.in");
    EXPECT_TRUE(mv::FileExists(At("second.in")));
    EXPECT_FALSE(mv::FileExists("kelvoqxa.args"));
}

TEST_F(KvWindowTest, DamagedFilesKeepTheOpenModel) {
    const std::string room = Copy(Room("side-lit.in"), "room.in");
    Open("room.in");
    Post(DIALOG_CANCEL);
    const KV_MODEL_RECORD* open = window_->Document().model.get();
    ASSERT_TRUE(mv::WriteTextFileAtomic(At("bad.in"), "[QXA_VERSION_9.9]\nnothing\n"));
    ASSERT_TRUE(mv::WriteTextFileAtomic(At("bad.scr"), "[QXA_VERSION_2.0]\n" + room + "\n1\n"));
    Copy(Fixture("three_ws.in"), "bad.plt");
    struct Case {
        std::string name;
        std::vector<std::string> shown;
    };
    const std::vector<Case> cases = {
        {"bad.in",
         {"Warning: Wrong or unsupported format of input file.",
          "File Error: Kelvorant model opening Status is: (no. 3)"}},
        {"bad.scr", {"File Error: Tambrexol model opening Status is: (no. 3)"}},
        {"missing.in", {"File Error: Kelvorant model opening Status is: (no. 1)"}},
    };
    for (const Case& c : cases) {
        Open(c.name);
        EXPECT_EQ(Shown(), c.shown) << c.name;
        EXPECT_EQ(window_->Document().model.get(), open) << c.name;
        EXPECT_EQ(window_->Document().file_path, room) << c.name;
        EXPECT_EQ(window_->Title(), "KELVORANT/TAMBREXOL - " + room) << c.name;
        EXPECT_EQ(Bytes(room), Bytes(Room("side-lit.in"))) << c.name;
    }

    // A damaged plot file: its message, and the section plot does not start.
    Recorder("druvik");
    Model().plt_path = At("bad.plt");
    Send(KV_OUTPUT_PLOT);
    EXPECT_EQ(Shown(), std::vector<std::string>{"Error: Error reading data from file\n'" +
                                                At("bad.plt") + "'."});
    EXPECT_FALSE(mv::FileExists("druvik.args"));
    EXPECT_FALSE(mv::FileExists("druvik.tmp"));
}

TEST_F(KvWindowTest, ProgramsNotInstalledAndStopsAreNamed) {
    const std::string room = Copy(Room("side-lit.in"), "room.in");
    Open("room.in");
    Post(DIALOG_CANCEL);
    window_->Document().modified = 0;

    // Nothing of a run starts or is written when one of its programs is missing.
    Recorder("kelvoqxa");
    for (int event : {KV_INPUT_PLOT, KV_OUTPUT_PLOT, KV_VISUALIZATION}) {
        Send(event);
        if (event == KV_VISUALIZATION) Post(DIALOG_OK);
    }
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Error: The program pelnor is not installed.",
                                                 "Error: The program druvik is not installed.",
                                                 "Error: The program oconv is not installed."}));
    EXPECT_FALSE(mv::FileExists("kelvoqxa.args"));
    for (const char* file : {"pelnor.cfg", "druvik.tmp", "rview.tmp"})
        EXPECT_FALSE(mv::FileExists(file)) << file;

    // A stop of the calculation: its code and the error file's text.
    bin_.StandIn("kelvoqxa",
                 "printf 'Illegal Transmittance for Window  1\\n' > KVRUNQ12.ERR\n"
                 "echo ' KELVORANT'\necho 50\nexit 255\n");
    Send(KV_CALCULATE);
    EXPECT_EQ(Shown(), std::vector<std::string>{"Error: kelvoqxa returns errorcode 255\nStop code "
                                                "50:\nIllegal Transmittance for Window  1"});
}

}  // namespace
