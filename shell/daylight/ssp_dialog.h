// The sunshine-probability dialog of the main window: the files and settings
// from which the run makes a .ssp file out of a TRY weather data file. It
// keeps a member copy of its values (SSP_FILE_VALUES): OK reads the controls
// into it and sends the completion event; Cancel leaves it, and the next
// showing writes it into the controls again. Layout: ssp_dialog.res.
#pragma once
#include <vector>

#include "shell/core/dialog.h"
#include "shell/core/sunshine_run.h"

class DIRECTORY_SERVICE;

// String identifiers of its controls.
extern const char* const ID_SSP_OUTPUT_FILE;      // UIW_STRING: output_file
extern const char* const ID_SSP_TRY_FILE;         // UIW_STRING: weather_file
extern const char* const ID_SSP_DEF_FILE;         // UIW_STRING: parameters_file
extern const char* const LIST_SSP_INPUT_TYPE;     // UIW_COMBO_BOX: input_type
extern const char* const LIST_SSP_OUTPUT_VALUES;  // UIW_COMBO_BOX: output_values
extern const char* const ID_SSP_START_POS;        // UIW_INTEGER: start_position
extern const char* const ID_SSP_STOP_POS;         // UIW_INTEGER: stop_position
extern const char* const ID_SSP_CONVERT;          // UIW_BIGNUM: conversion_factor

class DLG_CREATE_SSP_FILE : public MV_DIALOG {
public:
    // Loads "DLG_CREATE_SSP_FILE", centred, modal, kept; then its three file
    // dialogs (weather, parameters and output file) and the start values
    // (the installation's default parameters file, start 1, stop 10,
    // factor 1).
    explicit DLG_CREATE_SSP_FILE(UI_WINDOW_OBJECT* owner);
    // Takes the file dialogs off the screen and deletes them.
    ~DLG_CREATE_SSP_FILE() override;

    // DIALOG_OK: when the positions are in their ranges, ReadControls, then
    // the completion event to the owner. DIALOG_CANCEL: close.
    // SSP_SELECT_*: a file dialog's toggle; the chosen path into its field.
    // EVENT_CREATE: WriteControls.
    int HandleEvent(const UI_EVENT& event) override;

    void ReadControls();   // controls -> member copy
    void WriteControls();  // member copy -> controls

    // What the run reads: the values of the last OK (or the start values).
    const SSP_FILE_VALUES& Values() const { return values_; }

    // What OK checks.
    static const std::vector<FIELD_RANGE>& Ranges();

    DIRECTORY_SERVICE* weather_file_dialog = nullptr;
    DIRECTORY_SERVICE* parameters_file_dialog = nullptr;
    DIRECTORY_SERVICE* output_file_dialog = nullptr;

private:
    // The toggle of a file dialog: on its return the path into `field`.
    void ToggleFileDialog(DIRECTORY_SERVICE* dialog, int event, const char* field);

    SSP_FILE_VALUES values_;
};
