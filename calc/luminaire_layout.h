// Axes, luminaire centres and point sources of a luminaire group.
#pragma once
#include "calc/tables.h"

namespace mv::kelvo {

// Layout of a group: origin, extents XB, YB along u and v, counts NX, NY,
// row offset angle (radians).
struct GroupLayout {
    Vec3 origin;
    float xb = 0, yb = 0;
    int nx = 1, ny = 1;
    float offset = 0;
};

// ROTATE: u and v from polar angles and azimuths (radians), w = u x v.
Mat3 RotateAxes(float beta_u, float psi_u, float beta_v, float psi_v);

// Centre of luminaire i (1 to NX * NY). A single row or column with a
// non-zero extent is placed in the middle of the extent.
Vec3 LuminaireCentre(const GroupLayout& g, const Mat3& axes, int i);

// Point source j (1 to mx * my) of a luminaire of size x, y centred at c.
Vec3 PointSource(const Vec3& c, const Mat3& lum, float x, float y, int mx, int my, int j);

}  // namespace mv::kelvo
