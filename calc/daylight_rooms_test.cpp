// Whole daylight runs: the plot file against golden files, the ray-traced
// rooms, analytic cases, and the same numbers whatever the thread count.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>

#include "calc/model_run_test_util.h"
#include "calc/parallel.h"
#include "common/paths.h"
#include "common/textfile.h"

namespace mv::kelvo {
namespace {

using testing::ExpectGolden;
using testing::ModelRunDir;
using testing::Room;
using testing::TestData;

// The value blocks of a plot file: label line ("daylight:") -> the values
// that follow it, one list per occurrence.
std::multimap<std::string, std::vector<double>> PlotBlocks(const std::string& text) {
    std::multimap<std::string, std::vector<double>> out;
    std::vector<std::string> lines = SplitLines(text);
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string& l = lines[i];
        if (l.empty() || l.back() != ':') continue;
        std::vector<double> v;
        for (size_t j = i + 1; j < lines.size(); ++j) {
            const std::string& n = lines[j];
            if (n.find_first_of("abcdefghijklmnopqrstuvwxyz") != std::string::npos) break;
            std::istringstream in(n);
            double x;
            while (in >> x) v.push_back(x);
        }
        out.emplace(l, v);
    }
    return out;
}

// The work-plane block of a plot file; a failure naming the file when it has none.
std::vector<double> DaylightBlock(const std::string& text, const std::string& file) {
    const auto blocks = PlotBlocks(text);
    const auto it = blocks.find("daylight:");
    if (it == blocks.end()) {
        ADD_FAILURE() << "no daylight block in " << file;
        return {};
    }
    return it->second;
}

// First value after "label" on the line that starts with it.
std::vector<double> LineValues(const std::string& text, const std::string& label) {
    for (const std::string& l : SplitLines(text)) {
        if (l.rfind(label, 0) != 0) continue;
        std::istringstream in(l.substr(label.size()));
        std::vector<double> v;
        double x;
        while (in >> x) v.push_back(x);
        return v;
    }
    return {};
}

std::vector<double> ReadLux(const std::string& path) {
    std::string text;
    EXPECT_TRUE(ReadFileBytes(path, text)) << path;
    std::istringstream in(text);
    std::vector<double> v;
    double x;
    while (in >> x) v.push_back(x);
    return v;
}

std::string RunModel(const std::string& name, const std::string& model_path,
                     const std::string& plot, std::vector<std::string> extra = {}) {
    extra.push_back(model_path);
    ModelRunDir run(name, extra);
    EXPECT_EQ(run.Run(BaseName(model_path)), 0) << name;
    return run.Read(plot);
}

TEST(DaylightRooms, PlotFilesOfEachSkyModelMatchTheirGoldenFiles) {
    // Overcast (weather mode 3), uniform sky through a skylight (weather
    // mode 1), clear sky without sun with an obstruction, and a clear sky
    // with sun over a year loop with night steps, an overhang, a diffusing
    // window and a facing obstruction (weather mode 2); a general model with
    // a sheer curtain, fins and an outside enclosure of its own.
    for (const char* name : {"plot_sky1", "plot_sky3", "plot_sky4", "plot_year", "plot_general"}) {
        SCOPED_TRACE(name);
        const std::string in = std::string(name) + ".in", plt = std::string(name) + ".plt";
        ModelRunDir run(name, {TestData(in)});
        ASSERT_EQ(run.Run(in), 0);
        ExpectGolden(run, plt, plt);
        const std::string text = run.Read(plt);
        EXPECT_EQ(text.find('*'), std::string::npos);
        EXPECT_EQ(text.find("nan"), std::string::npos);
    }
}

TEST(DaylightRooms, NumbersDoNotDependOnTheThreadCount) {
    // Plot files, the report of a year loop with night steps and luminaires,
    // and the scratch file, with 1, 3 and 8 threads.
    struct Case {
        std::string model;
        std::vector<std::string> files;
    };
    const std::vector<Case> cases = {
        {TestData("plot_year.in"), {"plot_year.plt"}},
        {TestData("plot_general.in"), {"plot_general.plt"}},
        {TestData("rect_lum.in"), {"rect_lum.rep", "rect_lum.plt"}},
        {Room("year-medium.in"), {"year-medium1.plt", "year-medium2.plt", "year-medium4.plt"}},
    };
    for (const Case& c : cases) {
        const std::string in = BaseName(c.model);
        SCOPED_TRACE(in);
        std::vector<std::string> first;
        for (int threads : {1, 3, 8}) {
            ModelRunDir run(StripExtension(in) + "-threads" + std::to_string(threads),
                            {c.model, Room("downlight.ies")});
            SetThreadCount(threads);
            EXPECT_EQ(run.Run(in), 0);
            SetThreadCount(0);
            std::vector<std::string> files;
            for (const std::string& f : c.files) files.push_back(run.Read(f));
            files.push_back(run.Read("KVRUNQ12.TMP"));
            for (const std::string& f : files) EXPECT_FALSE(f.empty());
            if (first.empty()) {
                first = files;
                continue;
            }
            for (size_t k = 0; k < files.size(); ++k)
                EXPECT_TRUE(files[k] == first[k])
                    << (k < c.files.size() ? c.files[k] : "KVRUNQ12.TMP") << " differs with "
                    << threads << " threads";
        }
    }
}

// The work-plane daylight of the plot file (kilolux) against the ray tracer
// (lux) for every room with a .lux file and no luminaire group: the mean
// within 2 % and the root mean square of the relative differences of the
// nodes within 4 % (the method reaches +0.1 to +0.8 % and 0.4 to 3.3 %), so a
// regression of a few percent fails.
TEST(DaylightRooms, WorkPlaneDaylightAgreesWithTheRayTracedRooms) {
    std::vector<std::string> names, photometric;
    ASSERT_TRUE(IsDirectory(MV_ROOMS_DIR)) << "missing test data: " << MV_ROOMS_DIR;
    for (const auto& entry : std::filesystem::directory_iterator(MV_ROOMS_DIR)) {
        const std::string file = entry.path().filename().string();
        if (Extension(file) == ".lux" && IsRegularFile(Room(StripExtension(file) + ".in")))
            names.push_back(StripExtension(file));
        if (Extension(file) == ".ies") photometric.push_back(Room(file));
    }
    std::sort(names.begin(), names.end());
    int daylight_rooms = 0;
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        std::vector<std::string> model;
        ASSERT_TRUE(ReadTextLines(Room(name + ".in"), model));
        ASSERT_GE(model.size(), 4u);
        std::string plot = model[3];
        while (!plot.empty() && plot.back() == ' ') plot.pop_back();
        const std::string text = RunModel("room-" + name, Room(name + ".in"), plot, photometric);
        const std::vector<double> counts = LineValues(text, "parameter=");
        ASSERT_EQ(counts.size(), 4u);
        if (counts[2] > 0) continue;  // electric light: not a daylight room
        ++daylight_rooms;
        auto blocks = PlotBlocks(text);
        ASSERT_EQ(blocks.count("daylight:"), 1u);
        const std::vector<double> got = blocks.find("daylight:")->second;
        const std::vector<double> want = ReadLux(Room(name + ".lux"));
        ASSERT_EQ(got.size(), want.size());
        double sum_got = 0, sum_want = 0, sq = 0;
        for (size_t i = 0; i < got.size(); ++i) {
            sum_got += got[i] * 1000.0;
            sum_want += want[i];
            const double rel = got[i] * 1000.0 / want[i] - 1.0;
            sq += rel * rel;
        }
        const double mean_dev = sum_got / sum_want - 1.0;
        const double rms = std::sqrt(sq / static_cast<double>(got.size()));
        EXPECT_LT(std::fabs(mean_dev), 0.02) << "mean " << mean_dev;
        EXPECT_LT(rms, 0.04) << "rms " << rms;
    }
    EXPECT_GE(daylight_rooms, 8);
}

