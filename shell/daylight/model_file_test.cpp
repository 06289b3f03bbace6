#include <gtest/gtest.h>

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <vector>

#include "common/textfile.h"
#include "shell/core/globals.h"
#include "shell/daylight/daylight_test_util.h"
#include "shell/daylight/model_file.h"
#include "shell/daylight/model_record.h"

namespace {

using daylight_test::Bytes;
using daylight_test::CrLf;

class ModelFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = tmp_.path();
        default_def_path = dir_ + "/missing.def";
    }

    // A simple model with its file names set as the window sets them.
    KV_MODEL_RECORD Simple(const std::string& name = "m") {
        KV_MODEL_RECORD r(1);
        r.in_path = dir_ + "/" + name + ".in";
        r.out_path = name + ".out";
        r.plt_path = name + ".plt";
        r.rad_path = name + ".rad";
        r.lum_name = name + ".lum";
        r.lumdata_path = "lumdata/" + name + ".lum";
        return r;
    }

    // Writes `r`, reads the file into a new record and expects the record
    // as written (the reader adds the parameters path and the version).
    void ExpectRoundTrip(KV_MODEL_RECORD& r) {
        r.WriteModelFile();
        ASSERT_EQ(r.status, 0);
        KV_MODEL_RECORD back(1);
        back.ReadModelFile(r.in_path);
        ASSERT_EQ(back.status, 0);
        KV_MODEL_RECORD want = r;
        want.def_path = default_def_path;
        want.file_version = 2.0f;
        EXPECT_TRUE(back == want);
    }

    // Lines of the written model file after the first `skip` lines.
    std::vector<std::string> LinesFrom(const std::string& path, size_t skip) {
        std::vector<std::string> lines = mv::SplitLines(Bytes(path));
        lines.erase(lines.begin(), lines.begin() + std::min(skip, lines.size()));
        return lines;
    }

    mv::TestDir tmp_{"/tmp/mvdaylight"};
    std::string dir_;
};

const char kDefaultSimple[] =
    "[QXA_VERSION_2.0]\n"
    "simple_model\n"
    "1 0 2 3 1 1 1 1 200 0.5\n"
    "m.out\n"
    "m.plt\n"
    "m.rad\n"
    "m.lum\n"
    "lumdata/m.lum\n"
    "5 5 2.7\n"
    "0 0\n"
    "1 1 0\n"
    "1 1.5 0 1.5 5 7 0.05\n"
    "1 1 0.9 0.15 0\n"
    "11 5 0.5\n"
    "11 5 0.5\n"
    "11 5 0.5\n"
    "11 5 0.5\n"
    "11 11 0.7\n"
    "11 11 0.3\n"
    "11 11 0.8\n"
    "-1\n"
    "2.7 5 0 0.5\n"
    "Torvanne\n"
    "46.5 -6 -1 400 1 0.3\n"
    "6 6 1 15 12 12 1\n";

TEST_F(ModelFileTest, DefaultSimpleModelBytes) {
    KV_MODEL_RECORD r = Simple();
    r.WriteModelFile();
    ASSERT_EQ(r.status, 0);
    EXPECT_EQ(Bytes(r.in_path), CrLf(kDefaultSimple));
    // The grids written are kept in the record.
    EXPECT_EQ(r.win_nodes_x[0], 5);
    EXPECT_EQ(r.win_nodes_y[0], 7);
    EXPECT_EQ(r.surfaces[1].nodes1, 11);
    EXPECT_EQ(r.surfaces[1].nodes2, 5);
    EXPECT_EQ(r.surfaces[6].nodes2, 11);
    ExpectRoundTrip(r);
}

// Windows of types 2, 1, 3 in index order: a curtain window with an overhang,
// a clear window 3.2 x 1.5, a diffusing window whose grid must be limited and
// that has an overhang too; a luminaire group and an obstruction.
KV_MODEL_RECORD MixedModel(KV_MODEL_RECORD r) {
    r.n_windows = 3;
    r.windows[0].glazing_type = 2;
    r.windows[0].curtain_trans = 0.6f;
    r.windows[0].ioh = 1;
    r.windows[0].koh = 1;
    r.windows[0].ohw = 0.8f;
    r.windows[0].ohtau = 0.2f;
    r.win_width[1] = 3.2f;
    r.win_height[1] = 1.5f;
    r.windows[1].reflectance = 0.08f;
    r.windows[2].glazing_type = 3;
    r.windows[2].ioh = 2;
    r.windows[2].ring = 0.25f;
    r.windows[2].transmittance = 0.7f;
    r.win_width[2] = 4.0f;
    r.win_height[2] = 3.0f;
    r.win_offset[2] = 1.25f;
    r.n_lum_groups = 1;
    r.lum_files[0] = "ies/down.ies";
    r.obstruction_mode = 1;
    r.weather = 2;
    r.icld = 2;
    r.mfirst = 3;
    r.mlast = 9;
    r.mstep = 3;
    for (int m = 0; m < 12; ++m) {
        r.w[m] = 1.0f + m;
        r.bw[m] = 0.01f * (m + 1);
    }
    return r;
}

