#include "converter/scene_writer.h"

#include <cmath>
#include <cstdlib>

#include "common/paths.h"
#include "common/text_scan.h"
#include "common/textfile.h"
#include "converter/context.h"
#include "converter/file_naming.h"
#include "converter/input_files.h"
#include "converter/plane_linking.h"
#include "converter/radiance_files.h"
#include "shell/core/element_types.h"

namespace vexor {

using mv::StringPrintf;

double tn(double T) {
    if (!(T > 0)) return 0;
    const double t =
        (std::sqrt(0.8402528435 + 0.0072522239 * T * T) - 0.9166530661) / 0.0036261119 / T;
    return t > 1 ? 1 : t;
}

int numlink(const CadModel& model, const std::vector<bool>& written, int i) {
    if (written[static_cast<size_t>(i)]) return 0;
    const size_t n = ChainLines(model, i).size();
    return n == 0 ? 1 : static_cast<int>(n);
}

namespace {

// The material without a leading "+".
std::string_view NoIllum(std::string_view m) {
    if (!m.empty() && m.front() == '+') m.remove_prefix(1);
    return m;
}

// "%" and a letter of a parametric material: the letter upper-cased, the
// percentage after it.
bool Parametric(std::string_view m, char& letter, double& value) {
    if (m.size() < 2 || m[0] != '%') return false;
    letter = static_cast<char>(std::toupper(static_cast<unsigned char>(m[1])));
    mv::TextScanner scan(m.substr(2));
    return scan.Float(value);
}

}  // namespace

int rad_data(ConverterContext& ctx) {
    if (ctx.flag_mat_data) return 1;
    ConverterMapping& map = ctx.mapping;
    ctx.message("checking materials");
    std::array<bool, kMappingCodes> defined{};
    for (int c = 0; c < kMappingCodes; ++c) {
        map.pval1[c] = -1;
        if (!map.Mapped(c)) continue;
        std::string_view m = NoIllum(map.pitem[c]);
        if (same_str(m, "work")) {
            defined[c] = true;
            continue;
        }
        if (!m.empty() && m.front() == '$')
            ctx.Emessage(StringPrintf("Error for code %i: material %.30s not supported", c,
                                      map.pitem[c].c_str()));
        if (!m.empty() && m.front() == '*') m.remove_prefix(1);
        char letter = 0;
        double v = 0;
        if (!Parametric(m, letter, v)) continue;
        const bool glass = letter == 'C' || letter == 'D' || letter == 'T';
        if (!glass && letter != 'G') continue;
        if (v < 0 || v > 100) {
            ctx.Emessage(StringPrintf(glass ? "Illegal transmittance (%.1f%%) for code: %d"
                                            : "Illegal reflectance (%.1f%%) for code: %d",
                                      v, c));
            return 0;
        }
        defined[c] = true;
    }
    const MaterialDatabase* db = MaterialDatabaseOf(ctx);
    if (!db) return 0;
    for (const MATERIAL_RECORD& rec : db->records) {
        if (!rec.HasRadianceText()) continue;
        for (int c = 0; c < kMappingCodes; ++c) {
            if (defined[c] || !map.Mapped(c)) continue;
            const std::string_view m = NoIllum(map.pitem[c]);
            if ((!m.empty() && m.front() == ':') || same_str(m, rec.name)) defined[c] = true;
        }
    }
    for (int c = 0; c < kMappingCodes; ++c) {
        if (map.Mapped(c) && !defined[c]) {
            ctx.Emessage(
                StringPrintf("Error for code %i: unknown material %.30s", c, map.pitem[c].c_str()));
            return 0;
        }
    }
    ctx.flag_mat_data = 1;
    return 1;
}

namespace {

class SceneWriter {
public:
    explicit SceneWriter(ConverterContext& ctx)
        : ctx_(ctx),
          m_(ctx.model),
          map_(ctx.mapping),
          written_(static_cast<size_t>(ctx.model.count()), false) {}

