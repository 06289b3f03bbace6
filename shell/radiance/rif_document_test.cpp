// The Radiance shell's file commands without a window: new, open, save,
// save as, the close question with each answer, a failed open and a failed
// save, the edits that mark the file changed and the enabling table.
#include "shell/radiance/rif_document.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "common/test_dir.h"
#include "shell/radiance/rif_host_stub.h"
#include "shell/radiance/rif_test_util.h"

namespace {

using rif_test::Fixture;
using rif_test::STUB_HOST;

class RifDocumentTest : public ::testing::Test {
protected:
    std::string Copy(const std::string& fixture, const std::string& name) {
        EXPECT_TRUE(dir_.Write(name, rif_test::Bytes(Fixture(fixture))));
        return dir_.Path(name);
    }

    mv::TestDir dir_{"/tmp/mvrifdoc"};
    STUB_HOST host_;
    RIF_DOCUMENT doc_;
};

TEST_F(RifDocumentTest, NewFileIsNamedNewFileAndChanged) {
    EXPECT_EQ(doc_.Caption(), "RADIANCE/ORBALIX");
    doc_.New(host_);
    EXPECT_EQ(doc_.Caption(), "RADIANCE/ORBALIX - New File");
    EXPECT_TRUE(doc_.Unnamed());
    EXPECT_EQ(1, doc_.file_open);
    EXPECT_EQ(1, doc_.modified);
    EXPECT_EQ(0, doc_.energy_link);
    ASSERT_NE(nullptr, doc_.record);
    EXPECT_EQ("", doc_.record->path);
    EXPECT_EQ(0, doc_.record->scene_count());
}

TEST_F(RifDocumentTest, OpenReadsTheFileAndItsEnergyLink) {
    const std::string plain = Copy("rad_style.rif", "office.rif");
    ASSERT_TRUE(doc_.Open(plain, host_));
    EXPECT_EQ(doc_.Caption(), "RADIANCE/ORBALIX - " + plain);
    EXPECT_EQ(doc_.file_name, plain);
    EXPECT_EQ(0, doc_.modified);
    EXPECT_EQ(0, doc_.energy_link);
    EXPECT_EQ(4, doc_.record->scene_count());
    EXPECT_EQ(3, doc_.record->view_count());

    const std::string link = Copy("converted.rif", "link.rif");
    ASSERT_TRUE(doc_.Open(link, host_));
    EXPECT_EQ(1, doc_.energy_link);
    EXPECT_EQ(doc_.record->reporter, &host_);
}

// A file that cannot be read: reported with its name, and nothing is open
// afterwards, not even the file that was open before.
TEST_F(RifDocumentTest, FailedOpenLeavesTheClosedState) {
    const std::string good = Copy("rad_style.rif", "office.rif");
    ASSERT_TRUE(dir_.Write("bad.rif", "scene= a.rad\nFOO= 1\nBAR= 2\n"));
    for (const std::string& path : {dir_.Path("missing.rif"), dir_.Path("bad.rif")}) {
        host_ = STUB_HOST();
        ASSERT_TRUE(doc_.Open(good, host_));
        EXPECT_FALSE(doc_.Open(path, host_)) << path;
        EXPECT_EQ(0, doc_.file_open) << path;
        EXPECT_EQ(nullptr, doc_.record) << path;
        EXPECT_EQ(doc_.Caption(), "RADIANCE/ORBALIX") << path;
        ASSERT_FALSE(host_.shown.empty()) << path;
        EXPECT_EQ(host_.shown.back(), "Error: Error reading file " + path);
    }
}

TEST_F(RifDocumentTest, SaveAndSaveAs) {
    doc_.New(host_);
    doc_.record->AddScene("sky.rad");
    const std::string path = dir_.Path("new room.rif");
    ASSERT_TRUE(doc_.SaveAs(path, host_));
    EXPECT_EQ(doc_.file_name, path);
    EXPECT_EQ(doc_.record->path, path);
    EXPECT_EQ(0, doc_.modified);
    EXPECT_NE(dir_.Read("new room.rif").find("scene= sky.rad\r\n"), std::string::npos);

    // A failed Save As keeps the names and the change.
    doc_.record->AddScene("desk.rad");
    doc_.MarkModified();
    EXPECT_FALSE(doc_.SaveAs(dir_.Path("no/such/dir/x.rif"), host_));
    EXPECT_EQ(doc_.file_name, path);
    EXPECT_EQ(doc_.record->path, path);
    EXPECT_EQ(1, doc_.modified);
    ASSERT_FALSE(host_.shown.empty());
    EXPECT_NE(host_.shown.back().find("Can't write"), std::string::npos);
    ASSERT_TRUE(doc_.Save(host_));
    EXPECT_NE(dir_.Read("new room.rif").find("scene= desk.rad"), std::string::npos);
}

// The close question on a changed file, answer by answer.
TEST_F(RifDocumentTest, CloseQuestionByAnswer) {
    struct CASE {
        const char* what;
        bool named;
        int answer;
        bool writable;
        RIF_CLOSE_ANSWER result;
        int modified_after;
        bool saved;
    };
    const std::vector<CASE> cases = {
        {"Yes, named", true, ANSWER_YES, true, RIF_CLOSE_GO, 0, true},
        {"Yes, save fails", true, ANSWER_YES, false, RIF_CLOSE_STAY, 1, false},
        {"Yes, New File", false, ANSWER_YES, true, RIF_CLOSE_SAVE_AS_FIRST, 1, false},
        {"No", true, ANSWER_NO, true, RIF_CLOSE_GO, 1, false},
        {"Cancel", true, ANSWER_CANCEL, true, RIF_CLOSE_STAY, 1, false},
    };
    for (const CASE& c : cases) {
        host_ = STUB_HOST();
        const std::string path = Copy("rad_style.rif", "office.rif");
        const std::string before = dir_.Read("office.rif");
        if (c.named)
            ASSERT_TRUE(doc_.Open(path, host_));
        else
            doc_.New(host_);
        doc_.record->AddScene("added.rad");
        doc_.MarkModified();
        chmod(path.c_str(), c.writable ? 0644 : 0444);
        host_.answers = {c.answer};
        EXPECT_EQ(c.result, doc_.ConfirmClose(host_)) << c.what;
        EXPECT_EQ(host_.questions,
                  std::vector<std::string>{"Save File?: Current file has been changed.\nDo you "
                                           "want to save it?"})
            << c.what;
        EXPECT_EQ(c.modified_after, doc_.modified) << c.what;
        EXPECT_EQ(c.saved, dir_.Read("office.rif") != before) << c.what;
        EXPECT_EQ(1, doc_.file_open) << c.what << ": the question only decides";
        chmod(path.c_str(), 0644);
    }
    // Unchanged or closed: no question.
    host_ = STUB_HOST();
    ASSERT_TRUE(doc_.Open(dir_.Path("office.rif"), host_));
    EXPECT_EQ(RIF_CLOSE_GO, doc_.ConfirmClose(host_));
    doc_.Close();
    EXPECT_EQ(RIF_CLOSE_GO, doc_.ConfirmClose(host_));
    EXPECT_TRUE(host_.questions.empty());
    EXPECT_EQ(doc_.file_name, "New File");
}

// The quality boxes and the description: a value that differs marks the
// file changed, the same values do not.
TEST_F(RifDocumentTest, EditsOfTheBoxesAndDescriptionMarkTheFileChanged) {
    ASSERT_TRUE(doc_.Open(Copy("rad_style.rif", "office.rif"), host_));
    const RIF_RECORD& r = *doc_.record;
    const std::string description = r.description;
    doc_.TakeEdits(r.quality, r.variability, r.detail, description);
    EXPECT_EQ(0, doc_.modified);
    struct CASE {
        uint16_t q, v, d;
        std::string text;
    };
    const CASE cases[] = {{2, r.variability, r.detail, description},
                          {r.quality, 0, r.detail, description},
                          {r.quality, r.variability, 1, description},
                          {r.quality, r.variability, r.detail, description + "# more\n"}};
    for (const CASE& c : cases) {
        doc_.modified = 0;
        const uint16_t q = r.quality, v = r.variability, d = r.detail;
        doc_.TakeEdits(c.q, c.v, c.d, c.text);
        EXPECT_EQ(1, doc_.modified);
        EXPECT_EQ(r.quality, c.q);
        EXPECT_EQ(r.variability, c.v);
        EXPECT_EQ(r.detail, c.d);
        EXPECT_EQ(r.description, c.text);
        doc_.TakeEdits(q, v, d, description);
    }
    doc_.Close();
    doc_.TakeEdits(1, 1, 1, "x");
    EXPECT_EQ(0, doc_.modified);
    doc_.MarkModified();
    EXPECT_EQ(0, doc_.modified);
}

// What the window enables: file commands with a file, scene and view
// commands with scenes and views, the energy-link commands for an
// energy-link file and the luminaire import for a plain one.
TEST_F(RifDocumentTest, EnablingTable) {
    auto enabled = [&](const std::string& id) {
        const auto states = doc_.MenuItemStates();
        const auto it = states.find(id);
        EXPECT_NE(it, states.end()) << id;
        return it != states.end() && it->second;
    };
    const std::vector<std::string> file_items = {
        "RIF_OPT_CLOSE",        "RIF_OPT_SAVE",       "RIF_OPT_SAVE_AS",    "RIF_ADD_SCENE_BUTTON",
        "RIF_FILE_SAVE_BUTTON", "RIF_OPT_EDIT",       "RIF_QUALITY_CBOX",   "RIF_VARIABILITY_CBOX",
        "RIF_DETAIL_CBOX",      "ID_RIF_DESCRIPTION", "RIF_OPT_IMPORT_ADD", "RIF_OPT_IMPORT_DXF",
        "RIF_OPT_SKY"};
    const std::vector<std::string> scene_items = {"RIF_OPT_DELETE_SCENE", "RIF_DELETE_SCENE_BUTTON",
                                                  "RIF_OPT_EDIT_SCENE",   "RIF_OPT_VIEW_SCENE",
                                                  "RIF_OPT_TRAFO_SCENE",  "RIF_OPT_SHOW_BBOX",
                                                  "RIF_OPT_RAD_START",    "RIF_START_RAD_BUTTON"};
    const std::vector<std::string> view_items = {"RIF_OPT_DELETE_VIEW", "RIF_OPT_EDIT_VIEW"};
    const std::vector<std::string> link_items = {"RIF_OPT_ORBALIX_OPTIONS", "RIF_OPT_START_ORBALIX",
                                                 "RIF_START_ORBALIX_BUTTON"};
    struct STATE {
        const char* what;
        bool file, scenes, views, link, luminaire;
    };
    auto check = [&](const STATE& s) {
        for (const auto& id : file_items) EXPECT_EQ(s.file, enabled(id)) << s.what << " " << id;
        for (const auto& id : scene_items) EXPECT_EQ(s.scenes, enabled(id)) << s.what << " " << id;
        for (const auto& id : view_items) EXPECT_EQ(s.views, enabled(id)) << s.what << " " << id;
        for (const auto& id : link_items) EXPECT_EQ(s.link, enabled(id)) << s.what << " " << id;
        EXPECT_EQ(s.luminaire, enabled("RIF_OPT_IMPORT_LUMINAIRE")) << s.what;
    };
    check({"closed", false, false, false, false, false});
    doc_.New(host_);
    check({"new", true, false, false, false, true});
    doc_.record->AddScene("a.rad");
    check({"a scene", true, true, false, false, true});
    doc_.record->AddView(new RIF_VIEW_ITEM("v"));
    check({"a view", true, true, true, false, true});
    doc_.record->DeleteScene(0);
    check({"last scene deleted", true, false, true, false, true});
    ASSERT_TRUE(doc_.Open(Copy("converted.rif", "link.rif"), host_));
    check({"energy link", true, true, true, true, false});
    doc_.Close();
    check({"closed again", false, false, false, false, false});
}

// A control file the shell writes, edited as the window edits it, is one
// that rad accepts and that reads back the same.
TEST_F(RifDocumentTest, WrittenFilePassesRadsRules) {
    doc_.New(host_);
    RIF_RECORD& r = *doc_.record;
    r.AddScene("sky.rad");
    r.AddScene("/p/rooms/room.rad");
    r.AddMaterial("office.mat");
    auto* view = new RIF_VIEW_ITEM("");
    view->vp[0] = 2.5f;
    r.AddView(view);
    auto* predefined = new RIF_VIEW_ITEM("XYa");
    predefined->view_kind = 0;
    r.AddView(predefined);
    r.exposure = "+1";
    r.ambient_file = "office.amb";
    doc_.TakeEdits(1, 2, 0, "# Office\nsecond floor\n");
    ASSERT_TRUE(doc_.SaveAs(dir_.Path("office.rif"), host_));
    const std::string text = dir_.Read("office.rif");
    rif_test::ExpectRadAccepts(text);
    EXPECT_NE(text.find("QUALITY= MEDIUM"), std::string::npos);
    EXPECT_NE(text.find("VARIABILITY= HIGH"), std::string::npos);

    RIF_DOCUMENT again;
    ASSERT_TRUE(again.Open(dir_.Path("office.rif"), host_));
    EXPECT_EQ(again.record->description, "# Office\n# second floor\n");
    EXPECT_EQ(RIF_RECORD::Names(again.record->scene_list), RIF_RECORD::Names(r.scene_list));
    EXPECT_EQ(2, again.record->view_count());
    EXPECT_EQ(again.record->quality, 1);
    EXPECT_EQ(again.record->variability, 2);
}

}  // namespace
