#include <gtest/gtest.h>

#include "common/textfile.h"
#include "shell/core/globals.h"
#include "shell/daylight/daylight_test_util.h"
#include "shell/daylight/model_record.h"
#include "shell/daylight/parameters_file.h"

namespace {

using daylight_test::Bytes;
using daylight_test::CrLf;

class ParametersFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = tmp_.path();
        default_def_path = dir_ + "/missing.def";
        root_dir = "/opt/mirtova";
    }
    mv::TestDir tmp_{"/tmp/mvdaylight"};
    std::string dir_;
};

TEST_F(ParametersFileTest, DefaultSimpleModelText) {
    KV_MODEL_RECORD m(1);
    for (int i = 0; i < 12; ++i) {
        m.w[i] = 0.25f * (i + 1);
        m.bw[i] = 0.01f * (i + 1);
    }
    m.w1 = 1.5f;
    m.bw1 = 0.085f;
    std::string path = dir_ + "/p.def";
    ASSERT_EQ(WriteParametersFile(&m, path), 1);
    std::string want =
        "DEFAULTS_DATA 2 1 3 1 1 200 0.50 1 1\n"
        "WINDOWS_DEFDATA   0.25   1.00\n"
        "GEOGRAPHIC_DATA  46.50  -6.00 -1  400.0   0.30 Torvanne\n"
        "TIME_LOOP_DATA 6 6 1 15 12 12 1\n"
        "ATMOSPHERIC_DATA   1.50   0.09\n"
        "   0.25   0.01\n"
        "   0.50   0.02\n"
        "   0.75   0.03\n"
        "   1.00   0.04\n"
        "   1.25   0.05\n"
        "   1.50   0.06\n"
        "   1.75   0.07\n"
        "   2.00   0.08\n"
        "   2.25   0.09\n"
        "   2.50   0.10\n"
        "   2.75   0.11\n"
        "   3.00   0.12\n"
        "SOLAR_DATA  69.50   0.00 650.00 250.00 110.00 110.00\n"
        "OVERHANG_DEFDATA 0 0   0.50   0.50   0.50   0.00\n"
        "SUNSHINE_PROBABILITY /opt/mirtova/examples/sswsol.ssp\n"
        "LIGHTING_SYSTEM 1 500.00 350.00  43.00   1.40\n"
        "SHADING_SYSTEM 0 1   1.00\n"
        "OCCUPANCY 1 6 5 1 8 17\n"
        "HOLIDAY_PERIODS 0 unnamed\n"
        "LINKE_TURBIDITY   2.85\n"
        "   2.85\n"
        "   2.90\n"
        "   3.60\n"
        "   3.80\n"
        "   4.65\n"
        "   4.50\n"
        "   4.85\n"
        "   4.30\n"
        "   3.60\n"
        "   2.85\n"
        "   2.85\n";
    EXPECT_EQ(Bytes(path), CrLf(want));

    // The model reader's atmospheric block comes back from it.
    KV_MODEL_RECORD back(2);
    EXPECT_EQ(back.ReadAtmosphericData(path), 0);
    EXPECT_FLOAT_EQ(back.w1, 1.5f);
    EXPECT_FLOAT_EQ(back.w[11], 3.0f);
    EXPECT_FLOAT_EQ(back.bw[6], 0.07f);
}

TEST_F(ParametersFileTest, LinkModelAndSiteFields) {
    // A comprehensive model carries the energy-link lines too, and the
    // widths of the printf fields hold for wide and negative values.
    KV_MODEL_RECORD m(2);
    m.tzn = 10;
    m.alat = -33.875f;
    m.along = 151.2f;
    m.alt = 12.34f;
    m.site_name = "Sea side";
    m.windows[0].ioh = 3;
    m.windows[0].koh = 2;
    m.windows[0].ohtau = 0.35f;
    m.nodes_density = 0.125f;
    std::string path = dir_ + "/c.def";
    ASSERT_EQ(WriteParametersFile(&m, path), 1);
    std::vector<std::string> lines = mv::SplitLines(Bytes(path));
    ASSERT_EQ(lines.size(), 36u);
    EXPECT_EQ(lines[0], "DEFAULTS_DATA 2 1 3 1 1 200 0.12 1 1");
    EXPECT_EQ(lines[2], "GEOGRAPHIC_DATA -33.88 151.20 10   12.3   0.30 Sea side");
    EXPECT_EQ(lines[18], "OVERHANG_DEFDATA 3 2   0.50   0.50   0.50   0.35");
    EXPECT_EQ(lines[19], "SUNSHINE_PROBABILITY /opt/mirtova/examples/sswsol.ssp");
    EXPECT_EQ(lines[23], "HOLIDAY_PERIODS 0 unnamed");
}

TEST_F(ParametersFileTest, FailuresReturnZero) {
    std::string path = dir_ + "/keep.def";
    ASSERT_TRUE(mv::WriteFileAtomic(path, "old"));
    EXPECT_EQ(WriteParametersFile(nullptr, path), 0);
    EXPECT_EQ(Bytes(path), "old");
    KV_MODEL_RECORD m(1);
    EXPECT_EQ(WriteParametersFile(&m, dir_ + "/no/such/dir/p.def"), 0);
}

}  // namespace
