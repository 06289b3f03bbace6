// Work-surface illuminance: first-order light plus the light reflected from
// the walls and interior windows, and the daylight factor of every node.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

#include "calc/daylight_cache.h"
#include "calc/daylight_geometry.h"
#include "calc/model_state.h"
#include "calc/modules.h"
#include "calc/parallel.h"
#include "calc/work_surface_map.h"

namespace mv::kelvo {

namespace {

float PointFactor(const Vec3& D, const Vec3& Wr, const Vec3& Ws, float& r2) {
    const float a = Dot(D, Wr);
    const float b = -Dot(D, Ws);
    r2 = Dot(D, D);
    if (r2 <= 0.0f) return 0.0f;
    const float k1 = std::trunc(1.0f + a / (1.0f + r2));
    const float k2 = std::trunc(1.0f + b / (1.0f + r2));
    return k1 * k2 * a * b / (r2 * r2);
}

}  // namespace

int NearCellDivisions(float q) {
    constexpr float kLast = static_cast<float>(kMaxNearDivisions / 3);
    if (!(q < kLast * kLast)) return kMaxNearDivisions;
    return std::min(kMaxNearDivisions, 3 * (static_cast<int>(std::sqrt(q)) + 1));
}

float WorkSurfaceFactor(const ModelState& m, int ws, int t, int mm, const Vec3& P) {
    const SurfGeom& gw = m.SURF_GEOM(1, ws);
    const SurfGeom& gt = m.SURF_GEOM(1, t);
    const Vec3 node = m.NODE_XYZ(t, mm);
    const Vec3 D = node - P;
    float tau = 1.0f;
    if (!PassesObstructions(m, ws, t, P, D, &tau)) return 0.0f;
    float r2 = 0.0f;
    const float area = m.NODE_AREA(t, mm);
    float F = PointFactor(D, gw.W, gt.W, r2) * area * tau;
    if (r2 <= 0.0f) return 0.0f;
    const float q = area / std::sqrt(r2);
    if (q >= 1.0f) {
        // A near source: its cell is split into k x k parts.
        const int k = NearCellDivisions(q);
        int row = 1, col = 1;
        NodeCell(m, t, mm, row, col);
        const int r0 = row - 1;  // rows counted from 0 at the top
        const float n1 = static_cast<float>(m.GRID_N1(t)), n2 = static_cast<float>(m.GRID_N2(t));
        const float kf = static_cast<float>(k);
        F = 0.0f;
        for (int p = 1; p <= k; ++p) {
            const float ts =
                1.0f - (static_cast<float>(r0) + (static_cast<float>(p) - 0.5f) / kf) / n2;
            const float width = gt.X1 - (gt.X1 + gt.X2 - gt.X3) * ts;
            const float cell = std::fabs(width * gt.Y / (n1 * kf * kf * n2));
            for (int qq = 1; qq <= k; ++qq) {
                const float x =
                    width * (static_cast<float>(col) - (static_cast<float>(qq) - 0.5f) / kf) / n1 +
                    ts * gt.X2;
                const Vec3 sub = gt.Origin() + x * gt.U + (ts * gt.Y) * gt.V;
                float sr2 = 0.0f;
                F += PointFactor(sub - P, gw.W, gt.W, sr2) * cell * tau;
            }
        }
    }
    return F;
}

namespace {

FactorRows BuildWorkBlock(const ModelState& m, int ws) {
    return BuildFactorRows(m, ws, 30, [&](int t, const Vec3& P, float* part) {
        for (int mm = 1; mm <= m.N_NODES(t); ++mm)
            part[mm - 1] = WorkSurfaceFactor(m, ws, t, mm, P);
    });
}

}  // namespace

void PrepareWorkFactors(const ModelState& m, RunContext& run) {
    DaylightGeometryCache& cache = DaylightCache(run);
    if (cache.work_ready) return;
    cache.work.clear();
    for (int ws = m.N_INDOOR + 1; ws <= m.N_ROOM_SURF; ++ws)
        cache.work.push_back(BuildWorkBlock(m, ws));
    cache.work_ready = true;
}

void WORKSURF(ModelState& m, RunContext& run) {
    SHOWMODULE(run, kBlankWorkLine);
    SHOWMODULE(run, "CALCULATING WORK SURFACE VALUES");
    PrepareWorkFactors(m, run);
    const DaylightGeometryCache& cache = *run.DAYLIGHT_CACHE;
    const WorkSurfaceMap* map = WorkSurfaceMapInUse(m, run);
    if (map != nullptr) ApplyWorkSurfaceMap(m, *map, ComposedDirectInUse(m, run), &cache.direct);
    const bool electric = m.N_LUM_GROUPS > 0;
    const float inv_pi = 1.0f / m.PI;
    std::vector<float> day_src, elec_src;
    for (const FactorRows& blk : cache.work) {
        const int ws = blk.s;
        const int j = ws - m.N_INDOOR;
        if (map == nullptr) day_src.assign(static_cast<size_t>(blk.columns), 0.0f);
        elec_src.assign(static_cast<size_t>(blk.columns), 0.0f);
        for (size_t k = 0; k < blk.senders.size() && map == nullptr; ++k) {
            const int t = blk.senders[k];
            for (int mm = 1; mm <= m.N_NODES(t); ++mm) {
                day_src[static_cast<size_t>(blk.offset[k] + mm - 1)] = m.DAY_TOTAL(t, mm);
                elec_src[static_cast<size_t>(blk.offset[k] + mm - 1)] = m.ELEC_TOTAL(t, mm);
            }
        }
        const int nn = m.N_NODES(ws);
        if (map == nullptr)
            ParallelFor(static_cast<size_t>(nn), GrainFor(static_cast<size_t>(blk.columns)),
                        [&](size_t b, size_t e) {
                            for (size_t n = b; n < e; ++n) {
                                const float* row =
                                    blk.F.data() + n * static_cast<size_t>(blk.columns);
                                float day = 0.0f, elec = 0.0f;
                                for (int c = 0; c < blk.columns; ++c) {
                                    if (row[c] == 0.0f) continue;
                                    day += row[c] * day_src[static_cast<size_t>(c)];
                                    if (electric) elec += row[c] * elec_src[static_cast<size_t>(c)];
                                }
                                const int node = static_cast<int>(n) + 1;
                                m.DAY_TOTAL(ws, node) = day * inv_pi + m.DAY_NODE(ws, node);
                                if (electric)
                                    m.ELEC_TOTAL(ws, node) = elec * inv_pi + m.ELEC_NODE(ws, node);
                            }
                        });
        if (m.N_WINDOWS > 0) {
            // The daylight factor leaves out the direct sun; with no sky
            // (night) it is 0.
            for (int n = 1; n <= nn; ++n)
                m.WS_DF(j, n) = m.E_SKY_H > 0.0f
                                    ? (m.DAY_TOTAL(ws, n) - m.WS_SUN(j, n)) * 100.0f / m.E_SKY_H
                                    : 0.0f;
        }
    }
}

}  // namespace mv::kelvo
