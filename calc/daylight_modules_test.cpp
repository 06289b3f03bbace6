// The daylight modules on small states: hand-built geometry, or a model
// read and transformed in a scratch directory.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <string>

#include "calc/calc_main.h"
#include "calc/daylight_geometry.h"
#include "calc/geometry.h"
#include "calc/model_run_test_util.h"
#include "calc/model_state.h"
#include "calc/modules.h"
#include "calc/readin.h"
#include "calc/stop.h"
#include "common/paths.h"
#include "common/test_dir.h"
#include "common/textfile.h"

namespace mv::kelvo {
namespace {

// Reads and transforms a model given as text, in the current directory.
void LoadModel(ModelState& m, RunContext& run, const std::string& text) {
    run.QUIET = 1;
    INITCONST(m, run);
    ASSERT_TRUE(WriteFileAtomic("model.in", text));
    run.input_name = "model.in";
    READIN(m, run);
    GEOMETRY(m, run);
}

std::string Lines(std::initializer_list<const char*> lines) {
    std::string s;
    for (const char* l : lines) s += std::string(l) + "\r\n";
    return s;
}

// A closed 2 x 2 x 2 box without windows, every face of reflectance rho.
std::string Box(const char* rho, int iterations) {
    const std::string r = rho;
    const std::string faces = "8 8 " + r;
    const std::string control = "1 0 3 " + std::to_string(iterations) + " 0 0 0 3 400 0.25";
    return Lines({"[QXA_VERSION_2.0]", "box", control.c_str(), "2 2 2", "0 0", "0 1 0",
                  faces.c_str(), faces.c_str(), faces.c_str(), faces.c_str(), faces.c_str(),
                  faces.c_str(), "4 4 0.5"});
}

double Flux(const ModelState& m, const Table2<float>& values) {
    double f = 0;
    for (int s = 1; s <= m.N_INDOOR; ++s)
        for (int n = 1; n <= m.N_NODES(s); ++n) f += values(s, n) * m.NODE_AREA(s, n);
    return f;
}

TEST(Reflected, ClosedBoxReachesFirstOrderFluxOverOneMinusReflectance) {
    TestDir dir("scratch_", TestDir::kEnter);
    ModelState m;
    RunContext run;
    LoadModel(m, run, Box("0.5", 60));
    ASSERT_EQ(m.N_INDOOR, 6);
    // First-order light on the floor only.
    const int floor = 5;
    for (int n = 1; n <= m.N_NODES(floor); ++n) m.DAY_NODE(floor, n) = 10.0f;
    REFLECTCOMP(m, run);
    const double first = Flux(m, m.DAY_NODE), total = Flux(m, m.DAY_TOTAL);
    EXPECT_NEAR(total / first, 1.0 / (1.0 - 0.5), 0.02 * 2.0);
    // The scratch file holds one float per node pair of the exchanging
    // surfaces (every face with every other: 6 x 5 pairs of 64 x 64 nodes).
    std::string bytes;
    ASSERT_TRUE(ReadFileBytes("KVRUNQ12.TMP", bytes));
    EXPECT_EQ(bytes.size(), 30u * 64u * 64u * sizeof(float));
    EXPECT_EQ(run.FF_DONE, 1);
    // A second step reuses the factors and gives the same totals.
    const float before = m.DAY_TOTAL(1, 1);
    REFLECTCOMP(m, run);
    EXPECT_EQ(m.DAY_TOTAL(1, 1), before);
}

TEST(Reflected, NoSweepsOrDarkWallsLeaveTheFirstOrderValues) {
    struct Case {
        const char* rho;
        int iterations;
        size_t records;
    } cases[] = {{"0.5", 0, 30u * 64u * 64u}, {"0.15", 5, 0u}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rho);
        TestDir dir("scratch_", TestDir::kEnter);
        ModelState m;
        RunContext run;
        LoadModel(m, run, Box(c.rho, c.iterations));
        for (int s = 1; s <= m.N_INDOOR; ++s)
            for (int n = 1; n <= m.N_NODES(s); ++n) m.DAY_NODE(s, n) = static_cast<float>(s + n);
        REFLECTCOMP(m, run);
        for (int s = 1; s <= m.N_INDOOR; ++s)
            for (int n = 1; n <= m.N_NODES(s); ++n) ASSERT_EQ(m.DAY_TOTAL(s, n), m.DAY_NODE(s, n));
        std::string bytes;
        ReadFileBytes("KVRUNQ12.TMP", bytes);
        EXPECT_EQ(bytes.size(), c.records * sizeof(float));
    }
}

// Work surface (surface 4, one node at the origin facing up) lit by a
// ceiling node (surface 2) 2 above it; surface 3 (opaque) or window 1 is
// listed as the pair's obstruction at height z.
void WorkState(ModelState& m, RunContext& run, int obstruction, float z) {
    run.QUIET = 1;
    m.N_CLEAR_WINDOWS = m.N_WINDOWS = m.N_DIRECT_WINDOWS = 1;
    m.N_PLAIN_WALLS = 2;
    m.N_INDOOR = 3;
    m.N_WORK_SURFACES = 1;
    m.N_ROOM_SURF = 4;
    const Vec3 x{1, 0, 0}, y{0, 1, 0};
    // Window 1 and surface 3: large horizontal squares at height z.
    m.SURF_GEOM(1, 1) = SurfGeom::Rectangle({-5, -5, z}, 10, 10, x, y);
    m.SURF_GEOM(1, 3) = SurfGeom::Rectangle({-5, -5, z}, 10, 10, x, y);
    m.WIN_TAU(1) = 0.5f;
    // Ceiling at z = 2 facing down, one node of area 0.5 above the origin.
    m.SURF_GEOM(1, 2) = SurfGeom::Rectangle({-1, 1, 2}, 1, 1, x, Vec3{0, -1, 0});
    m.GRID_N1(2) = m.GRID_N2(2) = 1;
    m.N_NODES(2) = 1;
    m.NODE_XYZ(2, 1) = Vec3{0, 0, 2};
    m.NODE_AREA(2, 1) = 0.5f;
    m.DAY_TOTAL(2, 1) = 100.0f;
    m.SURF_GEOM(1, 4) = SurfGeom::Rectangle({-1, -1, 0}, 2, 2, x, y);
    m.GRID_N1(4) = m.GRID_N2(4) = 1;
    m.N_NODES(4) = 1;
    m.NODE_XYZ(4, 1) = Vec3{0, 0, 0};
    m.SURF_REFL(1, 4) = 1.0f;
    for (int t = 1; t <= 3; ++t) m.N_OBST(1, 4, t) = -1;
    m.N_OBST(1, 4, 2) = 1;
    m.OBST_LIST(4, 2) = {static_cast<int16_t>(obstruction)};
}

TEST(WorkSurface, ObstructionsBlockOnlyBetweenTheNodes) {
    // Unobstructed: F = a b / r^4 * area = 2 * 2 / 16 * 0.5 = 0.125, so the
    // node gets 0.125 * 100 / pi.
    const float lit = 0.125f * 100.0f / 3.14159265f;
    struct Case {
        int obstruction;
        float z;
        float want;
    } cases[] = {
        {3, 1.0f, 0.0f},        // opaque, between the nodes
        {1, 1.0f, 0.5f * lit},  // a window between them passes WIN_TAU
        {3, 3.0f, lit},         // beyond the sending node
        {3, -1.0f, lit},        // behind the receiving node
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.z);
        ModelState m;
        RunContext run;
        WorkState(m, run, c.obstruction, c.z);
        m.E_SKY_H = 0.0f;
        m.WS_DF(1, 1) = 123.0f;
        WORKSURF(m, run);
        EXPECT_NEAR(m.DAY_TOTAL(4, 1), c.want, 1e-4f);
        // No sky (night): the daylight factor is 0, not a division by zero.
        EXPECT_EQ(m.WS_DF(1, 1), 0.0f);
    }
}

