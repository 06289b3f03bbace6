// The sunshine-probability run: its response files byte for byte, the two
// programs on one text screen, and its failures.
#include "shell/core/sunshine_run.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <limits>
#include <string>
#include <vector>

#include "common/paths.h"
#include "common/test_dir.h"
#include "kit/testing.h"
#include "shell/core/globals.h"
#include "shell/core/recording_terminal.h"

namespace {

using Log = std::vector<std::string>;

SSP_FILE_VALUES SampleValues() {
    SSP_FILE_VALUES v;
    v.output_file = "/data/out/essen.ssp";
    v.weather_file = "/data/try/try05.dat";
    v.parameters_file = "/opt/mirtova/data/default.def";
    v.output_values = 2;
    v.start_position = 3;
    v.stop_position = 12;
    v.conversion_factor = 0.5f;
    return v;
}

TEST(SunshineFiles, DirectTmp) {
    EXPECT_EQ(DirectTmpText(SampleValues()), "2.00\n/opt/mirtova/data/default.def\ndirect1.tmp\n");
    // The start values of the dialog.
    SSP_FILE_VALUES start;
    start.parameters_file = "/r/data/default.def";
    EXPECT_EQ(DirectTmpText(start), "2.00\n/r/data/default.def\ndirect1.tmp\n");
}

TEST(SunshineFiles, VandixTmpForEachInputType) {
    const std::string tail =
        "\n3\ndirect1.tmp\n/data/try/try05.dat\n/data/out/essen.ssp\n0.500000\n3 12\n";
    struct Case {
        uint16_t input_type;
        const char* codes;
    } cases[] = {{0, "1 1"}, {1, "1 2"}, {2, "2 1"}, {3, "1 1"}};
    for (const Case& c : cases) {
        SSP_FILE_VALUES v = SampleValues();
        v.input_type = c.input_type;
        EXPECT_EQ(VandixTmpText(v), std::string("2.00\n") + c.codes + tail) << c.input_type;
    }
    // The start values: output values 0 is 1, factor 1.0 has six decimals.
    SSP_FILE_VALUES start;
    EXPECT_EQ(VandixTmpText(start), "2.00\n1 1\n1\ndirect1.tmp\n\n\n1.000000\n1 10\n");
}

TEST(SunshineFiles, PathsWithLineBreaksAndFactorsThatAreNoNumberAreRefused) {
    EXPECT_EQ(SunshineValuesProblem(SampleValues()), "");
    struct Case {
        void (*change)(SSP_FILE_VALUES&);
        const char* problem;
    } cases[] = {
        {[](SSP_FILE_VALUES& v) { v.output_file += "\n9 9"; },
         "The path of the SSP output file holds a line break."},
        {[](SSP_FILE_VALUES& v) { v.weather_file = "a\rb"; },
         "The path of the TRY weather file holds a line break."},
        {[](SSP_FILE_VALUES& v) { v.parameters_file = "\n"; },
         "The path of the parameters file holds a line break."},
        {[](SSP_FILE_VALUES& v) { v.conversion_factor = std::numeric_limits<float>::infinity(); },
         "The conversion factor is not a number."},
        {[](SSP_FILE_VALUES& v) { v.conversion_factor = std::numeric_limits<float>::quiet_NaN(); },
         "The conversion factor is not a number."},
    };
    for (const Case& c : cases) {
        SSP_FILE_VALUES v = SampleValues();
        c.change(v);
        EXPECT_EQ(SunshineValuesProblem(v), c.problem);
    }
}

// The run in a directory of its own, with stand-ins of the two programs in
// the installation's bin directory that note their runs.
class SunshineRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        saved_bin_ = bin_dir;
        ASSERT_EQ(::mkdir(bin_.Path("bin").c_str(), 0755), 0);
        bin_dir = bin_.Path("bin");
    }
    void TearDown() override { bin_dir = saved_bin_; }
    void Program(const std::string& name, int status) {
        ASSERT_TRUE(bin_.Write("bin/" + name, "#!/bin/sh\necho ran > " + name + ".ran\nexit " +
                                                  std::to_string(status) + "\n"));
        ASSERT_EQ(::chmod(bin_.Path("bin/" + name).c_str(), 0755), 0);
    }
    bool Ran(const std::string& name) { return mv::FileExists(work_.Path(name + ".ran")); }

    mv::TestDir bin_{"/tmp/mvsspbin"};
    mv::TestDir work_{"/tmp/mvssp", mv::TestDir::kEnter};
    std::string saved_bin_;
    SCOPED_RECORDING_TERMINAL run_;
    UI_TEST_KIT kit_;
};

const Log kGiveBack = {"mode 4", "fill", "add mouse", "redisplay", "arrow"};

