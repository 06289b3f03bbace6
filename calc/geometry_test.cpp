#include "calc/geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "calc/calc_main.h"
#include "calc/model_state.h"
#include "common/test_dir.h"
#include "common/textfile.h"

namespace mv::kelvo {
namespace {

constexpr float kHalfPi = 1.5707963f;

// A surface in the plane y = 0 with u along x and v along z (normal -y).
void WallSurface(ModelState& m, int e, int s, Vec3 origin, float x1, float y) {
    SurfGeom& g = m.SURF_GEOM(e, s);
    g.SetOrigin(origin);
    g.X1 = x1;
    g.X2 = 0;
    g.X3 = x1;
    g.Y = y;
    g.BETAX = kHalfPi;
    g.PSIX = 0;
    g.BETAY = 0;
    g.PSIY = 0;
}

std::unique_ptr<ModelState> NewState() { return std::make_unique<ModelState>(); }

RunContext QuietRun() {
    RunContext run;
    run.QUIET = 1;
    run.screen.SetAnsi(false);
    return run;
}

void Counts(ModelState& m, int windows, int plain, int cutout, int work) {
    m.N_CLEAR_WINDOWS = windows;
    m.N_PLAIN_WALLS = plain;
    m.N_CUTOUT_WALLS = cutout;
    m.N_WORK_SURFACES = work;
    m.N_WINDOWS = windows;
    m.N_DIRECT_WINDOWS = windows;
    m.N_INDOOR = windows + plain + cutout;
    m.N_ROOM_SURF = m.N_INDOOR + work;
}

TEST(Geometry, AxesAndTheNodeGridOfAWall) {
    auto m = NewState();
    RunContext run = QuietRun();
    Counts(*m, 0, 1, 0, 0);
    WallSurface(*m, 1, 1, Vec3{0, 0, 0}, 4, 3);
    m->GRID_N1(1) = 2;
    m->GRID_N2(1) = 2;
    GEOMETRY(*m, run);
    const SurfGeom& g = m->SURF_GEOM(1, 1);
    EXPECT_NEAR(g.U.x, 1.0f, 1e-6);
    EXPECT_NEAR(g.V.z, 1.0f, 1e-6);
    EXPECT_NEAR(g.W.y, -1.0f, 1e-6);
    ASSERT_EQ(m->N_NODES(1), 4);
    const float expected[4][2] = {{1, 2.25f}, {3, 2.25f}, {1, 0.75f}, {3, 0.75f}};
    for (int n = 1; n <= 4; ++n) {
        EXPECT_NEAR(m->NODE_XYZ(1, n).x, expected[n - 1][0], 1e-5) << n;
        EXPECT_NEAR(m->NODE_XYZ(1, n).z, expected[n - 1][1], 1e-5) << n;
        EXPECT_NEAR(m->NODE_AREA(1, n), 3.0f, 1e-5) << n;
    }
}

TEST(Geometry, TrapezoidCellsFollowTheWidth) {
    auto m = NewState();
    RunContext run = QuietRun();
    Counts(*m, 0, 1, 0, 0);
    WallSurface(*m, 1, 1, Vec3{0, 0, 0}, 4, 2);
    m->SURF_GEOM(1, 1).X2 = 1;  // top edge from 1 to 3
    m->SURF_GEOM(1, 1).X3 = 3;
    m->GRID_N1(1) = 1;
    m->GRID_N2(1) = 2;
    GEOMETRY(*m, run);
    ASSERT_EQ(m->N_NODES(1), 2);
    // Rows at t = 0.75 (width 2.5) and 0.25 (width 3.5), centred.
    EXPECT_NEAR(m->NODE_XYZ(1, 1).x, 0.75f + 1.25f, 1e-5);
    EXPECT_NEAR(m->NODE_XYZ(1, 1).z, 1.5f, 1e-5);
    EXPECT_NEAR(m->NODE_AREA(1, 1), 2.5f, 1e-5);
    EXPECT_NEAR(m->NODE_AREA(1, 2), 3.5f, 1e-5);
    // The cells add up to the trapezoid's area.
    EXPECT_NEAR(m->NODE_AREA(1, 1) + m->NODE_AREA(1, 2), (4 + 2) / 2.0f * 2, 1e-5);
}

TEST(Geometry, CutOutWindowsDropTheirNodesAndNumbersStayConsecutive) {
    auto m = NewState();
    RunContext run = QuietRun();
    Counts(*m, 1, 0, 1, 0);
    // Window 1.2..2.8 x 1..2 in a wall 4 x 3 with a 4 x 3 grid (nodes at
    // u = 0.5, 1.5, 2.5, 3.5 and v = 2.5, 1.5, 0.5).
    WallSurface(*m, 1, 1, Vec3{1.2f, 0, 1}, 1.6f, 1);
    m->GRID_N1(1) = 1;
    m->GRID_N2(1) = 1;
    WallSurface(*m, 1, 2, Vec3{0, 0, 0}, 4, 3);
    m->GRID_N1(2) = 4;
    m->GRID_N2(2) = 3;
    m->CUTOUT_COUNT(2) = 1;
    m->CUTOUT_WIN(2, 1) = 1;
    GEOMETRY(*m, run);
    ASSERT_EQ(m->N_NODES(2), 10);
    for (int n = 1; n <= 10; ++n) {
        const Vec3 p = m->NODE_XYZ(2, n);
        const bool inside = p.x > 1.2f && p.x < 2.8f && p.z > 1.0f && p.z < 2.0f;
        EXPECT_FALSE(inside) << n;
        EXPECT_NEAR(m->NODE_AREA(2, n), 1.0f, 1e-5);
    }
    // Nodes 5 and 6 of the middle row are the outer ones.
    EXPECT_NEAR(m->NODE_XYZ(2, 5).x, 0.5f, 1e-5);
    EXPECT_NEAR(m->NODE_XYZ(2, 6).x, 3.5f, 1e-5);
    EXPECT_NEAR(m->NODE_XYZ(2, 6).z, 1.5f, 1e-5);
    // A window that covers the whole wall leaves it without nodes.
    WallSurface(*m, 1, 1, Vec3{-1, 0, -1}, 6, 5);
    GEOMETRY(*m, run);
    EXPECT_EQ(m->N_NODES(2), 0);
}

TEST(Geometry, OuterPlanesAndOverhangs) {
    auto m = NewState();
    RunContext run = QuietRun();
    Counts(*m, 3, 1, 0, 0);
    for (int w = 1; w <= 3; ++w) {
        // Windows 2 x 1.5 with their normal -y: the room lies at y < 0.
        WallSurface(*m, 1, w, Vec3{3.0f * static_cast<float>(w), 0, 1}, 2, 1.5f);
        m->GRID_N1(w) = 1;
        m->GRID_N2(w) = 1;
        m->WIN_THICK(w) = 0.05f;
        m->OH_WIDTH(w) = 0.8f;
        m->OH_DIST(w) = 0.2f;
        m->OH_REFL(w) = 0.3f;
    }
    WallSurface(*m, 1, 4, Vec3{0, 0, 0}, 12, 3);
    m->GRID_N1(4) = 1;
    m->GRID_N2(4) = 1;
    m->OH_TYPE(1) = 5;
    m->OH_TYPE(2) = 0;
    m->OH_TYPE(3) = 1;
    m->N_ENCLOSURES = 0;
    GEOMETRY(*m, run);

    // Outer plane: the window moved out of the room by thickness + 0.001.
    const SurfGeom& o = m->SURF_GEOM(1, m->N_ROOM_SURF + 1);
    EXPECT_NEAR(o.Y0, 0.051f, 1e-6);
    EXPECT_NEAR(o.X0, 3.0f, 1e-6);

    EXPECT_EQ(m->OH_ENCL, 2);
    EXPECT_EQ(m->N_OH, 5);
    EXPECT_EQ(m->OH_FIRST(1), 1);
    EXPECT_EQ(m->OH_FIRST(2), 5);
    EXPECT_EQ(m->OH_FIRST(3), 5);  // window 2 has none
    EXPECT_EQ(m->OH_FIRST(4), 6);
    const int e = m->OH_ENCL;
    const Vec3 centre{4.0f, 0.051f, 1.75f};  // middle of window 1's outer plane
    // Top: above the window by d, reaching out of the room, facing down.
    const SurfGeom& top = m->SURF_GEOM(e, 1);
    EXPECT_NEAR(top.Z0, 1 + 1.5f + 0.2f, 1e-5);
    EXPECT_NEAR(top.X0, 3 - 0.2f, 1e-5);
    EXPECT_NEAR(top.Y, 2.4f, 1e-5);
    EXPECT_NEAR(top.U.y, 1.0f, 1e-6);
    EXPECT_NEAR(top.W.z, -1.0f, 1e-6);
    // Fins and bottom face the window.
    for (int c = 2; c <= 4; ++c) {
        const SurfGeom& f = m->SURF_GEOM(e, c);
        const Vec3 mid = f.Origin() + (f.X1 / 2) * f.U + (f.Y / 2) * f.V;
        EXPECT_GT(Dot(centre - mid, f.W), 0.1f) << c;
        EXPECT_FLOAT_EQ(m->SURF_REFL(e, c), 0.3f);
    }
    const SurfGeom& bottom = m->SURF_GEOM(e, 4);
    EXPECT_NEAR(bottom.Z0, 1 - 0.2f, 1e-5);
    EXPECT_NEAR(bottom.W.z, 1.0f, 1e-6);
    EXPECT_NEAR(bottom.Y, 2.4f, 1e-5);
    EXPECT_NEAR(m->SURF_GEOM(e, 2).Y, 1.9f, 1e-5);  // fins run d beyond both ends
}

TEST(Geometry, GroupObstructionListsAreTheUnionInFirstOrder) {
    auto m = NewState();
    RunContext run = QuietRun();
    Counts(*m, 0, 3, 0, 0);
    for (int s = 1; s <= 3; ++s) {
        WallSurface(*m, 1, s, Vec3{0, 0, 0}, 1, 1);
        m->GRID_N1(s) = 1;
        m->GRID_N2(s) = 1;
    }
    m->N_LUM_GROUPS = 2;
    m->N_OBST(1, 1, 2) = 2;
    m->OBST_LIST(1, 2) = {3, 2};
    m->N_OBST(1, 1, 3) = 2;
    m->OBST_LIST(1, 3) = {2, 1};
    m->N_OBST(1, 2, 3) = -1;
    m->OBST_LIST(1, 1) = {9};  // count 0: not used
    GEOMETRY(*m, run);
    for (int g = 1; g <= 2; ++g) {
        ASSERT_EQ(m->GROUP_OBST_COUNT(1, g), 3);
        EXPECT_EQ(m->GROUP_OBST_LIST(1, g, 1), 3);
        EXPECT_EQ(m->GROUP_OBST_LIST(1, g, 2), 2);
        EXPECT_EQ(m->GROUP_OBST_LIST(1, g, 3), 1);
        EXPECT_EQ(m->GROUP_OBST_COUNT(2, g), 0);
    }
}

TEST(Geometry, TransformOutputRecords) {
    TestDir dir("scratch_", TestDir::kEnter);
    auto m = NewState();
    RunContext run = QuietRun();
    Counts(*m, 0, 1, 0, 0);
    WallSurface(*m, 1, 1, Vec3{0, 0, 0}, 4, 3);
    m->GRID_N1(1) = 1;
    m->GRID_N2(1) = 1;
    run.TRANSFORM = 1;
    run.INPUTPLT = "record 1\r\n";
    GEOMETRY(*m, run);
    // No luminaire groups: no record 2; no outside enclosures: record 3 is
    // the overhang count alone; then the four corners of the wall.
    EXPECT_EQ(dir.Read("INPUTPLT.DAT"),
              "record 1\r\n"
              " 0\r\n"
              "    0.00    0.00    0.00   -1.00    0.00    0.00\r\n"
              "    4.00    0.00    0.00   -1.00    0.00    0.00\r\n"
              "    0.00    0.00    0.00   -1.00    3.00    0.00\r\n"
              "    4.00    0.00    0.00   -1.00    3.00    0.00\r\n");
}

// The transform-only output of the reference rooms, byte for byte.
TEST(Geometry, GoldenInputPlotFiles) {
    for (const char* name : {"side-lit", "unglazed", "deep-two-windows", "skylight", "overhang",
                             "facing-building", "clear-sky", "clear-sky-turned"}) {
        TestDir dir("scratch_", TestDir::kEnter);
        std::string model, golden;
        ASSERT_TRUE(ReadFileBytes(std::string(MV_ROOMS_DIR) + "/" + name + ".in", model));
        ASSERT_TRUE(ReadFileBytes(
            std::string(MV_SOURCE_DIR) + "/calc/testdata/inputplt/" + name + ".DAT", golden));
        dir.Write("model.in", model);
        testing::internal::CaptureStdout();
        const int status = CalcMain({"kelvoqxa", "-c", "model.in"});
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(status, 0) << name;
        EXPECT_EQ(dir.Read("INPUTPLT.DAT"), golden) << name;
    }
}

}  // namespace
}  // namespace mv::kelvo
