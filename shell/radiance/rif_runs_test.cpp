// The Radiance shell's runs through a stand-in host: argument vectors,
// output files, flags, the questions and dialogs they ask, and what a
// missing or failing program changes (nothing).
#include "shell/radiance/rif_runs.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "common/paths.h"
#include "common/test_dir.h"
#include "common/textfile.h"
#include "shell/core/runners.h"
#include "shell/daylight/link_runs.h"
#include "shell/radiance/rif_document.h"
#include "shell/radiance/rif_host_stub.h"

namespace {

using rif_test::STUB_HOST;
using Args = std::vector<std::string>;

constexpr uint16_t kPaused = RUN_TEXT_SCREEN | RUN_PAUSE;

class RifRunTest : public ::testing::Test {
protected:
    // The files in the run directory, hidden temporary files included.
    std::vector<std::string> Files() const {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(dir_.path()))
            names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    // An open, saved control file in the run directory.
    void OpenSaved(const std::string& name = "room.rif") {
        ASSERT_TRUE(dir_.Write(name, "scene= sky.rad\nview= nw -vp 1 2 3\nview= se\n"));
        ASSERT_TRUE(doc_.Open(dir_.Path(name), host_));
    }

    mv::TestDir dir_{"/tmp/mvrifruns", mv::TestDir::kEnter};
    STUB_HOST host_;
    RIF_DOCUMENT doc_;
};

struct RUN_CASE {
    const char* name;
    std::function<RIF_RUN_RESULT(STUB_HOST&)> run;
    const char* program;
    Args args;
    uint16_t flags;
    const char* output;  // the file the output went to, "" for the terminal
};

// Every run's argument vector, flags and output file; option texts become
// words, file names (blanks and all) stay one argument each, no command
// interpreter sees any of it.
TEST_F(RifRunTest, ArgumentVectorsFlagsAndOutputFiles) {
    const std::string here = dir_.path();
    const std::vector<RUN_CASE> cases = {
        {"gensky",
         [](STUB_HOST& h) {
             return RunGensky("1 15 12.0 -o -6.0 -a 46.5 -m -15.0 -g 0.30 -c ", "my sky.rad", h);
         },
         "gensky",
         {"1", "15", "12.0", "-o", "-6.0", "-a", "46.5", "-m", "-15.0", "-g", "0.30", "-c"},
         kPaused,
         "my sky.rad"},
        {"objview",
         [](STUB_HOST& h) { return RunSceneTool("objview", "a room.rad", h); },
         "objview",
         {"a room.rad"},
         kPaused,
         ""},
        {"getbbox",
         [](STUB_HOST& h) { return RunSceneTool("getbbox", "a room.rad", h); },
         "getbbox",
         {"a room.rad"},
         kPaused,
         ""},
        {"getbbox without a current scene",
         [](STUB_HOST& h) { return RunSceneTool("getbbox", "", h); },
         "getbbox",
         {},
         kPaused,
         ""},
        {"editor on a scene",
         [](STUB_HOST& h) { return RunEditor("vi -n", "a room.rad;rm -rf x", h); },
         "vi",
         {"-n", "a room.rad;rm -rf x"},
         RUN_TEXT_SCREEN,
         ""},
        {"editor alone",
         [](STUB_HOST& h) { return RunEditor("q", "", h); },
         "q",
         {},
         RUN_TEXT_SCREEN,
         ""},
        {"dayfact",
         [](STUB_HOST& h) {
             h.options.push_back({"-x 'a b'", ""});
             return RunDayfact(h);
         },
         "dayfact",
         {"-x", "a b"},
         kPaused,
         ""},
        {"falsecolor",
         [](STUB_HOST& h) {
             h.options.push_back({"-i in.pic -s 1000", "false colour.pic"});
             return RunFalsecolor(h);
         },
         "falsecolor",
         {"-i", "in.pic", "-s", "1000"},
         kPaused,
         "false colour.pic"},
        {"picture display",
         [](STUB_HOST& h) { return DisplayPicture("vgaimage", " -d -g 2.200 ", "my pic.pic", h); },
         "ximage",
         {"-d", "-g", "2.200", "my pic.pic"},
         RUN_TEXT_SCREEN,
         ""},
        {"export, Targa 24 bits",
         [](STUB_HOST& h) { return ExportPicture(" -3", 0, "/p/my pic.pic", h); },
         "ra_t16",
         {"-3", "/p/my pic.pic", "/p/my pic.tga"},
         RUN_TEXT_SCREEN,
         ""},
        {"export, Targa 8 bits",
         [](STUB_HOST& h) { return ExportPicture(" ", 10, "/p/a.pic", h); },
         "ra_t8",
         {"/p/a.pic", "/p/a.tga"},
         RUN_TEXT_SCREEN,
         ""},
        {"export, TIFF",
         [](STUB_HOST& h) { return ExportPicture("-e +1.000", 1, "a.pic", h); },
         "ra_tiff",
         {"-e", "+1.000", "a.pic", "a.tiff"},
         RUN_TEXT_SCREEN,
         ""},
        {"export, GIF",
         [](STUB_HOST& h) { return ExportPicture("", 2, "a.pic", h); },
         "ra_gif",
         {"a.pic", "a.gif"},
         RUN_TEXT_SCREEN,
         ""},
        {"export, PostScript",
         [](STUB_HOST& h) { return ExportPicture("", 3, "a.pic", h); },
         "ra_ps",
         {"a.pic", "a.ps"},
         RUN_TEXT_SCREEN,
         ""},
        {"export, PPM",
         [](STUB_HOST& h) { return ExportPicture("", 4, "a.pic", h); },
         "ra_ppm",
         {"a.pic", "a.ppm"},
         RUN_TEXT_SCREEN,
         ""},
        {"export, three channels without an extension",
         [](STUB_HOST& h) { return ExportPicture("", 5, "d/a.pic", h); },
         "ra_bn",
         {"d/a.pic", "d/a"},
         RUN_TEXT_SCREEN,
         ""},
    };
    for (const RUN_CASE& c : cases) {
        STUB_HOST host;
        if (*c.output) host.Writes(c.program, "output of " + std::string(c.program));
        EXPECT_EQ(RIF_RUN_DONE, c.run(host)) << c.name;
        ASSERT_EQ(1u, host.runs.size()) << c.name;
        const RIF_SPAWN_REQUEST& r = host.runs[0];
        EXPECT_EQ(c.program, r.program) << c.name;
        EXPECT_EQ(c.args, r.args) << c.name;
        EXPECT_EQ(c.flags, r.flags) << c.name;
        EXPECT_TRUE(r.keep_output) << c.name;
        EXPECT_TRUE(host.shown.empty()) << c.name << ": " << host.shown[0];
        if (*c.output) {
            // Written beside the file, which then holds the whole output.
            EXPECT_EQ(mv::DirName(r.stdout_path), ".") << c.name;
            EXPECT_EQ(dir_.Read(c.output), "output of " + std::string(c.program)) << c.name;
            EXPECT_FALSE(mv::FileExists(r.stdout_path)) << c.name;
        } else {
            EXPECT_EQ("", r.stdout_path) << c.name;
        }
    }
    EXPECT_EQ(Files(), (std::vector<std::string>{"false colour.pic", "my sky.rad"}));
}

TEST_F(RifRunTest, ExportFormatsWithoutConverterRunNothing) {
    for (unsigned format : {6u, 7u, 9u, 11u, 255u}) {
        EXPECT_EQ(RIF_RUN_NOT_APPLICABLE, ExportPicture("", format, "a.pic", host_)) << format;
    }
    // A picture named like its export would be overwritten while it is read.
    EXPECT_EQ(RIF_RUN_FAILED, ExportPicture("", 4, "a.ppm", host_));
    EXPECT_EQ(RIF_RUN_FAILED, ExportPicture("", 5, "noext", host_));
    EXPECT_TRUE(host_.runs.empty());
    EXPECT_EQ(host_.shown.front(), "Error: The exported picture would replace a.ppm.");
}

// A program that is not installed is named with where it was looked for;
// nothing runs, no dialog is shown and no file changes.
TEST_F(RifRunTest, MissingProgramReportedByNameAndChangesNothing) {
    ASSERT_TRUE(dir_.Write("sky.rad", "old sky"));
    const std::vector<std::pair<std::string, std::function<RIF_RUN_RESULT()>>> cases = {
        {"gensky", [&] { return RunGensky("1 15 12", "sky.rad", host_); }},
        {"objview", [&] { return RunSceneTool("objview", "a.rad", host_); }},
        {"vi", [&] { return RunEditor("vi", "a.rad", host_); }},
        {"xform",
         [&] {
             std::string name = "a.rad";
             return TransformScene(name, false, "", host_);
         }},
        {"ies2rad",
         [&] {
             std::string scene;
             return ConvertLuminaire("l.IES", scene, host_);
         }},
        {"lomestra",
         [&] {
             std::string scene;
             return ConvertLuminaire("l.ldt", scene, host_);
         }},
        {"dayfact", [&] { return RunDayfact(host_); }},
        {"falsecolor", [&] { return RunFalsecolor(host_); }},
        {"ximage", [&] { return DisplayPicture("vgaimage", "", "a.pic", host_); }},
        {"ra_gif", [&] { return ExportPicture("", 2, "a.pic", host_); }},
        {"quastel", [&] { return RunEnergyPlot(SHOW_SUM_FILES_VALUES{}, host_); }},
    };
    for (const auto& c : cases) {
        host_ = STUB_HOST();
        host_.missing.insert(c.first);
        EXPECT_EQ(RIF_RUN_FAILED, c.second()) << c.first;
        EXPECT_TRUE(host_.runs.empty()) << c.first;
        EXPECT_TRUE(host_.dialogs.empty()) << c.first << ": no options asked for";
        ASSERT_EQ(1u, host_.shown.size()) << c.first;
        EXPECT_EQ(host_.shown[0], "Error: The program \"" + c.first +
                                      "\" was not found.\nLooked for in: /opt/bin, /usr/bin");
    }
    EXPECT_EQ(dir_.Read("sky.rad"), "old sky");
    EXPECT_EQ(Files(), std::vector<std::string>{"sky.rad"});
}

// A program that ends with an error: its status and the last lines it
// wrote, and its output file as it was.
TEST_F(RifRunTest, FailedRunShowsStatusAndLastLinesAndKeepsItsFile) {
    ASSERT_TRUE(dir_.Write("sky.rad", "old sky"));
    host_.actions["gensky"] = [](const RIF_SPAWN_REQUEST& r) {
        mv::WriteFileAtomic(r.stdout_path, "half a sky");
    };
    host_.Fails("gensky", 1, "gensky: bad month\r\n");
    EXPECT_EQ(RIF_RUN_FAILED, RunGensky("13 1 12", "sky.rad", host_));
    EXPECT_EQ(host_.shown,
              (std::vector<std::string>{"Error: gensky returns errorcode 1:\ngensky: bad month"}));
    EXPECT_EQ(dir_.Read("sky.rad"), "old sky");
    EXPECT_EQ(Files(), std::vector<std::string>{"sky.rad"});

    // A new output file is not left behind either.
    EXPECT_EQ(RIF_RUN_FAILED, RunGensky("13 1 12", "new sky.rad", host_));
    EXPECT_EQ(Files(), std::vector<std::string>{"sky.rad"});

    // Only the last lines, as the terminal shows them.
    std::string output;
    for (int i = 1; i <= 12; ++i) output += "\x1b[1mline " + std::to_string(i) + "\x1b[0m\n\n";
    EXPECT_EQ(RunErrorText("rad", 2, output),
              "rad returns errorcode 2:\nline 5\nline 6\nline 7\nline 8\nline 9\nline 10\n"
              "line 11\nline 12");
    EXPECT_EQ(RunErrorText("rad", 130, ""), "rad returns errorcode 130");
    EXPECT_EQ(RunErrorText("rad", -1, "x"), "rad could not be started.");
}

TEST_F(RifRunTest, EditorAndEnergyPlotExitStatusIsNotReported) {
    host_.Fails("vi", 1);
    host_.Fails("quastel", 3);
    EXPECT_EQ(RIF_RUN_DONE, RunEditor("vi", "a.rad", host_));
    SHOW_SUM_FILES_VALUES values{"Office", "Client A", {"/e/a.sum", "/e/b c.sum"}};
    EXPECT_EQ(RIF_RUN_DONE, RunEnergyPlot(values, host_));
    EXPECT_TRUE(host_.shown.empty());
    ASSERT_EQ(2u, host_.runs.size());
    EXPECT_EQ(host_.runs[1].args, Args{});
    EXPECT_EQ(host_.runs[1].flags, RUN_TEXT_SCREEN);
    // The response file stays for the next plot.
    EXPECT_EQ(dir_.Read("quastel.tmp"),
              "2.00\r\nOffice\r\nClient A\r\n2\r\n/e/a.sum\r\n/e/b c.sum\r\n");
    EXPECT_EQ(RIF_RUN_FAILED, RunEditor("  ", "a.rad", host_));
}

// The transform offer: No adds the file as it is, Cancel nothing; Yes runs
// xform with the dialog's options and adds its output file; without an
// output file nothing is added.
TEST_F(RifRunTest, TransformOfferByAnswer) {
    struct CASE {
        const char* what;
        std::vector<int> answers;
        std::vector<RIF_PROGRAM_OPTIONS> options;
        RIF_RUN_RESULT result;
        const char* name_after;
        Args args;  // of the xform run, empty for none
        const char* output;
    };
    const std::vector<CASE> cases = {
        {"No", {ANSWER_NO}, {}, RIF_RUN_DONE, "in put.rad", {}, ""},
        {"Cancel", {ANSWER_CANCEL}, {}, RIF_RUN_CANCELLED, "in put.rad", {}, ""},
        {"Yes, dialog cancelled", {ANSWER_YES}, {}, RIF_RUN_CANCELLED, "in put.rad", {}, ""},
        {"Yes with an output file",
         {ANSWER_YES},
         {{"-rz 90 -t 1 0 0", "out put.rad"}},
         RIF_RUN_DONE,
         "out put.rad",
         {"-rz", "90", "-t", "1", "0", "0", "in put.rad"},
         "out put.rad"},
        {"Yes without an output file",
         {ANSWER_YES},
         {{"-s 2", ""}},
         RIF_RUN_NOT_APPLICABLE,
         "in put.rad",
         {"-s", "2", "in put.rad"},
         ""},
    };
    for (const CASE& c : cases) {
        STUB_HOST host;
        host.answers.assign(c.answers.begin(), c.answers.end());
        host.options.assign(c.options.begin(), c.options.end());
        host.Writes("xform", "transformed");
        std::string name = "in put.rad";
        EXPECT_EQ(c.result, TransformScene(name, true, "", host)) << c.what;
        EXPECT_EQ(c.name_after, name) << c.what;
        EXPECT_EQ(host.questions,
                  std::vector<std::string>{std::string(kTransformTitle) + ": " + kTransformText})
            << c.what;
        if (c.args.empty()) {
            EXPECT_TRUE(host.runs.empty()) << c.what;
            continue;
        }
        ASSERT_EQ(1u, host.runs.size()) << c.what;
        EXPECT_EQ(host.runs[0].program, "xform");
        EXPECT_EQ(host.runs[0].args, c.args) << c.what;
        EXPECT_EQ(host.runs[0].flags, kPaused);
        EXPECT_EQ(host.dialogs, std::vector<RIF_OPTIONS_DIALOG>{RIF_TRANSFORM_OPTIONS});
        if (*c.output) {
            EXPECT_EQ(dir_.Read(c.output), "transformed") << c.what;
        }
    }
}

TEST_F(RifRunTest, TransformWithoutAskingAndFailedTransform) {
    // The transform command on the current scene: no question.
    host_.options.push_back({"-mx", "mirrored.rad"});
    host_.Writes("xform", "mirrored");
    std::string name = "room.rad";
    EXPECT_EQ(RIF_RUN_DONE, TransformScene(name, false, "", host_));
    EXPECT_EQ(name, "mirrored.rad");
    EXPECT_TRUE(host_.questions.empty());

    // Asked with no name: the current scene; neither: nothing.
    host_ = STUB_HOST();
    host_.answers = {ANSWER_YES};
    host_.options.push_back({"", ""});
    name = "";
    EXPECT_EQ(RIF_RUN_NOT_APPLICABLE, TransformScene(name, true, "current.rad", host_));
    EXPECT_EQ(host_.runs.at(0).args, Args{"current.rad"});
    host_ = STUB_HOST();
    host_.answers = {ANSWER_YES};
    name = "";
    EXPECT_EQ(RIF_RUN_NOT_APPLICABLE, TransformScene(name, true, "", host_));
    EXPECT_TRUE(host_.runs.empty());

    // A failed xform: reported, nothing to add, no output file.
    host_ = STUB_HOST();
    host_.options.push_back({"-rz", "turned.rad"});
    host_.Writes("xform", "partial");
    host_.Fails("xform", 1, "xform: cannot open room.rad\n");
    name = "room.rad";
    EXPECT_EQ(RIF_RUN_FAILED, TransformScene(name, false, "", host_));
    EXPECT_EQ(name, "room.rad");
    EXPECT_EQ(host_.shown, (std::vector<std::string>{
                               "Error: xform returns errorcode 1:\nxform: cannot open room.rad"}));
    EXPECT_EQ(Files(), std::vector<std::string>{"mirrored.rad"}) << "no turned.rad";
}

// The luminaire conversions run in the luminaire's directory, where the
// scene they write is looked for.
TEST_F(RifRunTest, LuminaireConvertersByExtension) {
    ASSERT_EQ(0, mkdir(dir_.Path("lum dir").c_str(), 0755));
    for (const std::string name : {"down light.ies", "spot.IES", "wall.ldt"}) {
        STUB_HOST host;
        const bool ies = mv::EqualsNoCase(mv::Extension(name), ".ies");
        const std::string program = ies ? "ies2rad" : "lomestra";
        host.options.push_back({"-df lamp.tab -m 0.8", ""});
        host.actions[program] = [](const RIF_SPAWN_REQUEST& r) {
            const std::string base = mv::StripExtension(mv::BaseName(r.args.back()));
            mv::WriteFileAtomic(mv::JoinPath(r.cwd, base + ".rad"), "converted");
        };
        std::string scene;
        EXPECT_EQ(RIF_RUN_DONE, ConvertLuminaire("lum dir/" + name, scene, host)) << name;
        EXPECT_EQ(scene, "lum dir/" + mv::StripExtension(name) + ".rad");
        ASSERT_EQ(1u, host.runs.size());
        const RIF_SPAWN_REQUEST& r = host.runs[0];
        EXPECT_EQ(r.program, program);
        EXPECT_EQ(r.args, (Args{"-df", "lamp.tab", "-m", "0.8", dir_.Path("lum dir/" + name)}));
        EXPECT_EQ(r.cwd, dir_.Path("lum dir"));
        EXPECT_EQ(r.flags, kPaused);
        EXPECT_EQ(host.dialogs, std::vector<RIF_OPTIONS_DIALOG>{RIF_LUMINAIRE_OPTIONS});
    }
    // Cancelled: nothing runs. Ended with 0 but wrote nothing: reported.
    std::string scene;
    EXPECT_EQ(RIF_RUN_CANCELLED, ConvertLuminaire("x.ies", scene, host_));
    host_.options.push_back({"", ""});
    EXPECT_EQ(RIF_RUN_FAILED, ConvertLuminaire("x.ies", scene, host_));
    EXPECT_EQ(scene, "");
    EXPECT_EQ(host_.shown, std::vector<std::string>{"Error: ies2rad did not write x.rad."});
}

TEST_F(RifRunTest, DialogsCancelledOrFalsecolorWithoutOutputRunNothing) {
    EXPECT_EQ(RIF_RUN_CANCELLED, RunDayfact(host_));
    EXPECT_EQ(RIF_RUN_CANCELLED, RunFalsecolor(host_));
    host_.options.push_back({"-i a.pic", ""});
    EXPECT_EQ(RIF_RUN_FAILED, RunFalsecolor(host_));
    EXPECT_EQ(host_.shown, std::vector<std::string>{"Warning: No output file specified!"});
    EXPECT_EQ(RIF_RUN_FAILED, RunGensky("1 15 12", "", host_));
    EXPECT_TRUE(host_.runs.empty());
    EXPECT_EQ(host_.dialogs,
              (std::vector<RIF_OPTIONS_DIALOG>{RIF_DAYFACT_OPTIONS, RIF_FALSECOLOR_OPTIONS,
                                               RIF_FALSECOLOR_OPTIONS}));
}

TEST_F(RifRunTest, RadOnTheOpenFile) {
    OpenSaved("my room.rif");
    EXPECT_EQ(RIF_RUN_DONE, RunRad(doc_, "rad", " -o vga ", host_));
    EXPECT_EQ(RIF_RUN_DONE, RunRad(doc_, "rad", " -s -w -v nw", host_));
    EXPECT_EQ(RIF_RUN_DONE, RunRad(doc_, "orbalix", " -s -f -ws 2  -o /e/office", host_));
    ASSERT_EQ(3u, host_.runs.size());
    const std::string file = dir_.Path("my room.rif");
    EXPECT_EQ(host_.runs[0].args, (Args{"-o", "vga", file}));
    EXPECT_EQ(host_.runs[1].args, (Args{"-s", "-w", "-v", "nw", file}));
    EXPECT_EQ(host_.runs[2].program, "orbalix");
    EXPECT_EQ(host_.runs[2].args, (Args{"-s", "-f", "-ws", "2", "-o", "/e/office", file}));
    for (const auto& r : host_.runs) EXPECT_EQ(r.flags, kPaused);
    EXPECT_TRUE(host_.questions.empty()) << "an unchanged file is not offered for saving";

    RIF_DOCUMENT closed;
    EXPECT_EQ(RIF_RUN_NOT_APPLICABLE, RunRad(closed, "rad", " ", host_));
    EXPECT_EQ(3u, host_.runs.size());
}

// The selected view without a name: the name is asked for, offering the
// file's views, and the run stops when that is cancelled.
TEST_F(RifRunTest, RadSelectedViewWithoutNameAsksForOne) {
    OpenSaved();
    host_.view_names = {"se"};
    EXPECT_EQ(RIF_RUN_DONE, RunRad(doc_, "rad", " -o vga -v ", host_));
    EXPECT_EQ(host_.view_questions, (std::vector<std::vector<std::string>>{{"nw", "se"}}));
    ASSERT_EQ(1u, host_.runs.size());
    EXPECT_EQ(host_.runs[0].args, (Args{"-o", "vga", "-v", "se", doc_.file_name}));

    host_.view_names = {"nw"};
    EXPECT_EQ(RIF_RUN_DONE, RunRad(doc_, "rad", "-v '' -s", host_));
    EXPECT_EQ(host_.runs[1].args, (Args{"-v", "nw", "-s", doc_.file_name}));

    EXPECT_EQ(RIF_RUN_CANCELLED, RunRad(doc_, "rad", " -v -s", host_));
    EXPECT_EQ(2u, host_.runs.size());
    EXPECT_EQ(3u, host_.view_questions.size());
}

// A changed file before rad: saved on Yes (a failed save stops the run and
// keeps the file changed), "New File" goes to Save As, No runs on the old
// file, Cancel stops.
TEST_F(RifRunTest, RadOffersToSaveAChangedFile) {
    OpenSaved();
    doc_.record->AddScene("desk.rad");
    doc_.MarkModified();
    host_.answers = {ANSWER_CANCEL, ANSWER_NO, ANSWER_YES};
    EXPECT_EQ(RIF_RUN_CANCELLED, RunRad(doc_, "rad", " ", host_));
    EXPECT_EQ(RIF_RUN_DONE, RunRad(doc_, "rad", " ", host_));
    EXPECT_EQ(dir_.Read("room.rif").find("desk.rad"), std::string::npos) << "No runs unsaved";
    EXPECT_EQ(1, doc_.modified);
    EXPECT_EQ(RIF_RUN_DONE, RunRad(doc_, "rad", " ", host_));
    EXPECT_NE(dir_.Read("room.rif").find("scene= desk.rad"), std::string::npos);
    EXPECT_EQ(0, doc_.modified);
    EXPECT_EQ(2u, host_.runs.size());
    EXPECT_EQ(3u, host_.questions.size());
    EXPECT_EQ(host_.questions[0], std::string(kRifSaveQuestionTitle) + ": " + kRifSaveQuestionText);

    // The save fails: reported, still changed, not run.
    doc_.MarkModified();
    ASSERT_EQ(0, chmod(dir_.Path("room.rif").c_str(), 0444));
    host_.answers = {ANSWER_YES};
    EXPECT_EQ(RIF_RUN_FAILED, RunRad(doc_, "rad", " ", host_));
    EXPECT_EQ(1, doc_.modified);
    EXPECT_EQ(2u, host_.runs.size());
    ASSERT_FALSE(host_.shown.empty());
    EXPECT_NE(host_.shown.back().find("Can't write"), std::string::npos);

    // A new file never saved: Save As first, whatever the answer.
    RIF_DOCUMENT fresh;
    fresh.New(host_);
    host_.answers = {ANSWER_YES, ANSWER_NO};
    EXPECT_EQ(RIF_RUN_SAVE_AS_FIRST, RunRad(fresh, "rad", " ", host_));
    EXPECT_EQ(RIF_RUN_SAVE_AS_FIRST, RunRad(fresh, "rad", " ", host_));
    EXPECT_EQ(2u, host_.runs.size());
}

}  // namespace
