// The work-surface map against the sweeps it stands in for.
#include "calc/work_surface_map.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "calc/calc_main.h"
#include "calc/geometry.h"
#include "calc/model_run_test_util.h"
#include "calc/modules.h"
#include "calc/numeric.h"
#include "calc/readin.h"
#include "common/test_dir.h"

namespace mv::kelvo {
namespace {

// Reads and transforms a model in the current directory.
std::unique_ptr<ModelState> Read(RunContext& run, const std::string& model) {
    auto m = std::make_unique<ModelState>();
    run.input_name = model;
    run.QUIET = 1;
    run.screen.SetAnsi(false);
    INITCONST(*m, run);
    READIN(*m, run);
    GEOMETRY(*m, run);
    return m;
}

// Random first-order values on every room node.
void FillFirstOrder(ModelState& m, int32_t seed) {
    for (int s = 1; s <= m.N_ROOM_SURF; ++s)
        for (int n = 1; n <= m.N_NODES(s); ++n) m.DAY_NODE(s, n) = 100.0f * RANDOM(seed);
}

TEST(WorkSurfaceMap, GivesTheWorkSurfacesOfTheSweepsForAnyFirstOrderValues) {
    // A general model (two work surfaces, an interior window, cut-outs) and
    // a rectangular room, with 0, 1 and 3 sweeps.
    for (const char* model : {"plot_general.in", "plot_year.in"}) {
        for (int iterations : {0, 1, 3}) {
            SCOPED_TRACE(std::string(model) + " " + std::to_string(iterations));
            TestDir dir("map_", TestDir::kEnter);
            std::string bytes;
            ASSERT_TRUE(ReadFileBytes(testing::TestData(model), bytes));
            dir.Write(model, bytes);
            RunContext run;
            auto m = Read(run, model);
            m->ITERATIONS = iterations;
            PrepareFormFactors(*m, run);
            PrepareWorkFactors(*m, run);
            const WorkSurfaceMap map =
                BuildWorkSurfaceMap(*m, *run.FORM_FACTORS, DaylightCache(run).work);
            EXPECT_EQ(map.outputs, m->N_NODES(m->N_INDOOR + 1) +
                                       (m->N_WORK_SURFACES > 1 ? m->N_NODES(m->N_INDOOR + 2) : 0) +
                                       (m->N_WORK_SURFACES > 2 ? m->N_NODES(m->N_INDOOR + 3) : 0));
            for (int32_t seed : {7, 4711}) {
                FillFirstOrder(*m, seed);
                REFLECTCOMP(*m, run);
                WORKSURF(*m, run);
                ModelState swept = *m;
                ApplyWorkSurfaceMap(*m, map);
                double worst = 0.0;
                for (int s = m->N_INDOOR + 1; s <= m->N_ROOM_SURF; ++s)
                    for (int n = 1; n <= m->N_NODES(s); ++n) {
                        const double want = swept.DAY_TOTAL(s, n) - swept.DAY_NODE(s, n);
                        const double got = m->DAY_TOTAL(s, n) - m->DAY_NODE(s, n);
                        worst = std::max(worst, std::fabs(got - want) / (std::fabs(want) + 1e-3));
                    }
                EXPECT_LT(worst, 2e-5);
            }
        }
    }
}

TEST(WorkSurfaceMap, StandsInOnlyWhenTheWorkSurfacesAreAllThatIsWritten) {
    ModelState m;
    m.REPORT_FLAG = 0;
    EXPECT_TRUE(WorkSurfaceMapAllowed(m));
    m.REPORT_FLAG = 1;
    EXPECT_FALSE(WorkSurfaceMapAllowed(m));
    m.REPORT_FLAG = 0;
    m.RADIANCE_EXPORT = true;
    EXPECT_FALSE(WorkSurfaceMapAllowed(m));
    m.RADIANCE_EXPORT = false;
    m.N_LUM_GROUPS = 1;
    EXPECT_FALSE(WorkSurfaceMapAllowed(m));
}

}  // namespace
}  // namespace mv::kelvo
