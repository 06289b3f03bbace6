#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "common/paths.h"
#include "common/test_dir.h"
#include "common/textfile.h"
#include "shell/core/globals.h"
#include "shell/daylight/daylight_test_util.h"
#include "shell/daylight/model_file.h"
#include "shell/daylight/model_input.h"
#include "shell/daylight/model_record.h"

namespace {

using daylight_test::Bytes;
using daylight_test::CrLf;
using daylight_test::Fixture;

class ComprehensiveBodyTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = tmp_.path();
        default_def_path = dir_ + "/missing.def";
        fixture_ = Bytes(Fixture("comprehensive.in"));
        ASSERT_FALSE(fixture_.empty());
    }

    std::string Write(const std::string& name, const std::string& bytes) {
        const std::string path = mv::JoinPath(dir_, name);
        EXPECT_TRUE(mv::WriteFileAtomic(path, bytes));
        return path;
    }

    // `text` with line `from` (the whole line, without its end) replaced.
    static std::string ReplaceLine(std::string text, const std::string& from,
                                   const std::string& to) {
        const size_t at = text.find("\r\n" + from + "\r\n");
        EXPECT_NE(at, std::string::npos) << from;
        if (at != std::string::npos) text.replace(at + 2, from.size(), to);
        return text;
    }

    mv::TestDir tmp_{"/tmp/mvcompbody"};
    std::string dir_;
    std::string fixture_;
};

TEST_F(ComprehensiveBodyTest, FixtureReadsItsParts) {
    KV_MODEL_RECORD r(1);
    r.ReadModelFile(Write("room.in", fixture_));
    ASSERT_EQ(r.status, 0);
    EXPECT_EQ(r.model_kind, 2);
    EXPECT_EQ(r.mod_path, "room.mod");
    EXPECT_EQ(r.def_path, "room.def");
    EXPECT_EQ(r.n_curtain_windows, 2);
    EXPECT_EQ(r.n_windows, 2);
    EXPECT_EQ(r.n_walls, 6);
    EXPECT_EQ(r.n_windows_walls, 8);
    EXPECT_EQ(r.n_elements, 9);
    ASSERT_EQ(r.window_array.size(), 2u);
    ASSERT_EQ(r.element_array.size(), 7u);

    const KV_WINDOW_RECORD& w1 = r.window_array[0];
    EXPECT_EQ(w1.glazing_type, 2);
    EXPECT_EQ(w1.geometry_head, 1);
    EXPECT_FLOAT_EQ(w1.geometry[0], 3.5f);
    EXPECT_FLOAT_EQ(w1.geometry[10], 0.0f);
    EXPECT_FLOAT_EQ(w1.reflectance, 0.1f);
    EXPECT_EQ(w1.nodes_x, 3);
    EXPECT_EQ(w1.nodes_y, 2);
    EXPECT_EQ(w1.file_glazing_type, 1);
    EXPECT_EQ(w1.ioh, 4);
    EXPECT_FLOAT_EQ(w1.ohtau, 0.5f);
    EXPECT_FLOAT_EQ(w1.curtain_trans, 0.6f);
    EXPECT_EQ(r.window_array[1].ioh, 0);
    EXPECT_FLOAT_EQ(r.window_array[1].transmittance, 0.85f);
    EXPECT_FLOAT_EQ(r.window_array[1].curtain_trans, 0.45f);

    // Wall 3 sees wall 5 past surface 6; the -1 rows have no arrays.
    const KV_NODE_LIST& wall3 = r.element_array[0].node_list;
    EXPECT_EQ(wall3.row_count, 8);
    EXPECT_EQ(wall3.row_sizes, (std::vector<int16_t>{0, 0, -1, 0, 1, 0, 0, 0}));
    ASSERT_EQ(wall3.rows.size(), 1u);
    EXPECT_EQ(wall3.rows[0], std::vector<int16_t>{6});
    EXPECT_TRUE(w1.node_list.rows.empty());

    EXPECT_EQ(r.lum_files[0], "downlight.ies");
    EXPECT_EQ(r.enclosure_members[0], 2);
    // Walls: one line each, two for the wall holding the windows; work
    // plane one; the group three; the enclosure 2 x 2 + 9 (no count line).
    EXPECT_EQ(r.body_lines.size(), 5u + 2u + 1u + 3u + 4u + 9u);
    EXPECT_EQ(r.body_lines[6], "2 1 2");
    EXPECT_FLOAT_EQ(r.betas, 45.0f);
    EXPECT_EQ(r.icld, 2);
}

