// The inter-reflection sweeps and the work-surface sums as one linear map.
//
// A fixed number of Gauss-Seidel sweeps (REFLECTCOMP) followed by the
// work-surface sums (WORKSURF) takes the first-order values DAY_NODE of the
// indoor nodes linearly to the reflected part of every work-surface node.
// When only the work surfaces are written (no report, no Radiance export, no
// luminaire groups) and the run has more daytime steps than work-surface
// nodes, the map is worked out once, by running the sweeps backwards (the
// adjoint), and each step applies it instead of sweeping. Its numbers differ
// from the sweeps' only by rounding.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "calc/daylight_cache.h"
#include "calc/model_state.h"
#include "calc/run_context.h"

namespace mv::kelvo {

struct WorkSurfaceMap {
    int inputs = 0;                 // indoor nodes, surface by surface
    std::vector<int> input_first;   // first input of indoor surface s (index s)
    int outputs = 0;                // work-surface nodes, surface by surface
    std::vector<int> output_first;  // first output of work surface j (index j)
    int width = 0;                  // outputs, padded to a multiple of 8
    // Coefficient of input i in output o at i * width + o: reflected
    // daylight of the work-surface node per unit of first-order exitance.
    std::vector<float> A;
    float At(int o, int i) const {
        return A[static_cast<size_t>(i) * static_cast<size_t>(width) + static_cast<size_t>(o)];
    }
};

// The direct component composed with the map: what the light through the
// windows onto every room node that is not a window gives each output,
// worked out once per reading as coefficients of the step's sky, ground,
// outside and overhang luminances and sunlit-grid flags; only the peak of
// the clear sky around the sun is summed per step, over the sky pairs of
// each node, and shared by the steps of all passes with the same sun.
struct ComposedDirect {
    int width = 0;  // outputs, padded to a multiple of 8
    // Terms of the step (see StepTerms in the source).
    int terms = 0;
    int t_ground = 0, t_miss = 0, t_c0 = 0, t_c1 = 0, t_clear = 0, t_mom = 0, t_oh = 0;
    Table2<int> t_lum{kMaxEnclosures, kMaxSurfaces};   // luminance of surface (e, t), -1 none
    Table2<int> t_grid{kMaxEnclosures, kMaxSurfaces};  // its first sunlit-grid term, -1 none
    std::vector<float> C;                              // term x width
    // Receiving nodes k: the nodes of the room surfaces after the windows
    // that windows light, surface by surface.
    std::vector<int> k_first;         // first k of room surface s, -1 none
    std::vector<float> Bp;            // k x width: a unit of the node's window light in each output
    std::vector<uint32_t> sky_start;  // k + 1 entries
    std::vector<float> cg, dx, dy, dz;  // the sky pairs of the nodes
    // Peak sums of each sun direction met so far.
    mutable std::mutex peak_mutex;
    mutable std::map<std::array<uint32_t, 3>, std::vector<float>> peaks;
};

// Composes the direct component's node pairs with the map.
std::shared_ptr<const ComposedDirect> ComposeDirect(const ModelState& m,
                                                    const std::vector<DirectBlock>& blocks,
                                                    const WorkSurfaceMap& map);

// Whether the run's outputs let the map stand in for the sweeps: only the
// work-surface nodes are written.
bool WorkSurfaceMapAllowed(const ModelState& m);

// Builds the map from the form factors and the work-surface factors of the
// reading (parallel; about ITERATIONS x form factors x outputs multiply-adds).
WorkSurfaceMap BuildWorkSurfaceMap(const ModelState& m, const FormFactorCache& factors,
                                   const std::vector<FactorRows>& work);

// Makes the map of the reading when the outputs allow it and `day_steps`
// (the daytime steps it would serve) outnumber the work-surface nodes, or
// keeps the one already made; leaves it in the daylight cache.
void PrepareWorkSurfaceMap(const ModelState& m, RunContext& run, size_t day_steps);

// The map of the reading when one is in use, else null.
const WorkSurfaceMap* WorkSurfaceMapInUse(const ModelState& m, const RunContext& run);
// Its composed direct component, when in use, else null.
const ComposedDirect* ComposedDirectInUse(const ModelState& m, const RunContext& run);

// DAY_TOTAL of every work-surface node from DAY_NODE through the map; with
// `direct`, DAY_NODE of the receiving nodes holds the light of AVAIL alone
// and the light through the windows comes from the composed terms.
void ApplyWorkSurfaceMap(ModelState& m, const WorkSurfaceMap& map,
                         const ComposedDirect* direct = nullptr,
                         const std::vector<DirectBlock>* blocks = nullptr);

}  // namespace mv::kelvo
