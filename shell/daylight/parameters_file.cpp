#include "shell/daylight/parameters_file.h"

#include "common/textfile.h"
#include "shell/daylight/link_file.h"
#include "shell/daylight/model_record.h"

const float kLinkeTurbidity[12] = {2.85f, 2.85f, 2.90f, 3.60f, 3.80f, 4.65f,
                                   4.50f, 4.85f, 4.30f, 3.60f, 2.85f, 2.85f};

std::string ParametersFileText(const KV_MODEL_RECORD& m, const TMBRX_RECORD& link,
                               const float turbidity[12]) {
    using mv::StringPrintf;
    std::string t;
    t += StringPrintf("DEFAULTS_DATA %i %i %i %i %i %i %.2f %i %i\n", m.weather, m.icld, m.numit,
                      m.iwrite, m.pelnor, m.max_nodes, m.nodes_density, m.ivisu, m.iaccuracy);
    t += StringPrintf("WINDOWS_DEFDATA %6.2f %6.2f\n", m.width, m.mfact);
    t += StringPrintf("GEOGRAPHIC_DATA %6.2f %6.2f %1i %6.1f %6.2f %s\n", m.alat, m.along, m.tzn,
                      m.alt, m.rhogr, m.site_name.c_str());
    t += StringPrintf("TIME_LOOP_DATA %i %i %i %i %i %i %i\n", m.mfirst, m.mlast, m.mstep, m.iday,
                      m.tfirst, m.tlast, m.deltat);
    t += StringPrintf("ATMOSPHERIC_DATA %6.2f %6.2f\n", m.w1, m.bw1);
    for (int i = 0; i < 12; ++i) t += StringPrintf(" %6.2f %6.2f\n", m.w[i], m.bw[i]);
    t += StringPrintf("SOLAR_DATA %6.2f %6.2f %6.2f %6.2f %6.2f %6.2f\n", m.betas, m.psis,
                      m.vandix1, m.etal1, m.skyc1, m.etal2);
    const KV_WINDOW_RECORD& win = m.windows[0];
    t += StringPrintf("OVERHANG_DEFDATA %i %i %6.2f %6.2f %6.2f %6.2f\n", win.ioh, win.koh, win.ohw,
                      win.ring, win.ohref, win.ohtau);
    t += StringPrintf("SUNSHINE_PROBABILITY %s\n", link.sunshine_file.c_str());
    t += StringPrintf("LIGHTING_SYSTEM %i %6.2f %6.2f %6.2f %6.2f\n", link.lampcontrol,
                      link.taskillum, link.totalpower, link.lumeff, link.baseload);
    t += StringPrintf("SHADING_SYSTEM %i %i %6.2f\n", link.useshading, link.shadingtype,
                      link.shadecoeff);
    t += StringPrintf("OCCUPANCY %i %i %i %i %i %i\n", link.workmode, link.weekend, link.workdays,
                      link.firstday, link.starttime, link.stoptime);
    t += StringPrintf("HOLIDAY_PERIODS %i %s\n", link.useholidays, link.holidays_file.c_str());
    t += "LINKE_TURBIDITY";
    for (int i = 0; i < 12; ++i) t += StringPrintf(" %6.2f\n", turbidity[i]);
    return t;
}

int WriteParametersFile(const KV_MODEL_RECORD* model, const std::string& path) {
    const TMBRX_RECORD link;
    if (!model || path.empty()) return 0;
    return mv::WriteTextFileAtomic(path, ParametersFileText(*model, link, kLinkeTurbidity)) ? 1 : 0;
}
