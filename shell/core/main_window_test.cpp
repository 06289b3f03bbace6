#include "shell/core/main_window.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/paths.h"
#include "common/test_dir.h"
#include "common/textfile.h"
#include "kit/testing.h"
#include "shell/core/dxf_options_dialog.h"
#include "shell/core/file_dialog.h"
#include "shell/core/preferences_dialog.h"
#include "shell/core/recording_terminal.h"
#include "shell/core/screen_manager.h"
#include "shell/core/stand_ins.h"
#include "shell/core/startup.h"
#include "shell/core/testing.h"
#include "shell/daylight/main_window.h"
#include "shell/daylight/ssp_dialog.h"
#include "shell/radiance/rif_main_window.h"

namespace {

// The kit headless, with the shell's screen manager and main window on it.
class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override { Start(1, 1); }
    void TearDown() override {
        kit_.reset();
        ResetShellGlobals();
    }

    void Start(int16_t daylight, int16_t radiance) {
        kit_.reset();
        ResetShellGlobals();
        daylight_shell_enabled = daylight;
        radiance_shell_enabled = radiance;
        RegisterMainWindowFunctions();
        UI_TEST_KIT::Options options;
        options.resource_text = ShellResources();
        options.screen_manager = false;
        kit_ = std::make_unique<UI_TEST_KIT>(options);
        ASSERT_TRUE(kit_->storage->Ok()) << kit_->storage->ErrorMessage();
        screen_ = new MV_SCREEN_MANAGER(&kit_->display, kit_->input_manager.get());
        kit_->UseScreenManager(screen_);
        help_display = kit_->help.get();
        main_ = screen_->main_window;
        ASSERT_NE(nullptr, main_);
        kit_->Pump();
    }

    bool Shown(const UI_WINDOW_OBJECT* window) { return screen_->IndexOfNode(window) >= 0; }

    // Hands a program event to the main window (as its menu, its buttons
    // and the dialogs' OK do) and pumps.
    int Send(int event) {
        main_->HandleEvent(UI_EVENT(event));
        return kit_->Pump();
    }

    // The runs that the dialogs' OK starts write into the current directory.
    mv::TestDir work_{"/tmp/mvmainrun", mv::TestDir::kEnter};
    std::unique_ptr<UI_TEST_KIT> kit_;
    MV_SCREEN_MANAGER* screen_ = nullptr;
    MIRT_MAIN_WINDOW* main_ = nullptr;
};

}  // namespace

TEST_F(MainWindowTest, BuiltHiddenWithTitle) {
    EXPECT_EQ(shell_screen_manager, screen_);
    EXPECT_TRUE(main_->LoadedFromStorage());
    EXPECT_EQ(version_title, main_->Title());
    EXPECT_TRUE(kit_->ScreenHas("MIRTOVA  2.00.10 (debug)"));
    EXPECT_EQ(main_, screen_->BaseWindow());
    EXPECT_EQ(1, screen_->WindowList().Count());

    UI_WINDOW_OBJECT* owned[] = {main_->dxf_file_dialog,  main_->dxf_options_dialog,
                                 main_->ssp_dialog,       main_->preferences_dialog,
                                 main_->kelvorant_window, main_->radiance_window};
    for (UI_WINDOW_OBJECT* object : owned) {
        ASSERT_NE(nullptr, object);
        EXPECT_FALSE(Shown(object));
    }
    EXPECT_TRUE(main_->kelvorant_window->status & OS_MAXIMIZED);
    EXPECT_TRUE(main_->radiance_window->status & OS_MAXIMIZED);
    EXPECT_EQ(4, main_->dxf_file_dialog->help_context);
    ASSERT_NE(nullptr, main_->dxf_file_dialog->OptionsButton());
    EXPECT_EQ("&Options...", main_->dxf_file_dialog->OptionsButton()->Text());
    EXPECT_EQ("Import DXF File", main_->dxf_file_dialog->Title());
    EXPECT_TRUE(kit_->Messages().empty());
}

