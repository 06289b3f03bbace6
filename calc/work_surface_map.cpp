#include "calc/work_surface_map.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <memory>

#include "calc/daylight_geometry.h"
#include "calc/parallel.h"

namespace mv::kelvo {

namespace {

typedef float Float8 __attribute__((vector_size(32)));

// sum[0..width) += f * row[0..width), width a multiple of 8.
template <int kDummy>
__attribute__((always_inline)) inline void AddScaledImpl(float* sum, const float* row, float f,
                                                         int width) {
    const Float8 ff = {f, f, f, f, f, f, f, f};
    for (int v = 0; v < width; v += 8) {
        Float8 a, b;
        std::memcpy(&a, sum + v, sizeof a);
        std::memcpy(&b, row + v, sizeof b);
        a += ff * b;
        std::memcpy(sum + v, &a, sizeof a);
    }
}

void AddScaledPlain(float* sum, const float* row, float f, int width) {
    AddScaledImpl<0>(sum, row, f, width);
}

#if defined(__x86_64__)
__attribute__((target("avx"))) void AddScaledAvx(float* sum, const float* row, float f, int width) {
    AddScaledImpl<1>(sum, row, f, width);
}
#endif

void AddScaled(float* sum, const float* row, float f, int width) {
#if defined(__x86_64__)
    static const bool avx = __builtin_cpu_supports("avx");
    if (avx) return AddScaledAvx(sum, row, f, width);
#endif
    AddScaledPlain(sum, row, f, width);
}

// Columns c0 .. c1 - 1 of the vectors v0 .. v0 + kV - 1 (eight floats each)
// of sum, added to what sum holds: rows in blocks of kRows (so that the
// block's factors and tmp rows stay in the first-level cache), two columns
// at a time held in registers over the rows of a block.
template <int kV>
__attribute__((always_inline)) inline void ColumnBlock(const float* F, size_t columns, int ns,
                                                       const float* tmp, size_t w, size_t v0,
                                                       size_t c0, size_t c1, float* sum) {
    constexpr int kRows = 16;
    for (int n0 = 0; n0 < ns; n0 += kRows) {
        const int n1 = std::min(ns, n0 + kRows);
        size_t c = c0;
        for (; c + 2 <= c1; c += 2) {
            float* sa = sum + (c - c0) * w + v0;
            Float8 a[kV], b[kV];
#pragma GCC unroll 4
            for (int k = 0; k < kV; ++k) {
                std::memcpy(&a[k], sa + 8 * k, sizeof a[k]);
                std::memcpy(&b[k], sa + w + 8 * k, sizeof b[k]);
            }
            const float* f = F + static_cast<size_t>(n0) * columns + c;
            const float* t = tmp + static_cast<size_t>(n0) * w + v0;
            for (int n = n0; n < n1; ++n, f += columns, t += w) {
                const Float8 fa = {f[0], f[0], f[0], f[0], f[0], f[0], f[0], f[0]};
                const Float8 fb = {f[1], f[1], f[1], f[1], f[1], f[1], f[1], f[1]};
#pragma GCC unroll 4
                for (int k = 0; k < kV; ++k) {
                    Float8 x;
                    std::memcpy(&x, t + 8 * k, sizeof x);
                    a[k] += fa * x;
                    b[k] += fb * x;
                }
            }
#pragma GCC unroll 4
            for (int k = 0; k < kV; ++k) {
                std::memcpy(sa + 8 * k, &a[k], sizeof a[k]);
                std::memcpy(sa + w + 8 * k, &b[k], sizeof b[k]);
            }
        }
        if (c < c1) {
            float* sa = sum + (c - c0) * w + v0;
            Float8 a[kV];
#pragma GCC unroll 4
            for (int k = 0; k < kV; ++k) std::memcpy(&a[k], sa + 8 * k, sizeof a[k]);
            const float* f = F + static_cast<size_t>(n0) * columns + c;
            const float* t = tmp + static_cast<size_t>(n0) * w + v0;
            for (int n = n0; n < n1; ++n, f += columns, t += w) {
                const Float8 fa = {f[0], f[0], f[0], f[0], f[0], f[0], f[0], f[0]};
#pragma GCC unroll 4
                for (int k = 0; k < kV; ++k) {
                    Float8 x;
                    std::memcpy(&x, t + 8 * k, sizeof x);
                    a[k] += fa * x;
                }
            }
#pragma GCC unroll 4
            for (int k = 0; k < kV; ++k) std::memcpy(sa + 8 * k, &a[k], sizeof a[k]);
        }
    }
}

// sum(c - c0, .) = sum over the rows n of F(n, c) tmp(n, .), for the
// columns c0 .. c1 - 1 of the ns rows of F (width-wide rows of tmp and sum,
// sum zero on entry), each sum taken over n in ascending order.
template <int kDummy>
__attribute__((always_inline)) inline void ColumnSumsImpl(const float* F, size_t columns, int ns,
                                                          const float* tmp, int width, size_t c0,
                                                          size_t c1, float* sum) {
    const size_t w = static_cast<size_t>(width);
    for (size_t v0 = 0; v0 < w; v0 += 32) {
        switch ((w - v0) >= 32 ? 4 : (w - v0) / 8) {
        case 4:
            ColumnBlock<4>(F, columns, ns, tmp, w, v0, c0, c1, sum);
            break;
        case 3:
            ColumnBlock<3>(F, columns, ns, tmp, w, v0, c0, c1, sum);
            break;
        case 2:
            ColumnBlock<2>(F, columns, ns, tmp, w, v0, c0, c1, sum);
            break;
        default:
            ColumnBlock<1>(F, columns, ns, tmp, w, v0, c0, c1, sum);
            break;
        }
    }
}

void ColumnSumsPlain(const float* F, size_t columns, int ns, const float* tmp, int width, size_t c0,
                     size_t c1, float* sum) {
    ColumnSumsImpl<0>(F, columns, ns, tmp, width, c0, c1, sum);
}

#if defined(__x86_64__)
__attribute__((target("avx"))) void ColumnSumsAvx(const float* F, size_t columns, int ns,
                                                  const float* tmp, int width, size_t c0, size_t c1,
                                                  float* sum) {
    ColumnSumsImpl<1>(F, columns, ns, tmp, width, c0, c1, sum);
}
#endif

void ColumnSums(const float* F, size_t columns, int ns, const float* tmp, int width, size_t c0,
                size_t c1, float* sum) {
#if defined(__x86_64__)
    static const bool avx = __builtin_cpu_supports("avx");
    if (avx) return ColumnSumsAvx(F, columns, ns, tmp, width, c0, c1, sum);
#endif
    ColumnSumsPlain(F, columns, ns, tmp, width, c0, c1, sum);
}

// exp(-3 acos(x)) for x in [-1, 1], eight at a time: acos from the arc sine
// series of each third of the range, exp by powers of two and a series on
// the remainder; within a few units of the last place of float.
#if defined(__x86_64__)
typedef int Int8 __attribute__((vector_size(32)));

__attribute__((target("avx2,fma"), always_inline)) inline Float8 PeakOf(Float8 x) {
    const Float8 one = {1, 1, 1, 1, 1, 1, 1, 1}, half = one * 0.5f;
    x = x > one ? one : x;
    x = x < -one ? -one : x;
    const Float8 a = x < 0 ? -x : x;
    const Int8 big = a > half;
    // asin(y) = y + y z P(z), z = y^2, |y| <= 0.5
    const Float8 zb = (one - a) * 0.5f;
    Float8 y = big ? Float8{0, 0, 0, 0, 0, 0, 0, 0} : x;
    Float8 z = big ? zb : x * x;
    const Float8 sq = __builtin_ia32_sqrtps256(zb);
    y = big ? sq : y;
    Float8 p = z * 4.2163199048e-2f + 2.4181311049e-2f;
    p = p * z + 4.5470025998e-2f;
    p = p * z + 7.4953002686e-2f;
    p = p * z + 1.6666752422e-1f;
    const Float8 as = y + y * z * p;
    const float half_pi = 1.57079632679f, pi = 3.14159265359f;
    // |x| <= 0.5: pi/2 - asin(x); x > 0.5: 2 asin(sqrt((1 - x) / 2));
    // x < -0.5: pi - 2 asin(sqrt((1 + x) / 2)).
    Float8 g = half_pi - as;
    g = (big & (x > 0)) ? 2.0f * as : g;
    g = (big & (x < 0)) ? pi - 2.0f * as : g;
    // exp(-3 g)
    const Float8 e = -3.0f * g;
    const Float8 nf = __builtin_ia32_roundps256(e * 1.44269504089f, 0x08);
    Float8 r = e - nf * 0.693359375f;
    r = r + nf * 2.12194440e-4f;
    Float8 q = r * 1.9875691500e-4f + 1.3981999507e-3f;
    q = q * r + 8.3334519073e-3f;
    q = q * r + 4.1665795894e-2f;
    q = q * r + 1.6666665459e-1f;
    q = q * r + 5.0000001201e-1f;
    q = q * r * r + r + 1.0f;
    const Int8 n = __builtin_convertvector(nf, Int8);
    const Int8 bits = (n + 127) << 23;
    Float8 scale;
    std::memcpy(&scale, &bits, sizeof scale);
    return q * scale;
}

__attribute__((target("avx2,fma"))) float PeakSumAvx2(const float* cg, const float* dx,
                                                      const float* dy, const float* dz, size_t n,
                                                      const Vec3& S) {
    Float8 acc = {0, 0, 0, 0, 0, 0, 0, 0};
    size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        Float8 c, x, y, z;
        std::memcpy(&c, cg + i, sizeof c);
        std::memcpy(&x, dx + i, sizeof x);
        std::memcpy(&y, dy + i, sizeof y);
        std::memcpy(&z, dz + i, sizeof z);
        acc += c * PeakOf(x * S.x + y * S.y + z * S.z);
    }
    if (i < n) {
        Float8 c = {0, 0, 0, 0, 0, 0, 0, 0}, d = c;
        for (size_t k = 0; i + k < n; ++k) {
            c[k] = cg[i + k];
            d[k] = dx[i + k] * S.x + dy[i + k] * S.y + dz[i + k] * S.z;
        }
        acc += c * PeakOf(d);
    }
    return ((acc[0] + acc[1]) + (acc[2] + acc[3])) + ((acc[4] + acc[5]) + (acc[6] + acc[7]));
}
#endif

float PeakSumPlain(const float* cg, const float* dx, const float* dy, const float* dz, size_t n,
                   const Vec3& S) {
    float sum = 0.0f;
    for (size_t i = 0; i < n; ++i) {
        const float c = std::clamp(dx[i] * S.x + dy[i] * S.y + dz[i] * S.z, -1.0f, 1.0f);
        sum += cg[i] * std::exp(-3.0f * std::acos(c));
    }
    return sum;
}

// Sum over sky pairs of cg exp(-3 gamma), gamma the angle between the pair's
// direction and the sun.
float PeakSum(const float* cg, const float* dx, const float* dy, const float* dz, size_t n,
              const Vec3& S) {
#if defined(__x86_64__)
    static const bool avx2 = __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma");
    if (avx2) return PeakSumAvx2(cg, dx, dy, dz, n, S);
#endif
    return PeakSumPlain(cg, dx, dy, dz, n, S);
}

// Entries (k, value) of one term over the receiving nodes.
using TermList = std::vector<std::pair<uint32_t, float>>;

}  // namespace

