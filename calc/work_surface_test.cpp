// The work-surface factor of a near source cell: its parts per side, and a
// node almost on top of a wall node.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "calc/model_state.h"
#include "calc/modules.h"

namespace mv::kelvo {
namespace {

TEST(WorkSurfaceFactor, PartsPerSideGrowWithAreaOverDistanceUpToTheirLimit) {
    EXPECT_EQ(NearCellDivisions(1.0f), 6);
    EXPECT_EQ(NearCellDivisions(4.0f), 9);  // area 4 at distance 1
    EXPECT_EQ(NearCellDivisions(1023.0f), 96);
    EXPECT_EQ(NearCellDivisions(1e12f), kMaxNearDivisions);
    EXPECT_EQ(NearCellDivisions(std::numeric_limits<float>::infinity()), kMaxNearDivisions);
}

// The same parts' sum in double with the parts per side of the rule without
// a limit: cell 0.5 x 0.5 in the plane x = delta facing -x, centred on the
// x axis; the work-surface point at the origin facing +z.
double UnlimitedFactor(double delta) {
    const int k = 3 * (static_cast<int>(std::sqrt(0.25 / delta)) + 1);
    const double h = 0.5 / k;
    double sum = 0.0;
    for (int i = 0; i < k; ++i)
        for (int j = 0; j < k; ++j) {
            const double y = -0.25 + (i + 0.5) * h, z = -0.25 + (j + 0.5) * h;
            const double r2 = delta * delta + y * y + z * z;
            if (z >= 0.0) sum += z * delta / (r2 * r2) * h * h;
        }
    return sum;
}

TEST(WorkSurfaceFactor, ANodeAlmostOnAWallNodeStaysWithinTheMethodsSpread) {
    // Without a limit the parts of such a pair grow as 1 / distance (2.3
    // million at 1e-6, 2.3 billion at 1e-9), and their sum still falls
    // from 0.25 to 0 of the hemisphere as the distance shrinks, where the
    // exact configuration factor is 0.5. With the limit the factor stays
    // within 0.03 of the hemisphere of the unlimited sum.
    auto m = std::make_unique<ModelState>();
    m->N_INDOOR = 1;
    m->N_ROOM_SURF = 2;
    m->N_WINDOWS = 0;
    SurfGeom& wall = m->SURF_GEOM(1, 1);
    wall.U = Vec3{0, -1, 0};
    wall.V = Vec3{0, 0, 1};
    wall.W = Vec3{-1, 0, 0};
    wall.X1 = wall.X3 = wall.Y = 0.5f;
    m->GRID_N1(1) = m->GRID_N2(1) = 1;
    m->N_NODES(1) = 1;
    m->NODE_AREA(1, 1) = 0.25f;
    m->NODE_ROW(1, 1) = m->NODE_COL(1, 1) = 1;
    m->SURF_GEOM(1, 2).W = Vec3{0, 0, 1};
    m->N_OBST(1, 2, 1) = 0;
    for (double delta : {3e-3, 1e-3, 3e-4, 1e-4, 3e-5, 1e-5, 1e-6, 1e-9}) {
        SCOPED_TRACE(delta);
        const float d = static_cast<float>(delta);
        wall.SetOrigin(Vec3{d, 0.25f, -0.25f});
        m->NODE_XYZ(1, 1) = Vec3{d, 0.0f, 0.0f};
        const double got = WorkSurfaceFactor(*m, 2, 1, 1, Vec3{}) / M_PI;
        EXPECT_GE(got, 0.0);
        EXPECT_LT(got, 0.5);
        if (delta < 1e-7) continue;  // the unlimited sum is out of reach here
        const double want = UnlimitedFactor(delta) / M_PI;
        if (delta >= 1e-3)
            EXPECT_NEAR(got, want, 1e-4);  // below the limit: the same parts
        else
            EXPECT_NEAR(got, want, 0.03);
    }
}

}  // namespace
}  // namespace mv::kelvo
