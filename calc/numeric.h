// Shared numerical routines: random numbers, ray and surface intersection,
// linear equations.
#pragma once
#include <cstdint>

#include "calc/tables.h"

namespace mv::kelvo {

struct ModelState;

// Park-Miller generator: seed = seed * 16807 mod (2^31 - 1); result seed / (2^31 - 1).
float RANDOM(int32_t& seed);
// The seed after `draws` calls of RANDOM from `seed`, worked out directly
// (seed * 16807^draws mod (2^31 - 1)).
int32_t RandomJump(int32_t seed, uint64_t draws);

// Line test: the line through P along d against surface n of enclosure e
// (SURF_GEOM with its axes). 1 when the crossing lies inside the surface and
// d meets its front side (d . W <= 0), else 0; the sign of the ray parameter
// is not tested. a1, a2 (when given) receive the in-plane coordinates (along
// U and V) of the crossing.
int RAYRECT(const ModelState& m, const Vec3& P, const Vec3& d, int e, int n, float* a1 = nullptr,
            float* a2 = nullptr);

// Segment test for occlusion: the points P + t d with 0 < t < t_max (t_max
// in units of d; pass a huge value for a ray) against surface n of enclosure
// e, from either side. 1 when such a point lies inside the surface. A ray
// parallel to the plane never hits. a1, a2 as for RAYRECT.
int RAYSEG(const ModelState& m, const Vec3& P, const Vec3& d, float t_max, int e, int n,
           float* a1 = nullptr, float* a2 = nullptr);

// Gauss-Jordan elimination with full pivoting. A (n x n, indexed from 1)
// becomes its inverse, B (n x mcols) the solutions; det the determinant, 0
// for a singular matrix (A and B are then partly reduced).
void LINSOLVE(Table2<float>& A, int n, Table2<float>& B, int mcols, float& det);

}  // namespace mv::kelvo
