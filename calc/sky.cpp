#include "calc/sky.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "calc/daylight_geometry.h"
#include "calc/model_state.h"
#include "calc/numeric.h"
#include "calc/parallel.h"
#include "calc/sun.h"

namespace mv::kelvo {

const float SIMPSON_WEIGHTS[33] = {0.0f,
                                   // 20 intervals on [0, 1]
                                   1.0f / 60, 4.0f / 60, 2.0f / 60, 4.0f / 60, 2.0f / 60, 4.0f / 60,
                                   2.0f / 60, 4.0f / 60, 2.0f / 60, 4.0f / 60, 2.0f / 60, 4.0f / 60,
                                   2.0f / 60, 4.0f / 60, 2.0f / 60, 4.0f / 60, 2.0f / 60, 4.0f / 60,
                                   2.0f / 60, 4.0f / 60, 1.0f / 60,
                                   // 10 intervals on [0, 1]
                                   1.0f / 30, 4.0f / 30, 2.0f / 30, 4.0f / 30, 2.0f / 30, 4.0f / 30,
                                   2.0f / 30, 4.0f / 30, 2.0f / 30, 4.0f / 30, 1.0f / 30};

namespace {

// Relative clear-sky indicatrix.
float ClearF(float x) {
    float c = std::cos(x);
    return 0.91f + 10.0f * std::exp(-3.0f * x) + 0.45f * c * c;
}

}  // namespace

float SKYLUM(const ModelState& m, int sky_model, const Vec3& d) {
    if (d.z <= 0.004f) return m.GROUND_RATIO;
    if (sky_model == 2 || sky_model == 4) {
        float cg = std::clamp(Dot(d, m.SUN_DIR), -1.0f, 1.0f);
        float g = std::acos(cg);
        return ClearF(g) * (1.0f - std::exp(-0.32f / d.z)) / m.CLEAR_NORM;
    }
    if (sky_model == 3) return 1.0f;
    return m.OVC_C0 + m.OVC_C1 * d.z;
}

float SKYINTEG(float Z) {
    const float D = ClearF(Z) * 0.27385f;
    const float pi = 4.0f * std::atan(1.0f);
    const float sz = std::sin(Z), cz = std::cos(Z);
    float sum = 0.0f;
    for (int i = 2; i <= 21; ++i) {
        const float mu = static_cast<float>(i - 1) / 20.0f;
        const float sigma = std::sqrt(std::max(0.0f, 1.0f - mu * mu));
        const float g = (1.0f - std::exp(-0.32f / mu)) * SIMPSON_WEIGHTS[i] * mu;
        for (int j = 1; j <= 21; ++j) {
            const float phi = pi * static_cast<float>(j - 1) / 20.0f;
            const float cg = std::clamp(std::cos(phi) * sz * sigma + cz * mu, -1.0f, 1.0f);
            sum += ClearF(std::acos(cg)) * g * SIMPSON_WEIGHTS[j];
        }
    }
    return 2.0f * sum / D;
}

void ZENITHLUM(float R, float W, float B, float h, float& Lz) {
    const float to_deg = 180.0f / (4.0f * std::atan(1.0f));
    const float T = TURBFACTOR(h * to_deg, W, B);
    if (h * to_deg < 60.0f) {
        Lz = 291.87f * ((1.34f * T - 3.46f) * std::tan(h) + 0.1f * T + 0.9f);
    } else {
        const float l60 = 291.87f * ((1.34f * T - 3.46f) * std::tan(1.0472f) + 0.1f * T + 0.9f);
        Lz = l60 * 1.1547f * SKYINTEG(0.5236f) * std::sin(h) / R;
    }
}

uint64_t SkyViewDraws(const ModelState& m, int n) {
    return static_cast<uint64_t>(n) * static_cast<uint64_t>(m.N_RAYS) * 4;
}

void SKYVIEW(ModelState& m, int e, int n) {
    const float two_pi = 2.0f * m.PI;
    const int rays = m.N_RAYS;
    // Each ray draws four numbers, so its start seed is known beforehand and
    // the rays are traced in parallel; the scores are then added up in ray
    // order, as one ray after the other would add them.
    std::vector<int> scored(static_cast<size_t>(rays));
    std::vector<float> sky(static_cast<size_t>(rays));
    for (int k = 1; k <= n; ++k) {
        for (int j = 1; j <= n + 1; ++j) m.EXCH_F(e, k, j) = 0.0f;
        const SurfGeom& s = m.SURF_GEOM(e, k);
        const int32_t first_seed = m.SEED;
        ParallelFor(static_cast<size_t>(rays), GrainFor(static_cast<size_t>(n) * 8 + 40),
                    [&](size_t b, size_t end) {
                        int32_t seed = RandomJump(first_seed, 4 * static_cast<uint64_t>(b));
                        for (size_t ray = b; ray < end; ++ray) {
                            const float r1 = RANDOM(seed);
                            const float r2 = RANDOM(seed);
                            const float r3 = RANDOM(seed);
                            const float r4 = RANDOM(seed);
                            const Vec3 P = TrapezoidPoint(s, r1, r2);
                            const Vec3 d = CosineDirection(s, r3, two_pi * r4);
                            int hit = 0;
                            for (int t = 1; t <= n && hit == 0; ++t) {
                                const int oc = m.N_OBST(e, k, t);
                                if (oc < 0) continue;
                                if (oc > 0) {
                                    const int o = m.OBST_OUT_LIST(e, k, t);
                                    if (o >= 1 && o <= n && RaySees(m, P, d, e, o)) {
                                        hit = o;
                                        break;
                                    }
                                }
                                if (RaySees(m, P, d, e, t)) hit = t;
                            }
                            scored[ray] = hit;
                            sky[ray] = hit > 0 ? 0.0f : SKYLUM(m, m.SKY_MODEL, d);
                        }
                    });
        m.SEED = RandomJump(first_seed, 4 * static_cast<uint64_t>(rays));
        for (size_t ray = 0; ray < static_cast<size_t>(rays); ++ray) {
            if (scored[ray] > 0) {
                m.EXCH_F(e, k, scored[ray]) += 1.0f;
            } else {
                m.EXCH_F(e, k, n + 1) += sky[ray];
            }
        }
        for (int j = 1; j <= n + 1; ++j) m.EXCH_F(e, k, j) /= static_cast<float>(rays);
    }
    // Reciprocity: the estimate of the smaller surface weighs more.
    for (int k = 1; k <= n; ++k) {
        for (int t = k; t <= n; ++t) {
            const float ak = m.SURF_AREA(e, k), at = m.SURF_AREA(e, t);
            const float q1 = ak / at, q2 = at / ak;
            const float t1 = q1 > 88.0f ? 0.0f : std::exp(-q1);
            const float t2 = q2 > 88.0f ? 0.0f : std::exp(-q2);
            const float b = 1.0f - t1 + t2;
            const float phi =
                0.5f * ((2.0f - b) * ak * m.EXCH_F(e, k, t) + b * at * m.EXCH_F(e, t, k));
            m.EXCH_F(e, k, t) = phi / ak;
            m.EXCH_F(e, t, k) = phi / at;
        }
    }
}

float GLAZTRANS(const ModelState& m, int w, float& ci) {
    const float tau = m.WIN_TAU(w);
    if (tau == 1.0f) return 1.0f;
    if (ci > 1.0f) ci = 1.0f;
    if (w > m.N_CLEAR_WINDOWS) return std::clamp(tau, 0.0f, 1.0f);
    if (ci <= 0.0f) return 0.0f;
    const float s = 1.0f - ci * ci;
    const float t = m.WIN_MAINT(w) * 1.018f * tau * ci * (1.0f + s * std::sqrt(s));
    return std::clamp(t, 0.0f, 1.0f);
}

}  // namespace mv::kelvo
