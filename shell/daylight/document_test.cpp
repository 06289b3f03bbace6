#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>
#include <vector>

#include "common/paths.h"
#include "common/textfile.h"
#include "shell/core/globals.h"
#include "shell/daylight/daylight_host_stub.h"
#include "shell/daylight/daylight_test_util.h"
#include "shell/daylight/document.h"
#include "shell/daylight/model_file.h"

namespace {

using daylight_test::Bytes;
using daylight_test::CrLf;
using daylight_test::Fixture;
using daylight_test::Room;
using daylight_test::STUB_HOST;

class DocumentTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = tmp_.path();
        default_def_path = dir_ + "/missing.def";
        saved_root_ = root_dir;
        root_dir = "/opt/mirtova";
    }
    void TearDown() override { root_dir = saved_root_; }
    std::string Copy(const std::string& from, const std::string& name) {
        const std::string to = mv::JoinPath(dir_, name);
        EXPECT_TRUE(mv::WriteFileAtomic(to, Bytes(from)));
        return to;
    }
    std::string Write(const std::string& name, const std::string& text) {
        const std::string to = mv::JoinPath(dir_, name);
        EXPECT_TRUE(mv::WriteTextFileAtomic(to, text));
        return to;
    }
    // A link file naming `model`, with three reference points.
    std::string LinkFile(const std::string& name, const std::string& model) {
        return Write(name,
                     "[QXA_VERSION_2.0]\n" + model +
                         "\nsun.ssp\nunnamed\n1\n500\n350\n43\n1.4\n1\n6\n5\n8\n17\n1\n0\n0\n1\n1\n"
                         "3 1\n4\n5\n6\n");
    }

    std::string saved_root_;
    mv::TestDir tmp_{"/tmp/mvdoc"};
    std::string dir_;
    STUB_HOST host_;
};

TEST_F(DocumentTest, OpenEditSaveReopenSimpleModel) {
    KV_DOCUMENT doc;
    EXPECT_EQ(doc.Caption(), "KELVORANT/TAMBREXOL");
    const std::string path = Copy(Room("side-lit.in"), "side-lit.in");
    ASSERT_TRUE(doc.OpenModel(path, host_));
    EXPECT_EQ(doc.Caption(), "KELVORANT/TAMBREXOL - " + path);
    EXPECT_EQ(doc.file_kind, 1);
    EXPECT_EQ(doc.model_kind, 1);
    EXPECT_EQ(doc.modified, 0);
    EXPECT_EQ(doc.input_changed, 1);
    doc.input_changed = 0;
    doc.model->room_width = 6.0f;
    doc.modified = 1;
    ASSERT_EQ(doc.SaveModel(host_), 1);
    EXPECT_TRUE(host_.shown.empty());
    EXPECT_EQ(doc.modified, 0);
    EXPECT_EQ(doc.input_changed, 1);
    // The report, plot and Radiance names follow the model file.
    EXPECT_EQ(doc.model->plt_path, dir_ + "/side-lit.plt");
    EXPECT_EQ(doc.model->rad_path, dir_ + "/side-lit.rad");
    EXPECT_EQ(doc.model->lum_name, "side-lit.lum");
    EXPECT_EQ(doc.model->lumdata_path, "/opt/mirtova/lumdata/side-lit.lum");

    KV_DOCUMENT back;
    ASSERT_TRUE(back.OpenModel(path, host_));
    EXPECT_FLOAT_EQ(back.model->room_width, 6.0f);
    EXPECT_EQ(back.model->plt_path, dir_ + "/side-lit.plt");
}

