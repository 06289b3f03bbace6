// Whole runs of kelvoqxa: the report, the Radiance export and the electric
// light against golden files and the ray-traced rooms.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>

#include "calc/model_run_test_util.h"
#include "common/textfile.h"

namespace mv::kelvo {
namespace {

using testing::ExpectGolden;
using testing::ModelRunDir;
using testing::Room;
using testing::TestData;

// Two tokens of a line agree when they are equal or are numbers that differ
// only by rounding in their last printed digits (the layout stays exact).
bool SameToken(const std::string& got, const std::string& want) {
    if (got == want) return true;
    char* end_a = nullptr;
    char* end_b = nullptr;
    const double a = std::strtod(got.c_str(), &end_a);
    const double b = std::strtod(want.c_str(), &end_b);
    if (*end_a != '\0' || *end_b != '\0' || end_a == got.c_str() || end_b == want.c_str())
        return false;
    // One unit of the last printed digit of the golden value.
    const size_t e = want.find_first_of("eE");
    const size_t dot = want.find('.');
    const size_t mantissa_end = e == std::string::npos ? want.size() : e;
    double unit = 1.0;
    if (dot != std::string::npos && dot < mantissa_end)
        unit = std::pow(10.0, -static_cast<double>(mantissa_end - dot - 1));
    if (e != std::string::npos) unit *= std::pow(10.0, std::atof(want.c_str() + e + 1));
    return std::fabs(a - b) <= 2.0 * unit + 1e-5 * std::max(std::fabs(a), std::fabs(b));
}

// Lines agree token by token (numbers to rounding) with the same length.
bool SameLine(const std::string& got, const std::string& want) {
    if (got == want) return true;
    if (got.size() != want.size()) return false;
    std::istringstream ga(got), wa(want);
    std::string x, y;
    while (true) {
        const bool more_a = static_cast<bool>(ga >> x), more_b = static_cast<bool>(wa >> y);
        if (more_a != more_b) return false;
        if (!more_a) return true;
        if (!SameToken(x, y)) return false;
    }
}

TEST(ReportGolden, RectangularRoomWithLuminaireGroupFullAndShortReport) {
    for (const char* name : {"rect_lum", "rect_lum_short"}) {
        SCOPED_TRACE(name);
        ModelRunDir run(name, {TestData(std::string(name) + ".in"), Room("downlight.ies")});
        ASSERT_EQ(run.Run(std::string(name) + ".in"), 0);
        ExpectGolden(run, std::string(name) + ".rep", std::string(name) + ".rep", SameLine);
    }
}

TEST(ReportGolden, GeneralModelReportAndRadianceExportWithTwoCutouts) {
    ModelRunDir run("general_cutouts", {TestData("general_cutouts.in"), Room("downlight.ies")});
    ASSERT_EQ(run.Run("general_cutouts.in"), 0);
    ExpectGolden(run, "general_cutouts.rep", "general_cutouts.rep", SameLine);
    ExpectGolden(run, "general_cutouts.rad", "general_cutouts.rad", SameLine);
    for (int n = 1; n <= 8; ++n) {
        const std::string f = "room" + std::to_string(n) + ".LUM";
        ExpectGolden(run, "lumdata/" + f, f, SameLine);
    }
    // The wall with two windows: 16 vertices, the holes traced in reverse.
    const std::string scene = run.Read("general_cutouts.rad");
    EXPECT_NE(scene.find("val8 polygon surface8\r\n0\r\n0\r\n 48\r\n"), std::string::npos);
}

// Work-plane electric illuminances (lux) from the plot file's
// "electric_light:" block.
std::vector<double> ElectricLight(const std::string& plot, size_t n) {
    std::vector<double> v;
    std::vector<std::string> lines = SplitLines(plot);
    size_t i = 0;
    while (i < lines.size() && lines[i] != "electric_light:") ++i;
    for (++i; i < lines.size() && v.size() < n; ++i) {
        std::istringstream in(lines[i]);
        double x;
        while (in >> x) v.push_back(x * 1000.0);
    }
    return v;
}

TEST(ElectricAccuracy, RoomsAgainstRayTracedWorkPlane) {
    for (const char* name : {"electric", "electric-black"}) {
        SCOPED_TRACE(name);
        const std::string model = std::string(name) + ".in";
        ModelRunDir run(name, {Room(model), Room("downlight.ies")});
        ASSERT_EQ(run.Run(model), 0);
        std::string lux;
        ASSERT_TRUE(ReadFileBytes(Room(std::string(name) + ".lux"), lux));
        std::vector<double> ref;
        std::istringstream in(lux);
        for (double x; in >> x;) ref.push_back(x);
        const std::vector<double> got =
            ElectricLight(run.Read(std::string(name) + ".plt"), ref.size());
        ASSERT_EQ(got.size(), ref.size());
        double sum_ref = 0, sum_got = 0, sq = 0;
        for (size_t k = 0; k < ref.size(); ++k) {
            sum_ref += ref[k];
            sum_got += got[k];
        }
        const double mean = sum_ref / ref.size();
        for (size_t k = 0; k < ref.size(); ++k) sq += (got[k] - ref[k]) * (got[k] - ref[k]);
        // The method reaches 0.2 % on the mean and on the spread.
        EXPECT_LT(std::fabs(sum_got / sum_ref - 1.0), 0.02);
        EXPECT_LT(std::sqrt(sq / ref.size()) / mean, 0.04);
    }
}

// The model file with report flag 1 and a report line.
std::string WithReport(std::string model) {
    const std::string control = "1 0 3 8 0 1 0 3 400 0.25\r\n";
    const size_t p = model.find(control);
    if (p == std::string::npos) return model;
    model.replace(p, control.size(), "1 0 3 8 1 1 0 3 400 0.25\r\nroom.rep\r\n");
    return model;
}

TEST(ElectricAccuracy, BlackRoomReflectsNoElectricLight) {
    std::string model;
    ASSERT_TRUE(ReadFileBytes(Room("electric-black.in"), model));
    for (const char* name : {"electric-black", "electric"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(ReadFileBytes(Room(std::string(name) + ".in"), model));
        ModelRunDir run(std::string(name) + "-report", {Room("downlight.ies")});
        run.Write("room.in", WithReport(model));
        ASSERT_EQ(run.Run("room.in"), 0);
        const std::vector<std::string> lines = SplitLines(run.Read("room.rep"));
        int rows = 0;
        double largest = 0;
        for (const std::string& l : lines) {
            if (l.rfind("    E-R", 0) != 0) continue;
            ++rows;
            std::istringstream in(l.substr(7));
            for (double x; in >> x;) largest = std::max(largest, std::fabs(x));
        }
        EXPECT_EQ(rows, 12);  // 81 nodes in blocks of seven
        if (std::string(name) == "electric-black")
            EXPECT_EQ(largest, 0.0);
        else
            EXPECT_GT(largest, 50.0);
    }
}

// The electric room with its photometric file replaced.
// `out` receives the plot file, `error` (when given) the error file.
int RunWithPhotometricFile(const std::string& tag, const std::string* ies, std::string& out,
                           std::string* error = nullptr) {
    ModelRunDir run("ies-" + tag, {Room("electric.in")});
    if (ies) run.Write("downlight.ies", *ies);
    const int status = run.Run("electric.in");
    out = run.Read("electric.plt");
    if (error) *error = run.Read("KVRUNQ12.ERR");
    return status;
}

TEST(ElectricAccuracy, BadPhotometricFilesEndTheRun) {
    std::string plot;
    EXPECT_EQ(RunWithPhotometricFile("missing", nullptr, plot), 2);
    // Refusals of the photometric file leave their message in the error file.
    std::string error;
    const std::string too_many = "t\nTILT=NONE\n1 1 1 32767 32767 1 2 0 0 0\n1 1 30\n";
    EXPECT_EQ(RunWithPhotometricFile("angles", &too_many, plot, &error), 255);
    EXPECT_EQ(error, "\r\n  Too many angles in photometric file downlight.ies\r\n");
    const std::string type_b = "t\nTILT=NONE\n1 1 1 2 1 2 2 0 0 0\n1 1 30\n0 90\n0\n10 5\n";
    EXPECT_EQ(RunWithPhotometricFile("type-b", &type_b, plot, &error), 255);
    EXPECT_EQ(error,
              "\r\n  Photometric type B (only type C is read) in photometric file "
              "downlight.ies\r\n");
    const std::string short_file = "t\nTILT=NONE\n1 1 1 3 1 1 2 0 0 0\n1 1 30\n0 45 90\n0\n1000\n";
    EXPECT_EQ(RunWithPhotometricFile("short", &short_file, plot), 255);
    // Upper-case name on disk: found without case.
    ModelRunDir run("ies-case", {Room("electric.in")});
    run.Copy(Room("downlight.ies"), "DOWNLIGHT.IES");
    EXPECT_EQ(run.Run("electric.in"), 0);
}

// The general model with one text replaced.
std::string Mutated(const std::string& from, const std::string& to) {
    std::string model;
    ReadFileBytes(TestData("general_cutouts.in"), model);
    const size_t p = model.find(from);
    if (p != std::string::npos) model.replace(p, from.size(), to);
    return model;
}

TEST(ElectricInput, LuminaireGroupsAreValidated) {
    struct Case {
        const char* what;
        std::string from, to, message;
    } cases[] = {
        {"more than 400 point sources", "\r\n1 0 0 90 90 90 0 1 1\r\n",
         "\r\n1 0.5 0.5 90 90 90 0 21 20\r\n",
         "\r\n  Number of Point Sources Exceeds Maximum for Group  1\r\n"},
        {"no luminaire along a group side", "\r\n1 2 2.5 2.8 2 2 2 2 1\r\n",
         "\r\n1 2 2.5 2.8 2 2 0 2 1\r\n", "\r\n  Illegal Grid for Luminaire Group  1\r\n"},
        {"eleven groups", "\r\n2 0 0 5 1 1 1 0\r\n", "\r\n2 0 0 5 1 1 11 0\r\n",
         "\r\n  Number of Luminaire Groups Exceeds Maximum\r\n"},
        {"32767 x 32767 luminaires", "\r\n1 2 2.5 2.8 2 2 2 2 1\r\n",
         "\r\n1 2 2.5 2.8 2 2 32767 32767 1\r\n",
         "\r\n  Number of Luminaires Exceeds Maximum for Group  1\r\n"},
        {"group 1e20 away", "\r\n1 2 2.5 2.8 2 2 2 2 1\r\n", "\r\n1 2 1e20 2.8 2 2 2 2 1\r\n",
         "\r\n  Illegal Size of Luminaire Group  1\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ModelRunDir run("lum-input", {Room("downlight.ies")});
        const std::string model = Mutated(c.from, c.to);
        ASSERT_NE(model.find(c.to), std::string::npos);
        run.Write("model.in", model);
        EXPECT_EQ(run.Run("model.in"), 255);
        EXPECT_EQ(run.Read("KVRUNQ12.ERR"), c.message);
    }
    // The rectangular room's group has the same limits.
    std::string rect;
    ASSERT_TRUE(ReadFileBytes(Room("electric.in"), rect));
    const std::string group = "\r\n2.5 0 0.3 2.5 2.5 2 2 1 0 0 1 1\r\n";
    const Case rect_cases[] = {
        {"more than 400 point sources", group, "\r\n2.5 0 0.3 2.5 2.5 2 2 1 1 1 21 20\r\n",
         "\r\n  Number of Point Sources Exceeds Maximum for Group  1\r\n"},
        {"32767 x 32767 luminaires", group, "\r\n2.5 0 0.3 2.5 2.5 32767 32767 1 0 0 1 1\r\n",
         "\r\n  Number of Luminaires Exceeds Maximum for Group  1\r\n"},
        {"group 5 km long", group, "\r\n2.5 0 0.3 5000 2.5 2 2 1 0 0 1 1\r\n",
         "\r\n  Illegal Size of Luminaire Group  1\r\n"},
    };
    for (const Case& c : rect_cases) {
        SCOPED_TRACE(std::string("rectangular room: ") + c.what);
        ModelRunDir run("lum-input-rect", {Room("downlight.ies")});
        std::string model = rect;
        ASSERT_NE(model.find(c.from), std::string::npos);
        model.replace(model.find(c.from), c.from.size(), c.to);
        run.Write("model.in", model);
        EXPECT_EQ(run.Run("model.in"), 255);
        EXPECT_EQ(run.Read("KVRUNQ12.ERR"), c.message);
    }
    // One point source along a zero luminaire side, whatever count is given.
    ModelRunDir run("lum-input-ok", {Room("downlight.ies")});
    run.Write("model.in",
              Mutated("\r\n1 0 0 90 90 90 0 1 1\r\n", "\r\n1 0 0 90 90 90 0 30 30\r\n"));
    EXPECT_EQ(run.Run("model.in"), 0);
    EXPECT_NE(run.Read("general_cutouts.rep").find("LUMINAIRE XY GRID =  1  BY  1"),
              std::string::npos);
}

TEST(ReportEcho, GeneralModelWithASurrounding) {
    // One outside enclosure of one building face that the windows look at.
    std::string model = Mutated("\r\n2 0 0 5 1 1 1 0\r\n", "\r\n2 0 0 5 1 1 1 1\r\n");
    const std::string window = "\r\n0 1 0.9 0.01 0\r\n";
    for (size_t p = model.find(window); p != std::string::npos; p = model.find(window, p + 1))
        model.replace(p, window.size(), "\r\n1 1 0.9 0.01 0\r\n");
    const std::string ies = "\r\ndownlight.ies\r\n";
    model.replace(model.find(ies), ies.size(),
                  ies + "1\r\n1 10 -10 0 20 0 20 10 90 180 0 0 0.3\r\n-1\r\n" +
                      "0\r\n0\r\n-1\r\n-1\r\n-1\r\n-1\r\n-1\r\n-1\r\n-1\r\n");
    ModelRunDir run("echo-surrounding", {Room("downlight.ies")});
    run.Write("model.in", model);
    ASSERT_EQ(run.Run("model.in"), 0) << run.Read("KVRUNQ12.ERR");
    const std::string rep = run.Read("general_cutouts.rep");
    EXPECT_NE(rep.find("          WINDOW SURROUNDING NO.=  1  MAINT.FACTOR =1.00\r\n"),
              std::string::npos);
    EXPECT_NE(rep.find("     SURROUNDING NO.  1\r\n     ******************\r\n\r\n"
                       "          NUMBER OF OPAQUE WALLS   1\r\n\r\n     SURFACE  1\r\n"),
              std::string::npos);
    EXPECT_NE(rep.find("          X0 = 10.00  Y0 =-10.00  Z0 =  0.00\r\n"), std::string::npos);
    EXPECT_NE(rep.find("LIGHT EXCHANGE FACTORS FROM SURFACE I TO SURFACE J IN SURROUNDING NO. 1"),
              std::string::npos);
    EXPECT_NE(rep.find("\r\n       J       1       2\r\n    I\r\n    1       0.0000"),
              std::string::npos);
}

TEST(ReportEcho, RectangularRoomWithoutWindows) {
    std::string model;
    ASSERT_TRUE(ReadFileBytes(Room("electric.in"), model));
    ModelRunDir run("echo-no-windows", {Room("downlight.ies")});
    run.Write("room.in", WithReport(model));
    ASSERT_EQ(run.Run("room.in"), 0);
    const std::string rep = run.Read("room.rep");
    EXPECT_NE(rep.find("          ROOM HAS 0 WINDOW(S) IN THE FRONT WALL\r\n"), std::string::npos);
    EXPECT_NE(rep.find("     ELECTRIC LUMINAIRE GROUP NUMBER  1\r\n"), std::string::npos);
    EXPECT_NE(rep.find("          GROUP ORIGIN  X0 =  2.50  Y0 =  0.00  Z0 =  0.30\r\n"),
              std::string::npos);
    EXPECT_EQ(rep.find("SUBJECT BUILDING"), std::string::npos);
    EXPECT_EQ(rep.find("SKY LUMINANCE"), std::string::npos);
    EXPECT_EQ(rep.find("ILLUMINANCE ON A HORIZONTAL SURFACE"), std::string::npos);
    // Without windows the short report still has the surface nodes.
    EXPECT_NE(rep.find("* DATA FOR SURFACE NODES"), std::string::npos);
}

TEST(ReportGolden, UnwritableReportEndsTheRun) {
    std::string model;
    ASSERT_TRUE(ReadFileBytes(TestData("rect_lum.in"), model));
    const std::string name = "\r\nrect_lum.rep\r\n";
    model.replace(model.find(name), name.size(), "\r\n/nonexistent-dir/rect_lum.rep\r\n");
    ModelRunDir run("report-unwritable", {Room("downlight.ies")});
    run.Write("model.in", model);
    EXPECT_EQ(run.Run("model.in"), 2);
}

}  // namespace
}  // namespace mv::kelvo
