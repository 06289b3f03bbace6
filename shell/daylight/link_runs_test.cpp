#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "common/paths.h"
#include "common/test_dir.h"
#include "common/textfile.h"
#include "shell/core/runners.h"
#include "shell/daylight/daylight_host_stub.h"
#include "shell/daylight/daylight_run_fixture.h"
#include "shell/daylight/daylight_test_util.h"
#include "shell/daylight/document.h"
#include "shell/daylight/link_runs.h"
#include "shell/daylight/shell_host.h"

namespace {

using daylight_test::Bytes;
using daylight_test::CrLf;
using daylight_test::Room;
using daylight_test::RunKelvoqxa;
using daylight_test::STUB_HOST;

// The link settings below line 1 (version 2) up to the reference points:
// lamp control 1, task 500, power 350, efficacy 43, base load 1.4,
// occupancy 1 6 5 8 17 1, no holidays or shading, coefficient 1.
const char kLinkSettings[] =
    "examples/sswsol.ssp\nunnamed\n1\n500\n350\n43\n1.4\n1\n6\n5\n8\n17\n1\n0\n0\n1\n1\n";

// One step of a plot file: its time, exterior values and the node values
// of daylight minus direct sun (kilolux), read straight from the text.
struct PLOT_STEP {
    int hour = 0, day = 0, month = 0;
    double sun = 0, sky = 0;
    std::vector<double> diffuse;
};

std::vector<double> Numbers(const std::string& line) {
    std::istringstream in(line);
    std::vector<double> v;
    double x;
    while (in >> x) v.push_back(x);
    return v;
}

std::vector<PLOT_STEP> PlotSteps(const std::string& text, size_t nodes) {
    const std::vector<std::string> lines = mv::SplitLines(text);
    std::vector<PLOT_STEP> steps;
    auto block = [&](size_t& i) {
        std::vector<double> v;
        while (v.size() < nodes && i + 1 < lines.size()) {
            const std::vector<double> more = Numbers(lines[++i]);
            v.insert(v.end(), more.begin(), more.end());
        }
        return v;
    };
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string line = lines[i].substr(lines[i].find_first_not_of(' '));
        if (line.rfind("hour=", 0) == 0) {
            const std::vector<double> t = Numbers(line.substr(5));
            steps.push_back({});
            steps.back().hour = static_cast<int>(t.at(0));
            steps.back().day = static_cast<int>(t.at(1));
            steps.back().month = static_cast<int>(t.at(2));
        } else if (line.rfind("exterior=", 0) == 0) {
            const std::vector<double> e = Numbers(line.substr(9));
            steps.back().sun = e.at(0);
            steps.back().sky = e.at(1);
        } else if (line == "daylight:") {
            steps.back().diffuse = block(i);
        } else if (line == "direct_sun:") {
            const std::vector<double> sun = block(i);
            for (size_t k = 0; k < nodes; ++k) steps.back().diffuse[k] -= sun.at(k);
        }
    }
    return steps;
}

// The plot files of the year-medium room, calculated once.
class LinkRunsTest : public daylight_test::RunDirTest {
protected:
    static void SetUpTestSuite() {
        plots_ = std::make_unique<mv::TestDir>("/tmp/mvlinkplt");
        const std::string model = plots_->path() + "/yearmed.in";
        ASSERT_TRUE(mv::WriteFileAtomic(model, Bytes(Room("year-medium.in"))));
        ASSERT_EQ(RunKelvoqxa(plots_->path(), "yearmed.in"), 0);
    }
    static void TearDownTestSuite() { plots_.reset(); }

