// Axes, luminaire centres and point sources of a luminaire group.
#pragma once
#include <array>

namespace mv::kelvo {

using Vec3f = std::array<float, 3>;

// Rows u, v, w of a group's or luminaire's frame.
struct AxesRows {
    Vec3f u{}, v{}, w{};
};

// ROTATE: u and v from polar angles and azimuths (radians), w = u x v.
AxesRows RotateAxes(float beta_u, float psi_u, float beta_v, float psi_v);

// Layout of a group: origin, extents XB, YB along u and v, counts NX, NY,
// row offset angle (radians).
struct GroupLayout {
    Vec3f origin{};
    float xb = 0, yb = 0;
    int nx = 1, ny = 1;
    float offset = 0;
};

// Centre of luminaire i (1 to NX * NY). A single row or column with a
// non-zero extent is placed in the middle of the extent.
Vec3f LuminaireCentre(const GroupLayout& g, const AxesRows& axes, int i);

// Point source j (1 to mx * my) of a luminaire of size x, y centred at c.
Vec3f PointSource(const Vec3f& c, const AxesRows& lum, float x, float y, int mx, int my, int j);

}  // namespace mv::kelvo
