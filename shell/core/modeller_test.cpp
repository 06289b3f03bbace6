#include "shell/core/modeller.h"

#include <gtest/gtest.h>
#include <unistd.h>
#include <filesystem>

#include "common/paths.h"
#include "common/test_dir.h"
#include "common/textfile.h"
#include "kit/testing.h"
#include "shell/core/globals.h"
#include "shell/core/recording_terminal.h"

namespace fs = std::filesystem;

namespace {

class ModellerTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = tmp_.path();
        fs::create_directories(dir_ / "Mod");
        fs::create_directories(dir_ / "Start");
        fs::create_directories(dir_ / "elsewhere");
        saved_model_ = model_dir;
        saved_start_ = start_dir;
        keep_cwd_.emplace(mv::CurrentDirectory());
        model_dir = (dir_ / "Mod").string();
        start_dir = (dir_ / "Start").string();
    }
    void TearDown() override {
        keep_cwd_.reset();
        model_dir = saved_model_;
        start_dir = saved_start_;
    }
    std::string Macro() {
        std::string bytes;
        EXPECT_TRUE(mv::ReadFileBytes((dir_ / "Mod" / "mirtova.mac").string(), bytes));
        return bytes;
    }
    mv::TestDir tmp_{(fs::temp_directory_path() / "mv_modeller_").string()};
    fs::path dir_;
    std::string saved_model_, saved_start_;
    std::optional<mv::ChangeDir> keep_cwd_;  // the start directory comes back at the end
};

TEST_F(ModellerTest, MacroFileForTheFourCases) {
    const std::string head = "615," + start_dir + "," + model_dir + "\r\n";
    struct Case {
        const char* model;
        const char* mapping;
        std::string expected;
    } cases[] = {
        {"/m/room.mod", "/m/room.tex", "-4\r\n3\r\n" + head + "602,/m/room.mod\r\n605,/m/room.tex"},
        {"/m/room.mod", nullptr, "-4\r\n2\r\n" + head + "602,/m/room.mod\r\n"},
        {nullptr, "/m/room.tex", "-4\r\n1\r\n" + head + "605,/m/room.tex"},
        {nullptr, nullptr, "-4\r\n1\r\n" + head},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WriteModellerMacro(c.model, c.mapping), 0);
        EXPECT_EQ(Macro(), c.expected)
            << (c.model ? c.model : "-") << (c.mapping ? c.mapping : "-");
    }
    // The model directory keeps its case.
    EXPECT_EQ(model_dir, (dir_ / "Mod").string());
}

TEST_F(ModellerTest, UnwritableMacroGivesMinusOne) {
    model_dir = (dir_ / "missing").string();
    EXPECT_EQ(WriteModellerMacro("", ""), -1);
}

TEST_F(ModellerTest, RunsGelvixInModelDirAndReturnsToStartDir) {
    SCOPED_RECORDING_TERMINAL rec;
    fs::path gelvix = dir_ / "Mod" / "gelvix";
    ASSERT_TRUE(mv::WriteFileAtomic(
        gelvix.string(), "#!/bin/sh\n{ pwd; echo \"$0\"; cat mirtova.mac; } > ran.txt\n"));
    fs::permissions(gelvix, fs::perms::owner_all);
    ASSERT_EQ(::chdir((dir_ / "elsewhere").c_str()), 0);
    EXPECT_EQ(StartModeller(nullptr, "/m/a.mod", nullptr), 0);
    EXPECT_EQ(mv::CurrentDirectory(), start_dir);
    std::vector<std::string> lines;
    ASSERT_TRUE(mv::ReadTextLines((dir_ / "Mod" / "ran.txt").string(), lines));
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], model_dir);
    EXPECT_EQ(lines[1], model_dir + "/gelvix");
    EXPECT_EQ(lines[2], "-4");
    EXPECT_EQ(rec.terminal.log.front(), "remove mouse");
    EXPECT_EQ(rec.terminal.log.back(), "arrow");
}

TEST_F(ModellerTest, MissingModellerIsReportedAndStillReturnsToStartDir) {
    SCOPED_RECORDING_TERMINAL rec;
    UI_TEST_KIT kit;
    // No gelvix in the model directory, then no model directory at all.
    for (const char* dir : {"Mod", "gone"}) {
        model_dir = (dir_ / dir).string();
        ASSERT_EQ(::chdir((dir_ / "elsewhere").c_str()), 0);
        kit.ClearMessages();
        kit.AnswerNext(ANSWER_OK);
        EXPECT_EQ(StartModeller(nullptr), 0);
        EXPECT_EQ(mv::CurrentDirectory(), start_dir);
        EXPECT_TRUE(rec.terminal.log.empty()) << dir;
        ASSERT_EQ(kit.Messages().size(), 1u) << dir;
        EXPECT_EQ(kit.Messages()[0].text,
                  "The program \"gelvix\" was not found.\nLooked for in: " + model_dir);
    }
}

}  // namespace