std::shared_ptr<const ComposedDirect> ComposeDirect(const ModelState& m,
                                                    const std::vector<DirectBlock>& blocks,
                                                    const WorkSurfaceMap& map) {
    auto cd = std::make_shared<ComposedDirect>();
    ComposedDirect& d = *cd;
    d.width = (map.outputs + 7) / 8 * 8;
    const size_t w = static_cast<size_t>(d.width);
    int t = 0;
    d.t_ground = t++;
    d.t_miss = t;
    t += kMaxEnclosures;  // t_miss + e - 1 for e = 1..4
    d.t_c0 = t++;
    d.t_c1 = t++;
    d.t_clear = t++;
    d.t_mom = t;
    t += 6;
    d.t_lum.Fill(-1);
    d.t_grid.Fill(-1);
    for (int e = 1; e <= m.N_ENCLOSURES + 1; ++e)
        for (int s = 1; s <= m.ENCL_COUNT(e); ++s) d.t_lum(e, s) = t++;
    for (int e = 2; e <= m.N_ENCLOSURES + 1; ++e)
        for (int s = 1; s <= m.ENCL_COUNT(e); ++s) {
            d.t_grid(e, s) = t;
            t += kSunGrid * kSunGrid;
        }
    d.t_oh = t;
    t += m.N_OH;
    d.terms = t;

    d.k_first.assign(static_cast<size_t>(m.N_ROOM_SURF) + 1, -1);
    int K = 0;
    for (const DirectBlock& b : blocks) {
        if (b.s <= m.N_WINDOWS || d.k_first[static_cast<size_t>(b.s)] >= 0) continue;
        d.k_first[static_cast<size_t>(b.s)] = K;
        K += m.N_NODES(b.s);
    }
    const float inv_pi = 1.0f / m.PI;
    d.Bp.assign(static_cast<size_t>(K) * w, 0.0f);
    for (int s = m.N_WINDOWS + 1; s <= m.N_ROOM_SURF; ++s) {
        const int k0 = d.k_first[static_cast<size_t>(s)];
        if (k0 < 0) continue;
        const float f = m.SURF_REFL(1, s) * inv_pi;
        for (int n = 0; n < m.N_NODES(s); ++n) {
            float* bp = d.Bp.data() + static_cast<size_t>(k0 + n) * w;
            if (s <= m.N_INDOOR) {
                const size_t i = static_cast<size_t>(map.input_first[static_cast<size_t>(s)] + n);
                for (int o = 0; o < map.outputs; ++o) bp[o] = map.At(o, static_cast<int>(i)) * f;
            } else {
                bp[map.output_first[static_cast<size_t>(s - m.N_INDOOR)] + n] = f;
            }
        }
    }

    // Each node's terms, summed over its pairs with every window: the
    // surfaces in parallel, then their entries taken in order of k.
    std::vector<std::vector<const DirectBlock*>> by_surface(static_cast<size_t>(m.N_ROOM_SURF) + 1);
    for (const DirectBlock& b : blocks)
        if (b.s > m.N_WINDOWS) by_surface[static_cast<size_t>(b.s)].push_back(&b);
    struct Entry {
        uint32_t term, k;
        float v;
    };
    struct ChunkTerms {
        std::vector<Entry> entries;
        std::vector<uint32_t> sky_count;  // per node
        std::vector<float> cg, dx, dy, dz;
    };
    // The receiving nodes k in order: surface and node.
    std::vector<std::pair<int, int>> nodes;
    nodes.reserve(static_cast<size_t>(K));
    for (int s = m.N_WINDOWS + 1; s <= m.N_ROOM_SURF; ++s)
        if (d.k_first[static_cast<size_t>(s)] >= 0)
            for (int n = 0; n < m.N_NODES(s); ++n) nodes.emplace_back(s, n);
    constexpr size_t kChunkNodes = 32;
    const size_t chunks = (nodes.size() + kChunkNodes - 1) / kChunkNodes;
    std::vector<ChunkTerms> parts(chunks);
    const int workers = WorkersFor(chunks);
    std::vector<std::vector<float>> scratches(static_cast<size_t>(workers));
    ParallelForEach(chunks, workers, [&](size_t chunk, int worker) {
        std::vector<float>& scratch = scratches[static_cast<size_t>(worker)];
        scratch.resize(static_cast<size_t>(d.terms), 0.0f);
        std::vector<int> touched;
        ChunkTerms& out = parts[chunk];
        auto add = [&](int term, float v) {
            if (v == 0.0f || term < 0) return;
            if (scratch[static_cast<size_t>(term)] == 0.0f) touched.push_back(term);
            scratch[static_cast<size_t>(term)] += v;
            if (scratch[static_cast<size_t>(term)] == 0.0f)
                scratch[static_cast<size_t>(term)] = 1e-38f;
        };
        const size_t i0 = chunk * kChunkNodes, i1 = std::min(nodes.size(), i0 + kChunkNodes);
        for (size_t i = i0; i < i1; ++i) {
            const int s = nodes[i].first, n = nodes[i].second;
            const uint32_t k = static_cast<uint32_t>(d.k_first[static_cast<size_t>(s)] + n);
            const size_t sky_before = out.cg.size();
            for (const DirectBlock* b : by_surface[static_cast<size_t>(s)]) {
                const int e = m.WIN_ENCL(b->w);
                const DirectNode& a = b->node[static_cast<size_t>(n)];
                add(d.t_ground, a.ground);
                if (e > 0) add(d.t_miss + e - 1, a.miss);
                add(d.t_c0, a.sky0);
                add(d.t_c1, a.sky1);
                add(d.t_clear, a.clear0);
                for (int j = 0; j < 6; ++j) add(d.t_mom + j, a.mom[j]);
                for (uint32_t q = b->surf_start[static_cast<size_t>(n)];
                     q < b->surf_start[static_cast<size_t>(n) + 1]; ++q) {
                    const DirectSurface& p = b->surf[q];
                    add(d.t_lum(e, p.seen), p.c);
                    const int g = d.t_grid(e, p.seen);
                    if (g < 0) continue;
                    const int ga = (p.ia - 1) * kSunGrid + (p.ib - 1);
                    add(g + ga, p.c * (1.0f - p.fa) * (1.0f - p.fb));
                    add(g + ga + kSunGrid, p.c * p.fa * (1.0f - p.fb));
                    add(g + ga + 1, p.c * (1.0f - p.fa) * p.fb);
                    add(g + ga + kSunGrid + 1, p.c * p.fa * p.fb);
                }
                for (uint32_t q = b->oh_start[static_cast<size_t>(n)];
                     q < b->oh_start[static_cast<size_t>(n) + 1]; ++q)
                    add(d.t_oh + b->oh[q].surface - 1, b->oh[q].c);
                for (uint32_t q = b->sky_start[static_cast<size_t>(n)];
                     q < b->sky_start[static_cast<size_t>(n) + 1]; ++q) {
                    out.cg.push_back(b->sky[q].cg);
                    out.dx.push_back(b->sky[q].d.x);
                    out.dy.push_back(b->sky[q].d.y);
                    out.dz.push_back(b->sky[q].d.z);
                }
            }
            out.sky_count.push_back(static_cast<uint32_t>(out.cg.size() - sky_before));
            for (int term : touched) {
                out.entries.push_back(
                    Entry{static_cast<uint32_t>(term), k, scratch[static_cast<size_t>(term)]});
                scratch[static_cast<size_t>(term)] = 0.0f;
            }
            touched.clear();
        }
    });
    // The chunks' sky pairs one after the other, and each term's entries
    // in order of k.
    std::vector<size_t> sky_at(chunks + 1, 0);
    std::vector<size_t> per_term(static_cast<size_t>(d.terms), 0);
    for (size_t chunk = 0; chunk < chunks; ++chunk) {
        sky_at[chunk + 1] = sky_at[chunk] + parts[chunk].cg.size();
        for (const Entry& e : parts[chunk].entries) ++per_term[e.term];
    }
    std::vector<TermList> lists(static_cast<size_t>(d.terms));
    for (size_t term = 0; term < lists.size(); ++term) lists[term].reserve(per_term[term]);
    d.sky_start.assign(static_cast<size_t>(K) + 1, 0);
    d.cg.resize(sky_at[chunks]);
    d.dx.resize(sky_at[chunks]);
    d.dy.resize(sky_at[chunks]);
    d.dz.resize(sky_at[chunks]);
    ParallelFor(chunks, 1, [&](size_t b, size_t e) {
        for (size_t chunk = b; chunk < e; ++chunk) {
            const ChunkTerms& p = parts[chunk];
            size_t at = sky_at[chunk];
            for (size_t j = 0; j < p.sky_count.size(); ++j) {
                const std::pair<int, int>& node = nodes[chunk * kChunkNodes + j];
                d.sky_start[static_cast<size_t>(d.k_first[static_cast<size_t>(node.first)] +
                                                node.second)] = static_cast<uint32_t>(at);
                at += p.sky_count[j];
            }
            const auto to = static_cast<std::ptrdiff_t>(sky_at[chunk]);
            std::copy(p.cg.begin(), p.cg.end(), d.cg.begin() + to);
            std::copy(p.dx.begin(), p.dx.end(), d.dx.begin() + to);
            std::copy(p.dy.begin(), p.dy.end(), d.dy.begin() + to);
            std::copy(p.dz.begin(), p.dz.end(), d.dz.begin() + to);
        }
    });
    for (const ChunkTerms& p : parts)
        for (const Entry& e : p.entries) lists[e.term].emplace_back(e.k, e.v);
    d.sky_start[static_cast<size_t>(K)] = static_cast<uint32_t>(sky_at[chunks]);
    d.C.assign(static_cast<size_t>(d.terms) * w, 0.0f);
    ParallelFor(lists.size(), 1, [&](size_t b, size_t e) {
        for (size_t term = b; term < e; ++term)
            for (const auto& [k, v] : lists[term])
                AddScaled(d.C.data() + term * w, d.Bp.data() + static_cast<size_t>(k) * w, v,
                          d.width);
    });
    return cd;
}

