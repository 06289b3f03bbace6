#include <gtest/gtest.h>

#include "common/textfile.h"
#include "shell/core/globals.h"
#include "shell/daylight/daylight_test_util.h"
#include "shell/daylight/link_file.h"
#include "shell/daylight/model_file.h"

namespace {

using daylight_test::Bytes;
using daylight_test::CrLf;

class LinkFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = tmp_.path();
        root_dir = "/opt/mirtova";
    }
    mv::TestDir tmp_{"/tmp/mvdaylight"};
    std::string dir_;
};

TEST_F(LinkFileTest, Defaults) {
    TMBRX_RECORD r;
    EXPECT_EQ(r.sunshine_file, "/opt/mirtova/examples/sswsol.ssp");
    EXPECT_EQ(r.holidays_file, "unnamed");
    EXPECT_FLOAT_EQ(r.taskillum, 500.0f);
    EXPECT_FLOAT_EQ(r.totalpower, 350.0f);
    EXPECT_FLOAT_EQ(r.lumeff, 43.0f);
    EXPECT_FLOAT_EQ(r.baseload, 1.4f);
    EXPECT_FLOAT_EQ(r.shadecoeff, 1.0f);
    EXPECT_EQ(r.lampcontrol, 1);
    EXPECT_EQ(r.useshading, 0);
    EXPECT_EQ(r.shadingtype, 1);
    EXPECT_EQ(r.workmode, 1);
    EXPECT_EQ(r.workdays, 5);
    EXPECT_EQ(r.weekend, 6);
    EXPECT_EQ(r.firstday, 1);
    EXPECT_EQ(r.starttime, 8);
    EXPECT_EQ(r.stoptime, 17);
    EXPECT_EQ(r.useholidays, 0);
    EXPECT_EQ(r.status, 0);
}

const char kThreePoints[] =
    "[QXA_VERSION_2.0]\n"
    "rooms/office.in\n"
    "/opt/mirtova/examples/sswsol.ssp\n"
    "unnamed\n"
    "2\n"
    "450.5\n"
    "350\n"
    "43\n"
    "1.4\n"
    "1\n"
    "6\n"
    "5\n"
    "8\n"
    "17\n"
    "1\n"
    "0\n"
    "1\n"
    "1\n"
    "0.75\n"
    "3 2\n"
    "13\n"
    "7\n"
    "19\n";

TEST_F(LinkFileTest, VersionTwoWithThreePoints) {
    TMBRX_RECORD r;
    r.link_path = dir_ + "/office.scr";
    r.in_path = "rooms/office.in";
    r.lampcontrol = 2;
    r.taskillum = 450.5f;
    r.useshading = 1;
    r.shadecoeff = 0.75f;
    r.ref_point_count = 3;
    r.ref_work_surface = 2;
    r.ref_points[0].node = 13;
    r.ref_points[1].node = 7;
    r.ref_points[2].node = 19;
    for (int i = 0; i < 3; ++i) r.ref_points[i].work_surface = 2;
    r.sum_path = "never/written.sum";
    r.WriteLinkFile();
    ASSERT_EQ(r.status, 0);
    std::string bytes = Bytes(r.link_path);
    EXPECT_EQ(bytes, CrLf(kThreePoints));

    TMBRX_RECORD back;
    back.sum_path = r.sum_path;
    back.ReadLinkFile(r.link_path);
    ASSERT_EQ(back.status, 0);
    r.file_version = 2.0f;
    EXPECT_TRUE(back == r);

    // Read with LF line ends and written again: the same bytes.
    ASSERT_TRUE(mv::WriteFileAtomic(r.link_path, kThreePoints));
    TMBRX_RECORD lf;
    lf.ReadLinkFile(r.link_path);
    ASSERT_EQ(lf.status, 0);
    lf.WriteLinkFile();
    EXPECT_EQ(Bytes(r.link_path), bytes);
}

TEST_F(LinkFileTest, AllNodesAndNoPoints) {
    TMBRX_RECORD r;
    r.link_path = dir_ + "/all.scr";
    r.in_path = "all.in";
    r.ref_point_count = 25;
    r.ref_work_surface = 1;
    r.WriteLinkFile();
    ASSERT_EQ(r.status, 0);
    std::vector<std::string> lines = mv::SplitLines(Bytes(r.link_path));
    ASSERT_EQ(lines.size(), 20u);
    EXPECT_EQ(lines[19], "25 1");

    // 25 reads no nodes and keeps the points the record had.
    TMBRX_RECORD back;
    back.ref_points[0] = {3, 9};
    back.ReadLinkFile(r.link_path);
    ASSERT_EQ(back.status, 0);
    EXPECT_EQ(back.ref_point_count, 25);
    EXPECT_EQ(back.ref_points[0], (REF_POINT{3, 9}));

    r.ref_point_count = 0;
    r.WriteLinkFile();
    lines = mv::SplitLines(Bytes(r.link_path));
    ASSERT_EQ(lines.size(), 20u);
    EXPECT_EQ(lines[19], "0 1");
}

