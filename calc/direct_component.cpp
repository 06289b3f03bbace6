// Direct component: daylight reaching every node straight through the
// windows (sky, ground, outside surfaces, overhangs), and the light that
// sheer-curtain and diffusing windows scatter into the room.
#include <algorithm>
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
#include "calc/work_surface_map.h"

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

// A random point P of overhang surface g and a cosine-weighted direction into
// the half-space in front of it (four draws of the generator).
Vec3 SampleOverhang(ModelState& m, const SurfGeom& g, Vec3& P) {
    const float two_pi = 2.0f * m.PI;
    const float r1 = RANDOM(m.SEED), r2 = RANDOM(m.SEED);
    const float r3 = RANDOM(m.SEED), r4 = RANDOM(m.SEED);
    P = g.Origin() + (r3 * g.X1) * g.U + (r4 * g.Y) * g.V;
    return CosineDirection(g, r1, two_pi * r2);
}

// Stage 1: luminance of every overhang surface seen from outside.
void OverhangLuminances(ModelState& m) {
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
                const Vec3 d = SampleOverhang(m, g, P);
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
                    const Vec3 d = -SampleOverhang(m, g, P);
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

// Directions of stage 2 along mu and along phi: a midpoint rule, so that no
// direction lies in the plane of the window (for a vertical window, on the
// horizon, where the sky would be read as ground).
constexpr int kScatterSteps = 20;

// Stage 2: sky light scattered by sheer-curtain and diffusing windows.
void ScatteredSky(ModelState& m) {
    const float two_pi = 2.0f * m.PI;
    const float weight = 1.0f / static_cast<float>(kScatterSteps);
    for (int w = m.N_CLEAR_WINDOWS + 1; w <= m.N_WINDOWS; ++w) {
        const SurfGeom& o = m.SURF_GEOM(1, m.N_ROOM_SURF + w);
        const SurfGeom& win = m.SURF_GEOM(1, w);
        const int e = m.WIN_ENCL(w);
        float sum = 0.0f;
        for (int i = 1; i <= kScatterSteps; ++i) {
            const float mu = (static_cast<float>(i) - 0.5f) * weight;
            const float sigma = std::sqrt(1.0f - mu * mu);
            float ci = mu;
            const float q = GLAZTRANS(m, w, ci) * mu * weight;
            for (int j = 1; j <= kScatterSteps; ++j) {
                const float phi = two_pi * (static_cast<float>(j) - 0.5f) * weight;
                const float r1 = RANDOM(m.SEED), r2 = RANDOM(m.SEED);
                RANDOM(m.SEED);
                RANDOM(m.SEED);
                const Vec3 P = TrapezoidPoint(o, r1, r2);
                const Vec3 d =
                    (sigma * std::sin(phi)) * win.U + (sigma * std::cos(phi)) * win.V - mu * win.W;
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
                sum += q * L * weight;
            }
        }
        const float add = (1.0f - m.WIN_CLEAR(w)) * 2.0f * sum;
        for (int n = 1; n <= m.N_NODES(w); ++n) m.DAY_NODE(w, n) += add;
    }
}

// What one receiving node gets from one window, before it is merged into
// the block's arrays.
struct NodeParts {
    DirectNode agg;
    std::vector<DirectSource> src;
    std::vector<DirectSky> sky;
    std::vector<DirectSurface> surf;
    std::vector<DirectOverhang> oh;
};

// The pairs of receiving node i (from 0) of surface s and window w (stage 3
// geometry).
void BuildNodeParts(const ModelState& m, int s, int w, size_t i, NodeParts& out) {
    const int nw = m.N_NODES(w);
    const SurfGeom& gs = m.SURF_GEOM(1, s);
    const SurfGeom& gw = m.SURF_GEOM(1, w);
    const int nobst = m.N_OBST(1, s, w);
    const int e = m.WIN_ENCL(w);
    const int outer = m.N_ROOM_SURF + w;
    const float oh_factor = m.OH_TAU(w) * (2.0f - static_cast<float>(m.OH_KIND(w)));
    const Vec3 P = m.NODE_XYZ(s, static_cast<int>(i) + 1);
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
        if (!PassesObstructions(m, s, w, P, D, &tau)) continue;
        const Vec3 d = D * (1.0f / r);
        const float weight = F * tau;
        out.src.push_back(DirectSource{weight, mm});
        float ci = b / r;
        const float glaz = GLAZTRANS(m, w, ci) * m.WIN_CLEAR(w);
        const bool crossed = RaySees(m, P, d, 1, outer);
        int overhang = 0;
        if (crossed || nobst > 0) {
            for (int c = m.OH_FIRST(w); c < m.OH_FIRST(w + 1); ++c)
                if (RaySees(m, P, d, m.OH_ENCL, c)) {
                    overhang = c;
                    break;
                }
        }
        const float wg = weight * glaz;
        // An overhang passes part of the view and adds its own luminance.
        const float c = overhang > 0 ? wg * oh_factor : wg;
        if (overhang > 0) {
            bool merged = false;
            for (DirectOverhang& o : out.oh)
                if (o.surface == overhang) {
                    o.c += wg;
                    merged = true;
                }
            if (!merged) out.oh.push_back(DirectOverhang{wg, overhang});
        }
        if (!crossed) {
            out.agg.miss += c;
            continue;
        }
        int t = 0;
        float a1 = 0, a2 = 0;
        if (e > 0) t = WalkSurrounding(m, P, d, e, s, &a1, &a2);
        if (t > 0) {
            DirectSurface sp{c, static_cast<int16_t>(t), 1, 1, 0.0f, 0.0f};
            int ia, ib;
            SunGridCell(m.SURF_GEOM(e, t), a1, a2, ia, ib, sp.fa, sp.fb);
            sp.ia = static_cast<uint8_t>(ia);
            sp.ib = static_cast<uint8_t>(ib);
            out.surf.push_back(sp);
        } else if (d.z <= 0.004f) {
            out.agg.ground += c;
        } else {
            // Sky: overcast c0 + c1 dz; clear (0.91 + 10 e^(-3 gamma)
            // + 0.45 cos^2 gamma) (1 - e^(-0.32 / dz)) / norm.
            out.agg.sky0 += c;
            out.agg.sky1 += c * d.z;
            const float cg = c * (1.0f - std::exp(-0.32f / d.z));
            out.agg.clear0 += cg;
            float* mo = out.agg.mom;
            mo[0] += cg * d.x * d.x;
            mo[1] += cg * d.x * d.y;
            mo[2] += cg * d.x * d.z;
            mo[3] += cg * d.y * d.y;
            mo[4] += cg * d.y * d.z;
            mo[5] += cg * d.z * d.z;
            out.sky.push_back(DirectSky{cg, d});
        }
    }
}