TEST_F(MainWindowTest, ResourceItemsCarryTheirEventsAndHelp) {
    struct Item {
        const char* id;
        int help;
        int event;
        const char* status_text;
    };
    const std::vector<Item> items = {
        {"OPT_PREFERENCES", 1, 14008, "Edit user preferences"},
        {"OPT_GO_SYSTEM", 2, 14007, "Start temporary DOS shell"},
        {"OPT_EXIT", 3, 14006, "Exit MIRTOVA"},
        {"OPT_DXF_IMPORT", 5, 14101, "Import a DXF file"},
        {"OPT_QUORVEL", 6, 14102, "Start Quorvel Modeller"},
        {"OPT_KELVORANT_MENU", 7, 14201, "Open KELVORANT/LINK menu interface"},
        {"OPT_RADIANCE_MENU", 8, 14301, "Open RADIANCE menu interface"},
        {"OPT_HELP_GENERAL", 9, 14401, "Display general help for this program"},
        {"MIRT_HELP_BUTTON", 10, 14401, "Display general help for this program"},
        {"MIRT_DOS_BUTTON", 11, 14007, "Start temporary DOS shell"},
        {"MIRT_DXF_IMPORT", 12, 14101, "Import a DXF file"},
        {"MIRT_QUORVEL_BUTTON", 13, 14102, "Start Quorvel Modeller"},
        {"MIRT_KELVO_BUTTON", 14, 14201, "Open KELVORANT/LINK menu interface"},
        {"MIRT_RAD_BUTTON", 15, 14301, "Open RADIANCE menu interface"},
        {"OPT_HELP_INDEX", 9, 14402, "Display general help for this program"},
        {"OPT_SUNSHINE_PROBABILITY", 0, 14601, nullptr},
    };
    for (const Item& item : items) {
        UI_WINDOW_OBJECT* object = main_->Find(item.id);
        ASSERT_NE(nullptr, object) << item.id;
        EXPECT_EQ(item.event, object->value) << item.id;
        EXPECT_EQ(item.help, object->help_context) << item.id;
        if (!item.status_text) continue;
        const UI_HELP_TOPIC* topic = kit_->help->Topic(item.help);
        ASSERT_NE(nullptr, topic) << item.id;
        EXPECT_EQ(item.status_text, topic->title) << item.id;
    }
    EXPECT_NE(nullptr, kit_->help->Topic(0));
    EXPECT_NE(nullptr, kit_->help->Topic(25));
    EXPECT_NE(nullptr, kit_->help->Topic(4));
    EXPECT_EQ(nullptr, main_->Find("NO_SUCH_ITEM"));
}

TEST_F(MainWindowTest, EveryWayOutAsksTheSameQuestion) {
    struct Way {
        const char* name;
        std::vector<int> keys;
        int event;
    };
    const std::vector<Way> ways = {
        {"Alt+X", {0x2D00}, 0},
        {"exit item", {KEY_F10, RawKeyForChar('x')}, 0},
        {"exit event", {}, 14006},
        {"close", {}, EVENT_CLOSE},
    };
    for (const Way& way : ways) {
        kit_->ClearMessages();
        kit_->AnswerNext(ANSWER_CANCEL);
        for (int key : way.keys) kit_->Key(key);
        if (way.event) kit_->Post(way.event);
        int code = kit_->Pump();
        EXPECT_NE(EVENT_EXIT, code) << way.name;
        ASSERT_EQ(1u, kit_->Messages().size()) << way.name;
        const UI_MESSAGE_RECORD& m = kit_->Messages()[0];
        EXPECT_EQ("MIRTOVA", m.title) << way.name;
        EXPECT_EQ("MVLICON", m.icon) << way.name;
        EXPECT_EQ("Do you really want to exit MIRTOVA?", m.text) << way.name;
        EXPECT_EQ(0x42, m.buttons) << way.name;
        EXPECT_EQ(BUTTON_YES, m.default_button) << way.name;
        EXPECT_TRUE(Shown(main_)) << way.name << ": Cancel must keep the main window";
    }

    kit_->AnswerNext(ANSWER_YES);
    kit_->Key(0x2D00);
    EXPECT_EQ(EVENT_EXIT, kit_->Pump());
}

