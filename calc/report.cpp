// Report tables of every time step.
#include "calc/report.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "calc/field_format.h"
#include "calc/modules.h"

namespace mv::kelvo {
namespace {

constexpr float kPi = 3.14159265f;

std::string Stars(int n) { return std::string(static_cast<size_t>(n), '*'); }

// Values of a table row split into chunks of `per_line`: the first with
// `first`, the others with `more` (row patterns whose repeat count the values
// can exceed).
std::string ChunkedRow(const std::string& first, const std::string& more,
                       std::vector<FieldValue> head, const std::vector<FieldValue>& values,
                       size_t per_line) {
    std::string out;
    for (size_t k = 0; k < values.size() || k == 0; k += per_line) {
        std::vector<FieldValue> part = k == 0 ? head : std::vector<FieldValue>{};
        part.insert(part.end(), values.begin() + static_cast<long>(k),
                    values.begin() + static_cast<long>(std::min(values.size(), k + per_line)));
        out += FormatLines(k == 0 ? first : more, part);
        if (values.empty()) break;
    }
    return out;
}

// One node table: blocks of seven nodes, each row a pattern and a value per node.
struct NodeRow {
    const char* pattern;
    std::function<float(int n)> value;
};

}  // namespace

GroupEchoValues GroupEchoOf(const ModelState& m, int g, float deg) {
    GroupEchoValues v;
    v.group = g;
    v.origin = m.GROUP_ORIGIN(g);
    v.xb = m.GROUP_XB(g);
    v.yb = m.GROUP_YB(g);
    v.beta_x = m.GROUP_BETA(g, 1) * deg;
    v.psi_x = m.GROUP_PSI(g, 1) * deg;
    v.beta_y = m.GROUP_BETA(g, 2) * deg;
    v.psi_y = m.GROUP_PSI(g, 2) * deg;
    v.nx = m.GROUP_NX(g);
    v.ny = m.GROUP_NY(g);
    v.offset = m.GROUP_OFFSET(g) * deg;
    v.lum_type = m.LUM_TYPE(g);
    v.lum_x = m.LUM_X(g);
    v.lum_y = m.LUM_Y(g);
    v.lum_beta_x = m.LUM_BETA(g, 1) * deg;
    v.lum_psi_x = m.LUM_PSI(g, 1) * deg;
    v.lum_beta_y = m.LUM_BETA(g, 2) * deg;
    v.lum_psi_y = m.LUM_PSI(g, 2) * deg;
    v.lum_nx = m.LUM_NX(g);
    v.lum_ny = m.LUM_NY(g);
    return v;
}

std::string LuminaireGroupEcho(const GroupEchoValues& e, bool rect) {
    std::vector<FieldValue> group{e.group, e.origin.x, e.origin.y, e.origin.z, e.xb,
                                  e.yb,    e.beta_x,   e.psi_x,    e.beta_y,   e.psi_y,
                                  e.nx,    e.ny,       e.offset};
    std::vector<FieldValue> lum{e.lum_x,      e.lum_y,     e.lum_beta_x, e.lum_psi_x,
                                e.lum_beta_y, e.lum_psi_y, e.lum_nx,     e.lum_ny};
    if (rect) {
        std::vector<FieldValue> all = group;
        all.insert(all.end(), lum.begin(), lum.end());
        return FormatLines(
            "4/ 5X \"ELECTRIC LUMINAIRE GROUP NUMBER\" I3 / 5X \"" + Stars(35) +
                "\" 2/ 10X \"GROUP ORIGIN  X0 =\" F6.2 \"  Y0 =\" F6.2 \"  Z0 =\" F6.2 /"
                " 10X \"GROUP DIMENSIONS  XB =\" F6.2 \"  YB =\" F6.2 /"
                " 10X \"GROUP ORIENTATION\" \"  BETAX =\" F6.1 \"  PSIX =\" F6.1 /"
                " 27X \"  BETAY =\" F6.1 \"  PSIY =\" F6.1 /"
                " 10X \"GROUP XY GRID =\" I3 \"  BY\" I3 /"
                " 10X \"GROUP ROWS ARE OFFSET BY AN ANGLE OF \" F6.2 \" DEGREES\" /"
                " 10X \"LUMINAIRE DIMENSIONS  X =\" F6.2 \"  Y =\" F6.2 /"
                " 10X \"LUMINAIRE ORIENTATION\" \"  BETAX =\" F6.1 \"  PSIX =\" F6.1 /"
                " 27X \"  BETAY =\" F6.1 \"  PSIY =\" F6.1 /"
                " 10X \"LUMINAIRE XY GRID =\" I3 \"  BY\" I3",
            all);
    }
    std::string out =
        FormatLines("2/ 5X \"ELECTRIC LUMINAIRE GROUP NUMBER \" I3 / 5X \"" + Stars(35) +
                        "\" 2/ 10X \"GROUP ORIGIN  X0 =\" F6.2 \"  Y0 =\" F6.2 \"  Z0 =\" F6.2 /"
                        " 10X \"GROUP DIMENSIONS  XB =\" F6.2 \" YB =\" F6.2 /"
                        " 10X \"GROUP ORIENTATION\" \"  BETAX =\" F6.1 \"  PSIX =\" F6.1 /"
                        " 10X \"                   BETAY =\" F6.1 \"  PSIY =\" F6.1 /"
                        " 10X \"GROUP XY GRID =\" I3 \"  BY\" I3 /"
                        " 10X \"GROUP ROWS ARE OFFSET BY AN ANGLE OF \" F6.2 \" DEGREES\" /",
                    group);
    lum.insert(lum.begin(), FieldValue(e.lum_type));
    out += FormatLines(
        "10X \"LUMINAIRE TYPE\" I3 / 10X \"LUMINAIRE DIMENSIONS  X =\" F6.2 \"  Y =\" F6.2 /"
        " 10X \"LUMINAIRE ORIENTATION\" \"  BETAX =\" F6.1 \"  PSIX =\" F6.1 /"
        " 10X \"                       BETAY =\" F6.1 \"  PSIY =\" F6.1 /"
        " 10X \"LUMINAIRE XY GRID =\" I3 \"  BY\" I3",
        lum);
    return out;
}

namespace {

std::string NodeTable(const ModelState& m, int s, const std::vector<NodeRow>& rows) {
    std::string out;
    const int n_nodes = m.N_NODES(s);
    for (int first = 1; first <= n_nodes; first += 7) {
        const int last = std::min(n_nodes, first + 6);
        std::vector<FieldValue> k;
        for (int n = first; n <= last; ++n) k.emplace_back(n);
        out += FormatLines(R"~(2/ 3X "*K" 12I10)~", k);
        bool first_row = true;
        for (const NodeRow& row : rows) {
            std::vector<FieldValue> v;
            if (first_row) v.emplace_back(s);
            for (int n = first; n <= last; ++n) v.emplace_back(row.value(n));
            out += FormatLines(row.pattern, v);
            first_row = false;
        }
    }
    return out;
}

std::string ExteriorAndSurroundings(const ModelState& m) {
    std::string out = FormatLines(
        R"~(2/ 10X "ILLUMINANCE ON A HORIZONTAL SURFACE" / 15X "SOLAR COMPONENT=" F8.0 " LUX" /)~"
        R"~( 15X "SKY   COMPONENT=" F8.0 " LUX" / 10X "ZENITH LUMINANCE=" F8.0 1X "(CANDELA/M**2)")~",
        {m.E_SUN_H * kLuxPerFootCandle, m.E_SKY_H * kLuxPerFootCandle,
         m.ZENITH_LUM * kCdm2PerFootLambert});
    if (m.REPORT_FLAG == 1) return out;

    for (int e = 2; e <= m.N_ENCLOSURES + 1; ++e) {
        const int ns = m.ENCL_COUNT(e);
        out += FormatLines(
            "2/ 2X \"LIGHT EXCHANGE FACTORS FROM SURFACE I TO SURFACE J IN "
            "SURROUNDING NO.\" I2 / 2X \"" +
                Stars(71) + "\" /",
            {e - 1});
        std::vector<FieldValue> cols;
        for (int j = 1; j <= ns + 1; ++j) cols.emplace_back(j);
        out += ChunkedRow(R"~(/ 7X "J" 15I8)~", "8X 15I8", {}, cols, 15);
        out += FormatLines(R"~(4X "I")~", {});
        for (int i = 1; i <= ns; ++i) {
            std::vector<FieldValue> f;
            for (int j = 1; j <= ns + 1; ++j) f.emplace_back(m.EXCH_F(e, i, j));
            out += ChunkedRow("2X I3 5X 15F8.4 /", "10X 15F8.4 /", {i}, f, 15);
        }
    }
    for (int k = 1; k <= m.N_ENCLOSURES; ++k) {
        const int ns = m.ENCL_COUNT(k + 1);
        out += FormatLines(R"~(2/ 5X "LUMINANCE OF SURFACE I IN SURROUNDING NO." I2 1X)~"
                           R"~( "(CANDELA/M**2)" / 5X ")~" +
                               std::string(58, '=') + "\"",
                           {k});
        // One write of the numbers, one of the luminances: more than 15
        // surfaces restart each pattern on a new line.
        std::vector<FieldValue> num, lum;
        for (int s = 1; s <= ns; ++s) {
            num.emplace_back(s);
            lum.emplace_back(m.OUT_LUM(k + 1, s) * kCdm2PerFootLambert);
        }
        out += FormatLines(R"~(/ 5X "I" 15I6)~", num);
        out += FormatLines("7X 15F6.0", lum);
    }
    static const char* const kOverhang[] = {
        "",
        R"~(10X "TOP       " F7.1)~",
        R"~(10X "LEFT SIDE " F7.1 / 10X "RIGHT SIDE" F7.1)~",
        R"~(10X "BOTTOM    " F7.1)~",
        R"~(10X "TOP       " F7.1 / 10X "LEFT SIDE " F7.1 / 10X "RIGHT SIDE" F7.1)~",
        R"~(10X "TOP       " F7.1 / 10X "LEFT SIDE " F7.1 / 10X "RIGHT SIDE" F7.1 /)~"
        R"~( 10X "BOTTOM    " F7.1)~",
        // Bottom and sides: the fins are made before the bottom overhang.
        R"~(10X "LEFT SIDE " F7.1 / 10X "RIGHT SIDE" F7.1 / 10X "BOTTOM    " F7.1)~",
    };
    for (int w = 1; w <= m.N_WINDOWS; ++w) {
        const int type = m.OH_TYPE(w);
        if (type < 1 || type > 6) continue;
        out +=
            FormatLines(R"~(2/ 2X "INSIDE-OVERHANG LUMINANCES FOR WINDOW" I2 " (CANDELA/M**2)" /)~"
                        " 2X \"" +
                            Stars(54) + "\" /",
                        {w});
        std::vector<FieldValue> v;
        for (int o = m.OH_FIRST(w); o < m.OH_FIRST(w + 1); ++o)
            v.emplace_back(m.OUT_LUM(m.OH_ENCL, o) * kCdm2PerFootLambert);
        if (!v.empty()) out += FormatLines(kOverhang[type], v);
    }
    return out;
}

std::string SurfaceNodes(const ModelState& m) {
    std::string out =
        FormatLines("\"1\" 2/ 3X \"" + Stars(71) +
                        "\" / 3X \"* DATA FOR SURFACE NODES; I=SURFACE, K=NODE,   X,Y,\" "
                        "\"Z=COORDINATES (M)  *\" / 3X \"*                         A=AREA (M**2), "
                        "L=LUMINANC\" \"E (CANDELA/M**2    *\" / 3X \"" +
                        Stars(70) + "\"",
                    {});
    for (int s = 1; s <= m.N_INDOOR; ++s) {
        // Daylight totals are foot-lamberts; electric totals are exitances
        // in lumens per square unit, whose luminance is the exitance / pi.
        out += NodeTable(
            m, s,
            {{R"~(3X "I*" / I4 "  X" 12F10.2)~", [&](int n) { return m.NODE_XYZ(s, n).x; }},
             {R"~(6X "Y" 12F10.2)~", [&](int n) { return m.NODE_XYZ(s, n).y; }},
             {R"~(6X "Z" 12F10.2)~", [&](int n) { return m.NODE_XYZ(s, n).z; }},
             {R"~(6X "A" 12F10.2)~", [&](int n) { return m.NODE_AREA(s, n); }},
             {R"~(6X "L" 12F10.2)~", [&](int n) {
                  return m.DAY_TOTAL(s, n) * kCdm2PerFootLambert + m.ELEC_TOTAL(s, n) / kPi;
              }}});
    }
    return out;
}

std::string WorkSurfaceNodes(const ModelState& m) {
    const std::string legend_end = "\" \"                   *\"";
    std::string out = FormatLines(
        "\"1\" 2/ 3X \"" + Stars(71) +
            "\" / 3X \"* DATA FOR WORKING SURFACE NODES; I=SURFACE, K=NODE-NO.               *\""
            " / 3X \"*      X,Y,Z=COORDINATES,                                             *\"",
        {});
    out +=
        FormatLines("3X \"*       E-D=ELECTRIC DIRECT COMPONENT              " + legend_end +
                        " / 3X \"*       E-R=ELECTRIC REFLECTED COMPONENT           " + legend_end +
                        " / 3X \"*       D-D=DAYLIGHT DIRECT COMPONENT              " + legend_end +
                        " / 3X \"*       D-R=DAYLIGHT REFLECTED COMPONENT           " + legend_end +
                        " / 3X \"*       I=TOTAL ILLUMINANCE (LUX)   D=DAYLIGHT FACT\" "
                        "\"OR (PERCENT)       *\" / 3X \"" +
                        Stars(71) + "\"",
                    {});
    const bool rect = m.MODEL_TYPE == 1;
    if (rect)
        out += FormatLines(
            R"~(2/ 10X "X = DISTANCE FROM FRONT WALL (PARALLEL TO FRONT WALL)" /)~"
            R"~( 10X "Y = DISTANCE FROM ROOM CENTER LINE (PERPENDICULAR TO FRONT WALL)" /)~"
            R"~( 14X "POSITIVE VALUES (LEFT OF CENTER LINE)" /)~"
            R"~( 14X "NEGATIVE VALUES (RIGHT OF CENTER LINE)" /)~"
            R"~( 10X "Z = HEIGHT OF WORK PLANE")~",
            {});
    for (int s = m.N_INDOOR + 1; s <= m.N_ROOM_SURF; ++s) {
        const int j = s - m.N_INDOOR;
        out += NodeTable(
            m, s,
            {{R"~(3X "I*" / I4 "  X" 12F10.2)~",
              [&](int n) {
                  const float x = m.NODE_XYZ(s, n).x;
                  return rect ? std::fabs(x) : x;
              }},
             {R"~(6X "Y" 12F10.2)~", [&](int n) { return m.NODE_XYZ(s, n).y; }},
             {R"~(6X "Z" 12F10.2)~", [&](int n) { return m.NODE_XYZ(s, n).z; }},
             {R"~(4X "E-D" 12F10.2)~", [&](int n) { return m.ELEC_NODE(s, n); }},
             {R"~(4X "E-R" 12F10.2)~",
              [&](int n) { return m.ELEC_TOTAL(s, n) - m.ELEC_NODE(s, n); }},
             {R"~(4X "D-D" 12F10.2)~", [&](int n) { return m.DAY_NODE(s, n) * kLuxPerFootCandle; }},
             {R"~(4X "D-R" 12F10.2)~",
              [&](int n) { return (m.DAY_TOTAL(s, n) - m.DAY_NODE(s, n)) * kLuxPerFootCandle; }},
             {R"~(6X "I" 12F10.2)~",
              [&](int n) { return m.DAY_TOTAL(s, n) * kLuxPerFootCandle + m.ELEC_TOTAL(s, n); }},
             {R"~(6X "D" 12F10.2)~", [&](int n) { return m.WS_DF(j, n); }}});
    }
    return out;
}

}  // namespace

std::string ReportTables(const ModelState& m) {
    std::string out;
    if (m.N_WINDOWS >= 1) out += ExteriorAndSurroundings(m);
    if (m.REPORT_FLAG != 1 || m.N_WINDOWS < 1) out += SurfaceNodes(m);
    out += WorkSurfaceNodes(m);
    return out;
}

void WRITEREPORT(const ModelState& m, RunContext& run) {
    SHOWMODULE(run, kBlankModuleLine);
    SHOWMODULE(run, "OUTPUT GENERATION MODULE INITIATED");
    if (m.REPORT_FLAG <= 0) return;
    run.REPORT.Write(ReportTables(m));
}

}  // namespace mv::kelvo