const char kMixedBody[] =
    "5 5 2.7\n"
    "0 0\n"
    "3 1 1\n"
    "3.2 1.5 -1 1.5 13 7 0.08\n"
    "1 1 0.9 0.15 0\n"
    "1 1.5 0 1.5 5 7 0.05\n"
    "2 1 0.9 0.15 1\n"
    "0.8 0.5 0.5 1 0.2\n"
    "0.6\n"
    "4 3 1.25 1.5 15 11 0.05\n"
    "3 1 0.7 0.15 2\n"
    "0.5 0.25 0.5 0 0\n"
    "11 5 0.5\n"
    "11 5 0.5\n"
    "11 5 0.5\n"
    "11 5 0.5\n"
    "11 11 0.7\n"
    "11 11 0.3\n"
    "11 11 0.8\n"
    "2.5 0 0 3 3 2 2 1 1.5 0.5 7 3\n"
    "ies/down.ies\n"
    "1\n"
    "10 5 0 5 0.5\n"
    "2.7 5 0 0.5\n"
    "Torvanne\n"
    "46.5 -6 -1 400 2 0.3\n"
    "3 9 3 15 12 12 1\n"
    "3 0.03\n"
    "6 0.06\n"
    "9 0.09\n";

TEST_F(ModelFileTest, MixedWindowsGroupedByType) {
    KV_MODEL_RECORD r = MixedModel(Simple());
    r.WriteModelFile();
    ASSERT_EQ(r.status, 0);
    std::string bytes = Bytes(r.in_path);
    std::string head =
        "[QXA_VERSION_2.0]\nsimple_model\n1 0 2 3 1 1 1 1 200 0.5\nm.out\nm.plt\nm.rad\nm.lum\n"
        "lumdata/m.lum\n";
    EXPECT_EQ(bytes, CrLf(head + kMixedBody));
    EXPECT_EQ(r.lum_nodes1, 7);
    EXPECT_EQ(r.lum_nodes2, 3);

    // Read back, the windows come in file order: types 1, 2, 3.
    KV_MODEL_RECORD back(1);
    back.ReadModelFile(r.in_path);
    ASSERT_EQ(back.status, 0);
    EXPECT_EQ(back.windows[0].glazing_type, 1);
    EXPECT_FLOAT_EQ(back.win_width[0], 3.2f);
    EXPECT_EQ(back.windows[1].glazing_type, 2);
    EXPECT_FLOAT_EQ(back.windows[1].curtain_trans, 0.6f);
    EXPECT_FLOAT_EQ(back.windows[1].ohtau, 0.2f);
    EXPECT_EQ(back.windows[2].glazing_type, 3);
    EXPECT_EQ(back.win_nodes_x[2], 15);
    EXPECT_EQ(back.win_nodes_y[2], 11);
    EXPECT_EQ(back.lum_files[0], "ies/down.ies");
    EXPECT_FLOAT_EQ(back.obstruction_values[0], 10.0f);
    EXPECT_FLOAT_EQ(back.w[5], 6.0f);
    EXPECT_FLOAT_EQ(back.bw[8], 0.09f);

    // Write, read, write gives the same bytes.
    back.in_path = dir_ + "/again.in";
    back.WriteModelFile();
    ASSERT_EQ(back.status, 0);
    EXPECT_EQ(Bytes(back.in_path), bytes);
}