TEST(WorkSurface, DaylightFactorLeavesOutTheSun) {
    ModelState m;
    RunContext run;
    WorkState(m, run, 3, 3.0f);
    m.DAY_NODE(4, 1) = 40.0f;
    m.WS_SUN(1, 1) = 30.0f;
    m.E_SKY_H = 200.0f;
    WORKSURF(m, run);
    EXPECT_NEAR(m.WS_DF(1, 1), (m.DAY_TOTAL(4, 1) - 30.0f) * 100.0f / 200.0f, 1e-4f);
}

// A rectangular room with one window in the front wall, obstruction flag 1.
std::string SunRoom(const char* obstruction, const char* sky) {
    return Lines({"[QXA_VERSION_2.0]",
                  "sun",
                  "1 0 3 2 0 0 0 3 400 0.25",
                  "5 5 2.7",
                  "0 0",
                  "1 1 0",
                  "2 1.5 0 1.6 8 6 0.05",
                  "1 1 0.9 0 0",
                  "10 5 0.5",
                  "10 5 0.5",
                  "10 5 0.5",
                  "10 5 0.5",
                  "10 10 0.7",
                  "10 10 0.3",
                  "5 5 0.8",
                  "1",
                  obstruction,
                  "2.7 5 0 0.5",
                  sky,
                  "2 0.1"});
}