// The block of s and w from the parts of its nodes (emptied).
void FlattenBlock(std::vector<NodeParts>& parts, DirectBlock& blk) {
    const size_t ns = parts.size();
    auto flatten = [&](auto member, auto& dest, std::vector<uint32_t>& start) {
        start.assign(ns + 1, 0);
        size_t total = 0;
        for (size_t n = 0; n < ns; ++n) {
            start[n] = static_cast<uint32_t>(total);
            total += (parts[n].*member).size();
        }
        start[ns] = static_cast<uint32_t>(total);
        dest.reserve(total);
        for (NodeParts& p : parts) {
            auto& v = p.*member;
            dest.insert(dest.end(), v.begin(), v.end());
            v.clear();
            v.shrink_to_fit();
        }
    };
    blk.node.resize(ns);
    for (size_t n = 0; n < ns; ++n) blk.node[n] = parts[n].agg;
    flatten(&NodeParts::src, blk.src, blk.src_start);
    flatten(&NodeParts::sky, blk.sky, blk.sky_start);
    flatten(&NodeParts::surf, blk.surf, blk.surf_start);
    flatten(&NodeParts::oh, blk.oh, blk.oh_start);
}

// Every block's nodes in one parallel loop, then the blocks flattened in
// parallel.
void BuildDirectPairs(const ModelState& m, DaylightGeometryCache& cache) {
    cache.direct.clear();
    for (int s = 1; s <= m.N_ROOM_SURF; ++s)
        for (int w = 1; w <= m.N_WINDOWS; ++w)
            if (m.N_OBST(1, s, w) >= 0) {
                DirectBlock blk;
                blk.s = s;
                blk.w = w;
                cache.direct.push_back(std::move(blk));
            }
    const size_t blocks = cache.direct.size();
    // Batches of consecutive blocks of at least kBatchNodes nodes: each
    // batch's nodes in one loop, then its blocks flattened, so that the
    // parts of only one batch are held at a time.
    constexpr size_t kBatchNodes = 4096;
    for (size_t k0 = 0; k0 < blocks;) {
        std::vector<std::vector<NodeParts>> parts;
        std::vector<size_t> first(1, 0);
        size_t cost = 0, k1 = k0;
        for (; k1 < blocks && first.back() < kBatchNodes; ++k1) {
            const DirectBlock& blk = cache.direct[k1];
            parts.emplace_back(static_cast<size_t>(m.N_NODES(blk.s)));
            first.push_back(first.back() + parts.back().size());
            cost += parts.back().size() * static_cast<size_t>(m.N_NODES(blk.w)) * 50;
        }
        const size_t items = first.back();
        ParallelFor(items, GrainFor(items == 0 ? 1 : cost / items), [&](size_t b, size_t e) {
            size_t k = static_cast<size_t>(std::upper_bound(first.begin(), first.end(), b) -
                                           first.begin()) -
                       1;
            for (size_t i = b; i < e; ++i) {
                while (i >= first[k + 1]) ++k;
                const DirectBlock& blk = cache.direct[k0 + k];
                BuildNodeParts(m, blk.s, blk.w, i - first[k], parts[k][i - first[k]]);
            }
        });
        ParallelFor(parts.size(), 1, [&](size_t b, size_t e) {
            for (size_t k = b; k < e; ++k) FlattenBlock(parts[k], cache.direct[k0 + k]);
        });
        k0 = k1;
    }
    cache.direct_ready = true;
}

