#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <numeric>
#include <string>
#include <vector>

#include "common/paths.h"
#include "common/textfile.h"
#include "shell/daylight/daylight_test_util.h"
#include "shell/daylight/plot_record.h"

namespace {

using daylight_test::Bytes;
using daylight_test::CrLf;
using daylight_test::Fixture;
using daylight_test::Room;
using daylight_test::RunKelvoqxa;

// A plot file of one step (weather type 3, sky type 2): one work surface of
// 2 x 1 nodes, one direct window, one luminaire group; one sun-patch point
// too large for its field.
const char kSmallPlot[] =
    "[KELVORANT_QXA_2.0_PLOT]\n"
    "input= room.in                                                                         \n"
    "type=  2\n"
    "skytype=  2\n"
    "weathertype=  3\n"
    "parameter=    1   1   1   1\n"
    "work_surfaces:\n"
    "    0.0000    0.0000    0.8000\n"
    "    2.0000    0.0000    0.8000\n"
    "    2.0000    1.0000    0.8000\n"
    "    0.0000    1.0000    0.8000\n"
    "    2.0000    0.0000    2.0000    1.0000\n"
    "    orientation=    30.0000\n"
    "    nodes=    2   1\n"
    "windows:\n"
    "    0.5000    0.0000    1.0000\n"
    "    1.5000    0.0000    1.0000\n"
    "    1.5000    0.0000    2.0000\n"
    "    0.5000    0.0000    2.0000\n"
    "    1.0000    0.0000    1.0000    1.0000\n"
    "window_projection:\n"
    "    0.5000    0.0000    1.5000    0.0000\n"
    "electric_light:\n"
    "    0.2000    0.3000\n"
    "exterior=    50.0000   10.0000\n"
    "sun=    40.0000  -20.0000\n"
    "daylight:\n"
    "    1.0000    2.0000\n"
    "direct_sun:\n"
    "    0.2500    0.5000\n"
    "sun_patch:\n"
    "     0.100     0.200     0.300     0.400     0.500     0.600     0.700**********    45.000\n"
    "   1   0   1   0   1   0   1   0   1   4   1   3   2\n";

class PlotRecordTest : public ::testing::Test {
protected:
    std::string Write(const std::string& name, const std::string& text) {
        const std::string path = mv::JoinPath(dir_.path(), name);
        EXPECT_TRUE(mv::WriteFileAtomic(path, CrLf(text)));
        return path;
    }
    // Runs this build's kelvoqxa on a model copied into the test directory.
    std::string Calculate(const std::string& model, const std::string& plot,
                          std::vector<std::string> files = {}) {
        files.push_back(model);
        EXPECT_EQ(RunKelvoqxa(dir_.path(), mv::BaseName(model), files), 0) << model;
        return mv::JoinPath(dir_.path(), plot);
    }
    static float Mean(const std::vector<float>& v) {
        return v.empty() ? 0.0f : std::accumulate(v.begin(), v.end(), 0.0f) / v.size();
    }

