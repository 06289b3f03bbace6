// Direct component: daylight reaching every node straight through the
// windows (sky, ground, outside surfaces, overhangs), and the light that
// sheer-curtain and diffusing windows scatter into the room.
#include <cmath>
#include <memory>
#include <vector>

#include "calc/daylight_cache.h"
#include "calc/daylight_geometry.h"
#include "calc/model_state.h"
#include "calc/modules.h"
#include "calc/numeric.h"
#include "calc/parallel.h"
#include "calc/sky.h"

namespace mv::kelvo {

namespace {

constexpr int kOverhangSamples = 400;  // N_RAYS / 5

float SkyLuminance(const ModelState& m, const Vec3& d) {
    return SKYLUM(m, m.SKY_MODEL, d) * m.ZENITH_LUM;
}

// Luminance of the first surface of enclosure e that the ray meets, else the sky.
float FirstSurfaceOrSky(const ModelState& m, const Vec3& P, const Vec3& d, int e) {
    if (e > 0) {
        for (int t = 1; t <= m.ENCL_COUNT(e); ++t)
            if (RaySees(m, P, d, e, t)) return m.OUT_LUM(e, t);
    }
    return SkyLuminance(m, d);
}

bool SunBlockedBy(const ModelState& m, const Vec3& P, int e) {
    if (e <= 0) return false;
    for (int t = 1; t <= m.ENCL_COUNT(e); ++t)
        if (Blocks(m, P, m.SUN_DIR, kRayLength, e, t)) return true;
    return false;
}

// Stage 1: luminance of every overhang surface seen from outside.
void OverhangLuminances(ModelState& m) {
    const float two_pi = 2.0f * m.PI;
    const bool sun_sky = m.SKY_MODEL == 2 || m.SKY_MODEL == 4;
    for (int w = 1; w <= m.N_WINDOWS; ++w) {
        if (m.OH_TYPE(w) == 0) continue;
        const int e = m.WIN_ENCL(w);
        const int outer = m.N_ROOM_SURF + w;
        for (int c = m.OH_FIRST(w); c < m.OH_FIRST(w + 1); ++c) {
            const SurfGeom& g = m.SURF_GEOM(m.OH_ENCL, c);
            const int N = kOverhangSamples;
            float sum = 0.0f;
            Vec3 P;
            for (int i = 0; i < N; ++i) {
                const float r1 = RANDOM(m.SEED), r2 = RANDOM(m.SEED);
                const float r3 = RANDOM(m.SEED), r4 = RANDOM(m.SEED);
                P = g.Origin() + (r3 * g.X1) * g.U + (r4 * g.Y) * g.V;
                const float sr = std::sqrt(r1), phi = two_pi * r2;
                const Vec3 d = sr * (std::cos(phi) * g.U + std::sin(phi) * g.V) +
                               std::sqrt(1.0f - r1) * g.W;
                float L;
                if (e == 0) {
                    L = SkyLuminance(m, d);
                } else if (RAYRECT(m, P, -d, 1, outer)) {
                    // Looking back at the window: its reflection of the light
                    // on the surrounding's first surface.
                    L = m.SURF_REFL(1, w) * m.OUT_ILL(e, 1);
                } else {
                    L = FirstSurfaceOrSky(m, P, d, m.N_ENCLOSURES > 0 ? e : 0);
                }
                sum += L;
            }
            float lum = sum * m.OH_REFL(w) / static_cast<float>(N);
            const float cs = Dot(m.SUN_DIR, g.W);
            if (sun_sky && m.WIN_SUNLIT(w) == 1 && cs >= 0.0001f && !SunBlockedBy(m, P, e))
                lum += m.E_SUN_N * m.OH_REFL(w) * cs;
            if (m.OH_KIND(w) == 2) {
                // Translucent: the light falling on its back comes through.
                float back = 0.0f;
                for (int i = 0; i < N; ++i) {
                    const float r1 = RANDOM(m.SEED), r2 = RANDOM(m.SEED);
                    const float r3 = RANDOM(m.SEED), r4 = RANDOM(m.SEED);
                    P = g.Origin() + (r3 * g.X1) * g.U + (r4 * g.Y) * g.V;
                    const float sr = std::sqrt(r1), phi = two_pi * r2;
                    const Vec3 d = -(sr * (std::cos(phi) * g.U + std::sin(phi) * g.V) +
                                     std::sqrt(1.0f - r1) * g.W);
                    back += FirstSurfaceOrSky(m, P, d, e);
                }
                lum += back * m.OH_TAU(w) / static_cast<float>(N);
                const float cb = -cs;
                if (sun_sky && m.WIN_SUNLIT(w) == 1 && cb >= 0.0001f && !SunBlockedBy(m, P, e))
                    lum += m.E_SUN_N * m.OH_TAU(w) * cb;
            }
            m.OUT_LUM(m.OH_ENCL, c) = lum;
        }
    }
}

// Stage 2: sky light scattered by sheer-curtain and diffusing windows.
void ScatteredSky(ModelState& m) {
    const float two_pi = 2.0f * m.PI;
    for (int w = m.N_CLEAR_WINDOWS + 1; w <= m.N_WINDOWS; ++w) {
        const SurfGeom& o = m.SURF_GEOM(1, m.N_ROOM_SURF + w);
        const SurfGeom& win = m.SURF_GEOM(1, w);
        const float g = (o.X3 - o.X2) / o.X1;
        const float f = std::fabs(g - 1.0f) < 0.001f ? 0.0f : 1.0f;
        const float h = f * g;
        const int e = m.WIN_ENCL(w);
        float sum = 0.0f;
        for (int i = 1; i <= 21; ++i) {
            const float mu = static_cast<float>(i - 1) / 20.0f;
            const float sigma = std::sqrt(1.0f - mu * mu);
            float ci = mu;
            const float q = GLAZTRANS(m, w, ci) * mu * SIMPSON_WEIGHTS[i];
            for (int j = 1; j <= 21; ++j) {
                const float phi = two_pi * static_cast<float>(j - 1) / 20.0f;
                const float r1 = RANDOM(m.SEED), r2 = RANDOM(m.SEED);
                RANDOM(m.SEED);
                RANDOM(m.SEED);
                const float y =
                    (1.0f - std::sqrt(std::fmax(0.0f, 1.0f - (1.0f - g * g) * r1))) / (1.0f - h) +
                    (1.0f - f) * r1;
                const float x = (1.0f - (1.0f - g) * y) * o.X1 * r2;
                const Vec3 P = o.Origin() + (y * o.X2 + x) * o.U + (y * o.Y) * o.V;
                const Vec3 d = (sigma * std::sin(phi)) * win.U + (sigma * std::cos(phi)) * win.V -
                               mu * win.W;
                float L = 0.0f;
                bool seen = false;
                for (int c = m.OH_FIRST(w); c < m.OH_FIRST(w + 1); ++c) {
                    if (RaySees(m, P, d, m.OH_ENCL, c)) {
                        L = m.OUT_LUM(m.OH_ENCL, c);
                        seen = true;
                        break;
                    }
                }
                if (!seen) {
                    const int t = e > 0 ? WalkSurrounding(m, P, d, e, w, nullptr, nullptr) : 0;
                    L = t > 0 ? m.OUT_LUM(e, t) : SkyLuminance(m, d);
                }
                sum += q * L * SIMPSON_WEIGHTS[j];
            }
        }
        const float add = (1.0f - m.WIN_CLEAR(w)) * 2.0f * sum;
        for (int n = 1; n <= m.N_NODES(w); ++n) m.DAY_NODE(w, n) += add;
    }
}

// The pairs of receiving surface s and window w (stage 3 geometry).
DirectBlock BuildBlock(const ModelState& m, int s, int w) {
    DirectBlock blk;
    blk.s = s;
    blk.w = w;
    const int ns = m.N_NODES(s), nw = m.N_NODES(w);
    const SurfGeom& gs = m.SURF_GEOM(1, s);
    const SurfGeom& gw = m.SURF_GEOM(1, w);
    const int nobst = m.N_OBST(1, s, w);
    const std::vector<int16_t>& list = m.OBST_LIST(s, w);
    const int e = m.WIN_ENCL(w);
    const int outer = m.N_ROOM_SURF + w;
    std::vector<std::vector<DirectPair>> per_node(static_cast<size_t>(ns));
    ParallelFor(static_cast<size_t>(ns), 4, [&](size_t b0, size_t e0) {
        for (size_t i = b0; i < e0; ++i) {
            const Vec3 P = m.NODE_XYZ(s, static_cast<int>(i) + 1);
            std::vector<DirectPair>& out = per_node[i];
            for (int mm = 1; mm <= nw; ++mm) {
                const Vec3 D = m.NODE_XYZ(w, mm) - P;
                const float a = Dot(D, gs.W);
                const float b = -Dot(D, gw.W);
                const float r2 = Dot(D, D);
                if (!(a >= 0.0f && b >= 0.0f) || r2 <= 0.0f) continue;
                const float r = std::sqrt(r2);
                float F = a * b / (r2 * r2) * m.NODE_AREA(w, mm);
                F = F / (1.0f + 0.6f * F * F);
                if (!(F != 0.0f)) continue;
                float tau = 1.0f;
                bool dropped = false;
                for (int k = 0; k < nobst && k < static_cast<int>(list.size()); ++k) {
                    const int o = list[static_cast<size_t>(k)];
                    if (!Blocks(m, P, D, 1.0f, 1, o)) continue;
                    if (o <= m.N_WINDOWS) {
                        tau *= m.WIN_TAU(o);
                    } else {
                        dropped = true;
                        break;
                    }
                }
                if (dropped) continue;
                const Vec3 d = D * (1.0f / r);
                DirectPair p;
                p.m = static_cast<uint16_t>(mm);
                p.weight = F * tau;
                float ci = b / r;
                p.glaz = GLAZTRANS(m, w, ci) * m.WIN_CLEAR(w);
                p.d = d;
                const bool crossed = RaySees(m, P, d, 1, outer);
                if (crossed) {
                    int t = 0;
                    float a1 = 0, a2 = 0;
                    if (e > 0) t = WalkSurrounding(m, P, d, e, s, &a1, &a2);
                    if (t > 0) {
                        p.view = DirectPair::kSurface;
                        p.seen = static_cast<int16_t>(t);
                        int ia, ib;
                        SunGridCell(m.SURF_GEOM(e, t), a1, a2, ia, ib, p.fa, p.fb);
                        p.ia = static_cast<uint8_t>(ia);
                        p.ib = static_cast<uint8_t>(ib);
                    } else {
                        p.view = DirectPair::kSky;
                    }
                }
                if (crossed || nobst > 0) {
                    for (int c = m.OH_FIRST(w); c < m.OH_FIRST(w + 1); ++c)
                        if (RaySees(m, P, d, m.OH_ENCL, c)) {
                            p.overhang = static_cast<int16_t>(c);
                            break;
                        }
                }
                out.push_back(p);
            }
        }
    });
    blk.start.assign(static_cast<size_t>(ns) + 1, 0);
    size_t total = 0;
    for (int n = 0; n < ns; ++n) {
        blk.start[static_cast<size_t>(n)] = static_cast<uint32_t>(total);
        total += per_node[static_cast<size_t>(n)].size();
    }
    blk.start[static_cast<size_t>(ns)] = static_cast<uint32_t>(total);
    blk.pairs.reserve(total);
    for (auto& v : per_node) blk.pairs.insert(blk.pairs.end(), v.begin(), v.end());
    return blk;
}

DaylightGeometryCache& Cache(ModelState& m) {
    if (!m.DAYLIGHT_CACHE) m.DAYLIGHT_CACHE = std::make_shared<DaylightGeometryCache>();
    return *m.DAYLIGHT_CACHE;
}

void BuildDirectPairs(ModelState& m) {
    DaylightGeometryCache& cache = Cache(m);
    cache.direct.clear();
    for (int s = 1; s <= m.N_ROOM_SURF; ++s)
        for (int w = 1; w <= m.N_WINDOWS; ++w)
            if (m.N_OBST(1, s, w) >= 0) cache.direct.push_back(BuildBlock(m, s, w));
    cache.direct_ready = true;
}

// Light of window block `blk` onto node n (index into the block's nodes).
float BlockSum(const ModelState& m, const DirectBlock& blk, size_t n) {
    const int w = blk.w;
    const int e = m.WIN_ENCL(w);
    const float fallback = e > 0 ? m.OUT_LUM(e, 1) : 0.0f;
    const float oh_factor = m.OH_TAU(w) * (2.0f - static_cast<float>(m.OH_KIND(w)));
    const bool patches = m.SKY_MODEL == 2;
    const float* window_day = m.DAY_NODE.Row(w);
    float T = 0.0f;
    for (uint32_t i = blk.start[n]; i < blk.start[n + 1]; ++i) {
        const DirectPair& p = blk.pairs[i];
        float L;
        switch (p.view) {
            case DirectPair::kSky:
                L = SkyLuminance(m, p.d);
                break;
            case DirectPair::kSurface: {
                L = m.OUT_LUM(e, p.seen);
                if (patches && m.OUT_SUNLIT(e, p.seen)) {
                    const float sun = m.OUT_SUN(e, p.seen);
                    const int c = OutsideSurfaceNumber(m, e, p.seen);
                    const float shade = L - sun;
                    const float full = L + m.OUT_SUN_RATIO(c) * sun;
                    L = shade + SunGridValue(m, c, p.ia, p.ib, p.fa, p.fb) * (full - shade);
                }
                break;
            }
            default:
                L = fallback;
                break;
        }
        if (p.overhang > 0) L = L * oh_factor + m.OUT_LUM(m.OH_ENCL, p.overhang);
        T += (p.glaz * L + window_day[p.m]) * p.weight;
    }
    return T;
}

// Stage 3: light through the windows onto every node of the room. Window
// receivers go first, one after another, since their new values are the
// sources of the windows after them and of every other surface.
void ThroughWindows(ModelState& m) {
    if (!Cache(m).direct_ready) BuildDirectPairs(m);
    const std::vector<DirectBlock>& blocks = m.DAYLIGHT_CACHE->direct;
    const float inv_pi = 1.0f / m.PI;
    // Blocks of each receiving surface, in order.
    std::vector<std::vector<const DirectBlock*>> by_surface(static_cast<size_t>(m.N_ROOM_SURF) + 1);
    for (const DirectBlock& b : blocks) by_surface[static_cast<size_t>(b.s)].push_back(&b);
    auto receive = [&](int s, size_t n) {
        const float rho = m.SURF_REFL(1, s);
        for (const DirectBlock* b : by_surface[static_cast<size_t>(s)])
            m.DAY_NODE(s, static_cast<int>(n) + 1) += rho * inv_pi * BlockSum(m, *b, n);
    };
    for (int s = 1; s <= m.N_WINDOWS && s <= m.N_ROOM_SURF; ++s) {
        if (by_surface[static_cast<size_t>(s)].empty()) continue;
        ParallelFor(static_cast<size_t>(m.N_NODES(s)), 8, [&](size_t b, size_t e) {
            for (size_t n = b; n < e; ++n) receive(s, n);
        });
    }
    // Every other receiving node, all at once.
    std::vector<std::pair<int, int>> items;
    for (int s = m.N_WINDOWS + 1; s <= m.N_ROOM_SURF; ++s)
        if (!by_surface[static_cast<size_t>(s)].empty())
            for (int n = 0; n < m.N_NODES(s); ++n) items.emplace_back(s, n);
    ParallelFor(items.size(), 8, [&](size_t b, size_t e) {
        for (size_t i = b; i < e; ++i) receive(items[i].first, static_cast<size_t>(items[i].second));
    });
}

}  // namespace

void DIRECTCOMP(ModelState& m) {
    SHOWMODULE(m, kBlankModuleLine);
    SHOWMODULE(m, "DIRECT COMPONENT MODULE INITIATED");
    OverhangLuminances(m);
    if (m.N_CLEAR_WINDOWS < m.N_WINDOWS) ScatteredSky(m);
    ThroughWindows(m);
}

}  // namespace mv::kelvo