TEST(Availability, WindowIsSunlitWhenAnyCornerSeesTheSun) {
    // Sun straight in front, 30 degrees up; an obstruction 2 in front. From
    // the sill (0.85) the sun passes 2.0 high at the obstruction, from the
    // head (2.35) 3.5 high.
    struct Case {
        const char* obstruction;
        int sunlit;
    } cases[] = {{"2.2 20 0 2 0.3", 1},   // hides the lower corners only
                 {"4.0 20 0 2 0.3", 0},   // hides every corner
                 {"1.0 20 0 2 0.3", 1}};  // hides none
    for (const Case& c : cases) {
        SCOPED_TRACE(c.obstruction);
        TestDir dir("scratch_", TestDir::kEnter);
        ModelState m;
        RunContext run;
        LoadModel(m, run, SunRoom(c.obstruction, "30 0 400 2 0.2"));
        AVAIL(m, run);
        EXPECT_EQ(m.WIN_SUNLIT(1), c.sunlit);
        // Sun on the work plane through the part of the window that sees it.
        float sun = 0.0f;
        for (int n = 1; n <= m.N_NODES(m.N_ROOM_SURF); ++n) sun += m.WS_SUN(1, n);
        EXPECT_EQ(sun > 0.0f, c.sunlit == 1);
        // The outside luminances are finite.
        for (int s = 1; s <= m.ENCL_COUNT(2); ++s) EXPECT_TRUE(std::isfinite(m.OUT_LUM(2, s)));
    }
}

