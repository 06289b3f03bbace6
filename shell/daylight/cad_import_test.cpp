// The CAD import: the files asked for and the vexor.cfg text of each
// target, the converter's own naming of what it writes, and the run with a
// stand-in converter: which file is opened, and what a converter that wrote
// nothing, wrote elsewhere or failed leaves.
#include "shell/daylight/cad_import.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "common/paths.h"
#include "common/test_dir.h"
#include "common/textfile.h"
#include "shell/core/runners.h"
#include "shell/daylight/daylight_host_stub.h"
#include "shell/daylight/daylight_test_util.h"
#include "shell/daylight/document.h"

namespace {

using daylight_test::Bytes;
using daylight_test::Fixture;
using daylight_test::STUB_HOST;

CAD_IMPORT_OPTIONS Options(int16_t target, const std::string& target_in = kDefaultTarget) {
    CAD_IMPORT_OPTIONS o;
    o.target = target;
    o.mapping_file = "/inst/data/default.tex";
    o.parameters_file = "/inst/data/default.def";
    o.target_in_file = target_in;
    return o;
}

TEST(CadImportText, ResponseFileOfEachTarget) {
    struct Case {
        int16_t target;
        std::string target_in;
        std::string model, link;
    } cases[] = {
        // "(default)": the CAD model's name with ".in", no link file for target 1.
        {1, kDefaultTarget, "/c/mod/HALL.in", ""},
        // A given file keeps its extension for target 1 ...
        {1, "/c/out/ROOM.DAT", "/c/out/ROOM.DAT", ""},
        // ... and becomes ".in" for target 2, with the link file beside it.
        {2, "/c/out/ROOM.DAT", "/c/out/ROOM.in", "/c/out/ROOM.scr"},
        {2, kDefaultTarget, "/c/mod/HALL.in", "/c/mod/HALL.scr"},
    };
    for (const Case& c : cases) {
        const CAD_IMPORT_OPTIONS o = Options(c.target, c.target_in);
        const CAD_IMPORT_FILES files = CadImportFiles("/c/mod/HALL.MOD", o);
        EXPECT_EQ(files.model_file, c.model) << c.target_in;
        EXPECT_EQ(files.link_file, c.link) << c.target_in;
        std::string expected = "target= " + std::to_string(c.target) +
                               "\nquiet= 0\nautoconvert= 1\nmod= /c/mod/HALL.MOD\n"
                               "tex= /inst/data/default.tex\ndef= /inst/data/default.def\nin= " +
                               c.model + "\n";
        if (c.target == 2) expected += "scr= " + c.link + "\n";
        EXPECT_EQ(CadResponseText("/c/mod/HALL.MOD", o, files), expected) << c.target_in;
    }
    CAD_IMPORT_OPTIONS quiet = Options(1);
    quiet.quiet = 1;
    quiet.autoconvert = 0;
    EXPECT_EQ(CadResponseText("h.mod", quiet, CadImportFiles("h.mod", quiet)).substr(0, 34),
              "target= 1\nquiet= 1\nautoconvert= 0\n");
}

TEST(CadImportText, TheConvertersNamesForWhatItWrites) {
    const std::vector<std::vector<std::string>> cases = {
        {"/c/out/ROOM.DAT", "in", "/c/out/ROOM.in"},
        {"/c/out/ROOM.scr", "SCR", "/c/out/ROOM.SCR"},
        {"/c/out/longername.in", "in", "/c/out/longerna.in"},
        {"/c/out/a.b.c", "in", "/c/out/a.in"},
        {"room.in", "in", "room.in"},
        {"c:\\mod\\HALL.MOD", "in", "c:/mod/HALL.in"},
    };
    for (const auto& c : cases) EXPECT_EQ(ConverterOutputPath(c[0], c[1]), c[2]) << c[0];
}

class CadImportRun : public ::testing::Test {
protected:
    CadImportRun() {
        model_ = dir_.path() + "/three.in";
        EXPECT_TRUE(mv::WriteFileAtomic(model_, Bytes(Fixture("three_ws.in"))));
        cad_ = dir_.path() + "/hall.mod";
        EXPECT_TRUE(mv::WriteFileAtomic(cad_, "model\n"));
        host_.watched.push_back(kConverterResponseFile);
        EXPECT_TRUE(doc_.OpenModel(model_, host_));
        doc_.modified = 1;
    }
    // The stand-in converter copies the model into each of `names`.
    void Writes(const std::vector<std::string>& names) {
        host_.actions[kConverterProgram] = [this, names](const KV_SPAWN_REQUEST&) {
            for (const std::string& n : names)
                ASSERT_TRUE(mv::WriteFileAtomic(dir_.path() + "/" + n, Bytes(model_)));
        };
    }
    std::string At(const std::string& name) const { return dir_.path() + "/" + name; }

