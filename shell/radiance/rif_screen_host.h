// The Radiance shell window's own host: the shell's message boxes, modal
// message windows for the questions, the window's start-program dialogs,
// the programs of the installation's bin directory and PATH, and the
// runners.
#pragma once
#include <string>
#include <vector>

#include "shell/radiance/rif_host.h"

class RIF_MAIN_WINDOW;

class RIF_SCREEN_HOST : public RIF_SHELL_HOST {
public:
    explicit RIF_SCREEN_HOST(RIF_MAIN_WINDOW& window) : window_(window) {}
    void Report(const std::string& text, int line) override;
    void ShowError(const std::string& text) override;
    void ShowWarning(const std::string& text) override;
    int AskYesNoCancel(const std::string& title, const std::string& text,
                       int default_button) override;
    bool AskProgramOptions(RIF_OPTIONS_DIALOG dialog, RIF_PROGRAM_OPTIONS& options) override;
    // The window "RIF_SELECTED_VIEW", asked again while its name is empty.
    bool AskViewName(const std::vector<std::string>& views, std::string& name) override;
    std::string FindProgram(const std::string& name) override;
    std::vector<std::string> ProgramSearchPath() override;
    RIF_SPAWN_RESULT Spawn(const RIF_SPAWN_REQUEST& request) override;
    void RunCommandLine(const std::string& command_line, uint16_t flags) override;
    void ShowWaitPointer() override;

private:
    RIF_MAIN_WINDOW& window_;
};
