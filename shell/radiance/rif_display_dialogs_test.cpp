#include "shell/radiance/rif_display_dialogs.h"

#include <gtest/gtest.h>

#include "shell/radiance/rif_dialog_test_util.h"
#include "shell/radiance/rif_record.h"

namespace {

using rif_test::RIF_DIALOG_TEST;

class DisplayOptionsTest : public RIF_DIALOG_TEST {
protected:
    DisplayOptionsTest() { dialog = Make<DLG_RIF_DISPLAY_OPTIONS>(RIF_DISPLAY_OPTIONS); }
    DLG_RIF_DISPLAY_OPTIONS* dialog = nullptr;
};

TEST_F(DisplayOptionsTest, EveryControlItsCodeUsesIsInTheResourceFile) {
    UI_LOOKUP_WALK walk;
    for (int mode : {RIF_EXPORT_OPTIONS, RIF_DISPLAY_OPTIONS}) {
        dialog->SetMode(static_cast<int16_t>(mode));
        owner->event = mode;
        Show();
        for (int e : {RIF_DISPLAY_SET_GAMMA, RIF_DISPLAY_SET_EXPOSURE, DIALOG_OK}) {
            dialog->HandleEvent(UI_EVENT(e));
            kit.Pump();
        }
    }
    EXPECT_EQ(walk.Problems(), std::vector<std::string>());
}

TEST_F(DisplayOptionsTest, OptionsAndFormatAsATable) {
    struct CASE {
        int16_t mode;
        int16_t dithering, greyscale, monochrome, set_gamma, set_exposure;
        uint16_t format, depth;
        float gamma, exposure;
        const char* text;
        uint16_t code;
    } cases[] = {
        // The starting values.
        {RIF_DISPLAY_OPTIONS, 1, 0, 0, 0, 0, 0, 0, 2.2f, 1.0f, " ", 10},
        {RIF_DISPLAY_OPTIONS, 0, 0, 0, 1, 1, 0, 0, 2.2f, -1.0f, " -d -g 2.200 -e -1.000 ", 10},
        {RIF_DISPLAY_OPTIONS, 1, 1, 1, 0, 0, 0, 0, 2.2f, 1.0f, " -b -m ", 10},
        {RIF_EXPORT_OPTIONS, 1, 0, 0, 0, 0, 0, 2, 2.2f, 1.0f, " -3 ", 0},
        {RIF_EXPORT_OPTIONS, 1, 0, 0, 0, 0, 0, 0, 2.2f, 1.0f, " ", 10},
        {RIF_EXPORT_OPTIONS, 1, 0, 0, 0, 0, 0, 1, 2.2f, 1.0f, " -2 ", 0},
        // The colour depth is followed by a blank before the next switch.
        {RIF_EXPORT_OPTIONS, 0, 1, 0, 1, 1, 0, 2, 1.8f, 0.5f, " -3 -g 1.800 -e +0.500 ", 0},
        // The display switches belong to the display only; depth to Targa only.
        {RIF_EXPORT_OPTIONS, 0, 1, 1, 0, 0, 1, 2, 2.2f, 1.0f, " ", 1},
        {RIF_EXPORT_OPTIONS, 1, 0, 0, 0, 0, 5, 0, 2.2f, 1.0f, " ", 5},
    };
    for (const CASE& c : cases) {
        dialog->SetMode(c.mode);
        dialog->dithering = c.dithering;
        dialog->greyscale = c.greyscale;
        dialog->monochrome = c.monochrome;
        dialog->set_gamma = c.set_gamma;
        dialog->set_exposure = c.set_exposure;
        dialog->picture_format = c.format;
        dialog->color_depth = c.depth;
        dialog->gamma = c.gamma;
        dialog->exposure_value = c.exposure;
        std::string text;
        EXPECT_EQ(dialog->GetOptions(text), c.code) << c.text;
        EXPECT_EQ(text, c.text);
    }
}

TEST_F(DisplayOptionsTest, EachModeShowsItsControls) {
    dialog->SetMode(RIF_DISPLAY_OPTIONS);
    Show();
    EXPECT_NE(kit.Find("GRP_VGAIMAGE_OPTIONS", dialog), nullptr);
    EXPECT_EQ(kit.Find("PICTURE_FORMAT_LIST", dialog), nullptr);
    EXPECT_EQ(kit.Find("GRP_COLOR_DEPTH", dialog), nullptr);
    EXPECT_EQ(kit.Find("ID_NUM_COLORS", dialog), nullptr);
    EXPECT_TRUE(kit.ScreenHas("Colour dithering"));
    dialog->HandleEvent(UI_EVENT(DIALOG_CANCEL));
    kit.Pump();

    dialog->SetMode(RIF_EXPORT_OPTIONS);
    owner->event = RIF_EXPORT_OPTIONS;
    Show();
    EXPECT_EQ(kit.Find("GRP_VGAIMAGE_OPTIONS", dialog), nullptr);
    EXPECT_NE(kit.Find("PICTURE_FORMAT_LIST", dialog), nullptr);
    EXPECT_NE(kit.Find("GRP_COLOR_DEPTH", dialog), nullptr);
    EXPECT_EQ(kit.Find("ID_NUM_COLORS", dialog), nullptr);
    EXPECT_FALSE(kit.ScreenHas("Colour dithering"));
}

TEST_F(DisplayOptionsTest, OkTakesTheControlsAndTheValueFieldsFollowTheirBoxes) {
    dialog->SetMode(RIF_EXPORT_OPTIONS);
    owner->event = RIF_EXPORT_OPTIONS;
    Show();
    EXPECT_TRUE(Disabled(dialog, "ID_GAMMA_VALUE"));
    Press(dialog, "ID_SET_GAMMA");
    EXPECT_FALSE(Disabled(dialog, "ID_GAMMA_VALUE"));
    TypeInto(dialog, "ID_GAMMA_VALUE", "1.5");
    PressText(dialog, "24 bit");
    SetListIndex(dialog, 0, "PICTURE_FORMAT_LIST");
    kit.Key(KEY_ENTER);
    kit.Pump();
    EXPECT_FALSE(IsOnScreen(dialog));
    std::string text;
    EXPECT_EQ(dialog->GetOptions(text), 0);
    EXPECT_EQ(text, " -3 -g 1.500 ");
}

TEST_F(DisplayOptionsTest, AGammaThatIsUsedMustBeSound) {
    Show();
    Press(dialog, "ID_SET_GAMMA");
    TypeInto(dialog, "ID_GAMMA_VALUE", "0");
    kit.Key(KEY_ENTER);
    kit.Pump();
    EXPECT_EQ(LastMessage(), "Gamma must be from 0.1 to 10.");
    EXPECT_TRUE(IsOnScreen(dialog));
    EXPECT_EQ(dialog->set_gamma, 0);
    // Unticked, the value is not used and not checked.
    Press(dialog, "ID_SET_GAMMA");
    kit.Key(KEY_ENTER);
    kit.Pump();
    EXPECT_FALSE(IsOnScreen(dialog));
}

class AdditionalOptionsTest : public RIF_DIALOG_TEST {
protected:
    AdditionalOptionsTest() : record(nullptr, "", 0) {
        dialog = Make<DLG_RIF_ADDITIONAL_OPTIONS>(RIF_ADDITIONAL_OPTIONS);
        owner->fill = [this] { dialog->FillFromRecord(&record); };
        owner->store = [this] { dialog->StoreIntoRecord(&record); };
    }
    DLG_RIF_ADDITIONAL_OPTIONS* dialog = nullptr;
    RIF_RECORD record;
};

TEST_F(AdditionalOptionsTest, RoundTripOfTheFourTexts) {
    UI_LOOKUP_WALK walk;
    record.oconv_options = "-f";
    record.render_options = "-ab 2 -ad 512";
    Show();
    EXPECT_EQ(kit.GetText("ID_OCONV_OPT", dialog), "-f");
    EXPECT_EQ(kit.GetText("ID_RENDER_OPT", dialog), "-ab 2 -ad 512");
    TypeInto(dialog, "ID_PFILT_OPT", "-x /2 -y /2");
    TypeInto(dialog, "ID_OCONV_OPT", "");
    kit.Key(KEY_ENTER);
    kit.Pump();
    EXPECT_FALSE(IsOnScreen(dialog));
    EXPECT_EQ(record.pfilt_options, "-x /2 -y /2");
    EXPECT_EQ(record.oconv_options, "");
    EXPECT_EQ(record.render_options, "-ab 2 -ad 512");

    Show();
    TypeInto(dialog, "ID_MKILLUM_OPT", "-ab 1");
    kit.Key(KEY_ESC);
    kit.Pump();
    EXPECT_EQ(record.mkillum_options, "");
    EXPECT_EQ(walk.Problems(), std::vector<std::string>());

    dialog->FillFromRecord(nullptr);  // nothing without a record
    dialog->StoreIntoRecord(nullptr);
}

}  // namespace
