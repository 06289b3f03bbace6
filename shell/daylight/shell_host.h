// What the daylight shell's file commands and runs need from the screen and
// the system: message boxes, the save question and the outside programs.
// KV_SCREEN_HOST gives the shell's message boxes and runners; tests give
// stand-ins that record what they get.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// One outside program to run. The program is named without ".exe".
struct KV_SPAWN_REQUEST {
    std::string program;
    uint16_t flags = 0;  // RUN_TEXT_SCREEN ... (shell/core/runners.h)
    std::vector<std::string> args;
    std::string stdout_path;   // "" leaves the output on the terminal
    bool keep_output = false;  // the end of the terminal output comes back in the result
};

struct KV_SPAWN_RESULT {
    int16_t status = -1;  // exit status; -1 when the program was not started
    std::string output;   // the end of what the program wrote to the terminal, when known
};

class KV_SHELL_HOST {
public:
    virtual ~KV_SHELL_HOST() = default;
    virtual void ShowError(const std::string& text) = 0;
    virtual void ShowWarning(const std::string& text) = 0;
    virtual void ShowFileError(int16_t status, const std::string& text) = 0;
    // The modal question "Save File?" on a changed model: ANSWER_YES,
    // ANSWER_NO or ANSWER_CANCEL (kit/constants.h).
    virtual int AskSaveChanges() = 0;
    // A modal question with the buttons Yes, No and Cancel; `default_button`
    // is BUTTON_YES or BUTTON_NO. ANSWER_YES, ANSWER_NO or ANSWER_CANCEL.
    virtual int AskYesNoCancel(const std::string& title, const std::string& text,
                               int default_button) = 0;
    // The path of an installed outside program, "" when it is not installed.
    virtual std::string FindProgram(const std::string& name) = 0;
    virtual KV_SPAWN_RESULT Spawn(const KV_SPAWN_REQUEST& request) = 0;
    // Gives the shell's screen and mouse back after a run that left the
    // text screen on (RUN_NO_RESTORE) when the run stops before its next program.
    virtual void RestoreScreen() = 0;
    // The mouse pointer shows that the shell is busy.
    virtual void ShowWaitPointer() = 0;
    // The shell's delete-temporary-files setting.
    virtual bool DeleteTempFiles() = 0;
};

// The shell's own host: its message boxes, a modal message window for the
// question, the programs of the installation's bin directory and PATH, and
// the runner of SpawnProgram.
class KV_SCREEN_HOST : public KV_SHELL_HOST {
public:
    void ShowError(const std::string& text) override;
    void ShowWarning(const std::string& text) override;
    void ShowFileError(int16_t status, const std::string& text) override;
    int AskSaveChanges() override;
    int AskYesNoCancel(const std::string& title, const std::string& text,
                       int default_button) override;
    std::string FindProgram(const std::string& name) override;
    KV_SPAWN_RESULT Spawn(const KV_SPAWN_REQUEST& request) override;
    void RestoreScreen() override;
    void ShowWaitPointer() override;
    bool DeleteTempFiles() override;
};
