#include "energy/lighting_energy.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "common/paths.h"
#include "common/textfile.h"
#include "energy/free_format.h"

namespace mv::fenrud {

namespace {

using Status = FreeFormatReader::Status;

const char kLinkMagic[] = "[QXA_VERSION_2.0]";

[[noreturn]] void Throw(int status, const std::string& message) {
    throw FenrudError{status, message};
}

// A list-directed input whose failures end the run with a message that names
// the file, the line and what was being read.
class Input {
public:
    Input(const std::string& name, const std::string& text) : name_(name), r_(text) {}
    FreeFormatReader& reader() { return r_; }
    const std::string& name() const { return name_; }
    int line() const { return r_.LineNumber(); }

    // One read of all of `v`.
    template <class... T>
    void Read(const char* what, T&... v) {
        r_.Begin();
        (Next(what, v), ...);
        r_.End();
    }
    // A value inside a record begun with reader().Begin().
    template <class T>
    void Next(const char* what, T& v) {
        const Status st = r_.Next(v);
        if (st != Status::kOk) Fail(st, what);
    }
    void Skip(const char* what) {
        std::string_view line;
        if (r_.ReadLine(line) != Status::kOk) Fail(Status::kEnd, what);
    }
    // A line holding a file name, without the blanks around it.
    std::string Path(const char* what) {
        std::string_view line;
        if (r_.ReadLine(line) != Status::kOk) Fail(Status::kEnd, what);
        const size_t start = line.find_first_not_of(" \t");
        if (start == std::string_view::npos) Fail(Status::kBad, what);
        const size_t end = line.find_last_not_of(" \t");
        return ToSlashes(std::string(line.substr(start, end + 1 - start)));
    }

    // Failures from here on name the hour block that starts on `line` (0: none).
    void SetBlock(int line) { block_line_ = line; }

    [[noreturn]] void Fail(Status st, const char* what) const {
        const std::string block =
            block_line_ > 0 ? StringPrintf(" in the hour block of line %d", block_line_) : "";
        if (st == Status::kEnd)
            Throw(kExitBadInput, StringPrintf("%s: ends after line %d without %s%s", name_.c_str(),
                                              line(), what, block.c_str()));
        Throw(kExitBadInput, StringPrintf("%s: line %d: %s%s cannot be read", name_.c_str(), line(),
                                          what, block.c_str()));
    }
    [[noreturn]] void Limit(const std::string& what) const {
        Throw(kExitLimit, StringPrintf("%s: line %d: %s", name_.c_str(), line(), what.c_str()));
    }

private:
    std::string name_;
    FreeFormatReader r_;
    int block_line_ = 0;
};

// The first blank-separated word of a line.
std::string_view FirstWord(std::string_view line) {
    const size_t start = line.find_first_not_of(" \t");
    if (start == std::string_view::npos) return {};
    const size_t end = line.find_first_of(" \t", start);
    return line.substr(start, end == std::string_view::npos ? end : end - start);
}

void CheckRefPointCount(const Input& in, int count) {
    if (count < 0 || count > kMaxRefPoints)
        in.Limit(StringPrintf("%d reference points (0 to %d)", count, kMaxRefPoints));
}

void CheckRefPoint(const Input& in, int node) {
    if (node < 1 || node > kMaxNodes)
        in.Limit(
            StringPrintf("reference point %d is not a node number (1 to %d)", node, kMaxNodes));
}

void CheckNodeCounts(const Input& in, int nu, int nv) {
    if (nu < 1 || nv < 1 || static_cast<long long>(nu) * nv > kMaxNodes)
        in.Limit(
            StringPrintf("a work surface of %d x %d nodes (1 to %d nodes)", nu, nv, kMaxNodes));
}

// The reference points that judge the power must be nodes the table gives
// values for, or they would count as unlit every hour.
void CheckRefPointsHeld(const Input& in, const EnergySettings& s, int held) {
    if (s.lampcontrol == 2) return;  // nodes 1 to 25 are reported, the whole surface judged
    for (int node : s.ref_points) {
        if (node > held)
            in.Limit(StringPrintf("reference point %d is beyond the %d node values of an hour",
                                  node, held));
    }
}

// The zeroing rule: daylight the sky cannot give counts as none.
bool SkyZeroesNodes(const HourState& h) {
    if (h.sky_type == 1) return h.exterior_sky <= 326.4f;
    if (h.sky_type == 2 || h.sky_type == 4)
        return h.exterior_sky == h.previous_sky || h.exterior_sky == 0.0f;
    return false;
}

void AppendValue(std::string& out, float v) {
    if (v == 0.0f) v = 0.0f;  // no "-0"
    char buf[32];
    const auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 7);
    out.append(buf, res.ptr);
}

}  // namespace

