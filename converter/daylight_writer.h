// The daylight model input file (.in) of a converted CAD model, and for the
// energy-link target its link file (.scr). The frame (magic line, control
// line, file-name lines) and the site and sky data are written by the
// daylight shell's model-file code, the link file by its link record; the
// general-model body and the trailing description are written here.
#pragma once
#include <cstdint>
#include <string>

#include "converter/daylight_model.h"

namespace vexor {

struct ConverterContext;

// How a surface is laid out in its geometric record.
enum class SurfaceKind {
    kPlain,      // wall, work plane, enclosure surface
    kWindow,     // base edge 0-1, half the node spacing
    kLumGroup,   // base edge 0-1, second axis along edge 1-2
    kLuminaire,  // likewise, a quarter of the node spacing
};

// The geometric record of a surface in the calculation's terms.
struct SurfaceFrame {
    vector origin;               // the corner the base edge starts at
    vector t, m;                 // unit vectors along the base edge and across it
    double width = 0;            // base edge
    double left = 0, right = 0;  // ends of the opposite edge along t
    double height = 0;           // along m
    double beta1 = 0, psi1 = 0;  // polar and azimuth angle of t, degrees
    double beta2 = 0, psi2 = 0;  // of m
    int ngx = 1, ngy = 1;        // node grid
};

// The frame of surface q; `nodes_density` as held (the file value x 100),
// `max_nodes` the largest node count of a surface.
SurfaceFrame FrameOf(const quadrilatere& q, SurfaceKind kind, double nodes_density, int max_nodes);

// Node counts of a side pair: at least 1 each, scaled down when their
// product exceeds max_nodes (the smaller scaled, the larger max_nodes / it).
void LimitGrid(int& ngx, int& ngy, int max_nodes);

// The text of the model input file ("\n" line ends); false after an error
// that leaves the file unwritable (printed).
bool DaylightModelText(ConverterContext& ctx, const DaylightModel& dm, std::string& text);

// build_kvfile: the link file (energy-link target) and the model input
// file, each whole or not at all.
void build_kvfile(ConverterContext& ctx, const DaylightModel& dm);

}  // namespace vexor
