#include "calc/luminaire_layout.h"

#include <gtest/gtest.h>

#include <cmath>

namespace mv::kelvo {
namespace {

constexpr float kPi = 3.14159265f;

void ExpectVec(const Vec3& a, const Vec3& b) {
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(a[k], b[k], 1e-5) << "component " << k;
}

TEST(LuminaireLayout, RotateGivesRightHandedFrame) {
    // u along y, v along x: w points down, as for a rectangular room's group.
    Mat3 a = RotateAxes(kPi / 2, kPi / 2, kPi / 2, 0);
    ExpectVec(a.u, Vec3{0, 1, 0});
    ExpectVec(a.v, Vec3{1, 0, 0});
    ExpectVec(a.w, Vec3{0, 0, -1});
    // Arbitrary angles: w is u x v.
    Mat3 b = RotateAxes(1.1f, 0.3f, 0.7f, 2.0f);
    ExpectVec(b.w, Cross(b.u, b.v));
}

TEST(LuminaireLayout, GridCentredWithoutOffset) {
    Mat3 axes = RotateAxes(kPi / 2, 0, kPi / 2, kPi / 2);  // u = x, v = y
    GroupLayout g;
    g.origin = Vec3{10, 20, 3};
    g.xb = 4;
    g.yb = 2;
    g.nx = 3;
    g.ny = 2;
    const Vec3 expect[] = {Vec3{8, 19, 3}, Vec3{10, 19, 3}, Vec3{12, 19, 3},
                           Vec3{8, 21, 3}, Vec3{10, 21, 3}, Vec3{12, 21, 3}};
    for (int i = 1; i <= 6; ++i) {
        SCOPED_TRACE(i);
        ExpectVec(LuminaireCentre(g, axes, i), expect[i - 1]);
    }
}

TEST(LuminaireLayout, ZeroExtentsAndSingleRows) {
    Mat3 axes = RotateAxes(kPi / 2, 0, kPi / 2, kPi / 2);
    GroupLayout g;
    g.origin = Vec3{1, 1, 2};
    g.xb = 0;  // all on x = X0
    g.yb = 3;
    g.nx = 1;
    g.ny = 4;
    ExpectVec(LuminaireCentre(g, axes, 1), Vec3{1, -0.5f, 2});
    ExpectVec(LuminaireCentre(g, axes, 4), Vec3{1, 2.5f, 2});
    // One luminaire along a non-zero extent sits in its middle.
    g.xb = 5;
    g.yb = 0;
    g.nx = 1;
    g.ny = 1;
    ExpectVec(LuminaireCentre(g, axes, 1), Vec3{1, 1, 2});
}

TEST(LuminaireLayout, RowOffsetShearsRows) {
    Mat3 axes = RotateAxes(kPi / 2, 0, kPi / 2, kPi / 2);
    GroupLayout g;
    g.xb = 2;
    g.yb = 2;
    g.nx = 2;
    g.ny = 2;
    g.offset = kPi / 4;  // t = 1
    // dy = -1 or 1; dx = +-1 + dy - 0.5.
    ExpectVec(LuminaireCentre(g, axes, 1), Vec3{-2.5f, -1, 0});
    ExpectVec(LuminaireCentre(g, axes, 2), Vec3{-0.5f, -1, 0});
    ExpectVec(LuminaireCentre(g, axes, 3), Vec3{-0.5f, 1, 0});
    ExpectVec(LuminaireCentre(g, axes, 4), Vec3{1.5f, 1, 0});
}

TEST(LuminaireLayout, PointSourcesFillCellsOfTheLuminaire) {
    Mat3 lum = RotateAxes(kPi / 2, 0, kPi / 2, kPi / 2);
    const Vec3 c{0, 0, 2};
    // 1.2 x 0.6 luminaire, 3 x 2 sources: cell centres at -0.4, 0, 0.4 and -0.15, 0.15.
    ExpectVec(PointSource(c, lum, 1.2f, 0.6f, 3, 2, 1), Vec3{-0.4f, -0.15f, 2});
    ExpectVec(PointSource(c, lum, 1.2f, 0.6f, 3, 2, 3), Vec3{0.4f, -0.15f, 2});
    ExpectVec(PointSource(c, lum, 1.2f, 0.6f, 3, 2, 5), Vec3{0, 0.15f, 2});
    // X = Y = 0: one source at the centre.
    ExpectVec(PointSource(c, lum, 0, 0, 1, 1, 1), c);
}

}  // namespace
}  // namespace mv::kelvo
