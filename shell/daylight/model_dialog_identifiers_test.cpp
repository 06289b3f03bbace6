// Every control identifier of the model dialogs is in mvres.res with the
// class its value needs (a missing one would silently drop a value), and
// every radio group holds the button texts its table compares with exactly.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "kit/testing.h"
#include "shell/core/globals.h"
#include "shell/core/startup.h"
#include "shell/core/testing.h"
#include "shell/daylight/general_parameters_dialog.h"
#include "shell/daylight/materials_dialogs.h"
#include "shell/daylight/simple_model_dialog.h"
#include "shell/daylight/site_dialog.h"
#include "shell/daylight/window_dialogs.h"

namespace {

enum class KIND { REAL, INTEGER, TEXT, LIST, BUTTON, GROUP };

struct CONTROL {
    std::string identifier;
    KIND kind;
};

std::string Problem(UIW_WINDOW* dialog, const CONTROL& c) {
    UI_WINDOW_OBJECT* found = nullptr;
    switch (c.kind) {
    case KIND::REAL:
        found = dialog->Get<UIW_BIGNUM>(c.identifier);
        break;
    case KIND::INTEGER:
        found = dialog->Get<UIW_INTEGER>(c.identifier);
        break;
    case KIND::TEXT: {
        UIW_STRING* s = dialog->Get<UIW_STRING>(c.identifier);
        if (s && !dynamic_cast<UIW_BIGNUM*>(s) && !dynamic_cast<UIW_INTEGER*>(s)) found = s;
        break;
    }
    case KIND::LIST:
        found = dialog->Get<UIW_COMBO_BOX>(c.identifier);
        break;
    case KIND::BUTTON:
        found = dialog->Get<UIW_BUTTON>(c.identifier);
        break;
    case KIND::GROUP:
        found = dialog->Get<UIW_GROUP>(c.identifier);
        break;
    }
    if (found) return "";
    return c.identifier + (dialog->Find(c.identifier) ? ": of another class" : ": missing");
}

std::vector<CONTROL> Of(KIND kind, const std::vector<std::string>& identifiers) {
    std::vector<CONTROL> controls;
    for (const std::string& id : identifiers) controls.push_back({id, kind});
    return controls;
}

std::vector<std::string> Months(const std::string& prefix) {
    std::vector<std::string> ids;
    for (const char* m :
         {"JAN", "FEB", "MAR", "APR", "MAY", "JUN", "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"})
        ids.push_back(prefix + m);
    return ids;
}

struct RADIO_TABLE {
    std::string group;
    std::vector<std::string> texts;
};

struct DIALOG_CASE {
    std::string name;
    std::function<UIW_WINDOW*(UI_WINDOW_OBJECT*)> make;
    std::vector<std::vector<CONTROL>> controls;
    std::vector<RADIO_TABLE> radios;
};

TEST(ModelDialogIdentifiers, EveryControlIsInTheResourceFileWithItsClassAndEveryButtonText) {
    ResetShellGlobals();
    UI_TEST_KIT kit{ShellResources()};
    ASSERT_TRUE(kit.storage->Ok()) << kit.storage->ErrorMessage();
    auto* owner = new TEST_OWNER;
    kit.screen->InsertChild(owner);

    const std::vector<DIALOG_CASE> cases = {
        {"DLG_KV_SIMPLE_MODEL",
         [](UI_WINDOW_OBJECT* o) { return new DLG_KV_SIMPLE_MODEL(o); },
         {Of(KIND::REAL, {"RD_WIDTH", "RD_DEPTH", "RD_HEIGHT", "ID_WORK_SURFACE", "RP_E", "RP_O",
                          "SBD_H", "SBD_W", "SBD_D", "SBD_R", "O_O_HEIGHT", "O_O_WIDTH",
                          "O_O_DISPLACEMENT", "O_O_OFFSET", "O_O_REFLECTANCE"}),
          Of(KIND::LIST, {"LIST_OUTDOOR_OBST", "LIST_WIN_NUM", "LIST_WIN_LOC"})},
         {}},
        {"DLG_KV_SIMPLE_WINDOW",
         [](UI_WINDOW_OBJECT* o) { return new DLG_KV_SIMPLE_WINDOW(o); },
         {Of(KIND::REAL, {"ID_WIN_WIDTH", "ID_WIN_HEIGHT", "ID_WIN_OFFSET", "ID_WIN_PARAPET",
                          "ID_KV_WIN_REFLECTANCE", "ID_KV_WIN_TRANSMITTANCE", "ID_MAINTENANCE",
                          "ID_CURTAIN_TRANS", "ID_GLASS_RECESS", "ID_OH_DEPTH", "ID_OH_LINTEL",
                          "ID_OH_REFL", "ID_OH_TRANSPARENCY"}),
          Of(KIND::LIST,
             {"WINDOW_NAME_LIST", "ID_GLAZING_PROP_LIST", "OH_TYPE_LIST", "OH_PROPERTY_LIST"}),
          Of(KIND::BUTTON, {"ID_HAS_OVERHANG"}),
          Of(KIND::TEXT, {"STR_WINNAME_1", "STR_WINNAME_2", "STR_WINNAME_3", "STR_WINNAME_4",
                          "STR_WINNAME_5"})},
         {}},
        {"DLG_KV_EDIT_WINDOW_DATA",
         [](UI_WINDOW_OBJECT* o) { return new DLG_KV_EDIT_WINDOW_DATA(o); },
         {Of(KIND::INTEGER, {"ID_COMP_WIN_LC"}),
          Of(KIND::REAL,
             {"ID_COMP_KV_WIN_REFLECTANCE", "ID_COMP_KV_WIN_TRANSMITTANCE", "ID_COMP_MAINTENANCE",
              "ID_COMP_CURTAIN_TRANS", "ID_COMP_GLASS_RECESS", "ID_COMP_OH_DEPTH",
              "ID_COMP_OH_LINTEL", "ID_COMP_OH_REFL", "ID_COMP_OH_TRANSPARENCY"}),
          Of(KIND::LIST, {"COMP_WINDOW_NAME_LIST", "ID_COMP_GLAZING_PROP_LIST", "COMP_OH_TYPE_LIST",
                          "COMP_OH_PROPERTY_LIST"}),
          Of(KIND::BUTTON, {"ID_COMP_HAS_OVERHANG"})},
         {}},
        {"DLG_KV_GENERAL_PARAMETERS",
         [](UI_WINDOW_OBJECT* o) { return new DLG_KV_GENERAL_PARAMETERS(o); },
         {Of(KIND::BUTTON, {"KV_DO_ISOGRAPHICS", "KV_DO_VISUALIZATION", "ACC_LOW", "ACC_MEDIUM",
                            "ACC_HIGH", "ACC_USER_DEFINED"}),
          Of(KIND::GROUP, {"GRP_KV_REPORT", "GRP_KV_ACCURACY"}),
          Of(KIND::INTEGER, {"ACC_NUM_NODES", "ACC_NUM_ITER"}), Of(KIND::REAL, {"ACC_NODE_DIST"}),
          Of(KIND::TEXT, {"ID_KV_MODEL_NAME"})},
         {{"GRP_KV_REPORT", DLG_KV_GENERAL_PARAMETERS::ReportTexts()},
          {"GRP_KV_ACCURACY", DLG_KV_GENERAL_PARAMETERS::AccuracyTexts()}}},
        {"DLG_KV_SITE",
         [](UI_WINDOW_OBJECT* o) { return new DLG_KV_SITE(o); },
         {Of(KIND::TEXT, {"ID_KV_SITE"}),
          Of(KIND::GROUP, {"GRP_KV_SITE_MODE", "FIELD_4097", "FIELD_4098", "FIELD_4099"}),
          Of(KIND::REAL,
             {"SITE_LONGITUDE", "SITE_LATITUDE", "SITE_ELEVATION", "ID_KV_SITE3_ALTITUDE",
              "GROUND_REFLECTANCE", "ID_KV_SITE3_GROUND_REFL", "ID_KV_VANDIX1", "ID_KV_ETAL1",
              "ID_KV_SKYC1", "ID_KV_ETAL2", "ID_KV_SUN_ALTITUDE", "ID_KV_SUN_AZIMUTH"}),
          Of(KIND::REAL, Months("WC_")), Of(KIND::REAL, Months("TURB_")),
          Of(KIND::INTEGER, {"TIME_ZONE", "ID_KV_MFIRST", "ID_KV_MLAST", "ID_KV_MSTEP",
                             "ID_KV_IDAY", "ID_KV_TFIRST", "ID_KV_TLAST", "ID_KV_DELTAT"})},
         {{"GRP_KV_SITE_MODE", DLG_KV_SITE::ModeTexts()}}},
        {"DLG_KV_SIMPLE_MATERIALS",
         [](UI_WINDOW_OBJECT* o) { return new DLG_KV_SIMPLE_MATERIALS(o); },
         {Of(KIND::REAL, {"ID_RHO_FRONT_WALL", "ID_RHO_LEFT_WALL", "ID_RHO_REAR_WALL",
                          "ID_RHO_RIGHT_WALL", "ID_RHO_CEILING", "ID_RHO_FLOOR"})},
         {}},
        {"DLG_KV_SIMPLE_LUMINAIRE",
         [](UI_WINDOW_OBJECT* o) { return new DLG_KV_SIMPLE_LUMINAIRE(o); },
         {Of(KIND::REAL, {"SIMPLE_LUMGRP_DISTANCE", "SIMPLE_LUMGRP_DISPLACEMENT",
                          "SIMPLE_LUMGRP_HEIGHT", "SIMPLE_LUMGRP_WIDTH", "SIMPLE_LUMGRP_DEPTH",
                          "SIMPLE_LUM_SIZE1", "SIMPLE_LUM_SIZE2", "ID_KV_LUM_MULT"}),
          Of(KIND::INTEGER, {"SIMPLE_LUM_NUM1", "SIMPLE_LUM_NUM2"}),
          Of(KIND::BUTTON, {"ID_USE_LUMGROUP", "ID_SIMPLE_SELECT_LUM"}),
          Of(KIND::TEXT, {"ID_KV_SIMPLE_LUM_FILE"})},
         {}},
        {"DLG_KV_SKY",
         [](UI_WINDOW_OBJECT* o) { return new DLG_KV_SKY(o); },
         {Of(KIND::GROUP, {"GRP_SKY_TYPE"})},
         {{"GRP_SKY_TYPE", DLG_KV_SKY::SkyTexts()}}},
    };

    for (const DIALOG_CASE& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<UIW_WINDOW> dialog(c.make(owner));
        ASSERT_TRUE(dialog->LoadedFromStorage());
        std::vector<std::string> problems;
        for (const std::vector<CONTROL>& controls : c.controls)
            for (const CONTROL& control : controls)
                if (std::string p = Problem(dialog.get(), control); !p.empty())
                    problems.push_back(p);
        for (const RADIO_TABLE& radio : c.radios)
            for (size_t i = 0; i < radio.texts.size(); ++i)
                if (!SetRadioByText(dialog.get(), static_cast<uint16_t>(i), radio.group,
                                    radio.texts))
                    problems.push_back(radio.group + ": no button \"" + radio.texts[i] + "\"");
        EXPECT_EQ(problems, std::vector<std::string>());
    }
    // The general parameters' target group is taken out of the window.
    DLG_KV_GENERAL_PARAMETERS general(owner);
    EXPECT_EQ(general.Find("GRP_KV_TARGET"), nullptr);
    ResetShellGlobals();
}

}  // namespace
