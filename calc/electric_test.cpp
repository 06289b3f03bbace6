#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "calc/luminaire_layout.h"
#include "calc/modules.h"
#include "calc/report.h"

namespace mv::kelvo {
namespace {

constexpr float kPi = 3.14159265f;

// A horizontal surface of the room (enclosure 1) with its normal up (u = x,
// v = y) and nodes on a grid, and one luminaire group of one point source.
struct PointSourceRoom {
    std::unique_ptr<ModelState> m = std::make_unique<ModelState>();
    RunContext run;

    PointSourceRoom() {
        ModelState& s = *m;
        s.REPORT_FLAG = 0;
        run.FF_DONE = 1;
        run.QUIET = 1;
        s.N_INDOOR = 0;
        s.N_ROOM_SURF = 1;
        s.N_WORK_SURFACES = 1;
        s.N_LUM_GROUPS = 1;
        AddSurface(1, 0.0f, Vec3{0, 0, 1});
        // Group: one luminaire at (2, 3, 2.5), axes u = y, v = x, w down.
        s.GROUP_ORIGIN(1) = Vec3{2, 3, 2.5f};
        s.GROUP_NX(1) = s.GROUP_NY(1) = 1;
        s.LUM_NX(1) = s.LUM_NY(1) = 1;
        const float h = kPi / 2;
        s.GROUP_BETA(1, 1) = s.GROUP_BETA(1, 2) = h;
        s.GROUP_PSI(1, 1) = h;
        s.GROUP_PSI(1, 2) = 0;
        s.LUM_BETA(1, 1) = s.LUM_BETA(1, 2) = h;
        s.LUM_PSI(1, 1) = h;
        s.LUM_PSI(1, 2) = 0;
        // Cosine distribution, 1000 cd on the axis, axially symmetric.
        PhotometricTable& t = s.IES(1);
        t.n_vang = 19;
        t.n_hang = 2;
        for (int i = 0; i <= 18; ++i) {
            const float a = 5.0f * i;
            t.vang.push_back(a);
            t.candela.push_back(std::vector<float>(3, 1000.0f * std::cos(a * kPi / 180)));
        }
        t.hang = {0, 180, 360};
    }