TEST_F(ModelFileTest, NameLinesFollowFlags) {
    KV_MODEL_RECORD r = Simple();
    r.iwrite = 0;
    r.ivisu = 0;
    r.out_path.clear();  // not in the file, so not read back
    r.rad_path.clear();
    r.lum_name.clear();
    r.lumdata_path.clear();
    r.WriteModelFile();
    ASSERT_EQ(r.status, 0);
    std::vector<std::string> lines = LinesFrom(r.in_path, 2);
    EXPECT_EQ(lines[0], "1 0 2 3 0 1 0 1 200 0.5");
    EXPECT_EQ(lines[1], "m.plt");
    EXPECT_EQ(lines[2], "5 5 2.7");
    ExpectRoundTrip(r);

    r.pelnor = 0;
    r.iwrite = 2;
    r.out_path = "m.out";
    r.plt_path.clear();
    r.WriteModelFile();
    lines = LinesFrom(r.in_path, 3);
    EXPECT_EQ(lines[0], "m.out");
    EXPECT_EQ(lines[1], "5 5 2.7");
    ExpectRoundTrip(r);
}

TEST_F(ModelFileTest, EnergyLinkModelHasOnlyThePlotLine) {
    KV_MODEL_RECORD r = Simple();
    r.link_run = 1;
    r.pelnor = 0;
    r.WriteModelFile();
    ASSERT_EQ(r.status, 0);
    std::vector<std::string> lines = LinesFrom(r.in_path, 2);
    EXPECT_EQ(lines[0], "1 1 2 3 0 1 0 1 200 0.5");
    EXPECT_EQ(lines[1], "m.plt");
    EXPECT_EQ(lines[2], "5 5 2.7");
    // The record keeps the user's settings for a run without the link.
    EXPECT_EQ(r.iwrite, 1);
    EXPECT_EQ(r.ivisu, 1);
    EXPECT_EQ(r.pelnor, 0);
    // Read back: the file's values, without the report and Radiance names.
    KV_MODEL_RECORD back(1);
    back.ReadModelFile(r.in_path);
    ASSERT_EQ(back.status, 0);
    KV_MODEL_RECORD want = r;
    want.iwrite = 0;
    want.ivisu = 0;
    want.pelnor = 1;
    want.out_path.clear();
    want.rad_path.clear();
    want.lum_name.clear();
    want.lumdata_path.clear();
    want.def_path = default_def_path;
    want.file_version = 2.0f;
    EXPECT_TRUE(back == want);
    // Written again without the link, the user's lines come back.
    r.link_run = 0;
    r.WriteModelFile();
    ASSERT_EQ(r.status, 0);
    lines = LinesFrom(r.in_path, 2);
    EXPECT_EQ(lines[0], "1 0 2 3 1 0 1 1 200 0.5");
    EXPECT_EQ(lines[1], "m.out");
    EXPECT_EQ(lines[2], "m.rad");
}

TEST_F(ModelFileTest, EachWeatherModeWithEachSky) {
    for (int16_t weather = 1; weather <= 3; ++weather) {
        for (int16_t icld = 1; icld <= 4; ++icld) {
            SCOPED_TRACE(testing::Message() << "weather " << weather << " sky " << icld);
            KV_MODEL_RECORD r = Simple();
            r.weather = weather;
            r.icld = icld;
            r.vandix1 = 600.5f;
            r.betas = 35.0f;
            r.psis = -20.0f;
            r.alt = 250.0f;
            r.rhogr = 0.2f;
            r.site_name = "Lormaz";
            r.mfirst = 1;
            r.mlast = 12;
            r.mstep = 4;
            r.w1 = 1.75f;
            r.bw1 = 0.05f;
            for (int m = 0; m < 12; ++m) {
                r.w[m] = 0.5f * (m + 1);
                r.bw[m] = 0.02f * (m + 1);
            }
            bool atmosphere = icld == 2 || icld == 4;
            std::vector<std::string> want;
            if (weather == 1) {
                want = {"600.5 250 110 110 " + std::to_string(icld) + " 0.2", "35 -20"};
            } else if (weather == 2) {
                want = {"Lormaz", "46.5 -6 -1 250 " + std::to_string(icld) + " 0.2",
                        "1 12 4 15 12 12 1"};
                if (atmosphere) want.insert(want.end(), {"0.5 0.02", "2.5 0.1", "4.5 0.18"});
            } else {
                want = {"35 -20 250 " + std::to_string(icld) + " 0.2"};
                if (atmosphere) want.push_back("1.75 0.05");
                // The reader takes the time loop of mode 3 as month 1.
                r.mfirst = r.mlast = r.mstep = 1;
            }
            r.WriteModelFile();
            ASSERT_EQ(r.status, 0);
            EXPECT_EQ(LinesFrom(r.in_path, 22), want);
            KV_MODEL_RECORD back(1);
            back.ReadModelFile(r.in_path);
            ASSERT_EQ(back.status, 0);
            EXPECT_EQ(back.weather, weather);
            EXPECT_EQ(back.icld, icld);
            EXPECT_FLOAT_EQ(back.rhogr, 0.2f);
            if (weather == 1) {
                EXPECT_FLOAT_EQ(back.vandix1, 600.5f);
                EXPECT_FLOAT_EQ(back.psis, -20.0f);
            } else if (weather == 2) {
                EXPECT_EQ(back.site_name, "Lormaz");
                EXPECT_FLOAT_EQ(back.alt, 250.0f);
                EXPECT_EQ(back.mstep, 4);
                EXPECT_FLOAT_EQ(back.w[4], atmosphere ? 2.5f : 2.0f);
                EXPECT_FLOAT_EQ(back.bw[8], atmosphere ? 0.18f : 0.1f);
                EXPECT_FLOAT_EQ(back.w1, 2.0f);
            } else {
                EXPECT_FLOAT_EQ(back.betas, 35.0f);
                EXPECT_FLOAT_EQ(back.alt, 250.0f);
                EXPECT_FLOAT_EQ(back.w1, atmosphere ? 1.75f : 2.0f);
                EXPECT_FLOAT_EQ(back.bw1, atmosphere ? 0.05f : 0.1f);
                EXPECT_FLOAT_EQ(back.w[0], 2.0f);
            }
        }
    }
}

