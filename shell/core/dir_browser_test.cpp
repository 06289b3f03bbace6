#include "shell/core/dir_browser.h"

#include <gtest/gtest.h>
#include <unistd.h>
#include <filesystem>

#include "common/paths.h"
#include "common/test_dir.h"
#include "common/textfile.h"
#include "shell/core/fake_drives.h"

namespace fs = std::filesystem;

namespace {

using Names = std::vector<std::string>;

const FILE_FILTER_RECORD kDxfFilters[] = {{"3D-DXF (*.dxf)", "*.dxf"}, {"", ""}};

// A temporary tree; the current directory is put back afterwards.
class BrowserTest : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = tmp_.path();
        keep_cwd_.emplace(mv::CurrentDirectory());
        for (const char* d : {"Alpha", "beta", "ro_dir", "beta/deep", ".hidden_dir"})
            fs::create_directories(root_ / d);
        for (const char* f : {"room.DXF", "plan.dxf", "zeta.dxf", "notes.txt", "README",
                              "Alpha/in.dxf", ".hidden.dxf", ".profile"})
            ASSERT_TRUE(mv::WriteFileAtomic((root_ / f).string(), "x"));
        fs::create_directory_symlink(root_ / "Alpha", root_ / "link_to_dir");
        fs::permissions(root_ / "ro_dir", fs::perms::owner_read | fs::perms::owner_exec);
    }
    void TearDown() override {
        keep_cwd_.reset();
        fs::permissions(root_ / "ro_dir", fs::perms::owner_all);
    }
    std::string Root() const { return root_.string(); }
    mv::TestDir tmp_{(fs::temp_directory_path() / "mv_browse_").string()};
    fs::path root_;
    std::optional<mv::ChangeDir> keep_cwd_;  // the start directory comes back at the end
};

TEST(Filters, CopyEndsWithAllFiles) {
    std::vector<FILTER_ENTRY> none = CopyFilters(nullptr);
    ASSERT_EQ(none.size(), 1u);
    EXPECT_EQ(none[0].text, "All files (*.*)");
    EXPECT_EQ(none[0].pattern, "*.*");
    const FILE_FILTER_RECORD two[] = {
        {"A (*.a)", "*.a"}, {"B (*.b)", "*.b"}, {"", ""}, {"C", "*.c"}};
    std::vector<FILTER_ENTRY> copy = CopyFilters(two);
    ASSERT_EQ(copy.size(), 3u);
    EXPECT_EQ(copy[1].pattern, "*.b");
    EXPECT_EQ(copy[2].text, "All files (*.*)");
    EXPECT_EQ(PatternForFilterText(copy, "B (*.b)"), "*.b");
    EXPECT_EQ(PatternForFilterText(copy, "b (*.b)"), "*.*");  // exact text only
}