    // Surface s: a 4 x 6 rectangle at height z, 8 x 12 nodes.
    void AddSurface(int s, float z, const Vec3& normal) {
        m->SURF_GEOM(1, s) = SurfGeom::Rectangle({0, 0, z}, 4, 6, {1, 0, 0}, {0, 1, 0}, normal);
        int n = 0;
        for (int r = 0; r < 12; ++r)
            for (int c = 0; c < 8; ++c)
                m->NODE_XYZ(s, ++n) = Vec3{0.25f + 0.5f * c, 0.25f + 0.5f * r, z};
        m->N_NODES(s) = n;
    }
};

TEST(Electric, PointSourceOverBlackFloorGivesInverseSquareCosine) {
    PointSourceRoom room;
    ModelState& m = *room.m;
    ELECTRIC(m, room.run);
    const Vec3 q{2, 3, 2.5f};
    for (int n = 1; n <= m.N_NODES(1); ++n) {
        const Vec3 d = m.NODE_XYZ(1, n) - q;
        const float d2 = Dot(d, d);
        const float cos_t = 2.5f / std::sqrt(d2);
        // I(theta) cos(theta) / d^2 with I = 1000 cos(theta); theta never
        // below arccos 0.9999.
        const float expect = 1000.0f * std::min(cos_t, 0.9999f) * cos_t / d2;
        EXPECT_NEAR(m.ELEC_NODE(1, n), expect, 2e-3f * expect) << "node " << n;
    }
}

TEST(Electric, FacingAwayAndObstructedNodesGetNothing) {
    PointSourceRoom room;
    ModelState& m = *room.m;
    // Surface 2: the same plane facing down, above the source (it faces the
    // source from above, so nothing). Surface 3: a sheet between source and
    // floor over x < 2, listed as the floor's obstruction.
    m.N_ROOM_SURF = 3;
    room.AddSurface(2, 3.0f, Vec3{0, 0, 1});
    room.AddSurface(3, 1.0f, Vec3{0, 0, -1});
    m.SURF_GEOM(1, 3).X1 = m.SURF_GEOM(1, 3).X3 = 2;
    m.SURF_GEOM(1, 3).Y = 6;
    m.N_NODES(3) = 0;
    m.GROUP_OBST_COUNT(1, 1) = 1;
    m.GROUP_OBST_LIST(1, 1, 1) = 3;
    ELECTRIC(m, room.run);
    for (int n = 1; n <= m.N_NODES(2); ++n) EXPECT_EQ(m.ELEC_NODE(2, n), 0.0f);
    int lit = 0, dark = 0;
    for (int n = 1; n <= m.N_NODES(1); ++n) {
        const Vec3& p = m.NODE_XYZ(1, n);
        // The ray from p to the source crosses z = 1 at x = p.x + (2 - p.x) / 2.5.
        const float x_cross = p.x + (2.0f - p.x) * (1.0f / 2.5f);
        if (x_cross < 2.0f - 1e-3f) {
            EXPECT_EQ(m.ELEC_NODE(1, n), 0.0f) << n;
            ++dark;
        } else if (x_cross > 2.0f + 1e-3f) {
            EXPECT_GT(m.ELEC_NODE(1, n), 0.0f) << n;
            ++lit;
        }
    }
    EXPECT_GT(dark, 0);
    EXPECT_GT(lit, 0);

    // An obstruction beyond the source (above it) blocks nothing.
    PointSourceRoom open;
    ModelState& o = *open.m;
    o.N_ROOM_SURF = 2;
    open.AddSurface(2, 2.8f, Vec3{0, 0, -1});
    o.N_NODES(2) = 0;
    o.GROUP_OBST_COUNT(1, 1) = 1;
    o.GROUP_OBST_LIST(1, 1, 1) = 2;
    ELECTRIC(o, open.run);
    for (int n = 1; n <= o.N_NODES(1); ++n) EXPECT_GT(o.ELEC_NODE(1, n), 0.0f) << n;
}

TEST(Electric, PointSourcesShareTheLuminaireIntensity) {
    // A luminaire of 4 x 2 point sources gives, far away, what one source
    // gives: each carries 1 / k of the intensity.
    PointSourceRoom one, many;
    many.m->LUM_X(1) = 0.4f;
    many.m->LUM_Y(1) = 0.2f;
    many.m->LUM_NX(1) = 4;
    many.m->LUM_NY(1) = 2;
    ELECTRIC(*one.m, one.run);
    ELECTRIC(*many.m, many.run);
    for (int n = 1; n <= one.m->N_NODES(1); ++n)
        EXPECT_NEAR(many.m->ELEC_NODE(1, n), one.m->ELEC_NODE(1, n),
                    0.02f * one.m->ELEC_NODE(1, n));
}

TEST(Electric, AxisAndHorizontalDirections) {
    // Table: 1000 cd at 0, 500 cd at 5 degrees, 200 cd from 85 to 90.
    PointSourceRoom room;
    ModelState& m = *room.m;
    PhotometricTable& t = m.IES(1);
    t.vang = {0, 5, 85, 90};
    t.candela = {std::vector<float>(3, 1000), std::vector<float>(3, 500),
                 std::vector<float>(3, 200), std::vector<float>(3, 200)};
    t.n_vang = 4;
    // A node right below the source: theta = arccos 0.9999, never 0.
    m.N_NODES(1) = 1;
    m.NODE_XYZ(1, 1) = Vec3{2, 3, 0};
    // Surface 2: a wall x = 4 facing the source (normal -x), one node level
    // with the source: theta = 90.
    m.N_ROOM_SURF = 2;
    room.AddSurface(2, 0, Vec3{-1, 0, 0});
    m.N_NODES(2) = 1;
    m.NODE_XYZ(2, 1) = Vec3{4, 3, 2.5f};
    ELECTRIC(m, room.run);
    const float theta = std::acos(0.9999f) * 180 / kPi;  // about 0.81 degrees
    EXPECT_NEAR(theta, 0.81f, 0.01f);
    EXPECT_NEAR(m.ELEC_NODE(1, 1), (1000 - 100 * theta) / 6.25f, 0.5f);  // cos gamma = 1, d = 2.5
    EXPECT_NEAR(m.ELEC_NODE(2, 1), 200.0f / 4.0f, 0.01f);
}

TEST(Electric, AsymmetricLuminaireUsesItsWholeTurn) {
    // C-planes counterclockwise from u' seen from above the downlight (u' =
    // y, v' = x, w' down): C0 towards +y, C90 towards -x, C180 towards -y,
    // C270 towards +x, each with its own intensity at every vertical angle.
    PointSourceRoom room;
    ModelState& m = *room.m;
    PhotometricTable& t = m.IES(1);
    t.vang = {0, 90};
    t.hang = {0, 90, 180, 270, 360};
    t.candela = {{100, 200, 300, 400, 100}, {100, 200, 300, 400, 100}};
    t.n_vang = 2;
    t.n_hang = 5;
    struct Case {
        Vec3 node;
        float intensity;
    } cases[] = {{{2, 4, 0}, 100}, {{1, 3, 0}, 200}, {{2, 2, 0}, 300}, {{3, 3, 0}, 400}};
    m.N_NODES(1) = 4;
    for (int n = 1; n <= 4; ++n) m.NODE_XYZ(1, n) = cases[n - 1].node;
    ELECTRIC(m, room.run);
    const float d2 = 1.0f + 2.5f * 2.5f;
    for (int n = 1; n <= 4; ++n)
        EXPECT_NEAR(m.ELEC_NODE(1, n), cases[n - 1].intensity * 2.5f / std::sqrt(d2) / d2, 1e-3f)
            << "node " << n;
}

TEST(Electric, IndoorSurfacesHoldReflectedShareOfDirectLight) {
    // The floor as an indoor surface of reflectance 0.3 holds 0.3 of its
    // direct illuminance (the exitance the inter-reflection spreads); a
    // black one holds nothing.
    PointSourceRoom grey, black;
    ELECTRIC(*grey.m, grey.run);
    const float e = grey.m->ELEC_NODE(1, 50);
    ASSERT_GT(e, 0.0f);
    for (PointSourceRoom* r : {&grey, &black}) {
        r->m->N_INDOOR = 1;
        r->m->SURF_REFL(1, 1) = r == &grey ? 0.3f : 0.0f;
        r->m->ELEC_DONE = 0;  // computed once a reading unless asked again
        ELECTRIC(*r->m, r->run);
    }
    EXPECT_NEAR(grey.m->ELEC_NODE(1, 50), 0.3f * e, 1e-4f * e);
    for (int n = 1; n <= black.m->N_NODES(1); ++n) EXPECT_EQ(black.m->ELEC_NODE(1, n), 0.0f);
}

}  // namespace
}  // namespace mv::kelvo