    // The year-medium room as <name>.in with the link file <name>.scr
    // naming it, opened; `ref_line` is line 20 and the nodes after it.
    void OpenLink(const std::string& name = "yearmed", bool version_one = false,
                  const std::string& ref_line = "2 1\n13\n7\n") {
        model_path_ = Copy(Room("year-medium.in"), name + ".in");
        link_path_ = mv::JoinPath(dir_, name + ".scr");
        std::string text = model_path_ + "\n" + kLinkSettings + ref_line;
        if (version_one) {
            text.replace(text.find(" 1\n13"), 2, "");  // line 20 holds the count alone
        } else {
            text = "[QXA_VERSION_2.0]\n" + text;
        }
        ASSERT_TRUE(mv::WriteTextFileAtomic(link_path_, text));
        ASSERT_TRUE(doc_.OpenModel(link_path_, host_));
        ASSERT_EQ(doc_.file_kind, 2);
    }
    // The calculated plot files beside the model.
    void CopyPlots(const std::vector<int>& skies = {1, 2, 4}) {
        for (int sky : skies) {
            const std::string name = "yearmed" + std::to_string(sky) + ".plt";
            Copy(plots_->path() + "/" + name, name);
        }
    }
    std::string At(const std::string& name) const { return mv::JoinPath(dir_, name); }
    // The files a chain that stopped early must not have written.
    void ExpectNothingWritten(const std::string& what) {
        for (const char* f : {"fenrud.tmp", "tholm.tmp", "yearmed1.tmp", "yearmed2.tmp",
                              "yearmed4.tmp", "yearmed1.lpl"})
            EXPECT_FALSE(mv::FileExists(At(f))) << what << ": " << f;
    }

    static std::unique_ptr<mv::TestDir> plots_;
    std::string model_path_, link_path_;
    const std::string sum_path_ = "/results/office.sum";
};

std::unique_ptr<mv::TestDir> LinkRunsTest::plots_;

TEST_F(LinkRunsTest, ChainFromTheCalculationToTheEnergyProgram) {
    OpenLink();
    host_.actions["kelvoqxa"] = [this](const KV_SPAWN_REQUEST& r) {
        EXPECT_EQ(RunKelvoqxa(dir_, r.args.at(0)), 0);
    };
    ASSERT_EQ(RunLinkCalculation(doc_, sum_path_, host_), KV_RUN_DONE);
    EXPECT_TRUE(host_.shown.empty());
    EXPECT_TRUE(host_.questions.empty());
    EXPECT_EQ(doc_.link->sum_path, sum_path_);
    ASSERT_EQ(Programs(),
              (std::vector<std::string>{"kelvoqxa", "fenrud2", "fenrud2", "fenrud2", "tholm2"}));
    EXPECT_EQ(host_.runs[0].request.args, std::vector<std::string>{model_path_});
    EXPECT_EQ(host_.runs[0].request.flags, RUN_TEXT_SCREEN | RUN_PAUSE);
    for (size_t i = 1; i < 5; ++i) {
        EXPECT_EQ(host_.runs[i].request.flags, RUN_TEXT_SCREEN | 0x04);
        EXPECT_TRUE(host_.runs[i].request.args.empty());
    }
    EXPECT_EQ(host_.wait_pointer, 3);

    const int skies[] = {1, 2, 4};
    for (int p = 0; p < 3; ++p) {
        const std::string stem = At("yearmed" + std::to_string(skies[p]));
        EXPECT_EQ(host_.runs[1 + p].files["fenrud.tmp"],
                  CrLf("2.00\n0\n" + stem + ".lpl\n" + link_path_ + "\n" + stem + ".tmp\n"));

        // The table against the plot file the calculation wrote.
        const std::string table = Bytes(stem + ".tmp");
        EXPECT_EQ(table, CrLf(table)) << "CR LF";
        const std::vector<std::string> lines = mv::SplitLines(table);
        const std::vector<PLOT_STEP> steps = PlotSteps(Bytes(stem + ".plt"), 25);
        ASSERT_EQ(steps.size(), 288u);
        const size_t per_step = skies[p] == 2 ? 30 : 29;
        ASSERT_EQ(lines.size(), 1 + 288 * per_step) << stem;
        EXPECT_EQ(lines[0], "2.00");
        size_t at = 1;
        double june_noon = 0.0;
        for (int month = 1; month <= 12; ++month) {
            for (int hour = 1; hour <= 24; ++hour) {
                const PLOT_STEP& s = steps[(month - 1) * 24 + hour - 1];
                const std::string where =
                    stem + " " + std::to_string(month) + "/" + std::to_string(hour);
                ASSERT_EQ(s.hour * 100 + s.month, hour * 100 + month) << where;
                const std::vector<double> head = Numbers(lines[at++]);
                ASSERT_EQ(head.size(), 4u) << where;
                EXPECT_EQ(head[0], skies[p]) << where;
                EXPECT_EQ(head[1], -90.0) << where;
                EXPECT_NEAR(head[2], s.sky, 2e-5) << where;
                EXPECT_NEAR(head[3], s.sun, 2e-5) << where;
                if (skies[p] == 2) {
                    EXPECT_EQ(Numbers(lines[at++]).size(), 2u) << where;
                }
                EXPECT_EQ(lines[at++], "5.00000 0.00000 5.00000 5.00000") << where;
                EXPECT_EQ(lines[at++], mv::StringPrintf("%d 15 %d", hour, month)) << where;
                EXPECT_EQ(lines[at++], "5 5") << where;
                for (size_t k = 0; k < 25; ++k)
                    EXPECT_NEAR(std::stod(lines[at++]), s.diffuse[k], 1e-4) << where << " " << k;
                if (month == 6 && hour == 12) june_noon = std::stod(lines[at - 13]);
            }
        }
        EXPECT_GT(june_noon, 0.1) << stem;
        if (skies[p] == 1) {
            // A January night: the block byte for byte.
            std::string night =
                "2.00\n1 -90.00000 0.00000 0.00000\n5.00000 0.00000 5.00000 "
                "5.00000\n1 15 1\n5 5\n";
            for (int k = 0; k < 25; ++k) night += "0.00000\n";
            EXPECT_EQ(table.substr(0, CrLf(night).size()), CrLf(night));
        }
    }
    EXPECT_EQ(host_.runs[4].files["tholm.tmp"],
              CrLf("2.00\n0\n" + At("yearmed1.lpl") + "\n" + At("yearmed2.lpl") + "\n" +
                   At("yearmed4.lpl") + "\n/results/office.hea\n/results/office.sum\n" +
                   link_path_ + "\n"));
    // Temporary files stay unless the setting says otherwise.
    EXPECT_TRUE(mv::FileExists("fenrud.tmp"));
    EXPECT_TRUE(mv::FileExists("tholm.tmp"));
}

