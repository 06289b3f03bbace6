#include "calc/readin.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>
#include <tuple>

#include "calc/field_format.h"
#include "calc/list_reader.h"
#include "calc/luminaire_layout.h"
#include "calc/modules.h"
#include "calc/stop.h"
#include "common/paths.h"
#include "common/textfile.h"

namespace mv::kelvo {

const char kErrorFileName[] = "KVRUNQ12.ERR";
const char kInputPlotName[] = "INPUTPLT.DAT";

namespace {

using Status = ListReader::Status;

// Creates the error file empty, as every reading begins.
void OpenErrorFile() {
    if (!WriteFileAtomic(kErrorFileName, "")) {
        RunTimeFailure(std::string("cannot create ") + kErrorFileName);
    }
}

void DeleteErrorFile() { std::remove(kErrorFileName); }

// The error file's one message; the file stays on disk.
void WriteErrorMessage(const std::string& line) {
    WriteFileAtomic(kErrorFileName, "\r\n  " + line + "\r\n");
}

[[noreturn]] void WriteAndStop(const std::string& line) {
    WriteErrorMessage(line);
    Stop(kStopInvalidInput);
}

bool OutsideUnit(float v) { return !(v >= 0.0f && v <= 1.0f); }

// Lengths and positions of the rectangular room stay below 1000 units, the
// width of the report's fields for them; the general model's surfaces stay
// within 9999 units of the origin, the width of the plot file's fields.
constexpr float kMaxRoomLength = 1000.0f;
constexpr float kMaxCoordinate = 9999.0f;

bool Within(float v, float limit) { return std::fabs(v) < limit; }
bool PositiveBelow(float v, float limit) { return v > 0.0f && v < limit; }

// A surface line of the general model (angles in degrees) whose lengths or
// corners lie outside the plot file's fields.
bool SurfaceTooLarge(const SurfGeom& g, float deg) {
    for (float v : {g.X1, g.X2, g.X3, g.Y})
        if (!Within(v, kMaxCoordinate)) return true;
    const Mat3 a = RotateAxes(g.BETAX * deg, g.PSIX * deg, g.BETAY * deg, g.PSIY * deg);
    const Vec3 o = g.Origin();
    for (const Vec3& p :
         {o, o + g.X1 * a.u, o + g.X2 * a.u + g.Y * a.v, o + g.X3 * a.u + g.Y * a.v})
        for (int k = 0; k < 3; ++k)
            if (!Within(p[k], kMaxCoordinate)) return true;
    return false;
}

// Luminaires of one group at most.
constexpr int kMaxLuminaires = 1000;

// Grid check of a room surface: more nodes than the tables hold, or a count
// below 1 (an empty grid would leave the surface without nodes to divide by).
void CheckGrid(int n1, int n2, int surface) {
    if (NODECHECK(n1, n2))
        FailValidation("Number of Nodes Exceeds Maximum for Indoor Surface", surface);
    if (n1 < 1 || n2 < 1) FailValidation("Illegal Number of Nodes for Indoor Surface ", surface);
}

// One obstruction record: for u = 1..count, the pair's code and, when
// positive, that many surface numbers. False on a read error or a short file.
bool ReadObstructionRecord(ListReader& in, int count, std::vector<int>& codes,
                           std::vector<std::vector<int16_t>>& lists) {
    codes.assign(static_cast<size_t>(count + 1), 0);
    lists.assign(static_cast<size_t>(count + 1), {});
    in.Begin();
    for (int u = 1; u <= count; ++u) {
        int16_t c = 0;
        if (in.Next(c) != Status::kOk) {
            in.End();
            return false;
        }
        codes[static_cast<size_t>(u)] = c;
        for (int i = 0; i < c; ++i) {
            int16_t v = 0;
            if (in.Next(v) != Status::kOk) {
                in.End();
                return false;
            }
            lists[static_cast<size_t>(u)].push_back(v);
        }
    }
    in.End();
    return true;
}

// The checks of a read obstruction record: more than 50 listed surfaces, or
// a listed surface that is not one of 1..highest.
void CheckObstructions(int s, const std::vector<int>& codes,
                       const std::vector<std::vector<int16_t>>& lists, int highest) {
    for (size_t u = 1; u < codes.size(); ++u) {
        if (codes[u] > kMaxObstructions) {
            FailValidation("Number of Obstructions exceeds Maximum for Surfaces ", s, " and ",
                           static_cast<int>(u));
        }
    }
    for (size_t u = 1; u < codes.size(); ++u) {
        for (int16_t o : lists[u]) {
            if (o < 1 || o > highest) {
                FailValidation("Illegal Obstructing Surface for Surfaces ", s, " and ",
                               static_cast<int>(u));
            }
        }
    }
}

void ToRadians(ModelState& m, SurfGeom& g) {
    g.BETAX *= m.DEGRAD;
    g.PSIX *= m.DEGRAD;
    g.BETAY *= m.DEGRAD;
    g.PSIY *= m.DEGRAD;
}

void SetDerivedCounts(ModelState& m) {
    m.N_WINDOWS = m.N_CLEAR_WINDOWS + m.N_CURTAIN_WINDOWS + m.N_DIFFUSE_WINDOWS;
    m.N_DIRECT_WINDOWS = m.N_CLEAR_WINDOWS + m.N_CURTAIN_WINDOWS;
    m.N_INDOOR = m.N_WINDOWS + m.N_PLAIN_WALLS + m.N_CUTOUT_WALLS;
    m.N_ROOM_SURF = m.N_INDOOR + m.N_WORK_SURFACES;
}

void WriteCountRecord(const ModelState& m, RunContext& run) {
    if (!run.TRANSFORM) return;
    run.INPUTPLT += FormatLines(
        "8I4", {m.N_CLEAR_WINDOWS, m.N_CURTAIN_WINDOWS, m.N_DIFFUSE_WINDOWS, m.N_PLAIN_WALLS,
                m.N_CUTOUT_WALLS, m.N_WORK_SURFACES, m.N_LUM_GROUPS, m.N_ENCLOSURES});
}

// The overhang of window w (OH_TYPE read with the window's line): its line
// when there is one, and the checks of both. The type selects the overhang
// surfaces and the report's lines, the kind how light passes the overhang:
// codes outside 0..6 and 0..2 are refused.
void ReadOverhang(ModelState& m, ListReader& in, int w, float limit) {
    if (m.OH_TYPE(w) < 0 || m.OH_TYPE(w) > 6)
        FailValidation("Illegal Overhang Type for Window ", w);
    if (m.OH_TYPE(w) == 0) return;
    in.ReadOrFail(m.OH_WIDTH(w), m.OH_DIST(w), m.OH_REFL(w), m.OH_KIND(w), m.OH_TAU(w));
    if (m.OH_KIND(w) == 0) m.OH_TAU(w) = 0.0f;
    if (OutsideUnit(m.OH_REFL(w))) FailValidation("Illegal Overhang Reflectance for Window ", w);
    if (OutsideUnit(m.OH_TAU(w))) FailValidation("Illegal Overhang Transmittance for Window ", w);
    if (!(Within(m.OH_WIDTH(w), limit) && Within(m.OH_DIST(w), limit)))
        FailValidation("Illegal Overhang Size for Window ", w);
    if (m.OH_KIND(w) < 0 || m.OH_KIND(w) > 2)
        FailValidation("Illegal Overhang Property for Window ", w);
}

// ---------------------------------------------------------------------------
// Rectangular room

// The values of window i of the rectangular room that move with it when the
// windows are put in order of type.
auto WindowValues(ModelState& m, int i) {
    return std::tie(m.WIN_WIDTH(i), m.WIN_HEIGHT(i), m.WIN_OFFSET(i), m.WIN_CENTRE(i), m.GRID_N1(i),
                    m.GRID_N2(i), m.SURF_REFL(1, i), m.WIN_TYPE(i), m.WIN_MAINT(i), m.WIN_TAU(i),
                    m.WIN_THICK(i), m.OH_TYPE(i), m.OH_WIDTH(i), m.OH_DIST(i), m.OH_REFL(i),
                    m.OH_KIND(i), m.OH_TAU(i), m.WIN_CLEAR(i));
}

// A copy of the values a tuple of references refers to.
template <class... T>
std::tuple<T...> Copied(const std::tuple<T&...>& refs) {
    return refs;
}

void SetSurf(SurfGeom& g, float x0, float y0, float z0, float x1, float y, float betax, float psix,
             float betay, float psiy) {
    g.X0 = x0;
    g.Y0 = y0;
    g.Z0 = z0;
    g.X1 = x1;
    g.X2 = 0.0f;
    g.X3 = x1;
    g.Y = y;
    g.BETAX = betax;
    g.PSIX = psix;
    g.BETAY = betay;
    g.PSIY = psiy;
}

// Turns the rectangular room into the general surface representation.
void ExpandRectRoom(ModelState& m) {
    const int N = m.N_WINDOWS;
    const float pi = m.PI, hp = m.PI / 2.0f;
    const float th = m.ORIENTATION * m.DEGRAD;
    const float sn = std::sin(th), cs = std::cos(th);
    const float W = m.ROOM_W, D = m.ROOM_D, H = m.ROOM_H, E = m.ROOM_ELEV;

    m.N_PLAIN_WALLS = N >= 1 ? 5 : 6;
    m.N_CUTOUT_WALLS = N >= 1 ? 1 : 0;
    m.N_WORK_SURFACES = 1;
    m.N_LUM_GROUPS = m.LUM_FLAG;
    m.N_ENCLOSURES = (m.WINDOW_WALL == 1 && N >= 1) ? 1 : 0;
    SetDerivedCounts(m);

    for (int i = 1; i <= N; ++i) {
        const float a = m.WIN_OFFSET(i) - m.WIN_WIDTH(i) / 2.0f;
        if (m.WINDOW_WALL == 1) {
            SetSurf(m.SURF_GEOM(1, i), sn * a, -cs * a,
                    E + m.WIN_CENTRE(i) - m.WIN_HEIGHT(i) / 2.0f, m.WIN_WIDTH(i), m.WIN_HEIGHT(i),
                    hp, th - hp, 0.0f, 0.0f);
        } else {
            const float b = m.WIN_CENTRE(i) - m.WIN_HEIGHT(i) / 2.0f;
            SetSurf(m.SURF_GEOM(1, i), sn * a - cs * b, -cs * a - sn * b, E + H, m.WIN_WIDTH(i),
                    m.WIN_HEIGHT(i), hp, th - hp, hp, th - pi);
        }
    }
    const int front = m.WINDOW_WALL == 1 ? N + 6 : N + 4;
    const int ceiling = m.WINDOW_WALL == 1 ? N + 4 : N + 6;
    SetSurf(m.SURF_GEOM(1, front), -sn * W / 2, cs * W / 2, E, W, H, hp, th - hp, 0, 0);
    SetSurf(m.SURF_GEOM(1, N + 1), -cs * D - sn * W / 2, cs * W / 2 - sn * D, E, D, H, hp, th, 0,
            0);
    SetSurf(m.SURF_GEOM(1, N + 2), sn * W / 2 - cs * D, -sn * D - cs * W / 2, E, W, H, hp, th + hp,
            0, 0);
    SetSurf(m.SURF_GEOM(1, N + 3), sn * W / 2, -cs * W / 2, E, D, H, hp, th + pi, 0, 0);
    SetSurf(m.SURF_GEOM(1, ceiling), sn * W / 2 - cs * D, -cs * W / 2 - sn * D, E + H, W, D, hp,
            th + hp, hp, th);
    SetSurf(m.SURF_GEOM(1, N + 5), -sn * W / 2 - cs * D, cs * W / 2 - sn * D, E, W, D, hp, th - hp,
            hp, th);
    SetSurf(m.SURF_GEOM(1, N + 7), -sn * W / 2 - cs * D, cs * W / 2 - sn * D, E + m.WORK_ELEV, W, D,
            hp, th - hp, hp, th);
    m.SURF_REFL(1, N + 7) = 1.0f;

    if (N >= 1) {
        const int wall = N + 6;
        m.CUTOUT_COUNT(wall) = N;
        for (int i = 1; i <= N; ++i) m.CUTOUT_WIN(wall, i) = i;
    }

    // Outside enclosure 2: building face, ground, obstruction.
    if (N >= 1) {
        const float Hb = m.BLD_HEIGHT, Wb = m.BLD_WIDTH, Ob = m.BLD_OFFSET;
        const float Ho = m.OBS_HEIGHT, Wo = m.OBS_WIDTH, Oo = m.OBS_OFFSET, Do = m.OBS_DIST;
        m.ENCL_COUNT(2) = m.OBST_FLAG + 2;
        SetSurf(m.SURF_GEOM(2, 1), sn * (Wb / 2 + Ob), -cs * (Wb / 2 + Ob), 0, Wb, Hb, hp, th + hp,
                0, 0);
        m.SURF_REFL(2, 1) = m.BLD_REFL;
        if (m.OBST_FLAG >= 0) {
            SetSurf(m.SURF_GEOM(2, 2), -sn * (0.75f * Wb - Ob), cs * (0.75f * Wb - Ob), 0,
                    1.5f * Wb, m.OBST_FLAG == 1 ? Do : Wb, hp, th - hp, hp, th);
        }
        if (m.OBST_FLAG == 1) {
            SetSurf(m.SURF_GEOM(2, 3), cs * Do - sn * (Wo / 2 - Oo), sn * Do + cs * (Wo / 2 - Oo),
                    0, Wo, Ho, hp, th - hp, 0, 0);
            m.SURF_REFL(2, 3) = m.OBS_REFL;
        }
    }

    // Visibility within the room.
    for (int s = 1; s <= m.N_ROOM_SURF; ++s) {
        for (int t = 1; t <= m.N_ROOM_SURF; ++t) {
            bool hidden = s == t;
            if (N >= 1) {
                const int wall = N + 6;
                if ((s <= N && t == wall) || (t <= N && s == wall)) hidden = true;
            }
            if (s == N + 7 && t == N + 5) hidden = true;
            m.N_OBST(1, s, t) = hidden ? -1 : 0;
        }
    }
    // Room surfaces and the outside enclosure.
    if (m.N_ENCLOSURES == 1) {
        const int n_out = m.ENCL_COUNT(2);
        for (int s = 1; s <= m.N_ROOM_SURF; ++s) {
            for (int t = 1; t <= n_out; ++t) {
                int code = -1;
                const bool sides = s == N + 1 || s == N + 2 || s == N + 3 || s == N + 4;
                const bool low = s == N + 5 || s == N + 7;
                if (t == 2 && sides) code = 0;
                if (t == 3 && (sides || low)) code = 0;
                m.N_OBST_ENC(2, s, t) = static_cast<int16_t>(code);
            }
        }
        for (int t = 1; t <= n_out; ++t) {
            for (int u = 1; u <= n_out; ++u) m.N_OBST(2, t, u) = t == u ? -1 : 0;
        }
    }

    // Luminaire group of the room.
    if (m.LUM_FLAG == 1) {
        Vec3& o = m.GROUP_ORIGIN(1);
        const float x0 = o.x, y0 = o.y;
        o.z = E + H - o.z;
        o.x = -x0 * cs + y0 * sn;
        o.y = -y0 * cs - x0 * sn;
        m.GROUP_BETA(1, 1) = hp;
        m.GROUP_PSI(1, 1) = th + hp;
        m.GROUP_BETA(1, 2) = hp;
        m.GROUP_PSI(1, 2) = th;
        m.GROUP_OFFSET(1) = 0.0f;
        m.LUM_BETA(1, 1) = hp;
        m.LUM_PSI(1, 1) = th + hp;
        m.LUM_BETA(1, 2) = hp;
        m.LUM_PSI(1, 2) = th;
        if (m.LUM_X(1) < m.LUM_Y(1)) {
            m.LUM_PSI(1, 1) -= hp;
            m.LUM_PSI(1, 2) -= hp;
            std::swap(m.LUM_NX(1), m.LUM_NY(1));
        }
    }
}

void ReadRectRoom(ModelState& m, RunContext& run, ListReader& in) {
    in.ReadOrFail(m.ROOM_W, m.ROOM_D, m.ROOM_H);
    // A room without extent has no node cells to divide by.
    if (!(PositiveBelow(m.ROOM_W, kMaxRoomLength) && PositiveBelow(m.ROOM_D, kMaxRoomLength) &&
          PositiveBelow(m.ROOM_H, kMaxRoomLength))) {
        FailValidation("Illegal Room Dimensions");
    }
    in.ReadOrFail(m.ROOM_ELEV, m.ORIENTATION);
    if (!Within(m.ROOM_ELEV, kMaxRoomLength)) FailValidation("Illegal Room Elevation");
    m.SUN_TURN = 0.0f;
    ECHOINPUT(m, run, EchoBlock::kRectTitle);

    int N = 0, wall = 1, lum = 0;
    in.ReadOrFail(N, wall, lum);
    m.LUM_FLAG = lum == 1 ? 1 : 0;
    if (N < 1) wall = 1;
    if (N > kMaxWindows) FailValidation("Number of Windows Exceeds Maximum");
    if (N < 0) FailValidation("Illegal Number of Windows");
    // The shell offers the walls 1 to 4; walls 3 and 4 hold the windows as
    // the front wall does, the wall whose outward normal the orientation gives.
    if (wall < 1 || wall > 4) FailValidation("Illegal Window Wall");
    wall = wall == 2 ? 2 : 1;
    m.WINDOW_WALL = wall;
    m.N_WINDOWS = N;
    ECHOINPUT(m, run, EchoBlock::kRectWindowWall);

    for (int i = 1; i <= N; ++i) {
        in.ReadOrFail(m.WIN_WIDTH(i), m.WIN_HEIGHT(i), m.WIN_OFFSET(i), m.WIN_CENTRE(i),
                      m.GRID_N1(i), m.GRID_N2(i), m.SURF_REFL(1, i));
        if (!(PositiveBelow(m.WIN_WIDTH(i), kMaxRoomLength) &&
              PositiveBelow(m.WIN_HEIGHT(i), kMaxRoomLength))) {
            FailValidation("Illegal Window Size for Window ", i);
        }
        if (!(Within(m.WIN_OFFSET(i), kMaxRoomLength) && Within(m.WIN_CENTRE(i), kMaxRoomLength)))
            FailValidation("Illegal Window Position for Window ", i);
        CheckGrid(m.GRID_N1(i), m.GRID_N2(i), i);
        if (OutsideUnit(m.SURF_REFL(1, i)))
            FailValidation("Illegal Reflectance for Indoor Surface ", i);
        in.ReadOrFail(m.WIN_TYPE(i), m.WIN_MAINT(i), m.WIN_TAU(i), m.WIN_THICK(i), m.OH_TYPE(i));
        const int type = m.WIN_TYPE(i);
        if (type < 1 || type > 3) FailValidation("Illegal Enclosure for Window ", i);
        if (OutsideUnit(m.WIN_TAU(i))) FailValidation("Illegal Transmittance for Window ", i);
        if (OutsideUnit(m.WIN_MAINT(i)))
            FailValidation("Illegal Maintenance Factor for Window ", i);
        if (!Within(m.WIN_THICK(i), kMaxRoomLength))
            FailValidation("Illegal Window Thickness for Window ", i);
        if (type == 1) ++m.N_CLEAR_WINDOWS;
        if (type == 2) ++m.N_CURTAIN_WINDOWS;
        if (type == 3) ++m.N_DIFFUSE_WINDOWS;
        m.WIN_SURR(i) = wall == 1 ? 1 : 0;
        m.WIN_ENCL(i) = wall == 1 ? 2 : 0;
        m.WIN_CLEAR(i) = 1.0f;
        ReadOverhang(m, in, i, kMaxRoomLength);
        if (type == 2) in.ReadOrFail(m.WIN_CLEAR(i));
        if (type == 3) m.WIN_CLEAR(i) = 0.0f;
        ECHOINPUT(m, run, EchoBlock::kRectWindow, i);
    }
    // Clear, then sheer-curtain, then diffusing windows (stable).
    if (N >= 2) {
        std::vector<int> order(static_cast<size_t>(N));
        std::iota(order.begin(), order.end(), 1);
        std::stable_sort(order.begin(), order.end(),
                         [&m](int a, int b) { return m.WIN_TYPE(a) < m.WIN_TYPE(b); });
        std::vector<decltype(Copied(WindowValues(m, 1)))> ws;
        for (int i : order) ws.push_back(Copied(WindowValues(m, i)));
        for (int i = 1; i <= N; ++i) WindowValues(m, i) = ws[static_cast<size_t>(i - 1)];
    }

    // Faces in line order: front, left, rear, right, ceiling, floor.
    const int numbers[7] = {0,     wall == 1 ? N + 6 : N + 4, N + 1, N + 2,
                            N + 3, wall == 1 ? N + 4 : N + 6, N + 5};
    for (int p = 1; p <= 6; ++p) {
        in.ReadOrFail(m.FACE_N1(p), m.FACE_N2(p), m.FACE_REFL(p));
        const int s = numbers[p];
        CheckGrid(m.FACE_N1(p), m.FACE_N2(p), s);
        if (OutsideUnit(m.FACE_REFL(p)))
            FailValidation("Illegal Reflectance for Indoor Surface ", p);
        m.GRID_N1(s) = m.FACE_N1(p);
        m.GRID_N2(s) = m.FACE_N2(p);
        m.SURF_REFL(1, s) = m.FACE_REFL(p);
    }
    in.ReadOrFail(m.FACE_N1(7), m.FACE_N2(7), m.WORK_ELEV);
    if (!Within(m.WORK_ELEV, kMaxRoomLength)) FailValidation("Illegal Work Surface Elevation");
    if (run.LINK_RUN == 1) {
        m.FACE_N1(7) = 5;
        m.FACE_N2(7) = 5;
    } else {
        CheckGrid(m.FACE_N1(7), m.FACE_N2(7), N + 7);
    }
    m.GRID_N1(N + 7) = m.FACE_N1(7);
    m.GRID_N2(N + 7) = m.FACE_N2(7);
    ECHOINPUT(m, run, EchoBlock::kRectFaces);

    if (m.LUM_FLAG == 1) {
        Vec3& o = m.GROUP_ORIGIN(1);
        in.ReadOrFail(o.x, o.y, o.z, m.GROUP_XB(1), m.GROUP_YB(1), m.GROUP_NX(1), m.GROUP_NY(1),
                      m.GROUP_FACTOR(1), m.LUM_X(1), m.LUM_Y(1), m.LUM_NX(1), m.LUM_NY(1));
        if (m.GROUP_XB(1) < 0.001f) m.GROUP_NX(1) = 1;
        if (m.GROUP_YB(1) < 0.001f) m.GROUP_NY(1) = 1;
        if (m.LUM_X(1) < 0.001f) m.LUM_NX(1) = 1;
        if (m.LUM_Y(1) < 0.001f) m.LUM_NY(1) = 1;
        if (m.GROUP_NX(1) < 1 || m.GROUP_NY(1) < 1 || m.LUM_NX(1) < 1 || m.LUM_NY(1) < 1) {
            FailValidation("Illegal Grid for Luminaire Group ", 1);
        }
        if (m.LUM_NX(1) * m.LUM_NY(1) > kMaxNodes) {
            FailValidation("Number of Point Sources Exceeds Maximum for Group ", 1);
        }
        CheckLuminaireGroup(m, 1);
        ECHOINPUT(m, run, EchoBlock::kRectLumGroup);
        IESREAD(m, in, 1, 1);
    }

    if (N >= 1) {
        in.ReadOrFail(m.OBST_FLAG);
        if (m.OBST_FLAG < -1 || m.OBST_FLAG > 1) FailValidation("Illegal Obstruction Flag");
        if (m.OBST_FLAG == 1) {
            in.ReadOrFail(m.OBS_HEIGHT, m.OBS_WIDTH, m.OBS_OFFSET, m.OBS_DIST, m.OBS_REFL);
        }
        in.ReadOrFail(m.BLD_HEIGHT, m.BLD_WIDTH, m.BLD_OFFSET, m.BLD_REFL);
        if (OutsideUnit(m.BLD_REFL)) {
            FailValidation("Illegal Reflectance for Surface ", 1, "  in Enclosure ", 1);
        }
        if (m.OBST_FLAG == 1 && OutsideUnit(m.OBS_REFL)) {
            FailValidation("Illegal Reflectance for Surface ", 3, "  in Enclosure ", 1);
        }
        // Outside surfaces without area have no light to exchange.
        if (!(PositiveBelow(m.BLD_HEIGHT, kMaxRoomLength) &&
              PositiveBelow(m.BLD_WIDTH, kMaxRoomLength) && Within(m.BLD_OFFSET, kMaxRoomLength)))
            FailValidation("Illegal Size of Subject Building");
        if (m.OBST_FLAG == 1 &&
            !(PositiveBelow(m.OBS_HEIGHT, kMaxRoomLength) &&
              PositiveBelow(m.OBS_WIDTH, kMaxRoomLength) &&
              PositiveBelow(m.OBS_DIST, kMaxRoomLength) && Within(m.OBS_OFFSET, kMaxRoomLength)))
            FailValidation("Illegal Size of Obstruction");
        ECHOINPUT(m, run, EchoBlock::kRectBuilding);
    }

    ExpandRectRoom(m);
    WriteCountRecord(m, run);
}

// ---------------------------------------------------------------------------
// General model

void ReadSurfaceLine(ModelState& m, ListReader& in, int e, int s, bool with_refl, bool with_grid) {
    SurfGeom& g = m.SURF_GEOM(e, s);
    int number = 0;
    in.Begin();
    in.NextOrFail(number);
    for (float* v :
         {&g.X0, &g.Y0, &g.Z0, &g.X1, &g.X2, &g.X3, &g.Y, &g.BETAX, &g.PSIX, &g.BETAY, &g.PSIY}) {
        in.NextOrFail(*v);
    }
    if (with_refl) in.NextOrFail(m.SURF_REFL(e, s));
    if (with_grid) {
        in.NextOrFail(m.GRID_N1(s));
        in.NextOrFail(m.GRID_N2(s));
    }
    in.End();
}

void ReadRoomObstructions(ModelState& m, ListReader& in, int s) {
    std::vector<int> codes;
    std::vector<std::vector<int16_t>> lists;
    if (!ReadObstructionRecord(in, m.N_INDOOR, codes, lists)) {
        FailValidation("Error reading obstruction data for surface", s);
    }
    CheckObstructions(s, codes, lists, m.N_ROOM_SURF);
    for (int t = 1; t <= m.N_INDOOR; ++t) {
        m.N_OBST(1, s, t) = static_cast<int16_t>(codes[static_cast<size_t>(t)]);
        m.OBST_LIST(s, t) = lists[static_cast<size_t>(t)];
    }
}

void ReadGeneralModel(ModelState& m, RunContext& run, ListReader& in) {
    in.ReadOrFail(m.ORIENTATION);
    m.SUN_TURN = m.ORIENTATION;
    in.ReadOrFail(m.N_CLEAR_WINDOWS, m.N_CURTAIN_WINDOWS, m.N_DIFFUSE_WINDOWS, m.N_PLAIN_WALLS,
                  m.N_CUTOUT_WALLS, m.N_WORK_SURFACES, m.N_LUM_GROUPS, m.N_ENCLOSURES);
    WriteCountRecord(m, run);
    SetDerivedCounts(m);
    for (int c : {m.N_CLEAR_WINDOWS, m.N_CURTAIN_WINDOWS, m.N_DIFFUSE_WINDOWS, m.N_PLAIN_WALLS,
                  m.N_CUTOUT_WALLS, m.N_WORK_SURFACES, m.N_LUM_GROUPS, m.N_ENCLOSURES}) {
        if (c < 0) FailValidation("Negative Count of Surfaces");
    }
    if (m.N_WORK_SURFACES > kMaxWorkSurfaces)
        FailValidation("Number of Work Surfaces Exceeds Maximum");
    if (m.N_ENCLOSURES > kMaxOutsideEnclosures)
        FailValidation("Number of Enclosures Exceeds Maximum");
    if (m.N_WINDOWS > kMaxWindows) FailValidation("Number of Windows Exceeds Maximum");
    if (2 * m.N_WINDOWS + m.N_PLAIN_WALLS + m.N_CUTOUT_WALLS + m.N_WORK_SURFACES > kMaxSurfaces) {
        FailValidation("Number of Indoor Surfaces Exceeds Maximum");
    }
    if (m.N_LUM_GROUPS > kMaxLumGroups)
        FailValidation("Number of Luminaire Groups Exceeds Maximum");
    ECHOINPUT(m, run, EchoBlock::kGenCounts);

    for (int s = 1; s <= m.N_INDOOR; ++s) {
        ReadSurfaceLine(m, in, 1, s, true, true);
        CheckGrid(m.GRID_N1(s), m.GRID_N2(s), s);
        if (OutsideUnit(m.SURF_REFL(1, s)))
            FailValidation("Illegal Reflectance for Indoor Surface ", s);
        if (SurfaceTooLarge(m.SURF_GEOM(1, s), m.DEGRAD))
            FailValidation("Illegal Size for Indoor Surface ", s);
        ToRadians(m, m.SURF_GEOM(1, s));

        if (s > m.N_WINDOWS + m.N_PLAIN_WALLS) {
            int count = 0;
            in.Begin();
            in.NextOrFail(count);
            if (count < 0 || count > kMaxSurfaces) {
                FailValidation("Illegal Number of Cutouts in Surface ", s);
            }
            m.CUTOUT_COUNT(s) = count;
            for (int c = 1; c <= count; ++c) in.NextOrFail(m.CUTOUT_WIN(s, c));
            in.End();
            for (int c = 1; c <= count; ++c) {
                const int w = m.CUTOUT_WIN(s, c);
                if (w < 1 || w > m.N_ROOM_SURF) {
                    FailValidation("Illegal Surface Occupying Cutout in Surface ", s);
                }
            }
        }

        ReadRoomObstructions(m, in, s);

        if (s <= m.N_WINDOWS) {
            in.ReadOrFail(m.WIN_SURR(s), m.WIN_MAINT(s), m.WIN_TAU(s), m.WIN_THICK(s),
                          m.OH_TYPE(s));
            const int surr = m.WIN_SURR(s);
            if ((surr < 0 || surr > m.N_ENCLOSURES) && surr != 9) {
                FailValidation("Illegal Enclosure for Window ", s);
            }
            if (OutsideUnit(m.WIN_TAU(s))) FailValidation("Illegal Transmittance for Window ", s);
            if (OutsideUnit(m.WIN_MAINT(s)))
                FailValidation("Illegal Maintenance Factor for Window ", s);
            if (!Within(m.WIN_THICK(s), kMaxCoordinate))
                FailValidation("Illegal Window Thickness for Window ", s);
            ReadOverhang(m, in, s, kMaxCoordinate);
            m.WIN_ENCL(s) = (surr == 1 || surr == 2) ? surr + 1 : (surr == 9 ? 1 : 0);
            m.WIN_CLEAR(s) = s > m.N_DIRECT_WINDOWS ? 0.0f : 1.0f;
            m.WIN_TYPE(s) = s <= m.N_CLEAR_WINDOWS ? 1 : (s <= m.N_DIRECT_WINDOWS ? 2 : 3);
            if (s > m.N_CLEAR_WINDOWS && s <= m.N_DIRECT_WINDOWS) in.ReadOrFail(m.WIN_CLEAR(s));
        }
        ECHOINPUT(m, run, EchoBlock::kGenSurface, s);
    }

    for (int s = m.N_INDOOR + 1; s <= m.N_ROOM_SURF; ++s) {
        ReadSurfaceLine(m, in, 1, s, false, true);
        if (run.LINK_RUN == 1) {
            m.GRID_N1(s) = 5;
            m.GRID_N2(s) = 5;
        } else {
            CheckGrid(m.GRID_N1(s), m.GRID_N2(s), s);
        }
        m.SURF_REFL(1, s) = 1.0f;
        if (SurfaceTooLarge(m.SURF_GEOM(1, s), m.DEGRAD))
            FailValidation("Illegal Size for Indoor Surface ", s);
        ToRadians(m, m.SURF_GEOM(1, s));
        ReadRoomObstructions(m, in, s);
        ECHOINPUT(m, run, EchoBlock::kGenWorkSurface, s);
    }

    if (m.N_LUM_GROUPS > 0) LUMINPUT(m, run, in);

    if (m.N_WINDOWS >= 1 && m.N_ENCLOSURES != 0) {
        for (int k = 1; k <= m.N_ENCLOSURES; ++k) {
            const int e = k + 1;
            in.ReadOrFail(m.ENCL_COUNT(e));
            if (m.ENCL_COUNT(e) < 0 || m.ENCL_COUNT(e) > kMaxSurfaces) {
                FailValidation("Number of Surfaces Exceeds Maximum in Enclosure ", k);
            }
            ECHOINPUT(m, run, EchoBlock::kGenSurrounding, k);
            const int n = m.ENCL_COUNT(e);
            for (int t = 1; t <= n; ++t) {
                ReadSurfaceLine(m, in, e, t, true, false);
                if (OutsideUnit(m.SURF_REFL(e, t))) {
                    FailValidation("Illegal Reflectance for Surface ", t, "  in Enclosure ", k);
                }
                // A surface without area has no light to exchange.
                const SurfGeom& g = m.SURF_GEOM(e, t);
                if (SurfaceTooLarge(g, m.DEGRAD) || !((g.X1 + g.X3 - g.X2) * g.Y != 0.0f))
                    FailValidation("Illegal Size for Surface ", t, "  in Enclosure ", k);
                ToRadians(m, m.SURF_GEOM(e, t));
                std::vector<int> codes;
                std::vector<std::vector<int16_t>> lists;
                if (!ReadObstructionRecord(in, n, codes, lists)) {
                    FailValidation("Error reading obstruction data for surface", t);
                }
                CheckObstructions(t, codes, lists, n);
                for (int u = 1; u <= n; ++u) {
                    m.N_OBST(e, t, u) = static_cast<int16_t>(codes[static_cast<size_t>(u)]);
                    const auto& l = lists[static_cast<size_t>(u)];
                    m.OBST_OUT_LIST(e, t, u) = l.empty() ? 0 : l.front();
                }
                ECHOINPUT(m, run, EchoBlock::kGenOutsideSurface, t, k);
            }
        }
        for (int k = 1; k <= m.N_ENCLOSURES; ++k) {
            const int e = k + 1;
            const int n = m.ENCL_COUNT(e);
            for (int t = 1; t <= m.N_ROOM_SURF; ++t) {
                // Read value by value to name the outside surface being read.
                in.Begin();
                for (int u = 1; u <= n; ++u) {
                    int16_t c = 0;
                    bool ok = in.Next(c) == Status::kOk;
                    std::vector<int16_t> list;
                    for (int i = 0; ok && i < c; ++i) {
                        int16_t v = 0;
                        ok = in.Next(v) == Status::kOk;
                        list.push_back(v);
                    }
                    if (!ok) {
                        in.End();
                        FailValidation("Error reading obstruction data between exterior surfaces ",
                                       t, " and ", u);
                    }
                    if (c > kMaxObstructions) {
                        in.End();
                        FailValidation("Number of Obstructions exceeds Maximum for Surfaces ", t,
                                       " and ", u);
                    }
                    for (int16_t o : list) {
                        if (o < 1 || o > n) {
                            in.End();
                            FailValidation("Illegal Obstructing Surface for Surfaces ", t, " and ",
                                           u);
                        }
                    }
                    m.N_OBST_ENC(e, t, u) = c;
                    m.OBST_ENC_LIST(e, t, u) = list.empty() ? 0 : list.front();
                }
                in.End();
            }
        }
    }
}

// Room surfaces that look into the room itself (surrounding 9) walk the
// room's own surfaces as their enclosure.
void FillRoomEnclosure(ModelState& m) {
    m.ENCL_COUNT(1) = m.N_INDOOR;
    for (int s = 1; s <= m.N_ROOM_SURF; ++s) {
        for (int t = 1; t <= m.N_ROOM_SURF; ++t) {
            m.N_OBST_ENC(1, s, t) = m.N_OBST(1, s, t);
            const auto& l = m.OBST_LIST(s, t);
            m.OBST_ENC_LIST(1, s, t) = l.empty() ? 0 : l.front();
        }
    }
}

// ---------------------------------------------------------------------------
// Sky data

void CheckSkyModel(const ModelState& m) {
    if (m.SKY_MODEL < 1 || m.SKY_MODEL > 4) FailValidation("Illegal Sky Model ", m.SKY_MODEL);
}

void SetGivenSun(ModelState& m) {
    if (!(m.SUN_ALT > 0.0f && m.SUN_ALT <= 90.0f)) FailValidation("Illegal Sun Altitude");
    m.SUN_ALT_R = m.SUN_ALT * m.DEGRAD;
    // World frame; the availability module turns it by SUN_TURN.
    m.SUN_AZI_R = m.SUN_AZI * m.DEGRAD;
    m.SUN_UP = 1;
}

// Months of the time loop, in loop order (the trip count of the month loop).
std::vector<int> LoopMonths(const ModelState& m) {
    std::vector<int> months;
    const int trips = (m.LAST_MONTH - m.FIRST_MONTH + m.MONTH_STEP) / m.MONTH_STEP;
    for (int i = 0; i < trips; ++i) months.push_back(m.FIRST_MONTH + i * m.MONTH_STEP);
    return months;
}

// The range checks of the atmosphere of a month (weather mode 3: month 1).
void CheckAtmosphere(const ModelState& m, int month) {
    const float w = m.COND_WATER(month), b = m.TURBIDITY(month);
    if (!(w >= 0.0f && w <= 10.0f)) {
        FailValidation("Thickness of Condensable Water Out of Range for Month ", month);
    }
    if (!(b >= 0.0f && b <= 0.5f)) {
        FailValidation("Turbidity Coefficient Out of Range for Month ", month);
    }
}

// False when the sky data are not read (a model without windows).
bool ReadSkyData(ModelState& m, RunContext& run, ListReader& in) {
    m.FIRST_MONTH = m.LAST_MONTH = m.MONTH_STEP = m.N_STEPS = m.LOOP_DAY = 1;
    if (m.N_WINDOWS < 1) return false;
    const bool link = run.LINK_RUN == 1;
    if (link && m.WEATHER_MODE != 2) {
        FailValidation("Illegal weather model for TAMBREXOL run ", m.WEATHER_MODE);
    }
    if (m.WEATHER_MODE == 2) {
        in.ReadTextOrFail(m.site_name, 80);
        in.ReadOrFail(m.LATITUDE, m.LONGITUDE, m.SITE_TIME_ZONE, m.STATION_ALT, m.SKY_MODEL,
                      m.GROUND_REFL);
        if (link) {
            if (m.SKY_MODEL != 2) {
                FailValidation("Illegal sky model in input for TAMBREXOL run ", m.SKY_MODEL);
            }
            m.SKY_MODEL = run.PASS_NUMBER <= 2 ? run.PASS_NUMBER : 4;
            SHOWSKYMODEL(run, m.SKY_MODEL);
        }
        CheckSkyModel(m);
        in.ReadOrFail(m.FIRST_MONTH, m.LAST_MONTH, m.MONTH_STEP, m.LOOP_DAY, m.FIRST_HOUR,
                      m.LAST_HOUR, m.HOUR_STEP);
        if (link && !(m.FIRST_MONTH == 1 && m.LAST_MONTH == 12 && m.MONTH_STEP == 1 &&
                      m.FIRST_HOUR == 1.0f && m.LAST_HOUR == 24.0f && m.HOUR_STEP == 1.0f)) {
            FailValidation("Illegal time loop for TAMBREXOL run ");
        }
        if (m.FIRST_MONTH < 1 || m.FIRST_MONTH > 12 || m.LAST_MONTH < 1 || m.LAST_MONTH > 12) {
            FailValidation("Illegal Month in Time Loop");
        }
        if (m.MONTH_STEP < 1) FailValidation("Illegal Month Increment");
        if (m.LOOP_DAY < 1 || m.LOOP_DAY > 31) FailValidation("Illegal Day in Time Loop");
        for (float hour : {m.FIRST_HOUR, m.LAST_HOUR})
            if (!(hour >= 0.0f && hour <= 24.0f))
                FailValidation("Illegal Time of Day in Time Loop");
        if (!(m.HOUR_STEP > 0.0f)) FailValidation("Illegal Time Increment");
        const float steps = std::trunc((m.LAST_HOUR - m.FIRST_HOUR) / m.HOUR_STEP + 1.1f);
        if (!(steps <= 32767.0f)) FailValidation("Illegal Time Increment");
        // A loop that runs no month or no step would end without results.
        if (steps < 1.0f || LoopMonths(m).empty()) FailValidation("Empty Time Loop");
        ECHOINPUT(m, run, EchoBlock::kSkyData);
        if (m.SKY_MODEL == 2 || m.SKY_MODEL == 4) {
            const std::vector<int> months = LoopMonths(m);
            in.Begin();
            for (int month : months) {
                in.NextOrFail(m.COND_WATER(month));
                in.NextOrFail(m.TURBIDITY(month));
            }
            in.End();
            ECHOINPUT(m, run, EchoBlock::kSkyMonthHeader);
            for (int month : months) {
                CheckAtmosphere(m, month);
                ECHOINPUT(m, run, EchoBlock::kSkyMonth, month);
            }
        }
        m.N_STEPS = static_cast<int>(steps);
    } else if (m.WEATHER_MODE == 3) {
        in.ReadOrFail(m.SUN_ALT, m.SUN_AZI, m.STATION_ALT, m.SKY_MODEL, m.GROUND_REFL);
        SetGivenSun(m);
        CheckSkyModel(m);
        ECHOINPUT(m, run, EchoBlock::kSkyData);
        if (m.SKY_MODEL == 2 || m.SKY_MODEL == 4) {
            in.ReadOrFail(m.COND_WATER(1), m.TURBIDITY(1));
            CheckAtmosphere(m, 1);
        }
    } else {
        in.ReadOrFail(m.DIR_INSOL, m.DIR_EFFIC, m.DIF_INSOL, m.DIF_EFFIC, m.SKY_MODEL,
                      m.GROUND_REFL);
        CheckSkyModel(m);
        m.E_SKY_H = m.DIF_INSOL * m.DIF_EFFIC;
        ECHOINPUT(m, run, EchoBlock::kSkyData);
        if (m.SKY_MODEL == 2 || m.SKY_MODEL == 4) {
            in.ReadOrFail(m.SUN_ALT, m.SUN_AZI);
            SetGivenSun(m);
        }
    }
    if (m.MODEL_TYPE == 1 && m.OBST_FLAG != -1) m.SURF_REFL(2, 2) = m.GROUND_REFL;
    if (OutsideUnit(m.GROUND_REFL)) FailValidation("Illegal Ground Reflectance");
    return true;
}

}  // namespace

void FailValidation(const std::string& text) { WriteAndStop(text); }

void StopWithMessage(const std::string& code, const std::string& text) {
    WriteErrorMessage(text);
    throw StopRun{code};
}

void CheckLuminaireGroup(const ModelState& m, int g) {
    const float limit = m.MODEL_TYPE == 1 ? kMaxRoomLength : kMaxCoordinate;
    const Vec3& o = m.GROUP_ORIGIN(g);
    for (float v : {o.x, o.y, o.z, m.GROUP_XB(g), m.GROUP_YB(g), m.LUM_X(g), m.LUM_Y(g)})
        if (!Within(v, limit)) FailValidation("Illegal Size of Luminaire Group ", g);
    if (static_cast<long>(m.GROUP_NX(g)) * m.GROUP_NY(g) > kMaxLuminaires)
        FailValidation("Number of Luminaires Exceeds Maximum for Group ", g);
}

void FailValidation(const std::string& text, int n) { WriteAndStop(text + FormatInteger(n, 2)); }

void FailValidation(const std::string& text, int n1, const std::string& middle, int n2) {
    WriteAndStop(text + FormatInteger(n1, 2) + middle + FormatInteger(n2, 2));
}

int NODECHECK(int a, int b) {
    if (a > kMaxNodes || b > kMaxNodes) return 1;
    if (static_cast<long long>(a) * static_cast<long long>(b) > kMaxNodes) return 1;
    return 0;
}

std::string LINKPLOTNAME(const std::string& input_name, int pass_number) {
    const unsigned sky = pass_number <= 2 ? static_cast<unsigned>(pass_number) : 4u;
    return StripExtension(input_name) + std::to_string(sky) + ".plt";
}

void READIN(ModelState& m, RunContext& run) {
    m.ResetModel();
    std::string model_bytes;
    if (!ReadFileBytes(run.input_name, model_bytes)) model_bytes.clear();
    run.NewReading(model_bytes);
    if (run.TRANSFORM) {
        // Emptied now; GEOMETRY writes the whole file.
        if (!WriteFileAtomic(kInputPlotName, "")) {
            RunTimeFailure(std::string("cannot create ") + kInputPlotName);
        }
    }
    m.RADIANCE_EXPORT = false;
    run.LINK_RUN = 0;
    OpenErrorFile();
    ListReader in;
    if (!in.Open(run.input_name)) RunTimeFailure("cannot open model file " + run.input_name);

    std::string magic;
    in.ReadTextOrFail(magic, 80);
    in.ReadTextOrFail(m.title, 30);

    int radiance = 0, unused1 = 0, unused2 = 0;
    float unused3 = 0.0f;
    if (in.Read(m.MODEL_TYPE, run.LINK_RUN, m.WEATHER_MODE, m.ITERATIONS, m.REPORT_FLAG,
                m.PLOT_FLAG, radiance, unused1, unused2, unused3) != Status::kOk) {
        Stop(kStopControlLine);
    }
    m.RADIANCE_EXPORT = radiance == 1;

    SHOWBANNER(run);
    SHOWMODULE(run, "INPUT READ-IN MODULE INITIATED");
    if (run.LINK_RUN == 1) {
        m.REPORT_FLAG = 0;
        m.RADIANCE_EXPORT = false;
        run.PASS_NUMBER += 1;
        SHOWMODELTITLE(run, m.title);
    } else {
        run.PASS_NUMBER = 3;
    }

    std::string skip;
    if (m.MODEL_TYPE != 1) {
        for (int i = 0; i < 3; ++i) in.ReadTextOrFail(skip, 80);
    }
    if (m.REPORT_FLAG > 0) {
        in.ReadTextOrFail(m.report_name, 80);
        m.report_name = ToSlashes(m.report_name);
        if (run.TRANSFORM) {
            m.REPORT_FLAG = 0;
        } else {
            run.REPORT.CreateOrFail(m.report_name);
        }
    }
    if (m.PLOT_FLAG > 0) {
        in.ReadTextOrFail(m.plot_name, 80);
        m.plot_name = ToSlashes(m.plot_name);
        if (run.LINK_RUN == 1) m.plot_name = LINKPLOTNAME(run.input_name, run.PASS_NUMBER);
    }
    if (m.RADIANCE_EXPORT) {
        in.ReadTextOrFail(m.rad_scene, 80);
        in.ReadTextOrFail(m.rad_name, 20);
        in.ReadTextOrFail(m.rad_data_path, 80);
        m.rad_scene = ToSlashes(m.rad_scene);
        m.rad_data_path = ToSlashes(m.rad_data_path);
    }

    if (m.MODEL_TYPE == 1) {
        ReadRectRoom(m, run, in);
    } else {
        ReadGeneralModel(m, run, in);
    }
    FillRoomEnclosure(m);
    ReadSkyData(m, run, in);
    // A clean reading leaves no error file (also for a model without
    // windows, which reads no sky data).
    DeleteErrorFile();
}

}  // namespace mv::kelvo
