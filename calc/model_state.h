// The calculation's model state: every table and value of the model and of
// its calculation that the modules of kelvoqxa share, in one structure that
// each module takes by reference (the writers as const). The run around it
// (command line, passes, screen, output files, caches) is the RunContext of
// calc/run_context.h.
//
// Conventions:
// - Tables are indexed from 1 like the model's numbers (surface s, node n,
//   window w, enclosure e, work surface j, group g, month); index 0 is unused.
//   They are sized to the limits below once and never grow; the input reader
//   refuses any model that would index beyond them.
// - Enclosure 1 is the room; enclosures 2 and 3 are the outside enclosures;
//   enclosure OH_ENCL = N_ENCLOSURES + 2 holds the overhang and fin surfaces.
// - Room surfaces: windows (clear, sheer curtain, diffusing), walls without
//   cut-outs, walls with cut-outs (together N_INDOOR), work surfaces (up to
//   N_ROOM_SURF); room surface N_ROOM_SURF + w is the outer plane of window w.
// - Lengths in the model's unit; daylight illuminances in foot-candles,
//   luminances in foot-lamberts, electric illuminances in lux; angles in
//   radians unless a name or comment says degrees. 32-bit floats throughout.
// - The tables come in sections (ControlSection ... NodeSection), one per kind
//   of data, each saying which modules write it. ModelTables holds them all:
//   what one reading of the model sets, cleared at the start of every pass;
//   ModelState adds what lasts the whole run.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "calc/photometric.h"
#include "calc/tables.h"

namespace mv::kelvo {

// Limits of the tables (the reader's validation limits).
constexpr int kMaxSurfaces = 100;  // surfaces of an enclosure, room surfaces incl. outer planes
constexpr int kMaxNodes = 400;     // nodes of a surface grid
constexpr int kMaxWindows = 20;
constexpr int kMaxWorkSurfaces = 3;
constexpr int kMaxOutsideEnclosures = 2;
constexpr int kMaxEnclosures = 4;     // room, two outside enclosures, overhangs
constexpr int kMaxObstructions = 50;  // listed obstructing surfaces of a pair
constexpr int kMaxLumGroups = 10;
constexpr int kMaxMonths = 12;
constexpr int kSunGrid = 11;  // sunlit-flag samples along each side of an outside surface

// Sun patch of one direct window on a work surface, as the plot file gives it.
struct SunPatch {
    float u[4] = {0, 0, 0, 0},
          v[4] = {0, 0, 0, 0};  // patch points in work-surface plane coordinates
    float angle = 0;            // degrees
    int flag[3][3] = {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}};  // sunlit grid points (row a, column b)
    int corner[4] = {0, 0, 0, 0};                        // corner indices
};

// Geometry of one surface (SURF_GEOM(e, s)): the quadrilateral with corners
// (0, 0), (X1, 0), (X2, Y), (X3, Y) in its own (u, v) frame.
struct SurfGeom {
    float X0 = 0, Y0 = 0, Z0 = 0;  // origin, the first corner
    float X1 = 0, X2 = 0, X3 = 0, Y = 0;
    float BETAX = 0, PSIX = 0;  // polar angle and azimuth of u (radians)
    float BETAY = 0, PSIY = 0;  // the same of v
    Vec3 U, V, W;               // unit axes, W = U x V the normal (GEOMETRY)

    Vec3 Origin() const { return Vec3{X0, Y0, Z0}; }
    // Room coordinates of plane point (a, b): origin + a U + b V.
    Vec3 PlanePoint(float a, float b) const { return Origin() + a * U + b * V; }
    void SetOrigin(const Vec3& o) {
        X0 = o.x;
        Y0 = o.y;
        Z0 = o.z;
    }