TEST_F(MainWindowTest, ConfirmExitAnswers) {
    const std::vector<std::pair<int, int>> cases = {
        {ANSWER_YES, EVENT_EXIT}, {ANSWER_CANCEL, -7}, {ANSWER_NO, -7}, {ANSWER_OK, -7}};
    for (const auto& c : cases) {
        kit_->AnswerNext(c.first);
        EXPECT_EQ(c.second, ConfirmExit()) << c.first;
    }
    // No answer at all (the window closed, or no input): a refusal.
    EXPECT_EQ(-7, ConfirmExit());
    kit_->Pump();
    EXPECT_EQ(1, screen_->WindowList().Count()) << "message window left on the screen";
}

TEST_F(MainWindowTest, ShellWindowsToggle) {
    for (int event : {14201, 14301}) {
        UIW_WINDOW* window = event == 14201 ? static_cast<UIW_WINDOW*>(main_->kelvorant_window)
                                            : static_cast<UIW_WINDOW*>(main_->radiance_window);
        window->status &= ~OS_MAXIMIZED;
        Send(event);
        EXPECT_TRUE(Shown(window)) << event;
        EXPECT_TRUE(window->status & OS_MAXIMIZED) << event;
        EXPECT_EQ(window, screen_->TopWindow()) << event;
        Send(event);
        EXPECT_FALSE(Shown(window)) << event;
        Send(event);
        EXPECT_TRUE(Shown(window)) << event << ": kept for the next toggle";
        kit_->Post(EVENT_CLOSE);  // closing hides it, the main window keeps it
        kit_->Pump();
        EXPECT_FALSE(Shown(window)) << event;
        EXPECT_TRUE(Shown(main_)) << event;
    }
    EXPECT_TRUE(kit_->Messages().empty());
}

TEST_F(MainWindowTest, MinimizedDaylightShellStaysOnToggle) {
    KV_MAIN_WINDOW* kv = main_->kelvorant_window;
    Send(14201);
    kv->status = (kv->status & ~OS_MAXIMIZED) | OS_MINIMIZED;
    Send(14201);
    EXPECT_TRUE(Shown(kv));
    EXPECT_TRUE(kv->status & OS_MAXIMIZED);
    EXPECT_FALSE(kv->status & OS_MINIMIZED);

    // The Radiance window has no such case: the toggle takes it off.
    RIF_MAIN_WINDOW* rif = main_->radiance_window;
    Send(14301);
    rif->status |= OS_MINIMIZED;
    Send(14301);
    EXPECT_FALSE(Shown(rif));
}

TEST_F(MainWindowTest, LeftOutShellsAreNotAvailable) {
    struct Case {
        int16_t daylight, radiance;
    };
    for (Case c : {Case{0, 0}, Case{0, 1}, Case{1, 0}}) {
        Start(c.daylight, c.radiance);
        EXPECT_EQ(c.daylight == 0, main_->kelvorant_window == nullptr);
        EXPECT_EQ(c.radiance == 0, main_->radiance_window == nullptr);
        EXPECT_TRUE(kit_->Messages().empty()) << "a left-out shell is no allocation failure";
        for (int event : {14201, 14301}) {
            bool left_out = event == 14201 ? !c.daylight : !c.radiance;
            kit_->ClearMessages();
            Send(event);
            if (left_out) {
                ASSERT_EQ(1u, kit_->Messages().size()) << event;
                EXPECT_EQ("Warning", kit_->Messages()[0].title);
                EXPECT_EQ("This option is not available.", kit_->Messages()[0].text);
                EXPECT_EQ(1, screen_->WindowList().Count());
            } else {
                EXPECT_TRUE(kit_->Messages().empty()) << event;
                Send(event);
            }
        }
    }
}

