#include "shell/core/runners.h"

#include <csignal>
#include <cstdlib>

#include "common/paths.h"
#include "common/process.h"
#include "shell/core/globals.h"
#include "shell/core/message_boxes.h"

RUN_TERMINAL& BuiltInRunTerminal();  // run_terminal.cpp

namespace {

RUN_TERMINAL* installed_terminal = nullptr;

std::string FindInterpreter(const char* variable, const char* fallback) {
    const char* value = std::getenv(variable);
    if (value && *value) {
        std::string found = mv::FindProgram(value, bin_dir);
        if (!found.empty()) return found;
    }
    return fallback;
}

bool IsInteractiveShellLine(const std::string& line) {
    size_t first = line.find_first_not_of(" \t");
    if (first == std::string::npos) return true;
    size_t last = line.find_last_not_of(" \t");
    return mv::EqualsNoCase(line.substr(first, last - first + 1), "command.com");
}

void IgnoreSignal(int) {}

// While a child runs, Ctrl+C and Ctrl+\ on the terminal are the child's: the
// shell waits on instead of dying. A handler rather than SIG_IGN, so that the
// child starts with the default handling.
class CHILD_SIGNAL_GUARD {
public:
    CHILD_SIGNAL_GUARD() {
        struct sigaction quiet = {};
        quiet.sa_handler = IgnoreSignal;
        sigemptyset(&quiet.sa_mask);
        sigaction(SIGINT, &quiet, &saved_int_);
        sigaction(SIGQUIT, &quiet, &saved_quit_);
    }
    ~CHILD_SIGNAL_GUARD() {
        sigaction(SIGINT, &saved_int_, nullptr);
        sigaction(SIGQUIT, &saved_quit_, nullptr);
    }
    CHILD_SIGNAL_GUARD(const CHILD_SIGNAL_GUARD&) = delete;
    CHILD_SIGNAL_GUARD& operator=(const CHILD_SIGNAL_GUARD&) = delete;

private:
    struct sigaction saved_int_ = {};
    struct sigaction saved_quit_ = {};
};

}  // namespace

void SetRunTerminal(RUN_TERMINAL* terminal) { installed_terminal = terminal; }

RUN_TERMINAL& CurrentRunTerminal() {
    return installed_terminal ? *installed_terminal : BuiltInRunTerminal();
}

int CHILD_RUNNER::Run(uint16_t flags, const std::function<int()>& launch) {
    RUN_TERMINAL& terminal = CurrentRunTerminal();
    if (!(flags & RUN_CONTINUE_TEXT)) {
        remembered_mode_ = RUN_MODE_NONE;
        // Another runner's unrestored run may have taken the mouse already.
        if (terminal.MouseInstalled()) terminal.RemoveMouse();
    }
    if (flags & RUN_TEXT_SCREEN) {
        if (terminal.IsGraphicsDisplay()) {
            remembered_mode_ = RUN_MODE_GRAPHICS;
            terminal.SetVideoMode(RUN_MODE_TEXT);
        }
        terminal.ClearScreen();
    }
    int result;
    {
        CHILD_SIGNAL_GUARD guard;
        result = launch();
    }
    if (flags & RUN_PAUSE) terminal.Pause();
    if (terminal.KeyPending()) terminal.ReadKey();
    if (!(flags & RUN_NO_RESTORE) && remembered_mode_ != RUN_MODE_NONE) {
        terminal.SetVideoMode(remembered_mode_);
        terminal.FillBackground();
        // Never a second mouse: a continued run that removed none adds none.
        if (!terminal.MouseInstalled()) terminal.AddMouse();
        terminal.Redisplay();
        terminal.SetMouseArrow();
    }
    return result;
}

CHILD_RUNNER& CommandLineRunner() {
    static CHILD_RUNNER runner;
    return runner;
}

CHILD_RUNNER& SpawnRunner() {
    static CHILD_RUNNER runner;
    return runner;
}

COMMAND_INTERPRETER InterpreterFor(const std::string& command_line) {
    COMMAND_INTERPRETER interpreter;
    if (IsInteractiveShellLine(command_line)) {
        interpreter.path = FindInterpreter("SHELL", "/bin/sh");
    } else {
        interpreter.path = FindInterpreter("COMSPEC", "/bin/sh");
        interpreter.args = {"-c", command_line};
    }
    return interpreter;
}

namespace {

// The line through the command interpreter: its exit status, -1 when it
// could not be started.
int RunThroughInterpreter(const std::string& command_line, uint16_t flags) {
    COMMAND_INTERPRETER interpreter = InterpreterFor(command_line);
    return CommandLineRunner().Run(flags, [&] {
        return mv::RunProgram(interpreter.path, interpreter.path, interpreter.args);
    });
}

// The interpreter's answers for a command it did not find or cannot run.
constexpr int kCommandNotExecutable = 126;
constexpr int kCommandNotFound = 127;

}  // namespace

int RunCommandLine(const std::string& command_line, UI_WINDOW_OBJECT*, uint16_t flags) {
    RunThroughInterpreter(command_line, flags);
    return 0;
}

std::string EditorCommandLine(const std::string& editor_command, const std::string& path) {
    return editor_command + " " + mv::ShellQuote(path);
}

std::string EditorNotStartedText(const std::string& editor_command) {
    std::vector<std::string> words = mv::SplitWords(editor_command);
    if (words.empty()) return "No editor command is set.\nSet it in File, Preferences.";
    return "The editor \"" + words[0] +
           "\" could not be started: it was not found or cannot be run.\n"
           "The editor command (File, Preferences) is: " +
           editor_command;
}

int RunEditorCommand(const std::string& editor_command, const std::string& path, UI_WINDOW_OBJECT*,
                     uint16_t flags) {
    // Without a command the path itself would be run.
    if (mv::SplitWords(editor_command).empty()) {
        ShowErrorBox(EditorNotStartedText(editor_command));
        return -1;
    }
    int status = RunThroughInterpreter(EditorCommandLine(editor_command, path), flags);
    if (status == -1 || status == kCommandNotExecutable || status == kCommandNotFound)
        ShowErrorBox(EditorNotStartedText(editor_command));
    return status;
}

std::string ProgramNotFoundText(const std::string& program,
                                const std::vector<std::string>& directories) {
    std::string where;
    for (const std::string& dir : directories) where += (where.empty() ? "" : ", ") + dir;
    if (where.empty()) where = "(no directory)";
    return "The program \"" + program + "\" was not found.\nLooked for in: " + where;
}

int16_t SpawnProgram(const std::string& program, UI_WINDOW_OBJECT*, uint16_t flags,
                     const std::vector<std::string>& args) {
    std::string path = mv::FindProgram(program, bin_dir);
    if (path.empty()) {
        // Nothing to hand the screen to. A text screen left on by the run
        // this one continues is taken back before the report.
        if (flags & RUN_CONTINUE_TEXT) SpawnRunner().Run(RUN_CONTINUE_TEXT, [] { return -1; });
        std::vector<std::string> looked_in = program.find('/') == std::string::npos
                                                 ? mv::ProgramSearchPath(bin_dir)
                                                 : std::vector<std::string>{program};
        ShowErrorBox(ProgramNotFoundText(program, looked_in));
        return -1;
    }
    int status = SpawnRunner().Run(flags, [&] { return mv::RunProgram(path, program, args); });
    return static_cast<int16_t>(status);
}