TEST_F(LinkRunsTest, ModelNameOfAtMostSevenCharacters) {
    struct Case {
        std::string name;
        bool modified;
        std::string refused;  // "" when the run goes on
    } cases[] = {
        {"abcdefg", false, ""},
        {"abcdefgh", false, "abcdefgh"},
        // A save puts the model beside its link file under the link's name.
        {"abcdefgh", true, "abcdefgh"},
    };
    for (const Case& c : cases) {
        host_ = STUB_HOST();
        OpenLink(c.name);
        doc_.modified = c.modified;
        if (c.modified) {
            // The link names a short model elsewhere; the save would rename it.
            doc_.link->in_path = At("short.in");
        }
        const std::string link_bytes = Bytes(link_path_);
        const KV_RUN_RESULT r = RunLinkCalculation(doc_, sum_path_, host_);
        if (c.refused.empty()) {
            // No plot files come from the stand-in: the first pass stops.
            EXPECT_EQ(r, KV_RUN_FAILED) << c.name;
            ASSERT_FALSE(host_.runs.empty()) << c.name;
            EXPECT_EQ(host_.runs[0].request.args, std::vector<std::string>{model_path_});
            EXPECT_EQ(host_.shown, std::vector<std::string>{"Error: Can't read plot file."});
            continue;
        }
        EXPECT_EQ(r, KV_RUN_FAILED) << c.name;
        EXPECT_EQ(host_.shown, std::vector<std::string>{"Error: File name " + c.refused +
                                                        " is to long (only 7 characters "
                                                        "allowed)."})
            << c.name;
        EXPECT_TRUE(host_.runs.empty()) << c.name;
        EXPECT_EQ(host_.asked, 0) << c.name;
        EXPECT_EQ(Bytes(link_path_), link_bytes) << c.name;
    }
}

