#include "converter/daylight_model.h"

#include <algorithm>
#include <cmath>

#include "common/text_scan.h"
#include "common/textfile.h"
#include "converter/context.h"
#include "converter/daylight_writer.h"
#include "converter/input_files.h"
#include "converter/parameters_file.h"
#include "converter/plane_linking.h"
#include "shell/core/element_types.h"

namespace vexor {

vector operator+(vector a, vector b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
vector operator-(vector a, vector b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
vector operator*(double s, vector a) { return {s * a.x, s * a.y, s * a.z}; }
vector cross_product(vector a, vector b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
double product(vector a, vector b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
double norm(vector a) { return std::sqrt(product(a, a)); }
vector normalize(vector a) {
    const double n = norm(a);
    return n > 0 ? (1.0 / n) * a : a;
}
vector c_linear(double a, vector u, double b, vector v) { return a * u + b * v; }
bool is_parallel(vector u, vector v) {
    return norm(cross_product(normalize(u), normalize(v))) < 0.01;
}

bool is_triangle(const quadrilatere& q) {
    return q.coin[3].x == q.coin[2].x && q.coin[3].y == q.coin[2].y && q.coin[3].z == q.coin[2].z;
}

bool is_trapezia(const quadrilatere& q) {
    const auto& c = q.coin;
    return is_parallel(c[1] - c[0], c[3] - c[2]) || is_parallel(c[2] - c[1], c[0] - c[3]);
}

bool same_plane(const quadrilatere& a, const quadrilatere& b) {
    return product(a.normale, b.normale) > 0.999 && std::fabs(a.dist - b.dist) <= 0.2;
}

namespace {

// The two coordinates of a point on the plane across the largest component
// of the normal.
struct Flat {
    double u = 0, v = 0;
};

Flat Project(vector p, vector n) {
    const double ax = std::fabs(n.x), ay = std::fabs(n.y), az = std::fabs(n.z);
    if (ax >= ay && ax >= az) return {p.y, p.z};
    if (ay >= az) return {p.x, p.z};
    return {p.x, p.y};
}

bool OnSegment(Flat p, Flat a, Flat b) {
    constexpr double eps = 1e-9;
    const double cross = (b.u - a.u) * (p.v - a.v) - (b.v - a.v) * (p.u - a.u);
    const double scale = std::max(1.0, std::hypot(b.u - a.u, b.v - a.v));
    if (std::fabs(cross) > eps * scale) return false;
    return p.u >= std::min(a.u, b.u) - eps && p.u <= std::max(a.u, b.u) + eps &&
           p.v >= std::min(a.v, b.v) - eps && p.v <= std::max(a.v, b.v) + eps;
}

}  // namespace

bool inside_quad(const quadrilatere& q, vector p) {
    const int n = is_triangle(q) ? 3 : 4;
    Flat poly[4];
    for (int i = 0; i < n; ++i) poly[i] = Project(q.coin[static_cast<size_t>(i)], q.normale);
    const Flat pt = Project(p, q.normale);
    for (int i = 0; i < n; ++i)
        if (OnSegment(pt, poly[i], poly[(i + 1) % n])) return true;
    // Crossings of the ray from the point along the first axis; a vertex on
    // the ray counts as lying above it.
    bool inside = false;
    for (int i = 0; i < n; ++i) {
        const Flat a = poly[i], b = poly[(i + 1) % n];
        const bool a_up = a.v >= pt.v, b_up = b.v >= pt.v;
        if (a_up == b_up) continue;
        const double u = a.u + (pt.v - a.v) * (b.u - a.u) / (b.v - a.v);
        if (u > pt.u) inside = !inside;
    }
    return inside;
}

int DaylightModel::is_contenant(int e) const {
    int n = 0;
    for (const chose& c : element)
        if (c.dedans == e) ++n;
    return n;
}

namespace {

const std::string& TypeWord(const ConverterContext& ctx, int entry) {
    return ctx.mapping.pitem[static_cast<size_t>(entry)];
}

bool IsType(const ConverterContext& ctx, int entry, const char* word) {
    return same_str(TypeWord(ctx, entry), word) == 1;
}

// The material with one leading "+" and then one "*" taken off (blanks
// before them aside).
std::string_view MaterialWord(std::string_view m) {
    while (!m.empty() && m.front() == ' ') m.remove_prefix(1);
    if (!m.empty() && m.front() == '+') m.remove_prefix(1);
    if (!m.empty() && m.front() == '*') m.remove_prefix(1);
    return m;
}

// "%" and a letter, then a number: the letter upper-cased and the number.
bool ParametricMaterial(std::string_view m, char& letter, double& value, bool& has_value) {
    if (m.size() < 2 || m[0] != '%') return false;
    letter = static_cast<char>(std::toupper(static_cast<unsigned char>(m[1])));
    mv::TextScanner scan(m.substr(2));
    has_value = scan.Float(value);
    return true;
}

// The luminaire code of a "$" material: the integer after the "$"; false
// when there is none.
bool LuminaireCode(std::string_view m, int& code) {
    while (!m.empty() && m.front() == ' ') m.remove_prefix(1);
    if (m.empty() || m.front() != '$') return false;
    mv::TextScanner scan(m.substr(1));
    return scan.Int(code);
}

bool KnownFamily(const std::string& family) {
    for (const char* f :
         {"Surface", "Partition", "Window", "Enclosure", "Lum", "Luminaire", "Work"})
        if (same_str(family, f)) return true;
    return false;
}

// Point of the CAD model in the calculation's axes: x is minus the CAD y and
// y the CAD x, both from the start of line 0, z the absolute height; all
// divided by the scale.
vector Axes(const CadModel& m, double x, double y, double height) {
    const CadLine& first = m.line[0];
    return {scl(m, first.sy - y), scl(m, x - first.sx), scl(m, height)};
}

}  // namespace

int mat_data(ConverterContext& ctx) {
    if (ctx.flag_mat_data) return 1;
    ConverterMapping& map = ctx.mapping;
    ctx.message("checking materials");
    for (int c = 0; c < kMappingCodes; ++c) {
        if (map.Mapped(c) && !check_material_type(map.pitem[c])) {
            ctx.Emessage(
                mv::StringPrintf("Error for code %i: unknown type %.12s", c, map.pitem[c].c_str()));
            return 0;
        }
    }
    for (int c = 0; c < kMappingCodes; ++c) {
        map.pval1[c] = -1;
        map.pval2[c] = map.pval3[c] = map.pval4[c] = map.pval5[c] = map.pval6[c] = 0;
        if (!map.Mapped(c)) continue;
        char letter = 0;
        double v = 0;
        bool has_value = false;
        if (!ParametricMaterial(MaterialWord(map.pmat[c]), letter, v, has_value) || !has_value)
            continue;
        if (letter == 'C' || letter == 'D' || letter == 'T') {
            if (v < 0 || v > 100) {
                ctx.Emessage(mv::StringPrintf("Illegal transmittance (%.1f%%) for code: %d", v, c));
                return 0;
            }
            map.pval2[c] = static_cast<float>(v / 100);
            map.pval1[c] = map.pval2[c] > 0.95f ? 1 - map.pval2[c] : 0.05f;
            map.pval3[c] = ctx.gen.mfact;
            map.pval4[c] = ctx.gen.width;
            map.pval5[c] = letter == 'T' ? 1 : letter == 'C' ? 2 : 3;
            map.pval6[c] = 1.0f;
        } else if (letter == 'G') {
            if (v < 0 || v > 100) {
                ctx.Emessage(mv::StringPrintf("Illegal reflectance (%.1f%%) for code: %d", v, c));
                return 0;
            }
            map.pval1[c] = static_cast<float>(v / 100);
            map.pval2[c] = 0;
        }
    }
    const MaterialDatabase* db = MaterialDatabaseOf(ctx);
    if (!db) return 0;
    for (const MATERIAL_RECORD& rec : db->records) {
        if (!rec.has_daylight_data) continue;
        for (int c = 0; c < kMappingCodes; ++c) {
            if (!map.Mapped(c) || map.pval1[c] != -1) continue;
            if (!same_str(MaterialWord(map.pmat[c]), rec.name)) continue;
            map.pval1[c] = rec.reflectance;
            map.pval2[c] = rec.transmittance;
            map.pval5[c] = rec.glazing_type;
            map.pval6[c] = rec.alfa;
            map.pval3[c] = ctx.gen.mfact;
            map.pval4[c] = ctx.gen.width;
        }
    }
    for (int c = 0; c < kMappingCodes; ++c) {
        if (!map.Mapped(c)) continue;
        const std::string& type = map.pitem[c];
        const std::string& mat = map.pmat[c];
        if (same_str(type, "Lum_Group")) {
            int lum = -1;
            if (!LuminaireCode(mat, lum) || lum < 0 || lum >= kMappingCodes) {
                ctx.Emessage(mv::StringPrintf("Error for code %i: wrong luminaire assignment %.30s",
                                              c, mat.c_str()));
                return 0;
            }
            if (!same_str(map.pitem[lum], "Luminaire")) {
                ctx.Emessage(mv::StringPrintf(
                    "Error for code %i: incorrect material assignment to luminaire group", c));
                return 0;
            }
        }
        if (map.pval1[c] == -1 && !same_str(type, "Work") && !same_str(type, "Lum_Group") &&
            !same_str(type, "Luminaire")) {
            ctx.Emessage(
                mv::StringPrintf("Error for code %i: unknown material %.30s", c, mat.c_str()));
            return 0;
        }
        const std::string family = TypeFamily(type);
        if (!KnownFamily(family)) {
            ctx.Emessage(mv::StringPrintf("Error for code %i: undefined type", c));
            return 0;
        }
        const bool window_family = same_str(family, "Window");
        if (map.pval2[c] != 0 && !window_family) {
            ctx.Emessage(
                mv::StringPrintf("Error for code %i: transparent material for an opaque type", c));
            return 0;
        }
        if (map.pval2[c] == 0 && window_family) {
            ctx.Emessage(mv::StringPrintf("Error for code %i: opaque material for a window", c));
            return 0;
        }
    }
    ctx.flag_mat_data = 1;
    return 1;
}

void test_codes(ConverterContext& ctx) {
    bool high = false, low = false;
    for (const CadLine& l : ctx.model.line) {
        high = high || l.code > 959;
        low = low || l.code < 20;
    }
    if (high) ctx.Wmessage("lines with codes >= 960 will be ignored!");
    if (low) ctx.Wmessage("lines with codes < 20 will be ignored!");
}

namespace {

// Adds a surface with its voit row; false after "too many surfaces !".
bool AddSurface(ConverterContext& ctx, DaylightModel& dm, quadrilatere q) {
    if (dm.nsurf() >= kMaxSurfaces) {
        ctx.Emessage("too many surfaces !");
        return false;
    }
    q.dist = product(q.normale, q.coin[0]);
    dm.surface.push_back(q);
    std::array<uint8_t, kMaxSurfaces> row;
    row.fill(kNotComputed);
    dm.voit.push_back(row);
    const int s = dm.nsurf() - 1;
    dm.Voit(s, s) = 0;
    return true;
}

void Unseen(DaylightModel& dm, int a, int b) { dm.Voit(a, b) = dm.Voit(b, a) = 0; }

bool NonQuadrilateral(ConverterContext& ctx, int code) {
    ctx.Emessage(
        mv::StringPrintf("some line(s) with code %i define a non quadrilateral polygon", code));
    return false;
}

// The surface of a vertical-plane line.
bool VerticalSurface(ConverterContext& ctx, DaylightModel& dm, int i) {
    const CadModel& m = ctx.model;
    const CadLine& l = m.line[static_cast<size_t>(i)];
    double sb, st, fb, ft;  // bottom and top heights of start and end
    if (l.sz > 0 && l.fz > 0) {
        sb = fb = l.base;
        st = l.base + std::fabs(l.sz);
        ft = l.base + std::fabs(l.fz);
    } else if (l.sz < 0 && l.fz < 0) {
        sb = l.base + l.sz;
        fb = l.base + l.fz;
        st = ft = l.base;
    } else {
        return NonQuadrilateral(ctx, l.code);
    }
    if (l.cx == 0 && l.cy == 0) return NonQuadrilateral(ctx, l.code);  // no length in plan
    quadrilatere q;
    q.coin = {Axes(m, l.sx, l.sy, sb), Axes(m, l.fx, l.fy, fb), Axes(m, l.fx, l.fy, ft),
              Axes(m, l.sx, l.sy, st)};
    q.normale = {l.cy, -l.cx, -l.cz};
    q.code = static_cast<int16_t>(l.code);
    q.prop = static_cast<int16_t>(l.propi);
    return AddSurface(ctx, dm, q);
}

// The surface (or the two triangles) of the closed chain through line i.
bool PlaneSurface(ConverterContext& ctx, DaylightModel& dm, int i, std::vector<bool>& written) {
    const CadModel& m = ctx.model;
    const CadLine& l = m.line[static_cast<size_t>(i)];
    const std::vector<int> chain = ChainLines(m, i);
    const int head = ChainHead(m, i);
    if (chain.size() < 3 || chain.size() > 4 || head < 0) return NonQuadrilateral(ctx, l.code);
    const CadLine& h = m.line[static_cast<size_t>(head)];
    quadrilatere q;
    for (size_t k = 0; k < 4; ++k) {
        const CadLine& c = m.line[static_cast<size_t>(chain[std::min(k, chain.size() - 1)])];
        q.coin[k] = Axes(m, c.sx, c.sy, static_cast<double>(c.base) + c.sz);
    }
    q.normale = {h.cy, -h.cx, -h.cz};
    q.code = static_cast<int16_t>(l.code);
    q.prop = static_cast<int16_t>(l.propi);
    for (int j : chain) written[static_cast<size_t>(j)] = true;
    if (chain.size() == 3 || is_trapezia(q)) return AddSurface(ctx, dm, q);
    ctx.Wmessage("Warning: a 4-edge surface is cut in two triangles");
    quadrilatere second = q;
    second.coin = {q.coin[0], q.coin[2], q.coin[3], q.coin[3]};
    q.coin[3] = q.coin[2];
    if (!AddSurface(ctx, dm, q) || !AddSurface(ctx, dm, second)) return false;
    Unseen(dm, dm.nsurf() - 2, dm.nsurf() - 1);
    return true;
}

}  // namespace

int get_model(ConverterContext& ctx, DaylightModel& dm) {
    setupplane(ctx);
    if (!checkprop(ctx, true)) return 0;
    const CadModel& m = ctx.model;
    std::vector<bool> written(static_cast<size_t>(m.count()), false);
    for (int i = 0; i < m.count(); ++i) {
        const int code = m.line[static_cast<size_t>(i)].code;
        if (written[static_cast<size_t>(i)] || code < 20 || code > 959) continue;
        const bool ok = code < 70 ? VerticalSurface(ctx, dm, i) : PlaneSurface(ctx, dm, i, written);
        if (!ok) return 0;
    }
    // Both faces of internal windows and partitions are room surfaces.
    const int n = dm.nsurf();
    for (int s = 0; s < n; ++s) {
        const quadrilatere& src = dm.surface[static_cast<size_t>(s)];
        const bool internal = IsType(ctx, src.prop, "Window_i");
        if (!internal && !IsType(ctx, src.prop, "Partition")) continue;
        quadrilatere twin = src;
        const vector shift = -0.01 * src.normale;
        for (size_t k = 0; k < 4; ++k) twin.coin[k] = src.coin[(k ^ 1)] + shift;
        twin.normale = -1.0 * src.normale;
        twin.twin_of = internal ? s : -1;
        if (!AddSurface(ctx, dm, twin)) return 0;
        Unseen(dm, s, dm.nsurf() - 1);
    }
    return dm.nsurf();
}

int build_element(ConverterContext& ctx, DaylightModel& dm) {
    kv_model_data& g = ctx.gen;
    g.n_fenetre = g.n_mur = g.n_work = g.nls = 0;
    g.n_encl = {0, 0};
    const ConverterMapping& map = ctx.mapping;
    for (int s = 0; s < dm.nsurf(); ++s) {
        const quadrilatere& q = dm.surface[static_cast<size_t>(s)];
        const std::string& type = map.pitem[static_cast<size_t>(q.prop)];
        const bool encl_a = same_str(type, "Enclosure_A"), encl_b = same_str(type, "Enclosure_B");
        if (encl_a || encl_b) {
            std::vector<enclos>& list = dm.enclosure[encl_a ? 0 : 1];
            if (static_cast<int>(list.size()) >= kMaxEnclosureSurfaces) {
                ctx.Emessage(encl_a ? "Too many surfaces in enclosure #A"
                                    : "Too many surfaces in enclosure #B");
                return 0;
            }
            list.push_back({static_cast<int16_t>(s), map.pval1[static_cast<size_t>(q.prop)]});
            g.n_encl[encl_a ? 0 : 1] = static_cast<int16_t>(list.size());
            continue;
        }
        if (same_str(type, "Luminaire")) continue;
        // Every window also gets an outer plane in the calculation; the
        // element table holds luminaire groups too.
        if (2 * g.n_fenetre + g.n_mur + g.n_work + 1 > kMaxElements ||
            dm.nelem() + 1 > kMaxElements) {
            ctx.Emessage("too many surfaces !");
            return 0;
        }
        chose e;
        e.isurf = static_cast<int16_t>(s);
        const int p = q.prop;
        if (same_str(TypeFamily(type), "Window")) {
            if (++g.n_fenetre > kMaxWindows) {
                ctx.Emessage("too many windows!");
                return 0;
            }
            e.truc = WINDOW;
            if (q.twin_of >= 0) {
                for (int k = 0; k < dm.nelem(); ++k) {
                    const chose& src = dm.element[static_cast<size_t>(k)];
                    if (src.truc == WINDOW && src.isurf == q.twin_of) {
                        e.u = src.u;
                        dm.surface[static_cast<size_t>(s)].code = static_cast<int16_t>(-k);
                    }
                }
            }
            if (e.u < 0) {
                window w;
                w.encl = same_str(type, "Window_A")   ? 1
                         : same_str(type, "Window_B") ? 2
                         : same_str(type, "Window_i") ? 9
                                                      : 0;
                w.ro = map.pval1[p];
                w.tau = map.pval2[p];
                w.mfact = map.pval3[p];
                w.thickness = map.pval4[p];
                w.type = static_cast<int16_t>(map.pval5[p]);
                w.alfa = map.pval6[p];
                w.ioh = g.ioh;
                w.koh = g.koh;
                w.ohw = g.ohw;
                w.ring = g.ring;
                w.ohref = g.ohref;
                w.ohtau = g.ohtau;
                dm.windows.push_back(w);
                e.u = static_cast<int>(dm.windows.size()) - 1;
            }
        } else if (same_str(type, "Surface") || same_str(type, "Partition")) {
            ++g.n_mur;
            e.truc = WALL;
            dm.walls.push_back({map.pval1[p]});
            e.u = static_cast<int>(dm.walls.size()) - 1;
        } else if (same_str(type, "Work")) {
            ++g.n_work;
            e.truc = WORK;
        } else if (same_str(type, "Lum_Group")) {
            if (++g.nls > kMaxLumGroups) {
                ctx.Emessage("too many luminaire groups!");
                return 0;
            }
            int lum = 0;
            LuminaireCode(map.pmat[p], lum);
            e.truc = LUMGROUP;
            dm.lumgroups.push_back({static_cast<int16_t>(lum)});
            e.u = static_cast<int>(dm.lumgroups.size()) - 1;
        } else {
            ctx.Emessage("Unknown element type: " + type);
            return 0;
        }
        dm.element.push_back(e);
    }

    bool class_a = false, class_b = false;
    for (const window& w : dm.windows) {
        class_a = class_a || w.encl == 1;
        class_b = class_b || w.encl == 2;
    }
    const char* fault = nullptr;
    if (g.n_fenetre == 0 && g.nls == 0)
        fault = "Error: neither window nor luminaire in the model !";
    else if (g.n_mur == 0)
        fault = "Error: no indoor surface in the model !";
    else if (g.n_work == 0)
        fault = "Error: no work plan defined !";
    else if (class_a && dm.enclosure[0].empty())
        fault = "Error: no surface in enclosure #A";
    else if (class_b && dm.enclosure[1].empty())
        fault = "Error: no surface in enclosure #B";
    if (fault) {
        ctx.Emessage(fault);
        return 0;
    }
    return dm.nelem();
}

int check_inclusion(ConverterContext& ctx, DaylightModel& dm) {
    for (chose& e : dm.element) e.dedans = -1;
    const ConverterMapping& map = ctx.mapping;
    for (int qi = 0; qi < dm.nelem(); ++qi) {
        const chose& Q = dm.element[static_cast<size_t>(qi)];
        if (Q.truc == WORK) continue;
        const quadrilatere& qs = dm.surface[static_cast<size_t>(Q.isurf)];
        for (int ii = 0; ii < dm.nelem(); ++ii) {
            chose& I = dm.element[static_cast<size_t>(ii)];
            // A luminaire group flush with a ceiling is no cut-out of it.
            if (ii == qi || I.truc == WORK || I.truc == LUMGROUP) continue;
            quadrilatere& is = dm.surface[static_cast<size_t>(I.isurf)];
            if (!same_plane(qs, is)) continue;
            // I's corners moved along Q's normal onto Q's plane.
            std::array<vector, 4> moved;
            for (size_t k = 0; k < 4; ++k)
                moved[k] = is.coin[k] + (qs.dist - product(qs.normale, is.coin[k])) * qs.normale;
            if (std::fabs(product(qs.normale, moved[0]) - qs.dist) > 0.2) continue;
            bool inside = true;
            for (const vector& c : moved) inside = inside && inside_quad(qs, c);
            if (!inside) continue;
            const std::string& qtype = map.pitem[static_cast<size_t>(qs.prop)];
            const std::string& itype = map.pitem[static_cast<size_t>(is.prop)];
            const char* fault = nullptr;
            if (I.truc == WINDOW && same_str(itype, "Window_i") && Q.truc == WALL &&
                !same_str(qtype, "Partition"))
                fault = "an internal window is inside a surface";
            else if (Q.truc == WINDOW || Q.truc == LUMGROUP)
                fault = "a cutout has been found in a window/luminaire group";
            else if (I.dedans != -1)
                fault = "an element is inside more than one other";
            if (fault) {
                ctx.Emessage(fault);
                return 0;
            }
            is.coin = moved;
            is.dist = product(is.normale, is.coin[0]);
            I.dedans = static_cast<int16_t>(qi);
            Unseen(dm, Q.isurf, I.isurf);
        }
    }
    return 1;
}

void det_visibilite(DaylightModel& dm, int a, int b) {
    constexpr double eps = 0.0001;
    const quadrilatere& A = dm.surface[static_cast<size_t>(a)];
    const quadrilatere& B = dm.surface[static_cast<size_t>(b)];
    int zA = 0, fA = 0, bA = 0, zB = 0, fB = 0, bB = 0;
    for (const vector& ca : A.coin) {
        for (const vector& cb : B.coin) {
            const double da = product(A.normale, cb - ca);
            (da > eps ? fA : da < -eps ? bA : zA)++;
            const double db = product(B.normale, ca - cb);
            (db > eps ? fB : db < -eps ? bB : zB)++;
        }
    }
    const bool front_a = fA == 16 - zA, front_b = fB == 16 - zB;
    const bool behind_a = bA == 16 - zA, behind_b = bB == 16 - zB;
    uint8_t ab, ba;
    if (zA == 16 && zB == 16)
        ab = ba = 0;
    else if (front_a && front_b)
        ab = ba = 1;
    else if (front_a && fB > 0)
        ab = 1, ba = 3;
    else if (front_b && fA > 0)
        ab = 3, ba = 1;
    else if (fA > 0 && fB > 0)
        ab = ba = 3;
    else if (behind_a && behind_b)
        ab = ba = 0;
    else if (front_a && behind_b)
        ab = 0, ba = 2;
    else if (!behind_a || !front_b)
        ab = ba = 2;
    else
        ab = 2, ba = 0;
    dm.Voit(a, b) = ab;
    dm.Voit(b, a) = ba;
}

void check_view(DaylightModel& dm) {
    for (int i = 0; i < dm.nsurf(); ++i)
        for (int j = 0; j <= i; ++j)
            if (dm.Voit(i, j) == kNotComputed) det_visibilite(dm, i, j);
}

void reorganize(ConverterContext& ctx, DaylightModel& dm) {
    kv_model_data& g = ctx.gen;
    g.n_diffus = g.n_rideau = g.n_contenant = 0;
    // Classes in output order: clear, curtain and diffusing windows, walls
    // holding nothing, walls holding elements, work planes, luminaire groups.
    auto class_of = [&](int e) {
        const chose& c = dm.element[static_cast<size_t>(e)];
        switch (c.truc) {
        case WINDOW: {
            const int type = dm.windows[static_cast<size_t>(c.u)].type;
            return type == 2 ? 1 : type == 3 ? 2 : 0;
        }
        case WALL:
            return dm.is_contenant(e) > 0 ? 4 : 3;
        case WORK:
            return 5;
        default:
            return 6;
        }
    };
    std::array<int, 7> count{};
    for (int e = 0; e < dm.nelem(); ++e) ++count[static_cast<size_t>(class_of(e))];
    g.n_rideau = static_cast<int16_t>(count[1]);
    g.n_diffus = static_cast<int16_t>(count[2]);
    g.n_contenant = static_cast<int16_t>(count[4]);
    std::array<int, 7> next{};
    for (size_t k = 1; k < next.size(); ++k) next[k] = next[k - 1] + count[k - 1];
    dm.oldindex.assign(static_cast<size_t>(dm.nelem()), 0);
    dm.newindex.assign(static_cast<size_t>(dm.nelem()), 0);
    for (int e = 0; e < dm.nelem(); ++e) {
        const int pos = next[static_cast<size_t>(class_of(e))]++;
        dm.newindex[static_cast<size_t>(e)] = static_cast<int16_t>(pos);
        dm.oldindex[static_cast<size_t>(pos)] = static_cast<int16_t>(e);
    }
}

}  // namespace vexor

namespace vexor {

void savekelvo(ConverterContext& ctx) {
    if (!mat_data(ctx)) return;
    DaylightModel dm;
    test_codes(ctx);
    ctx.message("transforming model");
    const int nsurf = get_model(ctx, dm);
    const int nelem = nsurf > 0 ? build_element(ctx, dm) : 0;
    if (nelem <= 0) return;
    ctx.message("checking inclusions and visibilities");
    if (!check_inclusion(ctx, dm)) return;
    check_view(dm);
    defaults_read(ctx, 1);
    // The node grids are divided by these.
    if (!(ctx.gen.nodes_density > 0) || ctx.gen.max_nodes <= 0) {
        ctx.Emessage(mv::StringPrintf(
            "Illegal node density (%g) or maximum number of nodes (%i) in the parameters file",
            ctx.gen.nodes_density / 100.0, ctx.gen.max_nodes));
        return;
    }
    reorganize(ctx, dm);
    build_kvfile(ctx, dm);
}

}  // namespace vexor