    // A rectangle width x height from corner o along the unit axes u and v,
    // with the normal w (u x v when not given).
    static SurfGeom Rectangle(const Vec3& o, float width, float height, const Vec3& u,
                              const Vec3& v, const Vec3& w) {
        SurfGeom g;
        g.SetOrigin(o);
        g.X1 = width;
        g.X2 = 0.0f;
        g.X3 = width;
        g.Y = height;
        g.U = u;
        g.V = v;
        g.W = w;
        return g;
    }
    static SurfGeom Rectangle(const Vec3& o, float width, float height, const Vec3& u,
                              const Vec3& v) {
        return Rectangle(o, width, height, u, v, Cross(u, v));
    }
};

// The sections of the model state. Each says which modules write it;
// calc/README.md maps which modules read each one.

// Control line, file names and counts (READIN).
struct ControlSection {
    int MODEL_TYPE = 1;  // 1 rectangular room, else general model
    int WEATHER_MODE = 1;
    int ITERATIONS = 0;
    int REPORT_FLAG = 0;
    int PLOT_FLAG = 0;
    bool RADIANCE_EXPORT = false;
    std::string title;          // 30 characters
    std::string report_name;    // 80 characters
    std::string plot_name;      // 80 characters (LINKPLOTNAME in energy-link runs)
    std::string rad_scene;      // Radiance scene file, 80
    std::string rad_name;       // luminance file name, 20
    std::string rad_data_path;  // luminance data path, 80

    float ORIENTATION = 0;  // degrees, as read (both model types)
    // Angle (degrees) by which the daylight-availability module turns the sun
    // azimuth into the room's frame: ORIENTATION for a general model, 0 for a
    // rectangular room (whose surfaces are built already turned). The sun
    // azimuth SUN_AZI_R of the reader and of SUNPOS is in the world frame.
    float SUN_TURN = 0;
    int N_CLEAR_WINDOWS = 0, N_CURTAIN_WINDOWS = 0, N_DIFFUSE_WINDOWS = 0;
    int N_PLAIN_WALLS = 0, N_CUTOUT_WALLS = 0, N_WORK_SURFACES = 0;
    int N_LUM_GROUPS = 0, N_ENCLOSURES = 0;
    int N_WINDOWS = 0, N_DIRECT_WINDOWS = 0, N_INDOOR = 0, N_ROOM_SURF = 0;
};

// Surfaces, grids and nodes: read by READIN, completed by GEOMETRY (axes,
// node grids, outer window planes, overhang surfaces, outside areas).
struct SurfaceSection {
    // Indexed (enclosure 1..4, surface 1..100).
    Table2<SurfGeom> SURF_GEOM{kMaxEnclosures, kMaxSurfaces};
    Table2<float> SURF_REFL{kMaxEnclosures, kMaxSurfaces};  // 1.0 for work surfaces
    Table2<float> SURF_AREA{kMaxEnclosures, kMaxSurfaces};  // outside surfaces (GEOMETRY)
    Table1<int> ENCL_COUNT{kMaxEnclosures};  // surfaces of outside enclosure e (1: N_INDOOR)

    // Room surface grids and nodes (surface 1..100, node 1..400; GEOMETRY).
    Table1<int> GRID_N1{kMaxSurfaces};  // nodes along u (READIN)
    Table1<int> GRID_N2{kMaxSurfaces};  // nodes along v (READIN)
    Table1<int> N_NODES{kMaxSurfaces};  // nodes kept
    Table2<Vec3> NODE_XYZ{kMaxSurfaces, kMaxNodes};
    Table2<float> NODE_AREA{kMaxSurfaces, kMaxNodes};
    Table2<int16_t> NODE_ROW{kMaxSurfaces, kMaxNodes};  // grid row of the node (1 = top)
    Table2<int16_t> NODE_COL{kMaxSurfaces, kMaxNodes};  // grid column (1 = left)

    // Walls with cut-outs: the surfaces lying in wall s (READIN).
    Table1<int> CUTOUT_COUNT{kMaxSurfaces};
    Table2<int> CUTOUT_WIN{kMaxSurfaces, kMaxSurfaces};
};

