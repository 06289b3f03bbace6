// The report's echo of the model, written block by block while it is read.
#include <string>

#include "calc/field_format.h"
#include "calc/modules.h"
#include "calc/report.h"

namespace mv::kelvo {
namespace {

std::string Stars(int n) { return std::string(static_cast<size_t>(n), '*'); }

// Overhang lines of window w (both model types).
std::string OverhangLines(const ModelState& m, int w) {
    static const char* const kFirst[] = {
        "",
        "WINDOW HAS AN OVERHANG ON TOP",
        "WINDOW HAS OVERHANGS BOTH SIDES",
        "WINDOW HAS OVERHANG ON BOTTOM ONLY",
        "WINDOW HAS OVERHANGS ON TOP AND SIDES",
        "WINDOW HAS OVERHANGS ON ALL FOUR SIDES",
        "WINDOW HAS OVERHANGS ON BOTTOM AND SIDES",
    };
    const int type = m.OH_TYPE(w);
    if (type < 1 || type > 6) return "";
    std::string out = FormatLines(std::string("15X \"") + kFirst[type] +
                                      "\" / 20X \"WIDTH=\" F4.1 \"  DIST.FROM GLASS=\" F4.1"
                                      " \"  REFLECTANCE =\" F6.2",
                                  {m.OH_WIDTH(w), m.OH_DIST(w), m.OH_REFL(w)});
    switch (m.OH_KIND(w)) {
    case 0:
        out += FormatLines(R"~(15X "OVERHANG IS OPAQUE" 2/)~", {});
        break;
    case 1:
        out += FormatLines(R"~(15X "OVERHANG IS SEMI-TRANSPARENT, TRANSMISSIVITY=" F4.2 2/)~",
                           {m.OH_TAU(w)});
        break;
    default:
        out += FormatLines(R"~(15X "OVERHANG IS TRANSLUCENT, TRANSMISSIVITY=" F4.2 2/)~",
                           {m.OH_TAU(w)});
        break;
    }
    return out;
}

// The surface block of the general model (geometry as stored, angles in degrees).
std::string SurfaceBlock(const ModelState& m, int e, int s) {
    const SurfGeom& g = m.SURF_GEOM(e, s);
    const float deg = 1.0f / m.DEGRAD;
    return FormatLines(
        R"~(5X "SURFACE" I3 / 5X "----------" 2/ 10X "X0 =" F6.2 "  Y0 =" F6.2 "  Z0 =" F6.2 /)~"
        R"~( 10X "X1 =" F6.2 "  X2 =" F6.2 "  X3 =" F6.2 "  Y =" F6.2 /)~"
        R"~( 10X "BETAX =" F6.1 "  PSIX =" F6.1 "  BETAY =" F6.1 "  PSIY =" F6.1 /)~"
        R"~( 10X "REFLECTANCE  =" F6.2 /)~",
        {s, g.X0, g.Y0, g.Z0, g.X1, g.X2, g.X3, g.Y, g.BETAX * deg, g.PSIX * deg, g.BETAY * deg,
         g.PSIY * deg, m.SURF_REFL(e, s)});
}

std::string GridLine(const ModelState& m, int s) {
    return FormatLines(R"~(10X "GRID DIMENSION=" I3 "  BY" I3 2/)~", {m.GRID_N1(s), m.GRID_N2(s)});
}

std::string RectTitle(const ModelState& m) {
    const std::string frame = "15X \"" + Stars(47) + "\"";
    const std::string empty = "15X \"*" + std::string(45, ' ') + "*\"";
    return FormatLines(
        "\"1\" / " + frame + " / " + empty +
            " / 15X \"*     ILLUMINATION IN A RECTANGULAR ROOM      *\" / " + empty + " / " +
            frame +
            " 2/ 10X \"ROOM HAS A WIDTH (WINDOW WALL) OF\" F5.1 \" UNITS\""
            " / 10X \"                       A DEPTH OF\" F5.1 \" UNITS\""
            " / 10X \"                  AND A HEIGHT OF\" F5.1 \" UNITS\""
            " / 10X \"ROOM ORIENTATION (FROM OUTWARD WINDOW NORMAL) =\" F5.1 \" DEG. OFF SOUTH\" /",
        {m.ROOM_W, m.ROOM_D, m.ROOM_H, m.ORIENTATION});
}

std::string RectWindow(const ModelState& m, int i) {
    std::string out = FormatLines(
        R"~(/ 10X "WINDOW NO." I2 " IS" F6.2 " UNITS WIDE BY" F6.2 " UNITS HIGH" /)~"
        R"~( 15X "WINDOW CENTER IS" F6.2 " UNITS TO RIGHT OF WALL CENTER" /)~"
        R"~( 31X F6.2 " UNITS FROM FLOOR" / 15X "WINDOW DISCRETIZATION IS" I3 " BY" I3)~",
        {i, m.WIN_WIDTH(i), m.WIN_HEIGHT(i), m.WIN_OFFSET(i), m.WIN_CENTRE(i), m.GRID_N1(i),
         m.GRID_N2(i)});
    const int type = m.WIN_TYPE(i);
    const std::string head = R"~(15X "WINDOW TYPE IS " '"' I1 '"')~";
    if (type == 1) {
        out += FormatLines(head + R"~( " (CLEAR WINDOW)")~", {type});
    } else if (type == 2) {
        out += FormatLines(head + R"~( " (SHEER CURTAIN, CLEAR FRACTION =" F4.2 ")")~",
                           {type, m.WIN_CLEAR(i)});
    } else {
        out += FormatLines(head + R"~( " (DIFFUSING WINDOW)")~", {type});
    }
    out +=
        FormatLines(R"~(15X "MAINTENANCE FACTOR    =" F4.2 / 15X "WINDOW THICKNESS      =" F4.2 /)~"
                    R"~( 15X "WINDOW TRANSMISSIVITY =" F4.2 / 15X "WINDOW REFLECTANCE    =" F6.2)~",
                    {m.WIN_MAINT(i), m.WIN_THICK(i), m.WIN_TAU(i), m.SURF_REFL(1, i)});
    out += OverhangLines(m, i);
    return out;
}

std::string RectFaces(const ModelState& m) {
    static const char* const kFace[] = {
        "",
        "FRONT  WALL..     DISCRETIZATION",
        "LEFT SIDE..       DISCRETIZATION",
        "REAR WALL..       DISCRETIZATION",
        "RIGHT SIDE..      DISCRETIZATION",
        "CEILING..         DISCRETIZATION",
        "FLOOR..           DISCRETIZATION",
    };
    std::string out;
    for (int p = 1; p <= 6; ++p)
        out += FormatLines(
            std::string("10X \"") + kFace[p] + "\" I3 \" BY\" I3 \", REFLECTANCE  =\" F6.2",
            {m.FACE_N1(p), m.FACE_N2(p), m.FACE_REFL(p)});
    out +=
        FormatLines(R"~(10X "WORKING SURFACE.. DISCRETIZATION" I3 " BY" I3 ", ELEVATION =" F5.2)~"
                    R"~( " UNITS")~",
                    {m.FACE_N1(7), m.FACE_N2(7), m.WORK_ELEV});
    return out;
}

// The rectangular room's group: origin, extents and counts as read; its axes
// are those the room gives it (along and across the room, rows not offset;
// a luminaire longer across than along is turned by -90 degrees).
std::string RectLumGroup(const ModelState& m) {
    GroupEchoValues v = GroupEchoOf(m, 1, 1.0f);
    const float th = m.ORIENTATION;
    v.beta_x = v.beta_y = v.lum_beta_x = v.lum_beta_y = 90.0f;
    v.psi_x = v.lum_psi_x = th + 90.0f;
    v.psi_y = v.lum_psi_y = th;
    v.offset = 0.0f;
    if (m.LUM_X(1) < m.LUM_Y(1)) {
        v.lum_psi_x -= 90.0f;
        v.lum_psi_y -= 90.0f;
    }
    return LuminaireGroupEcho(v, true);
}

std::string RectBuilding(const ModelState& m) {
    if (m.N_WINDOWS < 1) return "";
    std::string out = FormatLines(
        R"~(/ 10X "SUBJECT BUILDING.." / 15X "BUILDING WIDTH (FRONT  WALL)   =" F6.1 " UNITS" /)~"
        R"~( 15X "BUILDING HEIGHT                =" F6.1 " UNITS" /)~"
        R"~( 15X "OFFSET TO RIGHT OF ROOM CENTER =" F6.1 " UNITS" /)~"
        R"~( 15X "                REFLECTANCE    =" F6.2)~",
        {m.BLD_WIDTH, m.BLD_HEIGHT, m.BLD_OFFSET, m.BLD_REFL});
    if (m.OBST_FLAG == 1)
        out += FormatLines(
            R"~(/ 10X "OBSTRUCTION.." / 15X "OBSTRUCTION WIDTH              =" F6.1 " UNITS" /)~"
            R"~( 15X "OBSTRUCTION HEIGHT             =" F6.1 " UNITS" /)~"
            R"~( 15X "OFFSET TO RIGHT OF ROOM CENTER =" F6.1 " UNITS" /)~"
            R"~( 15X "DISTANCE FROM SUBJECT BUILDING =" F6.1 " UNITS" /)~"
            R"~( 15X "    OBSTRUCTION REFLECTANCE    =" F6.2)~",
            {m.OBS_WIDTH, m.OBS_HEIGHT, m.OBS_OFFSET, m.OBS_DIST, m.OBS_REFL});
    return out;
}

std::string GenCounts(const ModelState& m) {
    std::string out =
        FormatLines("\"1\" 10X \"INPUT DATA FOR ROOM\" / 11X \"" + Stars(19) + "\" /", {});
    out +=
        FormatLines(R"~(/ 5X "NUMBER OF CLEAR WINDOWS          " I3 /)~"
                    R"~( 5X "          SHEER CURTAIN WINDOWS  " I3 /)~"
                    R"~( 5X "          DIFFUSE WINDOWS        " I3 /)~"
                    R"~( 5X "          WALLS WITHOUT CUT-OUTS " I3 /)~"
                    R"~( 5X "          WALLS WITH CUT-OUTS    " I3 /)~"
                    R"~( 5X "          WORKING SURFACES       " I3 /)~"
                    R"~( 5X "          LUMINAIRE GROUPS       " I3 /)~"
                    R"~( 5X "          OUTSIDE ENCLOSURES     " I3 3/)~",
                    {m.N_CLEAR_WINDOWS, m.N_CURTAIN_WINDOWS, m.N_DIFFUSE_WINDOWS, m.N_PLAIN_WALLS,
                     m.N_CUTOUT_WALLS, m.N_WORK_SURFACES, m.N_LUM_GROUPS, m.N_ENCLOSURES});
    return out;
}

std::string GenSurface(const ModelState& m, int s) {
    std::string out = SurfaceBlock(m, 1, s) + GridLine(m, s);
    if (s > m.N_WINDOWS) return out;
    out += FormatLines(R"~(10X "WINDOW SURROUNDING NO.=" I3 "  MAINT.FACTOR =" F4.2 /)~"
                       R"~( 10X "TAU-NORMAL =" F4.2 "  WINDOW THICKNESS =" F6.2 2/)~",
                       {m.WIN_SURR(s), m.WIN_MAINT(s), m.WIN_TAU(s), m.WIN_THICK(s)});
    if (s > m.N_CLEAR_WINDOWS && s <= m.N_DIRECT_WINDOWS)
        out += FormatLines(R"~(10X "WINDOW HAS SHEER CURTAIN, SHEER CURTAIN FACTOR=" F6.2 2/)~",
                           {m.WIN_CLEAR(s)});
    out += OverhangLines(m, s);
    return out;
}

std::string GenWorkSurface(const ModelState& m, int s) {
    const SurfGeom& g = m.SURF_GEOM(1, s);
    const float deg = 1.0f / m.DEGRAD;
    return FormatLines(
        "2/ 5X \"WORKING SURFACE\" I3 / 5X \"" + Stars(18) +
            R"~(" 2/ 10X "X0 =" F6.2 "  Y0 =" F6.2 "  Z0 =" F6.2 /)~"
            R"~( 10X "X1 =" F6.2 "  X2 =" F6.2 "  X3 =" F6.2 "  Y =" F6.2 /)~"
            R"~( 10X "BETAX =" F6.1 "  PSIX =" F6.1 "  BETAY =" F6.1 "  PSIY =" F6.1 /)~"
            R"~( 10X "GRID DIMENSION=" I3 "  BY" I3 2/)~",
        {s - m.N_INDOOR, g.X0, g.Y0, g.Z0, g.X1, g.X2, g.X3, g.Y, g.BETAX * deg, g.PSIX * deg,
         g.BETAY * deg, g.PSIY * deg, m.GRID_N1(s), m.GRID_N2(s)});
}

std::string SkyData(const ModelState& m) {
    if (m.WEATHER_MODE == 2) {
        return FormatLines(R"~(3/ 10X "SKY LUMINANCE DETERMINED BY GEOGRAPHICAL DATA " /)~"
                           R"~( 15X "LATITUDE                " F6.1 " DEG." /)~"
                           R"~( 15X "LONGITUDE               " F6.1 " DEG." /)~"
                           R"~( 15X "TIME ZONE               " I4 /)~"
                           R"~( 15X "ALTITUDE                " F6.1 " METERS" /)~"
                           R"~( 15X "SKY MODEL               " I4 /)~"
                           R"~( 15X "GROUND REFLECTANCE      " F6.2)~",
                           {m.LATITUDE, m.LONGITUDE, m.SITE_TIME_ZONE, m.STATION_ALT, m.SKY_MODEL,
                            m.GROUND_REFL}) +
               FormatLines(R"~(15X "FIRST MONTH             " I4 /)~"
                           R"~( 15X "LAST MONTH              " I4 /)~"
                           R"~( 15X "INCREMENT BETWEEN MONTHS" I4 /)~"
                           R"~( 15X "DAY OF MONTH            " I4 /)~"
                           R"~( 15X "FIRST TIME OF DAY       " F6.1 " HRS." /)~"
                           R"~( 15X "LAST TIME OF DAY        " F6.1 " HRS." /)~"
                           R"~( 15X "TIME INCREMENT          " F6.1 " HRS.")~",
                           {m.FIRST_MONTH, m.LAST_MONTH, m.MONTH_STEP, m.LOOP_DAY, m.FIRST_HOUR,
                            m.LAST_HOUR, m.HOUR_STEP});
    }
    if (m.WEATHER_MODE == 3) {
        return FormatLines(R"~(3/ 10X "SKY LUMINANCE DETERMINED BY SUN POSITON  DATA " /)~"
                           R"~( 15X "ALTITUDE ANGLE          " F6.1 " DEG." /)~"
                           R"~( 15X "AZIMUTH ANGLE           " F6.1 " DEG." /)~"
                           R"~( 15X "ALTITUDE OF STATION     " F6.1 " METERS" /)~"
                           R"~( 15X "SKY MODEL               " I4 /)~"
                           R"~( 15X "GROUND REFLECTANCE      " F6.2)~",
                           {m.SUN_ALT, m.SUN_AZI, m.STATION_ALT, m.SKY_MODEL, m.GROUND_REFL});
    }
    return FormatLines(
        R"~("1" 4/ 5X "DIRECT HORIZONTAL INSOLATION  " F6.2 1X "WATTS PER SQ.FT." /)~"
        R"~( 5X "LUMINOUS EFFICACY " F6.1 1X "LUMENS PER WATT" /)~"
        R"~( 5X "DIFFUSE HORIZONTAL INSOLATION " F6.2 1X "WATTS PER SQ.FT." /)~"
        R"~( 5X "LUMINOUS EFFICACY " F6.1 1X "LUMENS PER WATT" /)~"
        R"~( 5X "SKY MODEL             " I3 / 5X "GROUND REFLECTANCE  " F6.2)~",
        {m.DIR_INSOL, m.DIR_EFFIC, m.DIF_INSOL, m.DIF_EFFIC, m.SKY_MODEL, m.GROUND_REFL});
}

}  // namespace

