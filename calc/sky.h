// Sky luminance models, the clear-sky integral, sky view factors of outside
// enclosures and the angular transmittance of glazing.
#pragma once
#include <cstdint>

#include "calc/tables.h"

namespace mv::kelvo {

struct ModelState;

// Simpson weights, index 1..32: 1-21 for 20 intervals on [0, 1], 22-32 for
// 10 intervals on [0, 1] (index 0 unused).
extern const float SIMPSON_WEIGHTS[33];

// Relative luminance L / Lz of the unit direction d for a sky model, from the
// sky state of the step (SUN_DIR, CLEAR_NORM, OVC_C0, OVC_C1, GROUND_RATIO).
// Directions with d.z <= 0.004 are the ground.
float SKYLUM(const ModelState& m, int sky_model, const Vec3& d);

// Horizontal sky illuminance / zenith luminance of the clear sky for the sun
// zenith angle Z (radians).
float SKYINTEG(float Z);

// Zenith luminance Lz (foot-lamberts) of the clear sky: R = SKYINTEG of the
// sun, W condensable water, B turbidity coefficient, h sun altitude (radians).
void ZENITHLUM(float R, float W, float B, float h, float& Lz);

// Monte-Carlo exchange factors of outside enclosure e with surfaces 1..n:
// fills m.EXCH_F(e, k, j), j = n + 1 the sky. Draws 4 * N_RAYS random numbers
// per surface from m.SEED.
void SKYVIEW(ModelState& m, int e, int n);
// The random numbers SKYVIEW draws for n surfaces.
uint64_t SkyViewDraws(const ModelState& m, int n);

// Transmittance of window w for the cosine ci of the angle of incidence
// (ci above 1 is set to 1 in the caller's variable). Never above 1 nor below 0.
float GLAZTRANS(const ModelState& m, int w, float& ci);

}  // namespace mv::kelvo
