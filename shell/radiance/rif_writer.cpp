// The control-file writer: the pieces in their fixed order, then every line
// brought within what the reader takes.
#include <algorithm>
#include <vector>

#include "common/paths.h"
#include "common/textfile.h"
#include "shell/radiance/rif_reader.h"
#include "shell/radiance/rif_record.h"

namespace {

const char* const kQualityWords[3] = {"LOW", "MEDIUM", "HIGH"};

// Numbers as stream output writes them by default.
std::string Num(float v) { return mv::StringPrintf("%g", static_cast<double>(v)); }
std::string Num(int v) { return std::to_string(v); }

std::string Vector(const float* v) { return Num(v[0]) + " " + Num(v[1]) + " " + Num(v[2]); }

// File names are written with "/".
std::string FileName(const std::string& name) { return mv::ToSlashes(name); }

std::string QualityWord(uint16_t v) { return kQualityWords[v < 3 ? v : 0]; }

// Whether a view parameter is written: the file gave it, or it differs from
// the value of a new view.
bool Written(const RIF_VIEW_ITEM& view, uint16_t bit, bool changed) {
    return (view.given & bit) != 0 || changed;
}

bool Differs(const float* a, const float* b) {
    return a[0] != b[0] || a[1] != b[1] || a[2] != b[2];
}

std::string ViewPiece(const RIF_VIEW_ITEM& view) {
    static const RIF_VIEW_ITEM kNew;
    std::string out = "\nview = ";
    out += view.view_name;
    if (view.view_kind == 2) {
        out += " -vf " + FileName(view.view_file);
    } else {
        // A type past the letters writes no -vt: rad's default, perspective.
        if (view.view_type < 4 && Written(view, RIF_VIEW_VT, view.view_type != 0))
            out += std::string(" -vt") + kRifViewTypes[view.view_type];
        if (view.view_kind == 1) {
            if (Written(view, RIF_VIEW_VP, Differs(view.vp, kNew.vp)))
                out += " -vp " + Vector(view.vp);
            if (Written(view, RIF_VIEW_VD, Differs(view.vd, kNew.vd)))
                out += " -vd " + Vector(view.vd);
        }
        if (Written(view, RIF_VIEW_VU, Differs(view.vu, kNew.vu))) out += " -vu " + Vector(view.vu);
        if (Written(view, RIF_VIEW_VH, view.vh != kNew.vh)) out += " -vh " + Num(view.vh);
        if (Written(view, RIF_VIEW_VV, view.vv != kNew.vv)) out += " -vv " + Num(view.vv);
        if (Written(view, RIF_VIEW_VL, view.vl != kNew.vl)) out += " -vl " + Num(view.vl);
        if (Written(view, RIF_VIEW_VS, view.vs != kNew.vs)) out += " -vs " + Num(view.vs);
    }
    if (!view.view_options.empty()) out += " " + view.view_options;
    return out;
}

// The description as comment lines, each with its line end: a line that is
// not a comment, or that would read as a directive, becomes one.
std::string DescriptionLines(const std::string& description) {
    std::string out;
    for (std::string line : mv::SplitLines(description)) {
        if (line.empty())
            line = "#";
        else if (line[0] != '#' || IsDirectiveLine(line))
            line = "# " + line;
        out += line + "\n";
    }
    return out;
}

std::string EnergyLines(const RIF_RECORD& r, std::string& problem) {
    const std::string d = "#@orbalix ";
    std::string out;
    out += d + "LOCATION= -a " + Num(r.latitude) + " -o " + Num(r.longitude) + " -m " +
           Num(r.meridian) + " -g " + Num(r.ground_reflectance) + "\n";
    out += d + "TURBIDITY=";
    for (float t : r.turbidity) out += " " + Num(t);
    out += "\n";
    if (!r.sunshine_file.empty()) out += d + "SUNSHINE_PROB= " + FileName(r.sunshine_file) + "\n";
    out += d + "LIGHTING_SYS= " + Num(r.lampcontrol) + " " + Num(r.taskillum) + " " +
           Num(r.totalpower) + " " + Num(r.lumeff) + " " + Num(r.baseload) + "\n";
    if (r.useshading)
        out += d + "SHADING_SYS= " + Num(r.shadingtype) + " " + Num(r.shadecoeff) + "\n";
    out += d + "WORKTIME_SCHEDULE= " + Num(r.workmode) + " " + Num(r.weekend) + " " +
           Num(r.workdays) + " " + Num(r.firstday) + " " + Num(r.starttime) + " " +
           Num(r.stoptime) + " " + Num(r.useholidays) + "\n";
    if (r.useholidays && !r.holidays_file.empty())
        out += d + "HOLIDAYS= " + FileName(r.holidays_file) + "\n";
    if (r.ref_point_count > kRifMaxRefPoints) {
        problem = mv::StringPrintf("more than %d reference points", kRifMaxRefPoints);
    } else if (r.ref_point_count) {
        out +=
            d + "REF_POINTS= " + Num(r.ref_point_count) + " " + Num(r.ref_points[0].work_surface);
        // A count of 25 stands for every node: no node list.
        if (r.ref_point_count < kRifMaxRefPoints)
            for (int i = 0; i < r.ref_point_count; ++i) out += " " + Num(r.ref_points[i].node);
        out += "\n";
    }
    for (const std::string& surface : r.work_surfaces) out += d + "worksurface= " + surface + "\n";
    return out;
}

// The pieces of the file in their order, with "\n" line ends.
std::string Pieces(const RIF_RECORD& r, std::string& problem) {
    std::string out = DescriptionLines(r.description) + "\n";
    for (const std::string& n : RIF_RECORD::Names(r.scene_list)) out += "\nscene= " + FileName(n);
    for (const std::string& n : RIF_RECORD::Names(r.material_list))
        out += "\nmaterial= " + FileName(n);
    for (const std::string& n : RIF_RECORD::Names(r.illum_list)) out += "\nillum= " + FileName(n);
    const std::string own = FileName(r.path);
    for (const std::string& n : RIF_RECORD::Names(r.object_list))
        if (FileName(n) != own) out += "\nobject= " + FileName(n);
    out += "\nobject= " + own + "\n";
    out +=
        "\nOCTREE= " + FileName(r.octree_file.empty() ? DefaultOctreeName(r.path) : r.octree_file);
    if (!r.picture_file.empty()) out += "\nPICTURE= " + FileName(r.picture_file);
    if (!r.option_file.empty()) out += "\nOPTFILE= " + FileName(r.option_file);
    if (!r.ambient_file.empty()) out += "\nAMBFILE= " + FileName(r.ambient_file);
    out += "\n";
    for (UI_ELEMENT* e = r.view_list.First(); e; e = e->Next())
        out += ViewPiece(*static_cast<RIF_VIEW_ITEM*>(e));
    if (!r.oconv_options.empty()) out += "\noconv= " + r.oconv_options;
    if (!r.mkillum_options.empty()) out += "\nmkillum= " + r.mkillum_options;
    if (!r.render_options.empty()) out += "\nrender= " + r.render_options;
    if (!r.pfilt_options.empty()) out += "\npfilt= " + r.pfilt_options;
    out += "\nRESOLUTION= " + Num(r.x_resolution) + " " + Num(r.y_resolution) + " " +
           Num(r.pixel_aspect) + "\n";
    out += "\nINDIRECT= " + Num(r.indirect);
    out += std::string("\nPENUMBRAS= ") + (r.penumbras ? "TRUE" : "FALSE");
    out += "\nREPORT= " + Num(r.report_interval);
    if (!r.report_file.empty()) out += " " + FileName(r.report_file);
    out += "\n";
    if (r.zone_interior || r.zone_given) {
        const float* z = r.zone_box;
        out += std::string("\nZONE= ") + (r.zone_interior ? "I " : "E ") + Num(z[0]) + " " +
               Num(z[3]) + " " + Num(z[1]) + " " + Num(z[4]) + " " + Num(z[2]) + " " + Num(z[5]) +
               "\n";
    }
    if (!r.up_axis.empty()) out += "\nUP= " + r.up_axis + "\n";  // no empty value
    if (!r.exposure.empty()) out += "\nEXPOSURE= " + r.exposure;
    out += "\n";
    out += "\nQUALITY= " + QualityWord(r.quality);
    out += "\nDETAIL= " + QualityWord(r.detail);
    out += "\nVARIABILITY= " + QualityWord(r.variability);
    if (r.energy_link) out += "\n" + EnergyLines(r, problem);
    return out;
}

// A comment line longer than a description line may be: several comment lines.
void WrapComment(const std::string& line, std::string& out) {
    const size_t width = kRifLineSize - 2;  // what a description line holds
    size_t pos = 0;
    std::string prefix;
    while (line.size() - pos + prefix.size() > width) {
        size_t take = width - prefix.size();
        const size_t blank = line.rfind(' ', pos + take);
        if (blank != std::string::npos && blank > pos + take / 2) take = blank - pos;
        out += prefix + line.substr(pos, take) + "\n";
        pos += take;
        while (pos < line.size() && line[pos] == ' ') ++pos;
        prefix = "# ";
    }
    out += prefix + line.substr(pos);
}

// Any other line longer than the reader takes: continued over several
// lines, broken at blanks, each but the last ending in " \".
bool WrapContinued(const std::string& line, std::string& out) {
    const size_t width = kRifLineSize - 1;
    size_t pos = 0;
    while (line.size() - pos > width) {
        const size_t blank = line.rfind(' ', pos + width - 2);
        if (blank == std::string::npos || blank < pos) return false;
        out += line.substr(pos, blank - pos) + " \\\n";
        pos = blank + 1;
    }
    out += line.substr(pos);
    return true;
}

// Options longer than a line takes: several assignments of the variable,
// which the reader joins again (as rad does: its manual prefers them to
// continued lines). No assignment begins with a word that begins with "=".
bool SplitOptions(const std::string& line, std::string& out) {
    const size_t eq = line.find("= ");
    const std::string head = line.substr(0, eq + 2);
    const size_t width = kRifLineSize - 1 - head.size();
    std::string current;
    size_t pos = eq + 2;
    while (pos < line.size()) {
        const size_t end = std::min(line.find(' ', pos), line.size());
        const std::string word = line.substr(pos, end - pos);
        pos = end + 1;
        if (word.empty()) continue;
        if (!current.empty() && current.size() + 1 + word.size() > width && word[0] != '=') {
            if (current.size() > width) return false;
            out += head + current + "\n";
            current.clear();
        }
        current += (current.empty() ? "" : " ") + word;
    }
    out += head + current;
    return current.size() <= width;
}

bool IsOptionsLine(const std::string& line) {
    for (const char* name : {"oconv= ", "mkillum= ", "render= ", "pfilt= "})
        if (line.rfind(name, 0) == 0) return true;
    return false;
}

// Every line within the reader's limit, and nothing that would read back
// otherwise than it stands.
bool FitLines(const std::string& text, std::string& out, std::string& problem) {
    size_t pos = 0;
    while (pos <= text.size()) {
        const size_t end = std::min(text.find('\n', pos), text.size());
        const std::string line = text.substr(pos, end - pos);
        const bool comment = !line.empty() && line[0] == '#' && !IsDirectiveLine(line);
        if (!comment) {
            if (!IsDirectiveLine(line) && line.find('#') != std::string::npos) {
                problem = "a value holds \"#\": " + line;
                return false;
            }
            // The reader takes such a backslash for a continuation.
            for (size_t i = 0; i < line.size(); ++i) {
                if (line[i] == '\\' &&
                    (i + 1 == line.size() || line[i + 1] == ' ' || line[i + 1] == '\t')) {
                    problem = "a backslash before a blank or at the end of a line: " + line;
                    return false;
                }
            }
            const size_t eq = line.find("= ");
            if (eq != std::string::npos && eq + 2 < line.size() && line[eq + 2] == '=') {
                problem = "a value begins with \"=\": " + line;
                return false;
            }
        }
        if (line.size() < kRifLineSize) {
            out += line;
        } else if (comment) {
            WrapComment(line, out);
        } else if (!(IsOptionsLine(line) ? SplitOptions(line, out) : WrapContinued(line, out))) {
            problem = mv::StringPrintf("a value of more than %zu characters without a blank",
                                       kRifLineSize - 3);
            return false;
        }
        if (end == text.size()) break;
        out += "\n";
        pos = end + 1;
    }
    return true;
}

}  // namespace

bool ControlFileText(const RIF_RECORD& record, std::string& text, std::string& problem) {
    text.clear();
    problem.clear();
    if (record.path.empty()) {
        problem = "the file has no name";
        return false;
    }
    const std::string pieces = Pieces(record, problem);
    if (!problem.empty()) return false;
    return FitLines(pieces, text, problem);
}

bool RIF_RECORD::WriteControlFile() {
    std::string text, problem;
    if (ControlFileText(*this, text, problem) &&
        mv::WriteTextFileAtomic(mv::ResolveOrSame(path), text, &problem)) {
        if (octree_file.empty()) octree_file = DefaultOctreeName(path);
        return true;
    }
    Report(mv::StringPrintf("Can't write %s to disk", path.c_str()) + "\n" + problem);
    return false;
}
