// Models written by the shell's own writer are read and calculated by this
// build's calculation: every window wall, glazing type, sky model, weather
// mode and energy-link mode ends with status 0 and writes its results.
#include <gtest/gtest.h>

#include <string>

#include "calc/model_run_test_util.h"
#include "common/paths.h"
#include "shell/core/globals.h"
#include "shell/daylight/model_record.h"

namespace {

using mv::kelvo::testing::CountOf;
using mv::kelvo::testing::ModelRunDir;

struct Case {
    std::string what;
    int16_t window_wall = 1;
    int16_t glazing = 1;
    int16_t weather = 2;
    int16_t sky = 1;
    int16_t link = 0;
    bool three_windows = false;  // types 1, 2 and 3 side by side
    bool extras = false;         // overhang, obstruction, luminaire group
};

// The shell's default simple model, changed as a designer would in the
// dialogs, written into the run's folder.
KV_MODEL_RECORD Model(const ModelRunDir& run, const Case& c) {
    KV_MODEL_RECORD r(1);
    r.in_path = run.Path("m.in");
    r.out_path = "m.out";
    r.plt_path = "m.plt";
    r.rad_path = "m.rad";
    r.lum_name = "m.lum";
    r.lumdata_path = "lumdata/m.lum";
    r.window_wall = c.window_wall;
    r.weather = c.weather;
    r.icld = c.sky;
    r.link_run = c.link;
    r.windows[0].glazing_type = c.glazing;
    if (c.glazing == 2) r.windows[0].curtain_trans = 0.4f;
    if (c.three_windows) {
        r.n_windows = 3;
        const float offsets[3] = {-1.5f, 0.0f, 1.5f};
        const int16_t types[3] = {3, 1, 2};  // written grouped by type
        for (int i = 0; i < 3; ++i) {
            r.win_offset[i] = offsets[i];
            r.windows[i].glazing_type = types[i];
        }
    }
    if (c.extras) {
        r.windows[0].ioh = 1;
        r.obstruction_mode = 1;
        r.n_lum_groups = 1;
        r.lum_files[0] = "downlight.ies";
    }
    if (c.weather == 1 && (c.sky == 2 || c.sky == 4)) {
        // Direct and diffuse insolation a designer would give: the defaults
        // put 93 % of the light into the sun, which the calculation refuses.
        r.vandix1 = 40;
        r.etal1 = 100;
        r.skyc1 = 10;
        r.etal2 = 120;
    }
    if (c.link == 1) {
        r.icld = 2;
        r.mfirst = 1;
        r.mlast = 12;
        r.tfirst = 1;
        r.tlast = 24;
    }
    return r;
}

TEST(ShellModelsCalculate, EveryWindowWallGlazingSkyWeatherAndLinkMode) {
    default_def_path = mv::JoinPath(MV_SOURCE_DIR, "install/data/default.def");
    std::vector<Case> cases;
    for (int16_t wall = 1; wall <= 4; ++wall)
        for (int16_t glazing = 1; glazing <= 3; ++glazing) {
            Case c;
            c.what = "window wall " + std::to_string(wall) + ", glazing " + std::to_string(glazing);
            c.window_wall = wall;
            c.glazing = glazing;
            cases.push_back(c);
        }
    for (int16_t weather = 1; weather <= 3; ++weather)
        for (int16_t sky = 1; sky <= 4; ++sky) {
            Case c;
            c.what = "weather " + std::to_string(weather) + ", sky " + std::to_string(sky);
            c.weather = weather;
            c.sky = sky;
            cases.push_back(c);
        }
    Case three;
    three.what = "three windows of three types";
    three.three_windows = true;
    three.sky = 2;
    cases.push_back(three);
    Case extras;
    extras.what = "overhang, obstruction and luminaire group";
    extras.extras = true;
    extras.sky = 2;
    cases.push_back(extras);
    Case link;
    link.what = "energy link";
    link.link = 1;
    link.weather = 2;
    cases.push_back(link);

    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ModelRunDir run("shell-model", {mv::JoinPath(MV_ROOMS_DIR, "downlight.ies")});
        KV_MODEL_RECORD r = Model(run, c);
        r.WriteModelFile();
        ASSERT_EQ(r.status, 0);
        ASSERT_EQ(run.Run("m.in"), 0) << run.Read("KVRUNQ12.ERR");
        EXPECT_FALSE(mv::FileExists(run.Path("KVRUNQ12.ERR")));
        if (c.link == 1) {
            for (const char* plot : {"m1.plt", "m2.plt", "m4.plt"}) {
                const std::string text = run.Read(plot);
                EXPECT_EQ(CountOf(text, "hour="), 288) << plot;
                EXPECT_EQ(text.find('*'), std::string::npos) << plot;
            }
            continue;
        }
        const std::string plot = run.Read("m.plt");
        EXPECT_EQ(CountOf(plot, "daylight:"), 1);
        EXPECT_EQ(plot.find('*'), std::string::npos);
        EXPECT_EQ(plot.find("nan"), std::string::npos);
        EXPECT_NE(run.Read("m.out").find("WORKING SURFACE NODES"), std::string::npos);
        EXPECT_NE(run.Read("m.rad").find("polygon"), std::string::npos);
    }
}

}  // namespace