    mv::TestDir dir_{"/tmp/mvcadimp", mv::TestDir::kEnter};
    STUB_HOST host_;
    KV_DOCUMENT doc_;
    std::string model_, cad_;
};

TEST_F(CadImportRun, OpensTheModelFileTheConverterWrote) {
    Writes({"hall.in"});
    const CAD_IMPORT_OPTIONS o = Options(1);
    EXPECT_EQ(ImportCadModel(doc_, cad_, o, host_), KV_RUN_DONE);
    ASSERT_EQ(host_.runs.size(), 1u);
    const KV_SPAWN_REQUEST& run = host_.runs[0].request;
    EXPECT_EQ(run.program, "vexor25");
    EXPECT_EQ(run.args, std::vector<std::string>{"vexor.cfg"});
    EXPECT_EQ(run.flags, RUN_TEXT_SCREEN | RUN_PAUSE);
    EXPECT_EQ(host_.runs[0].files["vexor.cfg"],
              mv::ToCrLf(CadResponseText(cad_, o, CadImportFiles(cad_, o))));
    EXPECT_EQ(doc_.file_path, At("hall.in"));
    EXPECT_EQ(doc_.modified, 0);
    EXPECT_EQ(host_.asked, 0) << "replaced without the save question";
    EXPECT_TRUE(host_.shown.empty());
    EXPECT_TRUE(mv::FileExists("vexor.cfg")) << "kept without delete-temporary-files";

    host_.delete_temp = true;
    EXPECT_EQ(ImportCadModel(doc_, cad_, o, host_), KV_RUN_DONE);
    EXPECT_FALSE(mv::FileExists("vexor.cfg"));
}

TEST_F(CadImportRun, OpensTheLinkFileUnderTheConvertersName) {
    // The converter names the link file <name>.SCR; asked for ROOM.DAT it
    // writes ROOM.in and ROOM.SCR.
    ASSERT_TRUE(mv::WriteTextFileAtomic(At("ROOM.SCR.src"),
                                        "[QXA_VERSION_2.0]\n" + At("ROOM.in") +
                                            "\nsun.ssp\nunnamed\n1\n500\n350\n43\n1.4\n1\n6\n5\n8"
                                            "\n17\n1\n0\n0\n1\n1\n3 1\n4\n5\n6\n"));
    host_.actions[kConverterProgram] = [this](const KV_SPAWN_REQUEST&) {
        ASSERT_TRUE(mv::WriteFileAtomic(At("ROOM.in"), Bytes(model_)));
        ASSERT_TRUE(mv::WriteFileAtomic(At("ROOM.SCR"), Bytes(At("ROOM.SCR.src"))));
    };
    const CAD_IMPORT_OPTIONS o = Options(2, At("ROOM.DAT"));
    EXPECT_EQ(ImportCadModel(doc_, cad_, o, host_), KV_RUN_DONE);
    const std::string cfg = host_.runs[0].files["vexor.cfg"];
    EXPECT_NE(cfg.find("in= " + At("ROOM.in") + "\r\nscr= " + At("ROOM.scr") + "\r\n"),
              std::string::npos);
    EXPECT_EQ(doc_.file_path, At("ROOM.SCR"));
    EXPECT_EQ(doc_.file_kind, 2);
    ASSERT_NE(doc_.link, nullptr);
    EXPECT_EQ(doc_.link->in_path, At("ROOM.in"));
}

TEST_F(CadImportRun, AGivenNameIsOpenedAsTheConverterWroteIt) {
    // Target 1 with ROOM.DAT: the converter writes ROOM.in, which is opened;
    // a ROOM.DAT left from before is not.
    ASSERT_TRUE(mv::WriteFileAtomic(At("ROOM.DAT"), "old\n"));
    Writes({"ROOM.in"});
    EXPECT_EQ(ImportCadModel(doc_, cad_, Options(1, At("ROOM.DAT")), host_), KV_RUN_DONE);
    EXPECT_EQ(doc_.file_path, At("ROOM.in"));
    // A name longer than eight characters is cut by the converter.
    Writes({"longerna.in"});
    EXPECT_EQ(ImportCadModel(doc_, cad_, Options(1, At("longername.in")), host_), KV_RUN_DONE);
    EXPECT_EQ(doc_.file_path, At("longerna.in"));
    EXPECT_TRUE(host_.shown.empty());
}

TEST_F(CadImportRun, AFileTheConverterDidNotWriteIsNeverOpened) {
    // A hall.in from an earlier import, left as it was by a converter that
    // wrote nothing this time; then none at all.
    ASSERT_TRUE(mv::WriteFileAtomic(At("hall.in"), Bytes(model_)));
    Writes({});
    EXPECT_EQ(ImportCadModel(doc_, cad_, Options(1), host_), KV_RUN_FAILED);
    EXPECT_EQ(host_.shown,
              std::vector<std::string>{"Error: VEXOR did not write " + At("hall.in") + "."});
    EXPECT_EQ(doc_.file_path, model_) << "the open model stays";
    EXPECT_EQ(doc_.modified, 1);
    ASSERT_EQ(std::remove(At("hall.in").c_str()), 0);
    host_.shown.clear();
    EXPECT_EQ(ImportCadModel(doc_, cad_, Options(1), host_), KV_RUN_FAILED);
    EXPECT_EQ(host_.shown.size(), 1u);
    EXPECT_EQ(doc_.file_path, model_);
}

TEST_F(CadImportRun, FailuresOfTheRun) {
    // An exit code other than 0: the code, and nothing is opened.
    Writes({"hall.in"});
    host_.results[kConverterProgram].status = 16;
    EXPECT_EQ(ImportCadModel(doc_, cad_, Options(1), host_), KV_RUN_FAILED);
    EXPECT_EQ(host_.shown, std::vector<std::string>{"Error: VEXOR returns errorcode 16"});
    EXPECT_EQ(doc_.file_path, model_);

    // A written file the shell cannot open: its open status, the model stays.
    host_.results.clear();
    host_.shown.clear();
    host_.actions[kConverterProgram] = [this](const KV_SPAWN_REQUEST&) {
        ASSERT_TRUE(mv::WriteFileAtomic(At("hall.in"), "not a model\n"));
    };
    EXPECT_EQ(ImportCadModel(doc_, cad_, Options(1), host_), KV_RUN_FAILED);
    ASSERT_FALSE(host_.shown.empty());
    EXPECT_EQ(doc_.file_path, model_);

    // Not installed.
    host_.shown.clear();
    host_.runs.clear();
    host_.missing.insert(kConverterProgram);
    EXPECT_EQ(ImportCadModel(doc_, cad_, Options(1), host_), KV_RUN_FAILED);
    EXPECT_EQ(host_.shown,
              std::vector<std::string>{"Error: The program vexor25 is not installed."});
    EXPECT_TRUE(host_.runs.empty());

    // vexor.cfg cannot be written (a directory holds its name): a warning,
    // nothing runs.
    host_.missing.clear();
    host_.shown.clear();
    ASSERT_EQ(std::remove("vexor.cfg"), 0);
    ASSERT_EQ(mkdir("vexor.cfg", 0755), 0);
    EXPECT_EQ(ImportCadModel(doc_, cad_, Options(1), host_), KV_RUN_FAILED);
    EXPECT_EQ(host_.shown, std::vector<std::string>{
                               "Warning: Cannot write response file for VEXOR conversion."});
    EXPECT_TRUE(host_.runs.empty());
}

}  // namespace
