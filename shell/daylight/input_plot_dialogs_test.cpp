// The input-plot options and plot header dialogs, headless on mvres.res:
// the values the runs get before and after the dialogs were shown, the
// dialog's own plot button, the target-file dialog, OK, Cancel and Esc, and
// the checks of OK.
#include "shell/daylight/input_plot_dialogs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/test_dir.h"
#include "kit/testing.h"
#include "shell/core/file_dialog.h"
#include "shell/core/testing.h"

namespace {

class InputPlotDialogsTest : public ::testing::Test {
protected:
    InputPlotDialogsTest() : kit(ShellResources()) {
        owner = new TEST_OWNER;
        kit.screen->InsertChild(owner);
        options = new DLG_KV_VIEW_INPUT_OPTIONS(owner);
        header = new DLG_KV_PLOT_HEADER(owner);
        kit.Pump();
    }
    ~InputPlotDialogsTest() override {
        DeleteKeptDialog(options);
        DeleteKeptDialog(header);
    }
    // The shell window's toggle: neither dialog is filled or stored.
    void Show(MV_DIALOG* dialog, int event) {
        owner->dialog = dialog;
        owner->event = event;
        ASSERT_EQ(owner->Toggle(), DIALOG_TOGGLE::SHOWN);
        kit.Pump();
    }
    void Replace(const std::string& id, const std::string& text, UI_WINDOW_OBJECT* window) {
        kit.ClickOn(window->Find(id));
        kit.Key(KEY_END);
        for (size_t i = kit.GetText(id, window).size(); i > 0; --i) kit.Key(KEY_BACKSPACE);
        kit.Type(text);
        kit.Pump();
    }
    // Picks the item at `position` of a combo box as a user does.
    void Pick(const std::string& id, int position, UI_WINDOW_OBJECT* window) {
        kit.ClickOn(window->Find(id));
        for (int i = kit.ListIndex(id, window); i < position; ++i) kit.Key(KEY_DOWN);
        for (int i = kit.ListIndex(id, window); i > position; --i) kit.Key(KEY_UP);
        kit.Key(KEY_ENTER);
        kit.Pump();
    }
    INPUT_PLOT_OPTIONS Options() {
        INPUT_PLOT_OPTIONS o;
        o.device_code = -1;  // every field is set
        o.target_file = "?";
        options->GetPlotOptions(o);
        return o;
    }

