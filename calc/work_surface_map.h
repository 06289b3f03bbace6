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
#include <cstddef>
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
    // Coefficient of input i in output o at o * inputs + i: reflected
    // daylight of the work-surface node per unit of first-order exitance.
    std::vector<float> A;
};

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

// DAY_TOTAL of every work-surface node from DAY_NODE through the map.
void ApplyWorkSurfaceMap(ModelState& m, const WorkSurfaceMap& map);

}  // namespace mv::kelvo