Log Concat(std::initializer_list<Log> parts) {
    Log out;
    for (const Log& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

TEST_F(SunshineRunTest, BothProgramsShareOneTextScreenAndTheFilesStay) {
    Program("direct", 0);
    Program("vandix3", 7);
    SSP_FILE_VALUES v = SampleValues();
    v.input_type = 1;
    EXPECT_EQ(RunSunshinePrograms(v, nullptr), 7) << "the status of vandix3";
    EXPECT_TRUE(Ran("direct"));
    EXPECT_TRUE(Ran("vandix3"));
    EXPECT_EQ(work_.Read("direct.tmp"), "2.00\r\n/opt/mirtova/data/default.def\r\ndirect1.tmp\r\n");
    EXPECT_EQ(work_.Read("vandix.tmp"),
              "2.00\r\n1 2\r\n3\r\ndirect1.tmp\r\n/data/try/try05.dat\r\n/data/out/essen.ssp\r\n"
              "0.500000\r\n3 12\r\n");
    // direct leaves the text screen on; vandix3 continues it (cleared), then
    // "pause", then the shell's screen.
    EXPECT_EQ(run_.terminal.log,
              Concat({{"remove mouse", "mode 0", "clear", "mode 0", "clear", "pause"}, kGiveBack}));
    EXPECT_TRUE(kit_.Messages().empty());
}

TEST_F(SunshineRunTest, FailingDirectGivesTheScreenBackAndItsStatus) {
    Program("direct", 3);
    Program("vandix3", 0);
    EXPECT_EQ(RunSunshinePrograms(SampleValues(), nullptr), 3);
    EXPECT_TRUE(Ran("direct"));
    EXPECT_FALSE(Ran("vandix3"));
    EXPECT_FALSE(mv::FileExists(work_.Path("vandix.tmp")));
    EXPECT_EQ(run_.terminal.log, Concat({{"remove mouse", "mode 0", "clear"}, kGiveBack}));
    EXPECT_TRUE(run_.terminal.mouse);

    // A direct that is not installed is reported by name and nothing runs.
    ASSERT_EQ(::unlink(bin_.Path("bin/direct").c_str()), 0);
    run_.terminal.log.clear();
    kit_.AnswerNext(ANSWER_OK);
    EXPECT_EQ(RunSunshinePrograms(SampleValues(), nullptr), -1);
    ASSERT_EQ(kit_.Messages().size(), 1u);
    EXPECT_NE(kit_.Messages()[0].text.find("\"direct\" was not found"), std::string::npos);
    EXPECT_FALSE(Ran("vandix3"));
    EXPECT_TRUE(run_.terminal.mouse);
}

TEST_F(SunshineRunTest, RefusedValuesAndUnwritableResponseFilesStartNothing) {
    Program("direct", 0);
    Program("vandix3", 0);
    SSP_FILE_VALUES v = SampleValues();
    v.weather_file = "/data/try\n1 1";
    kit_.AnswerNext(ANSWER_OK);
    EXPECT_EQ(RunSunshinePrograms(v, nullptr), 1);
    ASSERT_EQ(kit_.Messages().size(), 1u);
    EXPECT_EQ(kit_.Messages()[0].text, "The path of the TRY weather file holds a line break.");
    EXPECT_FALSE(mv::FileExists(work_.Path("direct.tmp")));
    EXPECT_FALSE(Ran("direct"));
    EXPECT_TRUE(run_.terminal.log.empty());

    // A direct.tmp that may not be replaced: reported, nothing runs.
    ASSERT_TRUE(work_.Write("direct.tmp", "old"));
    ASSERT_EQ(::chmod(work_.Path("direct.tmp").c_str(), 0444), 0);
    kit_.ClearMessages();
    kit_.AnswerNext(ANSWER_OK);
    EXPECT_EQ(RunSunshinePrograms(SampleValues(), nullptr), 1);
    ASSERT_EQ(kit_.Messages().size(), 1u);
    EXPECT_EQ(kit_.Messages()[0].text.rfind("Can't write direct.tmp in " + work_.path(), 0), 0u)
        << kit_.Messages()[0].text;
    EXPECT_EQ(work_.Read("direct.tmp"), "old");
    EXPECT_FALSE(Ran("direct"));

    // The same for vandix.tmp, after direct: the screen comes back first.
    ASSERT_EQ(::chmod(work_.Path("direct.tmp").c_str(), 0644), 0);
    ASSERT_TRUE(work_.Write("vandix.tmp", "old"));
    ASSERT_EQ(::chmod(work_.Path("vandix.tmp").c_str(), 0444), 0);
    kit_.ClearMessages();
    kit_.AnswerNext(ANSWER_OK);
    EXPECT_EQ(RunSunshinePrograms(SampleValues(), nullptr), 1);
    EXPECT_TRUE(Ran("direct"));
    EXPECT_FALSE(Ran("vandix3"));
    ASSERT_EQ(kit_.Messages().size(), 1u);
    EXPECT_EQ(kit_.Messages()[0].text.rfind("Can't write vandix.tmp", 0), 0u);
    EXPECT_EQ(run_.terminal.log, Concat({{"remove mouse", "mode 0", "clear"}, kGiveBack}));
}

}  // namespace