// Windows and overhangs (1..20): read by READIN; OH_FIRST, N_OH and OH_ENCL
// by GEOMETRY.
struct WindowSection {
    Table1<int> WIN_TYPE{kMaxWindows};  // rectangular room: glazing type code 1..3
    Table1<int> WIN_SURR{
        kMaxWindows};  // surrounding number as read (rect. room: 1 front wall, 0 ceiling)
    Table1<int> WIN_ENCL{kMaxWindows};  // enclosure the window looks into, 0 none
    Table1<float> WIN_MAINT{kMaxWindows};
    Table1<float> WIN_TAU{kMaxWindows};
    Table1<float> WIN_THICK{kMaxWindows};
    Table1<float> WIN_CLEAR{kMaxWindows};  // clear fraction for direct sun
    Table1<int> OH_TYPE{kMaxWindows};      // 0 none, 1..6
    Table1<float> OH_WIDTH{kMaxWindows};
    Table1<float> OH_DIST{kMaxWindows};
    Table1<float> OH_REFL{kMaxWindows};
    Table1<int> OH_KIND{kMaxWindows};  // 0 opaque, 1 semi-transparent, 2 translucent
    Table1<float> OH_TAU{kMaxWindows};
    Table1<int> OH_FIRST{kMaxWindows + 1};  // first overhang surface of w in OH_ENCL (GEOMETRY)
    int N_OH = 0;                           // overhang surfaces (GEOMETRY)
    int OH_ENCL = 2;                        // N_ENCLOSURES + 2 (GEOMETRY)
};

// Visibility (enclosure 1..3, surface, surface; READIN).
struct VisibilitySection {
    // N_OBST(e, s, t): -1 never visible, 0 visible, n > 0 obstructed by n
    // listed surfaces. For e = 1 the list is OBST_LIST(s, t); for outside
    // enclosures only its first entry, OBST_OUT_LIST(e, s, t).
    Table3<int16_t> N_OBST{kMaxEnclosures, kMaxSurfaces, kMaxSurfaces};
    Table2<std::vector<int16_t>> OBST_LIST{kMaxSurfaces,
                                           kMaxSurfaces};  // entries in order, [0] is entry 1
    Table3<int16_t> OBST_OUT_LIST{kMaxEnclosures, kMaxSurfaces, kMaxSurfaces};
    // Room surface s and surface t of outside enclosure e. For e = 1 (windows
    // looking into the room) N_OBST_ENC(1, s, t) = N_OBST(1, s, t) and
    // OBST_ENC_LIST(1, s, t) the first entry of OBST_LIST(s, t).
    Table3<int16_t> N_OBST_ENC{kMaxEnclosures, kMaxSurfaces, kMaxSurfaces};
    Table3<int16_t> OBST_ENC_LIST{kMaxEnclosures, kMaxSurfaces, kMaxSurfaces};
};

// The rectangular room as read, for the report echo (READIN).
struct RectRoomSection {
    float ROOM_W = 0, ROOM_D = 0, ROOM_H = 0, ROOM_ELEV = 0;
    int WINDOW_WALL = 1;  // 1 front wall, 2 ceiling
    int LUM_FLAG = 0;
    Table1<float> WIN_WIDTH{kMaxWindows};
    Table1<float> WIN_HEIGHT{kMaxWindows};
    Table1<float> WIN_OFFSET{kMaxWindows};  // centre offset right of the wall centre
    Table1<float> WIN_CENTRE{kMaxWindows};  // centre height (ceiling: distance from the front wall)
    // The six faces in line order (front, left, rear, right, ceiling, floor)
    // and the work plane (7).
    Table1<int> FACE_N1{7};
    Table1<int> FACE_N2{7};
    Table1<float> FACE_REFL{7};
    float WORK_ELEV = 0;
    int OBST_FLAG = -1;  // -1 no ground, 0 ground, 1 ground and obstruction
    float OBS_HEIGHT = 0, OBS_WIDTH = 0, OBS_OFFSET = 0, OBS_DIST = 0, OBS_REFL = 0;
    float BLD_HEIGHT = 0, BLD_WIDTH = 0, BLD_OFFSET = 0, BLD_REFL = 0;
};

