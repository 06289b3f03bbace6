// The output-plot options and visualisation dialogs, headless on mvres.res:
// the values the runs get before and after the dialogs were shown, the fill
// from the model, the enabling rules, sections and contours, OK, Cancel and
// the checks of OK.
#include "shell/daylight/output_plot_dialogs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/test_dir.h"
#include "kit/testing.h"
#include "shell/core/file_dialog.h"
#include "shell/core/testing.h"
#include "shell/daylight/model_record.h"

namespace {

class OutputPlotDialogsTest : public ::testing::Test {
protected:
    OutputPlotDialogsTest() : kit(ShellResources()), model(2) {
        owner = new TEST_OWNER;
        kit.screen->InsertChild(owner);
        options = new DLG_KV_VIEW_OUTPUT_OPTIONS(owner);
        view = new DLG_KV_VISUALIZATION_OPTIONS(owner);
        model.n_work_planes = 3;
        model.weather = 1;
        kit.Pump();
    }
    ~OutputPlotDialogsTest() override {
        DeleteKeptDialog(options);
        DeleteKeptDialog(view);
    }
    // The shell window's toggle of the output-plot options: filled from the
    // model once it is on the screen, nothing stored.
    void ShowOptions() {
        owner->dialog = options;
        owner->event = KV_OUTPUT_PLOT_OPTIONS;
        owner->fill = [&] { options->FillFromModel(&model); };
        ASSERT_EQ(owner->Toggle(), DIALOG_TOGGLE::SHOWN);
        kit.Pump();
    }
    void ShowView() {
        owner->dialog = view;
        owner->event = KV_VISUALIZATION;
        owner->fill = nullptr;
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
    // A radio button or check box of the options, clicked by its text.
    void Click(const std::string& group, const std::string& text) {
        auto* holder = dynamic_cast<UI_CONTAINER*>(options->Find(group));
        ASSERT_NE(holder, nullptr) << group;
        for (int i = 0; i < holder->ChildCount(); ++i) {
            if (holder->Child(i)->Label() == text) {
                kit.ClickOn(holder->Child(i));
                kit.Pump();
                return;
            }
        }
        FAIL() << text << " is not in " << group;
    }
    bool Enabled(const std::string& id) {
        UI_WINDOW_OBJECT* control = kit.Find(id, options);
        return control && !control->IsDisabled();
    }
    void Ok() {
        kit.Key(AltKey('o'));
        kit.Pump();
    }
    OUTPUT_PLOT_OPTIONS Options() {
        OUTPUT_PLOT_OPTIONS o;
        o.plot_kind = o.month = o.hour = o.contour_count = -1;  // every field is set
        options->GetPlotOptions(o);
        return o;
    }

    mv::TestDir dir{"/tmp/mvoutplot", mv::TestDir::kEnter};
    UI_TEST_KIT kit;
    KV_MODEL_RECORD model;
    TEST_OWNER* owner = nullptr;
    DLG_KV_VIEW_OUTPUT_OPTIONS* options = nullptr;
    DLG_KV_VISUALIZATION_OPTIONS* view = nullptr;
};

TEST_F(OutputPlotDialogsTest, EveryControlTheCodeUsesIsInTheResourceFile) {
    EXPECT_TRUE(options->LoadedFromStorage());
    EXPECT_TRUE(view->LoadedFromStorage());
    ASSERT_NE(options->TargetFileDialog(), nullptr);
    UI_LOOKUP_WALK walk;
    options->FillFromModel(nullptr);
    ShowOptions();
    for (int event : {KV_PLOT_ISOLUX, KV_PLOT_SECTION, KV_PLOT_3D, KV_ONE_CONTOUR_LINE,
                      KV_MULTIPLE_CONTOUR_LINES, KV_SECTIONS_OVERVIEW, KV_SECTIONS_SELECTED,
                      KV_AUTOMATIC_CONTOURS, KV_OUTPUT_PLOT_TARGET_FILE, KV_OUTPUT_PLOT_TARGET_FILE,
                      KV_OUTPUT_PLOT, DIALOG_OK}) {
        options->HandleEvent(UI_EVENT(event));
        kit.Pump();
    }
    ShowOptions();
    options->HandleEvent(UI_EVENT(DIALOG_CANCEL));
    kit.Pump();
    Options();
    ShowView();
    view->HandleEvent(UI_EVENT(DIALOG_OK));
    kit.Pump();
    ShowView();
    view->HandleEvent(UI_EVENT(DIALOG_CANCEL));
    kit.Pump();
    VISUALIZATION_VIEW v;
    view->GetView(v);
    EXPECT_EQ(walk.Problems(), std::vector<std::string>());
}

TEST_F(OutputPlotDialogsTest, BeforeAndAfterTheFirstShowingTheRunsGetTheStartValues) {
    for (int shown = 0; shown < 2; ++shown) {
        if (shown) ShowOptions();
        OUTPUT_PLOT_OPTIONS o = Options();
        EXPECT_EQ(o.plot_kind, 1) << shown;
        EXPECT_EQ(o.distribution, 1);
        EXPECT_EQ(o.work_surface, 1);
        EXPECT_EQ(o.nodal_points, 0);
        EXPECT_EQ(o.contour_style, 0);
        EXPECT_EQ(o.contour_count, 25) << shown;
        EXPECT_EQ(o.automatic_contours, 1);
        EXPECT_EQ(o.month, 1);
        EXPECT_EQ(o.hour, 1);
        EXPECT_EQ(o.device_code, 11);
        EXPECT_EQ(o.sky_position, 0);
        EXPECT_EQ(o.section_count, 0);
        EXPECT_EQ(o.lowest_contour, 0.0f);
        EXPECT_EQ(o.highest_contour, 10.0f);
        EXPECT_EQ(o.contour_value, 1.0f);
        EXPECT_EQ(o.scale_factor, 0.8f);
        EXPECT_EQ(o.target_file, "(default)");
    }
    VISUALIZATION_VIEW v;
    v.viewpoint_x = v.direction_x = v.angle_h = -1;
    view->GetView(v);
    EXPECT_EQ(v.viewpoint_x, 0.0f);
    EXPECT_EQ(v.viewpoint_y, 0.0f);
    EXPECT_EQ(v.viewpoint_z, 0.0f);
    EXPECT_EQ(v.direction_x, 1.0f);
    EXPECT_EQ(v.direction_y, 0.0f);
    EXPECT_EQ(v.direction_z, 0.0f);
    EXPECT_EQ(v.angle_h, 45.0f);
    EXPECT_EQ(v.angle_v, 45.0f);
}

TEST_F(OutputPlotDialogsTest, ThePlotKindEnablesContoursOrSections) {
    ShowOptions();
    EXPECT_TRUE(Enabled("GRP_KV_OPO_CONTOURS"));
    EXPECT_FALSE(Enabled("GRP_KV_OPO_SECTIONS"));
    Click("GRP_KV_PLOT_TYPE", "Section");
    EXPECT_FALSE(Enabled("GRP_KV_OPO_CONTOURS"));
    EXPECT_TRUE(Enabled("GRP_KV_OPO_SECTIONS"));
    Click("GRP_KV_PLOT_TYPE", "3D");
    EXPECT_FALSE(Enabled("GRP_KV_OPO_CONTOURS"));
    EXPECT_FALSE(Enabled("GRP_KV_OPO_SECTIONS"));
    Ok();
    EXPECT_FALSE(IsOnScreen(options)) << "the owner took it off";
    EXPECT_EQ(Options().plot_kind, 3);
    ShowOptions();  // shown again: the enabling follows the kind kept
    EXPECT_FALSE(Enabled("GRP_KV_OPO_CONTOURS"));
    EXPECT_FALSE(Enabled("GRP_KV_OPO_SECTIONS"));
    Click("GRP_KV_PLOT_TYPE", "Isolux");
    EXPECT_TRUE(Enabled("GRP_KV_OPO_CONTOURS"));
}

TEST_F(OutputPlotDialogsTest, ContourChoicesEnableTheirFieldsAndOneLineIsOneContour) {
    ShowOptions();
    EXPECT_TRUE(Enabled("ID_CONTOUR_NUMBER")) << "25 contours: multiple lines";
    EXPECT_FALSE(Enabled("ID_KV_OPO_CONTVAL"));
    EXPECT_FALSE(Enabled("ID_CONTOUR_VALUE_MIN")) << "automatic contours";
    EXPECT_FALSE(Enabled("ID_CONTOUR_VALUE_MAX"));
    Click("GRP_NUMBER_CONTOURS", "one line");
    EXPECT_FALSE(Enabled("ID_CONTOUR_NUMBER"));
    EXPECT_TRUE(Enabled("ID_KV_OPO_CONTVAL"));
    EXPECT_EQ(kit.GetText("ID_CONTOUR_NUMBER", options), "25");
    Click("GRP_KV_OPO_CONTOURS", "Automatic");
    EXPECT_TRUE(Enabled("ID_CONTOUR_VALUE_MIN"));
    EXPECT_TRUE(Enabled("ID_CONTOUR_VALUE_MAX"));
    Replace("ID_CONTOUR_VALUE_MAX", "40", options);
    Click("GRP_CONTOUR_LINESTYLE", "multi-colour, filled lines");
    Ok();
    OUTPUT_PLOT_OPTIONS o = Options();
    EXPECT_EQ(o.contour_count, 1) << "although the field shows 25";
    EXPECT_EQ(o.automatic_contours, 0);
    EXPECT_EQ(o.highest_contour, 40.0f);
    EXPECT_EQ(o.contour_style, 2);

    // The next showing shows one line again.
    ShowOptions();
    auto* lines = dynamic_cast<UI_CONTAINER*>(options->Find("GRP_NUMBER_CONTOURS"));
    ASSERT_NE(lines, nullptr);
    EXPECT_TRUE(lines->Child(0)->IsSelected()) << "one line";
    EXPECT_FALSE(Enabled("ID_CONTOUR_NUMBER"));
    EXPECT_TRUE(Enabled("ID_CONTOUR_VALUE_MIN"));
}

TEST_F(OutputPlotDialogsTest, SectionsAreReadFromTheTextWhenSelected) {
    const struct {
        const char* choice;
        const char* text;
        std::vector<int> sections;
    } cases[] = {
        {"selected", "3, 7,12", {3, 7, 12}},
        {"selected", " 5 ", {5}},
        {"selected", "", {}},
        {"overview", "3,7", {}},
    };
    ShowOptions();
    EXPECT_FALSE(Enabled("ID_KV_OPO_SECTIONS")) << "no sections: overview";
    for (const auto& c : cases) {
        Click("GRP_KV_PLOT_TYPE", "Section");
        Click("GRP_KV_OPO_SECT_SEL", "selected");
        EXPECT_TRUE(Enabled("ID_KV_OPO_SECTIONS"));
        EXPECT_TRUE(Enabled("LIST_KV_SECT_POS"));
        kit.SetText("ID_KV_OPO_SECTIONS", c.text, options);
        Click("GRP_KV_OPO_SECT_SEL", c.choice);
        EXPECT_EQ(Enabled("ID_KV_OPO_SECTIONS"), std::string(c.choice) == "selected");
        Ok();
        ASSERT_FALSE(IsOnScreen(options)) << c.text;
        OUTPUT_PLOT_OPTIONS o = Options();
        ASSERT_EQ(o.section_count, static_cast<int>(c.sections.size())) << c.text;
        for (size_t i = 0; i < c.sections.size(); ++i) EXPECT_EQ(o.sections[i], c.sections[i]);
        for (size_t i = c.sections.size(); i < 10; ++i) EXPECT_EQ(o.sections[i], 0);
        ShowOptions();
    }
    EXPECT_TRUE(kit.Messages().empty());
}

TEST_F(OutputPlotDialogsTest, MoreThanTenSectionsAreCountedAndCutWithAWarning) {
    ShowOptions();
    Click("GRP_KV_PLOT_TYPE", "Section");
    Click("GRP_KV_OPO_SECT_SEL", "selected");
    kit.SetText("ID_KV_OPO_SECTIONS", "1,2,3,4,5,6,7,8,9,10,11,12", options);
    Ok();
    ASSERT_FALSE(IsOnScreen(options));
    OUTPUT_PLOT_OPTIONS o = Options();
    ASSERT_EQ(kit.Messages().size(), 1u);
    EXPECT_EQ(kit.Messages()[0].title, "Warning");
    EXPECT_EQ(kit.Messages()[0].text,
              "More than 10 sections specified.\nIgnoring last section(s).");
    EXPECT_EQ(o.section_count, 10);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(o.sections[i], i + 1);
}

TEST_F(OutputPlotDialogsTest, CancelAndEscPutBackEveryValueThePlotReads) {
    ShowOptions();
    Click("GRP_KV_PLOT_TYPE", "Section");
    Click("GRP_KV_OPO_SECT_SEL", "selected");
    kit.SetText("ID_KV_OPO_SECTIONS", "4,8", options);
    Click("GRP_CONTOUR_LINESTYLE", "multi-colour lines");
    Ok();
    const OUTPUT_PLOT_OPTIONS kept = Options();
    ASSERT_EQ(kept.section_count, 2);
    ASSERT_EQ(kept.contour_style, 1);

    for (int key : {AltKey('c'), KEY_ESC}) {
        ShowOptions();
        EXPECT_EQ(kit.GetText("ID_KV_OPO_SECTIONS", options), "4,8");
        kit.SetText("ID_KV_OPO_SECTIONS", "1,2,3", options);
        Click("GRP_KV_OPO_SECT_SEL", "overview");
        Click("GRP_CONTOUR_LINESTYLE", "uni-colour lines");
        Click("GRP_NUMBER_CONTOURS", "one line");
        Click("GRP_KV_PLOT_TYPE", "3D");
        Replace("ID_CONTOUR_VALUE_MIN", "2", options);
        kit.Key(key);
        kit.Pump();
        EXPECT_FALSE(IsOnScreen(options));
        OUTPUT_PLOT_OPTIONS o = Options();
        EXPECT_EQ(o.plot_kind, kept.plot_kind);
        EXPECT_EQ(o.section_count, 2);
        EXPECT_EQ(o.sections[0], 4);
        EXPECT_EQ(o.sections[1], 8);
        EXPECT_EQ(o.contour_style, 1);
        EXPECT_EQ(o.contour_count, 25);
        EXPECT_EQ(o.lowest_contour, 0.0f);
    }
}

TEST_F(OutputPlotDialogsTest, TheModelGivesTheSkyChoiceTheWorkSurfacesAndTheFirstStep) {
    model.weather = 2;
    model.mfirst = 3;
    model.tfirst = 9;
    model.link_run = 0;
    ShowOptions();
    EXPECT_EQ(kit.GetText("ID_KV_OPO_MONTH", options), "3");
    EXPECT_EQ(kit.GetText("ID_KV_OPO_HOUR", options), "9");
    EXPECT_TRUE(Enabled("ID_KV_OPO_MONTH"));
    EXPECT_FALSE(Enabled("LIST_OUTPUT_PLOT_SKY")) << "one sky without an energy link";
    Replace("ID_KV_OPO_MONTH", "7", options);
    Ok();
    EXPECT_EQ(Options().month, 7);
    ShowOptions();  // a later showing keeps the month chosen
    EXPECT_EQ(kit.GetText("ID_KV_OPO_MONTH", options), "7");
    Ok();

    // Another model: its first step again; an energy link offers its skies.
    options->FillFromModel(nullptr);
    model.mfirst = 6;
    model.tfirst = 12;
    model.link_run = 1;
    ShowOptions();
    EXPECT_EQ(kit.GetText("ID_KV_OPO_MONTH", options), "6");
    EXPECT_EQ(kit.GetText("ID_KV_OPO_HOUR", options), "12");
    EXPECT_TRUE(Enabled("LIST_OUTPUT_PLOT_SKY"));
    Ok();

    // Without a time loop the step cannot be chosen.
    options->FillFromModel(nullptr);
    model.weather = 1;
    ShowOptions();
    EXPECT_FALSE(Enabled("ID_KV_OPO_MONTH"));
    EXPECT_FALSE(Enabled("ID_KV_OPO_HOUR"));
    EXPECT_EQ(kit.GetText("ID_KV_OPO_MONTH", options), "6");
    Ok();

    auto* list = dynamic_cast<UIW_COMBO_BOX*>(options->Find("LIST_KV_OPO_WS"));
    ASSERT_NE(list, nullptr);
    for (int planes : {1, 5, 2, 0, 3}) {
        model.n_work_planes = static_cast<int16_t>(planes);
        ShowOptions();
        ASSERT_EQ(list->Count(), std::min(planes, 3)) << planes;
        for (int k = 0; k < list->Count(); ++k)
            EXPECT_EQ(list->Item(k)->string_id, "ID_WORK_SURFACE_" + std::to_string(k + 1));
        Ok();
    }
}

TEST_F(OutputPlotDialogsTest, OkAndPlotRefuseValuesThePlotCannotTake) {
    model.weather = 2;
    model.mfirst = 1;
    model.tfirst = 1;
    ShowOptions();
    const struct {
        const char* id;
        const char* text;
        const char* message;
    } cases[] = {
        {"ID_KV_OPO_MONTH", "13", "Month must be from 1 to 12."},
        {"ID_KV_OPO_HOUR", "0", "Hour must be from 1 to 24."},
        {"ID_CONTOUR_NUMBER", "0", "Number of contour lines must be from 1 to 999."},
        {"ID_KV_VIEW_OUTPUT_TARGET_FILE", "", "Target file must have from 1 to 127 characters."},
    };
    for (const auto& c : cases) {
        for (int key : {AltKey('o'), AltKey('p')}) {
            kit.ClearMessages();
            owner->received.clear();
            kit.SetText(c.id, c.text, options);
            kit.Key(key);
            kit.Pump();
            ASSERT_EQ(kit.Messages().size(), 1u) << c.id;
            EXPECT_EQ(kit.Messages()[0].text, c.message);
            EXPECT_TRUE(IsOnScreen(options));
            EXPECT_TRUE(owner->received.empty());
        }
        options->HandleEvent(UI_EVENT(DIALOG_CANCEL));
        kit.Pump();
        ShowOptions();
    }
    // A disabled field is not checked: "one line" leaves the count unused.
    kit.SetText("ID_CONTOUR_NUMBER", "0", options);
    Click("GRP_NUMBER_CONTOURS", "one line");
    Click("GRP_KV_PLOT_TYPE", "Section");
    Click("GRP_KV_OPO_SECT_SEL", "selected");
    for (const char* text : {"3,x", "3,,4", "-1", "40000"}) {
        kit.ClearMessages();
        kit.SetText("ID_KV_OPO_SECTIONS", text, options);
        Ok();
        ASSERT_EQ(kit.Messages().size(), 1u) << text;
        EXPECT_EQ(kit.Messages()[0].text,
                  "Sections must be whole numbers from 0 to 32767, separated by commas.");
        EXPECT_EQ(options->Current(), options->Find("ID_KV_OPO_SECTIONS"));
    }
    kit.ClearMessages();
    kit.SetText("ID_KV_OPO_SECTIONS", "2", options);
    kit.Key(AltKey('p'));
    kit.Pump();
    EXPECT_TRUE(kit.Messages().empty());
    EXPECT_EQ(owner->received, std::vector<int>{KV_OUTPUT_PLOT});
    EXPECT_TRUE(IsOnScreen(options)) << "plotting leaves it open";
    OUTPUT_PLOT_OPTIONS o = Options();
    EXPECT_EQ(o.contour_count, 1);
    EXPECT_EQ(o.section_count, 1);
}

TEST_F(OutputPlotDialogsTest, TheVisualisationViewRoundTripAndItsChecks) {
    ShowView();
    Replace("KV_VISU_VP_X", "2.5", view);
    Replace("KV_VISU_VD_X", "0", view);
    Replace("KV_VISU_VD_Y", "-1", view);
    Replace("KV_VISU_VA_H", "60", view);
    kit.Key(KEY_ENTER);
    kit.Pump();
    EXPECT_FALSE(IsOnScreen(view)) << "OK goes back to the owner, which starts the run";
    VISUALIZATION_VIEW v;
    view->GetView(v);
    EXPECT_EQ(v.viewpoint_x, 2.5f);
    EXPECT_EQ(v.direction_x, 0.0f);
    EXPECT_EQ(v.direction_y, -1.0f);
    EXPECT_EQ(v.angle_h, 60.0f);

    for (int key : {AltKey('c'), KEY_ESC}) {
        ShowView();
        Replace("KV_VISU_VP_Z", "9", view);
        kit.Key(key);
        kit.Pump();
        view->GetView(v);
        EXPECT_EQ(v.viewpoint_z, 0.0f);
    }

    const struct {
        const char* id;
        const char* text;
        const char* message;
    } cases[] = {
        {"KV_VISU_VA_H", "180", "Horizontal view angle must be from 1 to 179."},
        {"KV_VISU_VA_V", "0", "Vertical view angle must be from 1 to 179."},
        {"KV_VISU_VD_Y", "0", "View direction must not be 0, 0, 0."},
    };
    for (const auto& c : cases) {
        ShowView();
        kit.ClearMessages();
        kit.SetText(c.id, c.text, view);
        kit.Key(KEY_ENTER);
        kit.Pump();
        ASSERT_EQ(kit.Messages().size(), 1u) << c.id;
        EXPECT_EQ(kit.Messages()[0].text, c.message);
        EXPECT_TRUE(IsOnScreen(view));
        view->HandleEvent(UI_EVENT(DIALOG_CANCEL));
        kit.Pump();
    }
    view->GetView(v);
    EXPECT_EQ(v.direction_y, -1.0f);
    EXPECT_EQ(v.angle_h, 60.0f);
}

}  // namespace
