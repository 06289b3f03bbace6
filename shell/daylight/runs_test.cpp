#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/paths.h"
#include "common/textfile.h"
#include "shell/core/runners.h"
#include "shell/daylight/daylight_host_stub.h"
#include "shell/daylight/daylight_run_fixture.h"
#include "shell/daylight/daylight_test_util.h"
#include "shell/daylight/document.h"
#include "shell/daylight/plot_record.h"
#include "shell/daylight/runs.h"
#include "shell/daylight/shell_host.h"

namespace {

using daylight_test::Bytes;
using daylight_test::CrLf;
using daylight_test::Fixture;
using daylight_test::Room;
using daylight_test::STUB_HOST;

class RunsTest : public daylight_test::RunDirTest {
protected:
    // The side-lit room opened from the test directory.
    void OpenRoom() { ASSERT_TRUE(doc_.OpenModel(Copy(Room("side-lit.in"), "room.in"), host_)); }

    INPUT_PLOT_OPTIONS input_;
    PLOT_HEADER header_;
};

TEST_F(RunsTest, CalculationArgumentsAndTheSaveQuestion) {
    OpenRoom();
    ASSERT_EQ(RunCalculation(doc_, 0, input_, header_, host_), KV_RUN_DONE);
    ASSERT_EQ(host_.runs.size(), 1u);
    EXPECT_EQ(host_.runs[0].request.program, "kelvoqxa");
    EXPECT_EQ(host_.runs[0].request.args, std::vector<std::string>{dir_ + "/room.in"});
    EXPECT_EQ(host_.runs[0].request.flags, RUN_TEXT_SCREEN | RUN_PAUSE);
    EXPECT_TRUE(host_.runs[0].request.keep_output);
    EXPECT_EQ(host_.asked, 0);

    // A changed model: Cancel stops, No runs on the file as it is, Yes saves first.
    const std::string before = Bytes(doc_.file_path);
    doc_.model->room_width = 6.0f;
    doc_.modified = 1;
    host_.answers = {ANSWER_CANCEL, ANSWER_NO, ANSWER_YES};
    EXPECT_EQ(RunCalculation(doc_, 0, input_, header_, host_), KV_RUN_CANCELLED);
    EXPECT_EQ(host_.runs.size(), 1u);
    EXPECT_EQ(RunCalculation(doc_, 0, input_, header_, host_), KV_RUN_DONE);
    EXPECT_EQ(host_.runs.size(), 2u);
    EXPECT_EQ(Bytes(doc_.file_path), before);
    EXPECT_EQ(RunCalculation(doc_, 0, input_, header_, host_), KV_RUN_DONE);
    EXPECT_EQ(host_.runs.size(), 3u);
    EXPECT_NE(Bytes(doc_.file_path), before);
    EXPECT_EQ(doc_.modified, 0);
    EXPECT_TRUE(host_.shown.empty());
}

TEST_F(RunsTest, NewModelIsSavedAsBeforeAnyRun) {
    doc_.NewSimpleModel();
    for (int mode : {0, 1}) {
        for (int16_t modified : {0, 1}) {
            doc_.modified = modified;
            EXPECT_EQ(RunCalculation(doc_, mode, input_, header_, host_), KV_RUN_SAVE_AS_FIRST);
        }
    }
    EXPECT_TRUE(host_.runs.empty());
    EXPECT_EQ(host_.asked, 0);
    EXPECT_FALSE(mv::FileExists("New File"));
    // An energy-link file has runs of its own; nothing is open: nothing to run.
    doc_.file_kind = 2;
    EXPECT_EQ(RunCalculation(doc_, 0, input_, header_, host_), KV_RUN_NOT_APPLICABLE);
    doc_.Close();
    EXPECT_EQ(RunCalculation(doc_, 0, input_, header_, host_), KV_RUN_NOT_APPLICABLE);
}

TEST_F(RunsTest, StopCodeAndErrorFileMakeTheMessage) {
    OpenRoom();
    host_.results["kelvoqxa"] = {255, "\x1b[2J  K E L V O R A N T\r\n50\r\n"};
    host_.actions["kelvoqxa"] = [](const KV_SPAWN_REQUEST&) {
        mv::WriteTextFileAtomic("KVRUNQ12.ERR", "\n  Illegal Transmittance for Window  1\n");
    };
    EXPECT_EQ(RunCalculation(doc_, 0, input_, header_, host_), KV_RUN_FAILED);
    EXPECT_EQ(host_.shown,
              std::vector<std::string>{"Error: kelvoqxa returns errorcode 255\nStop code 50:\n"
                                       "Illegal Transmittance for Window  1"});
    EXPECT_EQ(host_.restored, 0);

    EXPECT_EQ(CalculationErrorText(255, "", ""), "kelvoqxa returns errorcode 255");
    EXPECT_EQ(CalculationErrorText(255, "67\r\n", ""),
              "kelvoqxa returns errorcode 255\nStop code 67");
    EXPECT_EQ(CalculationErrorText(2, "kelvoqxa: cannot open\n", "old text"),
              "kelvoqxa returns errorcode 2");
}

TEST_F(RunsTest, InputPlotTransformThenPlot) {
    OpenRoom();
    input_.device_code = 22;
    header_.title = "first floor";
    ASSERT_EQ(RunCalculation(doc_, 1, input_, header_, host_), KV_RUN_DONE);
    EXPECT_EQ(Programs(), (std::vector<std::string>{"kelvoqxa", "pelnor"}));
    EXPECT_EQ(host_.runs[0].request.args, (std::vector<std::string>{"-c", dir_ + "/room.in"}));
    EXPECT_EQ(host_.runs[0].request.flags, RUN_TEXT_SCREEN | RUN_NO_RESTORE);
    EXPECT_EQ(host_.runs[1].request.flags, RUN_TEXT_SCREEN | RUN_CONTINUE_TEXT);
    EXPECT_TRUE(host_.runs[1].request.args.empty());
    const std::string cfg = CrLf("2.00\n" + dir_ + "/room.in\n" + dir_ +
                                 "/room.hpg\nfirst floor\nVELLMARK\n22\n0\n1\n"
                                 "1.000\n1.000\n1.000\n0.800");
    EXPECT_EQ(host_.runs[1].files["pelnor.cfg"], cfg);
    EXPECT_EQ(Bytes("pelnor.cfg"), cfg);  // kept: temporary files stay
    EXPECT_EQ(doc_.input_changed, 0);

    // Unchanged: the plot alone, on a screen of its own.
    ASSERT_EQ(RunCalculation(doc_, 1, input_, header_, host_), KV_RUN_DONE);
    ASSERT_EQ(Programs().size(), 3u);
    EXPECT_EQ(host_.runs[2].request.program, "pelnor");
    EXPECT_EQ(host_.runs[2].request.flags, RUN_TEXT_SCREEN);

    // Saving makes the transform run again; with the setting on the file goes.
    ASSERT_EQ(doc_.SaveModel(host_), 1);
    host_.delete_temp = true;
    ASSERT_EQ(RunCalculation(doc_, 1, input_, header_, host_), KV_RUN_DONE);
    EXPECT_EQ(host_.runs[3].request.program, "kelvoqxa");
    EXPECT_FALSE(mv::FileExists("pelnor.cfg"));
}

TEST_F(RunsTest, InputPlotFailures) {
    OpenRoom();
    // The transform fails: the screen comes back, the plot does not start.
    host_.results["kelvoqxa"] = {255, "50\r\n"};
    EXPECT_EQ(RunCalculation(doc_, 1, input_, header_, host_), KV_RUN_FAILED);
    EXPECT_EQ(Programs(), std::vector<std::string>{"kelvoqxa"});
    EXPECT_EQ(host_.restored, 1);
    EXPECT_EQ(host_.shown,
              std::vector<std::string>{"Error: kelvoqxa returns errorcode 255\nStop code 50"});
    EXPECT_EQ(doc_.input_changed, 1);

    // The plot fails: its code, and the transform is owed still.
    host_.results.erase("kelvoqxa");
    host_.results["pelnor"] = {3, ""};
    host_.shown.clear();
    EXPECT_EQ(RunCalculation(doc_, 1, input_, header_, host_), KV_RUN_FAILED);
    EXPECT_EQ(host_.shown, std::vector<std::string>{"Error: pelnor returns errorcode 3"});
    EXPECT_EQ(doc_.input_changed, 1);

    // A program that is not installed: named, and nothing runs or is written.
    for (const char* program : {"pelnor", "kelvoqxa"}) {
        host_ = STUB_HOST();
        host_.missing = {program};
        std::remove("pelnor.cfg");
        doc_.modified = 1;
        EXPECT_EQ(RunCalculation(doc_, 1, input_, header_, host_), KV_RUN_FAILED);
        EXPECT_EQ(host_.shown, std::vector<std::string>{std::string("Error: The program ") +
                                                        program + " is not installed."});
        EXPECT_TRUE(host_.runs.empty());
        EXPECT_EQ(host_.asked, 0);
        EXPECT_FALSE(mv::FileExists("pelnor.cfg"));
    }
}

TEST(InputPlotConfig, DefaultTargetTakesTheDeviceExtension) {
    INPUT_PLOT_OPTIONS o;
    PLOT_HEADER h;
    const struct {
        int16_t device;
        const char* target;
        const char* want;
    } cases[] = {{29, "(default)", "/m/room.hpg"},
                 {30, "(default)", "/m/room.ps"},
                 {11, "(default)", "/m/room.hpg"},
                 {31, "/out/plot.ps", "/out/plot.ps"}};
    for (const auto& c : cases) {
        o.device_code = c.device;
        o.target_file = c.target;
        const std::vector<std::string> lines =
            mv::SplitLines(InputPlotConfigText("/m/room.in", o, h));
        ASSERT_EQ(lines.size(), 12u);
        EXPECT_EQ(lines[2], c.want) << c.device;
    }
}

class OutputPlotTest : public RunsTest {
protected:
    // The three-work-surface model with its plot file beside it.
    void OpenThreeSurfaces() {
        ASSERT_TRUE(doc_.OpenModel(Copy(Fixture("three_ws.in"), "three_ws.in"), host_));
        doc_.model->plt_path = Copy(Fixture("three_ws.plt"), "three_ws.plt");
    }
    OUTPUT_PLOT_OPTIONS options_;
};

TEST_F(OutputPlotTest, DruvikFileAndItsExitCodes) {
    OpenThreeSurfaces();
    options_.work_surface = 2;
    options_.distribution = 3;
    options_.section_count = 3;
    options_.sections = {3, 7, 12};
    header_.title = "(untitled)";
    host_.results["druvik"] = {1, ""};
    ASSERT_EQ(startOutputPlot(doc_, header_, options_, host_), KV_RUN_DONE);
    ASSERT_EQ(host_.runs.size(), 1u);
    EXPECT_EQ(host_.runs[0].request.program, "druvik");
    EXPECT_EQ(host_.runs[0].request.flags, RUN_TEXT_SCREEN | 0x04);
    EXPECT_TRUE(host_.runs[0].request.args.empty());
    EXPECT_TRUE(host_.shown.empty());  // code 1 is not reported

    KV_PLOT_RECORD plot(doc_.model->plt_path);
    ASSERT_EQ(plot.ReadStep(1, 15, 1), 1);
    std::string block;
    ASSERT_EQ(plot.WriteWorkSurface(block, 3, 2, false), 0);
    const std::string want = CrLf("2.00\n" + doc_.model->plt_path +
                                  "\n(default)\nthree work planes\nVELLMARK\n"
                                  "11\n3\n1\n0\n2\n0\n"
                                  "1\n25\n0.000 10.000 1.000 0.800\n"
                                  "0\n0\n3\n 3 7 12\n" +
                                  block);
    EXPECT_EQ(host_.runs[0].files["druvik.tmp"], want);

    // 91: too many nodes for the section plot.
    host_.results["druvik"] = {kNodeLimitExit, ""};
    EXPECT_EQ(startOutputPlot(doc_, header_, options_, host_), KV_RUN_FAILED);
    EXPECT_EQ(host_.shown, std::vector<std::string>{
                               "Error: Number of nodes in one direction\nexceeds limit of 20 "
                               "for selected work surface.\n"});
}

TEST_F(OutputPlotTest, StepsWorkSurfacesAndFiles) {
    OpenThreeSurfaces();
    // South of the equator the azimuth is turned by 180 degrees.
    doc_.model->alat = -33.0f;
    ASSERT_EQ(startOutputPlot(doc_, header_, options_, host_), KV_RUN_DONE);
    const std::vector<std::string> lines = mv::SplitLines(host_.runs[0].files["druvik.tmp"]);
    ASSERT_GT(lines.size(), 17u);
    EXPECT_EQ(lines[20], "45.00000 120.00000");

    struct Case {
        const char* name;
        int16_t work_surface, distribution;
        std::string plot;
        std::string shown;
    } cases[] = {
        {"fourth work surface", 4, 1, "", "Error: Selected work surface does not exist!"},
        {"missing plot file", 1, 1, dir_ + "/none.plt",
         "Error: Selected file\n'" + dir_ + "/none.plt'\nis not existing."},
        {"damaged plot file", 1, 1, Copy(Fixture("three_ws.in"), "bad.plt"),
         "Error: Error reading data from file\n'" + dir_ + "/bad.plt'."},
    };
    for (const Case& c : cases) {
        host_ = STUB_HOST();
        std::remove("druvik.tmp");
        if (!c.plot.empty()) doc_.model->plt_path = c.plot;
        options_.work_surface = c.work_surface;
        options_.distribution = c.distribution;
        EXPECT_EQ(startOutputPlot(doc_, header_, options_, host_), KV_RUN_FAILED) << c.name;
        EXPECT_EQ(host_.shown, std::vector<std::string>{c.shown}) << c.name;
        EXPECT_TRUE(host_.runs.empty()) << c.name;
        EXPECT_FALSE(mv::FileExists("druvik.tmp")) << c.name;
    }
}

TEST_F(OutputPlotTest, ElectricLightNeedsNoStep) {
    OpenThreeSurfaces();
    // The header alone: no step can be read.
    const std::string plot = Bytes(doc_.model->plt_path);
    doc_.model->plt_path = mv::JoinPath(dir_, "header.plt");
    ASSERT_TRUE(mv::WriteFileAtomic(doc_.model->plt_path, plot.substr(0, plot.find("exterior="))));
    options_.distribution = 4;
    EXPECT_EQ(startOutputPlot(doc_, header_, options_, host_), KV_RUN_DONE);
    options_.distribution = 1;
    host_ = STUB_HOST();
    EXPECT_EQ(startOutputPlot(doc_, header_, options_, host_), KV_RUN_FAILED);
    EXPECT_EQ(host_.shown,
              (std::vector<std::string>{"Error: getstatus = 0, errstatus = 3",
                                        "Error: Selected month/hour not found in plot file."}));
    EXPECT_TRUE(host_.runs.empty());
}

TEST_F(OutputPlotTest, LinkPassesHaveTheirOwnPlotFiles) {
    OpenThreeSurfaces();
    doc_.file_kind = 2;
    doc_.model->plt_path = "/m/study.plt";
    const char* want[] = {"/m/study1.plt", "/m/study2.plt", "/m/study4.plt"};
    for (int16_t sky = 0; sky < 3; ++sky) {
        options_.sky_position = sky;
        EXPECT_EQ(OutputPlotFile(doc_, options_), want[sky]);
    }
}

TEST_F(RunsTest, VisualizationArgumentVectors) {
    OpenRoom();
    doc_.model->rad_path = dir_ + "/a scene; rm -rf x.rad";
    VISUALIZATION_VIEW view;
    view.viewpoint_z = 1.6f;
    view.angle_v = 30.0f;
    ASSERT_EQ(RunVisualization(doc_, view, host_), KV_RUN_DONE);
    ASSERT_EQ(Programs(), (std::vector<std::string>{"oconv", "rvu"}));
    const KV_SPAWN_REQUEST& oconv = host_.runs[0].request;
    EXPECT_EQ(oconv.args, std::vector<std::string>{doc_.model->rad_path});
    EXPECT_EQ(oconv.stdout_path, "rview.tmp");
    EXPECT_EQ(oconv.flags, RUN_TEXT_SCREEN | RUN_NO_RESTORE);
    const KV_SPAWN_REQUEST& rvu = host_.runs[1].request;
    EXPECT_EQ(rvu.args,
              (std::vector<std::string>{"-vh", "45.000", "-vv", "30.000", "-vp", "0.000", "0.000",
                                        "1.600", "-vd", "1.000", "0.000", "0.000", "rview.tmp"}));
    EXPECT_EQ(rvu.flags, RUN_TEXT_SCREEN | RUN_PAUSE | RUN_CONTINUE_TEXT);

    // oconv fails: the viewer does not start.
    host_ = STUB_HOST();
    host_.results["oconv"] = {1, ""};
    EXPECT_EQ(RunVisualization(doc_, view, host_), KV_RUN_FAILED);
    EXPECT_EQ(Programs(), std::vector<std::string>{"oconv"});
    EXPECT_EQ(host_.restored, 1);
    EXPECT_EQ(host_.shown, std::vector<std::string>{"Error: oconv returns errorcode 1"});

    for (const char* program : {"oconv", "rvu"}) {
        host_ = STUB_HOST();
        host_.missing = {program};
        EXPECT_EQ(RunVisualization(doc_, view, host_), KV_RUN_FAILED);
        EXPECT_EQ(host_.shown, std::vector<std::string>{std::string("Error: The program ") +
                                                        program + " is not installed."});
        EXPECT_TRUE(host_.runs.empty());
    }
}

class ScreenHostTest : public RunsTest {
protected:
    void SetUp() override {
        RunsTest::SetUp();
        bin_.SetUp(dir_);
    }
    void TearDown() override {
        bin_.TearDown();
        RunsTest::TearDown();
    }
    daylight_test::SCREEN_HOST_BIN bin_;
};

TEST_F(ScreenHostTest, VisualizationWritesTheOctreeWithoutAShell) {
    bin_.StandIn("oconv", "for a in \"$@\"; do printf '<%s>' \"$a\"; done\n");
    bin_.StandIn("rvu", "for a in \"$@\"; do printf '%s\\n' \"$a\"; done > rvu.args\n");
    OpenRoom();
    doc_.model->rad_path = "scene $(touch hacked); x.rad";
    ASSERT_EQ(RunVisualization(doc_, VISUALIZATION_VIEW(), bin_.screen), KV_RUN_DONE);
    EXPECT_EQ(Bytes("rview.tmp"), "<scene $(touch hacked); x.rad>");
    EXPECT_FALSE(mv::FileExists("hacked"));
    EXPECT_EQ(mv::SplitLines(Bytes("rvu.args")).back(), "rview.tmp");
    // One text screen for both, given back after the viewer.
    EXPECT_EQ(bin_.terminal.terminal.log.back(), "arrow");
    EXPECT_EQ(SpawnRunner().RememberedMode(), RUN_MODE_GRAPHICS);
}

TEST_F(ScreenHostTest, RealCalculationWritesThePlotFile) {
    // This build's kelvoqxa from the installation the tests run on.
    bin_.ThisBuilds("kelvoqxa");
    OpenRoom();
    ASSERT_EQ(RunCalculation(doc_, 0, input_, header_, bin_.screen), KV_RUN_DONE);
    KV_PLOT_RECORD plot(dir_ + "/side-lit.plt");
    ASSERT_EQ(plot.status, kPlotReady);
    EXPECT_EQ(plot.ReadStep(1, 15, 1), 1);

    // A model the calculation refuses: the error file's text in the message.
    std::string text = Bytes(doc_.file_path);
    text.replace(text.find("1 1 0.9 0 0"), 11, "1 1 1.9 0 0");
    ASSERT_TRUE(mv::WriteFileAtomic(doc_.file_path, text));
    EXPECT_EQ(RunCalculation(doc_, 0, input_, header_, bin_.screen), KV_RUN_FAILED);
    ASSERT_EQ(bin_.screen.shown.size(), 1u);
    EXPECT_EQ(bin_.screen.shown[0].rfind("kelvoqxa returns errorcode 255", 0), 0u)
        << bin_.screen.shown[0];
    EXPECT_NE(bin_.screen.shown[0].find("\nStop code 50:\nIllegal Transmittance for Window  1"),
              std::string::npos)
        << bin_.screen.shown[0];
}

}  // namespace
