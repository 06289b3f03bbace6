// TIMELOOP: one pass over the months and time steps of the model's time loop.
#pragma once
#include "calc/model_state.h"
#include "calc/run_context.h"

namespace mv::kelvo {

void TIMELOOP(ModelState& m, RunContext& run);

// Number of months of the loop: (LAST - FIRST + STEP) / STEP, 0 when it is
// not positive.
int LoopMonthCount(const ModelState& m);

}  // namespace mv::kelvo