    mv::TestDir dir_{"/tmp/mvplot"};
};

TEST_F(PlotRecordTest, SmallPlotEveryValueType) {
    KV_PLOT_RECORD plot(Write("small.plt", kSmallPlot));
    ASSERT_EQ(plot.status, kPlotReady);
    EXPECT_EQ(plot.input_name, "room.in");
    EXPECT_EQ(plot.model_type, 2);
    EXPECT_EQ(plot.n_work_surfaces, 1);
    EXPECT_FLOAT_EQ(plot.ws_orientation[0], 30.0f);
    EXPECT_FLOAT_EQ(plot.window_geometry[0][15], 1.0f);
    ASSERT_EQ(plot.ReadStep(7, 15, 9), 1);
    EXPECT_EQ(plot.status, kPlotReady);
    EXPECT_FLOAT_EQ(plot.sun_patches[0][0].v[3], 1.0e6f);

    const std::string head =
        "1 1 1\n"
        "2 30.00000 10.00000 50.00000\n"
        "40.00000 -20.00000\n"
        "2.00000 0.00000 2.00000 1.00000\n"
        "1 1 1\n"
        "2 1\n";
    const std::string tail =
        "0.50000 0.00000 1.50000 0.00000\n"
        "0.10000 0.20000 0.30000 0.40000 0.50000 0.60000 0.70000 1000000.00000 45.00000\n"
        "1 0 1 0 1 0 1 0 1 4 1 3 2 \n";
    const char* nodes[] = {"",
                           "0.75000\n1.50000\n",
                           "0.75000\n1.50000\n",
                           "1.00000\n2.00000\n",
                           "0.20000\n0.30000\n",
                           "0.95000\n1.80000\n",
                           "1.20000\n2.30000\n",
                           ""};
    for (int type = 1; type <= 7; ++type) {
        std::string out;
        EXPECT_EQ(plot.WriteWorkSurface(out, type, 1, false), 0);
        EXPECT_EQ(out, head + nodes[type] + tail) << "type " << type;
    }
    std::string table;
    plot.WriteWorkSurface(table, 1, 1, true);
    EXPECT_EQ(table, head.substr(6) + nodes[1]);

    // Work surfaces 0 and 2 do not exist: nothing is written.
    for (int ws : {0, 2, -1}) {
        std::string out = "kept";
        EXPECT_EQ(plot.WriteWorkSurface(out, 1, ws, false), 1) << ws;
        EXPECT_EQ(out, "kept");
    }
    // The only step has been read.
    EXPECT_EQ(plot.ReadStep(7, 15, 9), 0);
    EXPECT_EQ(plot.status, kPlotBadData);
}

TEST_F(PlotRecordTest, DamagedFilesAreRefused) {
    EXPECT_EQ(KV_PLOT_RECORD(dir_.path() + "/none.plt").status, kPlotCannotOpen);
    const std::string text = kSmallPlot;
    struct Case {
        const char* name;
        std::string text;
    } cases[] = {
        {"other magic", "[KELVORANT_QXA_1.0_PLOT]" + text.substr(24)},
        {"four work surfaces",
         std::string(text).replace(text.find("1   1   1   1"), 13, "1   1   1   4")},
        {"more direct windows than windows",
         std::string(text).replace(text.find("1   1   1   1"), 13, "1   2   1   1")},
        {"no nodes", std::string(text).replace(text.find("2   1\n"), 5, "0   1")},
        {"letter in a value", std::string(text).replace(text.find("0.2000"), 6, "0.2x00")},
        {"label missing", std::string(text).replace(text.find("windows:"), 8, "windowz:")},
    };
    for (const Case& c : cases) {
        KV_PLOT_RECORD plot(Write("bad.plt", c.text));
        EXPECT_EQ(plot.status, kPlotBadData) << c.name;
        EXPECT_EQ(plot.ReadStep(1, 15, 1), 0) << c.name;
    }
    // Every cut of the header fails; a cut in the step fails the step.
    std::vector<std::string> lines = mv::SplitLines(text);
    const size_t header = 24;
    for (size_t keep = 0; keep < lines.size(); ++keep) {
        std::string cut;
        for (size_t i = 0; i < keep; ++i) cut += lines[i] + "\n";
        KV_PLOT_RECORD plot(Write("cut.plt", cut));
        if (keep < header) {
            EXPECT_EQ(plot.status, kPlotBadData) << keep;
        } else {
            ASSERT_EQ(plot.status, kPlotReady) << keep;
            EXPECT_EQ(plot.ReadStep(1, 15, 1), 0) << keep;
            EXPECT_EQ(plot.status, kPlotBadData) << keep;
        }
    }
}

TEST_F(PlotRecordTest, CalculatedPlotsOfEachSkyModel) {
    struct Case {
        const char* room;
        int16_t sky;
    } cases[] = {{"side-lit", 1}, {"skylight", 3}, {"clear-sky", 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.room);
        const std::string name = c.room;
        KV_PLOT_RECORD plot(Calculate(Room(name + ".in"), name + ".plt"));
        ASSERT_EQ(plot.status, kPlotReady);
        EXPECT_EQ(plot.sky_type, c.sky);
        EXPECT_EQ(plot.weather_type, 3);
        EXPECT_EQ(plot.n_work_surfaces, 1);
        ASSERT_EQ(plot.ReadStep(3, 15, 10), 1);
        EXPECT_GT(plot.exterior_sky, 0.0f);
        // The node values agree with the room's reference values (lux).
        std::vector<float> lux;
        for (const std::string& l : mv::SplitLines(Bytes(Room(name + ".lux"))))
            lux.push_back(std::stof(l) / 1000.0f);
        ASSERT_EQ(plot.daylight[0].size(), lux.size());
        EXPECT_NEAR(Mean(plot.daylight[0]), Mean(lux), 0.03f * Mean(lux));
        EXPECT_EQ(plot.direct_sun[0], std::vector<float>(lux.size(), 0.0f));
        std::string out;
        EXPECT_EQ(plot.WriteWorkSurface(out, 3, 1, false), 0);
        EXPECT_EQ(std::count(out.begin(), out.end(), '\n'),
                  static_cast<long>(5 + lux.size() + plot.n_windows));
    }
}

TEST_F(PlotRecordTest, ThreeWorkSurfacesUnderTheSunModel) {
    // The fixture as written by the calculation, and a fresh run.
    std::vector<std::string> plots = {
        Fixture("three_ws.plt"),
        Calculate(Fixture("three_ws.in"), "three_ws.plt", {Room("downlight.ies")})};
    for (const std::string& file : plots) {
        SCOPED_TRACE(file);
        KV_PLOT_RECORD plot(file);
        ASSERT_EQ(plot.status, kPlotReady);
        EXPECT_EQ(plot.sky_type, 2);
        EXPECT_EQ(plot.n_work_surfaces, 3);
        EXPECT_EQ(plot.n_windows, 2);
        EXPECT_EQ(plot.n_direct_windows, 2);
        EXPECT_EQ(plot.ws_nodes[2], (std::array<int16_t, 2>{4, 4}));
        EXPECT_FLOAT_EQ(plot.projection_start[2][1][1], -3.0f);
        for (int j = 0; j < 3; ++j) {
            EXPECT_GT(Mean(plot.electric[j]), 0.2f) << j;
            EXPECT_EQ(plot.electric[j].size(), plot.daylight[j].size());
        }
        ASSERT_EQ(plot.ReadStep(1, 15, 1), 1);
        EXPECT_FLOAT_EQ(plot.sun_altitude, 45.0f);
        EXPECT_FLOAT_EQ(plot.sun_azimuth, -60.0f);
        // Direct sun reaches the strip at the windows only.
        EXPECT_GT(Mean(plot.direct_sun[0]), 1.0f);
        EXPECT_EQ(Mean(plot.direct_sun[2]), 0.0f);
        const KV_SUN_PATCH& p = plot.sun_patches[2][1];
        EXPECT_FLOAT_EQ(p.angle, 60.0f);
        EXPECT_EQ(p.corners, (std::array<int16_t, 4>{4, 1, 3, 2}));
        std::string out;
        EXPECT_EQ(plot.WriteWorkSurface(out, 6, 3, false), 0);
        EXPECT_NE(out.find("\n1 1 0 1 1 0 0 0 0 4 1 3 2 \n"), std::string::npos);
        EXPECT_EQ(plot.WriteWorkSurface(out, 1, 4, false), 1);
    }
}

TEST_F(PlotRecordTest, OnlyDiffusingWindowsReadUnderTheSunModel) {
    KV_PLOT_RECORD plot(
        Calculate(Fixture("diffusing.in"), "diffusing.plt", {Room("downlight.ies")}));
    ASSERT_EQ(plot.status, kPlotReady);
    EXPECT_EQ(plot.sky_type, 2);
    EXPECT_EQ(plot.n_direct_windows, 0);
    // Hours 11 to 13: the steps after the first read as well.
    for (int hour = 11; hour <= 13; ++hour) {
        EXPECT_EQ(plot.ReadStep(6, 15, 13), hour == 13 ? 1 : 0) << hour;
        EXPECT_EQ(plot.status, kPlotSearching);
        EXPECT_EQ(plot.step_hour, hour);
        EXPECT_GT(Mean(plot.daylight[0]), 0.0f);
    }
}

TEST_F(PlotRecordTest, WithoutWindowsOnlyTheElectricLightIsRead) {
    KV_PLOT_RECORD plot(Calculate(Room("electric.in"), "electric.plt", {Room("downlight.ies")}));
    ASSERT_EQ(plot.status, kPlotReady);
    EXPECT_EQ(plot.n_windows, 0);
    EXPECT_GT(Mean(plot.electric[0]), 0.0f);
    EXPECT_EQ(plot.ReadStep(6, 15, 12), 0);
    EXPECT_EQ(plot.status, kPlotBadData);
    std::string out;
    EXPECT_EQ(plot.WriteWorkSurface(out, 4, 1, false), 0);
    EXPECT_EQ(out.substr(0, 6), "0 0 1\n");
}

TEST_F(PlotRecordTest, YearOfStepsSearchedAndTabled) {
    Calculate(Room("year-medium.in"), "year-medium2.plt");
    const std::string file = dir_.path() + "/year-medium2.plt";
    {
        KV_PLOT_RECORD plot(file);
        ASSERT_EQ(plot.status, kPlotReady);
        EXPECT_EQ(plot.weather_type, 2);
        EXPECT_EQ(plot.time_loop, (std::array<int16_t, 7>{1, 12, 1, 15, 1, 24, 1}));
        int found = 0;
        while ((found = plot.ReadStep(6, 15, 13)) == 0 && plot.status == kPlotSearching) {
        }
        ASSERT_EQ(found, 1);
        EXPECT_EQ(plot.status, kPlotSearching);
        EXPECT_EQ(plot.step_month, 6);
        EXPECT_EQ(plot.step_hour, 13);
        EXPECT_GT(plot.sun_altitude, 50.0f);
        EXPECT_GT(Mean(plot.daylight[0]), 1.0f);
        // Past the last step.
        while (plot.ReadStep(13, 15, 1) == 0 && plot.status == kPlotSearching) {
        }
        EXPECT_EQ(plot.status, kPlotBadData);
    }
    {
        KV_PLOT_RECORD plot(file);
        std::string table;
        int bad_month = -1, bad_hour = -1;
        ASSERT_EQ(WriteMonthHourTable(plot, 1, 15, table, bad_month, bad_hour), 0);
        EXPECT_EQ(bad_month, 0);
        const size_t nodes = plot.daylight[0].size();
        const std::vector<std::string> lines = mv::SplitLines(table);
        // "2.00", then per step: sky, sun, shape, time, nodes and the node values.
        ASSERT_EQ(lines.size(), 1 + 288 * (5 + nodes));
        EXPECT_EQ(lines[0], "2.00");
        EXPECT_EQ(lines[1].substr(0, 2), "2 ");
        EXPECT_EQ(lines[4], "1 15 1");
        EXPECT_EQ(lines[1 + 287 * (5 + nodes) + 3], "24 15 12");
    }
    {
        KV_PLOT_RECORD plot(file);
        std::string table;
        int bad_month = 0, bad_hour = 0;
        EXPECT_EQ(WriteMonthHourTable(plot, 2, 15, table, bad_month, bad_hour), 1);
        EXPECT_EQ(bad_month, 0);
    }
    // A file of one step per day is not a year of hours: the second step stops it.
    KV_PLOT_RECORD plot(Fixture("three_ws.plt"));
    std::string table;
    int bad_month = 0, bad_hour = 0;
    EXPECT_EQ(WriteMonthHourTable(plot, 1, 15, table, bad_month, bad_hour), 1);
    EXPECT_EQ(bad_month, 1);
    EXPECT_EQ(bad_hour, 2);
    EXPECT_EQ(MonthHourErrorText(bad_month, bad_hour, "a.plt", plot.status),
              "Error reading plot data for month 1, hour 2 from file a.plt\nError status: 3");
}

}  // namespace
