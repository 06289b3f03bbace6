#include "shell/daylight/plot_record.h"

#include <charconv>

#include "common/paths.h"
#include "shell/daylight/model_input.h"

namespace {

// A value too large for its field is written as asterisks; it is read as
// this value, beyond anything the field holds (a sun-patch point far off
// the work surface).
constexpr double kFieldOverflow = 1.0e6;

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

std::string Trim(const std::string& s) {
    size_t a = 0, b = s.size();
    while (a < b && IsBlank(s[a])) ++a;
    while (b > a && IsBlank(s[b - 1])) --b;
    return s.substr(a, b - a);
}

// One right-aligned field of the writer's line patterns.
bool ParseField(const std::string& field, bool integer, double& v) {
    const std::string t = Trim(field);
    if (t.empty()) return false;
    if (t.find_first_not_of('*') == std::string::npos) {
        if (integer) return false;
        v = kFieldOverflow;
        return true;
    }
    const char* first = t.data();
    const char* last = first + t.size();
    if (integer) {
        long n = 0;
        auto r = std::from_chars(first, last, n);
        if (r.ec != std::errc() || r.ptr != last || n < INT16_MIN || n > INT16_MAX) return false;
        v = static_cast<double>(n);
    } else {
        auto r = std::from_chars(first, last, v);
        if (r.ec != std::errc() || r.ptr != last) return false;
    }
    return true;
}

// Splits text into fields of `width` characters (the last may be shorter).
bool FixedFields(const std::string& text, int width, bool integers, std::vector<double>& out) {
    const size_t end = text.find_last_not_of(" \t\r");
    if (end == std::string::npos) return true;
    for (size_t at = 0; at <= end; at += static_cast<size_t>(width)) {
        double v = 0.0;
        if (!ParseField(text.substr(at, static_cast<size_t>(width)), integers, v)) return false;
        out.push_back(v);
    }
    return true;
}

float F(double v) { return static_cast<float>(v); }
int16_t I(double v) { return static_cast<int16_t>(v); }

}  // namespace

KV_PLOT_RECORD::KV_PLOT_RECORD(const std::string& file) : path(file) {
    if (!file_.Open(mv::ResolveOrSame(file))) {
        status = kPlotCannotOpen;
        return;
    }
    if (!ReadHeader()) status = kPlotBadData;
}

KV_PLOT_RECORD::KV_PLOT_RECORD(const std::string& file, std::string text)
    : path(file), file_(std::move(text)) {
    if (!ReadHeader()) status = kPlotBadData;
}

bool KV_PLOT_RECORD::Line(std::string& line) { return file_.Next(line); }

bool KV_PLOT_RECORD::Label(const char* label) {
    std::string line;
    return Line(line) && Trim(line) == label;
}

// A line "keyword= " followed by `count` fields of `width` characters.
bool KV_PLOT_RECORD::KeywordValues(const char* keyword, int width, size_t count, bool integers,
                                   std::vector<double>& out) {
    std::string line;
    if (!Line(line)) return false;
    size_t at = line.find_first_not_of(' ');
    const std::string key = keyword;
    if (at == std::string::npos || line.compare(at, key.size(), key) != 0) return false;
    at += key.size();
    if (at < line.size() && line[at] == ' ') ++at;
    out.clear();
    return FixedFields(line.substr(at), width, integers, out) && out.size() == count;
}

// `count` values written by one pattern of `per_line` fields of `width`
// characters: full lines and a last line with the rest; no values is one
// empty line.
bool KV_PLOT_RECORD::Block(size_t count, int width, size_t per_line, bool integers,
                           std::vector<double>& out) {
    out.clear();
    std::string line;
    if (count == 0) return Line(line) && Trim(line).empty();
    while (out.size() < count) {
        if (!Line(line)) return false;
        const size_t before = out.size();
        if (!FixedFields(line, width, integers, out)) return false;
        const size_t got = out.size() - before;
        if (got == 0 || got > per_line) return false;
    }
    return out.size() == count;
}