// Light of window block `blk` onto its receiving node n (from 0).
float BlockSum(const ModelState& m, const StepSky& k, const DirectBlock& blk, size_t n,
               bool window_lit) {
    const int w = blk.w;
    const int e = m.WIN_ENCL(w);
    const DirectNode& a = blk.node[n];
    float T = 0.0f;
    if (window_lit) {
        const float* window_day = m.DAY_NODE.Row(w);
        for (uint32_t i = blk.src_start[n]; i < blk.src_start[n + 1]; ++i)
            T += blk.src[i].weight * window_day[blk.src[i].m];
    }
    T += a.ground * k.ground;
    T += a.miss * (e > 0 ? m.OUT_LUM(e, 1) : 0.0f);
    if (!k.clear) {
        T += (a.sky0 * k.c0 + a.sky1 * k.c1) * k.lz;
    } else {
        const Vec3& S = k.sun;
        const float* mo = a.mom;
        const float quad = mo[0] * S.x * S.x + mo[3] * S.y * S.y + mo[5] * S.z * S.z +
                           2.0f * (mo[1] * S.x * S.y + mo[2] * S.x * S.z + mo[4] * S.y * S.z);
        float peak = 0.0f;
        for (uint32_t i = blk.sky_start[n]; i < blk.sky_start[n + 1]; ++i) {
            const DirectSky& p = blk.sky[i];
            const float cg = std::clamp(Dot(p.d, S), -1.0f, 1.0f);
            peak += p.cg * std::exp(-3.0f * std::acos(cg));
        }
        T += (0.91f * a.clear0 + 10.0f * peak + 0.45f * quad) * k.clear_scale;
    }
    for (uint32_t i = blk.surf_start[n]; i < blk.surf_start[n + 1]; ++i) {
        const DirectSurface& p = blk.surf[i];
        float L = m.OUT_LUM(e, p.seen);
        if (k.patches && m.OUT_SUNLIT(e, p.seen)) {
            const float sun = m.OUT_SUN(e, p.seen);
            const int c = OutsideSurfaceNumber(m, e, p.seen);
            const float shade = L - sun;
            const float full = L + m.OUT_SUN_RATIO(c) * sun;
            L = shade + SunGridValue(m, c, p.ia, p.ib, p.fa, p.fb) * (full - shade);
        }
        T += p.c * L;
    }
    for (uint32_t i = blk.oh_start[n]; i < blk.oh_start[n + 1]; ++i)
        T += blk.oh[i].c * m.OUT_LUM(m.OH_ENCL, blk.oh[i].surface);
    return T;
}

