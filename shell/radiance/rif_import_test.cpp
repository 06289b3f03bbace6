#include "shell/radiance/rif_import.h"

#include <gtest/gtest.h>

#include <deque>
#include <set>
#include <string>
#include <vector>

#include "common/test_dir.h"
#include "converter/context.h"
#include "converter/response_file.h"
#include "shell/core/runners.h"

namespace {

// Records what an import asks of the window; runs end with `status`, and the
// transform offer answers in turn (true adds the name, which an answer may
// replace by a transformed file).
class RECORDING_STEPS : public RIF_IMPORT_STEPS {
public:
    struct OFFER {
        bool add;
        std::string transformed;  // "" keeps the name
    };
    void ShowWarning(const std::string& text) override { shown.push_back("Warning: " + text); }
    void ShowError(const std::string& text) override { shown.push_back("Error: " + text); }
    int Run(const std::string& program, const std::vector<std::string>& args,
            uint16_t flags) override {
        runs.push_back({program, args, flags});
        if (program == kVexorProgram) response_seen = ReadFile(kVexorResponseFile);
        return status;
    }
    bool OfferTransform(std::string& name) override {
        offered.push_back(name);
        if (offers.empty()) return false;
        OFFER o = offers.front();
        offers.pop_front();
        if (o.add && !o.transformed.empty()) name = o.transformed;
        return o.add;
    }
    void OpenControlFile(const std::string& path) override { opened.push_back(path); }
    void AddScene(const std::string& name) override { added.push_back(name); }
    bool FileExists(const std::string& path) override { return !missing.count(path); }

    static std::string ReadFile(const std::string& path) {
        std::string text;
        mv::ReadFileBytes(path, text);
        return text;
    }

