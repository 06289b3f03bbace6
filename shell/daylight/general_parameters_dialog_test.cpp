// The general parameters dialog: every control its code uses is in
// mvres.res; presets shown in disabled fields, user-defined values in
// enabled ones and in row 3 of the program-wide presets; report and
// switches; values without a place in the tables kept; OK's checks.
#include "shell/daylight/general_parameters_dialog.h"

#include <gtest/gtest.h>

#include "shell/daylight/model_dialog_testing.h"

namespace {

class GeneralParametersDialogTest : public ModelDialogTest<DLG_KV_GENERAL_PARAMETERS> {
protected:
    GeneralParametersDialogTest() : ModelDialogTest(KV_GENERAL_PARAMETERS) {
        saved_ = accuracy_presets[3];
    }
    ~GeneralParametersDialogTest() override { accuracy_presets[3] = saved_; }
    void Choose(const char* group, const char* text) {
        auto* g = dialog->Get<UIW_GROUP>(group);
        for (int i = 0; i < g->ChildCount(); ++i)
            if (g->Child(i)->Label() == text) kit.ClickOn(g->Child(i));
        kit.Pump();
    }
    std::string Selected(const char* group) {
        UIW_BUTTON* b = dialog->Get<UIW_GROUP>(group)->SelectedRadio();
        return b ? b->Label() : "";
    }
    void ExpectFields(const char* nodes, const char* iterations, const char* spacing,
                      bool enabled) {
        EXPECT_EQ(Shown("ACC_NUM_NODES"), nodes);
        EXPECT_EQ(Shown("ACC_NUM_ITER"), iterations);
        EXPECT_EQ(Shown("ACC_NODE_DIST"), spacing);
        for (const char* id : {"ACC_NUM_NODES", "ACC_NUM_ITER", "ACC_NODE_DIST"})
            EXPECT_EQ(Enabled(id), enabled) << id;
    }
    ACCURACY_PRESET saved_;
};

TEST_F(GeneralParametersDialogTest, EveryControlItsCodeUsesIsInTheResourceFile) {
    EXPECT_EQ(dialog->Find("GRP_KV_TARGET"), nullptr) << "taken out at construction";
    UI_LOOKUP_WALK walk;
    model->iaccuracy = 3;  // the last button: every one is looked at
    Show();
    for (int event : {KV_ACCURACY_PRESET, KV_ACCURACY_USER_DEFINED, DIALOG_OK}) {
        dialog->HandleEvent(UI_EVENT(event));
        kit.Pump();
    }
    EXPECT_FALSE(IsOnScreen(dialog));
    Show();
    Cancel();
    EXPECT_EQ(walk.Problems(), std::vector<std::string>());
    EXPECT_EQ(walk.Identifiers().size(), 12u);
}

TEST_F(GeneralParametersDialogTest, APresetShowsItsRowInDisabledFieldsAndOkStoresIt) {
    model->iaccuracy = 1;
    model->max_nodes = 300;
    model->link_run = 1;
    model->pelnor = 0;
    Show();
    EXPECT_EQ(Selected("GRP_KV_ACCURACY"), "Medium");
    EXPECT_EQ(Selected("GRP_KV_REPORT"), "Only work surfaces");
    ExpectFields("200", "4", "1", false);
    EXPECT_FALSE(kit.IsSelected("KV_DO_ISOGRAPHICS", dialog));
    EXPECT_TRUE(kit.IsSelected("KV_DO_VISUALIZATION", dialog));
    EXPECT_EQ(Shown("ID_KV_MODEL_NAME"), "simple_model");

    Choose("GRP_KV_REPORT", "All surfaces");
    kit.ClickOn(dialog->Find("KV_DO_ISOGRAPHICS"));
    Enter("ID_KV_MODEL_NAME", "office 2");
    kit.Key(KEY_ENTER);
    kit.Pump();
    EXPECT_FALSE(IsOnScreen(dialog));
    EXPECT_EQ(model->max_nodes, 200);
    EXPECT_EQ(model->numit, 4);
    EXPECT_FLOAT_EQ(model->nodes_density, 1.0f);
    EXPECT_EQ(model->iwrite, 2);
    EXPECT_EQ(model->pelnor, 1);
    EXPECT_EQ(model->title, "office 2");
    EXPECT_EQ(model->link_run, 1) << "passed through";
}

TEST_F(GeneralParametersDialogTest, UserDefinedValuesGoIntoRowThreeOfThePresets) {
    model->iaccuracy = 3;
    model->max_nodes = 150;
    model->numit = 6;
    model->nodes_density = 0.75f;
    Show();
    EXPECT_EQ(Selected("GRP_KV_ACCURACY"), "User defined:");
    ExpectFields("150", "6", "0.75", true);
    EXPECT_EQ(accuracy_presets[3].nodes, 150);
    EXPECT_FLOAT_EQ(accuracy_presets[3].spacing, 0.75f);

    Choose("GRP_KV_ACCURACY", "Low");
    ExpectFields("25", "3", "2", false);
    Choose("GRP_KV_ACCURACY", "User defined:");
    ExpectFields("150", "6", "0.75", true);
    Enter("ACC_NUM_NODES", "99");
    Ok();
    EXPECT_EQ(model->max_nodes, 99);
    EXPECT_EQ(accuracy_presets[3].nodes, 99) << "offered to the next model";

    model = std::make_unique<KV_MODEL_RECORD>(1);  // Medium
    Show();
    Choose("GRP_KV_ACCURACY", "User defined:");
    ExpectFields("99", "6", "0.75", true);
}

TEST_F(GeneralParametersDialogTest, CancelLeavesTheRecordAndTheNextShowingFillsAgain) {
    Show();
    Choose("GRP_KV_ACCURACY", "High");
    Enter("ID_KV_MODEL_NAME", "x");
    const KV_MODEL_RECORD before = *model;
    kit.Key(AltKey('c'));
    kit.Pump();
    EXPECT_FALSE(IsOnScreen(dialog));
    EXPECT_TRUE(*model == before);
    Show();
    EXPECT_EQ(Selected("GRP_KV_ACCURACY"), "Medium");
    EXPECT_EQ(Shown("ID_KV_MODEL_NAME"), "simple_model");
}

TEST_F(GeneralParametersDialogTest, SettingsWithoutAPlaceInTheTablesShowNoneAndAreKept) {
    model->iaccuracy = 7;
    model->iwrite = 5;
    model->max_nodes = 120;
    model->numit = 2;
    Show();
    EXPECT_EQ(Selected("GRP_KV_ACCURACY"), "");
    EXPECT_EQ(Selected("GRP_KV_REPORT"), "");
    ExpectFields("120", "2", "0.5", true);
    Ok();
    EXPECT_FALSE(IsOnScreen(dialog));
    EXPECT_EQ(model->iaccuracy, 7);
    EXPECT_EQ(model->iwrite, 5);
    EXPECT_EQ(model->max_nodes, 120);
    Show();
    Choose("GRP_KV_REPORT", "No Report");
    Ok();
    EXPECT_EQ(model->iwrite, 0);
}

TEST_F(GeneralParametersDialogTest, OkRefusesNodeCountsAndSpacingsTheCalculationCannotTake) {
    struct Case {
        const char* field;
        const char* text;
        const char* message;
    } cases[] = {
        {"ACC_NUM_NODES", "0", "Number of nodes must be from 1 to 400."},
        {"ACC_NUM_NODES", "401", "Number of nodes must be from 1 to 400."},
        {"ACC_NUM_ITER", "0", "Number of iterations must be from 1 to 99."},
        {"ACC_NODE_DIST", "0", "Node spacing must be from 0.01 to 999."},
    };
    model->iaccuracy = 3;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        kit.ClearMessages();
        Show();
        const KV_MODEL_RECORD before = *model;
        Enter(c.field, c.text);
        Ok();
        EXPECT_EQ(Refusal(), c.message);
        EXPECT_TRUE(IsOnScreen(dialog));
        EXPECT_TRUE(*model == before);
        Cancel();
    }
}

}  // namespace