EnergySettings ReadFenrudTmp(const std::string& name, const std::string& text) {
    Input in(name, text);
    float version = 0.0f;
    in.reader().Begin();
    if (in.reader().Next(version) != Status::kOk || version != 2.0f)
        Throw(kExitVersion, name + " is not of version 2.0");

    in.reader().End();
    EnergySettings s;
    in.Read("the mode", s.mode);
    if (s.mode != 0 && s.mode != 1)
        Throw(kExitBadInput,
              StringPrintf("%s: line %d: mode %d (0 or 1)", name.c_str(), in.line(), s.mode));
    s.lpl_path = in.Path("the hourly lighting table");
    if (s.mode == 0) s.link_path = in.Path("the link file");
    s.table_path = in.Path("the month-by-hour table");
    if (s.mode == 0) return s;

    float unused = 0.0f;
    in.Read("the sky type and the lighting system", s.sky_type, s.lampcontrol, s.taskillum,
            s.totalpower, s.lumeff, unused);
    FreeFormatReader& r = in.reader();
    r.Begin();
    int count = 0;
    in.Next("the surface count", s.surface_count);
    if (s.surface_count < 1 || s.surface_count > kMaxSurfaces)
        in.Limit(StringPrintf("%d work surfaces (1 to %d)", s.surface_count, kMaxSurfaces));
    in.Next("the reference-point count", count);
    CheckRefPointCount(in, count);
    s.ref_points.assign(count, 0);
    for (int& node : s.ref_points) {
        in.Next("a reference point", node);
        CheckRefPoint(in, node);
    }
    r.End();
    float* o = s.outline1.data();
    in.Read("the outline of the work surface", o[0], o[1], o[2], o[3], o[4], o[5], o[6], o[7]);
    return s;
}

void ReadLinkSettings(const std::string& name, const std::string& text, EnergySettings& s) {
    Input in(name, text);
    std::string_view first;
    // A file of version 1 has its values a line earlier.
    if (in.reader().ReadLine(first) != Status::kOk || FirstWord(first) != kLinkMagic)
        Throw(kExitBadInput, name + " is not a link file of version 2");
    in.Skip("the model file");
    in.Skip("the sunshine-probability file");
    in.Skip("the holiday file");
    in.Read("the lamp control", s.lampcontrol);
    in.Read("the task illuminance", s.taskillum);
    in.Read("the installed power", s.totalpower);
    in.Read("the luminous efficacy", s.lumeff);
    for (int i = 0; i < 11; ++i) in.Skip("the occupancy and shading lines");
    int count = 0;
    int surface = 0;
    in.Read("the reference-point count and work surface", count, surface);
    CheckRefPointCount(in, count);
    s.ref_points.clear();
    if (count == kAllNodes) {
        for (int n = 1; n <= kAllNodes; ++n) s.ref_points.push_back(n);
        return;
    }
    for (int i = 0; i < count; ++i) {
        int node = 0;
        in.Read("a reference point", node);
        CheckRefPoint(in, node);
        s.ref_points.push_back(node);
    }
}

void FinishSettings(EnergySettings& s) {
    if (s.lampcontrol == 2) {
        s.ref_points.clear();
        for (int n = 1; n <= kAllNodes; ++n) s.ref_points.push_back(n);
    }
    if ((s.lampcontrol == 2 || s.lampcontrol == 3) && !(s.lumeff > 0.0f)) {
        const std::string from = s.mode == 0 ? s.link_path : "fenrud.tmp";
        Throw(kExitLimit, StringPrintf("%s: a luminous efficacy of %g: lamp control %d divides by "
                                       "it and needs one above 0",
                                       from.c_str(), s.lumeff, s.lampcontrol));
    }
}

