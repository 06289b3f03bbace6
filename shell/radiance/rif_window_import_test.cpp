// The Radiance shell window's CAD and DXF imports with stand-in converters
// (through the stand-in host): the control file opened after an import as a
// new file, the scenes added to the open file for each answer of the
// transform offer, and failed conversions that change nothing.
#include <gtest/gtest.h>
#include <unistd.h>

#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "common/paths.h"
#include "common/test_dir.h"
#include "common/textfile.h"
#include "kit/testing.h"
#include "shell/core/file_dialog.h"
#include "shell/core/globals.h"
#include "shell/core/runners.h"
#include "shell/core/startup.h"
#include "shell/core/testing.h"
#include "shell/radiance/rif_host_stub.h"
#include "shell/radiance/rif_import_dialogs.h"
#include "shell/radiance/rif_main_window.h"
#include "shell/radiance/rif_start_program_dialogs.h"

namespace {

class RifWindowImportTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetShellGlobals();
        default_tex_path = "/inst/data/default.tex";
        default_def_path = "/inst/data/default.def";
        kit_ = std::make_unique<UI_TEST_KIT>(ShellResources());
        window_ = new RIF_MAIN_WINDOW();
        window_->host = &host_;
        kit_->screen->InsertChild(window_);
        kit_->Pump();
        ASSERT_TRUE(mv::WriteFileAtomic(At("room.mod"), "a model\n"));
        ASSERT_TRUE(mv::WriteFileAtomic(At("plan.dxf"), "0\nSECTION\n"));
        // The converter writes the scene and, when asked, the control file.
        host_.actions["vexor25"] = [this](const RIF_SPAWN_REQUEST& r) {
            std::vector<std::string> lines;
            ASSERT_EQ(r.args, std::vector<std::string>{"vexor.cfg"});
            ASSERT_TRUE(mv::ReadTextLines("vexor.cfg", lines));
            seen = lines;
            if (writes) {
                ASSERT_TRUE(mv::WriteFileAtomic(lines[5].substr(5), "void plastic m\n"));
                if (lines[6] != "create_rif= 0") {
                    ASSERT_TRUE(
                        mv::WriteFileAtomic(mv::StripExtension(lines[7].substr(5)) + ".rif",
                                            "# converted\nscene= " + lines[5].substr(5) + "\n"));
                }
            }
        };
        host_.actions["pravik"] = [this](const RIF_SPAWN_REQUEST& r) {
            if (!writes) return;
            ASSERT_EQ(r.args.size(), 8u);
            ASSERT_TRUE(mv::WriteFileAtomic(r.args[3], "void plastic layer0\n"));
            ASSERT_TRUE(mv::WriteFileAtomic(r.args[5], "void plastic layer0 mat\n"));
        };
    }
    void TearDown() override {
        if (IsOnScreen(window_)) kit_->screen->RemoveChild(window_);
        delete window_;
        kit_.reset();
        ResetShellGlobals();
    }
    void Send(int event) {
        window_->HandleEvent(UI_EVENT(event));
        kit_->Pump();
    }
    void Choose(DIRECTORY_SERVICE* dialog, const std::string& name) {
        ASSERT_TRUE(IsOnScreen(dialog));
        kit_->SetText(FILE_NAME_FIELD, name, dialog);
        kit_->Post(UI_EVENT(FILE_DIALOG_OK));
        kit_->Pump();
    }
    std::string At(const std::string& name) const { return dir_.Path(name); }
    std::vector<std::string> Scenes() {
        return window_->document.record ? RIF_RECORD::Names(window_->document.record->scene_list)
                                        : std::vector<std::string>{};
    }
    // A new control file from room.mod (the changes of an open file dropped).
    void ImportNew() {
        if (window_->document.modified) host_.answers.push_front(ANSWER_NO);
        Send(RIF_CAD_IMPORT_NEW);
        Choose(window_->cad_model_dialog, "room.mod");
    }

    mv::TestDir dir_{"/tmp/rifwinimport", mv::TestDir::kEnter};
    rif_test::STUB_HOST host_;
    std::unique_ptr<UI_TEST_KIT> kit_;
    RIF_MAIN_WINDOW* window_ = nullptr;
    std::vector<std::string> seen;  // vexor.cfg as the converter found it
    bool writes = true;             // the converters write their files
};

TEST_F(RifWindowImportTest, ANewControlFileFromTheModelIsOpened) {
    ImportNew();
    ASSERT_EQ(host_.Programs(), std::vector<std::string>{"vexor25"});
    EXPECT_EQ(host_.runs[0].flags, RUN_TEXT_SCREEN | RUN_PAUSE);
    EXPECT_EQ(seen, (std::vector<std::string>{
                        "target= 0", "quiet= 0", "autoconvert= 1", "mod= " + At("room.mod"),
                        "tex= /inst/data/default.tex", "rad= " + At("room.rad"), "create_rif= 1",
                        "rif= " + At("room.rad")}));
    EXPECT_EQ(window_->document.file_name, At("room.rif"));
    EXPECT_EQ(window_->document.file_open, 1);
    EXPECT_EQ(window_->document.modified, 0);
    EXPECT_EQ(Scenes(), std::vector<std::string>{At("room.rad")});
    EXPECT_EQ(window_->Title(), "RADIANCE/ORBALIX - " + At("room.rif"));
    EXPECT_EQ(host_.wait_pointer, 1);
}