TEST_F(MainWindowTest, DialogTogglesSetTheirCompletionEvent) {
    struct Case {
        int event;
        MV_DIALOG* dialog;
    };
    const std::vector<Case> cases = {{14008, main_->preferences_dialog},
                                     {14101, main_->dxf_file_dialog},
                                     {14601, main_->ssp_dialog},
                                     {15206, main_->dxf_options_dialog}};
    for (const Case& c : cases) {
        Send(c.event);
        ASSERT_TRUE(Shown(c.dialog)) << c.event;
        EXPECT_EQ(c.event, c.dialog->completion_event);
        EXPECT_EQ(c.dialog, screen_->TopWindow());
        // What the dialog's OK sends back (the DXF and sunshine runs then
        // report their programs, which are not installed here).
        if (c.event == 14101 || c.event == 14601) kit_->AnswerNext(ANSWER_OK);
        Send(c.event);
        EXPECT_FALSE(Shown(c.dialog)) << c.event;
        EXPECT_TRUE(Shown(main_));
    }
}

TEST_F(MainWindowTest, DialogOkAndEscape) {
    DLG_MIRT_PREFERENCES* prefs = main_->preferences_dialog;
    Send(14008);
    ASSERT_TRUE(Shown(prefs));
    kit_->Key(KEY_ESC);
    kit_->Pump();
    EXPECT_FALSE(Shown(prefs)) << "Esc closes the dialog";
    EXPECT_EQ(prefs, main_->preferences_dialog);

    Send(14008);
    ASSERT_TRUE(Shown(prefs));
    kit_->Key(KEY_ENTER);  // OK is the default button
    kit_->Pump();
    EXPECT_FALSE(Shown(prefs)) << "OK closes it";
    EXPECT_EQ(prefs, main_->preferences_dialog);
    EXPECT_TRUE(kit_->Messages().empty());
}

// The runs behind the DXF import and the sunshine dialog: in a directory of
// their own, with stand-ins of the outside programs in the installation's
// bin directory that write their arguments, one to a line, into NAME.args.
class MainWindowRunTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        ASSERT_EQ(::mkdir(bin_.Path("bin").c_str(), 0755), 0);
        bin_dir = bin_.Path("bin");
    }
    void Program(const std::string& name, int status = 0) {
        ASSERT_TRUE(bin_.Write(
            "bin/" + name, "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > " + name +
                               ".args\nexit " + std::to_string(status) + "\n"));
        ASSERT_EQ(::chmod(bin_.Path("bin/" + name).c_str(), 0755), 0);
    }
    // The arguments a stand-in was given; none when it did not run.
    std::vector<std::string> Arguments(const std::string& name) {
        std::vector<std::string> lines;
        mv::ReadTextLines(work_.Path(name + ".args"), lines);
        return lines;
    }

    mv::TestDir bin_{"/tmp/mvmainbin"};
    SCOPED_RECORDING_TERMINAL run_;
};

