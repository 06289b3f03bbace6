#include "converter/daylight_writer.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <sstream>

#include "calc/calc_main.h"
#include "converter/context.h"
#include "converter/converter_test_util.h"
#include "converter/vexor_main.h"
#include "shell/core/globals.h"
#include "shell/daylight/link_file.h"
#include "shell/daylight/model_record.h"

namespace vexor {
namespace {

using vexor_test::Installation;
using vexor_test::Printed;
using vexor_test::ReadSource;

using vexor_test::ExpectGolden;

// The test room converted in an installation of its own, whose data hold the
// photometric file of the tests' rooms.
struct RoomConversion : vexor_test::InstalledConversion {
    RoomConversion(int target, const std::string& mod, const std::string& tex,
                   const std::string& def = ReadSource("install/data/default.def")) {
        ::mkdir((inst.data() + "/ies").c_str(), 0755);
        inst.Put(inst.data() + "/ies/downlight.ies",
                 ReadSource(std::string(MV_ROOMS_DIR) + "/downlight.ies"));
        ::mkdir((inst.root() + "/lumdata").c_str(), 0755);
        Run(mod, tex, def,
            "target= " + std::to_string(target) +
                "\nquiet= 0\nautoconvert= 0\nmod= $W/room.mod\ntex= $W/room.tex\ndef= "
                "$W/room.def\nin= $W/Room-Model.IN\nscr= $W/Room-Model.scr\n");
    }
    explicit RoomConversion(int target)
        : RoomConversion(target, ReadSource("converter/testdata/room.mod"),
                         ReadSource("converter/testdata/room.tex")) {}
};

TEST(DaylightWriter, TheTestRoomsModelAndLinkFile) {
    RoomConversion daylight(1);
    ASSERT_EQ(daylight.status, kExitOk);
    // The name of the file written: 8 characters and the extension of its type.
    ExpectGolden(daylight.Rooted("Room-Mod.in"), "room.in");
    RoomConversion link(2);
    ASSERT_EQ(link.status, kExitOk);
    ExpectGolden(link.Rooted("Room-Mod.in"), "room_link.in");
    ExpectGolden(link.Rooted("Room-Mod.SCR"), "room.scr");
    // The link file names the model file written, and the shell reads it.
    TMBRX_RECORD r;
    r.ReadLinkFile(link.inst.work() + "/Room-Mod.SCR");
    ASSERT_EQ(r.status, 0);
    EXPECT_EQ(r.in_path, link.inst.work() + "/Room-Mod.in");
    EXPECT_EQ(r.ref_point_count, 1);
    EXPECT_EQ(r.ref_points[0].node, 13);
}

TEST(DaylightWriter, TheShellReadsTheConvertedModel) {
    for (int target : {1, 2}) {
        RoomConversion c(target);
        KV_MODEL_RECORD r(2);
        r.ReadModelFile(c.inst.work() + "/Room-Mod.in");
        ASSERT_EQ(r.status, 0) << target;
        EXPECT_EQ(r.model_kind, 2);
        EXPECT_EQ(r.link_run, target == 2 ? 1 : 0);
        EXPECT_EQ(r.n_clear_windows, 1);
        EXPECT_EQ(r.n_plain_walls, 5);
        EXPECT_EQ(r.n_element_walls, 1);
        EXPECT_EQ(r.n_enclosures, 1);
        EXPECT_EQ(r.window_array[0].geometry_head, 30);
        EXPECT_EQ(r.window_array[0].nodes_x, 8);
        EXPECT_EQ(r.window_array[0].node_list.row_sizes.size(), 7u);
        EXPECT_FLOAT_EQ(r.window_array[0].transmittance, 0.88f);
        EXPECT_EQ(r.enclosure_members[0], 1);
        EXPECT_EQ(r.site_name, "Torvanne");
        EXPECT_EQ(r.mfirst, target == 2 ? 1 : 6);
    }
}

TEST(DaylightWriter, GridsOfWallsWindowsAndLongElements) {
    // A wall 4 wide and 2.5 high, node density 0.5 (held as 50).
    const quadrilatere wall = [] {
        quadrilatere q;
        q.coin = {vector{0, 0, 0}, vector{0, -4, 0}, vector{0, -4, 2.5}, vector{0, 0, 2.5}};
        q.normale = {-1, 0, 0};
        return q;
    }();
    SurfaceFrame f = FrameOf(wall, SurfaceKind::kPlain, 50, 400);
    EXPECT_EQ(f.ngx, 8);
    EXPECT_EQ(f.ngy, 5);
    EXPECT_DOUBLE_EQ(f.width, 4);
    EXPECT_DOUBLE_EQ(f.height, 2.5);
    EXPECT_NEAR(f.beta1, 90, 1e-6);
    EXPECT_NEAR(f.psi1, -90, 1e-6);
    EXPECT_NEAR(f.beta2, 0, 1e-6);
    f = FrameOf(wall, SurfaceKind::kWindow, 50, 400);
    EXPECT_EQ(f.ngx, 16);
    EXPECT_EQ(f.ngy, 10);
    // 30 x 0.5 with the density 0.05: 600 x 10 nodes, limited to 400.
    int gx = 600, gy = 10;
    LimitGrid(gx, gy, 400);
    EXPECT_EQ(gy, 2);
    EXPECT_EQ(gx, 200);
    gx = 10, gy = 10;
    LimitGrid(gx, gy, 50);  // equal: the first is scaled
    EXPECT_EQ(gx, 7);
    EXPECT_EQ(gy, 7);

    // A tall narrow wall takes its longest edge as the base; a triangle its
    // longest edge from corner 0.
    quadrilatere tall = wall;
    tall.coin = {vector{0, 0, 0}, vector{0, -1, 0}, vector{0, -1, 3}, vector{0, 0, 3}};
    f = FrameOf(tall, SurfaceKind::kPlain, 50, 400);
    EXPECT_DOUBLE_EQ(f.width, 3);
    EXPECT_DOUBLE_EQ(f.height, 1);
    EXPECT_NEAR(f.beta1, 0, 1e-6);  // the base edge points up
    quadrilatere tri = wall;
    tri.coin = {vector{0, 0, 0}, vector{0, -1, 0}, vector{0, -1, 3}, vector{0, -1, 3}};
    f = FrameOf(tri, SurfaceKind::kPlain, 50, 400);
    EXPECT_NEAR(f.width, std::sqrt(10.0), 1e-12);
    EXPECT_NEAR(f.origin.z, 3, 1e-12);
    EXPECT_NEAR(f.right, f.left, 1e-12);  // the apex
}

// The work-surface nodes of a report: position and daylight values.
struct Node {
    double x = 0, y = 0, direct = 0, reflected = 0, total = 0;
};

std::vector<Node> WorkNodes(const std::string& report) {
    std::vector<double> x, y, dd, dr, total;
    std::istringstream in(report.substr(report.find("DATA FOR WORKING SURFACE NODES")));
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::vector<std::string> w;
        for (std::string s; words >> s;) w.push_back(s);
        if (w.size() < 2 || w[1] == "=") continue;
        std::vector<double>* row = nullptr;
        size_t first = 1;
        if (w.size() > 2 && w[1] == "X" && w[2] != "=") row = &x, first = 2;
        if (w[0] == "Y") row = &y;
        if (w[0] == "D-D") row = &dd;
        if (w[0] == "D-R") row = &dr;
        if (w[0] == "I" && w[1] != "*") row = &total;
        if (!row) continue;
        for (size_t k = first; k < w.size(); ++k) row->push_back(std::atof(w[k].c_str()));
    }
    std::vector<Node> nodes(total.size());
    for (size_t i = 0; i < nodes.size() && i < x.size() && i < y.size(); ++i)
        nodes[i] = {x[i], y[i], dd[i], dr[i], total[i]};
    return nodes;
}

// kelvoqxa of this build on `model` in `dir`; its exit status.
int Calculate(const std::string& dir, const std::string& model) {
    const std::string old = mv::CurrentDirectory();
    if (::chdir(dir.c_str()) != 0) return -1;
    const int status = mv::kelvo::CalcMain({"kelvoqxa", model});
    if (::chdir(old.c_str()) != 0) return -1;
    return status;
}

// The test room entered as a simple model: 4 wide (the window wall), 5 deep,
// 3 high, the 2 x 1.5 window in the middle of the front wall 0.9 above the
// floor, the same materials and node grids, the facade as the building.
std::string SimpleRoom(int iterations) {
    return mv::ToCrLf("[QXA_VERSION_2.0]\nsimple_room\n1 0 2 " + std::to_string(iterations) +
                      " 1 1 0 1 200 0.5\nsimple.out\nsimple.plt\n4 5 3\n0 0\n1 1 0\n"
                      "2 1.5 0 1.65 8 6 0.08\n1 1 0.88 0.25 0\n"
                      "8 6 0.8\n10 6 0.8\n8 6 0.8\n10 6 0.8\n8 10 0.85\n8 10 0.3\n8 10 0.8\n"
                      "-1\n3 4 0 0.35\nTorvanne\n46.5 -6 -1 400 1 0.3\n6 6 1 15 12 12 1\n");
}

TEST(DaylightWriter, TheConvertedRoomCalculatesAsTheSameSimpleRoom) {
    for (int iterations : {3, 12}) {
        SCOPED_TRACE(iterations);
        std::string def = ReadSource("install/data/default.def");
        def.replace(def.find("2 1 3 1"), 7, "2 1 " + std::to_string(iterations) + " 1");
        RoomConversion c(1, ReadSource("converter/testdata/room.mod"),
                         ReadSource("converter/testdata/room.tex"), def);
        ASSERT_EQ(c.status, kExitOk);
        ASSERT_EQ(Calculate(c.inst.work(), "Room-Mod.in"), 0) << c.Read("KVRUNQ12.ERR");
        c.inst.PutWork("simple.in", SimpleRoom(iterations));
        ASSERT_EQ(Calculate(c.inst.work(), "simple.in"), 0) << c.Read("KVRUNQ12.ERR");
        const std::vector<Node> converted = WorkNodes(c.Read("Room-Mod.out"));
        const std::vector<Node> simple = WorkNodes(c.Read("simple.out"));
        ASSERT_EQ(converted.size(), 80u);
        ASSERT_EQ(simple.size(), 80u);
        // The simple room's report measures from the front wall and from the
        // room's centre line; the converted room lies 2 units off it.
        double worst = 0;
        for (const Node& n : converted) {
            const Node* s = nullptr;
            for (const Node& m : simple)
                if (std::fabs(-m.x - n.x) < 0.01 && std::fabs(m.y - 2 - n.y) < 0.01) s = &m;
            ASSERT_NE(s, nullptr) << n.x << " " << n.y;
            EXPECT_NEAR(n.direct, s->direct, 0.01 + 1e-4 * s->direct);
            worst = std::max(worst, std::fabs(n.total - s->total) / s->total);
        }
        // With three iterations the order of the surfaces, which differs, still
        // shows in the reflected light; with more the two agree.
        EXPECT_LT(worst, iterations == 3 ? 0.02 : 0.001);
    }
}

// The test room with a group of 2 x 3 downlights under the ceiling.
std::string RoomWithLuminaires() {
    std::string mod = ReadSource("converter/testdata/room.mod");
    mod.replace(0, mod.find('\n'), "  26,   100.000000\r");
    for (const char* l : {"80,0,100,100,290,100,400,290", "80,0,100,400,290,300,400,290",
                          "80,0,300,400,290,300,100,290", "80,0,300,100,290,100,100,290",
                          "90,0,170,220,295,170,280,295", "90,0,170,280,295,230,280,295",
                          "90,0,230,280,295,230,220,295", "90,0,230,220,295,170,220,295"})
        mod += std::string(l) + "\r\n";
    return mod;
}

// The room with luminaires in units of 0.1 mm, the group's first edge 5 mm long.
std::string ThinGroupRoom() {
    std::istringstream in(RoomWithLuminaires());
    std::string line, out;
    std::getline(in, line);
    out = "  26,   10000.000000\r\n";
    while (std::getline(in, line)) {
        std::istringstream values(line);
        std::string v;
        std::getline(values, v, ',');
        const int code = std::atoi(v.c_str());
        out += v;
        for (int k = 0; std::getline(values, v, ','); ++k) {
            double x = std::atof(v.c_str()) * 100;
            // The group: 100..300 across becomes 100..100.5.
            if (code == 80 && (k == 1 || k == 4) && x > 20000) x = 10050;
            out += "," + std::to_string(x);
        }
        out += "\r\n";
    }
    return out;
}

std::string TexWith(const std::vector<std::string>& groups) {
    std::string tex = ReadSource("converter/testdata/room.tex");
    const int n = 6 + static_cast<int>(groups.size());
    tex.replace(tex.find("\n6\r"), 3, "\n" + std::to_string(n) + "\r");
    for (const std::string& g : groups) tex += g + "\r\n";
    return tex;
}

TEST(DaylightWriter, LuminaireGroupsAreWrittenAndCalculated) {
    const std::string tex = TexWith({"80,1,8,148,0,0,1\r\n80\\lum_group\\$90_2_3\\downlights",
                                     "90,1,8,112,0,0,1\r\n90\\luminaire\\downlight.ies"});
    RoomConversion c(1, RoomWithLuminaires(), tex);
    ASSERT_EQ(c.status, kExitOk);
    const std::string model = c.Rooted("Room-Mod.in");
    EXPECT_NE(model.find("  1  0  0  5  1  1  1  1\r\n"), std::string::npos);
    // Centre, width along the first edge (2 along it), height (3 along the
    // second), the axes and the luminaire: 0.6 square, gridded at a quarter
    // of the node spacing.
    EXPECT_NE(model.find("   80 -2.50 -2.00  2.90  3.00  2.00  2  3  1.00\r\n"
                         " 90.00 180.00 90.00 90.00  0.00\r\n"
                         "   90  0.60  0.60 90.00 180.00 90.00 90.00  4  4\r\n"
                         "$ROOT/data/ies/downlight.ies\r\n"),
              std::string::npos)
        << model;
    ASSERT_EQ(Calculate(c.inst.work(), "Room-Mod.in"), 0) << c.Read("KVRUNQ12.ERR");
    double electric = 0;
    const std::string report = c.Read("Room-Mod.out");
    const size_t at = report.find("\n    E-D ") + 8;
    std::istringstream row(report.substr(at, report.find('\n', at) - at));
    for (double v; row >> v;) electric += v;
    EXPECT_GT(electric, 0);

    // The energy-link model leaves them out, with one warning each.
    RoomConversion link(2, RoomWithLuminaires(), tex);
    ASSERT_EQ(link.status, kExitOk);
    EXPECT_NE(link.Read("Room-Mod.in").find("  1  0  0  5  1  1  0  1\r\n"), std::string::npos);
    EXPECT_EQ(link.ctx.console_text.find("Warning: Suppressing luminaires for TAMBREXOL run\n"),
              link.ctx.console_text.rfind("Warning: Suppressing luminaires for TAMBREXOL run\n"));
    EXPECT_TRUE(Printed(link.ctx, "Warning: Suppressing luminaires for TAMBREXOL run\n"));
    ASSERT_EQ(Calculate(link.inst.work(), "Room-Mod.in"), 0) << link.Read("KVRUNQ12.ERR");
    for (const char* plot : {"Room-Mod1.plt", "Room-Mod2.plt", "Room-Mod4.plt"})
        EXPECT_FALSE(link.Read(plot).empty()) << plot;
}

TEST(DaylightWriter, FaultsThatWouldLeaveAnUnreadableFileWriteNone) {
    struct Case {
        std::string what, mod, tex, message;
    } cases[] = {
        {"a group without its luminaire",
         [] {
             std::string m = RoomWithLuminaires();
             return m.substr(0, m.find("90,0,170")).replace(0, 4, "  22");
         }(),
         TexWith({"80,1,8,148,0,0,1\r\n80\\lum_group\\$90_2_3\\downlights",
                  "90,1,8,112,0,0,1\r\n90\\luminaire\\downlight.ies"}),
         "Error: luminaire (code 90) not defined\n"},
        {"a group of no luminaires", RoomWithLuminaires(),
         TexWith({"80,1,8,148,0,0,1\r\n80\\lum_group\\$90_0_3\\downlights",
                  "90,1,8,112,0,0,1\r\n90\\luminaire\\downlight.ies"}),
         "Error: Luminaire Group (code 80) does not contain luminaire!\n"},
        {"a group 5 mm wide", ThinGroupRoom(),
         TexWith({"80,1,8,148,0,0,1\r\n80\\lum_group\\$90_2_3\\downlights",
                  "90,1,8,112,0,0,1\r\n90\\luminaire\\downlight.ies"}),
         "Error: Cannot calculate parameters for Luminaire Group (code 80)\n"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        RoomConversion c(1, k.mod, k.tex);
        ASSERT_EQ(c.status, kExitOk);
        EXPECT_TRUE(Printed(c.ctx, k.message)) << c.ctx.console_text;
        EXPECT_FALSE(mv::FileExists(c.inst.work() + "/Room-Mod.in")) << c.ctx.console_text;
    }
}

TEST(DaylightWriter, AClassBWindowWithoutEnclosureAIsWrittenWithEnclosure1) {
    std::string tex = ReadSource("converter/testdata/room.tex");
    tex.replace(tex.find("window_a"), 8, "window_b");
    tex.replace(tex.find("enclosure_a"), 11, "enclosure_b");
    RoomConversion c(1, ReadSource("converter/testdata/room.mod"), tex);
    ASSERT_EQ(c.status, kExitOk);
    EXPECT_NE(c.Read("Room-Mod.in").find("\r\n  1  1.00  0.88  0.25  0\r\n"), std::string::npos);
    EXPECT_NE(c.Read("Room-Mod.in").find("Enclosure_2 surf."), std::string::npos);
    EXPECT_EQ(Calculate(c.inst.work(), "Room-Mod.in"), 0) << c.Read("KVRUNQ12.ERR");
}

TEST(DaylightWriter, NodeSettingsThatCannotBeDividedByAreRefused) {
    for (const std::string first :
         {"DEFAULTS_DATA 2 1 3 1 1 200 0.00 1 1", "DEFAULTS_DATA 2 1 3 1 1 0 0.50 1 1"}) {
        SCOPED_TRACE(first);
        std::string def = ReadSource("install/data/default.def");
        def.replace(0, def.find('\r'), first);
        RoomConversion c(1, ReadSource("converter/testdata/room.mod"),
                         ReadSource("converter/testdata/room.tex"), def);
        // The default file is refused as well: nothing is left to divide by.
        c.inst.Put(c.inst.data() + "/default.def", def);
        const ConverterContext again = c.Again();
        EXPECT_TRUE(Printed(again, "Error: Illegal node density")) << again.console_text;
        EXPECT_FALSE(mv::FileExists(c.inst.work() + "/Room-Mod.in"));
        // With a sound default file its settings are used.
        EXPECT_TRUE(Printed(c.ctx, "line 1: the "));
        EXPECT_EQ(c.status, kExitOk);
    }
}

TEST(DaylightWriter, ATimeLoopThatWouldNotEndIsRefused) {
    std::string def = ReadSource("install/data/default.def");
    const size_t at = def.find("TIME_LOOP_DATA");
    def.replace(at, def.find('\r', at) - at, "TIME_LOOP_DATA 1 12 0 15 8 17 1");
    RoomConversion c(1, ReadSource("converter/testdata/room.mod"),
                     ReadSource("converter/testdata/room.tex"), def);
    EXPECT_EQ(c.status, kExitOk);
    EXPECT_TRUE(Printed(c.ctx, "Error: Illegal time loop in the parameters file\n"))
        << c.ctx.console_text;
    EXPECT_FALSE(mv::FileExists(c.inst.work() + "/Room-Mod.in"));
}

TEST(DaylightWriter, AFailedConversionLeavesNoOldResultBehind) {
    RoomConversion first(2);
    ASSERT_TRUE(mv::FileExists(first.inst.work() + "/Room-Mod.in"));
    ASSERT_TRUE(mv::FileExists(first.inst.work() + "/Room-Mod.SCR"));
    // The mapping now lacks the work plane's code.
    std::string tex = ReadSource("converter/testdata/room.tex");
    tex.replace(tex.find("75\\work"), 2, "76");
    first.inst.PutWork("room.tex", tex);
    const ConverterContext again = first.Again();
    EXPECT_TRUE(Printed(again, "Error: No materials mapping defined for code: 75\n"));
    EXPECT_FALSE(mv::FileExists(first.inst.work() + "/Room-Mod.in"));
    EXPECT_FALSE(mv::FileExists(first.inst.work() + "/Room-Mod.SCR"));
    EXPECT_TRUE(mv::FileExists(first.inst.work() + "/room.def"));  // input stays
}

}  // namespace
}  // namespace vexor