TEST_F(DocumentTest, DamagedFilesKeepTheOpenModel) {
    KV_DOCUMENT doc;
    const std::string good = Copy(Room("side-lit.in"), "side-lit.in");
    ASSERT_TRUE(doc.OpenModel(good, host_));
    doc.modified = 1;
    KV_MODEL_RECORD* before = doc.model.get();

    struct Case {
        const char* name;
        std::string path;
        std::vector<std::string> shown;
    } cases[] = {
        {"wrong magic",
         Write("bad.in", "[QXA_VERSION_1.0]\nold\n"),
         {"Warning: Wrong or unsupported format of input file.",
          "File Error: Kelvorant model opening Status is: (no. 3)"}},
        {"missing model",
         dir_ + "/none.in",
         {"File Error: Kelvorant model opening Status is: (no. 1)"}},
        {"missing link",
         dir_ + "/none.scr",
         {"File Error: Tambrexol model opening Status is: (no. 1)"}},
        {"damaged link",
         Write("bad.scr", "[QXA_VERSION_2.0]\nm.in\nsun\nunnamed\nx\n"),
         {"File Error: Tambrexol model opening Status is: (no. 3)"}},
        {"link to a missing model",
         LinkFile("lost.scr", dir_ + "/lost.in"),
         {"File Error: Kelvorant model opening Status is: (no. 1)"}},
    };
    for (const Case& c : cases) {
        host_.shown.clear();
        EXPECT_FALSE(doc.OpenModel(c.path, host_)) << c.name;
        EXPECT_EQ(host_.shown, c.shown) << c.name;
        EXPECT_EQ(doc.model.get(), before) << c.name;
        EXPECT_EQ(doc.file_path, good) << c.name;
        EXPECT_EQ(doc.modified, 1) << c.name;
    }
}

TEST_F(DocumentTest, ComprehensiveModelSavedAsIntoAnotherDirectory) {
    KV_DOCUMENT doc;
    ASSERT_TRUE(doc.OpenModel(Copy(Fixture("comprehensive.in"), "room.in"), host_));
    EXPECT_EQ(doc.model_kind, 2);
    ASSERT_EQ(mkdir((dir_ + "/elsewhere").c_str(), 0755), 0);
    const std::string copy = dir_ + "/elsewhere/copy.in";
    ASSERT_EQ(doc.SaveModelAs(copy, host_), 1);
    EXPECT_EQ(doc.file_path, copy);
    EXPECT_EQ(Bytes(copy), Bytes(Fixture("comprehensive.in")));
}

TEST_F(DocumentTest, LinkFileSaveNamesTheSavedModel) {
    const std::string model = Copy(Room("side-lit.in"), "side-lit.in");
    KV_DOCUMENT doc;
    ASSERT_TRUE(doc.OpenModel(LinkFile("study.scr", model), host_));
    EXPECT_EQ(doc.file_kind, 2);
    ASSERT_TRUE(doc.link);
    EXPECT_EQ(doc.link->in_path, model);

    const std::string renamed = dir_ + "/renamed.scr";
    ASSERT_EQ(doc.SaveModelAs(renamed, host_), 1);
    EXPECT_EQ(doc.file_path, renamed);
    EXPECT_EQ(doc.model->in_path, dir_ + "/renamed.in");
    EXPECT_EQ(doc.link->in_path, dir_ + "/renamed.in");
    EXPECT_TRUE(mv::IsRegularFile(dir_ + "/renamed.in"));
    const std::vector<std::string> lines = mv::SplitLines(Bytes(renamed));
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[1], dir_ + "/renamed.in");

    // The reopened link file opens the model that was saved with it.
    KV_DOCUMENT back;
    ASSERT_TRUE(back.OpenModel(renamed, host_));
    EXPECT_EQ(back.model->in_path, dir_ + "/renamed.in");

    // Not under a name ending in .in: that is where its model goes.
    const std::string before = Bytes(model);
    EXPECT_EQ(doc.SaveModelAs(model, host_), 0);
    EXPECT_EQ(host_.shown, std::vector<std::string>{std::string("Error: ") + kLinkAsModelText});
    EXPECT_EQ(Bytes(model), before);
    EXPECT_EQ(doc.file_path, renamed);
    EXPECT_EQ(doc.link->link_path, renamed);
}

TEST_F(DocumentTest, FailedSaveKeepsNamesAndChange) {
    KV_DOCUMENT doc;
    doc.NewSimpleModel();
    EXPECT_EQ(doc.file_path, "New File");
    doc.model->n_lum_groups = 1;  // without a luminaire data file
    doc.modified = 1;
    const std::string path = dir_ + "/lum.in";
    EXPECT_EQ(doc.SaveModelAs(path, host_), 0);
    EXPECT_EQ(host_.shown,
              (std::vector<std::string>{"Error: Luminaire data file is not defined!",
                                        "File Error: Saving Status for TAMBREXOL file:  (no. 4)"}));
    EXPECT_FALSE(mv::FileExists(path));
    EXPECT_EQ(doc.file_path, "New File");
    EXPECT_EQ(doc.model->in_path, "");
    EXPECT_EQ(doc.model->plt_path, "");
    EXPECT_EQ(doc.modified, 1);
}