TEST_F(MainWindowRunTest, DxfImportRunsKorbestOnTheChosenDrawingWithTheOptions) {
    Program("korbest");
    ASSERT_TRUE(work_.Write("my room.dxf", "0\nEOF\n"));
    DLG_MIRT_DXF_OPTIONS* options = main_->dxf_options_dialog;

    // Options: the file dialog's Options... button; Cancel keeps what was changed.
    Send(14101);
    ASSERT_TRUE(Shown(main_->dxf_file_dialog));
    kit_->ClickOn(main_->dxf_file_dialog->OptionsButton());
    kit_->Pump();
    ASSERT_TRUE(Shown(options));
    EXPECT_EQ(options->completion_event, 15206);
    kit_->SetText(ID_DXF_XRES, "12", options);
    kit_->SetText(ID_DXF_YRES, "-3", options);
    kit_->ClickOn(options->Find(ID_DXF_USE_MAPPING));
    kit_->Pump();
    options->HandleEvent(UI_EVENT(DIALOG_CANCEL));
    kit_->Pump();
    EXPECT_FALSE(Shown(options));
    EXPECT_TRUE(Shown(main_->dxf_file_dialog));
    EXPECT_EQ(options->GetOptionsText(), "-x 12 -y -3 -n");

    // Esc in the file dialog runs nothing.
    kit_->Key(KEY_ESC);
    kit_->Pump();
    EXPECT_FALSE(Shown(main_->dxf_file_dialog));
    EXPECT_TRUE(Arguments("korbest").empty());
    EXPECT_TRUE(run_.terminal.log.empty());

    // OK on a drawing whose name holds a blank: one argument, after the options.
    Send(14101);
    kit_->SetText(FILE_NAME_FIELD, "my room.dxf", main_->dxf_file_dialog);
    kit_->ClickOn(main_->dxf_file_dialog->ok_button);
    kit_->Pump();
    EXPECT_FALSE(Shown(main_->dxf_file_dialog));
    EXPECT_EQ(Arguments("korbest"), (std::vector<std::string>{"-x", "12", "-y", "-3", "-n",
                                                              work_.path() + "/my room.dxf"}));
    // On the text screen, then "pause", then the shell's screen again.
    EXPECT_EQ(run_.terminal.log,
              (std::vector<std::string>{"remove mouse", "mode 0", "clear", "pause", "mode 4",
                                        "fill", "add mouse", "redisplay", "arrow"}));
    EXPECT_TRUE(kit_->Messages().empty());

    // korbest not installed: reported by name, the screen not handed over.
    ASSERT_EQ(::unlink(bin_.Path("bin/korbest").c_str()), 0);
    run_.terminal.log.clear();
    kit_->AnswerNext(ANSWER_OK);
    EXPECT_EQ(main_->RunDxfImport(), 0);
    ASSERT_EQ(kit_->Messages().size(), 1u);
    EXPECT_NE(kit_->Messages()[0].text.find("\"korbest\" was not found"), std::string::npos);
    EXPECT_TRUE(run_.terminal.log.empty());
}

TEST_F(MainWindowRunTest, SunshineDialogOkRunsBothProgramsWithItsValues) {
    Program("direct");
    Program("vandix3");
    DLG_CREATE_SSP_FILE* ssp = main_->ssp_dialog;

    // Cancel and Esc run nothing.
    Send(14601);
    ASSERT_TRUE(Shown(ssp));
    kit_->SetText(ID_SSP_TRY_FILE, "/w/try.dat", ssp);
    ssp->HandleEvent(UI_EVENT(DIALOG_CANCEL));
    kit_->Pump();
    Send(14601);
    kit_->Key(KEY_ESC);
    kit_->Pump();
    EXPECT_FALSE(Shown(ssp));
    EXPECT_FALSE(mv::FileExists(work_.Path("direct.tmp")));

    // A first OK without changes: the start values reach the files.
    Send(14601);
    EXPECT_EQ(kit_->GetText(ID_SSP_TRY_FILE, ssp), "") << "Cancel put the values back";
    kit_->Key(KEY_ENTER);  // OK is the default button
    kit_->Pump();
    EXPECT_FALSE(Shown(ssp));
    EXPECT_EQ(work_.Read("direct.tmp"), "2.00\r\n" + default_def_path + "\r\ndirect1.tmp\r\n");
    EXPECT_EQ(work_.Read("vandix.tmp"),
              "2.00\r\n1 1\r\n1\r\ndirect1.tmp\r\n\r\n\r\n1.000000\r\n1 10\r\n");
    EXPECT_TRUE(Arguments("direct").empty()) << "the programs get no arguments";
    EXPECT_TRUE(mv::FileExists(work_.Path("vandix3.args")));
    EXPECT_TRUE(kit_->Messages().empty());
}

TEST_F(MainWindowTest, HelpEvents) {
    Send(14401);
    Send(14402);
    EXPECT_EQ((std::vector<int>{25, 0}), kit_->HelpShown());

    // Without a help system nothing is shown.
    help_display = nullptr;
    Send(14401);
    EXPECT_EQ(2u, kit_->HelpShown().size());
}