namespace {

// The step's value of each term of the composed direct component.
std::vector<float> StepTerms(const ModelState& m, const ComposedDirect& d, const StepSky& k) {
    std::vector<float> v(static_cast<size_t>(d.terms), 0.0f);
    auto at = [&](int term) -> float& { return v[static_cast<size_t>(term)]; };
    at(d.t_ground) = k.ground;
    for (int e = 1; e <= kMaxEnclosures; ++e) at(d.t_miss + e - 1) = m.OUT_LUM(e, 1);
    if (!k.clear) {
        at(d.t_c0) = k.c0 * k.lz;
        at(d.t_c1) = k.c1 * k.lz;
    } else {
        const Vec3& S = k.sun;
        const float c = k.clear_scale;
        at(d.t_clear) = 0.91f * c;
        at(d.t_mom + 0) = 0.45f * c * S.x * S.x;
        at(d.t_mom + 1) = 0.45f * c * 2.0f * S.x * S.y;
        at(d.t_mom + 2) = 0.45f * c * 2.0f * S.x * S.z;
        at(d.t_mom + 3) = 0.45f * c * S.y * S.y;
        at(d.t_mom + 4) = 0.45f * c * 2.0f * S.y * S.z;
        at(d.t_mom + 5) = 0.45f * c * S.z * S.z;
    }
    for (int e = 1; e <= m.N_ENCLOSURES + 1; ++e)
        for (int t = 1; t <= m.ENCL_COUNT(e); ++t) {
            float L = m.OUT_LUM(e, t);
            const int g = d.t_grid(e, t);
            if (k.patches && g >= 0 && m.OUT_SUNLIT(e, t)) {
                // shade + z (full - shade), z interpolated between the flags.
                const float sun = m.OUT_SUN(e, t);
                const int c = OutsideSurfaceNumber(m, e, t);
                L -= sun;
                const float full = (1.0f + m.OUT_SUN_RATIO(c)) * sun;
                for (int a = 1; a <= kSunGrid; ++a)
                    for (int b = 1; b <= kSunGrid; ++b)
                        if (m.OUT_SUN_GRID(c, a, b)) at(g + (a - 1) * kSunGrid + (b - 1)) = full;
            }
            at(d.t_lum(e, t)) = L;
        }
    for (int c = 1; c <= m.N_OH; ++c) at(d.t_oh + c - 1) = m.OUT_LUM(m.OH_ENCL, c);
    return v;
}

// Sum over the receiving nodes of their clear-sky peak times their share of
// each output, for the sun direction S (kept for later steps with the same sun).
const std::vector<float>& PeakShares(const ComposedDirect& d, const Vec3& S) {
    std::array<uint32_t, 3> key;
    std::memcpy(&key[0], &S.x, 4);
    std::memcpy(&key[1], &S.y, 4);
    std::memcpy(&key[2], &S.z, 4);
    {
        std::lock_guard<std::mutex> lock(d.peak_mutex);
        auto it = d.peaks.find(key);
        if (it != d.peaks.end()) return it->second;
    }
    std::vector<float> P(static_cast<size_t>(d.width), 0.0f);
    const size_t K = d.sky_start.size() - 1;
    for (size_t k = 0; k < K; ++k) {
        const size_t b = d.sky_start[k], n = d.sky_start[k + 1] - b;
        if (n == 0) continue;
        const float peak =
            PeakSum(d.cg.data() + b, d.dx.data() + b, d.dy.data() + b, d.dz.data() + b, n, S);
        AddScaled(P.data(), d.Bp.data() + k * static_cast<size_t>(d.width), peak, d.width);
    }
    std::lock_guard<std::mutex> lock(d.peak_mutex);
    return d.peaks.emplace(key, std::move(P)).first->second;
}

}  // namespace

