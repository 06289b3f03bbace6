// Plot file: work-surface and window geometry, electric node values, and per
// time step the exterior illuminances, the work-surface daylight and the sun
// patches of the windows on the work surfaces (computed by SUNPATCH). The
// writer only formats what the modules left in the state.
#include <cmath>
#include <string>
#include <vector>

#include "calc/field_format.h"
#include "calc/model_state.h"
#include "calc/modules.h"
#include "common/paths.h"

namespace mv::kelvo {

namespace {

// Collects the records of a step as the plot file's lines.
class Records {
public:
    void Write(const std::string& lines) { text_ += lines; }
    std::string& text() { return text_; }

private:
    std::string text_;
};

// The plot file's factor from foot-candles to kilolux (the unit factor that
// PLOTOUT sets, over 1000).
constexpr float kPlotUnitFactor = 10.76391f;

void WriteSurfaceLines(Records& out, const SurfGeom& g) {
    const Vec3 p2 = g.PlanePoint(g.X1, 0.0f);
    const Vec3 p3 = g.PlanePoint(g.X3, g.Y);
    const Vec3 p4 = g.PlanePoint(g.X2, g.Y);
    out.Write(FormatLines("3F10.4", {g.X0, g.Y0, g.Z0}));
    out.Write(FormatLines("3F10.4", {p2.x, p2.y, p2.z}));
    out.Write(FormatLines("3F10.4", {p3.x, p3.y, p3.z}));
    out.Write(FormatLines("3F10.4", {p4.x, p4.y, p4.z}));
    out.Write(FormatLines("4F10.4", {g.X1, g.X2, g.X3, g.Y}));
}

std::string TrimRight(std::string s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.pop_back();
    return s;
}

void WriteHeader(const ModelState& m, const std::string& input_name, Records& out) {
    out.Write(FormatLines("\"[KELVORANT_QXA_2.0_PLOT]\"", {}));
    out.Write(FormatLines("\"input= \" A80", {input_name}));
    out.Write(FormatLines("\"type= \" I2", {m.MODEL_TYPE}));
    out.Write(FormatLines("\"skytype= \" I2", {m.SKY_MODEL}));
    out.Write(FormatLines("\"weathertype= \" I2", {m.WEATHER_MODE}));
    if (m.WEATHER_MODE == 2) {
        out.Write(FormatLines(
            "\"time= \" 7I4",
            {m.FIRST_MONTH, m.LAST_MONTH, m.MONTH_STEP, m.LOOP_DAY, std::trunc(m.FIRST_HOUR),
             std::trunc(m.LAST_HOUR), std::trunc(m.HOUR_STEP)}));
    }
    out.Write(FormatLines("\"parameter= \" 4I4",
                          {m.N_WINDOWS, m.N_DIRECT_WINDOWS, m.N_LUM_GROUPS, m.N_WORK_SURFACES}));
    out.Write(FormatLines("\"work_surfaces:\"", {}));
    for (int s = m.N_INDOOR + 1; s <= m.N_ROOM_SURF; ++s) {
        const SurfGeom& g = m.SURF_GEOM(1, s);
        WriteSurfaceLines(out, g);
        out.Write(FormatLines("4X \"orientation= \" F10.4", {g.PSIX / m.DEGRAD}));
        out.Write(FormatLines("4X \"nodes= \" 2I4", {m.GRID_N1(s), m.GRID_N2(s)}));
    }
    if (m.N_WINDOWS > 0) {
        out.Write(FormatLines("\"windows:\"", {}));
        for (int w = 1; w <= m.N_WINDOWS; ++w) WriteSurfaceLines(out, m.SURF_GEOM(1, w));
        out.Write(FormatLines("\"window_projection:\"", {}));
        for (int s = m.N_INDOOR + 1; s <= m.N_ROOM_SURF; ++s) {
            const SurfGeom& ws = m.SURF_GEOM(1, s);
            std::vector<FieldValue> v;
            for (int w = 1; w <= m.N_WINDOWS; ++w) {
                const SurfGeom& g = m.SURF_GEOM(1, w);
                const Vec3 p0 = g.Origin() - ws.Origin();
                const Vec3 p3 = g.PlanePoint(g.X3, g.Y) - ws.Origin();
                v.emplace_back(Dot(p0, ws.U));
                v.emplace_back(Dot(p0, ws.V));
                v.emplace_back(Dot(p3, ws.U));
                v.emplace_back(Dot(p3, ws.V));
            }
            out.Write(FormatLines("4F10.4", v));
        }
    }
    if (m.N_LUM_GROUPS > 0) {
        for (int s = m.N_INDOOR + 1; s <= m.N_ROOM_SURF; ++s) {
            out.Write(FormatLines("\"electric_light:\"", {}));
            std::vector<FieldValue> v;
            for (int n = 1; n <= m.N_NODES(s); ++n) v.emplace_back(m.ELEC_TOTAL(s, n) / 1000.0f);
            out.Write(FormatLines("6F10.4", v));
        }
    }
}

void WriteNodeBlock(Records& out, const char* label, const float* values, int n, float k) {
    out.Write(FormatLines(label, {}));
    std::vector<FieldValue> v;
    v.reserve(static_cast<size_t>(n));
    for (int i = 1; i <= n; ++i) v.emplace_back(values[i] * k);
    out.Write(FormatLines("6F10.4", v));
}

}  // namespace

bool PlotHeaderStep(const ModelState& m) {
    return m.WEATHER_MODE != 2 || (m.CUR_STEP == 1 && m.CUR_MONTH == m.FIRST_MONTH);
}

std::string PlotStepRecords(const ModelState& m, const std::string& input_name) {
    Records out;
    const float k = kPlotUnitFactor / 1000.0f;
    if (PlotHeaderStep(m)) {
        WriteHeader(m, input_name, out);
        if (m.N_WINDOWS == 0) return std::move(out.text());
    }
    if (m.WEATHER_MODE == 2) {
        const int hour = static_cast<int>(static_cast<float>(m.CUR_STEP - 1) * m.HOUR_STEP +
                                          m.FIRST_HOUR + 0.5f);
        out.Write(FormatLines("\"hour= \" 3I4", {hour, m.LOOP_DAY, m.CUR_MONTH}));
    }
    out.Write(FormatLines("\"exterior= \" 2F10.4", {m.E_SUN_H * k, m.E_SKY_H * k}));
    const bool sun_model = m.SKY_MODEL == 2;
    if (sun_model) out.Write(FormatLines("\"sun= \" 2F10.4", {m.SUN_ALT, m.SUN_AZI}));
    if (m.N_WINDOWS > 0) {
        const bool night = m.E_SUN_H < 0.0001f && m.E_SKY_H < 0.0001f;
        for (int j = 1; j <= m.N_WORK_SURFACES; ++j) {
            const int s = m.N_INDOOR + j;
            const int n = m.N_NODES(s);
            WriteNodeBlock(out, "\"daylight:\"", m.DAY_TOTAL.Row(s), n, night ? 0.0f : k);
            if (sun_model) WriteNodeBlock(out, "\"direct_sun:\"", m.WS_SUN.Row(j), n, k);
        }
        if (sun_model) out.Write(FormatLines("\"sun_patch:\"", {}));
    }
    return std::move(out.text());
}

void WritePlotStep(const ModelState& m, RunContext& run, const std::string& records, bool header,
                   const Table2<SunPatch>& shown) {
    SHOWMODULE(run, kBlankModuleLine);
    SHOWMODULE(run, "PLOT FILE GENERATION MODULE INITIATED");
    run.UNIT_FACTOR_1 = 3.426259f;
    run.UNIT_FACTOR_2 = kPlotUnitFactor;
    if (header || !run.PLOT.IsOpen()) run.PLOT.CreateOrFail(ToSlashes(TrimRight(m.plot_name)));
    TextUnit& out = run.PLOT;
    out.Write(records);
    if (header && m.N_WINDOWS == 0) {
        out.Flush();
        return;
    }
    if (m.SKY_MODEL == 2 && m.N_DIRECT_WINDOWS > 0) {
        for (int j = 1; j <= m.N_WORK_SURFACES; ++j) {
            std::vector<FieldValue> reals, ints;
            for (int I = 1; I <= m.N_DIRECT_WINDOWS; ++I) {
                const SunPatch& p = shown(j, I);
                for (int c = 0; c < 4; ++c) {
                    reals.emplace_back(p.u[c]);
                    reals.emplace_back(p.v[c]);
                }
                reals.emplace_back(p.angle);
                for (const auto& row : p.flag)
                    for (int f : row) ints.emplace_back(f);
                for (int c : p.corner) ints.emplace_back(c);
            }
            out.Write(FormatLines("9F10.3", reals));
            out.Write(FormatLines("13I4", ints));
        }
    }
    out.Flush();
}

void PLOTOUT(const ModelState& m, RunContext& run) {
    if (m.PLOT_FLAG <= 0) return;
    WritePlotStep(m, run, PlotStepRecords(m, run.input_name), PlotHeaderStep(m), m.WS_SUN_PATCH);
}

}  // namespace mv::kelvo