TEST(DaylightRooms, TurnedRoomEqualsTheUnturnedOne) {
    const std::string a = RunModel("turn0", Room("clear-sky.in"), "clear-sky.plt");
    const std::string b = RunModel("turn30", Room("clear-sky-turned.in"), "clear-sky-turned.plt");
    const std::vector<double> da = DaylightBlock(a, "clear-sky.plt");
    const std::vector<double> db = DaylightBlock(b, "clear-sky-turned.plt");
    ASSERT_FALSE(da.empty());
    ASSERT_EQ(da.size(), db.size());
    for (size_t i = 0; i < da.size(); ++i) EXPECT_NEAR(da[i], db[i], 2e-4) << i;
    EXPECT_EQ(LineValues(a, "exterior="), LineValues(b, "exterior="));
}

// Configuration factor of the rectangle x = 0, y0..y1, z0..z1 (normal -x)
// seen from point P on a horizontal plane facing up, by fine midpoint sums.
double ConfigurationFactor(double px, double py, double pz, double y0, double y1, double z0,
                           double z1) {
    const int n = 400;
    const double dy = (y1 - y0) / n, dz = (z1 - z0) / n;
    double sum = 0;
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            const double y = y0 + (i + 0.5) * dy, z = z0 + (j + 0.5) * dz;
            const double Dx = -px, Dy = y - py, Dz = z - pz;
            const double r2 = Dx * Dx + Dy * Dy + Dz * Dz;
            sum += (Dz * Dx) / (r2 * r2) * dy * dz;
        }
    return sum / M_PI;
}