bool WorkSurfaceMapAllowed(const ModelState& m) {
    return m.REPORT_FLAG <= 0 && !m.RADIANCE_EXPORT && m.N_LUM_GROUPS == 0;
}

WorkSurfaceMap BuildWorkSurfaceMap(const ModelState& m, const FormFactorCache& factors,
                                   const std::vector<FactorRows>& work) {
    WorkSurfaceMap map;
    map.input_first.assign(static_cast<size_t>(m.N_INDOOR) + 2, 0);
    for (int s = 1; s <= m.N_INDOOR; ++s) {
        map.input_first[static_cast<size_t>(s)] = map.inputs;
        map.inputs += m.N_NODES(s);
    }
    map.input_first[static_cast<size_t>(m.N_INDOOR) + 1] = map.inputs;
    map.output_first.assign(static_cast<size_t>(kMaxWorkSurfaces) + 2, 0);
    for (int j = 1; j <= m.N_WORK_SURFACES; ++j) {
        map.output_first[static_cast<size_t>(j)] = map.outputs;
        map.outputs += m.N_NODES(m.N_INDOOR + j);
    }
    map.output_first[static_cast<size_t>(m.N_WORK_SURFACES) + 1] = map.outputs;
    const int width = (map.outputs + 7) / 8 * 8;
    const size_t inputs = static_cast<size_t>(map.inputs);
    const size_t w = static_cast<size_t>(width);
    auto first = [&](int s) {
        return static_cast<size_t>(map.input_first[static_cast<size_t>(s)]);
    };

    // G(i, o): what input node i's value after the sweeps gives output o;
    // acc(i, o): what its first-order value gives directly. Going back
    // through the sweeps, each receiver's update x_s = R x + b_s hands its
    // G rows to acc (through b_s) and, through R, to its senders.
    std::vector<float> G(inputs * w, 0.0f), acc(inputs * w, 0.0f);
    const float inv_pi = 1.0f / m.PI;
    for (const FactorRows& blk : work) {
        const int j = blk.s - m.N_INDOOR;
        const int o0 = map.output_first[static_cast<size_t>(j)];
        for (int n = 0; n < m.N_NODES(blk.s); ++n) {
            const float* row =
                blk.F.data() + static_cast<size_t>(n) * static_cast<size_t>(blk.columns);
            for (size_t k = 0; k < blk.senders.size(); ++k) {
                const int t = blk.senders[k];
                for (int mm = 0; mm < m.N_NODES(t); ++mm)
                    G[(first(t) + static_cast<size_t>(mm)) * w + static_cast<size_t>(o0 + n)] =
                        row[blk.offset[k] + mm] * inv_pi;
            }
        }
    }
    std::vector<float> tmp;
    for (int it = m.ITERATIONS; it >= 1; --it) {
        for (auto rec = factors.receivers.rbegin(); rec != factors.receivers.rend(); ++rec) {
            const int s = rec->s;
            const int ns = m.N_NODES(s);
            if (ns == 0) continue;
            const size_t rows = first(s);
            tmp.assign(
                G.begin() + static_cast<std::ptrdiff_t>(rows * w),
                G.begin() + static_cast<std::ptrdiff_t>((rows + static_cast<size_t>(ns)) * w));
            for (size_t k = 0; k < tmp.size(); ++k) {
                acc[rows * w + k] += tmp[k];
                G[rows * w + k] = 0.0f;
            }
            if (rec->columns == 0) continue;
            const float coef = m.SURF_REFL(1, s) * inv_pi;
            // Sender nodes of each column of the rows.
            std::vector<size_t> node(static_cast<size_t>(rec->columns));
            for (size_t k = 0; k < rec->senders.size(); ++k)
                for (int mm = 0; mm < m.N_NODES(rec->senders[k]); ++mm)
                    node[static_cast<size_t>(rec->offset[k] + mm)] =
                        first(rec->senders[k]) + static_cast<size_t>(mm);
            std::vector<float> held;
            const float* F = factors.Rows(*rec, 0, ns, held);
            constexpr size_t kChunk = 32;
            const size_t chunks = (static_cast<size_t>(rec->columns) + kChunk - 1) / kChunk;
            ParallelFor(
                chunks, GrainFor(kChunk * static_cast<size_t>(ns) * w), [&](size_t b, size_t e) {
                    std::vector<float> sum(kChunk * w);
                    for (size_t ch = b; ch < e; ++ch) {
                        const size_t c0 = ch * kChunk;
                        const size_t c1 = std::min(c0 + kChunk, static_cast<size_t>(rec->columns));
                        std::fill(sum.begin(), sum.end(), 0.0f);
                        ColumnSums(F, static_cast<size_t>(rec->columns), ns, tmp.data(), width, c0,
                                   c1, sum.data());
                        for (size_t c = c0; c < c1; ++c)
                            AddScaled(G.data() + node[c] * w, sum.data() + (c - c0) * w, coef,
                                      width);
                    }
                });
        }
    }
    map.width = width;
    for (size_t k = 0; k < acc.size(); ++k) acc[k] += G[k];
    map.A = std::move(acc);
    return map;
}

