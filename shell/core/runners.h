// Child-program runners: hand the terminal to a child program and take it back.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class UI_WINDOW_OBJECT;

// Run flags (combined with |). Bit 0x04 is accepted and has no effect.
constexpr uint16_t RUN_TEXT_SCREEN = 0x01;    // give the terminal to the child first
constexpr uint16_t RUN_PAUSE = 0x02;          // "press any key" after the child
constexpr uint16_t RUN_CONTINUE_TEXT = 0x10;  // continue the previous run's text screen
constexpr uint16_t RUN_NO_RESTORE = 0x20;     // leave the text screen on afterwards

// Video modes a runner remembers: the shell's screen and the text screen.
constexpr int32_t RUN_MODE_NONE = -1;
constexpr int32_t RUN_MODE_TEXT = 0;
constexpr int32_t RUN_MODE_GRAPHICS = 4;

// The terminal operations of a run. The shell installs one backed by the kit;
// tests install a recording one.
class RUN_TERMINAL {
public:
    virtual ~RUN_TERMINAL() = default;
    virtual bool MouseInstalled() = 0;
    virtual void RemoveMouse() = 0;  // take the mouse out of the event manager
    virtual void AddMouse() = 0;     // new mouse, on, wait image, into the manager
    virtual bool IsGraphicsDisplay() = 0;
    virtual void SetVideoMode(int32_t mode) = 0;  // RUN_MODE_TEXT gives the terminal away
    virtual void ClearScreen() = 0;
    virtual void Pause() = 0;  // "press any key" and wait for one
    virtual bool KeyPending() = 0;
    virtual void ReadKey() = 0;
    virtual void FillBackground() = 0;  // the whole screen in the screen background
    virtual void Redisplay() = 0;       // EVENT_REDISPLAY to the screen manager
    virtual void SetMouseArrow() = 0;
};

// The terminal the runners use; nullptr puts back the built-in one (the kit's).
void SetRunTerminal(RUN_TERMINAL* terminal);
RUN_TERMINAL& CurrentRunTerminal();

// One runner with its own remembered video mode. `launch` runs the child and
// gives its result.
class CHILD_RUNNER {
public:
    int Run(uint16_t flags, const std::function<int()>& launch);
    int32_t RememberedMode() const { return remembered_mode_; }

private:
    int32_t remembered_mode_ = RUN_MODE_NONE;
};

// Runs a command line through the command interpreter (COMSPEC, else /bin/sh,
// with -c) and waits; always 0. The line "command.com" (any case) or an empty
// line starts the interactive shell instead: $SHELL, else /bin/sh. The owner
// is not used.
int RunCommandLine(const std::string& command_line, UI_WINDOW_OBJECT* owner, uint16_t flags);

// Runs the user's editor command on a file: the command as the user wrote
// it (it may hold options), then the path quoted as one word, through the
// command interpreter like RunCommandLine. Gives the interpreter's exit
// status, -1 when it could not be started. An empty command runs nothing; it
// and an editor that cannot be started (the interpreter's 126 or 127) are
// reported in an error box that names the editor (EditorNotStartedText).
// The owner is not used.
int RunEditorCommand(const std::string& editor_command, const std::string& path,
                     UI_WINDOW_OBJECT* owner, uint16_t flags);
// The line it runs: "COMMAND 'PATH'".
std::string EditorCommandLine(const std::string& editor_command, const std::string& path);
// What it reports.
std::string EditorNotStartedText(const std::string& editor_command);

// Starts `program` with the argument vector program, args... and waits. A name
// without "/" is looked for in the installation's bin directory, then along
// PATH. Gives the exit status as a 16-bit signed value, -1 when the program
// could not be started. A program that is not found is not run at all (no
// hand-over of the screen): an error box names it and where it was looked
// for (ProgramNotFoundText), and -1 is given. The owner is not used.
int16_t SpawnProgram(const std::string& program, UI_WINDOW_OBJECT* owner, uint16_t flags,
                     const std::vector<std::string>& args = {});

// "The program "NAME" was not found.\nLooked for in: DIR, DIR, ..."
std::string ProgramNotFoundText(const std::string& program,
                                const std::vector<std::string>& directories);

// The runner that RunCommandLine uses (StartModeller runs gelvix through it).
CHILD_RUNNER& CommandLineRunner();
// The runner that SpawnProgram uses.
CHILD_RUNNER& SpawnRunner();

// The programs RunCommandLine would start for a line: interpreter path and
// its arguments (empty path when none can be found).
struct COMMAND_INTERPRETER {
    std::string path;
    std::vector<std::string> args;
};
COMMAND_INTERPRETER InterpreterFor(const std::string& command_line);
