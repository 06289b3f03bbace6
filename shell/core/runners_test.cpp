#include "shell/core/runners.h"

#include <gtest/gtest.h>
#include <unistd.h>
#include <csignal>
#include <cstdlib>
#include <filesystem>

#include "common/paths.h"
#include "common/process.h"
#include "common/test_dir.h"
#include "common/textfile.h"
#include "kit/testing.h"
#include "shell/core/globals.h"
#include "shell/core/recording_terminal.h"

namespace fs = std::filesystem;

namespace {

using Log = std::vector<std::string>;

const Log kRestore = {"mode 4", "fill", "add mouse", "redisplay", "arrow"};

Log Concat(std::initializer_list<Log> parts) {
    Log out;
    for (const Log& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// Runs one child that logs "run" on the recording terminal.
int RunLogged(CHILD_RUNNER& runner, RECORDING_RUN_TERMINAL& terminal, uint16_t flags,
              int result = 0) {
    return runner.Run(flags, [&] {
        terminal.log.push_back("run");
        return result;
    });
}

TEST(ChildRunner, FlagSetsGiveTheirSequences) {
    struct Case {
        uint16_t flags;
        Log expected;
    } cases[] = {
        {0x01, Concat({{"remove mouse", "mode 0", "clear", "run"}, kRestore})},
        {0x03, Concat({{"remove mouse", "mode 0", "clear", "run", "pause"}, kRestore})},
        {0x05, Concat({{"remove mouse", "mode 0", "clear", "run"}, kRestore})},
        // Continuing without a previous run: the mouse was never taken, so none is added.
        {0x11, {"mode 0", "clear", "run", "mode 4", "fill", "redisplay", "arrow"}},
        {0x21, {"remove mouse", "mode 0", "clear", "run"}},
    };
    for (const Case& c : cases) {
        SCOPED_RECORDING_TERMINAL rec;
        CHILD_RUNNER runner;
        RunLogged(runner, rec.terminal, c.flags);
        EXPECT_EQ(rec.terminal.log, c.expected) << "flags " << c.flags;
        EXPECT_TRUE(rec.terminal.mouse || c.flags == 0x21) << "flags " << c.flags;
    }
}

TEST(ChildRunner, NoRestoreThenContinueSharesOneTextScreen) {
    SCOPED_RECORDING_TERMINAL rec;
    CHILD_RUNNER runner;
    RunLogged(runner, rec.terminal, RUN_TEXT_SCREEN | RUN_NO_RESTORE);
    EXPECT_FALSE(rec.terminal.mouse);
    EXPECT_EQ(runner.RememberedMode(), RUN_MODE_GRAPHICS);
    rec.terminal.log.clear();
    RunLogged(runner, rec.terminal, RUN_CONTINUE_TEXT | RUN_TEXT_SCREEN | RUN_PAUSE);
    EXPECT_EQ(rec.terminal.log, Concat({{"mode 0", "clear", "run", "pause"}, kRestore}));
    EXPECT_TRUE(rec.terminal.mouse);
}

TEST(ChildRunner, EachRunnerKeepsItsOwnMode) {
    SCOPED_RECORDING_TERMINAL rec;
    CHILD_RUNNER first, second;
    RunLogged(first, rec.terminal, RUN_TEXT_SCREEN | RUN_NO_RESTORE);
    // The other runner never remembered a mode: continuing without the text
    // screen flag does not restore the screen.
    rec.terminal.log.clear();
    RunLogged(second, rec.terminal, RUN_CONTINUE_TEXT);
    EXPECT_EQ(rec.terminal.log, Log({"run"}));
    // The first runner still restores on its continuing run.
    rec.terminal.log.clear();
    RunLogged(first, rec.terminal, RUN_CONTINUE_TEXT);
    EXPECT_EQ(rec.terminal.log, Concat({{"run"}, kRestore}));
}

TEST(ChildRunner, DiscardsOnePendingKeyAndReturnsLaunchResult) {
    SCOPED_RECORDING_TERMINAL rec;
    rec.terminal.pending_keys = 2;
    CHILD_RUNNER runner;
    EXPECT_EQ(RunLogged(runner, rec.terminal, RUN_TEXT_SCREEN, 7), 7);
    EXPECT_EQ(rec.terminal.pending_keys, 1);
    EXPECT_EQ(rec.terminal.log,
              Concat({{"remove mouse", "mode 0", "clear", "run", "read key"}, kRestore}));
}

class SpawnTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = tmp_.path();
        fs::create_directories(dir_ / "bin");
        saved_bin_ = bin_dir;
        bin_dir = (dir_ / "bin").string();
    }
    void TearDown() override { bin_dir = saved_bin_; }
    void WriteScript(const std::string& name, const std::string& body) {
        fs::path p = dir_ / "bin" / name;
        ASSERT_TRUE(mv::WriteFileAtomic(p.string(), "#!/bin/sh\n" + body + "\n"));
        fs::permissions(p, fs::perms::owner_all);
    }
    mv::TestDir tmp_{(fs::temp_directory_path() / "mv_runners_").string()};
    fs::path dir_;
    std::string saved_bin_;
};

TEST_F(SpawnTest, MissingProgramIsReportedWithWhereItWasLookedFor) {
    SCOPED_RECORDING_TERMINAL rec;
    UI_TEST_KIT kit;
    const char* saved_path = std::getenv("PATH");
    std::string path = saved_path ? saved_path : "";
    ::setenv("PATH", ("/opt/mv-a:relative:" + path.substr(0, path.find(':'))).c_str(), 1);
    kit.AnswerNext(ANSWER_OK);
    EXPECT_EQ(SpawnProgram("mv-no-such-program-xyz", nullptr, RUN_TEXT_SCREEN), -1);
    // Not run: the screen stays the shell's (no flash of the text screen).
    EXPECT_TRUE(rec.terminal.log.empty());
    ASSERT_EQ(kit.Messages().size(), 1u);
    EXPECT_EQ(kit.Messages()[0].title, "Error");
    EXPECT_EQ(kit.Messages()[0].text,
              "The program \"mv-no-such-program-xyz\" was not found.\n"
              "Looked for in: " +
                  bin_dir + ", /opt/mv-a, " + path.substr(0, path.find(':')));
    // Continuing a text screen that a run left on: the screen comes back first.
    WriteScript("mvfirst", "exit 0");
    EXPECT_EQ(SpawnProgram("mvfirst", nullptr, RUN_TEXT_SCREEN | RUN_NO_RESTORE), 0);
    rec.terminal.log.clear();
    kit.AnswerNext(ANSWER_OK);
    EXPECT_EQ(SpawnProgram("mv-no-second", nullptr, RUN_CONTINUE_TEXT | RUN_TEXT_SCREEN | 0x02),
              -1);
    EXPECT_EQ(rec.terminal.log, kRestore);
    EXPECT_TRUE(rec.terminal.mouse);
    EXPECT_EQ(kit.Messages().size(), 2u);
    ::setenv("PATH", path.c_str(), 1);
}

TEST_F(SpawnTest, ChildExitStatusAndArgumentVector) {
    SCOPED_RECORDING_TERMINAL rec;
    std::string out = (dir_ / "args.txt").string();
    // Each argument on its own line: a blank or a quote inside one stays in it.
    WriteScript("mvchild", "for a in \"$@\"; do echo \"[$a]\"; done > \"$MV_OUT\"; exit 42");
    ::setenv("MV_OUT", out.c_str(), 1);
    EXPECT_EQ(SpawnProgram("mvchild", nullptr, RUN_TEXT_SCREEN, {"a b", "it's", "$HOME"}), 42);
    ::unsetenv("MV_OUT");
    std::vector<std::string> lines;
    ASSERT_TRUE(mv::ReadTextLines(out, lines));
    EXPECT_EQ(lines, std::vector<std::string>({"[a b]", "[it's]", "[$HOME]"}));
}

TEST_F(SpawnTest, InterruptFromTheTerminalIsTheChildsAlone) {
    SCOPED_RECORDING_TERMINAL rec;
    // Ctrl+C reaches the whole foreground group: the shell must survive it.
    WriteScript("mvinterrupt", "kill -INT $PPID; kill -QUIT $PPID; exit 4");
    EXPECT_EQ(SpawnProgram("mvinterrupt", nullptr, RUN_TEXT_SCREEN), 4);
    // The child itself gets the default handling: an interrupt ends it.
    WriteScript("mvselfint", "kill -INT $$; sleep 5; exit 0");
    EXPECT_EQ(SpawnProgram("mvselfint", nullptr, RUN_TEXT_SCREEN), 128 + SIGINT);
    struct sigaction now = {};
    sigaction(SIGINT, nullptr, &now);
    EXPECT_EQ(now.sa_handler, SIG_DFL);
}

TEST_F(SpawnTest, ProgramInCurrentDirectoryIsNotStarted) {
    SCOPED_RECORDING_TERMINAL rec;
    fs::path here = dir_ / "cwd";
    fs::create_directories(here);
    ASSERT_TRUE(mv::WriteFileAtomic((here / "mvlocal").string(), "#!/bin/sh\nexit 3\n"));
    fs::permissions(here / "mvlocal", fs::perms::owner_all);
    UI_TEST_KIT kit;
    kit.AnswerNext(ANSWER_OK);
    int16_t status;
    {
        mv::ChangeDir in_here(here.string());
        ASSERT_TRUE(in_here.ok());
        status = SpawnProgram("mvlocal", nullptr, RUN_TEXT_SCREEN);
    }
    EXPECT_EQ(status, -1);
    EXPECT_EQ(kit.Messages().size(), 1u);
}

TEST_F(SpawnTest, CommandLineGoesToTheInterpreterAndAlwaysGivesZero) {
    SCOPED_RECORDING_TERMINAL rec;
    ::unsetenv("COMSPEC");
    std::string out = (dir_ / "line.txt").string();
    EXPECT_EQ(RunCommandLine("echo one two > " + mv::ShellQuote(out) + "; exit 5", nullptr,
                             RUN_TEXT_SCREEN),
              0);
    std::vector<std::string> lines;
    ASSERT_TRUE(mv::ReadTextLines(out, lines));
    EXPECT_EQ(lines, std::vector<std::string>({"one two"}));
    EXPECT_EQ(rec.terminal.log, Concat({{"remove mouse", "mode 0", "clear"}, kRestore}));
}

TEST(Interpreter, DosShellLineStartsTheInteractiveShell) {
    const char* saved = std::getenv("SHELL");
    std::string saved_shell = saved ? saved : "";
    ::setenv("SHELL", "/bin/sh", 1);
    for (const char* line : {"command.com", "COMMAND.COM", "", "  "}) {
        COMMAND_INTERPRETER ci = InterpreterFor(line);
        EXPECT_EQ(ci.path, "/bin/sh") << line;
        EXPECT_TRUE(ci.args.empty()) << line;
    }
    ::unsetenv("SHELL");
    EXPECT_EQ(InterpreterFor("command.com").path, "/bin/sh");
    ::unsetenv("COMSPEC");
    COMMAND_INTERPRETER ci = InterpreterFor("ls -l");
    EXPECT_EQ(ci.path, "/bin/sh");
    EXPECT_EQ(ci.args, std::vector<std::string>({"-c", "ls -l"}));
    if (saved) ::setenv("SHELL", saved_shell.c_str(), 1);
}

}  // namespace
