// The modal start-program dialogs of the Radiance shell: before it starts
// xform or falsecolor the window asks for the program's options and output
// file, before the luminaire converters and dayfact for the options only.
// Each runs its own event loop and keeps its texts between runs. Layouts:
// rif_start_program_dialogs.res.
#pragma once
#include <cstdint>
#include <string>

#include "kit/messages.h"

class DIRECTORY_SERVICE;

// The user function of the dialogs' OK buttons: posts ANSWER_OK with the
// dialog as its data, so that the run takes only its own dialog's answer.
int StartProgramAnswer(UI_WINDOW_OBJECT* object, UI_EVENT& event, int code);

class DLG_START_PRG_OPTIONS : public UI_DIALOG_SHELL {
public:
    // Loads "DLG_START_PRG_OPTIONS", centred; makes its output-file dialog:
    // mode 0 a scene ("Select Target Scene File"), 1 a picture ("Select
    // Target Picture File").
    explicit DLG_START_PRG_OPTIONS(int16_t mode);
    ~DLG_START_PRG_OPTIONS() override;

    // DIALOG_CANCEL: closes (the run ends without an answer).
    // RIF_START_PRG_OUTPUT_FILE: the output-file dialog, whose path becomes
    // the output field's text.
    int HandleEvent(const UI_EVENT& event) override;

    // Shows the dialog and hands every event to the screen manager until its
    // own OK answers (ANSWER_OK) or it leaves the screen (0); the answers of
    // other windows do not end it. Then takes it off the screen.
    int Run();

    void GetTexts(int16_t& code, std::string& options, std::string& output);

    DIRECTORY_SERVICE* OutputDialog() const { return output_dialog_; }

    const int16_t mode;
    int16_t program_code = 0;

private:
    DIRECTORY_SERVICE* output_dialog_ = nullptr;
};

class DLG_START_PRG_OPTIONS2 : public UI_DIALOG_SHELL {
public:
    // Loads "DLG_START_PRG_OPTIONS2", centred.
    DLG_START_PRG_OPTIONS2();
    ~DLG_START_PRG_OPTIONS2() override;

    // DIALOG_CANCEL: closes.
    int HandleEvent(const UI_EVENT& event) override;
    // As DLG_START_PRG_OPTIONS::Run.
    int Run();

    void GetTexts(int16_t& code, std::string& options);

    int16_t program_code = 0;
};
