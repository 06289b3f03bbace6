#include "calc/work_surface_map.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "calc/parallel.h"

namespace mv::kelvo {

namespace {

typedef float Float8 __attribute__((vector_size(32)));

// sum[0..width) += f * row[0..width), width a multiple of 8.
template <int kDummy>
inline void AddScaledImpl(float* sum, const float* row, float f, int width) {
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
            constexpr size_t kChunk = 32;
            const size_t chunks = (static_cast<size_t>(rec->columns) + kChunk - 1) / kChunk;
            ParallelFor(
                chunks, GrainFor(kChunk * static_cast<size_t>(ns) * w), [&](size_t b, size_t e) {
                    std::vector<float> sum(kChunk * w);
                    for (size_t ch = b; ch < e; ++ch) {
                        const size_t c0 = ch * kChunk;
                        const size_t c1 = std::min(c0 + kChunk, static_cast<size_t>(rec->columns));
                        std::fill(sum.begin(), sum.end(), 0.0f);
                        for (int n = 0; n < ns; ++n) {
                            const float* F = rec->F.data() + static_cast<size_t>(n) *
                                                                 static_cast<size_t>(rec->columns);
                            const float* t = tmp.data() + static_cast<size_t>(n) * w;
                            for (size_t c = c0; c < c1; ++c)
                                if (F[c] != 0.0f)
                                    AddScaled(sum.data() + (c - c0) * w, t, F[c], width);
                        }
                        for (size_t c = c0; c < c1; ++c)
                            AddScaled(G.data() + node[c] * w, sum.data() + (c - c0) * w, coef,
                                      width);
                    }
                });
        }
    }
    map.A.assign(static_cast<size_t>(map.outputs) * inputs, 0.0f);
    for (size_t i = 0; i < inputs; ++i)
        for (int o = 0; o < map.outputs; ++o)
            map.A[static_cast<size_t>(o) * inputs + i] =
                acc[i * w + static_cast<size_t>(o)] + G[i * w + static_cast<size_t>(o)];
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
}

const WorkSurfaceMap* WorkSurfaceMapInUse(const ModelState& m, const RunContext& run) {
    if (!WorkSurfaceMapAllowed(m) || !run.DAYLIGHT_CACHE) return nullptr;
    return run.DAYLIGHT_CACHE->map.get();
}

void ApplyWorkSurfaceMap(ModelState& m, const WorkSurfaceMap& map) {
    std::vector<float> b(static_cast<size_t>(map.inputs));
    for (int s = 1; s <= m.N_INDOOR; ++s)
        std::copy(m.DAY_NODE.Row(s) + 1, m.DAY_NODE.Row(s) + 1 + m.N_NODES(s),
                  b.begin() + map.input_first[static_cast<size_t>(s)]);
    for (int j = 1; j <= m.N_WORK_SURFACES; ++j) {
        const int ws = m.N_INDOOR + j;
        const int o0 = map.output_first[static_cast<size_t>(j)];
        for (int n = 1; n <= m.N_NODES(ws); ++n) {
            const float* a =
                map.A.data() + static_cast<size_t>(o0 + n - 1) * static_cast<size_t>(map.inputs);
            double sum = 0.0;
            for (int i = 0; i < map.inputs; ++i)
                sum += static_cast<double>(a[i]) * static_cast<double>(b[static_cast<size_t>(i)]);
            m.DAY_TOTAL(ws, n) = static_cast<float>(sum) + m.DAY_NODE(ws, n);
        }
    }
}

}  // namespace mv::kelvo
