// Sun patches: where the sun through each direct window falls on each work
// surface, and which of nine points of the patch the sun reaches. Only the
// plot file shows them.
#include <cmath>
#include <vector>

#include "calc/model_state.h"
#include "calc/modules.h"
#include "calc/numeric.h"

namespace mv::kelvo {

namespace {

// Sun patch of direct window I on work surface ws (I sunlit this step).
void ComputeSunPatch(const ModelState& m, int ws, int I, SunPatch& p) {
    for (int k = 0; k < 4; ++k) p.u[k] = p.v[k] = 0.0f;
    p.angle = 0.0f;
    const SurfGeom& win = m.SURF_GEOM(1, I);
    const SurfGeom& W = m.SURF_GEOM(1, ws);
    const Vec3& sun = m.SUN_DIR;
    const int outer = m.N_ROOM_SURF + I;
    const Vec3 corners[4] = {win.Origin(), win.PlanePoint(win.X2, win.Y),
                             win.PlanePoint(win.X3, win.Y), win.PlanePoint(win.X1, 0.0f)};
    int first = 0;
    for (int L = 1; L <= 4; ++L) {
        const Vec3& c = corners[L - 1];
        if (first == 0 && RAYRECT(m, c, sun, 1, outer)) first = L;
        float a1 = 0, a2 = 0;
        RAYRECT(m, c, sun, 1, ws, &a1, &a2);
        p.u[L - 1] = a1;
        p.v[L - 1] = a2;
    }
    if (first == 0) first = 4;
    const int idx[4] = {first, first + 1, first + 3, first + 2};
    for (int k = 0; k < 4; ++k) p.corner[k] = idx[k] > 4 ? idx[k] - 4 : idx[k];
    p.angle = -std::atan(Dot(sun, W.V) / (Dot(sun, W.U) + 1e-8f)) * (180.0f / m.PI);

    for (auto& row : p.flag)
        for (int& f : row) f = 0;
    if (m.WIN_SURR(I) == 9) return;
    Vec3 Q[4];
    for (int k = 0; k < 4; ++k) {
        const int c = p.corner[k] - 1;
        Q[k] = W.PlanePoint(p.u[c], p.v[c]);
    }
    const int e = m.WIN_ENCL(I);
    for (int a = 1; a <= 3; ++a) {
        const float fa = static_cast<float>(a - 1) / 2.0f;
        const Vec3 E1 = Q[0] + (Q[2] - Q[0]) * fa;
        const Vec3 E2 = Q[1] + (Q[3] - Q[1]) * fa;
        for (int b = 1; b <= 3; ++b) {
            const Vec3 G = E1 + (E2 - E1) * (static_cast<float>(b - 1) / 2.0f);
            bool lit = RAYRECT(m, G, sun, 1, outer) == 1;
            for (int s = m.N_INDOOR + 1; lit && s <= m.N_ROOM_SURF; ++s) {
                const int count = m.N_OBST(1, s, I);
                const std::vector<int16_t>& list = m.OBST_LIST(s, I);
                for (int k = 0; lit && k < count && k < static_cast<int>(list.size()); ++k) {
                    const int o = list[static_cast<size_t>(k)];
                    float a1 = 0, a2 = 0;
                    if (RAYRECT(m, G, sun, 1, o, &a1, &a2) &&
                        a2 + m.SURF_GEOM(1, o).Z0 >= m.SURF_GEOM(1, s).Z0)
                        lit = false;
                }
            }
            if (lit && m.OH_TYPE(I) != 0 && m.OH_KIND(I) != 1) {
                for (int c = m.OH_FIRST(I); lit && c < m.OH_FIRST(I + 1); ++c)
                    if (RAYRECT(m, G, sun, m.OH_ENCL, c)) lit = false;
            }
            if (lit && e >= 1) {
                for (int t = 1; lit && t <= m.ENCL_COUNT(e); ++t)
                    if (RAYRECT(m, G, sun, e, t)) lit = false;
            }
            p.flag[a - 1][b - 1] = lit ? 1 : 0;
        }
    }
}

}  // namespace

StepSunPatches FreshSunPatches(const ModelState& m) {
    StepSunPatches out;
    // The plot file under the clear sky with sun is their only reader.
    if (m.PLOT_FLAG <= 0 || m.SKY_MODEL != 2) return out;
    out.any = true;
    const int windows = m.N_DIRECT_WINDOWS;
    out.patch.resize(static_cast<size_t>(m.N_WORK_SURFACES * windows));
    out.lit.assign(static_cast<size_t>(windows), 0);
    for (int I = 1; I <= windows; ++I) out.lit[static_cast<size_t>(I - 1)] = m.WIN_SUNLIT(I) != 0;
    for (int j = 1; j <= m.N_WORK_SURFACES; ++j)
        for (int I = 1; I <= windows; ++I)
            if (m.WIN_SUNLIT(I))
                ComputeSunPatch(m, m.N_INDOOR + j, I,
                                out.patch[static_cast<size_t>((j - 1) * windows + I - 1)]);
    return out;
}

void MergeSunPatches(const ModelState& m, const StepSunPatches& fresh, Table1<SunPatch>& kept,
                     Table2<SunPatch>& shown) {
    if (!fresh.any) return;
    const int windows = static_cast<int>(fresh.lit.size());
    for (int j = 1; j <= m.N_WORK_SURFACES; ++j) {
        for (int I = 1; I <= windows; ++I) {
            // A window the sun does not reach keeps the patch it had last.
            if (fresh.lit[static_cast<size_t>(I - 1)])
                kept(I) = fresh.patch[static_cast<size_t>((j - 1) * windows + I - 1)];
            shown(j, I) = kept(I);
        }
    }
}

void SUNPATCH(ModelState& m) {
    MergeSunPatches(m, FreshSunPatches(m), m.SUN_PATCH, m.WS_SUN_PATCH);
}

}  // namespace mv::kelvo