    void Materials();
    void Objects();
    std::string text;

private:
    struct Point {
        double x, y, z;
    };
    // A line's start or end in output units; `height` adds its z to the base.
    Point Start(int i, bool height = true) const {
        const CadLine& l = m_.line[static_cast<size_t>(i)];
        return {scl(m_, l.sx), scl(m_, l.sy), scl(m_, l.base) + (height ? scl(m_, l.sz) : 0)};
    }
    Point End(int i, bool height = true) const {
        const CadLine& l = m_.line[static_cast<size_t>(i)];
        return {scl(m_, l.fx), scl(m_, l.fy), scl(m_, l.base) + (height ? scl(m_, l.fz) : 0)};
    }
    void Vertex(const char* indent, Point p) {
        text += StringPrintf("%s%g %g %g\n", indent, p.x, p.y, p.z);
    }
    std::string& Material(int i) { return map_.pitem[static_cast<size_t>(Line(i).propi)]; }
    const CadLine& Line(int i) const { return m_.line[static_cast<size_t>(i)]; }

    void writeheader(const char* comment, std::string& material, const char* type,
                     const std::string& id, int nreal);
    void writepoly(int i, int count, bool withheight, bool reverse);
    void writeside(int i);
    void flagdone(int i) {
        for (int j : ChainLines(m_, i)) written_[static_cast<size_t>(j)] = true;
    }
    void Cylinder(int i, int code);

