// Shared numerical routines: random numbers, ray and surface intersection,
// linear equations.
#pragma once
#include <cmath>
#include <cstdint>

#include "calc/model_state.h"
#include "calc/tables.h"

namespace mv::kelvo {

// Park-Miller generator: seed = seed * 16807 mod (2^31 - 1); result seed / (2^31 - 1).
inline float RANDOM(int32_t& seed) {
    const int64_t s = (static_cast<int64_t>(seed) * 16807) % 2147483647;
    seed = static_cast<int32_t>(s);
    return static_cast<float>(static_cast<double>(s) * 4.6566128752458e-10);
}

// The seed after `draws` calls of RANDOM from `seed`, worked out directly
// (seed * 16807^draws mod (2^31 - 1)).
int32_t RandomJump(int32_t seed, uint64_t draws);

// Whether in-plane coordinates (a1, a2) lie inside the surface's shape.
inline bool InsideShape(const SurfGeom& s, float a1, float a2) {
    const float y = a2 / s.Y;
    if (!(y >= 0.0f && y <= 1.0f)) return false;
    const float x = (a1 - y * s.X2) / (s.X1 - y * (s.X1 - s.X3 + s.X2));
    return x >= -0.00001f && x <= 1.00001f;  // NaN (a degenerate width) misses
}

// RAYSEG against the surface s itself (inline: the ray loops call it most).
inline int SegmentCrosses(const SurfGeom& s, const Vec3& P, const Vec3& d, float t_max,
                          float* a1 = nullptr, float* a2 = nullptr) {
    constexpr float kEps = 1e-4f;
    const Vec3 rel = P - s.Origin();
    const float dw = Dot(d, s.W);
    if (std::fabs(dw) < 1e-12f) return 0;
    const float t = -Dot(rel, s.W) / dw;
    if (!(t > kEps && t < t_max * (1.0f - kEps))) return 0;
    const Vec3 q = rel + t * d;
    const float u = Dot(q, s.U), v = Dot(q, s.V);
    if (a1) *a1 = u;
    if (a2) *a2 = v;
    return InsideShape(s, u, v) ? 1 : 0;
}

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
inline int RAYSEG(const ModelState& m, const Vec3& P, const Vec3& d, float t_max, int e, int n,
                  float* a1 = nullptr, float* a2 = nullptr) {
    return SegmentCrosses(m.SURF_GEOM(e, n), P, d, t_max, a1, a2);
}

// Gauss-Jordan elimination with full pivoting. A (n x n, indexed from 1)
// becomes its inverse, B (n x mcols) the solutions; det the determinant, 0
// for a singular matrix (A and B are then partly reduced).
void LINSOLVE(Table2<float>& A, int n, Table2<float>& B, int mcols, float& det);

}  // namespace mv::kelvo
