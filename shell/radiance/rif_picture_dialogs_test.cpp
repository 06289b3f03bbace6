#include "shell/radiance/rif_picture_dialogs.h"

#include <gtest/gtest.h>

#include "shell/radiance/rif_dialog_test_util.h"
#include "shell/radiance/rif_record.h"

namespace {

using rif_test::RIF_DIALOG_TEST;

class PictureOptionsTest : public RIF_DIALOG_TEST {
protected:
    PictureOptionsTest() : record(nullptr, "", 0) {
        dialog = Make<DLG_RIF_PICTURE_OPTIONS>(RIF_PICTURE_OPTIONS);
        owner->fill = [this] { dialog->FillFromRecord(record); };
        owner->store = [this] { dialog->StoreIntoRecord(record); };
    }
    void Ok() {
        dialog->HandleEvent(UI_EVENT(DIALOG_OK));
        kit.Pump();
    }
    DLG_RIF_PICTURE_OPTIONS* dialog = nullptr;
    RIF_RECORD record;
};

TEST_F(PictureOptionsTest, EveryControlItsCodeUsesIsInTheResourceFile) {
    UI_LOOKUP_WALK walk;
    Show();
    for (int e : {RIF_ZONE_USER_DEFINED, RIF_ZONE_BOUNDING_BOX, DIALOG_OK}) {
        dialog->HandleEvent(UI_EVENT(e));
        kit.Pump();
    }
    EXPECT_EQ(walk.Problems(), std::vector<std::string>());
}

TEST_F(PictureOptionsTest, ShowsTheRecordAndTheZoneBoxOnlyForAUserDefinedZone) {
    record.exposure = "+2";
    record.x_resolution = 1024;
    record.up_axis = "-Y";
    record.indirect = 2;
    record.penumbras = 1;
    Show();
    EXPECT_EQ(kit.GetText("ID_CALC_EXPOSURE", dialog), "+2");
    EXPECT_EQ(kit.GetText("RES_X", dialog), "1024");
    EXPECT_EQ(kit.GetText("RES_Y", dialog), "512");
    EXPECT_TRUE(kit.IsSelected("ID_BUT_SOFT_SHADOWS", dialog));
    EXPECT_EQ(GetRadioByText(dialog, 9, "GRP_RIF_AXIS_DIR_1", {"X axis", "Y axis", "Z axis"}), 1);
    EXPECT_EQ(GetRadioByText(dialog, 9, "GRP_RIF_AXIS_DIR_2", {"Up", "Down"}), 1);
    EXPECT_TRUE(Disabled(dialog, "ID_BB_XMIN"));
    PressText(dialog, "user defined");
    EXPECT_FALSE(Disabled(dialog, "ID_BB_ZMAX"));
    PressText(dialog, "bounding box");
    EXPECT_TRUE(Disabled(dialog, "ID_BB_ZMAX"));
}

TEST_F(PictureOptionsTest, OkStoresTheUpAxisZoneAndNumbers) {
    record.up_axis = "-Y";
    Show();
    PressText(dialog, "Z axis");
    PressText(dialog, "Up");
    PressText(dialog, "user defined");
    PressText(dialog, "Interior");
    TypeInto(dialog, "ID_BB_XMAX", "5");
    TypeInto(dialog, "RES_Y", "300");
    TypeInto(dialog, "ID_CALC_EXPOSURE", " 0.5 ");
    Press(dialog, "ID_BUT_SOFT_SHADOWS");
    Ok();
    EXPECT_FALSE(IsOnScreen(dialog));
    EXPECT_EQ(record.up_axis, "+Z");
    EXPECT_EQ(record.zone_given, 1);
    EXPECT_EQ(record.zone_interior, 1);
    EXPECT_FLOAT_EQ(record.zone_box[3], 5.0f);
    EXPECT_EQ(record.y_resolution, 300);
    EXPECT_EQ(record.exposure, "0.5");
    EXPECT_EQ(record.penumbras, 1);
}

TEST_F(PictureOptionsTest, OkRefusesValuesRadWouldReject) {
    struct CASE {
        const char* field;
        const char* text;
        const char* message;
    } cases[] = {
        {"RES_X", "-512", "Resolution x must be from 1 to 32767."},
        {"RES_Y", "0", "Resolution y must be from 1 to 32767."},
        {"RES_PIX_ASPECT", "0", "Pixel aspect ratio must be from 0.01 to 100."},
        {"ID_DIFFUSE_REFLECTIONS", "-1", "Diffuse reflections must be from 0 to 100."},
        {"ID_CALC_EXPOSURE", "bright", "Exposure must be a number (or left empty)."},
    };
    for (const CASE& c : cases) {
        Show();
        TypeInto(dialog, c.field, c.text);
        Ok();
        EXPECT_EQ(LastMessage(), c.message);
        EXPECT_TRUE(IsOnScreen(dialog));
        EXPECT_EQ(record.x_resolution, 512);
        EXPECT_EQ(record.exposure, "");
        dialog->HandleEvent(UI_EVENT(DIALOG_CANCEL));
        kit.Pump();
    }
    // An empty exposure is none.
    Show();
    Ok();
    EXPECT_FALSE(IsOnScreen(dialog));
}

class SimulationOptionsTest : public RIF_DIALOG_TEST {
protected:
    SimulationOptionsTest() { dialog = Make<DLG_RIF_SIMULATION_OPTIONS>(RIF_START_RAD); }
    std::string Switches() {
        std::string text;
        dialog->GetSwitches(text);
        return text;
    }
    DLG_RIF_SIMULATION_OPTIONS* dialog = nullptr;
};

TEST_F(SimulationOptionsTest, EveryControlItsCodeUsesIsInTheResourceFile) {
    UI_LOOKUP_WALK walk;
    Show();
    dialog->HandleEvent(UI_EVENT(RIF_SIMULATION_OK));
    kit.Pump();
    Show();
    dialog->HandleEvent(UI_EVENT(DIALOG_CANCEL));
    kit.Pump();
    EXPECT_EQ(walk.Problems(), std::vector<std::string>());
}

TEST_F(SimulationOptionsTest, SwitchesAsATable) {
    struct CASE {
        std::vector<int16_t DLG_RIF_SIMULATION_OPTIONS::*> set;
        int16_t rendering;
        int16_t which_view;
        const char* view;
        const char* expected;
    } cases[] = {
        {{}, 0, 0, "", " -o vga "},
        {{}, 1, 0, "", " "},
        {{&DLG_RIF_SIMULATION_OPTIONS::rad_silent, &DLG_RIF_SIMULATION_OPTIONS::rad_no_warn},
         1,
         1,
         "nw",
         " -s -w -v nw"},
        {{&DLG_RIF_SIMULATION_OPTIONS::rad_silent, &DLG_RIF_SIMULATION_OPTIONS::rad_no_action,
          &DLG_RIF_SIMULATION_OPTIONS::rad_verbose, &DLG_RIF_SIMULATION_OPTIONS::rad_explicate,
          &DLG_RIF_SIMULATION_OPTIONS::rad_no_warn, &DLG_RIF_SIMULATION_OPTIONS::rad_keep_raw},
         0,
         0,
         "nw",
         " -s -n -V -e -w -k -o vga "},
    };
    for (const CASE& c : cases) {
        DLG_RIF_SIMULATION_OPTIONS fresh(owner);
        for (auto field : c.set) fresh.*field = 1;
        fresh.rendering = c.rendering;
        fresh.which_view = c.which_view;
        fresh.selected_view = c.view;
        std::string text;
        fresh.GetSwitches(text);
        EXPECT_EQ(text, c.expected);
    }
}

TEST_F(SimulationOptionsTest, OkTakesTheControlsAndEachShowingShowsTheFields) {
    Show();
    Press(dialog, "ID_OPERATE_SILENTLY");
    PressText(dialog, "batch rendering");
    PressText(dialog, "selected view");
    TypeInto(dialog, "ID_RIF_SELECTED_VIEW_NAME", "nw");
    kit.Key(KEY_ENTER);
    kit.Pump();
    EXPECT_FALSE(IsOnScreen(dialog));
    EXPECT_EQ(Switches(), " -s -v nw");

    Show();
    Press(dialog, "ID_OPERATE_SILENTLY");
    kit.Key(KEY_ESC);
    kit.Pump();
    EXPECT_EQ(Switches(), " -s -v nw") << "Esc keeps the fields";
    Show();
    EXPECT_TRUE(kit.IsSelected("ID_OPERATE_SILENTLY", dialog)) << "shown from the fields";
}

TEST_F(SimulationOptionsTest, ASelectedViewNeedsAName) {
    for (const char* name : {"", "my view"}) {
        Show();
        PressText(dialog, "selected view");
        TypeInto(dialog, "ID_RIF_SELECTED_VIEW_NAME", name);
        dialog->HandleEvent(UI_EVENT(RIF_SIMULATION_OK));
        kit.Pump();
        EXPECT_EQ(LastMessage(), "Selected view must be the name of one view, without blanks.");
        EXPECT_TRUE(IsOnScreen(dialog));
        EXPECT_EQ(dialog->which_view, 0);
        dialog->HandleEvent(UI_EVENT(DIALOG_CANCEL));
        kit.Pump();
    }
}

}  // namespace