TEST(Availability, BlackOutsideSurfacesAndAZeroSkyStayFinite) {
    {
        // Building and obstruction of reflectance 0 under a clear sky.
        TestDir dir("scratch_", TestDir::kEnter);
        ModelState m;
        RunContext run;
        LoadModel(m, run, SunRoom("2.2 20 0 2 0", "30 0 400 2 0.2"));
        m.SURF_REFL(2, 1) = 0.0f;
        AVAIL(m, run);
        DIRECTCOMP(m, run);
        for (int s = 1; s <= m.ENCL_COUNT(2); ++s) EXPECT_TRUE(std::isfinite(m.OUT_LUM(2, s)));
        for (int c = m.OH_FIRST(1); c < m.OH_FIRST(2); ++c)
            EXPECT_TRUE(std::isfinite(m.OUT_LUM(m.OH_ENCL, c)));
        for (int s = 1; s <= m.N_ROOM_SURF; ++s)
            for (int n = 1; n <= m.N_NODES(s); ++n) ASSERT_TRUE(std::isfinite(m.DAY_NODE(s, n)));
    }
    {
        // Weather mode 1, overcast, no diffuse light at all.
        TestDir dir("scratch_", TestDir::kEnter);
        ModelState m;
        RunContext run;
        LoadModel(m, run,
                  Lines({"[QXA_VERSION_2.0]", "dark", "1 0 1 2 0 0 0 3 400 0.25", "5 5 2.7", "0 0",
                         "1 1 0", "2 1.5 0 1.6 8 6 0.05", "1 1 0.9 0 0", "10 5 0.5", "10 5 0.5",
                         "10 5 0.5", "10 5 0.5", "10 10 0.7", "10 10 0.3", "5 5 0.8", "0",
                         "2.7 5 0 0.5", "0 0 0 110 1 0.2"}));
        AVAIL(m, run);
        EXPECT_EQ(m.GROUND_RATIO, 0.0f);
        DIRECTCOMP(m, run);
        REFLECTCOMP(m, run);
        WORKSURF(m, run);
        for (int n = 1; n <= m.N_NODES(m.N_ROOM_SURF); ++n) {
            EXPECT_EQ(m.DAY_TOTAL(m.N_ROOM_SURF, n), 0.0f);
            EXPECT_EQ(m.WS_DF(1, n), 0.0f);
        }
    }
}

TEST(Availability, TooMuchDirectSunStopsWith200) {
    struct Case {
        const char* sky;
        bool stops;
    } cases[] = {{"9 100 1 100 2 0.2", true}, {"8.9 100 1.1 100 2 0.2", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sky);
        TestDir dir("scratch_", TestDir::kEnter);
        ModelState m;
        RunContext run;
        LoadModel(m, run,
                  Lines({"[QXA_VERSION_2.0]", "sun1", "1 0 1 2 0 0 0 3 400 0.25", "5 5 2.7", "0 0",
                         "1 1 0", "2 1.5 0 1.6 8 6 0.05", "1 1 0.9 0 0", "10 5 0.5", "10 5 0.5",
                         "10 5 0.5", "10 5 0.5", "10 10 0.7", "10 10 0.3", "5 5 0.8", "0",
                         "2.7 5 0 0.5", c.sky, "40 10"}));
        bool stopped = false;
        try {
            AVAIL(m, run);
        } catch (const StopRun& s) {
            stopped = s.code == "200";
        }
        EXPECT_EQ(stopped, c.stops);
    }
}

TEST(Availability, SunlitGridOfTwoLargeOutsideEnclosures) {
    // 2 x 60 small horizontal outside surfaces: the grid numbers run to 120.
    ModelState m;
    RunContext run;
    run.QUIET = 1;
    m.SKY_MODEL = 2;
    m.WEATHER_MODE = 3;
    m.SUN_ALT_R = 0.6f;
    m.SUN_AZI_R = 0.3f;
    m.N_ENCLOSURES = 2;
    for (int e = 2; e <= 3; ++e) {
        m.ENCL_COUNT(e) = 60;
        for (int s = 1; s <= 60; ++s) {
            const Vec3 o{static_cast<float>(3 * s), static_cast<float>(10 * e), 0};
            m.SURF_GEOM(e, s) = SurfGeom::Rectangle(o, 1, 1, {1, 0, 0}, {0, 1, 0});
            m.SURF_REFL(e, s) = 0.3f;
            m.SURF_AREA(e, s) = 1.0f;
            for (int t = 1; t <= 60; ++t) m.N_OBST(e, s, t) = -1;
        }
    }
    AVAIL(m, run);
    EXPECT_EQ(m.OUT_SUNLIT(3, 60), 1);
    EXPECT_EQ(m.OUT_SUN_GRID(120, 11, 11), 1);
    EXPECT_NEAR(m.OUT_SUN_RATIO(120), 0.0f, 1e-5f);  // full sun: f = 1
    EXPECT_GT(m.OUT_LUM(3, 60), 0.0f);
}

