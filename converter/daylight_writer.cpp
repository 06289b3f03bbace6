#include "converter/daylight_writer.h"

#include <algorithm>
#include <cmath>

#include "common/paths.h"
#include "common/textfile.h"
#include "converter/context.h"
#include "converter/file_naming.h"
#include "converter/parameters_file.h"
#include "shell/core/element_types.h"
#include "shell/daylight/link_file.h"
#include "shell/daylight/model_file.h"
#include "shell/daylight/model_record.h"

namespace vexor {
namespace {

constexpr double kDegrees = 57.29577950560105;
// Most obstructions of one pair that the calculation holds.
constexpr int kMaxObstructions = 50;
// Insolation of the parameters file (watts per square metre) in the model's
// watts per square foot.
constexpr float kSquareFeet = 10.764f;

// Polar angle and azimuth of a unit vector, degrees.
void Angles(vector d, double& beta, double& psi) {
    beta = std::acos(std::clamp(d.z, -1.0, 1.0)) * kDegrees;
    const double h = std::hypot(d.x, d.y);
    if (std::fabs(d.z) >= 0.99998987 || h == 0) {
        psi = 0;
        return;
    }
    psi = std::acos(std::clamp(d.x / h, -1.0, 1.0)) * kDegrees;
    if (d.y < 0) psi = -psi;
}

int NodeCount(double length, double spacing) {
    const double n = spacing > 0 ? length * 100.0 / spacing : 0;
    if (!(n >= 1)) return 1;
    return n > 32767 ? 32767 : static_cast<int>(n);
}

}  // namespace

void LimitGrid(int& ngx, int& ngy, int max_nodes) {
    ngx = std::max(ngx, 1);
    ngy = std::max(ngy, 1);
    if (max_nodes < 1 || static_cast<long>(ngx) * ngy <= max_nodes) return;
    const double s = std::sqrt(static_cast<double>(max_nodes) / (static_cast<double>(ngx) * ngy));
    int& smaller = ngx <= ngy ? ngx : ngy;
    int& larger = ngx <= ngy ? ngy : ngx;
    smaller = std::max(1, static_cast<int>(smaller * s));
    larger = max_nodes / smaller;
}

SurfaceFrame FrameOf(const quadrilatere& surface, SurfaceKind kind, double nodes_density,
                     int max_nodes) {
    quadrilatere q = surface;
    auto& c = q.coin;
    if (is_triangle(q)) {
        // The longest edge first.
        int first = 0;
        double longest = -1;
        for (int k = 0; k < 3; ++k) {
            const double len =
                norm(c[static_cast<size_t>((k + 1) % 3)] - c[static_cast<size_t>(k)]);
            if (len > longest) longest = len, first = k;
        }
        const std::array<vector, 4> old = c;
        for (int k = 0; k < 3; ++k)
            c[static_cast<size_t>(k)] = old[static_cast<size_t>((first + k) % 3)];
        c[3] = c[2];
    }
    auto corner = [&](int k) { return c[static_cast<size_t>(((k % 4) + 4) % 4)]; };
    int h = 0;
    if (kind == SurfaceKind::kPlain) {
        // The longest edge of a pair of parallel opposite edges.
        double best = -1;
        for (int k = 0; k < 2; ++k) {
            if (!is_parallel(corner(k + 1) - corner(k), corner(k + 3) - corner(k + 2))) continue;
            for (int e : {k, k + 2}) {
                const double len = norm(corner(e + 1) - corner(e));
                if (len > best) best = len, h = e;
            }
        }
    }
    SurfaceFrame f;
    f.origin = corner(h);
    const vector base = corner(h + 1) - corner(h);
    f.width = norm(base);
    f.t = normalize(base);
    const vector across = normalize(cross_product(q.normale, f.t));
    const bool lum = kind == SurfaceKind::kLumGroup || kind == SurfaceKind::kLuminaire;
    f.m = lum ? normalize(corner(2) - corner(1)) : across;
    f.left = product(corner(h - 1) - corner(h), f.t);
    f.right = product(corner(h + 2) - corner(h + 1), f.t) + f.width;
    if (f.right < f.left) f.left = f.right = (f.left + f.right) / 2;
    f.height = lum ? norm(corner(2) - corner(1))
                   : (product(corner(h - 1) - corner(h), across) +
                      product(corner(h + 2) - corner(h + 1), across)) /
                         2;
    Angles(f.t, f.beta1, f.psi1);
    Angles(f.m, f.beta2, f.psi2);
    const double spacing = kind == SurfaceKind::kWindow      ? nodes_density / 2
                           : kind == SurfaceKind::kLuminaire ? nodes_density / 4
                                                             : nodes_density;
    f.ngx = NodeCount(f.width, spacing);
    f.ngy = NodeCount(f.height, spacing);
    LimitGrid(f.ngx, f.ngy, max_nodes);
    return f;
}

namespace {

using mv::StringPrintf;

// The writer's view of the model: elements by output position.
class BodyWriter {
public:
    BodyWriter(ConverterContext& ctx, const DaylightModel& dm)
        : ctx_(ctx), dm_(dm), g_(ctx.gen), link_(ctx.target_program == kTargetEnergyLink) {
        nelem_ = dm.nelem();
        windows_walls_ = nelem_ - g_.n_work - g_.nls;
    }