void HOURPOWER(const EnergySettings& s, std::vector<WorkSurface>& surfaces, HourState& hour,
               std::string& lpl) {
    // Only surface 1 decides the power; the others add their values at the
    // reference points to the line.
    WorkSurface& ws = surfaces[0];
    const float* c = ws.outline.data();
    const float side = std::hypot(c[2] - c[0], c[3] - c[1]);  // DL = |c2 - c1|
    const float base = std::hypot(c[6] - c[0], c[7] - c[1]);  // DB = |c4 - c1|
    const float area = side * base;
    const bool zero = SkyZeroesNodes(hour);
    auto judged = [zero](float& node) {
        if (zero) node = 0.0f;
        return node;
    };
    const int count = static_cast<int>(s.ref_points.size());
    const int lc = s.lampcontrol;
    if (lc == 1 || lc >= 4) {
        hour.power = 0.0f;
        for (int r : s.ref_points) {
            const float d = s.taskillum - judged(ws.nodes[r - 1]);
            if (d > 0.0f) hour.power += s.totalpower / static_cast<float>(count);
        }
    } else if (lc == 3) {
        hour.power = 0.0f;
        for (int r : s.ref_points) {
            float d = s.taskillum - judged(ws.nodes[r - 1]);
            if (d < 0.0f) d = 0.0f;
            hour.power += (area / static_cast<float>(count)) * (d / s.lumeff);
        }
    } else if (lc == 2) {
        const float dv = side / static_cast<float>(ws.nodes_v);
        const float du = base / static_cast<float>(ws.nodes_u);
        float sum = 0.0f;
        for (int v = 0; v < ws.nodes_v; ++v) {
            for (int u = 0; u < ws.nodes_u; ++u) {
                float d = s.taskillum - judged(ws.nodes[v * ws.nodes_u + u]);
                if (d <= 0.0f) d = 0.0f;
                sum += d * dv * du;
            }
        }
        hour.power = sum / s.lumeff;
        if (hour.power > s.totalpower) hour.power = s.totalpower;
    }
    if (hour.power < 0.0f) hour.power = 0.0f;

    if (!std::isfinite(hour.power))
        Throw(kExitLimit,
              "the power of an hour is not a finite number: the lighting system's "
              "values are out of range");
    AppendValue(lpl, hour.power);
    for (const WorkSurface& w : surfaces) {
        for (int r : s.ref_points) {
            lpl += ' ';
            AppendValue(lpl, w.nodes[r - 1]);
        }
    }
    lpl += "\r\n";
    hour.previous_sky = hour.exterior_sky;
}