TEST_F(LinkRunsTest, QuestionWhenAllThreePlotFilesExist) {
    const std::string rerun =
        "Run KELVORANT first?: KELVORANT plot files already exist.\n"
        "Overwrite with newer version?";
    const std::string confirm = "Confirm: Do you really want to restart KELVORANT?";
    struct Case {
        std::vector<int> answers;
        KV_RUN_RESULT result;
        std::vector<std::string> questions;
        std::vector<std::string> programs;
    } cases[] = {
        {{ANSWER_NO}, KV_RUN_DONE, {rerun}, {"fenrud2", "fenrud2", "fenrud2", "tholm2"}},
        {{ANSWER_YES, ANSWER_NO},
         KV_RUN_DONE,
         {rerun, confirm},
         {"fenrud2", "fenrud2", "fenrud2", "tholm2"}},
        {{ANSWER_YES, ANSWER_YES},
         KV_RUN_DONE,
         {rerun, confirm},
         {"kelvoqxa", "fenrud2", "fenrud2", "fenrud2", "tholm2"}},
        {{ANSWER_CANCEL}, KV_RUN_CANCELLED, {rerun}, {}},
        {{ANSWER_YES, ANSWER_CANCEL}, KV_RUN_CANCELLED, {rerun, confirm}, {}},
    };
    OpenLink();
    CopyPlots();
    for (const Case& c : cases) {
        host_ = STUB_HOST();
        host_.question_answers = c.answers;
        EXPECT_EQ(RunLinkCalculation(doc_, sum_path_, host_), c.result);
        EXPECT_EQ(host_.questions, c.questions);
        EXPECT_EQ(host_.question_defaults, std::vector<int>(c.questions.size(), BUTTON_NO));
        EXPECT_EQ(Programs(), c.programs);
        EXPECT_TRUE(host_.shown.empty());
    }

    // Two of the three: the calculation runs without a question.
    std::remove(At("yearmed4.plt").c_str());
    host_ = STUB_HOST();
    host_.actions["kelvoqxa"] = [this](const KV_SPAWN_REQUEST&) { CopyPlots({4}); };
    EXPECT_EQ(RunLinkCalculation(doc_, sum_path_, host_), KV_RUN_DONE);
    EXPECT_TRUE(host_.questions.empty());
    EXPECT_EQ(Programs(),
              (std::vector<std::string>{"kelvoqxa", "fenrud2", "fenrud2", "fenrud2", "tholm2"}));
}

TEST_F(LinkRunsTest, ChangesAreSavedFirstOrTheRunIsRefused) {
    OpenLink();
    CopyPlots();
    host_.watched.push_back(link_path_);
    const std::string on_disk = Bytes(link_path_);
    doc_.link->taskillum = 640.0f;
    doc_.modified = 1;

    // No: refused with a message; Cancel: stopped quietly. Nothing written.
    host_.answers = {ANSWER_NO, ANSWER_CANCEL};
    EXPECT_EQ(RunLinkCalculation(doc_, sum_path_, host_), KV_RUN_FAILED);
    EXPECT_EQ(host_.shown,
              std::vector<std::string>{"Warning: The energy-link run reads the model and link "
                                       "files on disk.\nSave the changes to run it."});
    EXPECT_EQ(RunLinkCalculation(doc_, sum_path_, host_), KV_RUN_CANCELLED);
    EXPECT_EQ(host_.shown.size(), 1u);
    EXPECT_TRUE(host_.runs.empty());
    EXPECT_TRUE(host_.questions.empty());
    EXPECT_EQ(Bytes(link_path_), on_disk);
    ExpectNothingWritten("not saved");

    // Yes: fenrud2 reads the saved settings.
    host_ = STUB_HOST();
    host_.watched.push_back(link_path_);
    host_.answers = {ANSWER_YES};
    host_.question_answers = {ANSWER_NO};
    ASSERT_EQ(RunLinkCalculation(doc_, sum_path_, host_), KV_RUN_DONE);
    EXPECT_EQ(doc_.modified, 0);
    ASSERT_EQ(host_.runs[0].request.program, "fenrud2");
    EXPECT_EQ(mv::SplitLines(host_.runs[0].files[link_path_]).at(5), "640");
}

TEST_F(LinkRunsTest, VersionOneLinkFileIsRewrittenBeforeFenrud2) {
    OpenLink("yearmed", true);
    ASSERT_EQ(doc_.link->file_version, 1.0f);
    EXPECT_EQ(mv::SplitLines(Bytes(link_path_)).at(4), "500");  // a line up: not what fenrud2 reads
    CopyPlots();
    host_.watched.push_back(link_path_);
    host_.question_answers = {ANSWER_NO};
    ASSERT_EQ(RunLinkCalculation(doc_, sum_path_, host_), KV_RUN_DONE);
    EXPECT_EQ(doc_.link->file_version, 2.0f);
    ASSERT_EQ(host_.runs[0].request.program, "fenrud2");
    // By line position: lamp control on line 5, the task illuminance, power
    // and efficacy on 6 to 8, the count and work surface on 20, the nodes after.
    const std::vector<std::string> lines = mv::SplitLines(host_.runs[0].files[link_path_]);
    ASSERT_EQ(lines.size(), 22u);
    EXPECT_EQ(lines[0], "[QXA_VERSION_2.0]");
    EXPECT_EQ(lines[1], model_path_);
    EXPECT_EQ((std::vector<std::string>(lines.begin() + 4, lines.begin() + 8)),
              (std::vector<std::string>{"1", "500", "350", "43"}));
    EXPECT_EQ(lines[19], "2 1");
    EXPECT_EQ(lines[20], "13");
    EXPECT_EQ(lines[21], "7");
}

