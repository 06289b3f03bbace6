#include "calc/timeloop.h"

#include <algorithm>
#include <atomic>
#include <ctime>
#include <exception>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <vector>

#include "calc/modules.h"
#include "calc/numeric.h"
#include "calc/parallel.h"
#include "calc/screen.h"
#include "calc/sun.h"
#include "calc/work_surface_map.h"

namespace mv::kelvo {

int LoopMonthCount(const ModelState& m) {
    if (m.MONTH_STEP == 0) return 0;
    const int n = (m.LAST_MONTH - m.FIRST_MONTH + m.MONTH_STEP) / m.MONTH_STEP;
    return n > 0 ? n : 0;
}

namespace {

// One time step of the loop: its month and step number, whether it takes
// the day path, and the random-number seed it starts from.
struct PlannedStep {
    int month = 1, step = 1;
    bool day = true;
    int32_t seed = 0;
};

// The steps of the pass in order. A daytime step draws the same count of
// random numbers as every other, a night step none, so each step's seed is
// known before any step runs.
std::vector<PlannedStep> PlanSteps(const ModelState& m, uint64_t day_draws, int32_t& final_seed) {
    std::vector<PlannedStep> plan;
    int32_t seed = m.SEED;
    const int months = LoopMonthCount(m);
    int month = m.FIRST_MONTH;
    for (int im = 1; im <= months; ++im, month += m.MONTH_STEP) {
        for (int step = 1; step <= m.N_STEPS; ++step) {
            PlannedStep p;
            p.month = month;
            p.step = step;
            if (m.N_WINDOWS >= 1 && m.WEATHER_MODE == 2) {
                const float hour = m.FIRST_HOUR + static_cast<float>(step - 1) * m.HOUR_STEP;
                int up = 0;
                float alt = 0.0f, azi = 0.0f;
                SUNPOS(m.LATITUDE, m.LONGITUDE, m.SITE_TIME_ZONE, month, hour, up, alt, azi,
                       m.LOOP_DAY);
                p.day = up != 0;
            }
            p.seed = seed;
            if (p.day) seed = RandomJump(seed, day_draws);
            plan.push_back(p);
        }
    }
    final_seed = seed;
    return plan;
}

// The modules of one step up to its report tables (AVAIL .. WRITEREPORT).
void StepModules(ModelState& m, RunContext& run) {
    if (m.N_WINDOWS >= 1) AVAIL(m, run);
    if (m.WEATHER_MODE == 2 && m.SUN_UP == 0 && m.N_WINDOWS >= 1) {
        if (m.N_LUM_GROUPS >= 1) {
            ELECTRIC(m, run);
            REFLECTCOMP(m, run);
            WORKSURF(m, run);
        } else {
            // Nothing recomputes the totals: the report shows the night's
            // zeros, as the plot file does, not the last day step.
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
}

// The energy-link progress line of step `index` (from 0) of the pass; the
// start time is read at its first step.
class Progress {
public:
    void Show(RunContext& run, size_t index) {
        if (run.LINK_RUN != 1) return;
        const int counter = static_cast<int>(index) + 1;
        if (counter == 1) {
            std::time_t now = std::time(nullptr);
            std::tm tm{};
            localtime_r(&now, &tm);
            h_ = tm.tm_hour;
            m_ = tm.tm_min;
            s_ = tm.tm_sec;
        }
        SHOWPROGRESS(run, h_, m_, s_, static_cast<float>(counter) / 288.0f * 100.0f);
    }

private:
    int h_ = 0, m_ = 0, s_ = 0;
};

// What a step computed apart from the others leaves for the ordered writer.
struct StepOutput {
    std::vector<std::string> module_lines;
    std::string report, plot;
    bool header = false;
    StepSunPatches patches;
    std::exception_ptr error;
    bool ready = false;
};

// The run context of a worker: the run's state and caches, its screen lines
// and report text collected for the writer.
std::unique_ptr<RunContext> StepContext(const RunContext& run) {
    auto r = std::make_unique<RunContext>();
    r->TRANSFORM = run.TRANSFORM;
    r->QUIET = run.QUIET;
    r->input_name = run.input_name;
    r->LINK_RUN = run.LINK_RUN;
    r->PASS_NUMBER = run.PASS_NUMBER;
    r->screen.SetAnsi(false);
    if (run.REPORT.IsOpen()) r->REPORT.OpenInMemory();
    r->UNIT_FACTOR_1 = run.UNIT_FACTOR_1;
    r->UNIT_FACTOR_2 = run.UNIT_FACTOR_2;
    r->DAYLIGHT_CACHE = run.DAYLIGHT_CACHE;
    r->FORM_FACTORS = run.FORM_FACTORS;
    r->FF_DONE = 1;
    return r;
}

// Steps first .. plan.size() - 1, the first a daytime step, in parallel:
// each worker runs groups of steps (a daytime step and the night steps
// after it, which read what it left) on a copy of the model state, and the
// files are written in step order as the steps are done.
void ParallelSteps(ModelState& m, RunContext& run, const std::vector<PlannedStep>& plan,
                   size_t first, uint64_t day_draws, int32_t final_seed, Progress& progress) {
    if (m.N_LUM_GROUPS >= 1) ElectricNodeValues(m);
    if (m.N_WINDOWS >= 1) PrepareDirectPairs(m, run);
    PrepareFormFactors(m, run);
    PrepareWorkFactors(m, run);
    size_t day_steps = 0;
    for (size_t i = first; i < plan.size(); ++i) day_steps += plan[i].day ? 1 : 0;
    // The passes still to come of an energy-link run read the same model.
    if (run.LINK_RUN == 1) day_steps *= static_cast<size_t>(std::max(1, 4 - run.PASS_NUMBER));
    PrepareWorkSurfaceMap(m, run, day_steps);

    std::vector<size_t> group_start;
    for (size_t i = first; i < plan.size(); ++i)
        if (plan[i].day || i == first) group_start.push_back(i);
    group_start.push_back(plan.size());
    const size_t groups = group_start.size() - 1;
    const int workers = WorkersFor(groups);
    std::vector<std::shared_ptr<ModelState>>& states = run.STEP_STATES;
    if (states.size() < static_cast<size_t>(workers)) states.resize(static_cast<size_t>(workers));
    std::vector<std::unique_ptr<RunContext>> contexts(static_cast<size_t>(workers));
    std::vector<StepOutput> out(plan.size());
    const int first_ff_done = run.FF_DONE;

    // The writer's own copy of the sun patches: the model state is only read
    // while the steps run.
    Table1<SunPatch> kept = m.SUN_PATCH;
    Table2<SunPatch> shown = m.WS_SUN_PATCH;
    std::mutex writer;
    size_t next = first;                      // the next step to write
    std::atomic<size_t> failed{plan.size()};  // the first step that failed
    std::exception_ptr error;
    int last_worker = 0;

    auto write = [&](size_t i) {
        StepOutput& o = out[i];
        progress.Show(run, i);
        for (const std::string& line : o.module_lines) SHOWMODULE(run, line);
        if (!o.report.empty()) run.REPORT.Write(o.report);
        if (o.error) std::rethrow_exception(o.error);
        MergeSunPatches(m, o.patches, kept, shown);
        if (m.PLOT_FLAG > 0) WritePlotStep(m, run, o.plot, o.header, shown);
        o = StepOutput();
    };
    auto publish = [&](size_t i) {
        std::lock_guard<std::mutex> lock(writer);
        out[i].ready = true;
        while (!error && next < plan.size() && out[next].ready) {
            try {
                write(next);
            } catch (...) {
                error = std::current_exception();
                size_t f = failed.load();
                while (next < f && !failed.compare_exchange_weak(f, next)) {
                }
                break;
            }
            ++next;
        }
    };

    ParallelForEach(groups, workers, [&](size_t g, int worker) {
        if (!contexts[static_cast<size_t>(worker)]) {
            std::shared_ptr<ModelState>& state = states[static_cast<size_t>(worker)];
            if (state)
                *state = m;
            else
                state = std::make_shared<ModelState>(m);
            contexts[static_cast<size_t>(worker)] = StepContext(run);
        }
        ModelState& w = *states[static_cast<size_t>(worker)];
        RunContext& wr = *contexts[static_cast<size_t>(worker)];
        for (size_t i = group_start[g]; i < group_start[g + 1]; ++i) {
            if (i > failed.load()) return;
            StepOutput& o = out[i];
            w.CUR_MONTH = plan[i].month;
            w.CUR_STEP = plan[i].step;
            w.SEED = plan[i].seed;
            wr.FF_DONE = i == first ? first_ff_done : 1;
            wr.module_lines = &o.module_lines;
            try {
                StepModules(w, wr);
                const int32_t expected =
                    plan[i].day ? RandomJump(plan[i].seed, day_draws) : plan[i].seed;
                if (w.SEED != expected)
                    throw std::logic_error(
                        "a time step drew more or fewer random numbers "
                        "than its count");
                if (m.PLOT_FLAG > 0) {
                    o.header = PlotHeaderStep(w);
                    o.plot = PlotStepRecords(w, run.input_name);
                    o.patches = FreshSunPatches(w);
                }
            } catch (...) {
                o.error = std::current_exception();
                size_t f = failed.load();
                while (i < f && !failed.compare_exchange_weak(f, i)) {
                }
            }
            o.report = wr.REPORT.TakeText();
            wr.module_lines = nullptr;
            if (i + 1 == plan.size()) last_worker = worker;
            publish(i);
            if (o.error) return;
        }
    });
    if (error) std::rethrow_exception(error);

    m = *states[static_cast<size_t>(last_worker)];
    m.SUN_PATCH = kept;
    m.WS_SUN_PATCH = shown;
    m.SEED = final_seed;
    run.FF_DONE = 1;
}

}  // namespace

void TIMELOOP(ModelState& m, RunContext& run) {
    const uint64_t day_draws = m.N_WINDOWS >= 1 ? AvailDraws(m) + DirectDraws(m) : 0;
    int32_t final_seed = m.SEED;
    const std::vector<PlannedStep> plan = PlanSteps(m, day_draws, final_seed);
    Progress progress;
    // The night steps before the first daytime step read what the reading
    // left: they run here, one after the other.
    size_t first_day = 0;
    while (first_day < plan.size() && !plan[first_day].day) ++first_day;
    for (size_t i = 0; i < first_day; ++i) {
        m.CUR_MONTH = plan[i].month;
        m.CUR_STEP = plan[i].step;
        progress.Show(run, i);
        StepModules(m, run);
        SUNPATCH(m);
        PLOTOUT(m, run);
    }
    if (first_day < plan.size())
        ParallelSteps(m, run, plan, first_day, day_draws, final_seed, progress);
    m.CUR_MONTH = m.FIRST_MONTH + LoopMonthCount(m) * m.MONTH_STEP;
    if (!plan.empty()) m.CUR_STEP = plan.back().step;
}

}  // namespace mv::kelvo