TEST(Filters, PatternMatching) {
    struct Case {
        const char* name;
        const char* pattern;
        bool match;
    } cases[] = {
        {"room.dxf", "*.dxf", true},
        {"ROOM.DXF", "*.dxf", true},
        {"room.dxf.bak", "*.dxf", false},
        {"a.b.dxf", "*.dxf", true},
        {"README", "*.*", false},
        {"notes.txt", "*.*", true},
        {"room.in", "r??m.in", true},
        {"rom.in", "r??m.in", false},
        {"x", "*", true},
        {"", "*", true},
        {"abc", "a*c*", true},
        {"abd", "a*c", false},
        {"aXbXc", "a*b*c", true},
        {"kv.def", "KV.DEF", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MatchPattern(c.name, c.pattern), c.match) << c.name << " " << c.pattern;
}

TEST_F(BrowserTest, ListsFilesByFilterWithoutCaseAndSorted) {
    EXPECT_EQ(ListFileItems(Root(), "*.dxf"), Names({"plan.dxf", "room.DXF", "zeta.dxf"}));
    // A name without a dot is not listed under "*.*"; directories never are.
    EXPECT_EQ(ListFileItems(Root(), "*.*"),
              Names({"notes.txt", "plan.dxf", "room.DXF", "zeta.dxf"}));
    EXPECT_EQ(ListFileItems(Root(), "*"),
              Names({"README", "notes.txt", "plan.dxf", "room.DXF", "zeta.dxf"}));
    EXPECT_TRUE(ListFileItems((root_ / "gone").string(), "*").empty());
    // Hidden files (".hidden.dxf", ".profile") are in none of the lists.
}

TEST_F(BrowserTest, DirectoryListHasComponentsThenSortedChildren) {
    std::vector<DIRECTORY_ITEM> items = ListDirectoryItems(Root());
    // Components of the absolute path, "/" first.
    std::vector<std::string> parts;
    std::string path;
    for (const auto& p : fs::path(Root())) {
        if (p == "/") continue;
        parts.push_back(p.string());
    }
    ASSERT_EQ(items.size(), 1 + parts.size() + 4);
    EXPECT_EQ(items[0].text, "/");
    EXPECT_EQ(items[0].path, "/");
    EXPECT_EQ(items[0].image, "parentDirectory");
    for (size_t i = 0; i < parts.size(); ++i) {
        path += "/" + parts[i];
        EXPECT_EQ(items[1 + i].text, parts[i]);
        EXPECT_EQ(items[1 + i].path, path);
        EXPECT_EQ(items[1 + i].image,
                  i + 1 == parts.size() ? "currentDirectory" : "parentDirectory");
    }
    Names children;
    for (size_t i = 1 + parts.size(); i < items.size(); ++i) {
        EXPECT_EQ(items[i].image, "childDirectory");
        EXPECT_EQ(items[i].path, items[i].text);
        children.push_back(items[i].text);
    }
    // A read-only directory and a link to a directory are directories too;
    // a hidden one (".hidden_dir") is not listed.
    EXPECT_EQ(children, Names({"Alpha", "beta", "link_to_dir", "ro_dir"}));

    std::vector<DIRECTORY_ITEM> at_root = ListDirectoryItems("/");
    ASSERT_FALSE(at_root.empty());
    EXPECT_EQ(at_root[0].text, "/");
    EXPECT_EQ(at_root[0].image, "currentDirectory");
    EXPECT_EQ(at_root.size() > 1 ? at_root[1].image : "childDirectory", "childDirectory");
}

TEST_F(BrowserTest, ValidationMessages) {
    const uint16_t both = FILE_NO_WILDCARDS | FILE_MUST_EXIST;
    struct Case {
        const char* name;
        uint16_t flags;
        const char* message;
    } cases[] = {
        {"*.dxf", 0, ""},
        {"*.dxf", FILE_NO_WILDCARDS, "No wildcards allowed in filename."},
        {"ro?m.dxf", both, "No wildcards allowed in filename."},
        {"missing.dxf", FILE_NO_WILDCARDS, ""},
        {"missing.dxf", both, "You have to select an existing file."},
        {"plan.dxf", both, ""},
        {"Alpha", both, "You have to select an existing file."},
        {"", both, "You have to select an existing file."},
        {"Alpha/in.dxf", both, ""},
        // An absolute path names the file itself, wherever the dialog is.
        {"/", both, "You have to select an existing file."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ValidateFileName(Root(), c.name, c.flags), c.message) << c.name << " " << c.flags;
    EXPECT_EQ(ValidateFileName(Root() + "/beta", Root() + "/plan.dxf", both), "");
    EXPECT_EQ(ValidateFileName("/", Root() + "/Alpha/in.dxf", both), "");
    EXPECT_EQ(ValidateFileName(Root(), Root() + "/Alpha", both),
              "You have to select an existing file.");
}

TEST(SelectedPath, JoinsWithOneSlashAndHasNoLengthLimit) {
    EXPECT_EQ(JoinSelectedPath("/tmp", "a.dxf"), "/tmp/a.dxf");
    EXPECT_EQ(JoinSelectedPath("/", "a.dxf"), "/a.dxf");
    std::string dir = "/" + std::string(300, 'd');
    std::string name = std::string(200, 'n') + ".dxf";
    EXPECT_EQ(JoinSelectedPath(dir, name), dir + "/" + name);
    EXPECT_EQ(JoinSelectedPath("/tmp", "/home/u/a.dxf"), "/home/u/a.dxf");
}

TEST(SelectedPath, LongItemLabelsKeepTheirStartAndEnd) {
    struct Case {
        const char* name;
        const char* label;
    } cases[] = {
        {"short", "short"},
        {"exactly_twenty_two___x", "exactly_twenty_two___x"},
        {"daylight_study_variant_a", "daylight_..._variant_a"},
        {"daylight_study_variant_b", "daylight_..._variant_b"},
        {"R&D", "R&&D"},
    };
    for (const Case& c : cases) EXPECT_EQ(ItemLabel(c.name, 22), c.label) << c.name;
    EXPECT_EQ(ItemLabel(std::string(40, 'x'), 22).size(), 22u);
}

TEST_F(BrowserTest, ChangingDirectoryMovesTheProcess) {
    ASSERT_EQ(::chdir(Root().c_str()), 0);
    DIRECTORY_BROWSER browser(kDxfFilters);
    EXPECT_EQ(browser.StartDirectory(), Root());
    EXPECT_EQ(browser.Filters().size(), 2u);
    ASSERT_TRUE(browser.ChangeDirectory("beta"));
    ASSERT_TRUE(browser.ChangeDirectory("deep"));
    EXPECT_EQ(browser.Directory(), Root() + "/beta/deep");
    EXPECT_EQ(mv::CurrentDirectory(), browser.Directory());
    // Choosing a path component: the absolute path up to it.
    std::vector<DIRECTORY_ITEM> items = ListDirectoryItems(browser.Directory());
    const DIRECTORY_ITEM& beta = items[items.size() - 2];
    ASSERT_EQ(beta.text, "beta");
    ASSERT_TRUE(browser.ChangeDirectory(beta.path));
    EXPECT_EQ(mv::CurrentDirectory(), Root() + "/beta");
    ASSERT_TRUE(browser.ChangeDirectory(items[0].path));
    EXPECT_EQ(mv::CurrentDirectory(), "/");
    // A directory that cannot be entered changes nothing.
    EXPECT_FALSE(browser.ChangeDirectory(Root() + "/gone"));
    EXPECT_EQ(browser.Directory(), "/");
    EXPECT_TRUE(browser.ReturnToStart());
    EXPECT_EQ(mv::CurrentDirectory(), Root());
}

TEST_F(BrowserTest, ReturnToAVanishedStartDirectoryStaysPut) {
    fs::create_directories(root_ / "made");
    ASSERT_EQ(::chdir((root_ / "made").c_str()), 0);
    DIRECTORY_BROWSER browser(nullptr);
    ASSERT_TRUE(browser.ChangeDirectory(Root() + "/Alpha"));
    fs::remove(root_ / "made");
    EXPECT_FALSE(browser.ReturnToStart());
    EXPECT_EQ(mv::CurrentDirectory(), Root() + "/Alpha");
}

TEST_F(BrowserTest, VanishedCurrentDirectoryFallsBackToAnExistingOne) {
    ASSERT_EQ(::chdir(Root().c_str()), 0);
    DIRECTORY_BROWSER browser(nullptr);
    fs::create_directories(root_ / "doomed");
    ASSERT_TRUE(browser.ChangeDirectory("doomed"));
    fs::remove(root_ / "doomed");
    browser.Refresh();
    EXPECT_EQ(browser.Directory(), Root());
    EXPECT_EQ(mv::CurrentDirectory(), Root());

    // The root drive can always be read: choosing it then falls back the
    // same way, without a Drive Error.
    ASSERT_TRUE(browser.ChangeDirectory("Alpha"));
    fs::create_directories(root_ / "doomed");
    ASSERT_TRUE(browser.ChangeDirectory("../doomed"));
    fs::remove(root_ / "doomed");
    int asked = 0;
    auto count = [&](const DRIVE_ENTRY&, const std::function<bool()>&) { return ++asked, false; };
    EXPECT_TRUE(browser.ChangeDrive(0, count));
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(browser.Directory(), Root());
}

TEST_F(BrowserTest, FailingDriveAsksAndKeepsThePreviousDrive) {
    ASSERT_EQ(::chdir(Root().c_str()), 0);
    FAKE_DRIVES drives(Root() + "/beta");
    SetFileDrives(&drives);
    DIRECTORY_BROWSER browser(nullptr);
    EXPECT_EQ(browser.DriveByName("/"), 0);
    EXPECT_EQ(browser.DriveByName("x"), 1);
    EXPECT_EQ(browser.DriveByName("q"), -1);

    int asked = 0;
    auto cancel = [&](const DRIVE_ENTRY& d, const std::function<bool()>& retry) {
        ++asked;
        EXPECT_EQ(d.name, "x");
        EXPECT_FALSE(retry());  // still unreadable
        return false;
    };
    EXPECT_FALSE(browser.ChangeDrive(1, cancel));
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(browser.Drive(), 0);
    EXPECT_EQ(mv::CurrentDirectory(), Root());
    EXPECT_FALSE(browser.ChangeDrive(1, nullptr));

    auto insert_and_retry = [&](const DRIVE_ENTRY&, const std::function<bool()>& retry) {
        drives.readable = true;
        return retry();
    };
    EXPECT_TRUE(browser.ChangeDrive(1, insert_and_retry));
    EXPECT_EQ(browser.Drive(), 1);
    EXPECT_EQ(browser.Directory(), Root() + "/beta");
    // The destructor's return: start drive, then start directory.
    EXPECT_TRUE(browser.ReturnToStart());
    EXPECT_EQ(drives.CurrentDrive(), 0);
    EXPECT_EQ(mv::CurrentDirectory(), Root());
    SetFileDrives(nullptr);
}

}  // namespace
