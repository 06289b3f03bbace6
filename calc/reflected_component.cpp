// Inter-reflected component: Gauss-Seidel sweeps of the first-order light
// between the nodes of the indoor surfaces, with node-to-node form factors
// computed once per run (and written to the scratch file KVRUNQ12.TMP).
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <thread>
#include <vector>

#include "calc/daylight_cache.h"
#include "calc/daylight_geometry.h"
#include "calc/memory_budget.h"
#include "calc/model_state.h"
#include "calc/modules.h"
#include "calc/parallel.h"
#include "calc/stop.h"
#include "calc/work_surface_map.h"

namespace mv::kelvo {

namespace {

const char kScratchFile[] = "KVRUNQ12.TMP";
// Factor rows read back from the scratch file at a time (bytes).
constexpr size_t kStreamBlockBytes = size_t{4} << 20;

typedef float Float8 __attribute__((vector_size(32)));

// The factors of FactorRow where nothing stands between s and t, eight
// nodes at a time with the same operations in the same order. The
// truncations take values in (0, 2): a / (1 + r2) lies within +-1/2.
template <int kDummy>
__attribute__((always_inline)) inline void OpenRowImpl(const Vec3& ws, const Vec3& wt,
                                                       const Vec3& P, const Vec3* xyz,
                                                       const float* area, int n, float* row) {
    const Float8 zero = {0, 0, 0, 0, 0, 0, 0, 0}, one = zero + 1.0f;
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        Float8 dx, dy, dz, ar;
        for (int k = 0; k < 8; ++k) {
            dx[k] = xyz[i + k].x - P.x;
            dy[k] = xyz[i + k].y - P.y;
            dz[k] = xyz[i + k].z - P.z;
        }
        __builtin_memcpy(&ar, area + i, sizeof ar);
        const Float8 a = dx * ws.x + dy * ws.y + dz * ws.z;
        const Float8 b = -(dx * wt.x + dy * wt.y + dz * wt.z);
        const Float8 r2 = dx * dx + dy * dy + dz * dz;
        const Float8 q = 1.0f + r2;
        const Float8 k1 = (1.0f + a / q) >= one ? one : zero;
        const Float8 k2 = (1.0f + b / q) >= one ? one : zero;
        Float8 F = a * b / (r2 * r2) * ar * k1 * k2;
        F = F / (1.0f + 0.6f * F * F);
        F = r2 <= zero ? zero : F;
        __builtin_memcpy(row + i, &F, sizeof F);
    }
    for (; i < n; ++i) {
        const Vec3 D = xyz[i] - P;
        const float a = Dot(D, ws);
        const float b = -Dot(D, wt);
        const float r2 = Dot(D, D);
        if (r2 <= 0.0f) {
            row[i] = 0.0f;
            continue;
        }
        const float k1 = std::trunc(1.0f + a / (1.0f + r2));
        const float k2 = std::trunc(1.0f + b / (1.0f + r2));
        float F = a * b / (r2 * r2) * area[i] * k1 * k2;
        row[i] = F / (1.0f + 0.6f * F * F);
    }
}

void OpenRowPlain(const Vec3& ws, const Vec3& wt, const Vec3& P, const Vec3* xyz, const float* area,
                  int n, float* row) {
    OpenRowImpl<0>(ws, wt, P, xyz, area, n, row);
}

#if defined(__x86_64__)
__attribute__((target("avx"))) void OpenRowAvx(const Vec3& ws, const Vec3& wt, const Vec3& P,
                                               const Vec3* xyz, const float* area, int n,
                                               float* row) {
    OpenRowImpl<1>(ws, wt, P, xyz, area, n, row);
}
#endif

void OpenRow(const Vec3& ws, const Vec3& wt, const Vec3& P, const Vec3* xyz, const float* area,
             int n, float* row) {
#if defined(__x86_64__)
    static const bool avx = __builtin_cpu_supports("avx");
    if (avx) return OpenRowAvx(ws, wt, P, xyz, area, n, row);
#endif
    OpenRowPlain(ws, wt, P, xyz, area, n, row);
}

// Form factors from the nodes of t to node P of s (one row block).
void FactorRow(const ModelState& m, int s, int t, const Vec3& P, float* row) {
    const SurfGeom& gs = m.SURF_GEOM(1, s);
    const SurfGeom& gt = m.SURF_GEOM(1, t);
    bool warned = false;
    const bool listed = m.N_OBST(1, s, t) > 0;
    if (!listed && m.N_NODES(t) > 0) {
        OpenRow(gs.W, gt.W, P, &m.NODE_XYZ(t, 1), &m.NODE_AREA(t, 1), m.N_NODES(t), row);
        return;
    }
    for (int mm = 1; mm <= m.N_NODES(t); ++mm) {
        const Vec3 D = m.NODE_XYZ(t, mm) - P;
        const float a = Dot(D, gs.W);
        const float b = -Dot(D, gt.W);
        const float r2 = Dot(D, D);
        float tau = 1.0f;
        if ((listed && !PassesObstructions(m, s, t, P, D, &tau)) || r2 <= 0.0f) {
            row[mm - 1] = 0.0f;
            continue;
        }
        const float k1 = std::trunc(1.0f + a / (1.0f + r2));
        const float k2 = std::trunc(1.0f + b / (1.0f + r2));
        float F = a * b / (r2 * r2) * m.NODE_AREA(t, mm) * k1 * k2;
        F = F / (1.0f + 0.6f * F * F);
        if (tau > 1.0f && !warned) {
            std::printf(" TA = %g\n", static_cast<double>(tau));
            warned = true;
        }
        row[mm - 1] = F * tau;
    }
}

// The records of one receiver in the file's order (sending surface, then
// receiving node, then sending node): raw 32-bit floats, nothing else.
bool WriteReceiver(std::FILE* f, const FactorRows& rec, const ModelState& m) {
    std::vector<float> buf;
    const int ns = m.N_NODES(rec.s);
    for (size_t k = 0; k < rec.senders.size(); ++k) {
        const int nt = m.N_NODES(rec.senders[k]);
        buf.clear();
        for (int n = 0; n < ns; ++n) {
            const float* row = rec.F.data() +
                               static_cast<size_t>(n) * static_cast<size_t>(rec.columns) +
                               static_cast<size_t>(rec.offset[k]);
            buf.insert(buf.end(), row, row + nt);
        }
        if (!buf.empty() && std::fwrite(buf.data(), sizeof(float), buf.size(), f) != buf.size())
            return false;
    }
    return true;
}

// The form factors receiver by receiver, each written to the scratch file
// as soon as it is made; those beyond the memory budget (what the daylight
// cache holds already counted) are then dropped and read back when needed.
std::shared_ptr<FormFactorCache> ComputeFactors(const ModelState& m, RunContext& run) {
    auto cache = std::make_shared<FormFactorCache>();
    std::FILE* f = std::fopen(kScratchFile, "wb");
    if (f == nullptr) Stop(kStopScratchOpen);
    std::error_code ec;
    cache->scratch_path = std::filesystem::absolute(kScratchFile, ec).string();
    if (ec) cache->scratch_path = kScratchFile;
    const size_t budget = MemoryBudget();
    const size_t held = run.DAYLIGHT_CACHE ? DaylightCacheBytes(*run.DAYLIGHT_CACHE) : 0;
    uint64_t offset = 0;
    bool ok = true;
    // Each receiver is written while the next is made; its rows beyond the
    // budget are dropped once written.
    cache->receivers.reserve(static_cast<size_t>(m.N_INDOOR));
    struct Writer {
        std::thread thread;
        bool ok = true;
        ~Writer() {
            if (thread.joinable()) thread.join();
        }
    } writer;
    size_t pending = 0;  // receivers written or being written
    auto settle = [&]() {
        if (writer.thread.joinable()) writer.thread.join();
        ok = ok && writer.ok;
        for (; pending < cache->receivers.size(); ++pending) {
            FactorRows& rec = cache->receivers[pending];
            const size_t bytes = rec.F.size() * sizeof(float);
            if (held + cache->bytes_in_memory + bytes <= budget) {
                cache->bytes_in_memory += bytes;
            } else {
                rec.on_disk = true;
                std::vector<float>().swap(rec.F);
                cache->bytes_streamed += bytes;
            }
        }
    };
    for (int s = 1; s <= m.N_INDOOR && ok; ++s) {
        if (!(m.SURF_REFL(1, s) > 0.15f)) continue;
        FactorRows rec = BuildFactorRows(
            m, s, 20, [&](int t, const Vec3& P, float* part) { FactorRow(m, s, t, P, part); });
        settle();
        rec.file_offset = offset;
        offset += rec.F.size() * sizeof(float);
        cache->receivers.push_back(std::move(rec));
        const FactorRows* last = &cache->receivers.back();
        writer.thread =
            std::thread([&writer, f, last, &m] { writer.ok = WriteReceiver(f, *last, m); });
    }
    settle();
    if (std::fclose(f) != 0) ok = false;
    if (!ok) Stop(kStopScratchWrite);
    if (cache->bytes_streamed > 0)
        SHOWSTREAMED(run, cache->bytes_in_memory >> 20, cache->bytes_streamed >> 20);
    return cache;
}

// Dot products of four rows with one vector, each row with the fixed
// summation order of a single dot product (eight partial sums, the same on
// every machine): the vector is read once for the four rows. The AVX build
// of the same code only runs it faster.

inline float Combine(const Float8& acc) {
    return ((acc[0] + acc[1]) + (acc[2] + acc[3])) + ((acc[4] + acc[5]) + (acc[6] + acc[7]));
}

template <int kRows>
inline void RowDotsImpl(const float* const* rows, const float* b, int n, float* out) {
    Float8 acc[kRows];
    for (int r = 0; r < kRows; ++r) acc[r] = Float8{0, 0, 0, 0, 0, 0, 0, 0};
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        Float8 y;
        __builtin_memcpy(&y, b + i, sizeof y);
        for (int r = 0; r < kRows; ++r) {
            Float8 x;
            __builtin_memcpy(&x, rows[r] + i, sizeof x);
            acc[r] += x * y;
        }
    }
    for (int k = 0; i < n; ++i, ++k)
        for (int r = 0; r < kRows; ++r) acc[r][k] += rows[r][i] * b[i];
    for (int r = 0; r < kRows; ++r) out[r] = Combine(acc[r]);
}

