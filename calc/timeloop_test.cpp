#include "calc/timeloop.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <sstream>

#include "calc/calc_main.h"
#include "calc/geometry.h"
#include "calc/model_run_test_util.h"
#include "calc/model_state.h"
#include "calc/readin.h"
#include "common/paths.h"
#include "common/test_dir.h"

namespace mv::kelvo {
namespace {

using testing::CountOf;

// A small rectangular room with one window under weather mode 2; `sky`
// and `loop` are its sky-model line and time-loop line.
std::string Room(const std::string& sky, const std::string& loop, bool lum = false) {
    std::string s =
        "[QXA_VERSION_2.0]\r\nloop\r\n1 0 2 2 0 1 0 3 400 0.25\r\nloop.plt\r\n"
        "5 5 2.7\r\n0 0\r\n";
    s += lum ? "1 1 1\r\n" : "1 1 0\r\n";
    s += "2 1.5 0 1.6 2 2 0.05\r\n1 1 0.9 0 0\r\n";
    for (int i = 0; i < 7; ++i) s += "2 2 0.5\r\n";
    if (lum) s += "2.5 0 0.3 2.5 2.5 2 2 1 0 0 1 1\r\ndownlight.ies\r\n";
    s += "-1\r\n2.7 5 0 0.5\r\nSite\r\n" + sky + "\r\n" + loop + "\r\n";
    return s;
}

TEST(TimeLoop, MonthAndStepCounts) {
    auto m = std::make_unique<ModelState>();
    struct Case {
        int first, last, step, months;
    };
    const Case cases[] = {{1, 12, 1, 12}, {1, 12, 3, 4}, {1, 12, 5, 3}, {5, 3, 1, 0}, {6, 6, 2, 1}};
    for (const Case& c : cases) {
        m->FIRST_MONTH = c.first;
        m->LAST_MONTH = c.last;
        m->MONTH_STEP = c.step;
        EXPECT_EQ(LoopMonthCount(*m), c.months) << c.first << ".." << c.last << " by " << c.step;
    }
}

TEST(TimeLoop, StepsOfEveryMonthReachThePlotFile) {
    TestDir dir("scratch_", TestDir::kEnter);
    // Hours 8 to 17 by 2: 5 steps (8, 10, 12, 14, 16) in months 1, 4, 7, 10.
    dir.Write("loop.in", Room("46.5 -6 -1 400 1 0.1", "1 12 3 15 8 17 2"));
    ::testing::internal::CaptureStdout();
    ASSERT_EQ(CalcMain({"kelvoqxa", "loop.in"}), 0);
    ::testing::internal::GetCapturedStdout();
    const std::string plot = dir.Read("loop.plt");
    EXPECT_EQ(CountOf(plot, "hour="), 20);
    EXPECT_EQ(CountOf(plot, "hour=    8  15   1"), 1);
    EXPECT_EQ(CountOf(plot, "hour=   16  15  10"), 1);
}

TEST(TimeLoop, AnEmptyTimeLoopIsRefused) {
    // No month (5 to 3), no hour (17 to 8, and 12 to 11.5): refused before
    // anything is calculated, instead of a run that ends without results.
    for (const char* loop : {"5 3 1 15 8 17 1", "6 6 1 15 17 8 1", "6 6 1 15 12 11.5 1"}) {
        SCOPED_TRACE(loop);
        TestDir dir("scratch_", TestDir::kEnter);
        dir.Write("loop.in", Room("46.5 -6 -1 400 1 0.1", loop));
        ::testing::internal::CaptureStdout();
        EXPECT_EQ(CalcMain({"kelvoqxa", "loop.in"}), 255);
        EXPECT_EQ(::testing::internal::GetCapturedStdout(), "50\r\n");
        EXPECT_EQ(dir.Read(kErrorFileName), "\r\n  Empty Time Loop\r\n");
        EXPECT_FALSE(FileExists("loop.plt"));
    }
}

TEST(TimeLoop, NightStepsWithoutLuminairesReportZeros) {
    // 7:00 in June (sun up), then in December (sun down): the night step's
    // daylight rows hold zeros, not the values of the step before.
    TestDir dir("scratch_", TestDir::kEnter);
    std::string model = Room("46.5 -6 -1 400 1 0.1", "6 12 6 15 7 7 1");
    model.replace(model.find("1 0 2 2 0 1"), 11, "1 0 2 2 1 1");
    model.replace(model.find("loop.plt"), 8, "loop.out\r\nloop.plt");
    dir.Write("loop.in", model);
    ::testing::internal::CaptureStdout();
    ASSERT_EQ(CalcMain({"kelvoqxa", "loop.in"}), 0);
    ::testing::internal::GetCapturedStdout();
    const std::string report = dir.Read("loop.out");
    const size_t night = report.find("MONTH = 12");
    ASSERT_NE(night, std::string::npos);
    auto daylight_rows = [](const std::string& text, double& sum) {
        int rows = 0;
        sum = 0;
        for (const std::string& l : SplitLines(text)) {
            const bool row = l.rfind("    D-D", 0) == 0 || l.rfind("    D-R", 0) == 0 ||
                             l.rfind("      I ", 0) == 0 || l.rfind("      D ", 0) == 0;
            if (!row) continue;
            ++rows;
            std::istringstream in(l.substr(7));
            double v;
            while (in >> v) sum += std::fabs(v);
        }
        return rows;
    };
    double day = 0, dark = 0;
    EXPECT_EQ(daylight_rows(report.substr(0, night), day), 4);
    EXPECT_GT(day, 0.0);
    EXPECT_EQ(daylight_rows(report.substr(night), dark), 4);
    EXPECT_EQ(dark, 0.0);
}

TEST(TimeLoop, NightStepsClearTheDaylightButKeepTheElectricLight) {
    TestDir dir("scratch_", TestDir::kEnter);
    std::string ies;
    ASSERT_TRUE(ReadFileBytes(JoinPath(MV_ROOMS_DIR, "downlight.ies"), ies));
    dir.Write("downlight.ies", ies);
    // December, 1:00 to 3:00 at 46.5 north: the sun is down in every step.
    dir.Write("loop.in", Room("46.5 -6 -1 400 2 0.1", "12 12 1 15 1 3 1\r\n2 0.1", true));
    auto m = std::make_unique<ModelState>();
    RunContext run;
    run.input_name = "loop.in";
    run.QUIET = 1;
    run.screen.SetAnsi(false);
    INITCONST(*m, run);
    READIN(*m, run);
    GEOMETRY(*m, run);
    m->DAY_NODE.Fill(5.0f);
    m->SUN_ALT = 12.0f;
    m->E_SKY_H = 3.0f;
    TIMELOOP(*m, run);
    EXPECT_EQ(m->SUN_UP, 0);
    EXPECT_EQ(m->SUN_ALT, 0.0f);
    EXPECT_EQ(m->E_SKY_H, 0.0f);
    EXPECT_EQ(m->E_SUN_H, 0.0f);
    EXPECT_EQ(m->CUR_STEP, 3);
    EXPECT_EQ(m->CUR_MONTH, 13);
    float electric = 0.0f;
    for (int s = 1; s <= m->N_ROOM_SURF; ++s) {
        for (int n = 1; n <= m->N_NODES(s); ++n) {
            EXPECT_EQ(m->DAY_NODE(s, n), 0.0f);
            electric += m->ELEC_TOTAL(s, n);
        }
    }
    EXPECT_GT(electric, 0.0f);
}

}  // namespace
}  // namespace mv::kelvo
