#include "calc/daylight_cache.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>

#include "calc/parallel.h"
#include "calc/stop.h"
#include "calc/work_surface_map.h"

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

size_t DaylightCacheBytes(const DaylightGeometryCache& cache) {
    size_t bytes = 0;
    for (const DirectBlock& b : cache.direct) {
        bytes +=
            b.node.size() * sizeof(DirectNode) +
            (b.src_start.size() + b.sky_start.size() + b.surf_start.size() + b.oh_start.size()) *
                sizeof(uint32_t) +
            b.src.size() * sizeof(DirectSource) + b.sky.size() * sizeof(DirectSky) +
            b.surf.size() * sizeof(DirectSurface) + b.oh.size() * sizeof(DirectOverhang);
    }
    for (const FactorRows& r : cache.work) bytes += r.F.size() * sizeof(float);
    if (cache.map) bytes += cache.map->A.size() * sizeof(float);
    if (cache.composed)
        bytes +=
            (cache.composed->C.size() + cache.composed->Bp.size() + 4 * cache.composed->cg.size()) *
            sizeof(float);
    return bytes;
}

FormFactorCache::~FormFactorCache() {
    if (fd_ >= 0) ::close(fd_);
}

const float* FormFactorCache::Rows(const FactorRows& rec, int n0, int n1,
                                   std::vector<float>& buffer) const {
    const size_t columns = static_cast<size_t>(rec.columns);
    if (!rec.on_disk) return rec.F.data() + static_cast<size_t>(n0) * columns;
    int fd;
    {
        std::lock_guard<std::mutex> lock(open_mutex_);
        if (fd_ < 0) fd_ = ::open(scratch_path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd_ < 0) RunTimeFailure("cannot open " + scratch_path + ": " + std::strerror(errno));
        fd = fd_;
    }
    const size_t rows = static_cast<size_t>(n1 - n0);
    buffer.resize(rows * columns);
    std::vector<float> part;
    uint64_t offset = rec.file_offset;
    // Each sender's records of the receiver are a block of its rows.
    for (size_t k = 0; k < rec.senders.size(); ++k) {
        const size_t nt = static_cast<size_t>(
            (k + 1 < rec.senders.size() ? rec.offset[k + 1] : rec.columns) - rec.offset[k]);
        part.resize(rows * nt);
        const uint64_t from = offset + static_cast<uint64_t>(n0) * nt * sizeof(float);
        size_t done = 0;
        const size_t want = part.size() * sizeof(float);
        char* dst = reinterpret_cast<char*>(part.data());
        while (done < want) {
            const ssize_t got =
                ::pread(fd, dst + done, want - done, static_cast<off_t>(from + done));
            if (got <= 0) RunTimeFailure("cannot read " + scratch_path);
            done += static_cast<size_t>(got);
        }
        for (size_t r = 0; r < rows; ++r)
            std::memcpy(buffer.data() + r * columns + static_cast<size_t>(rec.offset[k]),
                        part.data() + r * nt, nt * sizeof(float));
        offset += static_cast<uint64_t>(rec.rows) * nt * sizeof(float);
    }
    return buffer.data();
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
    rows.rows = ns;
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
