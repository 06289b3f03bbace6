// Form factors beyond the memory budget: read back from the scratch file,
// with the same results, and the run says so on its screen.
#include "calc/memory_budget.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "calc/calc_main.h"
#include "calc/daylight_cache.h"
#include "calc/geometry.h"
#include "calc/model_run_test_util.h"
#include "calc/modules.h"
#include "calc/numeric.h"
#include "calc/parallel.h"
#include "calc/readin.h"

namespace mv::kelvo {
namespace {

using testing::ModelRunDir;
using testing::Room;
using testing::TestData;

// The files of a run of `model` with the memory budget `bytes` (0 the default).
std::vector<std::string> RunWithBudget(const std::string& model,
                                       const std::vector<std::string>& files, size_t bytes,
                                       int threads) {
    ModelRunDir run(StripExtension(BaseName(model)) + "-budget" + std::to_string(bytes),
                    {model, Room("downlight.ies")});
    SetMemoryBudget(bytes);
    SetThreadCount(threads);
    EXPECT_EQ(run.Run(BaseName(model)), 0);
    SetThreadCount(0);
    SetMemoryBudget(0);
    std::vector<std::string> out;
    for (const std::string& f : files) out.push_back(run.Read(f));
    return out;
}

TEST(MemoryBudget, FactorsReadBackFromTheScratchFileGiveTheSameFiles) {
    // The sweeps (a report, luminaires and night steps) and the
    // work-surface map (an energy-link year), with nothing held, and with
    // room for some receivers only.
    struct Case {
        std::string model;
        std::vector<std::string> files;
    };
    const std::vector<Case> cases = {
        {TestData("rect_lum.in"), {"rect_lum.rep", "rect_lum.plt", "KVRUNQ12.TMP"}},
        {TestData("general_cutouts.in"), {"general_cutouts.rep", "KVRUNQ12.TMP"}},
        {Room("year-medium.in"),
         {"year-medium1.plt", "year-medium2.plt", "year-medium4.plt", "KVRUNQ12.TMP"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model);
        const std::vector<std::string> want = RunWithBudget(c.model, c.files, 0, 3);
        for (size_t budget : {size_t{1}, size_t{2} << 20}) {
            SCOPED_TRACE(budget);
            const std::vector<std::string> got = RunWithBudget(c.model, c.files, budget, 3);
            for (size_t k = 0; k < c.files.size(); ++k) {
                EXPECT_FALSE(want[k].empty()) << c.files[k];
                EXPECT_TRUE(got[k] == want[k]) << c.files[k] << " differs";
            }
        }
    }
}

TEST(MemoryBudget, SweepsOfHeldAndReadBackReceiversAgreeAndTheScreenSaysSo) {
    TestDir dir("budget_", TestDir::kEnter);
    std::string bytes;
    ASSERT_TRUE(ReadFileBytes(TestData("rect_lum.in"), bytes));
    dir.Write("rect_lum.in", bytes);
    ASSERT_TRUE(ReadFileBytes(Room("downlight.ies"), bytes));
    dir.Write("downlight.ies", bytes);
    char* buf = nullptr;
    size_t len = 0;
    std::FILE* f = open_memstream(&buf, &len);
    ASSERT_NE(f, nullptr);
    std::vector<float> want;
    size_t total = 0;
    // Everything held, nothing held, and about half of the receivers held.
    for (int kind : {0, 1, 2}) {
        SCOPED_TRACE(kind);
        auto m = std::make_unique<ModelState>();
        RunContext run;
        run.input_name = "rect_lum.in";
        run.screen.SetAnsi(false);
        INITCONST(*m, run);
        READIN(*m, run);
        GEOMETRY(*m, run);
        PrepareDirectPairs(*m, run);
        PrepareWorkFactors(*m, run);
        const size_t held = DaylightCacheBytes(*run.DAYLIGHT_CACHE);
        run.screen.SetAnsi(true);
        run.screen.SetOutput(f);
        SetMemoryBudget(kind == 0 ? 0 : kind == 1 ? 1 : held + total / 2);
        PrepareFormFactors(*m, run);
        SetMemoryBudget(0);
        std::fflush(f);
        const std::string text(buf, len);
        const FormFactorCache& ff = *run.FORM_FACTORS;
        if (kind == 0) {
            EXPECT_EQ(text, "");
            EXPECT_EQ(ff.bytes_streamed, 0u);
            total = ff.bytes_in_memory;
        } else {
            EXPECT_EQ(ff.bytes_in_memory + ff.bytes_streamed, total);
            EXPECT_GT(ff.bytes_streamed, 0u);
            EXPECT_EQ(ff.bytes_in_memory > 0, kind == 2);
            EXPECT_NE(text.find("\x1b[22;"), std::string::npos) << text;
            EXPECT_NE(text.find("MB READ FROM KVRUNQ12.TMP"), std::string::npos) << text;
        }
        int32_t seed = 99;
        for (int s = 1; s <= m->N_ROOM_SURF; ++s)
            for (int n = 1; n <= m->N_NODES(s); ++n) m->DAY_NODE(s, n) = 50.0f * RANDOM(seed);
        run.screen.SetAnsi(false);
        REFLECTCOMP(*m, run);
        std::vector<float> got;
        for (int s = 1; s <= m->N_INDOOR; ++s)
            for (int n = 1; n <= m->N_NODES(s); ++n) got.push_back(m->DAY_TOTAL(s, n));
        if (kind == 0)
            want = got;
        else
            EXPECT_TRUE(got == want);
    }
    std::fclose(f);
    std::free(buf);
}

TEST(MemoryBudget, TheEnvironmentSetsItInMegabytes) {
    const char* old = std::getenv("KELVO_MEMORY");
    const std::string saved = old ? old : "";
    setenv("KELVO_MEMORY", "12", 1);
    EXPECT_EQ(MemoryBudget(), size_t{12} << 20);
    SetMemoryBudget(5);
    EXPECT_EQ(MemoryBudget(), 5u);
    SetMemoryBudget(0);
    setenv("KELVO_MEMORY", "none", 1);
    EXPECT_GT(MemoryBudget(), size_t{12} << 20);  // half the machine's memory
    if (old)
        setenv("KELVO_MEMORY", saved.c_str(), 1);
    else
        unsetenv("KELVO_MEMORY");
}

}  // namespace
}  // namespace mv::kelvo
