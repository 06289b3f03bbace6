#include "energy/lighting_energy.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "common/paths.h"
#include "common/process.h"
#include "common/test_dir.h"
#include "common/textfile.h"
#include "energy/input_fixture.h"
#include "shell/core/globals.h"
#include "shell/daylight/link_file.h"

namespace mv::fenrud {
namespace {

using fixture::Hour;
using fixture::Link;
using Lines = std::vector<std::vector<double>>;

// An hour of the given sky whose nodes all hold `lux`, and node `node` `at`.
Hour HourOf(unsigned sky, float exterior_klux, float lux, int node = 0, float at = 0.0f) {
    Hour h;
    h.sky_type = sky;
    h.exterior_sky = exterior_klux;
    h.nodes.assign(h.nodes_u * h.nodes_v, lux / 1000.0f);
    if (node > 0) h.nodes[node - 1] = at / 1000.0f;
    return h;
}

Link SwitchingAt13() {
    Link k;
    k.lampcontrol = 1;
    k.taskillum = 500.0f;
    k.totalpower = 1000.0f;
    k.ref_point_count = 1;
    k.nodes = {13};
    return k;
}

class FenrudTest : public ::testing::Test {
protected:
    std::string Path(const std::string& name) const { return JoinPath(dir_.path(), name); }
    void Write(const std::string& name, const std::string& bytes) {
        ASSERT_TRUE(WriteFileAtomic(Path(name), bytes)) << name;
    }
    std::string Read(const std::string& name) const {
        std::string b;
        ReadFileBytes(Path(name), b);
        return b;
    }

    // fenrud.tmp of the shell's run of one pass, with absolute paths.
    void WriteFenrudTmp() {
        Write("fenrud.tmp",
              fixture::FenrudTmp(Path("office1.lpl"), Path("office.scr"), Path("office1.tmp")));
    }
    int Run() { return RunFenrud(Path("fenrud.tmp"), message_); }
    int Run(const Link& link, const std::string& table) {
        WriteFenrudTmp();
        Write("office.scr", fixture::LinkFile(link));
        Write("office1.tmp", table);
        return Run();
    }
    int Run(const Link& link, const std::vector<Hour>& hours) {
        return Run(link, fixture::Table(hours));
    }

    // The values of the .lpl file, line by line; every line ends with CR LF.
    Lines Output() const {
        Lines out;
        const std::string text = Read("office1.lpl");
        EXPECT_EQ(ToCrLf(text), text);
        for (const std::string& line : SplitLines(text)) {
            std::istringstream in(line);
            std::vector<double> values;
            std::string word;
            while (in >> word) {
                char* end = nullptr;
                values.push_back(std::strtod(word.c_str(), &end));
                EXPECT_EQ(*end, '\0') << line;
                EXPECT_TRUE(std::isfinite(values.back())) << line;
            }
            out.push_back(values);
        }
        return out;
    }
    std::vector<double> Powers() const {
        std::vector<double> p;
        for (const auto& l : Output()) p.push_back(l.empty() ? -1.0 : l[0]);
        return p;
    }

