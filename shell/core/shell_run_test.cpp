// The whole program in-process: start-up, main loop and shutdown on the
// kit's headless display with a scripted input.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "common/paths.h"
#include "common/test_dir.h"
#include "common/textfile.h"
#include "kit/kit.h"
#include "shell/core/main_window.h"
#include "shell/core/screen_manager.h"
#include "shell/core/startup.h"
#include "shell/core/testing.h"

namespace {

class ShellRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = tmp_.path();
        bin_ = root_ + "/bin";
        ASSERT_EQ(0, mkdir(bin_.c_str(), 0755));
        ini_ = bin_ + "/mirtova2.ini";
        res_ = bin_ + "/mvres.res";
        setenv("MIRTOVA", root_.c_str(), 1);
        options_.display = &display_;
        options_.input = &input_;
        options_.err = &err_;
        UI_KIT::message_observer = [this](const UI_MESSAGE_RECORD& m) { messages_.push_back(m); };
    }
    void TearDown() override {
        UI_KIT::message_observer = nullptr;
        unsetenv("MIRTOVA");
        ResetShellGlobals();
    }

    void InstallResources() { ASSERT_TRUE(mv::WriteFileAtomic(res_, ShellResources())); }

    int Run(std::vector<const char*> args = {}) {
        args.insert(args.begin(), "mvshell");
        return RunShell(static_cast<int>(args.size()), args.data(), options_);
    }

    mv::TestDir tmp_{"/tmp/mvshellrun"};
    std::string root_, bin_, ini_, res_;
    UI_HEADLESS_DISPLAY display_{80, 25};
    UI_SCRIPT_INPUT input_;
    std::ostringstream err_;
    SHELL_RUN_OPTIONS options_;
    std::vector<UI_MESSAGE_RECORD> messages_;
};

}  // namespace

TEST_F(ShellRunTest, UsageComesBeforeTheEnvironment) {
    unsetenv("MIRTOVA");
    EXPECT_EQ(1, Run({"-q"}));
    EXPECT_EQ(0u, err_.str().find("Usage: mvshell [-s|-r]\n"));
    EXPECT_EQ(std::string::npos, err_.str().find("MIRTOVA is not"));
}

TEST_F(ShellRunTest, MirtovaUnset) {
    InstallResources();
    unsetenv("MIRTOVA");
    EXPECT_EQ(1, Run());
    EXPECT_EQ("\nMIRTOVA is not properly installed.\nEnvironment variable MIRTOVA is unset.\n",
              err_.str());
    EXPECT_EQ(std::string::npos, display_.Text().find_first_not_of(" \n"));
    EXPECT_TRUE(display_.HandOffLog().empty()) << "no window, no terminal";
    EXPECT_FALSE(mv::FileExists(ini_));
}

TEST_F(ShellRunTest, MissingResourceFile) {
    EXPECT_EQ(1, Run());
    EXPECT_EQ(
        "\nResource file for MIRTOVA user interface not found."
        "\nPlease make sure that the MIRTOVA environment variable"
        "\nis set correctly.\n",
        err_.str());
    EXPECT_TRUE(messages_.empty());
    EXPECT_FALSE(mv::FileExists(ini_));
}

TEST_F(ShellRunTest, DamagedResourceFile) {
    ASSERT_TRUE(mv::WriteFileAtomic(
        res_, "UIW_WINDOW MIRT_MAIN_WINDOW at=0,0,60,15 {\n  UIW_NONSENSE x\n"));
    input_.PushKey(KEY_ENTER);  // dismisses the report
    EXPECT_EQ(1, Run());
    ASSERT_EQ(1u, messages_.size());
    EXPECT_EQ("Data storage file \n'" + res_ + "'\n not found or not correct.", messages_[0].text);
    EXPECT_NE(std::string::npos, err_.str().find("mvres.res:")) << err_.str();
    EXPECT_FALSE(mv::FileExists(ini_));
    EXPECT_EQ(nullptr, shell_screen_manager);
    EXPECT_EQ(nullptr, UI_KIT::screen_manager);
}

TEST_F(ShellRunTest, ResourceFileWithoutTheWindowsOfTheStartUp) {
    std::string renamed = ShellResources();
    const std::string name = "UIW_WINDOW MIRT_MAIN_WINDOW ";
    ASSERT_NE(std::string::npos, renamed.find(name));
    renamed.replace(renamed.find(name), name.size(), "UIW_WINDOW MIRT_OTHER_WINDOW ");
    const std::string cases[] = {
        "",                                                        // empty
        "# only a comment\nhelp 25 H title=\"x\" {\n  text\n}\n",  // no window at all
        renamed,                                                   // everything but the main window
    };
    for (const std::string& text : cases) {
        ASSERT_TRUE(mv::WriteFileAtomic(res_, text));
        err_.str("");
        messages_.clear();
        input_.Clear();
        input_.PushKey(KEY_ENTER);  // dismisses the report
        EXPECT_EQ(1, Run()) << text.substr(0, 40);
        ASSERT_EQ(1u, messages_.size());
        EXPECT_EQ("Data storage file \n'" + res_ + "'\n not found or not correct.",
                  messages_[0].text);
        EXPECT_EQ(res_ + ": no window MIRT_MAIN_WINDOW\n", err_.str());
        EXPECT_FALSE(mv::FileExists(ini_));
        EXPECT_EQ(nullptr, UI_KIT::screen_manager);
    }
}

