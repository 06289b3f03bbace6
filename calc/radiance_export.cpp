#include "calc/radiance_export.h"

#include <algorithm>

#include "calc/daylight_geometry.h"
#include "calc/field_format.h"
#include "calc/modules.h"
#include "calc/report.h"
#include "calc/stop.h"
#include "common/paths.h"
#include "common/textfile.h"

namespace mv::kelvo {
namespace {

// Area-weighted mean and smallest node luminance (foot-lamberts) of surface s.
void LuminanceStats(const ModelState& m, int s, float& mean, float& smallest) {
    float sum = 0.0f, area = 0.0f;
    smallest = 10000000.0f;
    for (int n = 1; n <= m.N_NODES(s); ++n) {
        sum += m.NODE_AREA(s, n) * m.DAY_TOTAL(s, n);
        area += m.NODE_AREA(s, n);
        smallest = std::min(smallest, m.DAY_TOTAL(s, n));
    }
    mean = area != 0.0f ? sum / area : 0.0f;
}

std::string VertexLine(const Vec3& p) { return FormatLines("1X 3(1X E13.5)", {p.x, p.y, p.z}); }

// Data file of surface s: the node luminances (cd/m2) on the full grid, row
// by row from the top; grid points without a node (inside cut-out windows)
// get the surface's mean.
std::string DataFile(const ModelState& m, int s, float mean) {
    const int n1 = m.GRID_N1(s), n2 = m.GRID_N2(s);
    std::string out = FormatLines("1X I1", {n1 == 1 || n2 == 1 ? 1 : 2});
    const float f1 = static_cast<float>(n1), f2 = static_cast<float>(n2);
    if (n1 == 1) {
        out += FormatLines("1X 2E12.4 I4", {1.0f - 0.5f / f2, 0.5f / f2, n2});
    } else if (n2 == 1) {
        out += FormatLines("1X 2E12.4 I4", {0.5f / f1, 1.0f - 0.5f / f1, n1});
    } else {
        out += FormatLines("1X 2E12.4 I4", {1.0f - 0.5f / f2, 0.5f / f2, n2});
        out += FormatLines("1X 2E12.4 I4", {0.5f / f1, 1.0f - 0.5f / f1, n1});
    }
    // Node of every grid cell (row-major from the top), by each node's own cell.
    std::vector<int> node_of(static_cast<size_t>(n1) * static_cast<size_t>(n2), 0);
    for (int n = 1; n <= m.N_NODES(s); ++n) {
        int row = 1, col = 1;
        NodeCell(m, s, n, row, col);
        int& slot = node_of[static_cast<size_t>(row - 1) * static_cast<size_t>(n1) +
                            static_cast<size_t>(col - 1)];
        if (slot == 0) slot = n;
    }
    std::vector<FieldValue> values;
    values.reserve(node_of.size());
    for (int node : node_of)
        values.emplace_back((node > 0 ? m.DAY_TOTAL(s, node) : mean) * kCdm2PerFootLambert);
    if (!values.empty()) out += FormatLines("E12.4", values);
    return out;
}

}  // namespace

float SURFPOINT(const ModelState& m, int k, float a, float b, int s) {
    const SurfGeom& g = m.SURF_GEOM(1, s);
    return g.Origin()[k - 1] + a * g.U[k - 1] + b * g.V[k - 1];
}

std::string SurfaceDigits(int n) { return std::to_string(n); }

std::string LuminanceFileName(const std::string& name, int n) {
    return StripExtension(ToSlashes(name)) + SurfaceDigits(n) + ".LUM";
}

std::string RadVertices(const ModelState& m, int s, bool reversed) {
    const SurfGeom& g = m.SURF_GEOM(1, s);
    auto point = [&](float a, float b) {
        return Vec3{SURFPOINT(m, 1, a, b, s), SURFPOINT(m, 2, a, b, s), SURFPOINT(m, 3, a, b, s)};
    };
    const Vec3 p0 = point(0, 0), p1 = point(g.X1, 0), p3 = point(g.X3, g.Y), p2 = point(g.X2, g.Y);
    if (reversed) return VertexLine(p0) + VertexLine(p2) + VertexLine(p3) + VertexLine(p1);
    return VertexLine(p0) + VertexLine(p1) + VertexLine(p3) + VertexLine(p2);
}

RadianceExport BuildRadianceExport(const ModelState& m) {
    RadianceExport ex;
    std::string& sc = ex.scene;
    sc = "void glow val\r\n0\r\n0\r\n4 1. 1. 1. 0.\r\n";
    for (int n = 1; n <= m.N_INDOOR; ++n) {
        const std::string digits = SurfaceDigits(n);
        const std::string data_name = LuminanceFileName(m.rad_name, n);
        const SurfGeom& g = m.SURF_GEOM(1, n);
        const int n1 = m.GRID_N1(n), n2 = m.GRID_N2(n);
        float mean, smallest;
        LuminanceStats(m, n, mean, smallest);

        sc += "\r\n# SURFACE " + digits + "\r\n";
        sc += "void brightdata luminance" + digits + "\r\n";
        if (n1 == 1)
            sc += "4 lum2rad " + data_name + " kelvomap.cal v\r\n";
        else if (n2 == 1)
            sc += "4 lum2rad " + data_name + " kelvomap.cal u\r\n";
        else
            sc += "5 lum2rad " + data_name + " kelvomap.cal v u\r\n";
        const float x1 = g.X1 != 0.0f ? g.X1 : 1.0f;
        const float y = g.Y != 0.0f ? g.Y : 1.0f;
        sc += "0\r\n14\r\n";
        sc += FormatLines("1X 3E13.5", {g.X0, g.Y0, g.Z0});
        sc += FormatLines("1X 3E13.5", {g.U.x / x1, g.U.y / x1, g.U.z / x1});
        sc += FormatLines("1X 3E13.5", {g.V.x / y, g.V.y / y, g.V.z / y});
        sc += FormatLines("1X 2E13.5", {(g.X3 - g.X2) / x1 - 1.0f, smallest});
        sc += FormatLines("1X 2I4", {n2, n1});
        sc += FormatLines("1X F5.3", {m.SURF_REFL(1, n)});
        sc += "\r\n";
        sc += "luminance" + digits + " alias val" + digits + " val\r\n\r\n";
        const int cutouts = n > m.N_WINDOWS + m.N_PLAIN_WALLS ? m.CUTOUT_COUNT(n) : 0;
        sc += "val" + digits + " polygon surface" + digits + "\r\n0\r\n0\r\n";
        sc += FormatLines("I3", {3 * (4 + 6 * cutouts)});
        sc += RadVertices(m, n, false);
        // Each hole is joined to the outline at the surface's origin and
        // closed at the window's own origin.
        for (int c = 1; c <= cutouts; ++c) {
            const int w = m.CUTOUT_WIN(n, c);
            sc += VertexLine(g.Origin());
            sc += RadVertices(m, w, true);
            sc += VertexLine(m.SURF_GEOM(1, w).Origin());
        }
        ex.data_files.emplace_back(LuminanceFileName(m.rad_data_path, n), DataFile(m, n, mean));
    }
    return ex;
}

void RADOUT(const ModelState& m) {
    if (!m.RADIANCE_EXPORT) return;
    const RadianceExport ex = BuildRadianceExport(m);
    std::string error;
    for (const auto& [name, text] : ex.data_files)
        if (!WriteFileAtomic(name, text, &error)) RunTimeFailure(error);
    if (!WriteFileAtomic(ToSlashes(m.rad_scene), ex.scene, &error)) RunTimeFailure(error);
}

}  // namespace mv::kelvo