bool KV_PLOT_RECORD::ReadHeader() {
    std::string line;
    if (!Line(line) || FirstWord(line) != kPlotMagic) return false;
    if (!Line(line)) return false;
    {
        const size_t at = line.find("input=");
        if (at == std::string::npos || line.find_first_not_of(' ') != at) return false;
        input_name = mv::ToSlashes(FirstWord(line.substr(at + 6)));
    }
    std::vector<double> v;
    if (!KeywordValues("type=", 2, 1, true, v)) return false;
    model_type = I(v[0]);
    if (!KeywordValues("skytype=", 2, 1, true, v)) return false;
    sky_type = I(v[0]);
    if (!KeywordValues("weathertype=", 2, 1, true, v)) return false;
    weather_type = I(v[0]);
    if (weather_type == 2) {
        if (!KeywordValues("time=", 4, 7, true, v)) return false;
        for (size_t k = 0; k < 7; ++k) time_loop[k] = I(v[k]);
    }
    if (!KeywordValues("parameter=", 4, 4, true, v)) return false;
    n_windows = I(v[0]);
    n_direct_windows = I(v[1]);
    n_lum_groups = I(v[2]);
    n_work_surfaces = I(v[3]);
    if (n_windows < 0 || n_direct_windows < 0 || n_direct_windows > n_windows || n_lum_groups < 0 ||
        n_work_surfaces < 0 || n_work_surfaces > kMaxPlotWorkSurfaces)
        return false;

    const size_t nws = static_cast<size_t>(n_work_surfaces);
    const size_t nw = static_cast<size_t>(n_windows);
    auto geometry = [&](std::array<float, 16>& g) {
        for (size_t k = 0; k < 4; ++k) {
            if (!Block(3, 10, 3, false, v)) return false;
            for (size_t c = 0; c < 3; ++c) g[3 * k + c] = F(v[c]);
        }
        if (!Block(4, 10, 4, false, v)) return false;
        for (size_t c = 0; c < 4; ++c) g[12 + c] = F(v[c]);
        return true;
    };

    if (!Label("work_surfaces:")) return false;
    ws_nodes.assign(nws, {});
    ws_geometry.assign(nws, {});
    ws_orientation.assign(nws, 0.0f);
    for (size_t j = 0; j < nws; ++j) {
        if (!geometry(ws_geometry[j])) return false;
        if (!KeywordValues("orientation=", 10, 1, false, v)) return false;
        ws_orientation[j] = F(v[0]);
        if (!KeywordValues("nodes=", 4, 2, true, v)) return false;
        ws_nodes[j] = {I(v[0]), I(v[1])};
        // A work surface holds at most 400 nodes in the calculation.
        if (v[0] < 1 || v[1] < 1 || v[0] * v[1] > 400) return false;
    }

    window_geometry.assign(nw, {});
    projection_start.assign(nws, std::vector<std::array<float, 2>>(nw));
    projection_end.assign(nws, std::vector<std::array<float, 2>>(nw));
    if (nw > 0) {
        if (!Label("windows:")) return false;
        for (size_t w = 0; w < nw; ++w)
            if (!geometry(window_geometry[w])) return false;
        if (!Label("window_projection:")) return false;
        for (size_t j = 0; j < nws; ++j) {
            if (!Block(4 * nw, 10, 4, false, v)) return false;
            for (size_t w = 0; w < nw; ++w) {
                projection_start[j][w] = {F(v[4 * w]), F(v[4 * w + 1])};
                projection_end[j][w] = {F(v[4 * w + 2]), F(v[4 * w + 3])};
            }
        }
    }

    daylight.assign(nws, {});
    electric.assign(nws, {});
    direct_sun.assign(nws, {});
    sun_patches.assign(nws, std::vector<KV_SUN_PATCH>(static_cast<size_t>(n_direct_windows)));
    for (size_t j = 0; j < nws; ++j) {
        const size_t n = static_cast<size_t>(ws_nodes[j][0] * ws_nodes[j][1]);
        daylight[j].assign(n, 0.0f);
        electric[j].assign(n, 0.0f);
        direct_sun[j].assign(n, 0.0f);
    }
    // One electric block per work surface.
    if (n_lum_groups > 0) {
        for (size_t j = 0; j < nws; ++j) {
            if (!Label("electric_light:") || !Block(electric[j].size(), 10, 6, false, v))
                return false;
            for (size_t k = 0; k < v.size(); ++k) electric[j][k] = F(v[k]);
        }
    }
    return true;
}