void RowDotsPlain(const float* const* rows, int count, const float* b, int n, float* out) {
    if (count == 4) return RowDotsImpl<4>(rows, b, n, out);
    for (int r = 0; r < count; ++r) RowDotsImpl<1>(rows + r, b, n, out + r);
}

#if defined(__x86_64__)
__attribute__((target("avx"))) void RowDotsAvx(const float* const* rows, int count, const float* b,
                                               int n, float* out) {
    if (count == 4) return RowDotsImpl<4>(rows, b, n, out);
    for (int r = 0; r < count; ++r) RowDotsImpl<1>(rows + r, b, n, out + r);
}
#endif

// out[r] = rows[r] . b for r < count (count 1 to 4).
void RowDots(const float* const* rows, int count, const float* b, int n, float* out) {
#if defined(__x86_64__)
    static const bool avx = __builtin_cpu_supports("avx");
    if (avx) return RowDotsAvx(rows, count, b, n, out);
#endif
    RowDotsPlain(rows, count, b, n, out);
}

}  // namespace

void PrepareFormFactors(const ModelState& m, RunContext& run) {
    if (run.FORM_FACTORS) return;
    run.FORM_FACTORS = ComputeFactors(m, run);
}

void REFLECTCOMP(ModelState& m, RunContext& run) {
    SHOWMODULE(run, kBlankModuleLine);
    SHOWMODULE(run, "REFLECTED COMPONENT MODULE INITIATED");
    for (int s = 1; s <= m.N_INDOOR; ++s)
        for (int n = 1; n <= m.N_NODES(s); ++n) {
            m.ELEC_TOTAL(s, n) = m.ELEC_NODE(s, n);
            m.DAY_TOTAL(s, n) = m.DAY_NODE(s, n);
        }
    PrepareFormFactors(m, run);
    run.FF_DONE = 1;
    // The map of the work surfaces stands in for the sweeps.
    if (WorkSurfaceMapInUse(m, run) != nullptr) return;
    const FormFactorCache& cache = *run.FORM_FACTORS;
    const bool electric = m.N_LUM_GROUPS > 0;
    const float inv_pi = 1.0f / m.PI;
    std::vector<float> day_src, elec_src;
    std::vector<float> day_sum, elec_sum;
    for (int it = 0; it < m.ITERATIONS; ++it) {
        for (const FactorRows& rec : cache.receivers) {
            const int s = rec.s;
            const int ns = m.N_NODES(s);
            if (rec.columns == 0 || ns == 0) {
                for (int n = 1; n <= ns; ++n) {
                    m.DAY_TOTAL(s, n) = m.DAY_NODE(s, n);
                    if (electric) m.ELEC_TOTAL(s, n) = m.ELEC_NODE(s, n);
                }
                continue;
            }
            // Sources as they stand now (earlier receivers of this sweep updated).
            day_src.resize(static_cast<size_t>(rec.columns));
            elec_src.resize(electric ? static_cast<size_t>(rec.columns) : 0);
            for (size_t k = 0; k < rec.senders.size(); ++k) {
                const int t = rec.senders[k];
                for (int mm = 1; mm <= m.N_NODES(t); ++mm) {
                    day_src[static_cast<size_t>(rec.offset[k] + mm - 1)] = m.DAY_TOTAL(t, mm);
                    if (electric)
                        elec_src[static_cast<size_t>(rec.offset[k] + mm - 1)] = m.ELEC_TOTAL(t, mm);
                }
            }
            day_sum.assign(static_cast<size_t>(ns), 0.0f);
            elec_sum.assign(static_cast<size_t>(ns), 0.0f);
            // Four rows at a time, for the daylight and then the electric
            // sources; rows not held are read back in blocks.
            const size_t cols = static_cast<size_t>(rec.columns);
            auto dots = [&](const float* rows_of_block, size_t n0, size_t n1) {
                for (size_t q = n0; q < n1; q += 4) {
                    const int count = static_cast<int>(std::min<size_t>(4, n1 - q));
                    const float* rows[4];
                    for (int r = 0; r < count; ++r)
                        rows[r] = rows_of_block + (q - n0 + static_cast<size_t>(r)) * cols;
                    RowDots(rows, count, day_src.data(), rec.columns, day_sum.data() + q);
                    if (electric)
                        RowDots(rows, count, elec_src.data(), rec.columns, elec_sum.data() + q);
                }
            };
            const size_t quads = (static_cast<size_t>(ns) + 3) / 4;
            if (!rec.on_disk) {
                ParallelFor(quads, GrainFor(cols * (electric ? 8 : 4)), [&](size_t b, size_t e) {
                    dots(rec.F.data() + b * 4 * cols, b * 4,
                         std::min(e * 4, static_cast<size_t>(ns)));
                });
            } else {
                const size_t block = std::max<size_t>(1, (kStreamBlockBytes / (cols * 16 + 1)));
                const size_t blocks = (quads + block - 1) / block;
                ParallelFor(blocks, 1, [&](size_t b, size_t e) {
                    std::vector<float> buffer;
                    for (size_t k = b; k < e; ++k) {
                        const size_t n0 = k * block * 4;
                        const size_t n1 = std::min((k + 1) * block * 4, static_cast<size_t>(ns));
                        dots(cache.Rows(rec, static_cast<int>(n0), static_cast<int>(n1), buffer),
                             n0, n1);
                    }
                });
            }
            const float rho = m.SURF_REFL(1, s);
            for (int n = 1; n <= ns; ++n) {
                m.DAY_TOTAL(s, n) =
                    rho * inv_pi * day_sum[static_cast<size_t>(n - 1)] + m.DAY_NODE(s, n);
                if (electric)
                    m.ELEC_TOTAL(s, n) =
                        rho * inv_pi * elec_sum[static_cast<size_t>(n - 1)] + m.ELEC_NODE(s, n);
            }
        }
    }
}

}  // namespace mv::kelvo
