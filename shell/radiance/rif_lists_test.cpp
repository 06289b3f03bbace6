#include <gtest/gtest.h>

#include "shell/radiance/rif_test_util.h"

namespace {

using rif_test::RECORDING_REPORTER;

std::vector<std::string> Scenes(const RIF_RECORD& r) { return RIF_RECORD::Names(r.scene_list); }

TEST(RifLists, MoveScene) {
    const struct {
        int position;
        int direction;
        std::vector<std::string> result;
    } cases[] = {
        {2, -1, {"A", "C", "B"}}, {0, 1, {"B", "A", "C"}},  {1, 1, {"A", "C", "B"}},
        {2, 1, {"A", "B", "C"}},  {0, -1, {"A", "B", "C"}}, {1, 0, {"A", "B", "C"}},
        {1, -5, {"B", "A", "C"}},
    };
    for (const auto& c : cases) {
        RECORDING_REPORTER rep;
        RIF_RECORD r(&rep, "", 0);
        for (const char* s : {"A", "B", "C"}) r.AddScene(s);
        r.MoveScene(c.position, c.direction);
        EXPECT_EQ(Scenes(r), c.result) << c.position << " " << c.direction;
        EXPECT_EQ(r.scene_count(), 3);
        EXPECT_TRUE(rep.messages.empty());
    }
    RECORDING_REPORTER rep;
    RIF_RECORD r(&rep, "", 0);
    r.AddScene("A");
    r.MoveScene(1, 1);
    r.MoveScene(-1, -1);
    ASSERT_EQ(rep.messages.size(), 2u);
    EXPECT_EQ(rep.messages[0].text, "Move: can't get scene file.");
    EXPECT_TRUE(rep.messages[0].box);
    EXPECT_EQ(Scenes(r), (std::vector<std::string>{"A"}));
}

TEST(RifLists, AddAndDelete) {
    RIF_RECORD r(nullptr, "", 0);
    for (const char* s : {"a.rad", "b.rad", "c.rad"}) r.AddScene(s);
    r.DeleteScene(5);
    r.DeleteScene(3);
    r.DeleteScene(-1);
    EXPECT_EQ(r.scene_count(), 3);
    r.DeleteScene(1);
    EXPECT_EQ(Scenes(r), (std::vector<std::string>{"a.rad", "c.rad"}));

    r.AddMaterial("m1.mat");
    r.AddMaterial("m2.mat");
    r.AddIllum("win.rad");
    r.AddObject("chair.rad");
    r.DeleteMaterial(0);
    r.DeleteIllum(0);
    r.DeleteObject(1);
    EXPECT_EQ(RIF_RECORD::Names(r.material_list), (std::vector<std::string>{"m2.mat"}));
    EXPECT_EQ(r.illum_count(), 0);
    EXPECT_EQ(r.object_count(), 1);

    // Views without a name are numbered by the count; a named one keeps its
    // name and still counts.
    r.AddView(new RIF_VIEW_ITEM());
    r.AddView(new RIF_VIEW_ITEM("desk"));
    r.AddView(new RIF_VIEW_ITEM());
    ASSERT_EQ(r.view_count(), 3);
    EXPECT_EQ(r.View(0)->view_name, "1");
    EXPECT_EQ(r.View(1)->view_name, "desk");
    EXPECT_EQ(r.View(2)->view_name, "3");
    r.DeleteView(0);
    EXPECT_EQ(r.View(0)->view_name, "desk");
    EXPECT_EQ(r.View(5), nullptr);

    RECORDING_REPORTER rep;
    RIF_RECORD q(&rep, "", 0);
    q.AddView(nullptr);
    EXPECT_EQ(rep.Texts(), (std::vector<std::string>{"Can't add empty view to list."}));
    EXPECT_EQ(q.view_count(), 0);
}

}  // namespace