TEST_F(LinkRunsTest, TableThatCannotBeMadeStopsWithOneMessage) {
    const std::string plot2 = At("yearmed2.plt");
    struct Case {
        const char* what;
        std::string ref_line;
        const char* damaged;  // plot file cut short before its July steps
        std::string shown;
        std::vector<std::string> programs;
    } cases[] = {
        {"work surface 2 of 1",
         "2 2\n13\n7\n",
         nullptr,
         "Error: Selected work surface does not exist!",
         {}},
        {"work surface 0", "25 0\n", nullptr, "Error: Selected work surface does not exist!", {}},
        {"steps cut short",
         "2 1\n13\n7\n",
         "yearmed2.plt",
         "Error: Error reading plot data for month 7, hour 1 from file " + plot2 +
             "\nError status: 3",
         {"fenrud2"}},
        {"header damaged", "2 1\n13\n7\n", "yearmed1.plt", "Error: Can't read plot file.", {}},
    };
    for (const Case& c : cases) {
        host_ = STUB_HOST();
        for (const char* f : {"yearmed1.tmp", "yearmed1.lpl", "fenrud.tmp"})
            std::remove(At(f).c_str());
        OpenLink("yearmed", false, c.ref_line);
        CopyPlots();
        if (c.damaged) {
            const std::string text = Bytes(At(c.damaged));
            const size_t cut = std::string(c.damaged) == "yearmed1.plt"
                                   ? text.find("parameter=")
                                   : text.find("hour=    1  15   7");
            ASSERT_TRUE(mv::WriteFileAtomic(At(c.damaged), text.substr(0, cut)));
        }
        host_.question_answers = {ANSWER_NO};
        EXPECT_EQ(RunLinkCalculation(doc_, sum_path_, host_), KV_RUN_FAILED) << c.what;
        EXPECT_EQ(host_.shown, std::vector<std::string>{c.shown}) << c.what;
        EXPECT_EQ(Programs(), c.programs) << c.what;
        EXPECT_FALSE(mv::FileExists(At("yearmed2.tmp"))) << c.what;
        EXPECT_FALSE(mv::FileExists(At("tholm.tmp"))) << c.what;
        if (c.programs.empty()) ExpectNothingWritten(c.what);
    }
}

TEST_F(LinkRunsTest, FailingProgramsStopTheChain) {
    OpenLink();
    // The calculation fails: its message, no pass.
    host_.results["kelvoqxa"] = {255, ""};
    EXPECT_EQ(RunLinkCalculation(doc_, sum_path_, host_), KV_RUN_FAILED);
    EXPECT_EQ(host_.shown, std::vector<std::string>{"Error: An error occured while executing "
                                                    "daylighting calculations for TAMBREXOL."});
    EXPECT_EQ(Programs(), std::vector<std::string>{"kelvoqxa"});
    ExpectNothingWritten("kelvoqxa failed");

    // fenrud2 fails on the second pass: no third, no energy program.
    CopyPlots();
    host_ = STUB_HOST();
    host_.question_answers = {ANSWER_NO};
    int fenrud_runs = 0;
    host_.actions["fenrud2"] = [&](const KV_SPAWN_REQUEST&) {
        if (++fenrud_runs == 2) host_.results["fenrud2"] = {2, ""};
    };
    EXPECT_EQ(RunLinkCalculation(doc_, sum_path_, host_), KV_RUN_FAILED);
    EXPECT_EQ(host_.shown,
              std::vector<std::string>{"Error: An error occured while executing fenrud2.exe."});
    EXPECT_EQ(Programs(), (std::vector<std::string>{"fenrud2", "fenrud2"}));
    EXPECT_FALSE(mv::FileExists("tholm.tmp"));

    // One pass on its own: fenrud2's exit code, or 1 when it did not start.
    host_ = STUB_HOST();
    host_.results["fenrud2"] = {7, ""};
    EXPECT_EQ(RunLightingEnergy(doc_, At("yearmed1.plt"), host_), 7);
    EXPECT_EQ(RunLightingEnergy(doc_, At("none.plt"), host_), 1);
    EXPECT_EQ(host_.shown, std::vector<std::string>{"Error: Can't read plot file."});
    EXPECT_EQ(Programs(), std::vector<std::string>{"fenrud2"});

    // With the setting on, fenrud.tmp and tholm.tmp go; the tables stay.
    host_ = STUB_HOST();
    host_.question_answers = {ANSWER_NO};
    host_.delete_temp = true;
    EXPECT_EQ(RunLinkCalculation(doc_, sum_path_, host_), KV_RUN_DONE);
    EXPECT_FALSE(mv::FileExists("fenrud.tmp"));
    EXPECT_FALSE(mv::FileExists("tholm.tmp"));
    EXPECT_TRUE(mv::FileExists(At("yearmed4.tmp")));
    EXPECT_FALSE(host_.runs[3].files["tholm.tmp"].empty());
}

