#include "calc/luminaire_layout.h"

#include <cmath>

namespace mv::kelvo {

Mat3 RotateAxes(float b1, float p1, float b2, float p2) {
    Mat3 a;
    const float sb1 = std::sin(b1), cb1 = std::cos(b1), sp1 = std::sin(p1), cp1 = std::cos(p1);
    const float sb2 = std::sin(b2), cb2 = std::cos(b2), sp2 = std::sin(p2), cp2 = std::cos(p2);
    a.u = Vec3{sb1 * cp1, sb1 * sp1, cb1};
    a.v = Vec3{sb2 * cp2, sb2 * sp2, cb2};
    a.w = Vec3{sb1 * sp1 * cb2 - cb1 * sb2 * sp2, cb1 * sb2 * cp2 - sb1 * cp1 * cb2,
               sb1 * sb2 * (sp2 * cp1 - cp2 * sp1)};
    return a;
}

Vec3 LuminaireCentre(const GroupLayout& g, const Mat3& axes, int i) {
    const int nx = g.nx > 0 ? g.nx : 1;
    const int ny = g.ny > 0 ? g.ny : 1;
    int ix = i % nx;
    if (ix == 0) ix = nx;
    const int iy = (i - 1) / nx + 1;
    const float t = std::tan(g.offset);
    float dy = 0, dx = 0;
    if (g.yb > 1e-10f) dy = ny > 1 ? (iy - 1) * g.yb / (ny - 1) - 0.5f * g.yb : 0.0f;
    if (g.xb > 1e-10f) {
        const float along = nx > 1 ? (ix - 1) * g.xb / (nx - 1) - 0.5f * g.xb : 0.0f;
        dx = along + dy * t - 0.25f * g.yb * t;
    }
    return g.origin + dx * axes.u + dy * axes.v;
}

Vec3 PointSource(const Vec3& c, const Mat3& lum, float x, float y, int mx, int my, int j) {
    if (mx < 1) mx = 1;
    if (my < 1) my = 1;
    int jx = j % mx;
    if (jx == 0) jx = mx;
    const int jy = (j - 1) / mx + 1;
    const float sy = y > 1e-10f ? (jy - 0.5f) * y / my - 0.5f * y : 0.0f;
    const float sx = x > 1e-10f ? (jx - 0.5f) * x / mx - 0.5f * x : 0.0f;
    return c + sx * lum.u + sy * lum.v;
}

}  // namespace mv::kelvo