TEST_F(RifWindowImportTest, TheEnergyLinkTargetAsksForAControlFileWithItsLines) {
    DLG_RIF_CAD_OPTIONS* options = window_->cad_options_dialog;
    window_->cad_import_mode = 0;
    Send(RIF_CAD_OPTIONS);
    ASSERT_TRUE(IsOnScreen(options));
    SetRadioByText(options, 1, "GRP_RIF_CAD_IMPORT_TARGET", {"Radiance", "Orbalix"});
    kit_->Post(UI_EVENT(DIALOG_OK));
    kit_->Pump();
    EXPECT_FALSE(IsOnScreen(options));
    ImportNew();
    ASSERT_EQ(seen.size(), 9u);
    EXPECT_EQ(seen[6], "create_rif= 2");
    EXPECT_EQ(seen[8], "def= /inst/data/default.def");
}

TEST_F(RifWindowImportTest, TheModelIntoTheOpenFileForEachAnswerOfTheTransformOffer) {
    struct CASE {
        const char* name;
        std::deque<int> answers;
        std::deque<RIF_PROGRAM_OPTIONS> xform;
        std::vector<std::string> added;
    } cases[] = {
        {"No", {ANSWER_NO}, {}, {"room.rad"}},
        {"Yes, into a file", {ANSWER_YES}, {{"-rz 90", At("turned.rad")}}, {At("turned.rad")}},
        {"Yes, to the screen", {ANSWER_YES}, {{"-rz 90", ""}}, {}},
        {"Cancel", {ANSWER_CANCEL}, {}, {}},
    };
    for (const CASE& c : cases) {
        ImportNew();
        host_.runs.clear();
        window_->document.modified = 0;
        const std::vector<std::string> before = Scenes();
        host_.answers = c.answers;
        host_.options = c.xform;
        Send(RIF_CAD_IMPORT);
        Choose(window_->cad_model_dialog, "room.mod");
        ASSERT_FALSE(host_.runs.empty()) << c.name;
        EXPECT_EQ(seen.size(), 7u) << c.name;
        EXPECT_EQ(seen[6], "create_rif= 0") << c.name;
        std::vector<std::string> expected = before;
        for (const std::string& a : c.added) expected.push_back(a[0] == '/' ? a : At(a));
        EXPECT_EQ(Scenes(), expected) << c.name;
        EXPECT_EQ(window_->document.modified, c.added.empty() ? 0 : 1) << c.name;
        EXPECT_EQ(window_->document.file_name, At("room.rif")) << c.name;
    }
}

TEST_F(RifWindowImportTest, TheDrawingsMaterialsThenItsSceneForEachAnswer) {
    struct CASE {
        const char* name;
        std::deque<int> answers;
        std::vector<std::string> added;
    } cases[] = {
        {"No", {ANSWER_NO}, {"plan.mat", "plan.rad"}},
        {"Cancel", {ANSWER_CANCEL}, {"plan.mat"}},
    };
    for (const CASE& c : cases) {
        ImportNew();
        host_.runs.clear();
        host_.answers = c.answers;
        Send(RIF_DXF_IMPORT);
        Choose(window_->dxf_model_dialog, "plan.dxf");
        ASSERT_EQ(host_.Programs(), std::vector<std::string>{"pravik"}) << c.name;
        EXPECT_EQ(host_.runs[0].args,
                  (std::vector<std::string>{"-i", At("plan.dxf"), "-o", At("plan.rad"), "-l",
                                            At("plan.mat"), "-r", "32"}));
        EXPECT_EQ(host_.runs[0].flags, RUN_TEXT_SCREEN);
        std::vector<std::string> expected = {At("room.rad")};
        for (const std::string& a : c.added) expected.push_back(At(a));
        EXPECT_EQ(Scenes(), expected) << c.name;
        EXPECT_EQ(window_->document.modified, 1) << c.name;
    }
}

TEST_F(RifWindowImportTest, FailedConversionsChangeNothing) {
    host_.Fails("vexor25", 16, "cannot open vexor.cfg\n");
    ImportNew();
    ASSERT_FALSE(host_.shown.empty());
    EXPECT_EQ(host_.shown.back(), "Error: VEXOR returns errorcode 16");
    EXPECT_EQ(window_->document.file_open, 0);

    host_.results.clear();
    ImportNew();
    host_.shown.clear();
    host_.Fails("pravik", 3);
    Send(RIF_DXF_IMPORT);
    Choose(window_->dxf_model_dialog, "plan.dxf");
    EXPECT_EQ(host_.shown, std::vector<std::string>{"Error: pravik returns errorcode 3"});
    EXPECT_EQ(Scenes(), std::vector<std::string>{At("room.rad")});

    // A converter that ends with 0 but writes nothing.
    host_.results.clear();
    host_.shown.clear();
    writes = false;
    std::filesystem::remove(At("room.rad"));
    host_.answers = {ANSWER_NO};
    Send(RIF_CAD_IMPORT);
    Choose(window_->cad_model_dialog, "room.mod");
    EXPECT_EQ(host_.shown,
              std::vector<std::string>{"Error: VEXOR did not write " + At("room.rad") + "."});
    EXPECT_TRUE(host_.questions.empty()) << "no transform offer";
    EXPECT_EQ(Scenes(), std::vector<std::string>{At("room.rad")});
    EXPECT_EQ(window_->document.modified, 0);

    // Not installed: named by the run, nothing else.
    host_.shown.clear();
    host_.missing = {"vexor25"};
    ImportNew();
    ASSERT_EQ(host_.shown.size(), 1u);
    EXPECT_NE(host_.shown[0].find("vexor25"), std::string::npos);
}

}  // namespace