TEST_F(ModelFileTest, WeatherThreeKeepsItsPair) {
    // The month loop of the record does not choose the pair of mode 3.
    KV_MODEL_RECORD r = Simple();
    r.weather = 3;
    r.icld = 4;
    r.w1 = 3.25f;
    r.bw1 = 0.12f;
    r.w[5] = 9.0f;
    r.WriteModelFile();
    ASSERT_EQ(r.status, 0);
    EXPECT_EQ(LinesFrom(r.in_path, 23), (std::vector<std::string>{"3.25 0.12"}));
    KV_MODEL_RECORD back(1);
    back.ReadModelFile(r.in_path);
    ASSERT_EQ(back.status, 0);
    EXPECT_FLOAT_EQ(back.w1, 3.25f);
    EXPECT_FLOAT_EQ(back.bw1, 0.12f);
    EXPECT_EQ(back.mfirst, 1);
    EXPECT_EQ(back.mlast, 1);
}

TEST_F(ModelFileTest, ParametersFileReplacesAtmosphericValues) {
    std::string text = "1\n2\n3\n4\nATMOSPHERIC_DATA 1.1 0.11\n";
    for (int m = 1; m <= 12; ++m) text += " 4.0 0.3\n";
    ASSERT_TRUE(mv::WriteTextFileAtomic(dir_ + "/default.def", text));
    KV_MODEL_RECORD r = Simple();
    r.icld = 2;
    r.mfirst = 1;
    r.mlast = 2;
    r.WriteModelFile();
    ASSERT_EQ(r.status, 0);
    default_def_path = dir_ + "/default.def";
    KV_MODEL_RECORD back(1);
    back.ReadModelFile(r.in_path);
    ASSERT_EQ(back.status, 0);
    EXPECT_EQ(back.def_path, default_def_path);
    EXPECT_FLOAT_EQ(back.w[0], 4.0f);
    EXPECT_FLOAT_EQ(back.bw[1], 0.3f);
    EXPECT_FLOAT_EQ(back.w1, 1.1f);
}

