// Electric light: luminaire groups of the model file, photometric files,
// and the direct illuminance of every room node from every point source.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "calc/electric.h"
#include "calc/field_format.h"
#include "calc/list_reader.h"
#include "calc/luminaire_layout.h"
#include "calc/modules.h"
#include "calc/numeric.h"
#include "calc/parallel.h"
#include "calc/readin.h"
#include "calc/report.h"
#include "calc/stop.h"

namespace mv::kelvo {

Mat3 ROTATE(float beta1, float psi1, float beta2, float psi2) {
    return RotateAxes(beta1, psi1, beta2, psi2);
}

void SetGroupAxes(ModelState& m, int g) {
    m.GROUP_AXES(g) =
        ROTATE(m.GROUP_BETA(g, 1), m.GROUP_PSI(g, 1), m.GROUP_BETA(g, 2), m.GROUP_PSI(g, 2));
    m.LUM_AXES(g) = ROTATE(m.LUM_BETA(g, 1), m.LUM_PSI(g, 1), m.LUM_BETA(g, 2), m.LUM_PSI(g, 2));
}

Vec3 LUMCENTRE(const ModelState& m, int g, int i) {
    GroupLayout layout;
    layout.origin = m.GROUP_ORIGIN(g);
    layout.xb = m.GROUP_XB(g);
    layout.yb = m.GROUP_YB(g);
    layout.nx = m.GROUP_NX(g);
    layout.ny = m.GROUP_NY(g);
    layout.offset = m.GROUP_OFFSET(g);
    return LuminaireCentre(layout, m.GROUP_AXES(g), i);
}

void IESREAD(ModelState& m, ListReader& in, int g, int /*k*/) {
    std::string name;
    in.ReadTextOrFail(name, 80);
    PhotometricTable& t = m.IES(g);
    t.file = name;
    PhotometricError err;
    if (!ReadPhotometricFile(name, m.GROUP_FACTOR(g), t, err)) {
        if (err.code.empty()) RunTimeFailure(err.message);
        std::fprintf(stderr, "kelvoqxa: %s\n", err.message.c_str());
        StopWithMessage(err.code, err.message);
    }
}

float INTENSITY(const ModelState& m, int g, float theta, float phi) {
    return Intensity(m.IES(g), theta, phi);
}

void LUMINPUT(ModelState& m, RunContext& run, ListReader& in) {
    for (int g = 1; g <= m.N_LUM_GROUPS; ++g) {
        int16_t unused = 0, nx = 0, ny = 0, type = 0, mx = 0, my = 0;
        Vec3 o;
        float xb = 0, yb = 0, factor = 0;
        in.ReadOrFail(unused, o.x, o.y, o.z, xb, yb, nx, ny, factor);
        float gbx = 0, gpx = 0, gby = 0, gpy = 0, offset = 0;
        in.ReadOrFail(gbx, gpx, gby, gpy, offset);
        float lx = 0, ly = 0, lbx = 0, lpx = 0, lby = 0, lpy = 0;
        in.ReadOrFail(type, lx, ly, lbx, lpx, lby, lpy, mx, my);
        if (std::fabs(xb) < 0.001f) nx = 1;
        if (std::fabs(yb) < 0.001f) ny = 1;
        if (std::fabs(lx) < 0.001f) mx = 1;
        if (std::fabs(ly) < 0.001f) my = 1;
        if (nx < 1 || ny < 1) FailValidation("Illegal Grid for Luminaire Group ", g);
        if (mx < 1 || my < 1 || mx * my > kMaxPointSources)
            FailValidation("Number of Point Sources Exceeds Maximum for Group ", g);

        m.GROUP_ORIGIN(g) = o;
        m.GROUP_XB(g) = xb;
        m.GROUP_YB(g) = yb;
        m.GROUP_NX(g) = nx;
        m.GROUP_NY(g) = ny;
        m.GROUP_FACTOR(g) = factor;
        m.GROUP_BETA(g, 1) = gbx;
        m.GROUP_PSI(g, 1) = gpx;
        m.GROUP_BETA(g, 2) = gby;
        m.GROUP_PSI(g, 2) = gpy;
        m.GROUP_OFFSET(g) = offset;
        m.LUM_TYPE(g) = type;
        m.LUM_X(g) = lx;
        m.LUM_Y(g) = ly;
        m.LUM_BETA(g, 1) = lbx;
        m.LUM_PSI(g, 1) = lpx;
        m.LUM_BETA(g, 2) = lby;
        m.LUM_PSI(g, 2) = lpy;
        m.LUM_NX(g) = mx;
        m.LUM_NY(g) = my;
        CheckLuminaireGroup(m, g);

        if (m.REPORT_FLAG > 0) run.REPORT.Write(LuminaireGroupEcho(GroupEchoOf(m, g, 1.0f), false));

        const float r = m.DEGRAD;
        m.GROUP_BETA(g, 1) *= r;
        m.GROUP_PSI(g, 1) *= r;
        m.GROUP_BETA(g, 2) *= r;
        m.GROUP_PSI(g, 2) *= r;
        m.GROUP_OFFSET(g) *= r;
        m.LUM_BETA(g, 1) *= r;
        m.LUM_PSI(g, 1) *= r;
        m.LUM_BETA(g, 2) *= r;
        m.LUM_PSI(g, 2) *= r;

        IESREAD(m, in, g, g);
    }
}

namespace {

// The point sources of group g: positions and the share 1 / k of the
// intensity each carries.
struct GroupSources {
    std::vector<Vec3> q;
    float share = 0.0f;
};

// Direct illuminance at node n of room surface s from every point source.
float NodeIlluminance(const ModelState& m, const std::vector<GroupSources>& groups, int s, int n) {
    const Vec3& p = m.NODE_XYZ(s, n);
    const Vec3& normal = m.SURF_GEOM(1, s).W;
    float e = 0.0f;
    for (int g = 1; g <= m.N_LUM_GROUPS; ++g) {
        const Mat3& lum = m.LUM_AXES(g);
        const int n_obst = m.GROUP_OBST_COUNT(s, g);
        const GroupSources& src = groups[static_cast<size_t>(g)];
        for (const Vec3& q : src.q) {
            const Vec3 v = p - q;
            const float d2 = Dot(v, v);
            const float a = Dot(v, lum.w);
            const float b = Dot(v, lum.u);
            const float c = -Dot(v, normal);
            if (c < 0.001f) continue;  // the node faces away
            const float d = std::sqrt(d2);
            const Vec3 dir = v * (-1.0f / d);
            bool blocked = false;
            // Only surfaces between the node and the source block it.
            for (int o = 1; o <= n_obst && !blocked; ++o)
                blocked = RAYSEG(m, p, dir, d, 1, m.GROUP_OBST_LIST(s, g, o)) != 0;
            if (blocked) continue;
            const float cos_gamma = c / d;
            const float cos_theta = std::clamp(a / d, -0.9999f, 0.9999f);
            const float theta = std::acos(cos_theta) / m.DEGRAD;
            // Horizontal angle over the full turn, counterclockwise from u'
            // seen against w' (from above a downlight): towards -v'.
            float phi = std::atan2(-Dot(v, lum.v), b) / m.DEGRAD;
            if (phi < 0.0f) phi += 360.0f;
            e += INTENSITY(m, g, theta, phi) * cos_gamma / d2 * src.share;
        }
    }
    return e;
}

}  // namespace

void ELECTRIC(ModelState& m, RunContext& run) {
    SHOWMODULE(run, kBlankModuleLine);
    SHOWMODULE(run, "ELECTRIC LIGHTING MODULE INITIATED");
    if (m.REPORT_FLAG > 0 && run.FF_DONE == 0) {
        for (int g = 1; g <= m.N_LUM_GROUPS; ++g) {
            run.REPORT.Write(FormatLines(R"~(2/ 3X "LUMINAIRE PHOTOMETRIC DATA" 2/)~", {}));
            run.REPORT.Write(PhotometricReport(m.IES(g)));
        }
    }
    ElectricNodeValues(m);
}

void ElectricNodeValues(ModelState& m) {
    // The geometry does not change between the steps of a reading, nor does
    // the direct electric light.
    if (m.ELEC_DONE) return;

    std::vector<GroupSources> groups(static_cast<size_t>(m.N_LUM_GROUPS + 1));
    size_t n_sources = 0;
    for (int g = 1; g <= m.N_LUM_GROUPS; ++g) {
        SetGroupAxes(m, g);
        const int k = m.LUM_NX(g) * m.LUM_NY(g);
        if (k < 1) continue;
        GroupSources& src = groups[static_cast<size_t>(g)];
        src.share = 1.0f / static_cast<float>(k);
        const int n_lum = m.GROUP_NX(g) * m.GROUP_NY(g);
        for (int i = 1; i <= n_lum; ++i) {
            const Vec3 centre = LUMCENTRE(m, g, i);
            for (int j = 1; j <= k; ++j)
                src.q.push_back(PointSource(centre, m.LUM_AXES(g), m.LUM_X(g), m.LUM_Y(g),
                                            m.LUM_NX(g), m.LUM_NY(g), j));
        }
        n_sources += src.q.size();
    }

    std::vector<std::pair<int, int>> nodes;
    for (int s = 1; s <= m.N_ROOM_SURF; ++s)
        for (int n = 1; n <= m.N_NODES(s); ++n) nodes.emplace_back(s, n);
    ParallelFor(nodes.size(), GrainFor(4 * n_sources + 1), [&](size_t b, size_t e) {
        for (size_t i = b; i < e; ++i) {
            const auto [s, n] = nodes[i];
            float v = NodeIlluminance(m, groups, s, n);
            // The inter-reflection treats the first-order values of the
            // indoor surfaces as exitances, as it does the daylight ones:
            // the reflected part of the direct illuminance. Work surfaces
            // (reflectance 1) keep their illuminance.
            if (s <= m.N_INDOOR) v *= m.SURF_REFL(1, s);
            m.ELEC_NODE(s, n) = v;
        }
    });
    m.ELEC_DONE = 1;
}

}  // namespace mv::kelvo