void PrepareWorkSurfaceMap(const ModelState& m, RunContext& run, size_t day_steps) {
    if (!WorkSurfaceMapAllowed(m) || !run.FORM_FACTORS) return;
    DaylightGeometryCache& cache = DaylightCache(run);
    if (cache.map || !cache.work_ready) return;
    size_t outputs = 0;
    for (int j = 1; j <= m.N_WORK_SURFACES; ++j)
        outputs += static_cast<size_t>(m.N_NODES(m.N_INDOOR + j));
    // Building the map costs about as much as sweeping for one step per output.
    if (outputs == 0 || day_steps <= outputs) return;
    cache.map = std::make_shared<const WorkSurfaceMap>(
        BuildWorkSurfaceMap(m, *run.FORM_FACTORS, cache.work));
    if (m.N_WINDOWS >= 1 && cache.direct_ready)
        cache.composed = ComposeDirect(m, cache.direct, *cache.map);
}

const ComposedDirect* ComposedDirectInUse(const ModelState& m, const RunContext& run) {
    if (!WorkSurfaceMapAllowed(m) || !run.DAYLIGHT_CACHE || !run.DAYLIGHT_CACHE->map)
        return nullptr;
    return run.DAYLIGHT_CACHE->composed.get();
}

const WorkSurfaceMap* WorkSurfaceMapInUse(const ModelState& m, const RunContext& run) {
    if (!WorkSurfaceMapAllowed(m) || !run.DAYLIGHT_CACHE) return nullptr;
    return run.DAYLIGHT_CACHE->map.get();
}