TEST_F(ModelFileTest, ReadStatusCodes) {
    struct Case {
        const char* name;
        std::string text;
        int16_t status;
    } cases[] = {
        {"magic with more text", std::string(kDefaultSimple).insert(17, " extra"), 0},
        {"other version", std::string(kDefaultSimple).replace(13, 1, "1"), 3},
        {"other case", "[qxa_version_2.0]" + std::string(kDefaultSimple).substr(17), 3},
        {"empty file", "", 3},
        {"cut short", std::string(kDefaultSimple).substr(0, 120), 3},
        {"six windows",
         std::string(kDefaultSimple)
             .replace(std::string(kDefaultSimple).find("1 1 0\n"), 5, "6 1 0"),
         10},
        {"month step 0",
         std::string(kDefaultSimple)
             .replace(std::string(kDefaultSimple).find("6 6 1 15"), 8, "6 6 0 15"),
         3},
        {"month 13",
         std::string(kDefaultSimple)
             .replace(std::string(kDefaultSimple).find("6 6 1 15"), 8, "6 13 1 15"),
         3},
        {"month 0",
         std::string(kDefaultSimple)
             .replace(std::string(kDefaultSimple).find("6 6 1 15"), 8, "0 6 1 15"),
         3},
        {"hour step -1",
         std::string(kDefaultSimple)
             .replace(std::string(kDefaultSimple).find("12 12 1\n"), 7, "12 12 -1"),
         3},
        {"comprehensive kind with a simple body",
         std::string(kDefaultSimple)
             .replace(std::string(kDefaultSimple).find("\n1 0 2 3") + 1, 1, "2"),
         3},
    };
    for (const Case& c : cases) {
        std::string path = dir_ + "/case.in";
        ASSERT_TRUE(mv::WriteTextFileAtomic(path, c.text));
        KV_MODEL_RECORD r(1);
        r.ReadModelFile(path);
        EXPECT_EQ(r.status, c.status) << c.name;
    }
    KV_MODEL_RECORD r(1);
    r.ReadModelFile(dir_ + "/none.in");
    EXPECT_EQ(r.status, 1);
}

TEST_F(ModelFileTest, WriteStatusCodesLeaveOldFile) {
    const std::string old = "old contents\r\n";
    struct Case {
        const char* name;
        void (*change)(KV_MODEL_RECORD&);
        int16_t status;
    } cases[] = {
        {"luminaire group without file", [](KV_MODEL_RECORD& r) { r.n_lum_groups = 1; }, 4},
        {"six windows", [](KV_MODEL_RECORD& r) { r.n_windows = 6; }, 10},
        {"glazing type 4", [](KV_MODEL_RECORD& r) { r.windows[0].glazing_type = 4; }, 2},
        {"month step 0", [](KV_MODEL_RECORD& r) { r.mstep = 0; }, 2},
        {"last month 13", [](KV_MODEL_RECORD& r) { r.mlast = 13; }, 2},
        {"hour step 0", [](KV_MODEL_RECORD& r) { r.deltat = 0; }, 2},
        {"comprehensive body", [](KV_MODEL_RECORD& r) { r.model_kind = 2; }, 2},
    };
    for (const Case& c : cases) {
        KV_MODEL_RECORD r = Simple();
        ASSERT_TRUE(mv::WriteFileAtomic(r.in_path, old));
        c.change(r);
        r.WriteModelFile();
        EXPECT_EQ(r.status, c.status) << c.name;
        EXPECT_EQ(Bytes(r.in_path), old) << c.name;
    }
    // A time loop that is not used by weather mode 1 is no reason to refuse.
    KV_MODEL_RECORD r = Simple();
    r.weather = 1;
    r.mstep = 0;
    r.WriteModelFile();
    EXPECT_EQ(r.status, 0);

    KV_MODEL_RECORD missing = Simple();
    missing.in_path = dir_ + "/no/such/dir/m.in";
    missing.WriteModelFile();
    EXPECT_EQ(missing.status, 2);
}

TEST_F(ModelFileTest, LfAndCrLfReadAlike) {
    std::string path = dir_ + "/lf.in";
    ASSERT_TRUE(mv::WriteFileAtomic(path, kDefaultSimple));  // LF only
    KV_MODEL_RECORD lf(1);
    lf.ReadModelFile(path);
    ASSERT_EQ(lf.status, 0);
    ASSERT_TRUE(mv::WriteFileAtomic(path, CrLf(kDefaultSimple)));
    KV_MODEL_RECORD cr(1);
    cr.ReadModelFile(path);
    EXPECT_TRUE(lf == cr);
    EXPECT_EQ(lf.plt_path, "m.plt");
    EXPECT_EQ(lf.title, "simple_model");
}

TEST_F(ModelFileTest, ReadingFileNamesAndTitle) {
    std::string text = kDefaultSimple;
    text.replace(text.find("simple_model"), 12, std::string(200, 't'));
    text.replace(text.find("m.plt"), 5, "  plots\\day\\m.plt  second word");
    std::string path = dir_ + "/names.in";
    ASSERT_TRUE(mv::WriteTextFileAtomic(path, text));
    KV_MODEL_RECORD r(1);
    r.ReadModelFile(path);
    ASSERT_EQ(r.status, 0);
    EXPECT_EQ(r.title, std::string(127, 't'));
    EXPECT_EQ(r.plt_path, "plots/day/m.plt");
    EXPECT_EQ(r.in_path, path);
}

