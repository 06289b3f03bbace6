// The site dialog: every control its code uses is in mvres.res; the mode
// by its button's text and its field groups; elevation and ground
// reflectance from the pair of the mode; Cancel puts the mode back; modes
// without a button kept; the time loop and the atmosphere checked as the
// calculation checks them.
#include "shell/daylight/site_dialog.h"

#include <gtest/gtest.h>

#include "shell/daylight/model_dialog_testing.h"

namespace {

class SiteDialogTest : public ModelDialogTest<DLG_KV_SITE> {
protected:
    SiteDialogTest() : ModelDialogTest(KV_SITE) {}
    void Choose(const char* text) {
        auto* g = dialog->Get<UIW_GROUP>("GRP_KV_SITE_MODE");
        for (int i = 0; i < g->ChildCount(); ++i)
            if (g->Child(i)->Label() == text) kit.ClickOn(g->Child(i));
        kit.Pump();
    }
    std::string Selected() {
        UIW_BUTTON* b = dialog->Get<UIW_GROUP>("GRP_KV_SITE_MODE")->SelectedRadio();
        return b ? b->Label() : "";
    }
    std::string Groups() {  // enabled ones, "7 8 9"
        std::string s;
        for (const char* g : {"FIELD_4097", "FIELD_4098", "FIELD_4099"})
            s += Enabled(g) ? g[9] : '-';
        return s;
    }
};

TEST_F(SiteDialogTest, EveryControlItsCodeUsesIsInTheResourceFile) {
    UI_LOOKUP_WALK walk;
    Show();
    for (int event : {KV_SITE_SUN_AND_IRRADIANCE, KV_SITE_GEOGRAPHICAL, KV_SITE_SUN_AND_ATMOSPHERE,
                      DIALOG_CANCEL}) {
        dialog->HandleEvent(UI_EVENT(event));
        kit.Pump();
    }
    Show();
    Ok();
    EXPECT_FALSE(IsOnScreen(dialog));
    EXPECT_EQ(walk.Problems(), std::vector<std::string>());
    EXPECT_EQ(walk.Identifiers().size(), 49u);
}

TEST_F(SiteDialogTest, ShowsTheSiteAndTheFieldGroupsOfItsMode) {
    model->rhogr = 0.3f;
    Show();
    EXPECT_EQ(Selected(), "Geographical and atmospheric data");
    EXPECT_EQ(Groups(), "78-");
    EXPECT_EQ(Shown("ID_KV_SITE"), "Torvanne");
    EXPECT_EQ(Shown("SITE_LATITUDE"), "46.5");
    EXPECT_EQ(Shown("SITE_LONGITUDE"), "-6");
    EXPECT_EQ(Shown("GROUND_REFLECTANCE"), "30");
    EXPECT_EQ(Shown("ID_KV_SITE3_GROUND_REFL"), "30");
    EXPECT_EQ(Shown("SITE_ELEVATION"), "400");
    EXPECT_EQ(Shown("ID_KV_MFIRST"), "6");
    EXPECT_EQ(Shown("ID_KV_DELTAT"), "1");
    Choose("Sun position and irradiance data");
    EXPECT_EQ(Groups(), "--9");
    Choose("Sun position and atmospheric data");
    EXPECT_EQ(Groups(), "-89");
}

TEST_F(SiteDialogTest, OkStoresTheValuesAndThePairOfTheModeGivesTheElevation) {
    Show();
    Enter("ID_KV_SITE", "Lyngdal");
    Enter("SITE_LATITUDE", "58.1");
    Enter("WC_MAR", "1.5");
    Enter("TURB_DEC", "0.2");
    Enter("ID_KV_MFIRST", "3");
    Enter("ID_KV_MLAST", "9");
    Enter("ID_KV_MSTEP", "3");
    Choose("Sun position and atmospheric data");
    Enter("ID_KV_SITE3_ALTITUDE", "20");
    Enter("ID_KV_SITE3_GROUND_REFL", "15");
    kit.Key(KEY_ENTER);
    kit.Pump();
    EXPECT_FALSE(IsOnScreen(dialog));
    EXPECT_TRUE(kit.Messages().empty());
    EXPECT_EQ(model->weather, 3);
    EXPECT_EQ(model->site_name, "Lyngdal");
    EXPECT_FLOAT_EQ(model->alat, 58.1f);
    EXPECT_FLOAT_EQ(model->alt, 20.0f) << "from the mode's own field, not SITE_ELEVATION";
    EXPECT_FLOAT_EQ(model->rhogr, 0.15f);
    EXPECT_FLOAT_EQ(model->w[2], 1.5f);
    EXPECT_FLOAT_EQ(model->bw[11], 0.2f);
    EXPECT_EQ(model->mfirst, 3);
    EXPECT_EQ(model->mlast, 9);
    EXPECT_EQ(model->mstep, 3);
}

TEST_F(SiteDialogTest, CancelPutsBackTheLastAcceptedValuesWithTheModeAndItsGroups) {
    Show();
    Choose("Sun position and irradiance data");
    Enter("ID_KV_SUN_ALTITUDE", "30");
    const KV_MODEL_RECORD before = *model;
    kit.Key(AltKey('c'));
    kit.Pump();
    EXPECT_FALSE(IsOnScreen(dialog));
    EXPECT_TRUE(*model == before);
    EXPECT_EQ(Selected(), "Geographical and atmospheric data");
    EXPECT_EQ(Groups(), "78-");
    EXPECT_EQ(Shown("ID_KV_SUN_ALTITUDE"), "69.5");
}

TEST_F(SiteDialogTest, AWeatherModeWithoutAButtonShowsNoneOpensEveryGroupAndIsKept) {
    for (int16_t weather : {0, 4}) {
        model->weather = weather;
        Show();
        EXPECT_EQ(Selected(), "") << weather;
        EXPECT_EQ(Groups(), "789") << weather;
        Ok();
        EXPECT_FALSE(IsOnScreen(dialog)) << weather;
        EXPECT_EQ(model->weather, weather);
    }
}

TEST_F(SiteDialogTest, OkRefusesATimeLoopAndAtmosphereTheCalculationRefuses) {
    struct Case {
        const char* field;
        const char* text;
        const char* message;
    } cases[] = {
        {"ID_KV_MLAST", "5", "Last month must be from 6 to 12."},
        {"ID_KV_MFIRST", "13", "First month must be from 1 to 12."},
        {"ID_KV_MSTEP", "0", "Month step must be from 1 to 12."},
        {"ID_KV_IDAY", "32", "Day of the month must be from 1 to 31."},
        {"ID_KV_TLAST", "11", "Last hour must be from 12 to 24."},
        {"ID_KV_DELTAT", "0", "Hour step must be from 1 to 24."},
        {"WC_JUL", "11", "Water content in July must be from 0 to 10."},
        {"TURB_FEB", "0.6", "Turbidity in February must be from 0 to 0.5."},
        {"GROUND_REFLECTANCE", "101", "Ground reflectance must be from 0 to 100."},
        {"SITE_LATITUDE", "-", "Latitude must be from -90 to 90."},
        {"ID_KV_SITE", "", "Site name must have from 1 to 79 characters."},
        {"ID_KV_SITE", "New Lyngdal", "Site name must be one word."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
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
    // The sun's fields do not count in the geographical mode.
    kit.ClearMessages();
    Show();
    kit.SetText("ID_KV_SUN_ALTITUDE", "0", dialog);
    Ok();
    EXPECT_FALSE(IsOnScreen(dialog));
}

TEST_F(SiteDialogTest, AnEnergyLinkModelRunsTheWholeYearHourByHour) {
    model->link_run = 1;
    Show();
    Ok();
    EXPECT_EQ(Refusal(), "First month of an energy-link model must be from 1 to 1.");
    Enter("ID_KV_MFIRST", "1");
    Enter("ID_KV_MLAST", "12");
    Enter("ID_KV_TFIRST", "1");
    Enter("ID_KV_TLAST", "24");
    Choose("Sun position and atmospheric data");
    kit.ClearMessages();
    Ok();
    EXPECT_EQ(Refusal(),
              "An energy-link model needs the sky data \"Geographical and atmospheric data\".");
    Choose("Geographical and atmospheric data");
    Ok();
    EXPECT_FALSE(IsOnScreen(dialog));
    EXPECT_EQ(model->mlast, 12);
    EXPECT_EQ(model->tlast, 24);
}

}  // namespace