TEST(Direct, DiffusingAndCurtainWindowsScatterTheWholeSkyHalf) {
    // A vertical window under a uniform sky over a black ground: half of its
    // outward hemisphere is sky, so a diffusing pane of transmittance 0.6
    // sends out 0.6 x Lz / 2, and a sheer curtain with a clear fraction of
    // 0.4 the remaining 0.6 of that. No direction of the rule may lie on
    // the horizon, which is read as ground.
    struct Case {
        const char* glazing;
        float share;
    } cases[] = {{"3 1 0.6 0 0", 1.0f}, {"2 1 0.6 0 0\r\n0.4", 0.6f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.glazing);
        TestDir dir("scratch_", TestDir::kEnter);
        ModelState m;
        RunContext run;
        LoadModel(m, run,
                  Lines({"[QXA_VERSION_2.0]", "diffusing", "1 0 1 2 0 0 0 3 400 0.25", "5 5 2.7",
                         "0 0", "1 1 0", "2 1.5 0 1.6 4 4 0.05", c.glazing, "4 4 0.5", "4 4 0.5",
                         "4 4 0.5", "4 4 0.5", "4 4 0.5", "4 4 0.5", "4 4 0.8", "-1", "2.7 5 0 0.5",
                         "0 0 10 110 3 0"}));
        AVAIL(m, run);
        DIRECTCOMP(m, run);
        ASSERT_GT(m.ZENITH_LUM, 0.0f);
        const float want = c.share * 0.6f * m.ZENITH_LUM / 2.0f;
        for (int n = 1; n <= m.N_NODES(1); ++n)
            EXPECT_NEAR(m.DAY_NODE(1, n) / want, 1.0f, 0.01f) << "node " << n;
    }
}

TEST(DaylightGeometry, SunGridCellStaysInsideTheGrid) {
    const SurfGeom g = SurfGeom::Rectangle({0, 0, 0}, 2, 1, {1, 0, 0}, {0, 1, 0});
    struct Case {
        float a1, a2;
        int ia, ib;
        float fa, fb;
    } cases[] = {
        {1.0f, 0.5f, 6, 6, 0.0f, 0.0f},      // centre
        {2.0f, 1.0f, 10, 10, 1.0f, 1.0f},    // top right corner: fa = fb = 11
        {-1e-5f, -1e-5f, 1, 1, 0.0f, 0.0f},  // just outside the origin
        {0.3f, 0.25f, 3, 2, 0.5f, 0.5f},
    };
    for (const Case& c : cases) {
        int ia, ib;
        float fa, fb;
        SunGridCell(g, c.a1, c.a2, ia, ib, fa, fb);
        EXPECT_EQ(ia, c.ia) << c.a1 << " " << c.a2;
        EXPECT_EQ(ib, c.ib) << c.a1 << " " << c.a2;
        EXPECT_NEAR(fa, c.fa, 1e-4f);
        EXPECT_NEAR(fb, c.fb, 1e-4f);
    }
    // A fully sunlit grid gives full sun at its far corner.
    ModelState m;
    for (int a = 1; a <= kSunGrid; ++a)
        for (int b = 1; b <= kSunGrid; ++b) m.OUT_SUN_GRID(1, a, b) = 1;
    EXPECT_EQ(SunGridValue(m, 1, 10, 10, 1.0f, 1.0f), 1.0f);
    m.OUT_SUN_GRID(1, 11, 11) = 0;
    EXPECT_EQ(SunGridValue(m, 1, 10, 10, 1.0f, 1.0f), 0.0f);
}

