// What the Radiance shell's file commands and runs need from the screen and
// the system: message boxes, questions, the modal start-program dialogs and
// the outside programs. The shell window gives its own (RIF_SCREEN_HOST);
// tests give stand-ins that record what they get. The host is also the
// reporter of the control file it opens.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "shell/radiance/rif_record.h"

// One outside program to run, by its name as installed here.
struct RIF_SPAWN_REQUEST {
    std::string program;
    uint16_t flags = 0;  // RUN_TEXT_SCREEN ... (shell/core/runners.h)
    std::vector<std::string> args;
    std::string stdout_path;   // "" leaves the output on the terminal
    std::string cwd;           // "" runs it in the current directory
    bool keep_output = false;  // the end of what it writes comes back in the result
};

struct RIF_SPAWN_RESULT {
    int16_t status = -1;  // exit status; -1 when the program was not started
    std::string output;   // the end of its terminal output (its errors when redirected)
};

// The modal start-program dialogs: the options of xform and falsecolor with
// an output file, of the luminaire converters and of dayfact without.
enum RIF_OPTIONS_DIALOG {
    RIF_TRANSFORM_OPTIONS,
    RIF_FALSECOLOR_OPTIONS,
    RIF_LUMINAIRE_OPTIONS,
    RIF_DAYFACT_OPTIONS,
};

struct RIF_PROGRAM_OPTIONS {
    std::string options;
    std::string output;  // "" for none (and for the dialogs without the field)
};

class RIF_SHELL_HOST : public RIF_REPORTER {
public:
    virtual void ShowWarning(const std::string& text) = 0;
    // A modal question with the buttons Yes, No and Cancel; ANSWER_YES,
    // ANSWER_NO or ANSWER_CANCEL (kit/constants.h).
    virtual int AskYesNoCancel(const std::string& title, const std::string& text,
                               int default_button) = 0;
    // Runs a start-program dialog; true when it was answered with OK.
    virtual bool AskProgramOptions(RIF_OPTIONS_DIALOG dialog, RIF_PROGRAM_OPTIONS& options) = 0;
    // Asks for the name of the view to render, offering `views`; true with
    // a name that is not empty, false when the user cancelled.
    virtual bool AskViewName(const std::vector<std::string>& views, std::string& name) = 0;
    // The path of an installed program, "" when it is not installed, and the
    // directories it is looked for in.
    virtual std::string FindProgram(const std::string& name) = 0;
    virtual std::vector<std::string> ProgramSearchPath() = 0;
    virtual RIF_SPAWN_RESULT Spawn(const RIF_SPAWN_REQUEST& request) = 0;
    // The interactive command interpreter ("command.com").
    virtual void RunCommandLine(const std::string& command_line, uint16_t flags) = 0;
    // The mouse pointer shows that the shell is busy.
    virtual void ShowWaitPointer() = 0;
};