void ApplyWorkSurfaceMap(ModelState& m, const WorkSurfaceMap& map, const ComposedDirect* direct,
                         const std::vector<DirectBlock>* blocks) {
    // y(o): the reflected light of output o, from the first-order values of
    // the indoor nodes (zero for most of them: no sun) and the composed terms.
    std::vector<float> y(static_cast<size_t>(map.width), 0.0f);
    for (int s = 1; s <= m.N_INDOOR; ++s) {
        const int i0 = map.input_first[static_cast<size_t>(s)];
        for (int n = 1; n <= m.N_NODES(s); ++n) {
            const float v = m.DAY_NODE(s, n);
            if (v != 0.0f)
                AddScaled(
                    y.data(),
                    map.A.data() + static_cast<size_t>(i0 + n - 1) * static_cast<size_t>(map.width),
                    v, map.width);
        }
    }
    if (direct != nullptr) {
        const StepSky k = SkyOfStep(m);
        const std::vector<float> v = StepTerms(m, *direct, k);
        const size_t w = static_cast<size_t>(direct->width);
        for (size_t t = 0; t < v.size(); ++t)
            if (v[t] != 0.0f) AddScaled(y.data(), direct->C.data() + t * w, v[t], direct->width);
        if (k.clear) {
            const std::vector<float>& P = PeakShares(*direct, k.sun);
            AddScaled(y.data(), P.data(), 10.0f * k.clear_scale, direct->width);
        }
        // Windows whose nodes send light of their own this step.
        for (const DirectBlock& blk : *blocks) {
            if (blk.s <= m.N_WINDOWS) continue;
            const float* window_day = m.DAY_NODE.Row(blk.w);
            bool lit = false;
            for (int n = 1; n <= m.N_NODES(blk.w) && !lit; ++n) lit = window_day[n] != 0.0f;
            if (!lit) continue;
            const int k0 = direct->k_first[static_cast<size_t>(blk.s)];
            for (int n = 0; n < m.N_NODES(blk.s); ++n) {
                float T = 0.0f;
                for (uint32_t i = blk.src_start[static_cast<size_t>(n)];
                     i < blk.src_start[static_cast<size_t>(n) + 1]; ++i)
                    T += blk.src[i].weight * window_day[blk.src[i].m];
                if (T != 0.0f)
                    AddScaled(y.data(), direct->Bp.data() + static_cast<size_t>(k0 + n) * w, T,
                              direct->width);
            }
        }
    }
    for (int j = 1; j <= m.N_WORK_SURFACES; ++j) {
        const int ws = m.N_INDOOR + j;
        const int o0 = map.output_first[static_cast<size_t>(j)];
        for (int n = 1; n <= m.N_NODES(ws); ++n)
            m.DAY_TOTAL(ws, n) = y[static_cast<size_t>(o0 + n - 1)] + m.DAY_NODE(ws, n);
    }
}

}  // namespace mv::kelvo
