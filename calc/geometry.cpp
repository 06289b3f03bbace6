#include "calc/geometry.h"

#include <cmath>

#include "calc/electric.h"
#include "calc/field_format.h"
#include "calc/modules.h"
#include "calc/readin.h"
#include "calc/screen.h"
#include "calc/stop.h"
#include "common/textfile.h"

namespace mv::kelvo {

namespace {

void SetAxes(SurfGeom& g) {
    g.U = Vec3{std::sin(g.BETAX) * std::cos(g.PSIX), std::sin(g.BETAX) * std::sin(g.PSIX),
               std::cos(g.BETAX)};
    g.V = Vec3{std::sin(g.BETAY) * std::cos(g.PSIY), std::sin(g.BETAY) * std::sin(g.PSIY),
               std::cos(g.BETAY)};
    g.W = Cross(g.U, g.V);
}

bool InsideCutout(const SurfGeom& c, const Vec3& P) {
    const Vec3 rel = P - c.Origin();
    const float a = Dot(rel, c.U), b = Dot(rel, c.V);
    const float bn = b / c.Y;
    const float an = (a - bn * c.X2) / (c.X1 - (c.X1 - c.X3 + c.X2) * bn);
    return std::fabs(bn - 0.5f) <= 0.5f && std::fabs(an - 0.5f) <= 0.5f;
}

void NodeGrid(ModelState& m, int s) {
    const SurfGeom& g = m.SURF_GEOM(1, s);
    const int n1 = m.GRID_N1(s), n2 = m.GRID_N2(s);
    const bool cutouts = s > m.N_WINDOWS + m.N_PLAIN_WALLS && s <= m.N_INDOOR;
    int k = 0;
    for (int i = 1; i <= n2; ++i) {
        const float t =
            (static_cast<float>(n2) + 0.5f - static_cast<float>(i)) / static_cast<float>(n2);
        const float wt = g.X1 - (g.X1 - g.X3 + g.X2) * t;
        for (int j = 1; j <= n1 && k < kMaxNodes; ++j) {
            const float x = t * g.X2 + wt * (static_cast<float>(j) - 0.5f) / static_cast<float>(n1);
            const float y = t * g.Y;
            const Vec3 P = g.Origin() + x * g.U + y * g.V;
            bool dropped = false;
            if (cutouts) {
                for (int c = 1; c <= m.CUTOUT_COUNT(s) && !dropped; ++c) {
                    dropped = InsideCutout(m.SURF_GEOM(1, m.CUTOUT_WIN(s, c)), P);
                }
            }
            if (dropped) continue;
            ++k;
            m.NODE_XYZ(s, k) = P;
            m.NODE_ROW(s, k) = static_cast<int16_t>(i);
            m.NODE_COL(s, k) = static_cast<int16_t>(j);
            m.NODE_AREA(s, k) = std::fabs(g.Y / static_cast<float>(n1 * n2) * wt);
        }
    }
    m.N_NODES(s) = k;
}

void Overhangs(ModelState& m) {
    m.OH_ENCL = m.N_ENCLOSURES + 2;
    m.N_OH = 0;
    const int e = m.OH_ENCL;
    for (int w = 1; w <= m.N_WINDOWS; ++w) {
        m.OH_FIRST(w) = m.N_OH + 1;
        const int code = m.OH_TYPE(w);
        if (code == 0) continue;
        const SurfGeom& o = m.SURF_GEOM(1, m.N_ROOM_SURF + w);
        const Vec3 U = m.SURF_GEOM(1, w).U, V = m.SURF_GEOM(1, w).V, W = m.SURF_GEOM(1, w).W;
        const float d = m.OH_DIST(w), width = m.OH_WIDTH(w);
        const float l1 = o.X2 / o.Y, q1 = std::sqrt(l1 * l1 + 1.0f);
        const float l2 = (o.X1 - o.X3) / o.Y, q2 = std::sqrt(l2 * l2 + 1.0f);
        const float a = o.X2 - (q1 - l1) * d;
        const float b = o.X3 + (q2 - l2) * d;
        const float h = o.Y + d;
        const float a2 = -(q1 + l1) * d;
        auto add = [&](const Vec3& origin, float y, const Vec3& u, const Vec3& v, const Vec3& n) {
            ++m.N_OH;
            m.SURF_GEOM(e, m.N_OH) = SurfGeom::Rectangle(origin, width, y, u, v, n);
            m.SURF_REFL(e, m.N_OH) = m.OH_REFL(w);
        };
        if (code != 2 && code != 3 && code != 6) {
            add(o.Origin() + a * U + h * V, b - a, -W, U, -V);
            if (code == 1) continue;
        }
        if (code == 2 || code == 4 || code == 5 || code == 6) {
            const Vec3 v1 = (1.0f / q1) * (l1 * U + V);
            add(o.Origin() - d * V + a2 * U, (o.Y + 2.0f * d) * q1, -W, v1, Cross(-W, v1));
            const Vec3 v2 = (1.0f / q2) * (l2 * U - V);
            add(o.Origin() + h * V + b * U, (o.Y + 2.0f * d) * q2, -W, v2, Cross(-W, v2));
            if (code == 2 || code == 4) continue;
        }
        if (code == 3 || code == 5 || code == 6) {
            const float c = o.X1 + (q2 + l2) * d;
            add(o.Origin() - d * V + c * U, c - a2, -W, -U, V);
        }
    }
    m.OH_FIRST(m.N_WINDOWS + 1) = m.N_OH + 1;
}

void GroupObstructions(ModelState& m) {
    for (int s = 1; s <= m.N_ROOM_SURF; ++s) {
        for (int g = 1; g <= m.N_LUM_GROUPS; ++g) {
            m.GROUP_OBST_COUNT(s, g) = 0;
            for (int i = 1; i <= kMaxSurfaces; ++i) m.GROUP_OBST_LIST(s, g, i) = 0;
        }
    }
    for (int s = 1; s <= m.N_ROOM_SURF; ++s) {
        for (int t = 1; t <= m.N_INDOOR; ++t) {
            if (m.N_OBST(1, s, t) <= 0) continue;
            for (int g = 1; g <= m.N_LUM_GROUPS; ++g) {
                for (int16_t o : m.OBST_LIST(s, t)) {
                    int& n = m.GROUP_OBST_COUNT(s, g);
                    bool seen = false;
                    for (int i = 1; i <= n && !seen; ++i) seen = m.GROUP_OBST_LIST(s, g, i) == o;
                    if (!seen && n < kMaxSurfaces) m.GROUP_OBST_LIST(s, g, ++n) = o;
                }
            }
        }
    }
}

std::string ListRecord(const std::vector<int>& values) {
    std::string line;
    for (int v : values) line += " " + std::to_string(v);
    return line + "\r\n";
}

void Corners(RunContext& run, const Vec3 (&p)[4], const Vec3& n) {
    for (const Vec3& c : p) {
        run.INPUTPLT += FormatLines("6F8.2", {c.x, n.x, c.y, n.y, c.z, n.z});
    }
}

void TransformOutput(ModelState& m, RunContext& run) {
    if (m.N_LUM_GROUPS > 0) {
        std::vector<int> counts;
        for (int g = 1; g <= m.N_LUM_GROUPS; ++g) counts.push_back(m.GROUP_NX(g) * m.GROUP_NY(g));
        run.INPUTPLT += ListRecord(counts);
    }
    std::vector<int> rec3;
    for (int e = 2; e <= m.N_ENCLOSURES + 1; ++e) rec3.push_back(m.ENCL_COUNT(e));
    rec3.push_back(m.N_OH);
    run.INPUTPLT += ListRecord(rec3);
    for (int s = 1; s <= m.N_ROOM_SURF; ++s) PLTSURF(m, run, s, 1);
    for (int g = 1; g <= m.N_LUM_GROUPS; ++g) {
        SetGroupAxes(m, g);
        const int n = m.GROUP_NX(g) * m.GROUP_NY(g);
        for (int i = 1; i <= n; ++i) PLTLUMGRP(m, run, g, LUMCENTRE(m, g, i));
    }
    for (int e = 2; e <= m.N_ENCLOSURES + 1; ++e) {
        for (int s = 1; s <= m.ENCL_COUNT(e); ++s) PLTSURF(m, run, s, e);
    }
    for (int s = 1; s <= m.N_OH; ++s) PLTSURF(m, run, s, m.OH_ENCL);
    std::string error;
    if (!WriteFileAtomic(kInputPlotName, run.INPUTPLT, &error)) RunTimeFailure(error);
}

}  // namespace

void PLTSURF(const ModelState& m, RunContext& run, int s, int e) {
    const SurfGeom& g = m.SURF_GEOM(e, s);
    const Vec3 o = g.Origin();
    const Vec3 p[4] = {o, o + g.X1 * g.U, o + g.X2 * g.U + g.Y * g.V, o + g.X3 * g.U + g.Y * g.V};
    Corners(run, p, g.W);
}

void PLTLUMGRP(const ModelState& m, RunContext& run, int g, const Vec3& C) {
    const float hx = 0.5f * m.LUM_X(g), hy = 0.5f * m.LUM_Y(g);
    const Mat3& a = m.LUM_AXES(g);
    const Vec3 p[4] = {C - hx * a.u - hy * a.v, C + hx * a.u - hy * a.v, C - hx * a.u + hy * a.v,
                       C + hx * a.u + hy * a.v};
    Corners(run, p, a.w);
}

void GEOMETRY(ModelState& m, RunContext& run) {
    SHOWMODULE(run, "GEOMETRIC TRANSFORMATION MODULE INITIATED");
    for (int s = 1; s <= m.N_ROOM_SURF; ++s) SetAxes(m.SURF_GEOM(1, s));
    for (int e = 2; e <= m.N_ENCLOSURES + 1; ++e) {
        for (int s = 1; s <= m.ENCL_COUNT(e); ++s) SetAxes(m.SURF_GEOM(e, s));
    }
    for (int s = 1; s <= m.N_ROOM_SURF; ++s) NodeGrid(m, s);
    for (int w = 1; w <= m.N_WINDOWS; ++w) {
        SurfGeom outer = m.SURF_GEOM(1, w);
        outer.SetOrigin(outer.Origin() - (0.001f + m.WIN_THICK(w)) * outer.W);
        m.SURF_GEOM(1, m.N_ROOM_SURF + w) = outer;
    }
    if (m.N_LUM_GROUPS > 0) GroupObstructions(m);
    for (int e = 2; e <= m.N_ENCLOSURES + 1; ++e) {
        for (int s = 1; s <= m.ENCL_COUNT(e); ++s) {
            const SurfGeom& g = m.SURF_GEOM(e, s);
            m.OUT_LUM(e, s) = 0.0f;
            m.SURF_AREA(e, s) = std::fabs((g.X1 + g.X3 - g.X2) * g.Y * 0.5f);
        }
    }
    Overhangs(m);
    if (run.TRANSFORM) TransformOutput(m, run);
}

}  // namespace mv::kelvo
