// Entry points of the calculation's modules that the input reader, the
// geometry and the month and hour driver call. Each module takes the model
// state by reference, and the run context when it shows its line on the
// screen, writes a file or keeps a cache; the writers take the state as const.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "calc/model_state.h"
#include "calc/run_context.h"

namespace mv::kelvo {

class ListReader;

// Daylight availability of the current step (CUR_MONTH, CUR_STEP): sun,
// sky state, sunlit windows, direct sun on the nodes, outside luminances.
// SUN_AZI_R from the reader (weather modes 1, 3) and from SUNPOS (mode 2)
// is in the world frame; it is turned into the room's frame by SUN_TURN.
void AVAIL(ModelState& m, RunContext& run);

// Direct component: light through the windows onto every node (adds to DAY_NODE).
void DIRECTCOMP(ModelState& m, RunContext& run);

// Random numbers that AVAIL (the sky views) and DIRECTCOMP (overhangs,
// scattering windows) draw in a daytime step: the same in every such step
// of a reading; night steps draw none.
uint64_t AvailDraws(const ModelState& m);
uint64_t DirectDraws(const ModelState& m);

// Inter-reflected component with the scratch file KVRUNQ12.TMP.
void REFLECTCOMP(ModelState& m, RunContext& run);

// Work-surface totals and daylight factors.
void WORKSURF(ModelState& m, RunContext& run);

// Factor of node mm of sending surface t at point P of work surface ws;
// when P is near (q = cell area / distance at least 1) the cell is split
// into NearCellDivisions(q) parts per side, 3 (int(sqrt q) + 1), at most
// kMaxNearDivisions: a node almost on top of another would otherwise ask
// for millions of parts, and the parts' sum of such a pair scatters over a
// wide band at any count.
float WorkSurfaceFactor(const ModelState& m, int ws, int t, int mm, const Vec3& P);
constexpr int kMaxNearDivisions = 96;
int NearCellDivisions(float q);

// What the modules above work out once from the geometry, made before the
// time steps (the steps then only read it): the node pairs of the direct
// component, the form factors with the scratch file (FF_DONE is left to
// REFLECTCOMP) and the work-surface factors.
void PrepareDirectPairs(const ModelState& m, RunContext& run);
void PrepareFormFactors(const ModelState& m, RunContext& run);
void PrepareWorkFactors(const ModelState& m, RunContext& run);

// Luminaire groups of a general model: reads their lines from the model
// file (and each group's photometric file through IESREAD).
void LUMINPUT(ModelState& m, RunContext& run, ListReader& in);

// Direct electric illuminance of every node (ELEC_NODE).
void ELECTRIC(ModelState& m, RunContext& run);
// The node values of ELECTRIC alone, once per reading (ELEC_DONE).
void ElectricNodeValues(ModelState& m);

// Axes (rows u, v, w) from the polar angles and azimuths of u and v (radians).
Mat3 ROTATE(float beta1, float psi1, float beta2, float psi2);

// Centre of luminaire i (1..NX*NY) of group g, with GROUP_AXES(g) set.
Vec3 LUMCENTRE(const ModelState& m, int g, int i);

// Photometric file of group g: reads its name line from the model file,
// then the file (unit offset k); may stop the run with kStopInvalidInput or
// kStopNoPhotometricTable.
void IESREAD(ModelState& m, ListReader& in, int g, int k);

// Report tables of the current step (shows its module line in every call).
void WRITEREPORT(const ModelState& m, RunContext& run);

// Blocks of the report's input echo, called by the reader as soon as the
// values a block shows are read and validated. Nothing is written unless
// REPORT_FLAG > 0.
enum class EchoBlock {
    kRectTitle,          // room and position lines read (ROOM_W.., ORIENTATION)
    kRectWindowWall,     // count line read (N_WINDOWS, WINDOW_WALL)
    kRectWindow,         // window i with all its lines (i = index, values before any reordering)
    kRectFaces,          // six faces and the work plane (FACE_N1.., WORK_ELEV)
    kRectLumGroup,       // the group line read (values as read, group 1)
    kRectBuilding,       // obstruction and building lines read (OBST_FLAG, BLD_.., OBS_..)
    kGenCounts,          // the general model's count line read
    kGenSurface,         // window or wall s with its cut-out, window, curtain and overhang lines
    kGenWorkSurface,     // work surface s
    kGenSurrounding,     // outside surrounding k: its count line read (index = k)
    kGenOutsideSurface,  // surface t (index) of surrounding k (index2)
    kSkyData,            // the weather mode's lines read (mode 2: up to the time loop)
    kSkyMonthHeader,     // weather mode 2, sky model 2 or 4: the monthly pairs read
    kSkyMonth,           // the pair of month `index` passed its checks
};
void ECHOINPUT(const ModelState& m, RunContext& run, EchoBlock block, int index = 0,
               int index2 = 0);

// Sun patches of the current step on every work surface (WS_SUN_PATCH),
// for the plot file: nothing unless PLOT_FLAG > 0 and SKY_MODEL is 2.
void SUNPATCH(ModelState& m);

// SUNPATCH in two halves: the patches of the windows the sun reaches in the
// step (from the step's sun alone), then their merge with the patches kept
// from earlier steps (SUN_PATCH) into the patches the plot file shows.
struct StepSunPatches {
    bool any = false;             // computed at all (plot file, sky model 2)
    std::vector<SunPatch> patch;  // work surface j, window I at (j - 1) * windows + I - 1
    std::vector<char> lit;        // window I - 1 sunlit
};
StepSunPatches FreshSunPatches(const ModelState& m);
void MergeSunPatches(const ModelState& m, const StepSunPatches& fresh, Table1<SunPatch>& kept,
                     Table2<SunPatch>& shown);

// Plot file of the current step (returns at once unless PLOT_FLAG > 0).
void PLOTOUT(const ModelState& m, RunContext& run);

// PLOTOUT in two halves: the records of the current step (the header at the
// pass's first step, PlotHeaderStep), up to its sun-patch records; then the
// writing of such records with the sun patches `shown`.
bool PlotHeaderStep(const ModelState& m);
std::string PlotStepRecords(const ModelState& m, const std::string& input_name);
void WritePlotStep(const ModelState& m, RunContext& run, const std::string& records, bool header,
                   const Table2<SunPatch>& shown);

// Radiance luminance export at the end of a normal run (nothing unless
// RADIANCE_EXPORT).
void RADOUT(const ModelState& m);

// Coordinate k (1..3) of plane point (a, b) of room surface s.
float SURFPOINT(const ModelState& m, int k, float a, float b, int s);

}  // namespace mv::kelvo
