// The plot files of every test room and sky model against the reference plot
// files in testdata/reference_plots, made by the step-by-step sweeps before
// the work surfaces were computed through one linear map: a value may differ
// by one unit in its last printed digit, in at most 1 % of a file's values;
// a run that keeps the sweeps (luminaire groups) writes the same bytes.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "calc/calc_main.h"
#include "calc/geometry.h"
#include "calc/model_run_test_util.h"
#include "calc/modules.h"
#include "calc/parallel.h"
#include "calc/readin.h"
#include "calc/timeloop.h"
#include "calc/work_surface_map.h"
#include "common/paths.h"
#include "common/textfile.h"

namespace mv::kelvo {
namespace {

using testing::ModelRunDir;
using testing::Room;
using testing::TestData;

struct PlotDifference {
    size_t values = 0;      // numbers compared
    size_t off_by_one = 0;  // numbers one unit of their last digit apart
    std::string fault;      // the first difference beyond that, or in the text
};

// Decimals of a printed number (0 for an integer).
int Decimals(const std::string& token) {
    const size_t dot = token.find('.');
    return dot == std::string::npos ? 0 : static_cast<int>(token.size() - dot - 1);
}

bool IsNumber(const std::string& token) {
    char* end = nullptr;
    std::strtod(token.c_str(), &end);
    return end != token.c_str() && *end == '\0';
}

PlotDifference ComparePlots(const std::string& got, const std::string& want) {
    PlotDifference d;
    const std::vector<std::string> a = SplitLines(got), b = SplitLines(want);
    if (a.size() != b.size()) {
        d.fault = "line count " + std::to_string(a.size()) + " for " + std::to_string(b.size());
        return d;
    }
    for (size_t i = 0; i < a.size() && d.fault.empty(); ++i) {
        std::istringstream sa(a[i]), sb(b[i]);
        std::vector<std::string> ta, tb;
        for (std::string t; sa >> t;) ta.push_back(t);
        for (std::string t; sb >> t;) tb.push_back(t);
        const std::string where =
            "line " + std::to_string(i + 1) + ": \"" + a[i] + "\" for \"" + b[i] + "\"";
        if (ta.size() != tb.size() || a[i].size() != b[i].size()) {
            d.fault = where;
            break;
        }
        for (size_t k = 0; k < ta.size(); ++k) {
            if (!IsNumber(tb[k])) {
                if (ta[k] != tb[k]) d.fault = where;
                continue;
            }
            ++d.values;
            if (ta[k] == tb[k]) continue;
            const double unit = std::pow(10.0, -Decimals(tb[k]));
            const double diff = std::fabs(std::strtod(ta[k].c_str(), nullptr) -
                                          std::strtod(tb[k].c_str(), nullptr));
            if (!IsNumber(ta[k]) || Decimals(ta[k]) != Decimals(tb[k]) || diff > 1.5 * unit) {
                d.fault = where;
                break;
            }
            ++d.off_by_one;
        }
    }
    return d;
}

// The plot files a model writes: one, or the three of an energy-link run.
std::vector<std::string> PlotNames(const std::string& name) {
    if (IsRegularFile(TestData("reference_plots/" + name + ".plt"))) return {name + ".plt"};
    return {name + "1.plt", name + "2.plt", name + "4.plt"};
}

TEST(ReferencePlots, EveryRoomAndSkyModelStaysWithinOneUnitOfTheReference) {
    struct Model {
        std::string path;
        bool exact;  // luminaire groups: the sweeps, byte for byte
    };
    std::vector<Model> models;
    for (const char* n :
         {"clear-sky", "clear-sky-turned", "deep-two-windows", "facing-building", "overhang",
          "side-lit", "skylight", "unglazed", "year-medium", "year-fine"})
        models.push_back({Room(std::string(n) + ".in"), false});
    for (const char* n : {"electric", "electric-black"})
        models.push_back({Room(std::string(n) + ".in"), true});
    for (const char* n : {"plot_sky1", "plot_sky3", "plot_sky4", "plot_year", "plot_general"})
        models.push_back({TestData(std::string(n) + ".in"), false});
    size_t files = 0;
    for (const Model& model : models) {
        const std::string name = StripExtension(BaseName(model.path));
        SCOPED_TRACE(name);
        ModelRunDir run("reference-" + name, {model.path, Room("downlight.ies")});
        ASSERT_EQ(run.Run(BaseName(model.path)), 0);
        for (const std::string& plt : PlotNames(name)) {
            SCOPED_TRACE(plt);
            std::string want;
            ASSERT_TRUE(ReadFileBytes(TestData("reference_plots/" + plt), want));
            const std::string got = run.Read(plt);
            ++files;
            if (model.exact) {
                EXPECT_TRUE(got == want) << "differs from the reference";
                continue;
            }
            const PlotDifference d = ComparePlots(got, want);
            EXPECT_EQ(d.fault, "");
            EXPECT_GT(d.values, 0u);
            EXPECT_LE(static_cast<double>(d.off_by_one), 0.01 * static_cast<double>(d.values))
                << d.off_by_one << " of " << d.values << " values one unit off";
        }
    }
    EXPECT_EQ(files, 21u);
}

TEST(ReferencePlots, SmallModelsThroughTheComposedMapStayWithinOneUnitToo) {
    // Too few steps to choose the map by themselves: it is made beforehand.
    // Overhangs, a diffusing window, a facing obstruction with sunlit
    // patches and night steps; a sheer curtain, fins, an interior window and
    // an outside enclosure of its own.
    for (const char* name : {"plot_year", "plot_general"}) {
        SCOPED_TRACE(name);
        const std::string in = std::string(name) + ".in";
        ModelRunDir dir(std::string("composed-") + name, {TestData(in)});
        ChangeDir here(dir.dir());
        auto m = std::make_unique<ModelState>();
        RunContext run;
        run.input_name = in;
        run.QUIET = 1;
        run.screen.SetAnsi(false);
        INITCONST(*m, run);
        READIN(*m, run);
        GEOMETRY(*m, run);
        PrepareDirectPairs(*m, run);
        PrepareFormFactors(*m, run);
        PrepareWorkFactors(*m, run);
        PrepareWorkSurfaceMap(*m, run, 1u << 30);
        ASSERT_NE(WorkSurfaceMapInUse(*m, run), nullptr);
        ASSERT_NE(ComposedDirectInUse(*m, run), nullptr);
        TIMELOOP(*m, run);
        run.PLOT.Close();
        std::string want;
        ASSERT_TRUE(ReadFileBytes(TestData(std::string("reference_plots/") + name + ".plt"), want));
        const std::string got = dir.Read(std::string(name) + ".plt");
        const PlotDifference d = ComparePlots(got, want);
        EXPECT_EQ(d.fault, "");
        EXPECT_GT(d.values, 0u);
        EXPECT_LE(static_cast<double>(d.off_by_one), 0.01 * static_cast<double>(d.values))
            << d.off_by_one << " of " << d.values << " values one unit off";
    }
}

}  // namespace
}  // namespace mv::kelvo
