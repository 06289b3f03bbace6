// Step-independent data of the daylight modules: what depends only on the
// geometry of the model is worked out once and kept, so that every time step
// only combines it with the sky, the sun and the node values of that step.
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "calc/model_state.h"
#include "calc/run_context.h"

namespace mv::kelvo {

// The light of one window w onto the nodes of one receiving surface s, per
// receiving node n, in parts that each combine a fixed coefficient (form
// factor, transmittances, glazing) with one value of the step:
//   sources   weight * DAY_NODE(w, m): the window node's own exitance;
//   ground    coefficient * ground luminance (directions below the horizon);
//   miss      coefficient * luminance used when the ray misses the outer plane;
//   sky       overcast: sky0 * C0 + sky1 * C1 (times the zenith luminance);
//             clear: per pair, and the terms of the distribution that are
//             sums over the pairs (sum of g, second moments of d);
//   surfaces  per pair: luminance of the outside surface seen, with its
//             sunlit-grid cell;
//   overhangs coefficient * luminance of the overhang surface in front.
struct DirectNode {
    float ground = 0, miss = 0;
    float sky0 = 0, sky1 = 0;           // sum of c and of c * dz over the sky pairs
    float clear0 = 0;                   // sum of c * g over the sky pairs
    float mom[6] = {0, 0, 0, 0, 0, 0};  // sum of c * g * d d^T (xx, xy, xz, yy, yz, zz)
};
struct DirectSource {
    float weight;
    int m;
};
struct DirectSky {
    float cg;  // coefficient times the horizon factor 1 - exp(-0.32 / dz)
    Vec3 d;
};
struct DirectSurface {
    float c;
    int16_t seen;
    uint8_t ia, ib;  // sunlit-grid cell (1..10)
    float fa, fb;    // position inside the cell (0..1)
};
struct DirectOverhang {
    float c;
    int surface;
};

struct DirectBlock {
    int s = 0, w = 0;
    std::vector<DirectNode> node;                                      // per receiving node
    std::vector<uint32_t> src_start, sky_start, surf_start, oh_start;  // per node, n + 1 entries
    std::vector<DirectSource> src;
    std::vector<DirectSky> sky;
    std::vector<DirectSurface> surf;
    std::vector<DirectOverhang> oh;
};

// Factors of the nodes of a receiving surface s over the nodes of the
// surfaces that send light to it: one dense row per node of s, senders in
// order.
struct FactorRows {
    int s = 0;
    std::vector<int> senders;  // sending surfaces t in order
    std::vector<int> offset;   // first column of each sender in a row
    int columns = 0;
    int rows = 0;          // N_NODES(s)
    std::vector<float> F;  // N_NODES(s) rows of `columns` factors
    // Form factors beyond the memory budget are not kept: F is empty and
    // the rows are read back from the scratch file, where this receiver's
    // records begin at byte `file_offset` (senders in order, each
    // N_NODES(s) rows of its N_NODES(t) records).
    bool on_disk = false;
    uint64_t file_offset = 0;
};

// Fills the part of a row of s that belongs to sender t: one factor per node
// of t at the receiving node P.
using FactorRowFill = std::function<void(int t, const Vec3& P, float* part)>;

// The rows of s over its senders: the walls and the windows that pass light
// on (WIN_SURR 9) that s may see. `cost` is the work of one factor; the
// rows are filled in parallel.
FactorRows BuildFactorRows(const ModelState& m, int s, size_t cost, const FactorRowFill& fill);

struct WorkSurfaceMap;  // calc/work_surface_map.h
struct ComposedDirect;  // calc/work_surface_map.h

struct DaylightGeometryCache {
    bool direct_ready = false;
    std::vector<DirectBlock> direct;  // receiving surfaces ascending, windows ascending
    bool work_ready = false;
    std::vector<FactorRows> work;  // work surfaces ascending
    // The sweeps and the work-surface sums as one map, when in use.
    std::shared_ptr<const WorkSurfaceMap> map;
    std::shared_ptr<const ComposedDirect> composed;  // with windows
};

// Values of the step that every block reads.
struct StepSky {
    bool clear = false;
    bool patches = false;
    float c0 = 1, c1 = 0;   // overcast distribution (uniform: 1, 0)
    float lz = 0;           // zenith luminance
    float ground = 0;       // ground luminance
    float clear_scale = 0;  // zenith luminance / CLEAR_NORM
    Vec3 sun;
};
StepSky SkyOfStep(const ModelState& m);

// The run's cache of this reading's geometry, made empty when there is none.
DaylightGeometryCache& DaylightCache(RunContext& run);

// Bytes the cache holds.
size_t DaylightCacheBytes(const DaylightGeometryCache& cache);

struct FormFactorCache {
    FormFactorCache() = default;
    FormFactorCache(const FormFactorCache&) = delete;
    FormFactorCache& operator=(const FormFactorCache&) = delete;
    ~FormFactorCache();

    // Form factors of the inter-reflection, receiving surfaces ascending.
    std::vector<FactorRows> receivers;
    std::string scratch_path;  // the scratch file they were written to
    size_t bytes_in_memory = 0, bytes_streamed = 0;

    // Rows n0 .. n1 - 1 of receiver `rec`, `columns` wide one after the
    // other: its own, or read from the scratch file into `buffer`. A failed
    // read is thrown as RunTimeError.
    const float* Rows(const FactorRows& rec, int n0, int n1, std::vector<float>& buffer) const;

private:
    mutable std::mutex open_mutex_;
    mutable int fd_ = -1;
};

}  // namespace mv::kelvo