    // The general-model body; false after an error that leaves it unreadable.
    bool Write(std::string& out);
    // The description that follows the sky data.
    void Description(std::string& out) const;

private:
    const chose& At(int p) const {
        return dm_.element[static_cast<size_t>(dm_.oldindex[static_cast<size_t>(p)])];
    }
    const quadrilatere& SurfaceAt(int p) const {
        return dm_.surface[static_cast<size_t>(At(p).isurf)];
    }
    SurfaceFrame Frame(const quadrilatere& q, SurfaceKind kind) const {
        return FrameOf(q, kind, g_.nodes_density, g_.max_nodes);
    }
    static SurfaceKind KindOf(const chose& e) {
        return e.truc == WINDOW ? SurfaceKind::kWindow : SurfaceKind::kPlain;
    }
    void Record(std::string& out, const quadrilatere& q, const SurfaceFrame& f) const {
        out += StringPrintf(" %4i %5.2f %5.2f %5.2f %5.2f %5.2f %5.2f %5.2f", q.code, f.origin.x,
                            f.origin.y, f.origin.z, f.width, f.left, f.right, f.height);
        out += StringPrintf(" %5.2f %5.2f %5.2f %5.2f", f.beta1, f.psi1, f.beta2, f.psi2);
    }
    void ObstructionLists(std::string& out, int p);
    bool LuminaireGroup(std::string& out, int p);
    // The enclosure surfaces standing between surfaces a and b: their
    // number and places; more than one is warned of.
    void EnclosureObstructions(std::string& out, const std::vector<enclos>& list, int a, int b,
                               const char* warning);
    void Enclosure(std::string& out, int which);
    void ExteriorLists(std::string& out, int which);

