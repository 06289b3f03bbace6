#include "calc/calc_main.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>

#include "calc/model_state.h"
#include "calc/readin.h"
#include "calc/screen.h"
#include "common/paths.h"
#include "common/test_dir.h"
#include "common/textfile.h"

namespace mv::kelvo {
namespace {

std::string Room(const std::string& name) {
    std::string text;
    EXPECT_TRUE(ReadFileBytes(JoinPath(MV_ROOMS_DIR, name), text)) << name;
    return text;
}

// Runs the program in-process; gives the exit status and its standard output.
int RunCalc(const std::vector<std::string>& args, std::string& out) {
    testing::internal::CaptureStdout();
    const int status = CalcMain(args);
    out = testing::internal::GetCapturedStdout();
    return status;
}

int FileCount() {
    int n = 0;
    for (const auto& e : std::filesystem::directory_iterator(".")) {
        (void)e;
        ++n;
    }
    return n;
}

// Every grid of a rectangular room's text set to 2 x 2, so a whole run is quick.
std::string SmallGrids(const std::string& text) {
    std::vector<std::string> lines = SplitLines(text);
    std::string out;
    for (size_t i = 0; i < lines.size(); ++i) {
        std::string l = lines[i];
        // Window lines (7 values) and face lines (3 values, integer grids).
        std::vector<std::string> w;
        size_t p = 0;
        while (p < l.size()) {
            size_t q = l.find(' ', p);
            if (q == std::string::npos) q = l.size();
            if (q > p) w.push_back(l.substr(p, q - p));
            p = q + 1;
        }
        if (i >= 7 && w.size() == 7 && w[4].find('.') == std::string::npos &&
            w[6].find('.') != std::string::npos) {
            w[4] = "2";
            w[5] = "2";
        } else if (i >= 7 && w.size() == 3 && w[0].find('.') == std::string::npos &&
                   w[1].find('.') == std::string::npos && w[0] != "0" && w[0] != "1") {
            w[0] = "2";
            w[1] = "2";
        }
        std::string joined;
        for (size_t k = 0; k < w.size(); ++k) joined += (k ? " " : "") + w[k];
        out += (w.empty() ? l : joined) + "\r\n";
    }
    return out;
}

TEST(CalcMain, UsageWithTheWrongNumberOfArguments) {
    TestDir dir("scratch_", TestDir::kEnter);
    std::string out;
    EXPECT_EQ(RunCalc({"kelvoqxa"}, out), 1);
    EXPECT_EQ(out, "\nUsage: kelvoqxa [-c] inputfile\n");
    EXPECT_EQ(RunCalc({"/opt/bin/kq", "a", "b", "c"}, out), 1);
    EXPECT_EQ(out, "\nUsage: /opt/bin/kq [-c] inputfile\n");
    EXPECT_EQ(FileCount(), 0);  // nothing read or written
}

TEST(CalcMain, TransformOnlyRunWithAnyFirstArgument) {
    TestDir dir("scratch_", TestDir::kEnter);
    dir.Write("model.in", Room("side-lit.in"));
    std::string out;
    ASSERT_EQ(RunCalc({"kelvoqxa", "-c", "model.in"}, out), 0);
    EXPECT_EQ(out, "\nTransforming model...Please wait.\n");
    const std::string first = dir.Read("INPUTPLT.DAT");
    ASSERT_FALSE(first.empty());
    std::remove("INPUTPLT.DAT");
    ASSERT_EQ(RunCalc({"kelvoqxa", "anything", "model.in"}, out), 0);
    EXPECT_EQ(out, "\nTransforming model...Please wait.\n");
    EXPECT_EQ(dir.Read("INPUTPLT.DAT"), first);
    // No calculation: no plot, report, scratch or error file.
    EXPECT_FALSE(FileExists("side-lit.plt"));
    EXPECT_FALSE(FileExists("KVRUNQ12.TMP"));
    EXPECT_FALSE(FileExists(kErrorFileName));
    EXPECT_EQ(FileCount(), 2);
}

TEST(CalcMain, StopsAndFailures) {
    TestDir dir("scratch_", TestDir::kEnter);
    std::string out;
    // A failed validation: "50", status 255, the message stays on disk.
    std::string bad = Room("side-lit.in");
    bad.replace(bad.find("40 0 400 1 0.1"), 14, "40 0 400 1 1.5");
    dir.Write("bad.in", bad);
    EXPECT_EQ(RunCalc({"kelvoqxa", "bad.in"}, out), 255);
    EXPECT_EQ(out, "50\r\n");
    EXPECT_EQ(dir.Read(kErrorFileName), "\r\n  Illegal Ground Reflectance\r\n");
    // An unreadable control line: "67".
    std::string ctl = Room("side-lit.in");
    ctl.replace(ctl.find("1 0 3 8"), 7, "1 0 x 8");
    dir.Write("ctl.in", ctl);
    EXPECT_EQ(RunCalc({"kelvoqxa", "ctl.in"}, out), 255);
    EXPECT_EQ(out, "67\r\n");
    // A missing model file or an unreadable number: a message and a
    // non-zero status, never 0.
    EXPECT_EQ(RunCalc({"kelvoqxa", "missing.in"}, out), 2);
    EXPECT_EQ(out, "");
    std::string num = Room("side-lit.in");
    num.replace(num.find("5 5 2.7"), 7, "5 five 2.7");
    dir.Write("num.in", num);
    EXPECT_EQ(RunCalc({"kelvoqxa", "num.in"}, out), 2);
    // A truncated file.
    std::string cut = Room("side-lit.in");
    dir.Write("cut.in", cut.substr(0, cut.find("20 20 0.7")));
    EXPECT_EQ(RunCalc({"kelvoqxa", "cut.in"}, out), 2);
}

// Every reference room without a luminaire group runs its whole time loop
// (grids made small so that the run is quick).
TEST(CalcMain, ReferenceRoomsRunTheirTimeLoop) {
    for (const char* name :
         {"side-lit.in", "unglazed.in", "deep-two-windows.in", "skylight.in", "overhang.in",
          "facing-building.in", "clear-sky.in", "clear-sky-turned.in"}) {
        TestDir dir("scratch_", TestDir::kEnter);
        dir.Write("model.in", SmallGrids(Room(name)));
        std::string out;
        EXPECT_EQ(RunCalc({"kelvoqxa", "model.in"}, out), 0) << name;
        EXPECT_EQ(out, "") << name;  // not a terminal: no screen output
        EXPECT_FALSE(FileExists(kErrorFileName)) << name;
    }
}

TEST(CalcMain, EnergyLinkRunMakesThreePasses) {
    TestDir dir("scratch_", TestDir::kEnter);
    dir.Write("room.in", SmallGrids(Room("year-medium.in")));
    std::string out;
    ASSERT_EQ(RunCalc({"kelvoqxa", "room.in"}, out), 0);
    EXPECT_EQ(out, "");
    // One plot file per pass, named after the model, whatever the model's
    // plot line says.
    EXPECT_TRUE(FileExists("room1.plt"));
    EXPECT_TRUE(FileExists("room2.plt"));
    EXPECT_TRUE(FileExists("room4.plt"));
    EXPECT_FALSE(FileExists("year-medium.plt"));
}

TEST(Screen, CentredLinesOnlyWhereTheyBelong) {
    char* buf = nullptr;
    size_t len = 0;
    std::FILE* f = open_memstream(&buf, &len);
    ASSERT_NE(f, nullptr);
    auto run = std::make_unique<RunContext>();
    run->screen.SetAnsi(true);
    run->screen.SetOutput(f);
    SHOWMODULE(*run, "INPUT READ-IN MODULE INITIATED");  // 30 characters: column 25
    SHOWMODULE(*run, kBlankModuleLine);                  // 49 blanks: column 15
    SHOWPROGRESS(*run, 9, 5, 3, 0.3f);                   // not an energy-link run
    run->LINK_RUN = 1;
    SHOWMODULE(*run, "DIRECT COMPONENT MODULE INITIATED");  // not in an energy-link run
    SHOWPROGRESS(*run, 9, 5, 3, 100.0f / 288.0f);
    SHOWSKYMODEL(*run, 4);
    run->QUIET = 1;
    SHOWBANNER(*run);
    SHOWSKYMODEL(*run, 2);
    std::fflush(f);
    const std::string text(buf, len);
    std::fclose(f);
    std::free(buf);
    const std::string progress = "RUN STARTS AT  9: 5: 3                     0.3 % COMPLETED";
    EXPECT_EQ(text, "\x1b[14;25HINPUT READ-IN MODULE INITIATED\x1b[14;15H" + std::string(49, ' ') +
                        "\x1b[19;" +
                        std::to_string(1 + (80 - static_cast<int>(progress.size())) / 2 - 1) + "H" +
                        progress + "\x1b[16;25H>>>>>>>> SKY MODEL  4 <<<<<<<<");
}

TEST(Screen, NothingWithoutATerminal) {
    char* buf = nullptr;
    size_t len = 0;
    std::FILE* f = open_memstream(&buf, &len);
    auto run = std::make_unique<RunContext>();
    run->screen.SetAnsi(false);
    run->screen.SetOutput(f);
    run->screen.ClearTextScreen();
    run->screen.SetCursorShape(kHiddenCursor);
    SHOWBANNER(*run);
    SHOWMODULE(*run, "X");
    std::fflush(f);
    EXPECT_EQ(len, 0u);
    std::fclose(f);
    std::free(buf);
}

}  // namespace
}  // namespace mv::kelvo
