#include "calc/daylight_cache.h"

#include <memory>

#include "calc/parallel.h"

namespace mv::kelvo {

DaylightGeometryCache& DaylightCache(RunContext& run) {
    if (!run.DAYLIGHT_CACHE) run.DAYLIGHT_CACHE = std::make_shared<DaylightGeometryCache>();
    return *run.DAYLIGHT_CACHE;
}

StepSky SkyOfStep(const ModelState& m) {
    StepSky k;
    k.clear = m.SKY_MODEL == 2 || m.SKY_MODEL == 4;
    k.patches = m.SKY_MODEL == 2;
    if (m.SKY_MODEL == 3) {
        k.c0 = 1.0f;
        k.c1 = 0.0f;
    } else {
        k.c0 = m.OVC_C0;
        k.c1 = m.OVC_C1;
    }
    k.lz = m.ZENITH_LUM;
    k.ground = m.GROUND_RATIO * m.ZENITH_LUM;
    k.clear_scale = m.CLEAR_NORM != 0.0f ? m.ZENITH_LUM / m.CLEAR_NORM : 0.0f;
    k.sun = m.SUN_DIR;
    return k;
}

FactorRows BuildFactorRows(const ModelState& m, int s, size_t cost, const FactorRowFill& fill) {
    FactorRows rows;
    rows.s = s;
    for (int t = 1; t <= m.N_INDOOR; ++t) {
        const bool sends = t > m.N_WINDOWS || m.WIN_SURR(t) == 9;
        if (!sends || m.N_OBST(1, s, t) < 0) continue;
        rows.senders.push_back(t);
        rows.offset.push_back(rows.columns);
        rows.columns += m.N_NODES(t);
    }
    const int ns = m.N_NODES(s);
    rows.F.assign(static_cast<size_t>(ns) * static_cast<size_t>(rows.columns), 0.0f);
    if (rows.columns == 0) return rows;
    const size_t grain = GrainFor(static_cast<size_t>(rows.columns) * cost);
    ParallelFor(static_cast<size_t>(ns), grain, [&](size_t b, size_t e) {
        for (size_t n = b; n < e; ++n) {
            const Vec3 P = m.NODE_XYZ(s, static_cast<int>(n) + 1);
            float* row = rows.F.data() + n * static_cast<size_t>(rows.columns);
            for (size_t k = 0; k < rows.senders.size(); ++k)
                fill(rows.senders[k], P, row + rows.offset[k]);
        }
    });
    return rows;
}

}  // namespace mv::kelvo
