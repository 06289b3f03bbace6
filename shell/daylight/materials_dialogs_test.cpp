// The materials, luminaire and sky dialogs: every control their code uses
// is in mvres.res; the record shown (percent) and stored; Cancel; the
// luminaire group's enabling, its file dialog and the refusal of an empty
// file; sky types with and without a button.
#include "shell/daylight/materials_dialogs.h"

#include <gtest/gtest.h>

#include "common/test_dir.h"
#include "shell/daylight/model_dialog_testing.h"

namespace {

class MaterialsDialogTest : public ModelDialogTest<DLG_KV_SIMPLE_MATERIALS> {
protected:
    MaterialsDialogTest() : ModelDialogTest(KV_MATERIALS) {}
};

TEST_F(MaterialsDialogTest, ShowsPercentStoresFractionsAndCancelPutsTheValuesBack) {
    UI_LOOKUP_WALK walk;
    model->surfaces[6].reflectance = 0.25f;
    Show();
    for (const char* id :
         {"ID_RHO_FRONT_WALL", "ID_RHO_LEFT_WALL", "ID_RHO_REAR_WALL", "ID_RHO_RIGHT_WALL"})
        EXPECT_EQ(Shown(id), "50") << id;
    EXPECT_EQ(Shown("ID_RHO_CEILING"), "70");
    EXPECT_EQ(Shown("ID_RHO_FLOOR"), "30");
    Enter("ID_RHO_FLOOR", "80");
    Enter("ID_RHO_CEILING", "101");
    Ok();
    EXPECT_EQ(Refusal(), "Ceiling reflectance must be from 0 to 100.");
    EXPECT_TRUE(IsOnScreen(dialog));
    EXPECT_FLOAT_EQ(model->surfaces[5].reflectance, 0.3f) << "refused: the record is unchanged";
    Cancel();
    EXPECT_EQ(Shown("ID_RHO_FLOOR"), "30") << "Cancel puts the last accepted values back";

    Show();
    Enter("ID_RHO_FLOOR", "80");
    kit.Key(KEY_ENTER);
    kit.Pump();
    EXPECT_FALSE(IsOnScreen(dialog));
    EXPECT_FLOAT_EQ(model->surfaces[5].reflectance, 0.8f);
    EXPECT_FLOAT_EQ(model->surfaces[4].reflectance, 0.7f);
    EXPECT_FLOAT_EQ(model->surfaces[6].reflectance, 0.25f) << "the work surface is not edited";
    EXPECT_EQ(walk.Problems(), std::vector<std::string>());
    EXPECT_EQ(walk.Identifiers().size(), 6u);
}

class LuminaireDialogTest : public ModelDialogTest<DLG_KV_SIMPLE_LUMINAIRE> {
protected:
    LuminaireDialogTest() : ModelDialogTest(KV_LUMINAIRES) {}
    static std::vector<std::string> GroupControls() {
        return {"SIMPLE_LUMGRP_DISTANCE", "SIMPLE_LUMGRP_DEPTH",        "SIMPLE_LUMGRP_WIDTH",
                "SIMPLE_LUMGRP_HEIGHT",   "SIMPLE_LUMGRP_DISPLACEMENT", "SIMPLE_LUM_NUM1",
                "SIMPLE_LUM_NUM2",        "SIMPLE_LUM_SIZE1",           "SIMPLE_LUM_SIZE2",
                "ID_KV_LUM_MULT",         "ID_SIMPLE_SELECT_LUM"};
    }
};

TEST_F(LuminaireDialogTest, EveryControlItsCodeUsesIsInTheResourceFile) {
    ASSERT_NE(dialog->file_dialog, nullptr);
    UI_LOOKUP_WALK walk;
    Show();
    for (int event : {KV_USE_LUMINAIRE_GROUP, KV_SELECT_LUMINAIRE_FILE, KV_SELECT_LUMINAIRE_FILE,
                      DIALOG_OK, DIALOG_CANCEL}) {
        dialog->HandleEvent(UI_EVENT(event));
        kit.Pump();
    }
    dialog->StoreIntoModel(*model);
    EXPECT_EQ(walk.Problems(), std::vector<std::string>());
    EXPECT_EQ(walk.Identifiers().size(), 13u);
}

TEST_F(LuminaireDialogTest, TheGroupControlsFollowTheCheckBox) {
    model->n_lum_groups = 0;
    Show();
    EXPECT_FALSE(kit.IsSelected("ID_USE_LUMGROUP", dialog));
    for (const std::string& id : GroupControls()) EXPECT_FALSE(Enabled(id)) << id;
    EXPECT_TRUE(Enabled("ID_KV_SIMPLE_LUM_FILE"));
    kit.ClickOn(dialog->Find("ID_USE_LUMGROUP"));
    kit.Pump();
    for (const std::string& id : GroupControls()) EXPECT_TRUE(Enabled(id)) << id;
    kit.ClickOn(dialog->Find("ID_USE_LUMGROUP"));
    kit.Pump();
    for (const std::string& id : GroupControls()) EXPECT_FALSE(Enabled(id)) << id;
}

TEST_F(LuminaireDialogTest, OkStoresTheGroupAndRefusesAnEmptyFileOrTooManyLuminaires) {
    model->n_lum_groups = 0;
    Show();
    EXPECT_EQ(Shown("SIMPLE_LUMGRP_DISTANCE"), "2.5");
    EXPECT_EQ(Shown("SIMPLE_LUM_NUM1"), "2");
    EXPECT_EQ(Shown("ID_KV_SIMPLE_LUM_FILE"), "");
    Ok();
    EXPECT_EQ(kit.Messages().back().title, "Warning");
    EXPECT_EQ(Refusal(), "Luminaire data file is not defined!") << "also without a group";
    EXPECT_TRUE(IsOnScreen(dialog));

    kit.ClickOn(dialog->Find("ID_USE_LUMGROUP"));
    kit.Pump();
    Enter("ID_KV_SIMPLE_LUM_FILE", "downlight.ies");
    Enter("SIMPLE_LUM_NUM1", "40");
    Enter("SIMPLE_LUM_NUM2", "30");
    kit.ClearMessages();
    Ok();
    EXPECT_EQ(Refusal(), "Number of luminaires 2 must be from 1 to 25.");
    EXPECT_EQ(model->n_lum_groups, 0);
    Enter("SIMPLE_LUM_NUM2", "25");
    Enter("SIMPLE_LUMGRP_WIDTH", "4.5");
    Ok();
    EXPECT_FALSE(IsOnScreen(dialog));
    EXPECT_EQ(model->n_lum_groups, 1);
    EXPECT_EQ(model->lum_count1, 40);
    EXPECT_EQ(model->lum_count2, 25);
    EXPECT_FLOAT_EQ(model->lumgrp_width, 4.5f);
    EXPECT_EQ(model->lum_files[0], "downlight.ies");

    // Without a group its fields are neither checked nor used.
    Show();
    kit.ClickOn(dialog->Find("ID_USE_LUMGROUP"));
    kit.Pump();
    kit.SetText("SIMPLE_LUM_NUM1", "0", dialog);
    Ok();
    EXPECT_FALSE(IsOnScreen(dialog));
    EXPECT_EQ(model->n_lum_groups, 0);
}

TEST_F(LuminaireDialogTest, TheChosenFileGoesIntoTheFieldAtOnceAndCancelLeavesTheRecord) {
    mv::TestDir dir("/tmp/mvlum", mv::TestDir::kEnter);
    dir.Write("spot.ies", "IESNA:LM-63-1995\n");
    model->n_lum_groups = 1;
    model->lum_files[0] = "old.ies";
    Show();
    EXPECT_EQ(Shown("ID_KV_SIMPLE_LUM_FILE"), "old.ies");
    kit.ClickOn(dialog->Find("ID_SIMPLE_SELECT_LUM"));
    kit.Pump();
    ASSERT_TRUE(IsOnScreen(dialog->file_dialog));
    EXPECT_EQ(dialog->file_dialog->Title(), "Select Luminaire Data File");
    dialog->file_dialog->name_field->SetText("spot.ies");
    dialog->file_dialog->HandleEvent(UI_EVENT(FILE_DIALOG_OK));
    kit.Pump();
    EXPECT_FALSE(IsOnScreen(dialog->file_dialog));
    EXPECT_EQ(Shown("ID_KV_SIMPLE_LUM_FILE"), dir.Path("spot.ies"));
    Cancel();
    EXPECT_EQ(model->lum_files[0], "old.ies");
    EXPECT_EQ(Shown("ID_KV_SIMPLE_LUM_FILE"), dir.Path("spot.ies"))
        << "the member copy took the path at once";
    Show();
    EXPECT_EQ(Shown("ID_KV_SIMPLE_LUM_FILE"), "old.ies") << "filled from the record again";

    // A path longer than the record holds is refused, not cut.
    Enter("ID_KV_SIMPLE_LUM_FILE", std::string(130, 'p'));
    Ok();
    EXPECT_EQ(Refusal(), "Luminaire data file must have from 1 to 127 characters.");
    EXPECT_EQ(model->lum_files[0], "old.ies");
}

class SkyDialogTest : public ModelDialogTest<DLG_KV_SKY> {
protected:
    SkyDialogTest() : ModelDialogTest(KV_SKY) {}
    void Choose(const char* text) {
        for (int i = 0; i < group()->ChildCount(); ++i)
            if (group()->Child(i)->Label() == text) kit.ClickOn(group()->Child(i));
        kit.Pump();
    }
    UIW_GROUP* group() { return dialog->Get<UIW_GROUP>("GRP_SKY_TYPE"); }
    std::string Selected() {
        UIW_BUTTON* b = group()->SelectedRadio();
        return b ? b->Label() : "";
    }
};

TEST_F(SkyDialogTest, ShowsAndStoresTheSkyTypeByTheButtonsText) {
    UI_LOOKUP_WALK walk;
    model->icld = 3;
    Show();
    EXPECT_EQ(Selected(), "Uniform Sky");
    Choose("CIE Clear Sky without Sun");
    kit.Key(KEY_ENTER);
    kit.Pump();
    EXPECT_FALSE(IsOnScreen(dialog));
    EXPECT_EQ(model->icld, 4);
    Show();
    Choose("CIE Overcast Sky");
    Cancel();
    EXPECT_EQ(model->icld, 4);
    Show();
    EXPECT_EQ(Selected(), "CIE Clear Sky without Sun") << "filled from the record again";
    EXPECT_EQ(walk.Problems(), std::vector<std::string>());
    for (size_t i = 0; i < DLG_KV_SKY::SkyTexts().size(); ++i) {
        model->icld = static_cast<int16_t>(i + 1);
        dialog->FillFromModel(model.get());
        EXPECT_EQ(Selected(), DLG_KV_SKY::SkyTexts()[i]) << "the layout holds the text exactly";
    }
}

TEST_F(SkyDialogTest, ASkyTypeWithoutAButtonShowsNoneAndIsKept) {
    model->icld = 5;
    Show();
    EXPECT_EQ(Selected(), "");
    Ok();
    EXPECT_EQ(model->icld, 5);
    dialog->FillFromModel(nullptr);  // no record: the position stays
    dialog->StoreIntoModel(nullptr);
    dialog->StoreIntoModel(model.get());
    EXPECT_EQ(model->icld, 5);
}

TEST_F(SkyDialogTest, AnEnergyLinkModelTakesOnlyTheClearSkyWithSun) {
    model->link_run = 1;
    model->icld = 2;
    Show();
    Choose("Uniform Sky");
    Ok();
    EXPECT_EQ(Refusal(), "An energy-link model needs the sky \"CIE Clear Sky with Sun\".");
    EXPECT_EQ(model->icld, 2);
    Choose("CIE Clear Sky with Sun");
    Ok();
    EXPECT_FALSE(IsOnScreen(dialog));
}

}  // namespace
