#include "shell/radiance/rif_sky_dialogs.h"

#include <gtest/gtest.h>

#include "shell/radiance/rif_dialog_test_util.h"
#include "shell/radiance/rif_record.h"

namespace {

using rif_test::RIF_DIALOG_TEST;

class SkyDialogTest : public RIF_DIALOG_TEST {
protected:
    SkyDialogTest() { dialog = Make<DLG_RIF_SKY>(RIF_SKY); }
    DLG_RIF_SKY* dialog = nullptr;
};

TEST_F(SkyDialogTest, EveryControlItsCodeUsesIsInTheResourceFile) {
    UI_LOOKUP_WALK walk;
    Show();
    for (int e : {DIALOG_OK, RIF_SKY_OUTPUT_FILE, DIALOG_CANCEL}) {
        dialog->HandleEvent(UI_EVENT(e));
        kit.Pump();
    }
    EXPECT_EQ(walk.Problems(), std::vector<std::string>());
}

TEST_F(SkyDialogTest, ArgumentsAsATable) {
    struct CASE {
        uint16_t month, day, type;
        float hour, latitude, longitude, meridian, ground;
        const char* expected;
    } cases[] = {
        // The starting values.
        {1, 15, 0, 12.0f, 46.5f, -6.0f, -15.0f, 30.0f,
         "1 15 12.0 -o -6.0 -a 46.5 -m -15.0 -g 0.30 -c "},
        {6, 21, 1, 9.5f, 52.25f, -13.4f, -15.0f, 20.0f,
         "6 21 9.5 -o -13.4 -a 52.2 -m -15.0 -g 0.20 +s "},
        {12, 1, 2, 0.0f, -33.9f, 151.2f, 150.0f, 0.0f,
         "12 1 0.0 -o 151.2 -a -33.9 -m 150.0 -g 0.00 -u "},
        {3, 31, 3, 24.0f, 0.0f, 0.0f, 0.0f, 100.0f, "3 31 24.0 -o 0.0 -a 0.0 -m 0.0 -g 1.00 -s "},
    };
    for (const CASE& c : cases) {
        dialog->sky_month = c.month;
        dialog->sky_day = c.day;
        dialog->sky_type = c.type;
        dialog->sky_hour = c.hour;
        dialog->sky_latitude = c.latitude;
        dialog->sky_longitude = c.longitude;
        dialog->sky_meridian = c.meridian;
        dialog->sky_ground = c.ground;
        dialog->sky_file = "sky.rad";
        std::string arguments, file;
        dialog->GetArguments(arguments, file);
        EXPECT_EQ(arguments, c.expected);
        EXPECT_EQ(file, "sky.rad");
    }
    // The gensky line of the starting values.
    DLG_RIF_SKY fresh(owner);
    fresh.sky_file = "sky.rad";
    std::string arguments, file;
    fresh.GetArguments(arguments, file);
    EXPECT_EQ("gensky " + arguments + " > " + file,
              "gensky 1 15 12.0 -o -6.0 -a 46.5 -m -15.0 -g 0.30 -c  > sky.rad");
}

TEST_F(SkyDialogTest, OkTakesTheControlsOnlyWithAnOutputFile) {
    Show();
    EXPECT_EQ(kit.GetText("RIF_SKY_DAY", dialog), "15");
    EXPECT_TRUE(kit.ScreenHas("(*) CIE Overcast Sky"));
    TypeInto(dialog, "RIF_SKY_MONTH", "7");
    PressText(dialog, "Uniform Sky");
    kit.Key(KEY_ENTER);
    kit.Pump();
    EXPECT_EQ(LastMessage(), "Output filename is empty.\nPlease enter a valid filename");
    EXPECT_TRUE(IsOnScreen(dialog));
    EXPECT_TRUE(owner->received.empty());

    TypeInto(dialog, "ID_GENSKY_FILE_NAME", "july.rad");
    kit.Key(KEY_ENTER);
    kit.Pump();
    EXPECT_FALSE(IsOnScreen(dialog)) << "the owner took it off";
    std::string arguments, file;
    dialog->GetArguments(arguments, file);
    EXPECT_EQ(arguments, "7 15 12.0 -o -6.0 -a 46.5 -m -15.0 -g 0.30 -u ");
    EXPECT_EQ(file, "july.rad");
}

TEST_F(SkyDialogTest, OkRefusesADateOrSiteGenskyCannotTake) {
    struct CASE {
        const char* field;
        const char* text;
        const char* message;
    } cases[] = {
        {"RIF_SKY_MONTH", "13", "Month must be from 1 to 12."},
        {"RIF_SKY_DAY", "0", "Day must be from 1 to 31."},
        {"RIF_SKY_HOUR", "25", "Hour must be from 0 to 24."},
        {"RIF_SITE_LATITUDE", "91", "Latitude must be from -90 to 90."},
        {"RIF_GROUND_REFLECTANCE", "-5", "Ground reflectance must be from 0 to 100."},
    };
    for (const CASE& c : cases) {
        Show();
        TypeInto(dialog, "ID_GENSKY_FILE_NAME", "sky.rad");
        TypeInto(dialog, c.field, c.text);
        kit.Key(KEY_ENTER);
        kit.Pump();
        EXPECT_EQ(LastMessage(), c.message);
        EXPECT_TRUE(IsOnScreen(dialog));
        EXPECT_EQ(dialog->sky_month, 1);
        EXPECT_EQ(dialog->sky_file, "") << "nothing read";
        dialog->HandleEvent(UI_EVENT(DIALOG_CANCEL));
        kit.Pump();
    }
}

class SiteDialogTest : public RIF_DIALOG_TEST {
protected:
    SiteDialogTest() : record(nullptr, "", 1) {
        dialog = Make<DLG_RIF_SITE>(RIF_SITE);
        owner->fill = [this] { dialog->FillFromRecord(record); };
        owner->store = [this] { dialog->StoreIntoRecord(record); };
    }
    DLG_RIF_SITE* dialog = nullptr;
    RIF_RECORD record;
};

TEST_F(SiteDialogTest, RoundTripOfTheSiteAndTurbidities) {
    UI_LOOKUP_WALK walk;
    record.latitude = 40.0f;
    record.turbidity[11] = 3.25f;
    Show();
    EXPECT_EQ(kit.GetText("RIF_SITE_LATITUDE2", dialog), "40");
    EXPECT_EQ(kit.GetText("RIF_TURB_DEC", dialog), "3.25");
    TypeInto(dialog, "RIF_SITE_LONGITUDE2", "-5");
    TypeInto(dialog, "RIF_GROUND_REFLECTANCE2", "0.25");
    TypeInto(dialog, "RIF_TURB_JUL", "4.1");
    kit.Key(KEY_ENTER);
    kit.Pump();
    EXPECT_FALSE(IsOnScreen(dialog));
    EXPECT_FLOAT_EQ(record.longitude, -5.0f);
    EXPECT_FLOAT_EQ(record.ground_reflectance, 0.25f);
    EXPECT_FLOAT_EQ(record.turbidity[6], 4.1f);
    EXPECT_FLOAT_EQ(record.turbidity[11], 3.25f);
    record.path = "/p/site.rif";
    std::string text, problem;
    ASSERT_TRUE(ControlFileText(record, text, problem)) << problem;
    EXPECT_NE(text.find("LOCATION= -a 40 -o -5 -m -15 -g 0.25"), std::string::npos) << text;

    Show();
    TypeInto(dialog, "RIF_SITE_LATITUDE2", "10");
    kit.Key(KEY_ESC);
    kit.Pump();
    EXPECT_FLOAT_EQ(record.latitude, 40.0f);

    Show();
    TypeInto(dialog, "RIF_TURB_MAR", "0");
    kit.Key(KEY_ENTER);
    kit.Pump();
    EXPECT_EQ(LastMessage(), "Turbidity of March must be from 1 to 20.");
    EXPECT_TRUE(IsOnScreen(dialog));
    EXPECT_EQ(walk.Problems(), std::vector<std::string>());
}

}  // namespace