TEST_F(ComprehensiveBodyTest, WrittenBackByteForByteInAnotherDirectory) {
    const std::string original = Write("room.in", fixture_);
    // A scratch file another model left in the current directory must not
    // get into this model.
    KV_MODEL_RECORD r(1);
    {
        mv::ChangeDir in_dir(dir_);
        ASSERT_TRUE(in_dir.ok());
        Write("kvfile.xxx", CrLf("left\nby\nanother\nmodel\n"));
        r.ReadModelFile(original);
        ASSERT_EQ(r.status, 0);
        ASSERT_EQ(mkdir((dir_ + "/other").c_str(), 0755), 0);
        r.in_path = dir_ + "/other/copy.in";
        r.WriteModelFile();
    }
    ASSERT_EQ(r.status, 0);
    EXPECT_EQ(Bytes(r.in_path), fixture_);

    // And again from the record read back: nothing drifts.
    KV_MODEL_RECORD back(1);
    back.ReadModelFile(r.in_path);
    ASSERT_EQ(back.status, 0);
    back.in_path = dir_ + "/again.in";
    back.WriteModelFile();
    EXPECT_EQ(Bytes(back.in_path), fixture_);
}

TEST_F(ComprehensiveBodyTest, EditedValuesComeBackAndCopiedLinesStay) {
    KV_MODEL_RECORD r(1);
    r.ReadModelFile(Write("room.in", fixture_));
    ASSERT_EQ(r.status, 0);
    r.orientation = 30.0f;
    r.window_array[1].transmittance = 0.7f;
    r.window_array[1].ioh = 1;
    r.window_array[1].ohw = 0.8f;
    r.window_array[0].curtain_trans = 0.3f;
    r.lum_files[0] = "other.ies";
    r.WriteModelFile();
    ASSERT_EQ(r.status, 0);

    std::string want = fixture_;
    want = ReplaceLine(want, "0", "30");
    want = ReplaceLine(want, "0.6", "0.3");
    want = ReplaceLine(want, "1 1 0.85 0.02 0", "1 1 0.7 0.02 1\r\n0.8 0.5 0.5 0 0");
    want = ReplaceLine(want, "downlight.ies", "other.ies");
    EXPECT_EQ(Bytes(r.in_path), want);

    KV_MODEL_RECORD back(1);
    back.ReadModelFile(r.in_path);
    ASSERT_EQ(back.status, 0);
    EXPECT_FLOAT_EQ(back.window_array[1].ohw, 0.8f);
    EXPECT_EQ(back.lum_files[0], "other.ies");
    EXPECT_EQ(back.body_lines, r.body_lines);
}

TEST_F(ComprehensiveBodyTest, SecondModelReplacesTheFirstModelsLines) {
    std::string other = ReplaceLine(fixture_, "2 1 2", "2 2 1");
    other = ReplaceLine(other, "1 -15 -30 0 34 0 34 30 90 0 90 90 0.2",
                        "1 -16 -30 0 34 0 34 30 90 0 90 90 0.2");
    KV_MODEL_RECORD r(1);
    r.ReadModelFile(Write("a.in", fixture_));
    ASSERT_EQ(r.status, 0);
    r.ReadModelFile(Write("b.in", other));
    ASSERT_EQ(r.status, 0);
    r.in_path = dir_ + "/b-copy.in";
    r.WriteModelFile();
    EXPECT_EQ(Bytes(r.in_path), other);
}

TEST_F(ComprehensiveBodyTest, GlazingTypesByPosition) {
    // One window of each type, one plain wall, one work plane.
    const std::string text = CrLf(
        "[QXA_VERSION_2.0]\n"
        "three glazings\n"
        "2 0 1 3 0 0 0 1 200 0.5\n"
        "a.mod\na.tex\na.def\n"
        "0\n"
        "1 1 1 1 0 1 0 0\n"
        "1 0 0 1 1 0 1 1 90 0 0 0 0.1 3 3\n -1 0 0 0\n1 1 0.9 0.01 0\n"
        "2 1 0 1 1 0 1 1 90 0 0 0 0.1 3 3\n 0 -1 0 0\n1 1 0.9 0.01 0\n0.4\n"
        "3 2 0 1 1 0 1 1 90 0 0 0 0.1 3 3\n 0 0 -1 0\n1 1 0.9 0.01 0\n"
        "4 0 0 0 5 0 5 3 90 0 0 0 0.5 5 3\n 0 0 0 -1\n"
        "5 0 0 0.8 4 0 4 5 90 0 90 90 4 5\n 0 0 0 0\n"
        "650 250 110 110 1 0.3\n"
        "69.5 0\n");
    KV_MODEL_RECORD r(1);
    r.ReadModelFile(Write("g.in", text));
    ASSERT_EQ(r.status, 0);
    ASSERT_EQ(r.window_array.size(), 3u);
    EXPECT_EQ(r.window_array[0].glazing_type, 1);
    EXPECT_EQ(r.window_array[1].glazing_type, 2);
    EXPECT_EQ(r.window_array[2].glazing_type, 3);
    EXPECT_FLOAT_EQ(r.window_array[0].curtain_trans, 0.0f);
    EXPECT_FLOAT_EQ(r.window_array[1].curtain_trans, 0.4f);
    EXPECT_FLOAT_EQ(r.window_array[2].curtain_trans, 0.0f);
    r.in_path = dir_ + "/g2.in";
    r.WriteModelFile();
    ASSERT_EQ(r.status, 0);
    EXPECT_EQ(Bytes(r.in_path), text);
}