    ConverterContext& ctx_;
    const DaylightModel& dm_;
    const kv_model_data& g_;
    const bool link_;
    int nelem_ = 0;
    int windows_walls_ = 0;
    bool many_obstructions_ = false;
};

void BodyWriter::ObstructionLists(std::string& out, int p) {
    const int a = At(p).isurf;
    for (int q = 0; q < windows_walls_; ++q) {
        const int b = At(q).isurf;
        if (!(dm_.Voit(a, b) & 1)) {
            out += StringPrintf(" %2i", -1);
            continue;
        }
        std::vector<int> between;
        for (int r = 0; r < windows_walls_; ++r)
            if (dm_.obstruction(a, b, At(r).isurf)) between.push_back(r);
        if (!between.empty()) out += '\n';
        out += StringPrintf(" %2i", static_cast<int>(between.size()));
        for (int r : between) out += StringPrintf(" %2i", r + 1);
        if (static_cast<int>(between.size()) > kMaxObstructions) many_obstructions_ = true;
    }
    out += '\n';
}

bool BodyWriter::LuminaireGroup(std::string& out, int p) {
    const chose& e = At(p);
    const quadrilatere& q = SurfaceAt(p);
    const int lumcode = dm_.lumgroups[static_cast<size_t>(e.u)].lumcode;
    // nx, ny and the multiplier after the luminaire code, separated by "_".
    int nx = 0, ny = 0;
    double factor = 1.0;
    {
        const std::string& mat = ctx_.mapping.pmat[static_cast<size_t>(q.prop)];
        std::vector<std::string> parts;
        size_t start = 0;
        for (size_t i = 0; i <= mat.size(); ++i) {
            if (i == mat.size() || mat[i] == '_') {
                parts.push_back(mat.substr(start, i - start));
                start = i + 1;
            }
        }
        int v = 0;
        if (parts.size() > 1 && mv::ParseIntText(parts[1], v)) nx = v;
        if (parts.size() > 2 && mv::ParseIntText(parts[2], v)) ny = v;
        mv::TextScanner scan(parts.size() > 3 ? parts[3] : std::string());
        double f = 0;
        if (parts.size() > 3 && scan.Float(f)) factor = f;
    }
    const SurfaceFrame f = Frame(q, SurfaceKind::kLumGroup);
    const vector e01 = q.coin[1] - q.coin[0], e12 = q.coin[2] - q.coin[1];
    const vector centre = 0.5 * (q.coin[0] + q.coin[2]);
    const double l01 = norm(e01), l12 = norm(e12);
    // The calculation reads neither a group without luminaires nor one
    // without its angle line.
    const bool empty = nx < 1 || ny < 1;
    if (empty)
        ctx_.Emessage(
            StringPrintf("Luminaire Group (code %d) does not contain luminaire!", q.prop));
    if (l01 <= 0.01 || l12 <= 0.01) {
        ctx_.Emessage(
            StringPrintf("Cannot calculate parameters for Luminaire Group (code %d)", q.prop));
        return false;
    }
    if (empty) return false;
    const double angle = std::acos(std::clamp(product(e01, e12) / (l01 * l12), -1.0, 1.0));
    const double width = nx == 1 ? 0 : l01 * std::sin(angle);
    const double height = ny == 1 ? 0 : l12;
    out += StringPrintf(" %4i %5.2f %5.2f %5.2f %5.2f %5.2f %2i %2i %5.2f\n", q.code, centre.x,
                        centre.y, centre.z, width, height, nx, ny, factor);
    out += StringPrintf(" %5.2f %5.2f %5.2f %5.2f %5.2f\n", f.beta1, f.psi1, f.beta2, f.psi2,
                        90 - angle * kDegrees);
    const quadrilatere* lum = nullptr;
    for (const quadrilatere& s : dm_.surface) {
        if (s.prop == lumcode) {
            lum = &s;
            break;
        }
    }
    if (!lum) {
        ctx_.Emessage(StringPrintf("luminaire (code %i) not defined", lumcode));
        return false;
    }
    const SurfaceFrame lf = Frame(*lum, SurfaceKind::kLuminaire);
    out += StringPrintf(" %4i %5.2f %5.2f %5.2f %5.2f %5.2f %5.2f", lum->code,
                        norm(lum->coin[1] - lum->coin[0]), norm(lum->coin[2] - lum->coin[1]),
                        lf.beta1, lf.psi1, lf.beta2, lf.psi2);
    const std::string ies = mv::JoinPath(mv::JoinPath(ctx_.instpath, "ies"),
                                         ctx_.mapping.pmat[static_cast<size_t>(lumcode)]);
    out += StringPrintf(" %2i %2i\n%s\n", lf.ngx, lf.ngy, ies.c_str());
    return true;
}

void BodyWriter::EnclosureObstructions(std::string& out, const std::vector<enclos>& list, int a,
                                       int b, const char* warning) {
    std::vector<int> between;
    for (size_t r = 0; r < list.size(); ++r)
        if (dm_.obstruction(a, b, list[r].isurf)) between.push_back(static_cast<int>(r));
    if (between.size() > 1) ctx_.Wmessage(warning);
    out += StringPrintf(" %2i", static_cast<int>(between.size()));
    for (int r : between) out += StringPrintf(" %2i", r + 1);
}

void BodyWriter::Enclosure(std::string& out, int which) {
    const std::vector<enclos>& list = dm_.enclosure[static_cast<size_t>(which)];
    out += StringPrintf(" %2i\n", static_cast<int>(list.size()));
    for (const enclos& en : list) {
        const quadrilatere& q = dm_.surface[static_cast<size_t>(en.isurf)];
        Record(out, q, Frame(q, SurfaceKind::kPlain));
        out += StringPrintf(" %5.2f\n", en.ro);
        for (const enclos& other : list) {
            if (!(dm_.Voit(en.isurf, other.isurf) & 1)) {
                out += StringPrintf(" %2i", -1);
                continue;
            }
            EnclosureObstructions(out, list, en.isurf, other.isurf,
                                  "More than one obstruction found in an enclosure!");
        }
        out += '\n';
    }
}

void BodyWriter::ExteriorLists(std::string& out, int which) {
    const std::vector<enclos>& list = dm_.enclosure[static_cast<size_t>(which)];
    const int number = which + 1;
    for (int p = 0; p < nelem_ - g_.nls; ++p) {
        const chose& el = At(p);
        const int a = el.isurf;
        // Windows of this enclosure that the element faces; a window of it
        // faces itself.
        bool own_window = false;
        std::vector<int> kept;
        for (int k = 0; k < nelem_; ++k) {
            const chose& w = dm_.element[static_cast<size_t>(k)];
            if (w.truc != WINDOW || dm_.windows[static_cast<size_t>(w.u)].encl != number) continue;
            const bool self = w.isurf == a;
            own_window = own_window || self;
            if (self || (dm_.Voit(a, w.isurf) & 1)) kept.push_back(w.isurf);
        }
        for (const enclos& en : list) {
            bool seen = false;
            for (int w : kept) seen = seen || (dm_.Voit(w, en.isurf) & 2);
            if (!(seen && ((dm_.Voit(a, en.isurf) & 1) || own_window))) {
                out += " -1";
                continue;
            }
            EnclosureObstructions(out, list, a, en.isurf,
                                  "more than one obstruction found in an enclosure");
        }
        out += '\n';
    }
}

// Orientation words of a surface normal.
const char* Orientation(const vector& n) {
    if (std::fabs(std::fabs(n.z) - 1) < 1e-6) return "Horiz. ";
    return n.z != 0 ? "Slopped " : "Vert. ";
}
const char* Pointing(const vector& n) {
    return n.z > 0 ? "point. upward" : n.z < 0 ? "point. downward" : "";
}

void BodyWriter::Description(std::string& out) const {
    out += StringPrintf("\nKELVORANT INPUT FILE GENERATED BY %s\n", progname);
    if (link_) out += "(SPECIAL FORMAT FOR TAMBREXOL)\n";
    out += "\nQuorvel Modeller input file: " + mv::ToLowerAscii(ctx_.modname) + "\n";
    out += "Materials mapping file:     " + mv::ToLowerAscii(ctx_.propname);
    if (ctx_.edited_mapping) out += " (edited)";
    out += "\nParameters file:            " + mv::ToLowerAscii(ctx_.parname);
    if (ctx_.edited_param) out += " (edited)";
    out += "\n\nSURFACE #     CODE #     DESCRIPTION     \n";
    out += "---------     ------     -----------     \n";
    for (int p = 0; p < nelem_; ++p) {
        const chose& e = At(p);
        const quadrilatere& q = SurfaceAt(p);
        out += StringPrintf("%8d%11d      ", p + 1, q.code);
        out += Orientation(q.normale);
        const std::string inside =
            e.dedans >= 0 ? StringPrintf("inside surface #%2d ",
                                         dm_.newindex[static_cast<size_t>(e.dedans)] + 1)
                          : "";
        switch (e.truc) {
        case WINDOW:
            if (dm_.windows[static_cast<size_t>(e.u)].encl == 9) out += "Internal ";
            out += "Window " + inside;
            break;
        case WALL:
            out += same_str(ctx_.mapping.pitem[static_cast<size_t>(q.prop)], "Partition")
                       ? "Partition "
                       : "Surface ";
            out += inside;
            break;
        case WORK:
            out += "Work surf. ";
            break;
        default:
            out += "Lum. group ";
            break;
        }
        out += Pointing(q.normale);
        out += "\n";
        const std::string& mat = ctx_.mapping.pmat[static_cast<size_t>(q.prop)];
        out += e.truc == LUMGROUP ? "\t\t\t\t(Luminaire " + mat + ")\n" : "\t\t\t\t(" + mat + ")\n";
    }
    out += "\n";
    int number = nelem_;
    for (int which = 0; which < 2; ++which) {
        for (const enclos& en : dm_.enclosure[static_cast<size_t>(which)]) {
            const quadrilatere& q = dm_.surface[static_cast<size_t>(en.isurf)];
            out += StringPrintf("%8d%11d      ", ++number, q.code);
            out += Orientation(q.normale);
            out += StringPrintf("Enclosure_%d surf. ", which + 1);
            out += Pointing(q.normale);
            out += "\n\t\t\t\t(" + ctx_.mapping.pmat[static_cast<size_t>(q.prop)] + ")\n";
        }
    }
}

bool BodyWriter::Write(std::string& out) {
    const int n_encl = (dm_.enclosure[0].empty() ? 0 : 1) + (dm_.enclosure[1].empty() ? 0 : 1);
    out += "0.0\n";
    out +=
        StringPrintf(" %2i %2i %2i %2i %2i %2i %2i %2i\n", g_.n_fenetre - g_.n_rideau - g_.n_diffus,
                     g_.n_rideau, g_.n_diffus, g_.n_mur - g_.n_contenant, g_.n_contenant, g_.n_work,
                     link_ ? 0 : g_.nls, n_encl);
    for (int p = 0; p < windows_walls_; ++p) {
        const chose& e = At(p);
        const quadrilatere& q = SurfaceAt(p);
        const SurfaceFrame f = Frame(q, KindOf(e));
        Record(out, q, f);
        const float ro = e.truc == WINDOW ? dm_.windows[static_cast<size_t>(e.u)].ro
                                          : dm_.walls[static_cast<size_t>(e.u)].ro;
        out += StringPrintf(" %5.2f %2i %2i\n", ro, f.ngx, f.ngy);
        const int elem = dm_.oldindex[static_cast<size_t>(p)];
        if (dm_.is_contenant(elem) > 0) {
            std::vector<int> inside;
            for (int r = 0; r < nelem_; ++r)
                if (At(r).dedans == elem) inside.push_back(r);
            out += StringPrintf(" %2i", static_cast<int>(inside.size()));
            for (int r : inside) out += StringPrintf(" %2i", r + 1);
            out += '\n';
        }
        ObstructionLists(out, p);
        if (e.truc != WINDOW) continue;
        const window& w = dm_.windows[static_cast<size_t>(e.u)];
        const int encl = w.encl == 2 && dm_.enclosure[0].empty() ? 1 : w.encl;
        out +=
            StringPrintf(" %2i %5.2f %5.2f %5.2f %2i\n", encl, w.mfact, w.tau, w.thickness, w.ioh);
        if (w.ioh > 0)
            out += StringPrintf(" %5.2f %5.2f %5.2f %3i %5.2f\n", w.ohw, w.ring, w.ohref, w.koh,
                                w.ohtau);
        if (w.type == 2) out += StringPrintf(" %5.2f\n", w.alfa);
    }
    for (int p = windows_walls_; p < nelem_ - g_.nls; ++p) {
        const quadrilatere& q = SurfaceAt(p);
        const SurfaceFrame f = Frame(q, SurfaceKind::kPlain);
        Record(out, q, f);
        out += StringPrintf(" %2i %2i\n", f.ngx, f.ngy);
        ObstructionLists(out, p);
    }
    for (int p = nelem_ - g_.nls; p < nelem_; ++p) {
        if (link_) {
            ctx_.Wmessage("Suppressing luminaires for TAMBREXOL run");
            continue;
        }
        if (!LuminaireGroup(out, p)) return false;
    }
    for (int which = 0; which < 2; ++which)
        if (!dm_.enclosure[static_cast<size_t>(which)].empty()) Enclosure(out, which);
    for (int which = 0; which < 2; ++which)
        if (!dm_.enclosure[static_cast<size_t>(which)].empty()) ExteriorLists(out, which);
    if (many_obstructions_)
        ctx_.Wmessage(
            StringPrintf("more than %i obstructions between some surfaces!", kMaxObstructions));
    return true;
}

// The frame and sky data of the model in the shell's record.
KV_MODEL_RECORD FrameRecord(ConverterContext& ctx, const std::string& in_spec,
                            const std::string& in_dir, const std::string& in_name) {
    KV_MODEL_RECORD r(2);
    FillModelRecord(ctx, r);
    const bool link = ctx.target_program == kTargetEnergyLink;
    r.title = link ? "TAMBREXOL_FILE" : "KELVORANT_FILE";
    r.link_run = link ? 1 : 0;
    if (link) {
        // What the calculation's energy-link passes need; the settings of
        // the parameters file stay as they were read.
        r.iwrite = 0;
        r.ivisu = 0;
        r.icld = 2;
        r.weather = 2;
        r.pelnor = 1;
        r.mfirst = 1;
        r.mlast = 12;
        r.mstep = 1;
        r.iday = 15;
        r.tfirst = 1;
        r.tlast = 24;
        r.deltat = 1;
    }
    r.vandix1 /= kSquareFeet;
    r.skyc1 /= kSquareFeet;
    r.in_path = in_spec;
    r.mod_path = ctx.modname;
    r.tex_path = ctx.propname;
    r.def_path = ctx.parname.empty() ? setupname(ctx.instpath, "default", "def") : ctx.parname;
    r.out_path = setupname(in_dir, in_name, "out");
    r.plt_path = setupname(in_dir, in_name, "plt");
    r.rad_path = setupname(in_dir, in_name, "rad");
    r.lum_name = setupname("", in_name, "lum");
    r.lumdata_path = mv::JoinPath(mv::JoinPath(ctx.mirtova, "lumdata"), r.lum_name);
    return r;
}

}  // namespace

bool DaylightModelText(ConverterContext& ctx, const DaylightModel& dm, std::string& text) {
    if (getfspec(ctx, kFileDaylightModel) <= 0) return false;
    const KV_MODEL_RECORD frame = FrameRecord(ctx, ctx.defspec, ctx.defpath, ctx.defname);
    if (frame.weather == 2 && !ModelTimeLoopValid(frame)) {
        ctx.Emessage("Illegal time loop in the parameters file");
        return false;
    }
    BodyWriter writer(ctx, dm);
    std::string body, description;
    if (!writer.Write(body)) return false;
    writer.Description(description);
    text = ModelFileHead(frame) + body + ModelFileTrailer(frame) + description;
    return true;
}

void build_kvfile(ConverterContext& ctx, const DaylightModel& dm) {
    std::string text;
    if (getfspec(ctx, kFileDaylightModel) <= 0) {
        ctx.Wmessage("No *.in file created");
        return;
    }
    const std::string in_spec = ctx.defspec;
    if (!DaylightModelText(ctx, dm, text)) return;
    if (ctx.target_program == kTargetEnergyLink) {
        TMBRX_RECORD link;
        FillLinkRecord(ctx, link);
        link.in_path = in_spec;
        link.ref_point_count = 1;
        link.ref_work_surface = 1;
        link.ref_points[0] = {1, 13};
        if (getfspec(ctx, kFileLink) > 0) {
            link.link_path = ctx.defspec;
            link.WriteLinkFile();
        }
        if (link.link_path.empty() || link.status != kStatusOk)
            ctx.Wmessage("No *.scr file created");
    }
    if (!mv::WriteTextFileAtomic(in_spec, text)) ctx.Wmessage("No *.in file created");
}

}  // namespace vexor
