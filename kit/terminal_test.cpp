// The ncurses backend on a real terminal: the probe program runs in a tmux
// pane of 80x25; keys and clicks are sent with tmux, the events it logged
// and the terminal modes it leaves behind are checked.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <sstream>
#include <thread>

#include "common/paths.h"
#include "common/process.h"
#include "common/textfile.h"

namespace {

class TerminalTest : public ::testing::Test {
protected:
    void SetUp() override {
        tmux_ = mv::FindProgram("tmux", "");
        if (tmux_.empty()) GTEST_SKIP() << "tmux is not installed";
        static int serial = 0;
        std::string tag = std::to_string(getpid()) + "_" + std::to_string(++serial);
        session_ = "mvkit_probe_" + tag;
        dir_ = std::string(MV_BINARY_DIR) + "/kit_terminal_" + tag;
        mv::RunProgram("/bin/mkdir", "mkdir", {"-p", dir_});
        log_ = dir_ + "/events.log";
        pid_ = dir_ + "/probe.pid";
        stty_ = dir_ + "/stty.txt";
        std::string command = mv::ShellQuote(MV_TERMINAL_PROBE) + " " + mv::ShellQuote(log_) + " " +
                              mv::ShellQuote(pid_) + "; stty -a > " + mv::ShellQuote(stty_) +
                              "; sleep 60";
        ASSERT_EQ(0, Tmux({"new-session", "-d", "-s", session_, "-x", "80", "-y", "25", command}));
        ASSERT_TRUE(WaitForScreen("Probe window")) << Capture();
    }
    void TearDown() override {
        if (!session_.empty()) Tmux({"kill-session", "-t", session_});
        if (!dir_.empty()) mv::RunProgram("/bin/rm", "rm", {"-rf", dir_});
    }

    int Tmux(const std::vector<std::string>& args, const std::string& out = "") {
        mv::RunOptions options;
        options.stdout_path = out.empty() ? "/dev/null" : out;
        return mv::RunProgram(tmux_, "tmux", args, options);
    }
    std::string Capture() {
        std::string path = dir_ + "/capture.txt", text;
        Tmux({"capture-pane", "-p", "-t", session_}, path);
        mv::ReadFileBytes(path, text);
        return text;
    }
    bool WaitFor(const std::function<bool()>& done) {
        for (int i = 0; i < 200; ++i) {
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    }
    bool WaitForScreen(const std::string& text) {
        return WaitFor([&] { return Capture().find(text) != std::string::npos; });
    }
    void Send(const std::string& key, bool literal = false) {
        if (literal)
            Tmux({"send-keys", "-t", session_, "-l", key});
        else
            Tmux({"send-keys", "-t", session_, key});
        std::this_thread::sleep_for(std::chrono::milliseconds(120));
    }
    std::string Log() {
        std::string text;
        mv::ReadFileBytes(log_, text);
        return text;
    }
    // The terminal modes after the probe ended: canonical input and echo back.
    void ExpectTerminalGivenBack() {
        std::string stty;
        ASSERT_TRUE(WaitFor([&] { return mv::ReadFileBytes(stty_, stty) && !stty.empty(); }))
            << Capture();
        std::istringstream words(stty);
        bool echo = false, icanon = false;
        for (std::string w; words >> w;) {
            if (w == "echo") echo = true;
            if (w == "icanon") icanon = true;
        }
        EXPECT_TRUE(echo) << stty;
        EXPECT_TRUE(icanon) << stty;
    }
    int ProbePid() {
        std::string text;
        mv::ReadFileBytes(pid_, text);
        return std::atoi(text.c_str());
    }

    std::string tmux_, session_, dir_, log_, pid_, stty_;
};

TEST_F(TerminalTest, KeysAndClicksArriveAsDosCodesAndTheTerminalIsGivenBack) {
    Send("Escape");
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    for (const char* key :
         {"M-x", "F1", "F10", "Up", "Down", "Left", "Right", "Enter", "Tab", "BTab", "BSpace"})
        Send(key);
    Send("a", true);
    // A click on the button (column 15, row 9): X10 press, then release.
    Send(std::string("\x1b[M") + char(32) + char(32 + 16) + char(32 + 10), true);
    Send(std::string("\x1b[M") + char(32 + 3) + char(32 + 16) + char(32 + 10), true);
    // Alt+F4 closes the window (the close event follows it).
    Send("M-F4");
    ASSERT_TRUE(WaitFor([&] { return Capture().find("Probe window") == std::string::npos; }))
        << Capture();
    Send("q", true);
    ExpectTerminalGivenBack();
    std::vector<std::string> lines = mv::SplitLines(Log());
    std::vector<std::string> expected = {
        "10 011b 0 0 1",    "10 2d00 0 0 1",  "10 3b00 0 0 1", "10 4400 0 0 1", "10 4800 0 0 1",
        "10 5000 0 0 1",    "10 4b00 0 0 1",  "10 4d00 0 0 1", "10 1c0d 0 0 1",
        "20001 0000 0 0 1",  // Enter pressed the focused button
        "10 0f09 0 0 1",    "10 0f00 0 0 1",  "10 0e08 0 0 1", "10 1e61 0 0 1", "11 0000 15 9 1",
        "20001 0000 0 0 1",  // the button pressed by the click posted its value
        "10 6b00 0 0 1",    "-11 0000 0 0 1", "10 1071 0 0 1"};
    EXPECT_EQ(lines, expected) << Log();
}

TEST_F(TerminalTest, HandOffGivesTheTerminalToAChildAndRepaintsAfter) {
    Send("r", true);
    ASSERT_TRUE(WaitForScreen("child output here")) << Capture();
    EXPECT_EQ(Capture().find("Probe window"), std::string::npos);
    ASSERT_TRUE(WaitForScreen("Probe window")) << Capture();
    EXPECT_EQ(Capture().find("child output here"), std::string::npos);
    Send("q", true);
    ExpectTerminalGivenBack();
}

TEST_F(TerminalTest, SigtermGivesTheTerminalBack) {
    int pid = ProbePid();
    ASSERT_GT(pid, 0);
    ::kill(pid, SIGTERM);
    ExpectTerminalGivenBack();
}

#if !defined(__SANITIZE_ADDRESS__)
TEST_F(TerminalTest, ACrashGivesTheTerminalBack) {
    Send("k", true);
    ExpectTerminalGivenBack();
}
#endif

}  // namespace