TEST_F(ShellRunTest, ExitWithYesWritesThePreferences) {
    InstallResources();
    // A record with bytes behind the command's NUL: it goes back as it was read.
    std::string bytes(130, 'J');
    bytes[0] = 7;
    bytes[1] = 0;
    std::memcpy(&bytes[2], "vim\0", 4);
    ASSERT_TRUE(mv::WriteFileAtomic(ini_, bytes));

    input_.PushKey(0x2D00);     // Alt+X
    input_.PushKey(KEY_ENTER);  // Yes is the default
    EXPECT_EQ(0, Run());
    EXPECT_EQ("", err_.str());
    ASSERT_EQ(1u, messages_.size());
    EXPECT_EQ("Do you really want to exit MIRTOVA?", messages_[0].text);
    EXPECT_EQ(ANSWER_YES, messages_[0].answer);

    std::string written;
    ASSERT_TRUE(mv::ReadFileBytes(ini_, written));
    EXPECT_EQ(bytes, written);
    EXPECT_STREQ("vim", preferences.editor_command);
    EXPECT_EQ(root_ + "/bin/mirtova2.ini", ini_path);
    EXPECT_EQ(nullptr, shell_screen_manager);
    EXPECT_EQ(nullptr, help_display);
}

TEST_F(ShellRunTest, CancelKeepsTheShellRunning) {
    InstallResources();
    input_.PushKey(0x2D00);
    input_.PushKey(KEY_ESC);  // Cancel
    input_.PushKey(0x2D00);
    input_.PushKey(RawKeyForChar('y'));
    options_.before_loop = [this] {
        ASSERT_NE(nullptr, shell_screen_manager);
        EXPECT_NE(nullptr, help_display);
    };
    EXPECT_EQ(0, Run());
    ASSERT_EQ(2u, messages_.size());
    EXPECT_NE(ANSWER_YES, messages_[0].answer);
    EXPECT_EQ(ANSWER_YES, messages_[1].answer);
    EXPECT_TRUE(mv::FileExists(ini_));
}

TEST_F(ShellRunTest, InputEndsWhileRunning) {
    InstallResources();
    input_.PushKey(0x2D00);
    input_.PushKey(KEY_ESC);
    EXPECT_EQ(kShellInputEnded, Run());
    EXPECT_NE(std::string::npos, display_.Text().find("MIRTOVA  2.00.10 (debug)"));
    EXPECT_FALSE(mv::FileExists(ini_)) << "only a confirmed end writes the preferences";
}

TEST_F(ShellRunTest, BothOptionsLeaveBothShellsOut) {
    InstallResources();
    // Programs menu: KELVORANT/LINK, then RADIANCE/ORBALIX; each warning
    // is dismissed with Enter.
    for (char item : {'k', 'r'}) {
        input_.PushKey(AltKey('p'));
        input_.PushKey(RawKeyForChar(item));
        input_.PushKey(KEY_ENTER);
    }
    input_.PushKey(0x2D00);
    input_.PushKey(KEY_ENTER);
    EXPECT_EQ(0, Run({"-s", "-r"}));
    EXPECT_EQ(0, daylight_shell_enabled);
    EXPECT_EQ(0, radiance_shell_enabled);
    ASSERT_EQ(3u, messages_.size());
    for (int i : {0, 1}) {
        EXPECT_EQ("Warning", messages_[i].title);
        EXPECT_EQ("This option is not available.", messages_[i].text);
    }
}

TEST_F(ShellRunTest, FileNameEndsTheOptionScan) {
    InstallResources();
    input_.PushKey(0x2D00);
    input_.PushKey(KEY_ENTER);
    EXPECT_EQ(0, Run({"model.in", "-s"}));
    EXPECT_EQ(1, radiance_shell_enabled);
    EXPECT_EQ(1, daylight_shell_enabled);
}

TEST_F(ShellRunTest, WithoutATerminal) {
    InstallResources();
    options_.display = nullptr;
    options_.input = nullptr;
    // Standard input from /dev/null: there is no terminal to take.
    int saved = dup(0);
    int null_fd = open("/dev/null", O_RDONLY);
    ASSERT_GE(null_fd, 0);
    dup2(null_fd, 0);
    close(null_fd);
    int status = Run();
    dup2(saved, 0);
    close(saved);
    EXPECT_EQ(1, status);
    EXPECT_EQ("mvshell: standard input and output must be a terminal.\n", err_.str());
    EXPECT_FALSE(mv::FileExists(ini_));
}

TEST_F(ShellRunTest, EmptyScreenEndsTheLoop) {
    InstallResources();
    options_.before_loop = [] {
        shell_screen_manager->RemoveChild(shell_screen_manager->main_window);
    };
    input_.PushKey(KEY_ENTER);
    input_.PushKey(KEY_ENTER);
    EXPECT_EQ(0, Run());
    EXPECT_TRUE(messages_.empty());
    EXPECT_TRUE(mv::FileExists(ini_));
}