bool KV_PLOT_RECORD::ReadStepRecords() {
    std::vector<double> v;
    if (weather_type == 2) {
        if (!KeywordValues("hour=", 4, 3, true, v)) return false;
        step_hour = I(v[0]);
        step_day = I(v[1]);
        step_month = I(v[2]);
    } else {
        step_hour = step_day = step_month = 1;
    }
    if (!KeywordValues("exterior=", 10, 2, false, v)) return false;
    exterior_sun = F(v[0]);
    exterior_sky = F(v[1]);
    const bool sun_model = sky_type == 2;
    if (sun_model) {
        if (!KeywordValues("sun=", 10, 2, false, v)) return false;
        sun_altitude = F(v[0]);
        sun_azimuth = F(v[1]);
    }
    for (size_t j = 0; j < daylight.size(); ++j) {
        if (!Label("daylight:") || !Block(daylight[j].size(), 10, 6, false, v)) return false;
        for (size_t k = 0; k < v.size(); ++k) daylight[j][k] = F(v[k]);
        if (sun_model) {
            if (!Label("direct_sun:") || !Block(direct_sun[j].size(), 10, 6, false, v))
                return false;
            for (size_t k = 0; k < v.size(); ++k) direct_sun[j][k] = F(v[k]);
        } else {
            direct_sun[j].assign(direct_sun[j].size(), 0.0f);
        }
    }
    // The label comes under the sun model whether or not any window passes
    // direct sun; the records only with direct windows.
    if (!sun_model) return true;
    if (!Label("sun_patch:")) return false;
    const size_t nd = static_cast<size_t>(n_direct_windows);
    if (nd == 0) return true;
    for (std::vector<KV_SUN_PATCH>& patches : sun_patches) {
        if (!Block(9 * nd, 10, 9, false, v)) return false;
        for (size_t w = 0; w < nd; ++w) {
            KV_SUN_PATCH& p = patches[w];
            for (size_t c = 0; c < 4; ++c) {
                p.u[c] = F(v[9 * w + 2 * c]);
                p.v[c] = F(v[9 * w + 2 * c + 1]);
            }
            p.angle = F(v[9 * w + 8]);
        }
        if (!Block(13 * nd, 4, 13, true, v)) return false;
        for (size_t w = 0; w < nd; ++w) {
            KV_SUN_PATCH& p = patches[w];
            for (size_t k = 0; k < 9; ++k) p.flags[k] = I(v[13 * w + k]);
            for (size_t k = 0; k < 4; ++k) p.corners[k] = I(v[13 * w + 9 + k]);
        }
    }
    return true;
}

int KV_PLOT_RECORD::ReadStep(int month, int /*day*/, int hour) {
    // Nothing more is read from a file whose header or a step failed.
    if (status == kPlotCannotOpen || status == kPlotBadData || status == kPlotNoMemory) return 0;
    status = kPlotSearching;
    if (n_windows == 0 || !ReadStepRecords()) {
        status = kPlotBadData;
        return 0;
    }
    if (weather_type == 2) return step_month == month && step_hour == hour ? 1 : 0;
    status = kPlotReady;
    return 1;
}

