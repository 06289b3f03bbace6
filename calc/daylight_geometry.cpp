#include "calc/daylight_geometry.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "calc/numeric.h"

namespace mv::kelvo {

bool Blocks(const ModelState& m, const Vec3& P, const Vec3& D, float t_max, int e, int n, float* a1,
            float* a2) {
    return RAYSEG(m, P, D, t_max, e, n, a1, a2) == 1;
}

bool PassesObstructions(const ModelState& m, int s, int t, const Vec3& P, const Vec3& D,
                        float* tau) {
    const int nobst = m.N_OBST(1, s, t);
    const std::vector<int16_t>& list = m.OBST_LIST(s, t);
    float f = 1.0f;
    for (int k = 0; k < nobst && k < static_cast<int>(list.size()); ++k) {
        const int o = list[static_cast<size_t>(k)];
        if (!Blocks(m, P, D, 1.0f, 1, o)) continue;
        if (o > m.N_WINDOWS) return false;
        f *= m.WIN_TAU(o);
    }
    *tau = f;
    return true;
}

int WalkSurrounding(const ModelState& m, const Vec3& P, const Vec3& d, int e, int s, float* a1,
                    float* a2) {
    const int count = m.ENCL_COUNT(e);
    for (int t = 1; t <= count; ++t) {
        const int k = m.N_OBST_ENC(e, s, t);
        if (k < 0) continue;
        if (k > 0) {
            const int o = m.OBST_ENC_LIST(e, s, t);
            if (o >= 1 && o <= count && RaySees(m, P, d, e, o, a1, a2)) return o;
        }
        if (RaySees(m, P, d, e, t, a1, a2)) return t;
    }
    return 0;
}

int OutsideSurfaceNumber(const ModelState& m, int e, int t) {
    int c = 0;
    for (int k = 2; k < e; ++k) c += m.ENCL_COUNT(k);
    return c + t;
}

void SunGridCell(const SurfGeom& g, float a1, float a2, int& ia, int& ib, float& fa, float& fb) {
    float ta = g.Y != 0.0f ? a2 / g.Y : 0.0f;
    const float width = g.X1 - (g.X1 - g.X3 + g.X2) * ta;
    float tb = width != 0.0f ? (a1 - ta * g.X2) / width : 0.0f;
    if (!std::isfinite(ta)) ta = 0.0f;
    if (!std::isfinite(tb)) tb = 0.0f;
    const float pa = 10.0f * ta + 1.0f, pb = 10.0f * tb + 1.0f;
    ia = std::clamp(static_cast<int>(std::floor(pa)), 1, kSunGrid - 1);
    ib = std::clamp(static_cast<int>(std::floor(pb)), 1, kSunGrid - 1);
    fa = std::clamp(pa - static_cast<float>(ia), 0.0f, 1.0f);
    fb = std::clamp(pb - static_cast<float>(ib), 0.0f, 1.0f);
}

float SunGridValue(const ModelState& m, int c, int ia, int ib, float fa, float fb) {
    auto G = [&](int a, int b) { return static_cast<float>(m.OUT_SUN_GRID(c, a, b)); };
    const float p1 = G(ia, ib) + fa * (G(ia + 1, ib) - G(ia, ib));
    const float p2 = G(ia, ib + 1) + fa * (G(ia + 1, ib + 1) - G(ia, ib + 1));
    return p1 + fb * (p2 - p1);
}

void NodeCell(const ModelState& m, int s, int n, int& row, int& col) {
    row = std::clamp<int>(m.NODE_ROW(s, n), 1, std::max(1, m.GRID_N2(s)));
    col = std::clamp<int>(m.NODE_COL(s, n), 1, std::max(1, m.GRID_N1(s)));
}

}  // namespace mv::kelvo