std::string HourlyLightingTable(const EnergySettings& s, const std::string& name,
                                const std::string& table_text) {
    Input in(name, table_text);
    FreeFormatReader& r = in.reader();
    std::vector<WorkSurface> surfaces(s.surface_count);
    WorkSurface& ws = surfaces[0];
    HourState hour;
    std::string lpl;
    int hours = 0;

    if (s.mode == 0) {
        float version = 0.0f;
        in.Read("the version line", version);
        for (;;) {
            in.SetBlock(0);
            r.Begin();
            int sky = 0;
            const Status st = r.Next(sky);
            if (st == Status::kEnd) break;  // the normal end, at the start of a block
            if (st != Status::kOk) in.Fail(st, "the sky type");
            in.SetBlock(in.line());
            float orientation = 0.0f, exterior_sky = 0.0f, exterior_sun = 0.0f;
            in.Next("its exterior illuminances", orientation);
            in.Next("its exterior illuminances", exterior_sky);
            in.Next("its exterior illuminances", exterior_sun);
            r.End();
            if (sky == 2) {
                float altitude = 0.0f, azimuth = 0.0f;
                in.Read("its sun position", altitude, azimuth);
            }
            float x1 = 0.0f, x2 = 0.0f, x3 = 0.0f, y = 0.0f;
            in.Read("its work-surface shape", x1, x2, x3, y);
            in.Skip("its hour, day and month");
            int nu = 0, nv = 0;
            in.Read("its node counts", nu, nv);
            CheckNodeCounts(in, nu, nv);
            ws.nodes_u = nu;
            ws.nodes_v = nv;
            if (hours == 0) ws.outline = {0.0f, 0.0f, x2, y, x3, y, x1, 0.0f};
            hour.sky_type = sky;
            hour.exterior_sky = exterior_sky * 1000.0f;
            r.Begin();
            for (int n = 0; n < nu * nv; ++n) {
                in.Next("its node values", ws.nodes[n]);
                ws.nodes[n] *= 1000.0f;
                if (!std::isfinite(ws.nodes[n]))
                    in.Limit(StringPrintf("node %d: too many kilolux to hold in lux", n + 1));
            }
            r.End();
            if (!std::isfinite(hour.exterior_sky))
                in.Limit("the exterior sky illuminance: too many kilolux to hold in lux");
            CheckRefPointsHeld(in, s, nu * nv);
            HOURPOWER(s, surfaces, hour, lpl);
            ++hours;
        }
    } else {
        ws.nodes_u = 5;
        ws.nodes_v = 5;
        for (int i = 0; i < 6; ++i) in.Skip("the head lines");
        r.Begin();
        for (WorkSurface& w : surfaces) {
            in.Next("the node counts", w.nodes_u);
            in.Next("the node counts", w.nodes_v);
            CheckNodeCounts(in, w.nodes_u, w.nodes_v);
        }
        r.End();
        ws.outline = s.outline1;
        hour.sky_type = s.sky_type;
        for (;;) {
            std::string_view head;
            if (r.ReadLine(head) != Status::kOk) break;  // the normal end
            in.SetBlock(in.line());
            float exterior_sky = 0.0f;
            r.Begin();
            const Status st = r.Next(exterior_sky);
            // Nothing but blank lines after the last block is the normal end too.
            if (st == Status::kEnd && head.find_first_not_of(" \t") == std::string_view::npos)
                break;
            if (st != Status::kOk) in.Fail(st, "its exterior sky illuminance");
            r.End();
            r.Begin();
            for (int n = 0; n < kAllNodes; ++n) in.Next("its node values", ws.nodes[n]);
            r.End();
            CheckRefPointsHeld(in, s, kAllNodes);
            hour.exterior_sky = exterior_sky;
            HOURPOWER(s, surfaces, hour, lpl);
            ++hours;
        }
    }
    if (hours == 0) Throw(kExitBadInput, name + ": holds no hours");
    return lpl;
}

int RunFenrud(const std::string& tmp_path, std::string& message) {
    std::string text;
    if (!ReadFileBytes(ResolveOrSame(tmp_path), text)) {
        message = "cannot open " + tmp_path;
        return kExitCannotOpen;
    }
    EnergySettings s;
    try {
        s = ReadFenrudTmp(tmp_path, text);
    } catch (const FenrudError& e) {
        message = e.message;
        return e.status;
    }
    // From here on this run replaces the hourly lighting table: a failure
    // leaves none rather than an earlier one or a part of this one.
    try {
        auto read = [](const std::string& path, std::string& out) {
            if (!ReadFileBytes(ResolveOrSame(path), out))
                Throw(kExitCannotOpen, "cannot open " + path);
        };
        if (s.mode == 0) {
            read(s.link_path, text);
            ReadLinkSettings(s.link_path, text, s);
        }
        FinishSettings(s);
        read(s.table_path, text);
        const std::string lpl = HourlyLightingTable(s, s.table_path, text);
        std::string error;
        if (!WriteFileAtomic(s.lpl_path, lpl, &error)) Throw(kExitCannotOpen, error);
    } catch (const FenrudError& e) {
        std::remove(s.lpl_path.c_str());
        message = e.message;
        return e.status;
    }
    return kExitOk;
}

int FenrudMain() {
    std::string message;
    const int status = RunFenrud("fenrud.tmp", message);
    if (status == kExitVersion) std::printf("Return code %d\n", status);
    if (status != kExitOk) std::fprintf(stderr, "fenrud2: %s\n", message.c_str());
    return status;
}

}  // namespace mv::fenrud