TEST_F(LinkRunsTest, ProgramThatIsNotInstalledIsNamedBeforeAnythingIsWritten) {
    OpenLink("yearmed", true);
    CopyPlots();
    const std::string on_disk = Bytes(link_path_);
    doc_.modified = 1;
    for (const char* program : {"kelvoqxa", "fenrud2", "tholm2"}) {
        host_ = STUB_HOST();
        host_.missing = {program};
        EXPECT_EQ(RunLinkCalculation(doc_, sum_path_, host_), KV_RUN_FAILED);
        EXPECT_EQ(host_.shown, std::vector<std::string>{std::string("Error: The program ") +
                                                        program + " is not installed."});
        EXPECT_TRUE(host_.runs.empty());
        EXPECT_EQ(host_.asked, 0);
        EXPECT_TRUE(host_.questions.empty());
        EXPECT_EQ(Bytes(link_path_), on_disk) << program;
        ExpectNothingWritten(program);
    }
    host_ = STUB_HOST();
    host_.missing = {"quastel"};
    EXPECT_EQ(RunEnergyPlot({"t", "c", {"/a.sum"}}, host_), KV_RUN_FAILED);
    EXPECT_EQ(host_.shown,
              std::vector<std::string>{"Error: The program quastel is not installed."});
    EXPECT_FALSE(mv::FileExists("quastel.tmp"));
    // A plain model file has no energy-link run.
    doc_.file_kind = 1;
    EXPECT_EQ(RunLinkCalculation(doc_, sum_path_, host_), KV_RUN_NOT_APPLICABLE);
}

TEST_F(LinkRunsTest, EnergyPlotFile) {
    SHOW_SUM_FILES_VALUES values{"office, west", "VELLMARK", {"/a/one.sum", "/b c/two.sum"}};
    ASSERT_EQ(RunEnergyPlot(values, host_), KV_RUN_DONE);
    ASSERT_EQ(Programs(), std::vector<std::string>{"quastel"});
    EXPECT_EQ(host_.runs[0].request.flags, RUN_TEXT_SCREEN | 0x04);
    EXPECT_TRUE(host_.runs[0].request.args.empty());
    EXPECT_EQ(host_.runs[0].files["quastel.tmp"],
              CrLf("2.00\noffice, west\nVELLMARK\n2\n/a/one.sum\n/b c/two.sum\n"));
    EXPECT_EQ(EnergyPlotText({"t", "c", {}}), "2.00\nt\nc\n0\n");

    // With the setting on, quastel's input and what it leaves go.
    host_ = STUB_HOST();
    host_.delete_temp = true;
    host_.actions["quastel"] = [](const KV_SPAWN_REQUEST&) {
        for (const char* f : {"quastel.tkf", "quastel.off", "graphic.err"})
            mv::WriteFileAtomic(f, "x");
    };
    ASSERT_EQ(RunEnergyPlot(values, host_), KV_RUN_DONE);
    for (const char* f : {"quastel.tmp", "quastel.tkf", "quastel.off", "graphic.err"})
        EXPECT_FALSE(mv::FileExists(f)) << f;
}