// Luminaire groups (1..10): read by READIN and LUMINPUT (candela tables by
// IESREAD); axes by GEOMETRY and ELECTRIC; the obstruction unions by GEOMETRY.
struct LuminaireSection {
    Table1<Vec3> GROUP_ORIGIN{kMaxLumGroups};
    Table1<float> GROUP_XB{kMaxLumGroups};
    Table1<float> GROUP_YB{kMaxLumGroups};
    Table1<int> GROUP_NX{kMaxLumGroups};
    Table1<int> GROUP_NY{kMaxLumGroups};
    Table1<float> GROUP_FACTOR{kMaxLumGroups};
    Table2<float> GROUP_BETA{kMaxLumGroups, 2};  // radians after reading
    Table2<float> GROUP_PSI{kMaxLumGroups, 2};
    Table1<float> GROUP_OFFSET{kMaxLumGroups};
    Table1<Mat3> GROUP_AXES{kMaxLumGroups};
    Table1<int> LUM_TYPE{kMaxLumGroups};
    Table1<float> LUM_X{kMaxLumGroups};
    Table1<float> LUM_Y{kMaxLumGroups};
    Table2<float> LUM_BETA{kMaxLumGroups, 2};
    Table2<float> LUM_PSI{kMaxLumGroups, 2};
    Table1<int> LUM_NX{kMaxLumGroups};
    Table1<int> LUM_NY{kMaxLumGroups};
    Table1<Mat3> LUM_AXES{kMaxLumGroups};
    Table1<PhotometricTable> IES{kMaxLumGroups};  // candela table of group g
    // Union of the obstruction lists of room surface s (GEOMETRY); a union
    // holds distinct room surfaces, so it never needs more than 100 entries.
    Table2<int> GROUP_OBST_COUNT{kMaxSurfaces, kMaxLumGroups};
    Table3<int16_t> GROUP_OBST_LIST{kMaxSurfaces, kMaxLumGroups, kMaxSurfaces};
};

// Sky data and the time loop (READIN).
struct SkySection {
    int SKY_MODEL = 1;  // 1 overcast, 2 clear with sun, 3 uniform, 4 clear without sun
    float GROUND_REFL = 0;
    float DIR_INSOL = 0, DIR_EFFIC = 0, DIF_INSOL = 0, DIF_EFFIC = 0;  // weather mode 1
    float LATITUDE = 0, LONGITUDE = 0;  // degrees, positive west for the longitude
    int SITE_TIME_ZONE = 0;             // hours, positive west
    float STATION_ALT = 0;              // metres
    std::string site_name;              // 80 characters
    int FIRST_MONTH = 1, LAST_MONTH = 1, MONTH_STEP = 1, LOOP_DAY = 1;
    float FIRST_HOUR = 0, LAST_HOUR = 0, HOUR_STEP = 0;
    int N_STEPS = 1;
    Table1<float> COND_WATER{kMaxMonths};  // by month number
    Table1<float> TURBIDITY{kMaxMonths};
};

// The time step: its month and step (TIMELOOP), the sun and the sky, the
// sunlit windows and the outside surfaces (AVAIL; READIN sets the sun of
// weather modes 1 and 3 and E_SKY_H of mode 1; DIRECTCOMP the overhang
// luminances; GEOMETRY clears OUT_LUM). Not cleared between steps: a night
// step leaves SUN_DIR, WIN_SUNLIT and the outside sun of the step before.
struct StepSection {
    int CUR_MONTH = 1;
    int CUR_STEP = 1;
    float HOUR_OF_STEP = 0;
    int SUN_UP = 0;
    float SUN_ALT = 0, SUN_AZI = 0;  // degrees (azimuth before the turn into the room's frame)
    float SUN_ALT_R = 0, SUN_AZI_R = 0;
    float SUN_ZENITH = 0;
    Vec3 SUN_DIR;  // towards the sun, room frame
    float SKY_RATIO = 0, CLEAR_NORM = 0, OVC_C0 = 1, OVC_C1 = 0;
    float ZENITH_LUM = 0, GROUND_RATIO = 0;
    float E_SKY_H = 0, E_SUN_H = 0, E_SUN_N = 0;
    Table1<int> WIN_SUNLIT{kMaxWindows};  // the sun reaches w this step

