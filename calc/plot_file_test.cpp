#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdlib>
#include <string>

#include "calc/model_state.h"
#include "calc/modules.h"
#include "common/paths.h"
#include "common/test_dir.h"
#include "common/textfile.h"

namespace {

using namespace mv::kelvo;

// A floor-level work surface 2 x 2 with 2 nodes and one window in the wall
// x = 0 facing into the room (towards -x); no outside enclosure.
void SmallRoom(ModelState& m, RunContext& run, const std::string& plot) {
    run.QUIET = 1;
    m.PLOT_FLAG = 1;
    m.plot_name = plot;
    run.input_name = "room.in";
    m.MODEL_TYPE = 2;
    m.SKY_MODEL = 1;
    m.WEATHER_MODE = 3;
    m.N_CLEAR_WINDOWS = 1;
    m.N_WINDOWS = 1;
    m.N_DIRECT_WINDOWS = 1;
    m.N_INDOOR = 1;
    m.N_WORK_SURFACES = 1;
    m.N_ROOM_SURF = 2;
    // Window: origin (0, 0, 1), u = (0, -1, 0), v = z, so w = (-1, 0, 0).
    m.SURF_GEOM(1, 1) = SurfGeom::Rectangle({0, 0.5f, 1}, 1, 1, {0, -1, 0}, {0, 0, 1});
    m.SURF_GEOM(1, 1).PSIX = -m.PI / 2;
    // Outer plane of the window.
    m.SURF_GEOM(1, 3) = m.SURF_GEOM(1, 1);
    m.SURF_GEOM(1, 3).X0 = 0.001f;
    // Work surface at z = 0: origin (-2, 1, 0), u = (0, -1, 0), v = (1, 0, 0), w = z.
    m.SURF_GEOM(1, 2) = SurfGeom::Rectangle({-2, 1, 0}, 2, 2, {0, -1, 0}, {1, 0, 0});
    m.SURF_GEOM(1, 2).PSIX = -m.PI / 2;
    m.GRID_N1(2) = 2;
    m.GRID_N2(2) = 1;
    m.N_NODES(2) = 2;
    m.DAY_TOTAL(2, 1) = 100.0f;  // foot-candles
    m.DAY_TOTAL(2, 2) = 50.0f;
    m.E_SKY_H = 1000.0f;
    m.N_OBST(1, 2, 1) = 0;
}

std::string ReadAll(const std::string& path) {
    std::string s;
    EXPECT_TRUE(mv::ReadFileBytes(path, s)) << path;
    return s;
}

TEST(PlotFile, OvercastStepWithoutTimeOrSunLines) {
    mv::TestDir tmp("/tmp/kvplot");
    std::string dir = tmp.path();
    ModelState m;
    RunContext run;
    SmallRoom(m, run, dir + "/room.plt");
    SUNPATCH(m);
    PLOTOUT(m, run);
    const std::string pad80 = "room.in" + std::string(73, ' ');
    EXPECT_EQ(ReadAll(dir + "/room.plt"),
              "[KELVORANT_QXA_2.0_PLOT]\r\n"
              "input= " +
                  pad80 +
                  "\r\n"
                  "type=  2\r\n"
                  "skytype=  1\r\n"
                  "weathertype=  3\r\n"
                  "parameter=    1   1   0   1\r\n"
                  "work_surfaces:\r\n"
                  "   -2.0000    1.0000    0.0000\r\n"
                  "   -2.0000   -1.0000    0.0000\r\n"
                  "    0.0000   -1.0000    0.0000\r\n"
                  "    0.0000    1.0000    0.0000\r\n"
                  "    2.0000    0.0000    2.0000    2.0000\r\n"
                  "    orientation=   -90.0000\r\n"
                  "    nodes=    2   1\r\n"
                  "windows:\r\n"
                  "    0.0000    0.5000    1.0000\r\n"
                  "    0.0000   -0.5000    1.0000\r\n"
                  "    0.0000   -0.5000    2.0000\r\n"
                  "    0.0000    0.5000    2.0000\r\n"
                  "    1.0000    0.0000    1.0000    1.0000\r\n"
                  "window_projection:\r\n"
                  "    0.5000    2.0000    1.5000    2.0000\r\n"
                  "exterior=     0.0000   10.7639\r\n"
                  "daylight:\r\n"
                  "    1.0764    0.5382\r\n");
    // Weather modes 1 and 3 write the header again at every call.
    SUNPATCH(m);
    PLOTOUT(m, run);
    EXPECT_EQ(ReadAll(dir + "/room.plt").find("[KELVORANT_QXA_2.0_PLOT]", 1), std::string::npos);
    EXPECT_DOUBLE_EQ(run.UNIT_FACTOR_2, 10.76391f);
}

TEST(PlotFile, NothingWithoutThePlotFlag) {
    mv::TestDir tmp("/tmp/kvplot");
    std::string dir = tmp.path();
    ModelState m;
    RunContext run;
    SmallRoom(m, run, dir + "/room.plt");
    m.PLOT_FLAG = 0;
    SUNPATCH(m);
    PLOTOUT(m, run);
    EXPECT_FALSE(mv::FileExists(dir + "/room.plt"));
}

TEST(PlotFile, ClearSkyYearStepsNightAndSunPatch) {
    mv::TestDir tmp("/tmp/kvplot");
    std::string dir = tmp.path();
    ModelState m;
    RunContext run;
    SmallRoom(m, run, dir + "/room.plt");
    m.SKY_MODEL = 2;
    m.WEATHER_MODE = 2;
    m.FIRST_MONTH = 3;
    m.LAST_MONTH = 3;
    m.MONTH_STEP = 1;
    m.LOOP_DAY = 15;
    m.FIRST_HOUR = 10.0f;
    m.LAST_HOUR = 12.0f;
    m.HOUR_STEP = 1.0f;
    m.N_LUM_GROUPS = 1;
    m.ELEC_TOTAL(2, 1) = 300.0f;
    m.ELEC_TOTAL(2, 2) = 123456789.0f;  // too wide for F10.4
    // Step 1: the sun shines through the window, straight in along -x, 45 degrees down.
    m.CUR_MONTH = 3;
    m.CUR_STEP = 1;
    m.SUN_ALT = 45.0f;
    m.SUN_AZI = 0.0f;
    const float r = std::sqrt(0.5f);
    m.SUN_DIR = Vec3{r, 0, r};
    m.E_SUN_H = 2000.0f;
    m.WIN_SUNLIT(1) = 1;
    m.WS_SUN(1, 1) = 80.0f;
    SUNPATCH(m);
    PLOTOUT(m, run);
    // Step 2: night.
    m.CUR_STEP = 2;
    m.WIN_SUNLIT(1) = 0;
    m.E_SUN_H = m.E_SKY_H = 0.0f;
    m.SUN_ALT = m.SUN_AZI = 0.0f;
    m.WS_SUN(1, 1) = 0.0f;
    SUNPATCH(m);
    PLOTOUT(m, run);
    std::string text = ReadAll(dir + "/room.plt");
    std::vector<std::string> lines = mv::SplitLines(text);
    auto at = [&](const std::string& head) {
        for (size_t i = 0; i < lines.size(); ++i)
            if (lines[i].rfind(head, 0) == 0) return static_cast<int>(i);
        return -1;
    };
    EXPECT_EQ(lines[at("time=")], "time=    3   3   1  15  10  12   1");
    int e = at("electric_light:");
    ASSERT_GT(e, 0);
    EXPECT_EQ(lines[e + 1], "    0.3000**********");
    int h = at("hour=");
    ASSERT_GT(h, e);
    EXPECT_EQ(lines[h], "hour=   10  15   3");
    EXPECT_EQ(lines[h + 1], "exterior=    21.5278   10.7639");
    EXPECT_EQ(lines[h + 2], "sun=    45.0000    0.0000");
    EXPECT_EQ(lines[h + 3], "daylight:");
    EXPECT_EQ(lines[h + 5], "direct_sun:");
    EXPECT_EQ(lines[h + 6], "    0.8611    0.0000");
    EXPECT_EQ(lines[h + 7], "sun_patch:");
    // The window's corners (0, 0.5, 1), (0, 0.5, 2), (0, -0.5, 2), (0, -0.5, 1)
    // go down along -x to the floor at x = -1 and x = -2: in the work
    // surface's plane coordinates u = 1 - y, v = x + 2. The sun comes in
    // along v, so the angle is -atan(1 / 1e-8) = -90.
    EXPECT_EQ(lines[h + 8],
              "     0.500     1.000     0.500     0.000     1.500     0.000     1.500     1.000   "
              "-90.000");
    // Without an outside enclosure a grid point is sunlit when it reaches the
    // outer plane; the points traced to the window's top edge pass just above
    // the outer plane, which lies outside the glass. First corner 1 gives the
    // corner order 1 2 4 3.
    EXPECT_EQ(lines[h + 9], "   1   1   0   1   1   0   1   1   0   1   2   4   3");
    // Night step: one header only; zeros for daylight; the patch of the
    // last sunlit step is written again.
    EXPECT_EQ(text.find("[KELVORANT_QXA_2.0_PLOT]", 1), std::string::npos);
    int h2 = h + 10;
    EXPECT_EQ(lines[h2], "hour=   11  15   3");
    EXPECT_EQ(lines[h2 + 1], "exterior=     0.0000    0.0000");
    EXPECT_EQ(lines[h2 + 4], "    0.0000    0.0000");
    EXPECT_EQ(lines[h2 + 8], lines[h + 8]);
    EXPECT_EQ(lines[h2 + 9], lines[h + 9]);
    EXPECT_EQ(static_cast<int>(lines.size()), h2 + 10);
}

TEST(PlotFile, SunPatchEdgeCases) {
    {
        // Only a diffusing window under the clear sky with sun: the patch
        // line closes the step and no records follow.
        mv::TestDir tmp("/tmp/kvplot");
        std::string dir = tmp.path();
        ModelState m;
        RunContext run;
        SmallRoom(m, run, dir + "/room.plt");
        m.SKY_MODEL = 2;
        m.N_CLEAR_WINDOWS = 0;
        m.N_DIFFUSE_WINDOWS = 1;
        m.N_DIRECT_WINDOWS = 0;
        m.SUN_DIR = Vec3{0, 0, 1};
        SUNPATCH(m);
        PLOTOUT(m, run);
        const std::string text = ReadAll(dir + "/room.plt");
        const std::string tail = "direct_sun:\r\n    0.0000    0.0000\r\nsun_patch:\r\n";
        ASSERT_GE(text.size(), tail.size());
        EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
    }
    {
        // A sun grazing the work surface throws the patch far away: points
        // that do not fit F10.3 are asterisks.
        mv::TestDir tmp("/tmp/kvplot");
        std::string dir = tmp.path();
        ModelState m;
        RunContext run;
        SmallRoom(m, run, dir + "/room.plt");
        m.SKY_MODEL = 2;
        m.WIN_SUNLIT(1) = 1;
        const float z = 1e-6f;
        m.SUN_DIR = Vec3{1.0f, 0.0f, z};
        SUNPATCH(m);
        PLOTOUT(m, run);
        std::vector<std::string> lines = mv::SplitLines(ReadAll(dir + "/room.plt"));
        ASSERT_GE(lines.size(), 2u);
        const std::string& reals = lines[lines.size() - 2];
        EXPECT_EQ(reals.size(), 90u);
        EXPECT_NE(reals.find("**********"), std::string::npos) << reals;
    }
}

}  // namespace