// The shell's own host with programs of its bin directory: the real
// calculation, and stand-ins for fenrud2 and tholm2 that keep their input
// and write the lighting table fenrud.tmp names.
class LinkScreenHostTest : public LinkRunsTest {
protected:
    void SetUp() override {
        LinkRunsTest::SetUp();
        bin_.SetUp(dir_);
    }
    void TearDown() override {
        bin_.TearDown();
        LinkRunsTest::TearDown();
    }
    daylight_test::SCREEN_HOST_BIN bin_;
};

TEST_F(LinkScreenHostTest, RealProgramsRunThroughTheSpawnRunner) {
    bin_.ThisBuilds("kelvoqxa");
    bin_.StandIn("fenrud2",
                 "cat fenrud.tmp >> fenrud.seen\n"
                 "lpl=$(sed -n 3p fenrud.tmp | tr -d '\\r')\n"
                 "echo 350 > \"$lpl\"\n");
    bin_.StandIn("tholm2", "cp tholm.tmp tholm.seen\n");
    OpenLink();
    ASSERT_EQ(RunLinkCalculation(doc_, sum_path_, bin_.screen), KV_RUN_DONE);
    EXPECT_TRUE(bin_.screen.shown.empty());
    std::string seen;
    for (int sky : {1, 2, 4}) {
        const std::string stem = At("yearmed" + std::to_string(sky));
        EXPECT_TRUE(mv::FileExists(stem + ".plt"));
        EXPECT_EQ(mv::SplitLines(Bytes(stem + ".tmp")).size(), 1u + 288 * (sky == 2 ? 30 : 29));
        EXPECT_EQ(Bytes(stem + ".lpl"), "350\n");
        seen += CrLf("2.00\n0\n" + stem + ".lpl\n" + link_path_ + "\n" + stem + ".tmp\n");
    }
    EXPECT_EQ(Bytes("fenrud.seen"), seen);
    EXPECT_EQ(mv::SplitLines(Bytes("tholm.seen")).size(), 8u);
    EXPECT_EQ(SpawnRunner().RememberedMode(), RUN_MODE_GRAPHICS);

    // All three plot files there now: the question, answered No.
    bin_.screen.answers = {ANSWER_NO};
    ASSERT_EQ(RunLinkCalculation(doc_, sum_path_, bin_.screen), KV_RUN_DONE);
    EXPECT_EQ(bin_.screen.shown, std::vector<std::string>{"Run KELVORANT first?"});
}

// The whole chain with this build's kelvoqxa and fenrud2: three tables and
// three hourly lighting tables with one line per hour of the loop. The link
// switches 350 W over two reference points at 500 lux, so every hour draws
// 0, 175 or 350 W, night hours the full power, and the sunny pass saves
// some of it.
TEST_F(LinkScreenHostTest, CalculationAndLightingEnergyOfTheYear) {
    bin_.ThisBuilds("kelvoqxa");
    bin_.ThisBuilds("fenrud2");
    bin_.StandIn("tholm2", "cp tholm.tmp tholm.seen\n");
    OpenLink();
    ASSERT_EQ(RunLinkCalculation(doc_, sum_path_, bin_.screen), KV_RUN_DONE);
    EXPECT_TRUE(bin_.screen.shown.empty());
    for (int sky : {1, 2, 4}) {
        SCOPED_TRACE(sky);
        const std::string stem = At("yearmed" + std::to_string(sky));
        EXPECT_EQ(mv::SplitLines(Bytes(stem + ".tmp")).size(), 1u + 288 * (sky == 2 ? 30 : 29));
        const std::vector<std::string> lines = mv::SplitLines(Bytes(stem + ".lpl"));
        ASSERT_EQ(lines.size(), 288u);
        int saving_hours = 0;
        for (size_t h = 0; h < lines.size(); ++h) {
            std::istringstream in(lines[h]);
            double power = -1, point13 = -1, point7 = -1;
            ASSERT_TRUE(in >> power >> point13 >> point7) << lines[h];
            EXPECT_TRUE(power == 0 || power == 175 || power == 350) << lines[h];
            EXPECT_TRUE(std::isfinite(point13) && point13 >= 0) << lines[h];
            const int hour = static_cast<int>(h % 24) + 1;
            if (hour <= 3 || hour >= 23) {
                EXPECT_EQ(power, 350) << "hour " << hour;
            }
            if (power < 350) ++saving_hours;
        }
        if (sky == 2) {
            EXPECT_GT(saving_hours, 0);
        }
    }
    EXPECT_EQ(mv::SplitLines(Bytes("tholm.seen")).size(), 8u);
}

}  // namespace
