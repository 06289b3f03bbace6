#include <gtest/gtest.h>

#include "common/textfile.h"
#include "shell/core/globals.h"
#include "shell/daylight/daylight_test_util.h"
#include "shell/daylight/model_record.h"

namespace {

class ModelRecordTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = tmp_.path();
        default_def_path = dir_ + "/missing.def";
    }
    mv::TestDir tmp_{"/tmp/mvdaylight"};
    std::string dir_;
};

TEST_F(ModelRecordTest, NewSimpleRecord) {
    KV_MODEL_RECORD r(1);
    EXPECT_EQ(r.model_kind, 1);
    EXPECT_EQ(r.n_windows, 1);
    EXPECT_EQ(r.win_offset, (std::array<float, 5>{0, -1, 0, -3, 0}));
    EXPECT_EQ(r.site_name, "Torvanne");
    EXPECT_FLOAT_EQ(r.alat, 46.5f);
    EXPECT_FLOAT_EQ(r.along, -6.0f);
    EXPECT_EQ(r.title, "simple_model");
    EXPECT_EQ(r.weather, 2);
    EXPECT_EQ(r.max_nodes, 200);
    EXPECT_FLOAT_EQ(r.room_height, 2.7f);
    EXPECT_EQ(r.obstruction_mode, -1);
    EXPECT_EQ(r.lum_spare, 1);
    const float refl[7] = {0.5f, 0.5f, 0.5f, 0.5f, 0.7f, 0.3f};
    for (int s = 0; s < 6; ++s) {
        EXPECT_FLOAT_EQ(r.surfaces[s].reflectance, refl[s]) << s;
        EXPECT_EQ(r.surfaces[s].nodes1, 10);
        EXPECT_EQ(r.surfaces[s].nodes2, 10);
    }
    for (const KV_WINDOW_RECORD& w : r.windows) {
        EXPECT_EQ(w.glazing_type, 1);
        EXPECT_FLOAT_EQ(w.transmittance, 0.9f);
        EXPECT_FLOAT_EQ(w.recess, 0.15f);
    }
    EXPECT_TRUE(r.in_path.empty());
    EXPECT_TRUE(r.lum_files[0].empty());
    EXPECT_EQ(r.status, 0);
}

TEST_F(ModelRecordTest, NewComprehensiveRecordHasNoRoom) {
    KV_MODEL_RECORD r(2);
    EXPECT_EQ(r.title, "comprehensive_model");
    EXPECT_EQ(r.win_offset, (std::array<float, 5>{0, -1, 0, -3, 0}));
    EXPECT_FLOAT_EQ(r.windows[4].mfact, 1.0f);
    EXPECT_EQ(r.room_width, 0.0f);
    EXPECT_EQ(r.obstruction_mode, 0);
    EXPECT_EQ(r.surfaces[4].reflectance, 0.0f);
    EXPECT_EQ(r.n_work_planes, 1);
    EXPECT_EQ(r.site_name, "Torvanne");

    // Resetting a simple record with kind 2 keeps its room.
    KV_MODEL_RECORD s(1);
    s.room_width = 7.0f;
    s.iwrite = 0;
    s.in_path = "x.in";
    s.SetDefaults(2);
    EXPECT_EQ(s.model_kind, 2);
    EXPECT_FLOAT_EQ(s.room_width, 7.0f);
    EXPECT_EQ(s.iwrite, 1);
    EXPECT_TRUE(s.in_path.empty());
    EXPECT_EQ(s.title, "comprehensive_model");
}