TEST(DaylightGeometry, NodeCellOfAWallWithACutOut) {
    TestDir dir("scratch_", TestDir::kEnter);
    ModelState m;
    RunContext run;
    LoadModel(m, run, SunRoom("2.2 20 0 2 0.3", "30 0 400 2 0.2"));
    const int wall = m.N_INDOOR;  // the window wall, the only wall with a cut-out
    ASSERT_EQ(m.CUTOUT_COUNT(wall), 1);
    const SurfGeom& g = m.SURF_GEOM(1, wall);
    const int n1 = m.GRID_N1(wall), n2 = m.GRID_N2(wall);
    ASSERT_LT(m.N_NODES(wall), n1 * n2);
    int last = 0;
    for (int n = 1; n <= m.N_NODES(wall); ++n) {
        int row = 0, col = 0;
        NodeCell(m, wall, n, row, col);
        // Cells follow the node order, and the cell's centre is the node.
        const int index = (row - 1) * n1 + col;
        EXPECT_GT(index, last);
        last = index;
        const float t = (static_cast<float>(n2) + 0.5f - static_cast<float>(row)) / n2;
        const float w = g.X1 - (g.X1 - g.X3 + g.X2) * t;
        const Vec3 c = g.Origin() + (t * g.X2 + w * (col - 0.5f) / n1) * g.U + (t * g.Y) * g.V;
        const Vec3 d = c - m.NODE_XYZ(wall, n);
        EXPECT_LT(std::sqrt(Dot(d, d)), 1e-4f) << n;
    }
}

TEST(Reflected, ScratchFileThatCannotBeCreatedStopsWith101) {
    TestDir dir("scratch_", TestDir::kEnter);
    ModelState m;
    RunContext run;
    LoadModel(m, run, Box("0.5", 1));
    ASSERT_EQ(mkdir("KVRUNQ12.TMP", 0755), 0);  // a directory in the file's place
    std::string code;
    try {
        REFLECTCOMP(m, run);
    } catch (const StopRun& s) {
        code = s.code;
    }
    EXPECT_EQ(code, "101");
}

TEST(Reflected, ScratchFileThatCannotBeWrittenStopsWith102) {
    TestDir dir("scratch_", TestDir::kEnter);
    ModelState m;
    RunContext run;
    LoadModel(m, run, Box("0.5", 1));
    ASSERT_EQ(symlink("/dev/full", "KVRUNQ12.TMP"), 0);  // opens, but every write fails
    std::string code;
    try {
        REFLECTCOMP(m, run);
    } catch (const StopRun& s) {
        code = s.code;
    }
    EXPECT_EQ(code, "102");
    EXPECT_EQ(run.FF_DONE, 0);
}

TEST(PlotRuns, EnergyLinkRunWritesThreePlotFilesEachWithItsHeader) {
    std::string model = Lines({"[QXA_VERSION_2.0]",
                               "link",
                               "1 1 2 1 0 1 0 3 400 0.25",
                               "ignored.plt",
                               "4 4 2.7",
                               "0 0",
                               "1 1 0",
                               "2 1.5 0 1.6 4 3 0.05",
                               "1 1 0.9 0 0",
                               "4 3 0.5",
                               "4 3 0.5",
                               "4 3 0.5",
                               "4 3 0.5",
                               "4 4 0.7",
                               "4 4 0.3",
                               "9 9 0.8",
                               "-1",
                               "2.7 4 0 0.5",
                               "Site",
                               "46.5 -6 -1 400 2 0.1",
                               "1 12 1 15 1 24 1"});
    for (int month = 1; month <= 12; ++month) model += "2 0.1\r\n";
    testing::ModelRunDir run("link-plot");
    run.Write("LINK.in", model);
    ASSERT_EQ(run.Run("LINK.in"), 0);
    EXPECT_FALSE(FileExists(run.Path("ignored.plt")));
    for (const char* sky : {"1", "2", "4"}) {
        SCOPED_TRACE(sky);
        const std::string text = run.Read(std::string("LINK") + sky + ".plt");
        ASSERT_EQ(text.rfind("[KELVORANT_QXA_2.0_PLOT]\r\n", 0), 0u);
        EXPECT_NE(text.find(std::string("skytype=  ") + sky + "\r\n"), std::string::npos);
        EXPECT_EQ(text.find("[KELVORANT", 1), std::string::npos);
        EXPECT_EQ(testing::CountOf(text, "\nhour="), 288);
        // The sun lines belong to sky model 2 only.
        EXPECT_EQ(text.find("sun_patch:") != std::string::npos, std::string(sky) == "2");
    }
}

}  // namespace
}  // namespace mv::kelvo