int KV_PLOT_RECORD::WriteWorkSurface(std::string& out, int type, int ws, bool table_mode) const {
    if (ws < 1 || ws > n_work_surfaces) return 1;
    const size_t j = static_cast<size_t>(ws - 1);
    const bool windows = n_windows > 0;
    const std::array<float, 16>& g = ws_geometry[j];
    const std::string exterior =
        mv::StringPrintf("%u %.5f %.5f %.5f\n", static_cast<unsigned>(sky_type), ws_orientation[j],
                         exterior_sky, exterior_sun);
    if (table_mode) {
        out += exterior;
    } else {
        out +=
            mv::StringPrintf("%u %u %u\n", static_cast<unsigned>(n_direct_windows),
                             static_cast<unsigned>(n_windows), static_cast<unsigned>(n_lum_groups));
        out += windows ? exterior : mv::StringPrintf("%.5f\n", ws_orientation[j]);
    }
    if (sky_type == 2 && windows) out += mv::StringPrintf("%.5f %.5f\n", sun_altitude, sun_azimuth);
    out += mv::StringPrintf("%.5f %.5f %.5f %.5f\n", g[12], g[13], g[14], g[15]);
    if (windows) out += mv::StringPrintf("%i %i %i\n", step_hour, step_day, step_month);
    out += mv::StringPrintf("%u %u\n", static_cast<unsigned>(ws_nodes[j][0]),
                            static_cast<unsigned>(ws_nodes[j][1]));

    const std::vector<float>& day = daylight[j];
    const std::vector<float>& sun = direct_sun[j];
    const std::vector<float>& elec = electric[j];
    for (size_t k = 0; k < day.size(); ++k) {
        float value;
        switch (type) {
        case 1:
        case 2:
            value = day[k] - sun[k];
            break;
        case 3:
            value = day[k];
            break;
        case 4:
            value = elec[k];
            break;
        case 5:
            value = day[k] - sun[k] + elec[k];
            break;
        case 6:
            value = day[k] + elec[k];
            break;
        default:
            continue;
        }
        out += mv::StringPrintf("%.5f\n", value);
    }

    if (table_mode || !windows) return 0;
    for (size_t w = 0; w < static_cast<size_t>(n_windows); ++w) {
        out += mv::StringPrintf("%.5f %.5f %.5f %.5f\n", projection_start[j][w][0],
                                projection_start[j][w][1], projection_end[j][w][0],
                                projection_end[j][w][1]);
    }
    if (sky_type != 2) return 0;
    for (const KV_SUN_PATCH& p : sun_patches[j]) {
        for (size_t c = 0; c < 4; ++c) out += mv::StringPrintf("%.5f %.5f ", p.u[c], p.v[c]);
        out += mv::StringPrintf("%.5f\n", p.angle);
        for (int16_t f : p.flags) out += mv::StringPrintf("%hi ", f);
        for (int16_t c : p.corners) out += mv::StringPrintf("%hi ", c);
        out += '\n';
    }
    return 0;
}

int WriteMonthHourTable(KV_PLOT_RECORD& plot, int ws, int day, std::string& out, int& bad_month,
                        int& bad_hour) {
    bad_month = bad_hour = 0;
    if (plot.status != kPlotReady || ws < 1 || ws > plot.n_work_surfaces) return 1;
    out = "2.00\n";
    for (int month = 1; month <= 12; ++month) {
        for (int hour = 1; hour <= 24; ++hour) {
            if (plot.ReadStep(month, day, hour) != 1) {
                bad_month = month;
                bad_hour = hour;
                return 1;
            }
            plot.WriteWorkSurface(out, kValueDiffuseDaylight, ws, true);
        }
    }
    return 0;
}

std::string MonthHourErrorText(int month, int hour, const std::string& file, int status) {
    return mv::StringPrintf(
        "Error reading plot data for month %u, hour %u from file %s\nError status: %i",
        static_cast<unsigned>(month), static_cast<unsigned>(hour), file.c_str(), status);
}