TEST_F(ModelFileTest, GridLimitedByMaxNodes) {
    KV_MODEL_RECORD r = Simple();
    r.max_nodes = 25;
    r.nodes_density = 0.25f;
    r.WriteModelFile();
    ASSERT_EQ(r.status, 0);
    // Window 1 x 1.5: 9 x 13 limited with the vertical count first.
    EXPECT_EQ(r.win_nodes_x[0], 3);
    EXPECT_EQ(r.win_nodes_y[0], 5);
    // Wall 5 x 2.7: 21 x 11 limited with nodes2 first; floor 21 x 21 (a tie).
    EXPECT_EQ(r.surfaces[0].nodes1, 7);
    EXPECT_EQ(r.surfaces[0].nodes2, 3);
    EXPECT_EQ(r.surfaces[5].nodes1, 5);
    EXPECT_EQ(r.surfaces[5].nodes2, 5);
    // A spacing of 0 gives the limit, not an endless grid.
    r.nodes_density = 0.0f;
    r.max_nodes = 200;
    r.WriteModelFile();
    ASSERT_EQ(r.status, 0);
    EXPECT_LE(r.surfaces[4].nodes1 * r.surfaces[4].nodes2, 200);
    EXPECT_GE(r.surfaces[4].nodes1, 1);
}

TEST_F(ModelFileTest, LuminaireFileFoundBesideTheModel) {
    KV_MODEL_RECORD r(1);
    r.ReadModelFile(std::string(MV_ROOMS_DIR) + "/electric.in");
    ASSERT_EQ(r.status, 0);
    EXPECT_EQ(r.lum_files[0], "downlight.ies");
    EXPECT_EQ(FindLuminaireFile(r, 0), std::string(MV_ROOMS_DIR) + "/downlight.ies");

    ASSERT_TRUE(mv::WriteFileAtomic(dir_ + "/Lamps.IES", "IESNA:LM-63-1995\r\n"));
    r.in_path = dir_ + "/m.in";
    r.lum_files[0] = "lamps.ies";  // another case than on disk
    EXPECT_EQ(FindLuminaireFile(r, 0), dir_ + "/Lamps.IES");
    r.lum_files[0] = dir_ + "\\LAMPS.ies";
    EXPECT_EQ(FindLuminaireFile(r, 0), dir_ + "/Lamps.IES");
    r.lum_files[0] = "none.ies";
    EXPECT_EQ(FindLuminaireFile(r, 0), "");
    r.lum_files[0].clear();
    EXPECT_EQ(FindLuminaireFile(r, 0), "");
    EXPECT_EQ(FindLuminaireFile(r, 10), "");
}

std::vector<std::string> RoomFiles() {
    std::vector<std::string> files;
    DIR* d = opendir(MV_ROOMS_DIR);
    if (!d) return files;
    while (dirent* e = readdir(d)) {
        std::string n = e->d_name;
        if (n.size() > 3 && n.compare(n.size() - 3, 3, ".in") == 0) files.push_back(n);
    }
    closedir(d);
    std::sort(files.begin(), files.end());
    return files;
}

TEST_F(ModelFileTest, ReferenceRoomsReadAndWriteBack) {
    std::vector<std::string> files = RoomFiles();
    ASSERT_FALSE(files.empty()) << "no .in files in " << MV_ROOMS_DIR;
    for (const std::string& name : files) {
        SCOPED_TRACE(name);
        KV_MODEL_RECORD r(1);
        r.ReadModelFile(std::string(MV_ROOMS_DIR) + "/" + name);
        ASSERT_EQ(r.status, 0);
        EXPECT_EQ(r.model_kind, 1);
        r.in_path = dir_ + "/" + name;
        r.WriteModelFile();
        ASSERT_EQ(r.status, 0);
        KV_MODEL_RECORD back(1);
        back.ReadModelFile(r.in_path);
        ASSERT_EQ(back.status, 0);
        EXPECT_TRUE(back == r);
        // And the file written from it is the same again.
        std::string first = Bytes(r.in_path);
        back.WriteModelFile();
        EXPECT_EQ(Bytes(back.in_path), first);
    }
}

}  // namespace