// Stage 3: light through the windows onto every node of the room. Window
// receivers go first, one after another, since their new values are the
// sources of the windows after them and of every other surface.
void ThroughWindows(ModelState& m, RunContext& run) {
    PrepareDirectPairs(m, run);
    const DaylightGeometryCache& cache = *run.DAYLIGHT_CACHE;
    const std::vector<DirectBlock>& blocks = cache.direct;
    const float inv_pi = 1.0f / m.PI;
    // Blocks of each receiving surface, in order.
    std::vector<std::vector<const DirectBlock*>> by_surface(static_cast<size_t>(m.N_ROOM_SURF) + 1);
    for (const DirectBlock& b : blocks) by_surface[static_cast<size_t>(b.s)].push_back(&b);
    const StepSky sky = SkyOfStep(m);
    // Windows whose nodes send light of their own (scattered or reflected sun).
    std::vector<char> lit(static_cast<size_t>(m.N_WINDOWS) + 1, 0);
    auto window_lit = [&](int w) {
        for (int n = 1; n <= m.N_NODES(w); ++n)
            if (m.DAY_NODE(w, n) != 0.0f) return true;
        return false;
    };
    for (int w = 1; w <= m.N_WINDOWS; ++w) lit[static_cast<size_t>(w)] = window_lit(w);
    auto receive = [&](int s, size_t n) {
        const float rho = m.SURF_REFL(1, s);
        for (const DirectBlock* b : by_surface[static_cast<size_t>(s)])
            m.DAY_NODE(s, static_cast<int>(n) + 1) +=
                rho * inv_pi * BlockSum(m, sky, *b, n, lit[static_cast<size_t>(b->w)] != 0);
    };
    // Work of one receiving node of s: its pairs and fixed sums.
    auto cost_of = [&](int s) {
        size_t pairs = 0;
        for (const DirectBlock* b : by_surface[static_cast<size_t>(s)])
            pairs += b->sky.size() * 4 + b->surf.size() + b->oh.size() + b->src.size() + 8;
        return pairs / static_cast<size_t>(std::max(1, m.N_NODES(s))) + 1;
    };
    for (int s = 1; s <= m.N_WINDOWS && s <= m.N_ROOM_SURF; ++s) {
        if (by_surface[static_cast<size_t>(s)].empty()) continue;
        ParallelFor(static_cast<size_t>(m.N_NODES(s)), GrainFor(cost_of(s)),
                    [&](size_t b, size_t e) {
                        for (size_t n = b; n < e; ++n) receive(s, n);
                    });
        lit[static_cast<size_t>(s)] = window_lit(s);
    }
    // With the map of the work surfaces, every other receiving node gets
    // its light through the composed terms (WORKSURF).
    if (ComposedDirectInUse(m, run) != nullptr) return;
    // Every other receiving node, all at once.
    std::vector<std::pair<int, int>> items;
    for (int s = m.N_WINDOWS + 1; s <= m.N_ROOM_SURF; ++s)
        if (!by_surface[static_cast<size_t>(s)].empty())
            for (int n = 0; n < m.N_NODES(s); ++n) items.emplace_back(s, n);
    size_t others = 0;
    for (int s = m.N_WINDOWS + 1; s <= m.N_ROOM_SURF; ++s)
        others += cost_of(s) * static_cast<size_t>(m.N_NODES(s));
    ParallelFor(items.size(), GrainFor(items.empty() ? 1 : others / items.size()),
                [&](size_t b, size_t e) {
                    for (size_t i = b; i < e; ++i)
                        receive(items[i].first, static_cast<size_t>(items[i].second));
                });
}

}  // namespace

uint64_t DirectDraws(const ModelState& m) {
    uint64_t draws = 0;
    for (int w = 1; w <= m.N_WINDOWS; ++w) {
        if (m.OH_TYPE(w) == 0) continue;
        const uint64_t sides = m.OH_KIND(w) == 2 ? 2 : 1;
        for (int c = m.OH_FIRST(w); c < m.OH_FIRST(w + 1); ++c)
            draws += sides * 4 * kOverhangSamples;
    }
    if (m.N_CLEAR_WINDOWS < m.N_WINDOWS)
        draws += static_cast<uint64_t>(m.N_WINDOWS - m.N_CLEAR_WINDOWS) * 4 * kScatterSteps *
                 kScatterSteps;
    return draws;
}

void PrepareDirectPairs(const ModelState& m, RunContext& run) {
    DaylightGeometryCache& cache = DaylightCache(run);
    if (!cache.direct_ready) BuildDirectPairs(m, cache);
}

void DIRECTCOMP(ModelState& m, RunContext& run) {
    SHOWMODULE(run, kBlankModuleLine);
    SHOWMODULE(run, "DIRECT COMPONENT MODULE INITIATED");
    OverhangLuminances(m);
    if (m.N_CLEAR_WINDOWS < m.N_WINDOWS) ScatteredSky(m);
    ThroughWindows(m, run);
}

}  // namespace mv::kelvo
