// The report file: its line blocks shared by the modules that write them.
// WRITEREPORT and ECHOINPUT are declared in calc/modules.h.
#pragma once
#include <string>

#include "calc/model_state.h"

namespace mv::kelvo {

// Foot-candles to lux and foot-lamberts to candela per square metre.
constexpr float kLuxPerFootCandle = 10.76391f;
constexpr float kCdm2PerFootLambert = 3.426259f;

// Values of the luminaire-group echo, angles in degrees.
struct GroupEchoValues {
    int group = 1;
    Vec3 origin;
    float xb = 0, yb = 0;
    float beta_x = 0, psi_x = 0, beta_y = 0, psi_y = 0;
    int nx = 1, ny = 1;
    float offset = 0;
    int lum_type = 0;
    float lum_x = 0, lum_y = 0;
    float lum_beta_x = 0, lum_psi_x = 0, lum_beta_y = 0, lum_psi_y = 0;
    int lum_nx = 1, lum_ny = 1;
};

// The values of group g, angles multiplied by `to_degrees` (1 while they are
// still as read).
GroupEchoValues GroupEchoOf(const ModelState& m, int g, float to_degrees);

// The group and luminaire blocks of a luminaire group. `rectangular` gives
// the layout of the rectangular room's echo (one block, no luminaire type),
// otherwise the general model's two blocks.
std::string LuminaireGroupEcho(const GroupEchoValues& v, bool rectangular);

// The tables of one step, as WRITEREPORT writes them (for tests).
std::string ReportTables(const ModelState& m);

}  // namespace mv::kelvo