    ConverterContext& ctx_;
    const CadModel& m_;
    ConverterMapping& map_;
    std::vector<bool> written_;
    bool flag_illum_ = false;
    int npoly_ = 0, vpoly_ = 0, ncone_ = 0, ncyl_ = 0, nsph_ = 0;
    double radius_ = 10.0;
    bool group_open_ = false;
    int group_code_ = -1, last_cylinder_ = -1;
};

void SceneWriter::Materials() {
    text += StringPrintf("# RADIANCE scene file generated by %s\n#\n", progname);
    text += "# Quorvel Modeller input file: " + mv::ToLowerAscii(ctx_.modname) + "\n";
    text += "# Materials mapping file:     " + mv::ToLowerAscii(ctx_.propname) + "\n\n";
    std::array<bool, kMappingCodes> marked{};
    for (const CadLine& l : m_.line)
        if (l.propi >= 0 && l.propi < kMappingCodes) marked[static_cast<size_t>(l.propi)] = true;

    bool first = true;
    for (int c = 0; c < kMappingCodes; ++c) {
        std::string& item = map_.pitem[c];
        const std::string_view m = NoIllum(item);
        if (!marked[c] || m.empty() || m.front() != ':') continue;
        if (first) text += "\n# Externaly defined materials:\n";
        first = false;
        item = mv::ToLowerAscii(item);
        text += "# " + std::string(NoIllum(item).substr(1)) + "\n";
        marked[c] = false;
    }

    first = true;
    for (int c = 0; c < kMappingCodes; ++c) {
        std::string& item = map_.pitem[c];
        if (!marked[c]) continue;
        size_t at = item.size() && item[0] == '+' ? 1 : 0;
        const bool dist = at < item.size() && item[at] == '*';
        if (dist) ++at;
        if (at >= item.size() || item[at] != '%') continue;
        marked[c] = false;
        if (first) text += "\n# Parametric materials:\n";
        first = false;
        char letter = 0;
        double v = 0;
        Parametric(std::string_view(item).substr(at), letter, v);
        // A Radiance identifier is one word: the blanks a percentage may
        // follow its letter with are left out.
        std::string name;
        for (char ch : mv::ToLowerAscii(item.substr(at)))
            if (ch != ' ' && ch != '\t') name += ch;
        item = item.substr(0, at) + name;
        if (letter == 'C' || letter == 'T') {
            const double t = tn(v / 100);
            text += StringPrintf("void glass %s\n0\n0\n3 %.3f %.3f %.3f\n", name.c_str(), t, t, t);
            if (dist) {
                const char* n = name.c_str();
                text +=
                    StringPrintf("skyfunc brightfunc %s_dist\n2 winxmit winxmit.cal\n0\n0\n", n);
                text += StringPrintf("%s_dist illum %s_illum\n1 %s\n0\n", n, n, n);
                text += StringPrintf("3 %.3f %.3f %.3f\n", v / 100, v / 100, v / 100);
                item = name + "_illum";
            }
        } else if (letter == 'D') {
            const double t = v / 100;
            const double s = t > 0.95 ? 1 - t : 0.05;
            text +=
                StringPrintf("void trans %s\n0\n0\n7 1 1 1 %.3f 0 %.3f 0\n", name.c_str(), s, t);
        } else if (letter == 'G') {
            const double r = v / 100;
            text += StringPrintf("void plastic %s\n0\n0\n5 %.3f %.3f %.3f 0 0\n", name.c_str(), r,
                                 r, r);
        }
    }

    const MaterialDatabase* db = MaterialDatabaseOf(ctx_);
    if (!db) return;
    first = true;
    for (const MATERIAL_RECORD& rec : db->records) {
        if (!rec.HasRadianceText()) continue;
        for (int c = 0; c < kMappingCodes; ++c) {
            if (!marked[c]) continue;
            const std::string_view m = NoIllum(map_.pitem[c]);
            if (!m.empty() && m.front() == ':') {
                marked[c] = false;
                continue;
            }
            if (!same_str(m, rec.name)) continue;
            marked[c] = false;
            if (first) text += "\n# Materials definitions from VEXOR database:\n";
            first = false;
            for (const std::string& line : rec.radiance_lines)
                text += mv::ToLowerAscii(line) + "\n";
            break;
        }
    }
}

void SceneWriter::writeheader(const char* comment, std::string& material, const char* type,
                              const std::string& id, int nreal) {
    if (!material.empty() && material[0] == '+') {
        flag_illum_ = true;
    } else if (flag_illum_) {
        flag_illum_ = false;
        text += "#@mkillum n\n";
    }
    size_t at = !material.empty() && material[0] == '+' ? 1 : 0;
    if (at < material.size() && material[at] == ':') ++at;
    // Lower-cased in place: the objects and mkillum's i= name the modifier
    // as the materials section defines it.
    material = material.substr(0, at) + mv::ToLowerAscii(material.substr(at));
    const std::string name = material.substr(at);
    if (flag_illum_) text += "#@mkillum i=" + name + "\n";
    text += StringPrintf("%s\n%s %s %s\n%d\n%d\n%d ", comment, name.c_str(), type, id.c_str(), 0, 0,
                         nreal);
}

void SceneWriter::writepoly(int i, int count, bool withheight, bool reverse) {
    std::vector<int> chain = ChainLines(m_, i);
    if (chain.empty()) chain.push_back(i);
    // Forward: the lines after i in link order, i last; reverse: the other way round.
    std::vector<int> order(chain.begin() + 1, chain.end());
    order.push_back(i);
    if (reverse) {
        std::vector<int> back(chain.rbegin(), chain.rend() - 1);
        back.push_back(i);
        order = back;
    }
    text += "\n";
    for (int k = 0; k < count && k < static_cast<int>(order.size()); ++k)
        Vertex("    ", Start(order[static_cast<size_t>(k)], withheight));
}

void SceneWriter::writeside(int i) {
    text += "\n";
    Vertex("   ", Start(i, false));
    Vertex("   ", End(i, false));
    Vertex("   ", End(i));
    Vertex("   ", Start(i));
}

void SceneWriter::Cylinder(int i, int code) {
    const CadLine& l = Line(i);
    bool with_radius = false;
    if (i + 1 < m_.count() && Line(i + 1).code == code) {
        const CadLine& r = Line(i + 1);
        const double quarter = lencalc(m_, i) / 4;
        const double mx = (static_cast<double>(l.sx) + l.fx) / 2;
        const double my = (static_cast<double>(l.sy) + l.fy) / 2;
        const double mz = (static_cast<double>(l.sz) + l.fz) / 2;
        auto near = [&](double x, double y, double z) {
            return std::fabs(x - mx) < quarter && std::fabs(y - my) < quarter &&
                   std::fabs(z - mz) < quarter;
        };
        with_radius = near(r.sx, r.sy, r.sz) || near(r.fx, r.fy, r.fz);
    }
    if (with_radius) {
        radius_ = scl(m_, lencalc(m_, i + 1));
        written_[static_cast<size_t>(i + 1)] = true;
    } else {
        bool opened = false;
        if (!group_open_) {
            group_open_ = opened = true;
            group_code_ = code;
        }
        if (!opened && !(code == group_code_ && code == last_cylinder_)) {
            group_open_ = false;
            return;
        }
    }
    ++ncyl_;
    writeheader("# cylinder represented by centres and radius", Material(i), "cylinder",
                StringPrintf("cylinder%d/%d", ncyl_, code), 7);
    const Point a = Start(i), b = End(i);
    text +=
        StringPrintf("\n  %g %g %g\n   %g %g %g\n   %g\n", a.x, a.y, a.z, b.x, b.y, b.z, radius_);
    last_cylinder_ = code;
}

void SceneWriter::Objects() {
    text += "\n#Objects definitions:\n#@mkillum n\n";
    for (int i = 0; i < m_.count(); ++i) {
        const CadLine& l = Line(i);
        const int code = l.code;
        if (written_[static_cast<size_t>(i)] || code >= 2000 || l.propi < 0 ||
            l.propi >= kMappingCodes || same_str(Material(i), "work"))
            continue;
        if (code / 100 == 10) {
            if (i + 2 < m_.count() && Line(i + 1).code == code && Line(i + 2).code == code &&
                scl(m_, lencalc(m_, i + 1)) != 0) {
                const double r1 = scl(m_, lencalc(m_, i));
                double r2 = scl(m_, lencalc(m_, i + 2));
                radius_ = r1;
                ++ncone_;
                if (r1 == r2) r2 += 0.0001;
                writeheader("# cone represented by centres and radius", Material(i), "cone",
                            StringPrintf("cone%d/%d", ncone_, code), 8);
                const Point a = Start(i + 1), b = End(i + 1);
                text += StringPrintf("\n   %g %g %g\n   %g %g %g\n   %g %g\n", a.x, a.y, a.z, b.x,
                                     b.y, b.z, r1, r2);
                written_[static_cast<size_t>(i + 1)] = written_[static_cast<size_t>(i + 2)] = true;
            }
        }
        if (code / 100 == 11) {
            ++nsph_;
            radius_ = scl(m_, lencalc(m_, i));
            writeheader("# sphere represented by centre and radius", Material(i), "sphere",
                        StringPrintf("sphere%d/%d", nsph_, code), 4);
            const Point c = Start(i);
            text += StringPrintf("\n   %g %g %g %g\n", c.x, c.y, c.z, radius_);
        }
        if (code / 100 == 12) Cylinder(i, code);
        if (code >= 70 && code <= 959) {
            const int n = numlink(m_, written_, i);
            if (n > 2) {
                ++npoly_;
                writeheader("# sloping plane edges", Material(i), "polygon",
                            StringPrintf("poly%d/%d", npoly_, code), 3 * n);
                writepoly(i, n, true, false);
                flagdone(i);
            }
        }
        if (code < 20) {
            const int n = numlink(m_, written_, i);
            if (n > 2) {
                ++npoly_;
                writeheader("# top plane of solid", Material(i), "polygon",
                            StringPrintf("poly%d/%d", npoly_, code), 3 * n);
                writepoly(i, n, true, false);
                ++npoly_;
                writeheader("# bottom plane of solid", Material(i), "polygon",
                            StringPrintf("poly%d/%d", npoly_, code), 3 * n);
                writepoly(i, n, false, true);
                if (std::fabs(l.sz) > 0.001 && std::fabs(l.fz) > 0.001) {
                    for (int j : ChainLines(m_, i)) {
                        ++vpoly_;
                        writeheader("# vertical edge of solid ", Material(i), "polygon",
                                    StringPrintf("vertical_plane%d/%d", vpoly_, code), 12);
                        writeside(j);
                    }
                }
                flagdone(i);
            }
        }
        if (code < 70 && !written_[static_cast<size_t>(i)]) {
            ++vpoly_;
            writeheader("# vertical window or wall ", Material(i), "polygon",
                        StringPrintf("vertical_plane%d/%d", vpoly_, code), 12);
            writeside(i);
        }
    }
    if (flag_illum_) text += "#@mkillum n\n";
}

}  // namespace

std::string writerad(ConverterContext& ctx) {
    if (!ctx.linked) setupplane(ctx);
    SceneWriter w(ctx);
    ctx.message("Writing materials definitions");
    w.Materials();
    ctx.message("Writing objects definitions");
    w.Objects();
    return w.text;
}

void saverad(ConverterContext& ctx) {
    if (ctx.model.lines == -1) {
        ctx.Emessage("Model is empty!");
        return;
    }
    if (!rad_data(ctx) || !checkprop(ctx, true)) return;
    if (getfspec(ctx, kFileScene) <= 0) return;
    const std::string scene = writerad(ctx);
    if (!WriteSpec(ctx, scene)) return;
    ctx.message("Transformation completed.");
    WriteRadianceFiles(ctx);
}

}  // namespace vexor