    // Outside and overhang surfaces (enclosure 1..4, surface 1..100).
    Table2<float> OUT_LUM{kMaxEnclosures, kMaxSurfaces};  // luminances
    Table2<int> OUT_SUNLIT{kMaxEnclosures, kMaxSurfaces};
    Table2<float> OUT_SUN{kMaxEnclosures, kMaxSurfaces};
    // c counts the outside surfaces of all enclosures in order (up to 100 in
    // each of the two outside enclosures).
    Table3<int8_t> OUT_SUN_GRID{kMaxOutsideEnclosures * kMaxSurfaces, kSunGrid, kSunGrid};
    Table1<float> OUT_SUN_RATIO{kMaxOutsideEnclosures * kMaxSurfaces};
    // Illuminance of outside surface s (foot-candles): what its luminance
    // OUT_LUM is made of before the reflectance; defined for black surfaces.
    Table2<float> OUT_ILL{kMaxEnclosures, kMaxSurfaces};
    // Exchange factors of SKYVIEW: EXCH_F(e, k, j), j = n + 1 the sky.
    Table3<float> EXCH_F{kMaxEnclosures, kMaxSurfaces, kMaxSurfaces + 1};
};

// Node values (surface 1..100, node 1..400; work surface j 1..3): first-order
// daylight (AVAIL, DIRECTCOMP), direct electric light (ELECTRIC), totals
// after the inter-reflection (REFLECTCOMP, WORKSURF), the work surfaces'
// direct sun (AVAIL), daylight factors (WORKSURF) and sun patches (SUNPATCH).
// TIMELOOP clears the daylight values of night steps.
struct NodeSection {
    Table2<float> DAY_NODE{kMaxSurfaces, kMaxNodes};   // first-order daylight exitance
    Table2<float> DAY_TOTAL{kMaxSurfaces, kMaxNodes};  // after inter-reflection
    Table2<float> ELEC_NODE{kMaxSurfaces, kMaxNodes};  // direct electric illuminance
    Table2<float> ELEC_TOTAL{kMaxSurfaces, kMaxNodes};
    Table2<float> WS_SUN{kMaxWorkSurfaces, kMaxNodes};  // direct sun of work surface j
    Table2<float> WS_DF{kMaxWorkSurfaces, kMaxNodes};   // daylight factor, percent
    // ELEC_NODE computed for this reading (ELECTRIC; it does not change between steps).
    int ELEC_DONE = 0;
    // Sun patches of the step as the plot file gives them: direct window w on
    // work surface j.
    Table2<SunPatch> WS_SUN_PATCH{kMaxWorkSurfaces, kMaxWindows};
};

// What one reading of the model sets: cleared at the start of every pass.
struct ModelTables : ControlSection,
                     SurfaceSection,
                     WindowSection,
                     VisibilitySection,
                     RectRoomSection,
                     LuminaireSection,
                     SkySection,
                     StepSection,
                     NodeSection {};

// The model state of the whole run: the tables of this pass's reading, the
// constants of INITCONST and what is carried from step to step and pass to
// pass.
struct ModelState : ModelTables {
    // Clears every value of ModelTables (the start of each reading).
    void ResetModel() { static_cast<ModelTables&>(*this) = ModelTables(); }

    // --- constants (INITCONST) ---
    float PI = 3.14159265f;
    float DEGRAD = 3.14159265f / 180.0f;
    int N_RAYS = 2000;

    // --- carried through the run ---
    // Random-number state (RANDOM): every draw of SKYVIEW and DIRECTCOMP
    // advances it, from step to step and pass to pass.
    int32_t SEED = 123456;
    // Sun patch of each direct window as last computed (SUNPATCH); a window
    // the sun does not reach in a step keeps its patch, across steps and passes.
    Table1<SunPatch> SUN_PATCH{kMaxWindows};
};

}  // namespace mv::kelvo
