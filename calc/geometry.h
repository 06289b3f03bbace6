// GEOMETRY: axes, node grids, outer window planes, overhang and fin
// surfaces, outside areas and the luminaire groups' obstruction lists; in a
// transform-only run also the file INPUTPLT.DAT.
#pragma once
#include "calc/model_state.h"
#include "calc/run_context.h"

namespace mv::kelvo {

void GEOMETRY(ModelState& m, RunContext& run);

// Four corner records (6F8.2: x, Wx, y, Wy, z, Wz) of surface s of enclosure
// e, appended to run.INPUTPLT.
void PLTSURF(const ModelState& m, RunContext& run, int s, int e);

// Four corner records of one luminaire of group g centred at C.
void PLTLUMGRP(const ModelState& m, RunContext& run, int g, const Vec3& C);

}  // namespace mv::kelvo
