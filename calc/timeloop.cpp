#include "calc/timeloop.h"

#include <ctime>

#include "calc/modules.h"
#include "calc/screen.h"

namespace mv::kelvo {

int LoopMonthCount(const ModelState& m) {
    if (m.MONTH_STEP == 0) return 0;
    const int n = (m.LAST_MONTH - m.FIRST_MONTH + m.MONTH_STEP) / m.MONTH_STEP;
    return n > 0 ? n : 0;
}

void TIMELOOP(ModelState& m, RunContext& run) {
    int counter = 0;
    int start_h = 0, start_m = 0, start_s = 0;
    const int months = LoopMonthCount(m);
    m.CUR_MONTH = m.FIRST_MONTH;
    for (int im = 1; im <= months; ++im) {
        for (int step = 1; step <= m.N_STEPS; ++step) {
            m.CUR_STEP = step;
            if (run.LINK_RUN == 1) {
                ++counter;
                const float percent = static_cast<float>(counter) / 288.0f * 100.0f;
                if (counter == 1) {
                    std::time_t now = std::time(nullptr);
                    std::tm tm{};
                    localtime_r(&now, &tm);
                    start_h = tm.tm_hour;
                    start_m = tm.tm_min;
                    start_s = tm.tm_sec;
                }
                SHOWPROGRESS(run, start_h, start_m, start_s, percent);
            }
            if (m.N_WINDOWS >= 1) AVAIL(m, run);
            if (m.WEATHER_MODE == 2 && m.SUN_UP == 0 && m.N_WINDOWS >= 1) {
                if (m.N_LUM_GROUPS >= 1) {
                    ELECTRIC(m, run);
                    REFLECTCOMP(m, run);
                    WORKSURF(m, run);
                } else {
                    // Nothing recomputes the totals: the report shows the
                    // night's zeros, as the plot file does, not the last day step.
                    m.DAY_TOTAL.Fill(0.0f);
                    m.WS_DF.Fill(0.0f);
                }
                m.DAY_NODE.Fill(0.0f);
                m.SUN_ALT = m.SUN_AZI = 0.0f;
                m.E_SKY_H = m.E_SUN_H = 0.0f;
            } else {
                if (m.N_WINDOWS >= 1) DIRECTCOMP(m, run);
                if (m.N_LUM_GROUPS >= 1) ELECTRIC(m, run);
                REFLECTCOMP(m, run);
                WORKSURF(m, run);
                if (m.E_SKY_H == 0.0f && m.E_SUN_H == 0.0f) m.DAY_NODE.Fill(0.0f);
            }
            WRITEREPORT(m, run);
            SUNPATCH(m);
            PLOTOUT(m, run);
        }
        m.CUR_MONTH += m.MONTH_STEP;
    }
}

}  // namespace mv::kelvo