void ECHOINPUT(const ModelState& m, RunContext& run, EchoBlock block, int index, int index2) {
    if (m.REPORT_FLAG <= 0 || !run.REPORT.IsOpen()) return;
    std::string out;
    switch (block) {
    case EchoBlock::kRectTitle:
        out = RectTitle(m);
        break;
    case EchoBlock::kRectWindowWall:
        out = FormatLines(m.WINDOW_WALL == 2
                              ? R"~(10X "ROOM HAS" I2 " WINDOW(S) IN THE CEILING (SKYLIGHTS)")~"
                              : R"~(10X "ROOM HAS" I2 " WINDOW(S) IN THE FRONT WALL")~",
                          {m.N_WINDOWS});
        break;
    case EchoBlock::kRectWindow:
        out = RectWindow(m, index);
        break;
    case EchoBlock::kRectFaces:
        out = RectFaces(m);
        break;
    case EchoBlock::kRectLumGroup:
        out = RectLumGroup(m);
        break;
    case EchoBlock::kRectBuilding:
        out = RectBuilding(m);
        break;
    case EchoBlock::kGenCounts:
        out = GenCounts(m);
        break;
    case EchoBlock::kGenSurface:
        out = GenSurface(m, index);
        break;
    case EchoBlock::kGenWorkSurface:
        out = GenWorkSurface(m, index);
        break;
    case EchoBlock::kGenSurrounding:
        if (m.N_WINDOWS < 1) break;
        out = FormatLines("5X \"SURROUNDING NO.\" I3 / 5X \"" + Stars(18) +
                              "\" 2/ 10X \"NUMBER OF OPAQUE WALLS \" I3 /",
                          {index, m.ENCL_COUNT(index + 1)});
        break;
    case EchoBlock::kGenOutsideSurface:
        if (m.N_WINDOWS < 1) break;
        out = SurfaceBlock(m, index2 + 1, index);
        break;
    case EchoBlock::kSkyData:
        out = SkyData(m);
        break;
    case EchoBlock::kSkyMonthHeader:
        out = FormatLines(R"~(15X "MONTHLY VALUES FOR TURBIDITY AND COND.WATER.." /)~"
                          R"~( 20X "MONTH  C.W.    TURB.")~",
                          {});
        break;
    case EchoBlock::kSkyMonth:
        out = FormatLines("21X I3 2F8.4", {index, m.COND_WATER(index), m.TURBIDITY(index)});
        break;
    }
    run.REPORT.Write(out);
}

}  // namespace mv::kelvo