TEST(LimitNodeCounts, Cases) {
    struct Case {
        int16_t a, b, max, want_a, want_b;
    } cases[] = {
        {21, 21, 200, 13, 13},  // tie: the second count is scaled
        {0, 0, 200, 1, 1},      // zero counts become 1, no scaling
        {10, 12, 200, 11, 13},  // made odd, product within the limit
        {13, 17, 200, 11, 15},  // b > a: a scaled, b = max / a
        {17, 13, 200, 15, 11},  // b < a: b scaled
        {5, 41, 200, 3, 49},    // b = 200 / 4 = 50, then odd
        {301, 1, 200, 199, 1},  // a count that has to stay at 1
        {-4, 7, 200, 1, 7},     // negative counts are taken as 0
        {9, 9, 0, 1, 1},        // a limit below one node
        {25, 25, 25, 5, 5},
    };
    for (const Case& c : cases) {
        int16_t a = c.a, b = c.b;
        LimitNodeCounts(a, b, c.max);
        EXPECT_EQ(a, c.want_a) << c.a << "," << c.b << "," << c.max;
        EXPECT_EQ(b, c.want_b) << c.a << "," << c.b << "," << c.max;
    }
}

TEST(AccuracyPresets, Table) {
    EXPECT_EQ(accuracy_presets[0].nodes, 25);
    EXPECT_EQ(accuracy_presets[0].iterations, 3);
    EXPECT_FLOAT_EQ(accuracy_presets[0].spacing, 2.0f);
    EXPECT_EQ(accuracy_presets[1].nodes, 200);
    EXPECT_EQ(accuracy_presets[1].iterations, 4);
    EXPECT_EQ(accuracy_presets[2].nodes, 400);
    EXPECT_FLOAT_EQ(accuracy_presets[2].spacing, 0.5f);
    EXPECT_EQ(accuracy_presets[3].nodes, 200);
    EXPECT_EQ(accuracy_presets[3].iterations, 5);
}

TEST_F(ModelRecordTest, AtmosphericDataFromParametersFile) {
    std::string text =
        "DEFAULTS_DATA 2 1 3 1 1 200 0.50 1 1\n"
        "WINDOWS_DEFDATA   0.25   1.00\n"
        "GEOGRAPHIC_DATA  46.50  -6.00 -1  400.0   0.30 Torvanne\n"
        "TIME_LOOP_DATA 6 6 1 15 12 12 1\n"
        "ATMOSPHERIC_DATA   1.50   0.08\n";
    for (int m = 1; m <= 12; ++m) text += mv::StringPrintf(" %6.2f %6.2f\n", m * 0.5, m * 0.01);
    text += "SOLAR_DATA 1 2 3 4 5 6\n";
    std::string path = dir_ + "/p.def";
    ASSERT_TRUE(mv::WriteTextFileAtomic(path, text));

    KV_MODEL_RECORD r(1);
    EXPECT_EQ(r.ReadAtmosphericData(path), 0);
    EXPECT_FLOAT_EQ(r.w1, 1.5f);
    EXPECT_FLOAT_EQ(r.bw1, 0.08f);
    for (int m = 0; m < 12; ++m) {
        EXPECT_FLOAT_EQ(r.w[m], (m + 1) * 0.5f);
        EXPECT_FLOAT_EQ(r.bw[m], (m + 1) * 0.01f);
    }

    // The default parameters file is read by SetDefaults.
    default_def_path = path;
    KV_MODEL_RECORD d(2);
    EXPECT_FLOAT_EQ(d.w[11], 6.0f);

    // A file that cannot be opened leaves the values unchanged.
    r.w1 = 9.0f;
    r.bw[3] = 0.4f;
    EXPECT_EQ(r.ReadAtmosphericData(dir_ + "/none.def"), 1);
    EXPECT_FLOAT_EQ(r.w1, 9.0f);
    EXPECT_FLOAT_EQ(r.bw[3], 0.4f);

    // A block cut short keeps what it holds and leaves the rest.
    ASSERT_TRUE(mv::WriteTextFileAtomic(path, "a\nb\nc\nd\nATMOSPHERIC_DATA 3.0 0.2\n 4.0 x\n"));
    EXPECT_EQ(r.ReadAtmosphericData(path), 0);
    EXPECT_FLOAT_EQ(r.w1, 3.0f);
    EXPECT_FLOAT_EQ(r.w[0], 4.0f);
    EXPECT_FLOAT_EQ(r.bw[0], 0.01f);
}

}  // namespace