    struct RUN {
        std::string program;
        std::vector<std::string> args;
        uint16_t flags;
    };
    int status = 0;
    std::deque<OFFER> offers;
    std::set<std::string> missing;
    std::vector<std::string> shown, offered, opened, added;
    std::vector<RUN> runs;
    std::string response_seen;
};

RIF_CAD_IMPORT_VALUES Values(int16_t target) {
    RIF_CAD_IMPORT_VALUES v;
    v.cad_target = target;
    v.cad_mapping_file = "/inst/data/default.tex";
    v.cad_parameters_file = "/inst/data/default.def";
    return v;
}

TEST(RifImport, ResponseFileTextForEachModeAndTarget) {
    struct CASE {
        int16_t mode;
        int16_t target;
        const char* expected;
    } cases[] = {
        {kRifImportNewFile, 0,
         "target= 0\nquiet= 0\nautoconvert= 1\nmod= /m/room.mod\ntex= /inst/data/default.tex\n"
         "rad= /m/room.rad\ncreate_rif= 1\nrif= /m/room.rad\n"},
        {kRifImportNewFile, 1,
         "target= 0\nquiet= 0\nautoconvert= 1\nmod= /m/room.mod\ntex= /inst/data/default.tex\n"
         "rad= /m/room.rad\ncreate_rif= 2\nrif= /m/room.rad\ndef= /inst/data/default.def\n"},
        // Added to the open file: no control file, whatever the target.
        {kRifImportAddScene, 0,
         "target= 0\nquiet= 0\nautoconvert= 1\nmod= /m/room.mod\ntex= /inst/data/default.tex\n"
         "rad= /m/room.rad\ncreate_rif= 0\n"},
        {kRifImportAddScene, 1,
         "target= 0\nquiet= 0\nautoconvert= 1\nmod= /m/room.mod\ntex= /inst/data/default.tex\n"
         "rad= /m/room.rad\ncreate_rif= 0\n"},
    };
    for (const CASE& c : cases) {
        std::string text, problem;
        ASSERT_TRUE(CadResponseText(c.mode, "/m/room.mod", Values(c.target), text, problem))
            << problem;
        EXPECT_EQ(text, c.expected) << "mode " << c.mode << " target " << c.target;
    }
}

TEST(RifImport, TheConverterReadsTheResponseFileAsWritten) {
    RIF_CAD_IMPORT_VALUES v = Values(1);
    v.cad_quiet = 1;
    v.cad_autoconvert = 0;
    v.cad_scene_file = "/out/my scene.rad";
    std::string text, problem;
    ASSERT_TRUE(CadResponseText(kRifImportNewFile, "/m/room.mod", v, text, problem));
    vexor::ConverterContext ctx;
    ASSERT_EQ(vexor::ParseResponseText(ctx, text), 0);
    EXPECT_EQ(ctx.target_program, vexor::kTargetRadiance);
    EXPECT_EQ(ctx.be_quiet, 1);
    EXPECT_EQ(ctx.auto_convert, 0);
    EXPECT_EQ(ctx.create_rif, 2);
    EXPECT_EQ(ctx.acmodfile, "/m/room.mod");
    EXPECT_EQ(ctx.actexfile, "/inst/data/default.tex");
    EXPECT_EQ(ctx.acradfile, "/out/my scene.rad");
    EXPECT_EQ(ctx.acriffile, "/out/my scene.rad");
    EXPECT_EQ(ctx.acdeffile, "/inst/data/default.def");

    ASSERT_TRUE(CadResponseText(kRifImportAddScene, "/m/room.mod", v, text, problem));
    vexor::ConverterContext added;
    ASSERT_EQ(vexor::ParseResponseText(added, text), 0);
    EXPECT_EQ(added.create_rif, 0);
    EXPECT_EQ(added.acriffile, "");
    EXPECT_EQ(added.acdeffile, "");
}

TEST(RifImport, PathsThatWouldBreakTheirLineAreRefused) {
    struct CASE {
        const char* model;
        const char* mapping;
        const char* scene;
        const char* parameters;
        const char* named;  // in the reason
    } cases[] = {
        {"/m/a\nquiet= 1.mod", "/t.tex", "(default)", "/p.def", "CAD model"},
        {"/m/room.mod", "/t.tex\r", "(default)", "/p.def", "material mapping file"},
        {"/m/room.mod", " /t.tex", "(default)", "/p.def", "material mapping file"},
        {"/m/room.mod", "", "(default)", "/p.def", "material mapping file"},
        {"/m/room.mod", "/t.tex", "/s.rad ", "/p.def", "target scene file"},
        {"/m/room.mod", "/t.tex", "(default)", "/p\tq.def", "parameters file"},
    };
    for (const CASE& c : cases) {
        RIF_CAD_IMPORT_VALUES v = Values(1);
        v.cad_mapping_file = c.mapping;
        v.cad_scene_file = c.scene;
        v.cad_parameters_file = c.parameters;
        std::string text = "untouched", problem;
        EXPECT_FALSE(CadResponseText(kRifImportNewFile, c.model, v, text, problem)) << c.named;
        EXPECT_NE(problem.find(c.named), std::string::npos) << problem;
        EXPECT_EQ(text, "untouched");
    }
    // The parameters file is written only for the energy-link target.
    RIF_CAD_IMPORT_VALUES plain = Values(0);
    plain.cad_parameters_file = "";
    std::string text, problem;
    EXPECT_TRUE(CadResponseText(kRifImportNewFile, "/m/room.mod", plain, text, problem));
}

TEST(RifImport, NewFileModeWritesTheResponseFileRunsTheConverterAndOpensItsControlFile) {
    mv::TestDir dir("/tmp/rifimport", mv::TestDir::kEnter);
    RECORDING_STEPS steps;
    EXPECT_EQ(ImportCadModel(kRifImportNewFile, "/m/room.mod", Values(1), steps), 0);
    ASSERT_EQ(steps.runs.size(), 1u);
    EXPECT_EQ(steps.runs[0].program, "vexor25");
    EXPECT_EQ(steps.runs[0].args, std::vector<std::string>{"vexor.cfg"});
    EXPECT_EQ(steps.runs[0].flags, RUN_TEXT_SCREEN | RUN_PAUSE);
    EXPECT_EQ(steps.response_seen,
              "target= 0\r\nquiet= 0\r\nautoconvert= 1\r\nmod= /m/room.mod\r\n"
              "tex= /inst/data/default.tex\r\nrad= /m/room.rad\r\ncreate_rif= 2\r\n"
              "rif= /m/room.rad\r\ndef= /inst/data/default.def\r\n");
    EXPECT_EQ(steps.opened, std::vector<std::string>{"/m/room.rif"});
    EXPECT_TRUE(steps.offered.empty());
    EXPECT_TRUE(steps.shown.empty());
    EXPECT_EQ(dir.Read("vexor.cfg"), steps.response_seen) << "left in place";
}

TEST(RifImport, AddSceneModeAddsWhatTheTransformOfferYields) {
    struct CASE {
        const char* name;
        std::deque<RECORDING_STEPS::OFFER> offers;
        std::vector<std::string> added;
    } cases[] = {
        {"No adds the scene unchanged", {{true, ""}}, {"/m/room.rad"}},
        {"Yes with an output file adds the transformed file",
         {{true, "/m/moved.rad"}},
         {"/m/moved.rad"}},
        {"Cancel, or Yes without an output file, adds nothing", {{false, ""}}, {}},
    };
    for (const CASE& c : cases) {
        mv::TestDir dir("/tmp/rifimport", mv::TestDir::kEnter);
        RECORDING_STEPS steps;
        steps.offers = c.offers;
        EXPECT_EQ(ImportCadModel(kRifImportAddScene, "/m/room.mod", Values(0), steps), 0);
        EXPECT_EQ(steps.offered, std::vector<std::string>{"/m/room.rad"}) << c.name;
        EXPECT_EQ(steps.added, c.added) << c.name;
        EXPECT_TRUE(steps.opened.empty()) << c.name;
        EXPECT_NE(steps.response_seen.find("create_rif= 0\r\n"), std::string::npos);
    }
}

TEST(RifImport, FailuresOfTheCadImport) {
    mv::TestDir dir("/tmp/rifimport", mv::TestDir::kEnter);
    {
        RECORDING_STEPS steps;
        steps.status = 17;
        EXPECT_EQ(ImportCadModel(kRifImportNewFile, "/m/room.mod", Values(0), steps), 17);
        EXPECT_EQ(steps.shown, std::vector<std::string>{"Error: VEXOR returns errorcode 17"});
        EXPECT_TRUE(steps.opened.empty());
    }
    {
        // A converter that is not installed was reported by the run.
        RECORDING_STEPS steps;
        steps.status = -1;
        EXPECT_EQ(ImportCadModel(kRifImportAddScene, "/m/room.mod", Values(0), steps), -1);
        EXPECT_TRUE(steps.shown.empty());
        EXPECT_TRUE(steps.added.empty());
    }
    {
        // Exit 0 without the scene: nothing is added.
        RECORDING_STEPS steps;
        steps.missing = {"/m/room.rad"};
        steps.offers = {{true, ""}};
        EXPECT_EQ(ImportCadModel(kRifImportAddScene, "/m/room.mod", Values(0), steps), 0);
        EXPECT_EQ(steps.shown, std::vector<std::string>{"Error: VEXOR did not write /m/room.rad."});
        EXPECT_TRUE(steps.offered.empty());
        EXPECT_TRUE(steps.added.empty());
    }
    {
        // A refused path: the warning, no response file, no run.
        std::filesystem::remove(dir.Path("vexor.cfg"));
        RECORDING_STEPS steps;
        RIF_CAD_IMPORT_VALUES v = Values(0);
        v.cad_mapping_file = "/t\n.tex";
        EXPECT_EQ(ImportCadModel(kRifImportNewFile, "/m/room.mod", v, steps), 1);
        ASSERT_EQ(steps.shown.size(), 1u);
        EXPECT_EQ(steps.shown[0].rfind(std::string("Warning: ") + kResponseFileFailedText, 0), 0u);
        EXPECT_TRUE(steps.runs.empty());
        EXPECT_FALSE(mv::FileExists(dir.Path("vexor.cfg")));
    }
}

TEST(RifImport, ResponseFileThatCannotBeWrittenIsAWarning) {
    mv::TestDir dir("/tmp/rifimport", mv::TestDir::kEnter);
    ASSERT_TRUE(std::filesystem::create_directory(dir.Path("vexor.cfg")));
    RECORDING_STEPS steps;
    EXPECT_EQ(ImportCadModel(kRifImportNewFile, "/m/room.mod", Values(0), steps), 1);
    ASSERT_EQ(steps.shown.size(), 1u);
    EXPECT_EQ(steps.shown[0].rfind(std::string("Warning: ") + kResponseFileFailedText, 0), 0u);
    EXPECT_TRUE(steps.runs.empty());
}

TEST(RifImport, DxfArgumentsAndNames) {
    RIF_DXF_IMPORT_VALUES v;
    EXPECT_EQ(DxfArguments("/d/x/plan.dxf", v),
              (std::vector<std::string>{"-i", "/d/x/plan.dxf", "-o", "/d/x/plan.rad", "-l",
                                        "/d/x/plan.mat", "-r", "32"}));
    v.dxf_scene_file = "/o/my plan.rad";
    v.dxf_material_file = "/o/my plan.mat";
    v.dxf_arc_resolution = 8;
    EXPECT_EQ(DxfArguments("/d/x/a plan.dxf", v),
              (std::vector<std::string>{"-i", "/d/x/a plan.dxf", "-o", "/o/my plan.rad", "-l",
                                        "/o/my plan.mat", "-r", "8"}));
}

TEST(RifImport, DxfImportAddsTheMaterialThenWhatTheTransformOfferYields) {
    struct CASE {
        const char* name;
        std::deque<RECORDING_STEPS::OFFER> offers;
        std::vector<std::string> added;
    } cases[] = {
        {"No", {{true, ""}}, {"/d/x/plan.mat", "/d/x/plan.rad"}},
        {"Yes with an output file", {{true, "/d/x/t.rad"}}, {"/d/x/plan.mat", "/d/x/t.rad"}},
        {"Cancel", {{false, ""}}, {"/d/x/plan.mat"}},
    };
    for (const CASE& c : cases) {
        RECORDING_STEPS steps;
        steps.offers = c.offers;
        EXPECT_EQ(ImportDxfModel("/d/x/plan.dxf", RIF_DXF_IMPORT_VALUES(), steps), 0);
        ASSERT_EQ(steps.runs.size(), 1u);
        EXPECT_EQ(steps.runs[0].program, "pravik");
        EXPECT_EQ(steps.runs[0].flags, RUN_TEXT_SCREEN);
        EXPECT_EQ(steps.offered, std::vector<std::string>{"/d/x/plan.rad"}) << c.name;
        EXPECT_EQ(steps.added, c.added) << c.name;
    }
}

TEST(RifImport, FailedDxfConversionAddsNothing) {
    RECORDING_STEPS failing;
    failing.status = 2;
    EXPECT_EQ(ImportDxfModel("/d/plan.dxf", RIF_DXF_IMPORT_VALUES(), failing), 2);
    EXPECT_EQ(failing.shown, std::vector<std::string>{"Error: pravik returns errorcode 2"});
    EXPECT_TRUE(failing.added.empty());

    RECORDING_STEPS silent;
    silent.missing = {"/d/plan.rad"};
    EXPECT_EQ(ImportDxfModel("/d/plan.dxf", RIF_DXF_IMPORT_VALUES(), silent), 0);
    EXPECT_EQ(silent.shown, std::vector<std::string>{"Error: pravik did not write /d/plan.rad."});
    EXPECT_TRUE(silent.added.empty());
}

}  // namespace
