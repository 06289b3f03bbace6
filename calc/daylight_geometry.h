// Ray tests of the daylight modules on top of RAYRECT and RAYSEG.
#pragma once
#include <algorithm>
#include <cmath>

#include "calc/model_state.h"
#include "calc/numeric.h"

namespace mv::kelvo {

// A length beyond every model: the far end of a ray.
constexpr float kRayLength = 1e30f;

// The ray from P along d reaches the front side of surface n of enclosure e
// (d . W <= 0) at a positive distance. a1, a2 receive the in-plane
// coordinates of the crossing.
inline bool RaySees(const ModelState& m, const Vec3& P, const Vec3& d, int e, int n,
                    float* a1 = nullptr, float* a2 = nullptr) {
    const SurfGeom& s = m.SURF_GEOM(e, n);
    if (Dot(d, s.W) > 0.0f) return false;
    return SegmentCrosses(s, P, d, kRayLength, a1, a2) == 1;
}

// Surface n of enclosure e lies across the segment P + t D, 0 < t < t_max
// (either side counts); t_max = kRayLength makes it a ray.
bool Blocks(const ModelState& m, const Vec3& P, const Vec3& D, float t_max, int e, int n,
            float* a1 = nullptr, float* a2 = nullptr);

// The segment P + t D, 0 < t < 1, from a node of room surface s to a point
// of surface t passes the obstructions listed for the pair: false when an
// opaque one lies across it, else *tau is the product of the transmittances
// of the windows across it (1 for none).
bool PassesObstructions(const ModelState& m, int s, int t, const Vec3& P, const Vec3& D,
                        float* tau);

// The point of surface g (a trapezoid: X1 long at its origin, from X2 to X3
// at height Y) for two uniform numbers r1, r2 in 0..1, spread evenly over
// its area.
inline Vec3 TrapezoidPoint(const SurfGeom& g, float r1, float r2) {
    const float k = (g.X3 - g.X2) / g.X1;
    const float f = std::fabs(k - 1.0f) < 0.001f ? 0.0f : 1.0f;
    const float h = f * k;
    const float y = (1.0f - std::sqrt(std::max(0.0f, 1.0f - (1.0f - k * k) * r1))) / (1.0f - h) +
                    (1.0f - f) * r1;
    const float x = (1.0f - (1.0f - k) * y) * g.X1 * r2 + y * g.X2;
    return g.Origin() + x * g.U + (y * g.Y) * g.V;
}

// A direction into the half-space in front of surface g at the azimuth phi
// (radians, from U towards V), with sin^2 of its angle from W equal to r:
// cosine-weighted for r uniform in 0..1.
inline Vec3 CosineDirection(const SurfGeom& g, float r, float phi) {
    return std::sqrt(r) * (std::cos(phi) * g.U + std::sin(phi) * g.V) + std::sqrt(1.0f - r) * g.W;
}

// Looks from P along d into the surrounding enclosure e of a window, for
// the room surface s the ray belongs to: the surfaces of e are walked in
// order with the visibility codes N_OBST_ENC(e, s, t) (a pair with listed
// obstructions tests its first listed surface first). Gives the surface
// seen, 0 for none (the sky), with the crossing's in-plane coordinates.
int WalkSurrounding(const ModelState& m, const Vec3& P, const Vec3& d, int e, int s, float* a1,
                    float* a2);

// Running number c of outside surface t of enclosure e among the outside
// surfaces of all enclosures, counted enclosure by enclosure from 1.
int OutsideSurfaceNumber(const ModelState& m, int e, int t);

// Sunlit-grid cell (ia, ib in 1..10) and the position inside it (fa, fb in
// 0..1) of the in-plane point (a1, a2) of surface g; points on or beyond an
// edge stay in the edge cell.
void SunGridCell(const SurfGeom& g, float a1, float a2, int& ia, int& ib, float& fa, float& fb);

// Fraction z (0..1) of full sun at a point of outside surface number c,
// interpolated between the sunlit flags of its grid.
float SunGridValue(const ModelState& m, int c, int ia, int ib, float fa, float fb);

// Row (1 = top) and column (1 = left) of the grid cell of node n of room
// surface s, as the node grid stored them.
void NodeCell(const ModelState& m, int s, int n, int& row, int& col);

}  // namespace mv::kelvo