TEST_F(MainWindowTest, F1InAnOpenMenuShowsTheHighlightedItemsHelp) {
    // File: Preferences (1), Down: DOS Shell (2); Import: DXF File (5).
    kit_->Keys({KEY_F10, KEY_F1});
    kit_->Pump();
    kit_->Key(KEY_ESC);  // closes the help window; the menu stays open
    kit_->Pump();
    kit_->Keys({KEY_DOWN, KEY_F1});
    kit_->Pump();
    kit_->Key(KEY_ESC);
    kit_->Pump();
    kit_->Keys({KEY_RIGHT, KEY_F1});
    kit_->Pump();
    EXPECT_EQ((std::vector<int>{1, 2, 5}), kit_->HelpShown());
    kit_->Keys({KEY_ESC, KEY_ESC});
    kit_->Pump();
    EXPECT_FALSE(main_->MenuBar()->IsOpen());
    EXPECT_EQ(main_, screen_->TopWindow());
}

TEST_F(MainWindowTest, HelpButtonAndMenu) {
    kit_->ClickOn(main_->Find("MIRT_HELP_BUTTON"));
    kit_->Pump();
    ASSERT_EQ(1u, kit_->HelpShown().size());
    EXPECT_EQ(25, kit_->HelpShown()[0]);
}

TEST_F(MainWindowTest, AboutWindowComesAndGoes) {
    kit_->Keys({AltKey('h'), RawKeyForChar('a')});
    kit_->Pump();
    ASSERT_EQ(2, screen_->WindowList().Count());
    auto* about = dynamic_cast<UIW_WINDOW*>(screen_->TopWindow());
    ASSERT_NE(nullptr, about);
    EXPECT_NE(main_, about);
    EXPECT_EQ(version_title, about->Title());
    EXPECT_TRUE(kit_->ScreenHas("Version 2.00.10"));

    kit_->Key(KEY_ENTER);
    kit_->Pump();
    EXPECT_EQ(1, screen_->WindowList().Count());
    EXPECT_EQ(main_, screen_->TopWindow());

    // Any code other than EVENT_SELECT creates nothing.
    UI_EVENT event;
    EXPECT_EQ(EVENT_DOUBLE_CLICK, MirtovaAbout(main_, event, EVENT_DOUBLE_CLICK));
    kit_->Pump();
    EXPECT_EQ(1, screen_->WindowList().Count());
}

TEST(MainWindowAbout, MissingResourceShowsNothing) {
    RegisterMainWindowFunctions();
    UI_TEST_KIT kit("UIW_WINDOW OTHER at=0,0,20,5 {\n}\n");
    UI_EVENT event;
    EXPECT_EQ(EVENT_SELECT, MirtovaAbout(nullptr, event, EVENT_SELECT));
    kit.Pump();
    EXPECT_EQ(0, kit.screen->WindowList().Count());
}

TEST_F(MainWindowTest, DosShellAndModeller) {
    SCOPED_RECORDING_TERMINAL run;
    const char* shell = getenv("SHELL");
    std::string saved_shell = shell ? shell : "";
    setenv("SHELL", "/bin/true", 1);
    Send(14007);
    if (saved_shell.empty())
        unsetenv("SHELL");
    else
        setenv("SHELL", saved_shell.c_str(), 1);
    ASSERT_EQ(1u, kit_->Messages().size());
    EXPECT_EQ("Message", kit_->Messages()[0].title);
    EXPECT_EQ("go system called", kit_->Messages()[0].text);
    // The interpreter ran on the text screen, and the screen came back.
    const auto& log = run.terminal.log;
    EXPECT_NE(log.end(), std::find(log.begin(), log.end(), "mode 0"));
    EXPECT_NE(log.end(), std::find(log.begin(), log.end(), "redisplay"));

    // The modeller: macro file in the model directory, back in start_dir.
    mv::TestDir model_tmp("/tmp/mvmodel");
    model_dir = model_tmp.path();
    start_dir = mv::CurrentDirectory();
    Send(14102);
    EXPECT_TRUE(mv::IsRegularFile(model_dir + "/mirtova.mac"));
    EXPECT_EQ(start_dir, mv::CurrentDirectory());
    EXPECT_TRUE(Shown(main_));
}