    TestDir dir_{"/tmp/fenrud"};
    std::string message_;
};

TEST_F(FenrudTest, SwitchingTurnsThePowerOnForEachShortReferencePoint) {
    // The whole line: the power, then the value at the reference point.
    ASSERT_EQ(Run(SwitchingAt13(), {HourOf(1, 10, 0, 13, 600), HourOf(1, 11, 0, 13, 400)}), 0)
        << message_;
    EXPECT_EQ(Read("office1.lpl"), "0 600\r\n1000 400\r\n");

    // Lamp control 1 and every value of 4 and above switch; each of four
    // points below the task adds a quarter of the installed power.
    for (int lc : {1, 4, 9}) {
        Link k = SwitchingAt13();
        k.lampcontrol = lc;
        k.ref_point_count = 4;
        k.nodes = {1, 7, 13, 25};
        Hour h = HourOf(1, 10, 800);
        h.nodes[6] = 0.499f;  // node 7 just short
        h.nodes[24] = 0.1f;
        ASSERT_EQ(Run(k, {h, HourOf(1, 10, 500)}), 0) << message_;
        EXPECT_EQ(Output(), (Lines{{500, 800, 499, 800, 100}, {0, 500, 500, 500, 500}}))
            << "lamp control " << lc;
    }
}

TEST_F(FenrudTest, DimmingPerReferencePointCoversEachShortfall) {
    Link k = SwitchingAt13();
    k.lampcontrol = 3;
    k.lumeff = 50.0f;
    k.ref_point_count = 1;
    k.nodes = {1};
    // A 4 x 3 surface of 12 nodes: area 12 x shortfall 300 / efficacy 50.
    Hour h = HourOf(1, 10, 200);
    h.x1 = 4.0f, h.x2 = 0.0f, h.x3 = 4.0f, h.y = 3.0f;
    h.nodes_u = 4, h.nodes_v = 3;
    h.nodes.assign(12, 0.2f);
    ASSERT_EQ(Run(k, {h}), 0) << message_;
    EXPECT_EQ(Output(), (Lines{{72, 200}}));

    // Each of two points stands for half the area; one above the task adds nothing.
    k.ref_point_count = 2;
    k.nodes = {1, 5};
    h.nodes[4] = 0.6f;
    ASSERT_EQ(Run(k, {h}), 0) << message_;
    EXPECT_EQ(Output(), (Lines{{36, 200, 600}}));
}

TEST_F(FenrudTest, SurfaceDimmingSumsEveryNodeAndStopsAtTheInstalledPower) {
    Link k;
    k.lampcontrol = 2;
    k.lumeff = 50.0f;
    k.totalpower = 1000.0f;
    k.ref_point_count = 1;  // lamp control 2 reports nodes 1 to 25 whatever is listed
    k.nodes = {13};
    // A sheared outline: side |(3, 4)| = 5, base 5, cells of 1 x 1.
    auto hour = [](float lux) {
        Hour h = HourOf(1, 10, lux);
        h.x1 = 5.0f, h.x2 = 3.0f, h.x3 = 8.0f, h.y = 4.0f;
        return h;
    };
    Hour mixed = hour(700);
    for (int n = 0; n < 5; ++n) mixed.nodes[n] = 0.1f;  // first row 400 short
    ASSERT_EQ(Run(k, {hour(600), hour(300), mixed, hour(0)}), 0) << message_;
    const Lines out = Output();
    ASSERT_EQ(out.size(), 4u);
    for (const auto& l : out) EXPECT_EQ(l.size(), 26u);
    EXPECT_EQ(out[0][0], 0);
    EXPECT_NEAR(out[1][0], 25 * 200 / 50.0, 1e-3);
    EXPECT_NEAR(out[2][0], 5 * 400 / 50.0, 1e-3);
    EXPECT_NEAR(out[3][0], 25 * 500 / 50.0, 1e-3);
    EXPECT_EQ(out[2][1], 100);
    EXPECT_EQ(out[2][25], 700);

    k.totalpower = 120.0f;  // the dark hour would need 250
    ASSERT_EQ(Run(k, {hour(300), hour(0)}), 0) << message_;
    EXPECT_EQ(Powers(), (std::vector<double>{100, 120}));
}

TEST_F(FenrudTest, AnUnknownLampControlLeavesThePowerAndTheValuesAlone) {
    Link k = SwitchingAt13();
    k.lampcontrol = 0;
    // A dark overcast hour: its nodes are not judged, so they keep their values.
    ASSERT_EQ(Run(k, {HourOf(1, 0.1f, 0, 13, 100), HourOf(1, 10, 0, 13, 900)}), 0) << message_;
    EXPECT_EQ(Output(), (Lines{{0, 100}, {0, 900}}));
}

TEST_F(FenrudTest, AnOvercastSkyOfAtMost326Point4LuxGivesNoDaylight) {
    const struct {
        float exterior_klux;
        bool zeroed;
    } cases[] = {// 326 and 330 would give other answers for the middle two; the bound
                 // itself is in Mode1 (0.32640 times 1000 is a hair above it in floats)
                 {0.3f, true},
                 {0.3262f, true},
                 {0.3265f, false},
                 {0.329f, false},
                 {0.0f, true}};
    for (const auto& c : cases) {
        ASSERT_EQ(Run(SwitchingAt13(), {HourOf(1, c.exterior_klux, 0, 13, 600)}), 0) << message_;
        EXPECT_EQ(Output(), (c.zeroed ? Lines{{1000, 0}} : Lines{{0, 600}})) << c.exterior_klux;
    }
    // The same overcast value twice is no reason to zero.
    ASSERT_EQ(Run(SwitchingAt13(), {HourOf(1, 5, 0, 13, 600), HourOf(1, 5, 0, 13, 600)}), 0);
    EXPECT_EQ(Powers(), (std::vector<double>{0, 0}));
}

TEST_F(FenrudTest, AClearSkyGivesNoDaylightWhenItsValueRepeatsOrIsZero) {
    for (unsigned sky : {2u, 4u}) {
        std::vector<Hour> hours;
        for (float ext : {20.0f, 20.0f, 25.0f, 0.0f, 0.0f, 0.2f})
            hours.push_back(HourOf(sky, ext, 0, 13, 600));
        ASSERT_EQ(Run(SwitchingAt13(), hours), 0) << message_;
        // The first hour compares with 0; a dim clear hour is not overcast.
        EXPECT_EQ(Output(), (Lines{{0, 600}, {1000, 0}, {0, 600}, {1000, 0}, {1000, 0}, {0, 600}}))
            << "sky " << sky;
    }
    // Sky 3 has no rule.
    ASSERT_EQ(Run(SwitchingAt13(), {HourOf(3, 0, 0, 13, 600), HourOf(3, 0, 0, 13, 600)}), 0);
    EXPECT_EQ(Powers(), (std::vector<double>{0, 0}));
}

TEST_F(FenrudTest, OnlyVersion2Point0OfFenrudTmpIsRead) {
    Write("office1.lpl", "earlier\r\n");
    Write("office.scr", fixture::LinkFile(SwitchingAt13()));
    Write("office1.tmp", fixture::Table({HourOf(1, 10, 600)}));
    const std::string rest = "0\r\n" + Path("office1.lpl") + "\r\n" + Path("office.scr") + "\r\n" +
                             Path("office1.tmp") + "\r\n";
    for (const char* version : {"1.0", "2.01", "two", ""}) {
        Write("fenrud.tmp", std::string(version) + "\r\n" + rest);
        EXPECT_EQ(Run(), kExitVersion) << version;
        EXPECT_EQ(Read("office1.lpl"), "earlier\r\n");  // nothing written
    }
    Write("fenrud.tmp", "");
    EXPECT_EQ(Run(), kExitVersion);
    for (const char* version : {"2", "2.0", " 2.00 "}) {
        Write("fenrud.tmp", std::string(version) + "\r\n" + rest);
        EXPECT_EQ(Run(), kExitOk) << version << ": " << message_;
    }
}

TEST_F(FenrudTest, TheTableEndsNormallyOnlyAtTheStartOfABlock) {
    const std::string two = fixture::Table({HourOf(2, 20, 600), HourOf(2, 30, 400)});
    // Blank lines after the last block are still its end.
    ASSERT_EQ(Run(SwitchingAt13(), two + "\r\n  \r\n"), 0) << message_;
    EXPECT_EQ(Powers(), (std::vector<double>{0, 1000}));

    // The second block cut after each of its lines, and inside its first line
    // and its node values.
    const size_t second = two.find("2 -90", 10);
    std::vector<size_t> cuts = {second + 4};  // "2 -9"
    for (size_t p = two.find('\n', second); p != std::string::npos && p + 1 < two.size();
         p = two.find('\n', p + 1))
        cuts.push_back(p + 1);
    ASSERT_EQ(cuts.size(), 30u);  // inside line 1, then after each of its 30 lines but the last
    for (size_t cut : cuts) {
        Write("office1.lpl", "earlier\r\n");
        EXPECT_EQ(Run(SwitchingAt13(), two.substr(0, cut)), kExitBadInput) << cut;
        EXPECT_NE(message_.find("without"), std::string::npos) << message_;
        EXPECT_FALSE(FileExists(Path("office1.lpl"))) << "no part of a table is left";
    }

    // A table without an hour is no year of hours.
    for (const char* text : {"", "2.00\r\n", "2.00\r\n\r\n"}) {
        EXPECT_EQ(Run(SwitchingAt13(), std::string(text)), kExitBadInput) << text;
        EXPECT_FALSE(FileExists(Path("office1.lpl")));
    }
}

TEST_F(FenrudTest, ValuesOutsideWhatTheUtilityHoldsEndTheRun) {
    Link many = SwitchingAt13();
    many.ref_point_count = 101;
    many.nodes.assign(101, 1);
    Link negative = SwitchingAt13();
    negative.ref_point_count = -1;
    Link node0 = SwitchingAt13();
    node0.nodes = {0};
    Link node401 = SwitchingAt13();
    node401.nodes = {401};
    Link beyond = SwitchingAt13();  // node 26 of a 5 x 5 surface would count as unlit
    beyond.nodes = {26};
    Link all = SwitchingAt13();  // "all" on a 4 x 4 surface
    all.ref_point_count = 25;
    Link dim2 = SwitchingAt13();
    dim2.lampcontrol = 2;
    dim2.lumeff = 0.0f;
    Link dim3 = dim2;
    dim3.lampcontrol = 3;
    Link dim3_negative = dim3;
    dim3_negative.lumeff = -43.0f;
    Link dim3_tiny = dim3;  // the power would be infinite
    dim3_tiny.lumeff = 1e-38f;

    Hour big = HourOf(1, 10, 0);
    big.nodes_u = 21, big.nodes_v = 20;
    big.nodes.assign(420, 0.0f);
    Hour empty = HourOf(1, 10, 0);
    empty.nodes_u = 0;
    empty.nodes.clear();
    Hour small = HourOf(1, 10, 0);
    small.nodes_u = 4, small.nodes_v = 4;
    small.nodes.assign(16, 0.0f);
    Hour huge = HourOf(1, 10, 0);  // in kilolux; a thousand times more would be infinite
    huge.nodes[6] = 2.2e37f;

    const struct {
        const char* name;
        Link link;
        Hour hour;
        const char* says;
    } cases[] = {
        {"101 points", many, HourOf(1, 10, 0), "101 reference points"},
        {"-1 points", negative, HourOf(1, 10, 0), "-1 reference points"},
        {"node 0", node0, HourOf(1, 10, 0), "reference point 0"},
        {"node 401", node401, HourOf(1, 10, 0), "reference point 401"},
        {"node 26", beyond, HourOf(1, 10, 0), "reference point 26"},
        {"all of 16", all, small, "reference point 17"},
        {"420 nodes", SwitchingAt13(), big, "21 x 20 nodes"},
        {"no nodes", SwitchingAt13(), empty, "0 x 5 nodes"},
        {"efficacy 0, lamp control 2", dim2, HourOf(1, 10, 0), "efficacy of 0"},
        {"efficacy 0, lamp control 3", dim3, HourOf(1, 10, 0), "efficacy of 0"},
        {"negative efficacy", dim3_negative, HourOf(1, 10, 0), "efficacy of -43"},
        {"tiny efficacy", dim3_tiny, HourOf(1, 10, 0), "not a finite number"},
        {"huge node value", SwitchingAt13(), huge, "node 7: too many"},
    };
    for (const auto& c : cases) {
        Write("office1.lpl", "earlier\r\n");
        EXPECT_EQ(Run(c.link, {c.hour}), kExitLimit) << c.name;
        EXPECT_NE(message_.find(c.says), std::string::npos) << c.name << ": " << message_;
        EXPECT_FALSE(FileExists(Path("office1.lpl"))) << c.name;
    }

    // Switching never divides by the efficacy.
    Link switching = SwitchingAt13();
    switching.lumeff = 0.0f;
    EXPECT_EQ(Run(switching, {HourOf(1, 10, 0)}), kExitOk) << message_;
}

TEST_F(FenrudTest, MissingAndUnreadableInputs) {
    EXPECT_EQ(Run(), kExitCannotOpen);  // no fenrud.tmp
    EXPECT_NE(message_.find("fenrud.tmp"), std::string::npos);

    WriteFenrudTmp();
    Write("office1.tmp", fixture::Table({HourOf(1, 10, 600)}));
    EXPECT_EQ(Run(), kExitCannotOpen);
    EXPECT_NE(message_.find("office.scr"), std::string::npos);
    Write("office.scr", fixture::LinkFile(SwitchingAt13()));
    std::remove(Path("office1.tmp").c_str());
    EXPECT_EQ(Run(), kExitCannotOpen);
    EXPECT_NE(message_.find("office1.tmp"), std::string::npos);

    // A word where a number belongs.
    std::string table = fixture::Table({HourOf(1, 10, 600)});
    table.replace(table.rfind("0.60000"), 7, "0.6x");
    EXPECT_EQ(Run(SwitchingAt13(), table), kExitBadInput);
    EXPECT_NE(message_.find("line 30: its node values in the hour block of line 2"),
              std::string::npos)
        << message_;

    // A link file of version 1 holds its values a line earlier.
    std::string v1 = fixture::LinkFile(SwitchingAt13());
    v1.erase(0, v1.find('\n') + 1);
    Write("office.scr", v1);
    EXPECT_EQ(Run(), kExitBadInput);
    EXPECT_NE(message_.find("version 2"), std::string::npos) << message_;

    // The .lpl file cannot be written.
    Write("fenrud.tmp", fixture::FenrudTmp(Path("no/such/dir/office1.lpl"), Path("office.scr"),
                                           Path("office1.tmp")));
    Write("office.scr", fixture::LinkFile(SwitchingAt13()));
    Write("office1.tmp", fixture::Table({HourOf(1, 10, 600)}));
    EXPECT_EQ(Run(), kExitCannotOpen);
}

TEST_F(FenrudTest, NamedFilesAreFoundWithoutCaseAndWithBackslashes) {
    ASSERT_EQ(mkdir(Path("Sub").c_str(), 0777), 0);
    Write("Sub/Office.SCR", fixture::LinkFile(SwitchingAt13()));
    Write("Sub/OFFICE1.TMP", fixture::Table({HourOf(1, 10, 0, 13, 300)}));
    Write("FENRUD.TMP",
          fixture::FenrudTmp(dir_.path() + "\\Sub\\office1.lpl", dir_.path() + "\\sub\\office.scr",
                             dir_.path() + "\\SUB\\office1.tmp"));
    ASSERT_EQ(Run(), kExitOk) << message_;
    EXPECT_EQ(Read("Sub/office1.lpl"), "1000 300\r\n");
}

TEST_F(FenrudTest, TheLinkFileTheShellWritesIsReadByLinePosition) {
    root_dir = "/opt/mirtova";
    TMBRX_RECORD r;
    r.link_path = Path("office.scr");
    r.in_path = "rooms/office.in";
    r.lampcontrol = 3;
    r.taskillum = 450.5f;
    r.totalpower = 1200.0f;
    r.lumeff = 55.25f;
    r.ref_point_count = 3;
    r.ref_work_surface = 2;
    r.ref_points[0].node = 4;
    r.ref_points[1].node = 9;
    r.ref_points[2].node = 17;
    r.WriteLinkFile();
    ASSERT_EQ(r.status, 0);

    EnergySettings s;
    ReadLinkSettings("office.scr", Read("office.scr"), s);
    EXPECT_EQ(s.lampcontrol, 3);
    EXPECT_EQ(s.taskillum, 450.5f);
    EXPECT_EQ(s.totalpower, 1200.0f);
    EXPECT_EQ(s.lumeff, 55.25f);
    EXPECT_EQ(s.ref_points, (std::vector<int>{4, 9, 17}));

    r.ref_point_count = 25;
    r.WriteLinkFile();
    ReadLinkSettings("office.scr", Read("office.scr"), s);
    EXPECT_EQ(s.ref_points.size(), 25u);
    EXPECT_EQ(s.ref_points.back(), 25);

    // The fixture writes what the shell writes.
    Link k;
    r.SetDefaults();
    r.ref_point_count = 2;
    r.ref_work_surface = 1;
    r.ref_points[0].node = 13;
    r.ref_points[1].node = 7;
    k.ref_point_count = 2;
    k.nodes = {13, 7};
    r.WriteLinkFile();
    EXPECT_EQ(Read("office.scr"), fixture::LinkFile(k));
}

TEST_F(FenrudTest, Mode1TakesTheLightingSystemFromFenrudTmp) {
    // Two surfaces, points 7 and 13; surface 1 is 4 x 3 (corners (0,0),
    // (0,3), (4,3), (4,0)); values as read, without a factor.
    Write("fenrud.tmp", ToCrLf("2.00\n1\n" + Path("office1.lpl") + "\n" + Path("office1.tmp") +
                               "\n1 3 500 1000 50 0\n2 2 7\n13\n0 0 0 3 4 3 4 0\n"));
    std::string table = "h1\nh2\nh3\nh4\nh5\nh6\n5 5\n5 5\n";
    for (float sky : {10000.0f, 326.4f, 326.41f}) {
        table += "hour\n" + StringPrintf("%g\n", sky);
        for (int n = 1; n <= 25; ++n) table += n == 7 ? "200\n" : "600\n";
    }
    Write("office1.tmp", ToCrLf(table));
    ASSERT_EQ(Run(), kExitOk) << message_;
    // Point 7: half of the area of 12 x 300 / 50; an overcast sky of at most
    // 326.4 lux counts both points as unlit. Surface 2 is never read.
    EXPECT_EQ(Output(), (Lines{{36, 200, 600, 0, 0}, {120, 0, 0, 0, 0}, {36, 200, 600, 0, 0}}));

    Write("fenrud.tmp",
          ToCrLf("2.00\n1\nx.lpl\nx.tmp\n1 1 500 1000 50 0\n4 1 7\n0 0 0 3 4 3 4 0\n"));
    EXPECT_EQ(Run(), kExitLimit);
    EXPECT_NE(message_.find("4 work surfaces"), std::string::npos) << message_;
    Write("fenrud.tmp", ToCrLf("2.00\n1\nx.lpl\nx.tmp\n1 1 500 1000 50 0\n1 101 7\n"));
    EXPECT_EQ(Run(), kExitLimit);
    Write("fenrud.tmp", ToCrLf("2.00\n2\nx.lpl\nx.tmp\n"));
    EXPECT_EQ(Run(), kExitBadInput);
}

// A table the shell makes of the clear-sky pass of the year-medium room.
TEST_F(FenrudTest, AYearOfTheYearMediumRoom) {
    std::string table;
    ASSERT_TRUE(ReadFileBytes(JoinPath(MV_SOURCE_DIR, "energy/testdata/year-medium2.tmp"), table));
    Link k = SwitchingAt13();
    ASSERT_EQ(Run(k, table), 0) << message_;
    Lines out = Output();
    ASSERT_EQ(out.size(), 288u);
    EXPECT_EQ(out[0], (std::vector<double>{1000, 0}));             // January, 1 o'clock
    EXPECT_EQ(out[5 * 24 + 11], (std::vector<double>{0, 717.2}));  // June, noon

    k.lampcontrol = 2;
    k.totalpower = 250.0f;
    ASSERT_EQ(Run(k, table), 0) << message_;
    out = Output();
    ASSERT_EQ(out.size(), 288u);
    for (const auto& l : out) {
        ASSERT_EQ(l.size(), 26u);
        EXPECT_GE(l[0], 0);
        EXPECT_LE(l[0], 250);
        for (size_t i = 1; i < l.size(); ++i) EXPECT_GE(l[i], 0);
    }
    EXPECT_EQ(out[0][0], 250);  // night: the whole surface dark
    EXPECT_LT(out[5 * 24 + 11][0], 100);
}

// The program itself: its exit status and the stop announcement.
TEST_F(FenrudTest, TheProgramRunsOnFenrudTmpOfItsDirectory) {
    const std::string program = JoinPath(MV_BINARY_DIR, "energy/fenrud2");
    ASSERT_TRUE(IsRegularFile(program));
    Write("office.scr", fixture::LinkFile(SwitchingAt13()));
    Write("office1.tmp", fixture::Table({HourOf(1, 10, 0, 13, 300)}));
    Write("fenrud.tmp", fixture::FenrudTmp("office1.lpl", "office.scr", "office1.tmp"));
    RunOptions opt;
    opt.cwd = dir_.path();
    opt.stdout_path = Path("out.txt");
    EXPECT_EQ(RunProgram(program, "fenrud2", {}, opt), 0);
    EXPECT_EQ(Read("office1.lpl"), "1000 300\r\n");
    EXPECT_EQ(Read("out.txt"), "");

    Write("fenrud.tmp", ToCrLf("1.0\n0\noffice1.lpl\noffice.scr\noffice1.tmp\n"));
    EXPECT_EQ(RunProgram(program, "fenrud2", {}, opt), 99);
    EXPECT_EQ(Read("out.txt"), "Return code 99\n");
}

}  // namespace
}  // namespace mv::fenrud