TEST_F(DocumentTest, CloseQuestionAnswers) {
    struct Case {
        const char* name;
        bool named;
        int answer;
        int closed;
        bool saved;
    } cases[] = {
        {"yes saves and closes", true, ANSWER_YES, 1, true},
        {"yes on a new model keeps it", false, ANSWER_YES, 0, false},
        {"no closes unsaved", true, ANSWER_NO, 1, false},
        {"cancel keeps it", true, ANSWER_CANCEL, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = Copy(Room("side-lit.in"), "close.in");
        const std::string before = Bytes(path);
        KV_DOCUMENT doc;
        if (c.named) {
            ASSERT_TRUE(doc.OpenModel(path, host_));
        } else {
            doc.NewSimpleModel();
        }
        doc.model->room_depth = 7.0f;
        doc.modified = 1;
        host_.answers = {c.answer};
        host_.asked = 0;
        EXPECT_EQ(doc.CloseModel(host_), c.closed);
        EXPECT_EQ(host_.asked, 1);
        EXPECT_EQ(doc.model_open, c.closed ? 0 : 1);
        EXPECT_EQ(doc.model == nullptr, c.closed == 1);
        EXPECT_EQ(Bytes(path) != before, c.saved);
    }
    // Unchanged and closed models are closed without a question.
    KV_DOCUMENT doc;
    host_.asked = 0;
    EXPECT_EQ(doc.CloseModel(host_), 1);
    doc.NewSimpleModel();
    EXPECT_EQ(doc.CloseModel(host_), 1);
    EXPECT_EQ(host_.asked, 0);
    EXPECT_EQ(doc.Caption(), "KELVORANT/TAMBREXOL");
}

TEST_F(DocumentTest, MenuEnablingFollowsTheModel) {
    KV_DOCUMENT doc;
    std::map<std::string, bool> s = doc.MenuItemStates();
    EXPECT_FALSE(s.at("KV_OPT_SAVE_MODEL"));
    EXPECT_FALSE(s.at("KV_RUN_KELVO_BUTTON"));
    EXPECT_EQ(s.count("KV_OPT_EDIT_GEOMETRY"), 0u);

    ASSERT_TRUE(doc.OpenModel(LinkFile("study.scr", Copy(Room("side-lit.in"), "m.in")), host_));
    s = doc.MenuItemStates();
    EXPECT_TRUE(s.at("KV_OPT_RUN_TMBRX"));
    EXPECT_FALSE(s.at("KV_OPT_RUN_KELVO"));
    EXPECT_FALSE(s.at("KV_OPT_VIEW_OUTPUT"));
    EXPECT_TRUE(s.at("KV_RUN_KELVO_BUTTON"));  // an open-model item last
    EXPECT_TRUE(s.at("KV_OPT_EDIT_GEOMETRY"));

    ASSERT_TRUE(doc.OpenModel(Copy(Fixture("comprehensive.in"), "c.in"), host_));
    s = doc.MenuItemStates();
    EXPECT_FALSE(s.at("KV_OPT_RUN_TMBRX"));
    EXPECT_TRUE(s.at("KV_OPT_RUN_KELVO"));
    EXPECT_FALSE(s.at("KV_OPT_EDIT_GEOMETRY"));
    EXPECT_FALSE(s.at("KV_OPT_VIEW_OUTPUT"));  // no plot file
    EXPECT_FALSE(s.at("KV_OPT_VISUALIZATION"));
    EXPECT_TRUE(s.at("KV_OPT_SAVE_MODEL_AS"));

    doc.model->pelnor = 1;
    doc.model->ivisu = 1;
    s = doc.MenuItemStates();
    EXPECT_TRUE(s.at("KV_OPT_VIEW_OUTPUT_OPTIONS"));
    EXPECT_TRUE(s.at("KV_OPT_VISUALIZATION"));
}

}  // namespace