TEST(DaylightRooms, UnglazedOpeningInABlackRoomGivesItsConfigurationFactor) {
    // 5 x 5 x 2.7 room, black walls, an opening 2 x 1.5 (sill 0.85) in the
    // front wall under a uniform sky with a black ground: the work plane at
    // 0.8 sees only the sky through the opening.
    const std::string model =
        "[QXA_VERSION_2.0]\r\nblack\r\n1 0 3 4 0 1 0 3 400 0.25\r\nblack.plt\r\n5 5 2.7\r\n0 0\r\n"
        "1 1 0\r\n2 1.5 0 1.6 16 12 0\r\n1 1 1 0 0\r\n20 11 0\r\n20 11 0\r\n20 11 0\r\n"
        "20 11 0\r\n20 20 0\r\n20 20 0\r\n9 9 0.8\r\n-1\r\n2.7 5 0 0\r\n40 0 400 3 0\r\n";
    ModelRunDir run("black-room");
    run.Write("black.in", model);
    ASSERT_EQ(run.Run("black.in"), 0);
    const std::string text = run.Read("black.plt");
    const std::vector<double> day = DaylightBlock(text, "black.plt");
    const std::vector<double> ext = LineValues(text, "exterior=");
    ASSERT_EQ(day.size(), 81u);
    ASSERT_EQ(ext.size(), 2u);
    // Work-plane nodes: rows from the window wall (x = 0) inwards, columns
    // from y = 2.5 down to y = -2.5.
    double worst = 0, sum = 0, sum_cf = 0;
    for (int i = 1; i <= 9; ++i)
        for (int j = 1; j <= 9; ++j) {
            const double t = (9 + 0.5 - i) / 9.0;
            const double px = -5.0 + t * 5.0, py = 2.5 - 5.0 * (j - 0.5) / 9.0;
            const double cf = ConfigurationFactor(px, py, 0.8, -1.0, 1.0, 0.85, 2.35);
            const double df = day[static_cast<size_t>((i - 1) * 9 + (j - 1))] / ext[1];
            worst = std::max(worst, std::fabs(df / cf - 1.0));
            sum += df;
            sum_cf += cf;
        }
    EXPECT_LT(std::fabs(sum / sum_cf - 1.0), 0.01);
    EXPECT_LT(worst, 0.02);
}

}  // namespace
}  // namespace mv::kelvo