TEST(NodeList, WrittenWithLineEndsBeforeFilledRows) {
    struct Case {
        const char* name;
        std::vector<int16_t> sizes;
        std::vector<std::vector<int16_t>> rows;
        std::string text;
    } cases[] = {
        {"example", {-1, 2, -1}, {{3, 5}}, " -1\n 2 3 5 -1\n"},
        {"filled first", {1, 0}, {{4}}, "\n 1 4 0\n"},
        {"all empty", {0, -1, 0}, {}, " 0 -1 0\n"},
        {"no rows", {}, {}, "\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KV_NODE_LIST list;
        list.row_count = static_cast<int16_t>(c.sizes.size());
        list.row_sizes = c.sizes;
        list.rows = c.rows;
        std::string out;
        WriteNodeList(out, list);
        EXPECT_EQ(out, c.text);

        // Read back, followed by a line that must stay for the next read.
        ModelInput in(out + "next\n");
        KV_NODE_LIST back;
        back.row_count = list.row_count;
        ASSERT_TRUE(ReadNodeList(in, back));
        EXPECT_TRUE(back == list);
        std::string line;
        ASSERT_TRUE(in.NextLine(line));
        EXPECT_EQ(line, "next");
    }
    // Whitespace does not matter to the reader; a missing or bad value does.
    ModelInput loose("  2\n\n 7   8  -1");
    KV_NODE_LIST list;
    list.row_count = 2;
    ASSERT_TRUE(ReadNodeList(loose, list));
    EXPECT_EQ(list.rows, (std::vector<std::vector<int16_t>>{{7, 8}}));
    for (const char* bad : {"2 7", "1 x", "1 70000", "1 3.5"}) {
        ModelInput in(bad);
        KV_NODE_LIST l;
        l.row_count = 1;
        EXPECT_FALSE(ReadNodeList(in, l)) << bad;
    }
}

TEST_F(ComprehensiveBodyTest, DamagedBodiesAreRefused) {
    // Every cut of the file at a line end before its last line.
    std::vector<std::string> lines = mv::SplitLines(fixture_);
    for (size_t keep = 7; keep < lines.size(); ++keep) {
        std::string text;
        for (size_t i = 0; i < keep; ++i) text += lines[i] + "\r\n";
        KV_MODEL_RECORD r(1);
        r.ReadModelFile(Write("cut.in", text));
        EXPECT_EQ(r.status, kStatusBadFormat) << "cut after line " << keep;
    }
    struct Case {
        const char* name;
        std::string from, to;
    } cases[] = {
        {"seven counts", "0 2 0 5 1 1 1 1", "0 2 0 5 1 1 1"},
        {"negative count", "0 2 0 5 1 1 1 1", "0 2 0 -5 1 1 1 1"},
        {"eleven luminaire groups", "0 2 0 5 1 1 1 1", "0 2 0 5 1 1 11 1"},
        {"six enclosure lists", "0 2 0 5 1 1 1 1", "0 2 0 5 1 1 1 6"},
        {"counts beyond 16 bits", "0 2 0 5 1 1 1 1", "30000 2 0 5 1 30000 1 1"},
        {"letter in a window line", "2 1.5 0 1 1 0 1 1.2 90 180 0 0 0.1 3 2",
         "2 1.5 0 1 1 0 1 1.2 90 x 0 0 0.1 3 2"},
        {"letter in a node list", " 0 0 0 -1 0 0 0 0", " 0 0 0 -1 0 a 0 0"},
        {"enclosure without count", "2", "x"},
        {"luminaire file missing", "downlight.ies", ""},
    };
    for (const Case& c : cases) {
        KV_MODEL_RECORD r(1);
        r.ReadModelFile(Write("bad.in", ReplaceLine(fixture_, c.from, c.to)));
        EXPECT_EQ(r.status, kStatusBadFormat) << c.name;
    }
}

TEST_F(ComprehensiveBodyTest, WriterRefusesArraysThatDoNotMatchTheCounts) {
    KV_MODEL_RECORD r(1);
    r.ReadModelFile(Write("room.in", fixture_));
    ASSERT_EQ(r.status, 0);
    r.window_array.pop_back();
    r.WriteModelFile();
    EXPECT_EQ(r.status, kStatusCannotCreate);
    EXPECT_EQ(Bytes(r.in_path), fixture_);
}

}  // namespace
