// Electric light: what the electric-light module offers beside the entry
// points of calc/modules.h (LUMINPUT, ROTATE, LUMCENTRE, IESREAD, ELECTRIC).
//
// ELEC_NODE of a work surface is its direct illuminance; of an indoor
// surface (window or wall) it is the reflected share of its direct
// illuminance (reflectance x illuminance), the first-order exitance that the
// inter-reflection spreads, as DAY_NODE is for daylight.
#pragma once
#include "calc/model_state.h"

namespace mv::kelvo {

// Point sources of one luminaire (LUM_NX * LUM_NY) at most.
constexpr int kMaxPointSources = 400;

// INTENSITY: candela of group g at vertical angle theta and horizontal angle
// phi (degrees), from the group's table.
float INTENSITY(const ModelState& m, int g, float theta, float phi);

// GROUP_AXES(g) and LUM_AXES(g) of group g from its angles (radians).
void SetGroupAxes(ModelState& m, int g);

}  // namespace mv::kelvo