    mv::TestDir dir{"/tmp/mvinplot", mv::TestDir::kEnter};
    UI_TEST_KIT kit;
    TEST_OWNER* owner = nullptr;
    DLG_KV_VIEW_INPUT_OPTIONS* options = nullptr;
    DLG_KV_PLOT_HEADER* header = nullptr;
};

TEST_F(InputPlotDialogsTest, EveryControlTheCodeUsesIsInTheResourceFile) {
    EXPECT_TRUE(options->LoadedFromStorage());
    EXPECT_TRUE(header->LoadedFromStorage());
    EXPECT_EQ(options->advanced_flags & 0x110, 0x110);
    EXPECT_EQ(header->advanced_flags & 0x110, 0x110);
    ASSERT_NE(options->TargetFileDialog(), nullptr);
    EXPECT_EQ(options->TargetFileDialog()->Title(), "Select Target File for Plot Output");

    UI_LOOKUP_WALK walk;
    Show(options, KV_INPUT_PLOT_OPTIONS);
    for (int event : {KV_INPUT_PLOT, KV_INPUT_PLOT_TARGET_FILE, KV_INPUT_PLOT_TARGET_FILE}) {
        options->HandleEvent(UI_EVENT(event));
        kit.Pump();
    }
    options->HandleEvent(UI_EVENT(DIALOG_OK));
    kit.Pump();
    Show(options, KV_INPUT_PLOT_OPTIONS);
    options->HandleEvent(UI_EVENT(DIALOG_CANCEL));
    kit.Pump();
    Options();
    Show(header, KV_PLOT_HEADER);
    header->HandleEvent(UI_EVENT(DIALOG_OK));
    kit.Pump();
    Show(header, KV_PLOT_HEADER);
    kit.Key(KEY_ESC);
    kit.Pump();
    PLOT_HEADER h;
    header->GetHeader(h);
    EXPECT_EQ(walk.Problems(), std::vector<std::string>());
}

TEST_F(InputPlotDialogsTest, BeforeTheFirstShowingTheRunsGetTheStartValues) {
    INPUT_PLOT_OPTIONS o = Options();
    EXPECT_EQ(o.device_code, 11);
    EXPECT_EQ(o.target_file, "(default)");
    EXPECT_EQ(o.viewpoint_x, 1.0f);
    EXPECT_EQ(o.viewpoint_y, 1.0f);
    EXPECT_EQ(o.viewpoint_z, 1.0f);
    EXPECT_EQ(o.scale_factor, 0.8f);
    EXPECT_EQ(o.enclosure_flag, 0);
    EXPECT_EQ(o.overhang_flag, 1);

    PLOT_HEADER h;
    h.client = h.title = "?";
    header->GetHeader(h);
    EXPECT_EQ(h.client, "VELLMARK");
    EXPECT_EQ(h.title, "(untitled plot)");

    // Shown, they show the same.
    Show(options, KV_INPUT_PLOT_OPTIONS);
    EXPECT_EQ(kit.ListIndex("LIST_KV_VIEW_INPUT_TARGET", options), 0);
    EXPECT_EQ(kit.GetText("ID_KV_VIEW_INPUT_TARGET_FILE", options), "(default)");
    EXPECT_EQ(kit.GetText("KV_HPGL_FACTOR", options), "0.80");
    EXPECT_FALSE(kit.IsSelected("ID_KV_INPUT_VIEW_ENCL", options));
    EXPECT_TRUE(kit.IsSelected("ID_KV_INPUT_VIEW_OH", options));
    o = Options();
    EXPECT_EQ(o.scale_factor, 0.8f);
    EXPECT_EQ(o.target_file, "(default)");
}

TEST_F(InputPlotDialogsTest, DeviceCodesAndListPositions) {
    const struct {
        uint16_t code, position;
    } table[] = {{11, 0}, {21, 1}, {22, 2}, {24, 4}, {30, 5}, {31, 6}};
    for (const auto& row : table) EXPECT_EQ(DevicePosition(row.code), row.position) << row.code;

    Show(options, KV_INPUT_PLOT_OPTIONS);
    for (const auto& row : table) {
        Pick("LIST_KV_VIEW_INPUT_TARGET", row.position, options);
        ASSERT_EQ(kit.ListIndex("LIST_KV_VIEW_INPUT_TARGET", options), row.position);
        EXPECT_EQ(Options().device_code, row.code) << "read from the item's value";
    }
    kit.Key(KEY_ENTER);  // OK
    kit.Pump();
    EXPECT_FALSE(IsOnScreen(options));
    EXPECT_TRUE(owner->received.empty()) << "OK sends nothing to the owner";
    Show(options, KV_INPUT_PLOT_OPTIONS);
    EXPECT_EQ(kit.ListIndex("LIST_KV_VIEW_INPUT_TARGET", options), 6);
    EXPECT_EQ(kit.GetText("LIST_KV_VIEW_INPUT_TARGET", options), "PostScript, landscape");
}

TEST_F(InputPlotDialogsTest, ThePlotButtonPlotsWhatIsTypedWithoutOk) {
    Show(options, KV_INPUT_PLOT_OPTIONS);
    Replace("KV_INPUT_VPX", "-2.5", options);
    Replace("KV_INPUT_VPZ", "7", options);
    kit.ClickOn(options->Find("ID_KV_INPUT_VIEW_ENCL"));
    kit.Key(AltKey('p'));
    kit.Pump();
    EXPECT_EQ(owner->received, std::vector<int>{KV_INPUT_PLOT});
    EXPECT_TRUE(IsOnScreen(options)) << "the dialog stays open";
    INPUT_PLOT_OPTIONS o = Options();
    EXPECT_EQ(o.viewpoint_x, -2.5f);
    EXPECT_EQ(o.viewpoint_z, 7.0f);
    EXPECT_EQ(o.enclosure_flag, 1);

    // The plot took the values: Cancel puts back those, not what is typed after.
    Replace("KV_INPUT_VPX", "9", options);
    kit.Key(AltKey('c'));
    kit.Pump();
    EXPECT_FALSE(IsOnScreen(options));
    o = Options();
    EXPECT_EQ(o.viewpoint_x, -2.5f);
    EXPECT_EQ(o.enclosure_flag, 1);
}

TEST_F(InputPlotDialogsTest, TheTargetFileDialogFillsTheFieldAndCancelPutsTheLastOneBack) {
    Show(options, KV_INPUT_PLOT_OPTIONS);
    DIRECTORY_SERVICE* files = options->TargetFileDialog();
    kit.ClickOn(options->Find("ID_KV_VIEW_INPUT_TARGET_FILE"));
    kit.Key(AltKey('b'));
    kit.Pump();
    ASSERT_TRUE(IsOnScreen(files));
    kit.SetText(FILE_NAME_FIELD, "hall.ps", files);
    kit.ClickOn(files->ok_button);
    kit.Pump();
    EXPECT_FALSE(IsOnScreen(files));
    EXPECT_TRUE(IsOnScreen(options));
    const std::string chosen = dir.Path("hall.ps");
    EXPECT_EQ(kit.GetText("ID_KV_VIEW_INPUT_TARGET_FILE", options), chosen);

    kit.Key(AltKey('c'));
    kit.Pump();
    EXPECT_EQ(Options().target_file, "(default)");
    Show(options, KV_INPUT_PLOT_OPTIONS);
    EXPECT_EQ(kit.GetText("ID_KV_VIEW_INPUT_TARGET_FILE", options), "(default)");

    // Chosen again and kept with OK.
    kit.Key(AltKey('b'));
    kit.Pump();
    kit.SetText(FILE_NAME_FIELD, "hall.ps", files);
    kit.ClickOn(files->ok_button);
    kit.Key(AltKey('o'));
    kit.Pump();
    EXPECT_EQ(Options().target_file, chosen);
}

TEST_F(InputPlotDialogsTest, OkAndPlotRefuseValuesThePlotCannotTake) {
    const struct {
        const char* id;
        std::string text;
        const char* message;
    } cases[] = {
        {"KV_HPGL_FACTOR", "0", "Plotter scale factor must be from 0.01 to 100."},
        {"KV_HPGL_FACTOR", "-1", "Plotter scale factor must be from 0.01 to 100."},
        {"ID_KV_VIEW_INPUT_TARGET_FILE", "", "Target file must have from 1 to 127 characters."},
        {"ID_KV_VIEW_INPUT_TARGET_FILE", std::string(128, 'p'),
         "Target file must have from 1 to 127 characters."},
    };
    Show(options, KV_INPUT_PLOT_OPTIONS);
    for (const auto& c : cases) {
        for (int key : {AltKey('o'), AltKey('p')}) {
            kit.ClearMessages();
            owner->received.clear();
            kit.SetText(c.id, c.text, options);
            kit.Key(key);
            kit.Pump();
            ASSERT_EQ(kit.Messages().size(), 1u) << c.id << " " << c.text;
            EXPECT_EQ(kit.Messages()[0].text, c.message);
            EXPECT_TRUE(IsOnScreen(options));
            EXPECT_TRUE(owner->received.empty()) << "no plot";
            EXPECT_EQ(options->Current(), options->Find(c.id));
        }
        options->HandleEvent(UI_EVENT(DIALOG_CANCEL));  // the fields as they were
        kit.Pump();
        Show(options, KV_INPUT_PLOT_OPTIONS);
    }
    INPUT_PLOT_OPTIONS o = Options();
    EXPECT_EQ(o.scale_factor, 0.8f);
    EXPECT_EQ(o.target_file, "(default)");
}

TEST_F(InputPlotDialogsTest, EscPutsTheValuesBackLikeCancel) {
    Show(options, KV_INPUT_PLOT_OPTIONS);
    Replace("KV_INPUT_VPY", "3", options);
    kit.Key(KEY_ESC);
    kit.Pump();
    EXPECT_FALSE(IsOnScreen(options));
    EXPECT_EQ(Options().viewpoint_y, 1.0f);
}

TEST_F(InputPlotDialogsTest, ThePlotHeaderKeepsWhatOkTookAndPrintsItAsTyped) {
    const std::string title(34, 'T');
    Show(header, KV_PLOT_HEADER);
    EXPECT_EQ(kit.GetText("ID_PLOT_TITLE", header), "(untitled plot)");
    EXPECT_EQ(kit.GetText("ID_PLOT_CLIENT", header), "VELLMARK");
    Replace("ID_PLOT_TITLE", title + "xyz", header);  // the field takes 34
    Replace("ID_PLOT_CLIENT", "Hall 3", header);
    kit.Key(KEY_ENTER);
    kit.Pump();
    EXPECT_FALSE(IsOnScreen(header)) << "the owner took it off";
    PLOT_HEADER h;
    header->GetHeader(h);
    EXPECT_EQ(h.title, title);
    EXPECT_EQ(h.client, "Hall 3");

    for (int key : {AltKey('c'), KEY_ESC}) {
        Show(header, KV_PLOT_HEADER);
        Replace("ID_PLOT_CLIENT", "Other", header);
        kit.Key(key);
        kit.Pump();
        EXPECT_FALSE(IsOnScreen(header));
        header->GetHeader(h);
        EXPECT_EQ(h.client, "Hall 3");
    }
}

}  // namespace