TEST_F(LinkFileTest, VersionOneReadAndWrittenAsTwo) {
    std::string v1 =
        "c:\\models\\old.in\n"
        "c:\\mirtova\\examples\\sswsol.ssp\n"
        "holidays.txt\n"
        "1\n500\n350\n43\n1.4\n1\n6\n5\n8\n17\n1\n0\n0\n1\n1\n"
        "2\n"
        "4\n"
        "11\n";
    std::string path = dir_ + "/old.scr";
    ASSERT_TRUE(mv::WriteTextFileAtomic(path, v1));
    TMBRX_RECORD r;
    r.ReadLinkFile(path);
    ASSERT_EQ(r.status, 0);
    EXPECT_FLOAT_EQ(r.file_version, 1.0f);
    EXPECT_EQ(r.in_path, "c:/models/old.in");
    EXPECT_EQ(r.sunshine_file, "c:/mirtova/examples/sswsol.ssp");
    EXPECT_EQ(r.holidays_file, "holidays.txt");
    EXPECT_EQ(r.ref_point_count, 2);
    EXPECT_EQ(r.ref_work_surface, 1);
    EXPECT_EQ(r.ref_points[0], (REF_POINT{1, 4}));
    EXPECT_EQ(r.ref_points[1], (REF_POINT{1, 11}));

    r.WriteLinkFile();
    ASSERT_EQ(r.status, 0);
    EXPECT_FLOAT_EQ(r.file_version, 2.0f);
    std::vector<std::string> lines = mv::SplitLines(Bytes(path));
    ASSERT_EQ(lines.size(), 22u);
    EXPECT_EQ(lines[0], "[QXA_VERSION_2.0]");
    EXPECT_EQ(lines[1], "c:/models/old.in");
    EXPECT_EQ(lines[19], "2 1");
    EXPECT_EQ(lines[21], "11");
}

TEST_F(LinkFileTest, StatusCodes) {
    TMBRX_RECORD r;
    r.ReadLinkFile(dir_ + "/none.scr");
    EXPECT_EQ(r.status, 1);

    std::string good = kThreePoints;
    struct Case {
        const char* name;
        std::string text;
    } bad[] = {
        {"cut short", good.substr(0, good.find("0.75"))},
        {"node missing", good.substr(0, good.find("19\n"))},
        {"letter for a number", std::string(good).replace(good.find("450.5"), 5, "many")},
        {"26 points", std::string(good).replace(good.find("3 2\n"), 3, "26 2")},
        {"empty", ""},
    };
    for (const Case& c : bad) {
        std::string path = dir_ + "/bad.scr";
        ASSERT_TRUE(mv::WriteTextFileAtomic(path, c.text));
        TMBRX_RECORD b;
        b.ReadLinkFile(path);
        EXPECT_EQ(b.status, 3) << c.name;
    }

    // Writes that cannot be made or would not read back keep the old file.
    const std::string old = "old\r\n";
    std::string path = dir_ + "/keep.scr";
    struct WriteCase {
        const char* name;
        void (*change)(TMBRX_RECORD&);
    } refused[] = {
        {"26 points", [](TMBRX_RECORD& t) { t.ref_point_count = 26; }},
        {"no model name", [](TMBRX_RECORD& t) { t.in_path.clear(); }},
        {"blank in a name", [](TMBRX_RECORD& t) { t.holidays_file = "my holidays"; }},
    };
    for (const WriteCase& c : refused) {
        ASSERT_TRUE(mv::WriteFileAtomic(path, old));
        TMBRX_RECORD w;
        w.link_path = path;
        w.in_path = "m.in";
        c.change(w);
        w.WriteLinkFile();
        EXPECT_EQ(w.status, 2) << c.name;
        EXPECT_EQ(Bytes(path), old) << c.name;
    }
    TMBRX_RECORD w;
    w.in_path = "m.in";
    w.link_path = dir_ + "/no/such/dir/x.scr";
    w.WriteLinkFile();
    EXPECT_EQ(w.status, 2);
}

}  // namespace
