// The input-plot options and the plot header of the daylight-model shell.
// Neither edits the model: the plot runs ask them for their values when they
// start. Both keep their values for as long as the shell runs. Layouts:
// input_plot_dialogs.res.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "shell/core/dialog.h"
#include "shell/daylight/dialog_values.h"
#include "shell/daylight/plot_options.h"

class DIRECTORY_SERVICE;

// Output device, target file, viewpoint, plotter scale factor and whether
// enclosures and overhangs are drawn.
class DLG_KV_VIEW_INPUT_OPTIONS : public MV_DIALOG {
public:
    explicit DLG_KV_VIEW_INPUT_OPTIONS(UI_WINDOW_OBJECT* owner);
    // Takes the target-file dialog off the screen when it is shown and deletes it.
    ~DLG_KV_VIEW_INPUT_OPTIONS() override;

    // KV_INPUT_PLOT (the dialog's plot button): the controls into the member
    // copy, then the owner starts the plot; the dialog stays open.
    // DIALOG_OK: the same without the plot, and the dialog closes (nothing
    // goes to the owner). Both first check the fields (Ranges()); a field
    // outside its range keeps the dialog open. DIALOG_CANCEL and Esc: the
    // member copy back into the controls, and the dialog closes.
    // KV_INPUT_PLOT_TARGET_FILE: the target-file dialog, whose path becomes
    // the target file's text.
    int HandleEvent(const UI_EVENT& event) override;

    // The values for the input plot: once the dialog has been shown, what
    // its controls hold (typed values count without OK); before, the start
    // values.
    void GetPlotOptions(INPUT_PLOT_OPTIONS& options);

    static const std::vector<FIELD_RANGE>& Ranges();

    DIRECTORY_SERVICE* TargetFileDialog() const { return target_dialog_; }

private:
    void ReadControls();
    void WriteControls();

    uint16_t enclosure_flag_ = 0;
    uint16_t overhang_flag_ = 1;
    uint16_t device_code_ = kScreenDevice;
    float viewpoint_x_ = 1.0f;
    float viewpoint_y_ = 1.0f;
    float viewpoint_z_ = 1.0f;
    float scale_factor_ = 0.8f;
    std::string target_file_ = kDefaultTarget;
    DIRECTORY_SERVICE* target_dialog_ = nullptr;
};

// The title and client that the input and output plots print.
class DLG_KV_PLOT_HEADER : public MV_DIALOG {
public:
    explicit DLG_KV_PLOT_HEADER(UI_WINDOW_OBJECT* owner);
    ~DLG_KV_PLOT_HEADER() override;

    // DIALOG_OK: the controls into the member copy, then the completion event
    // to the owner (which takes the dialog off the screen). DIALOG_CANCEL and
    // Esc: the member copy back into the controls, and the dialog closes.
    int HandleEvent(const UI_EVENT& event) override;

    // What the controls hold (read into the member copy first).
    void GetHeader(PLOT_HEADER& header);

private:
    void ReadControls();
    void WriteControls();

    std::string client_ = "VELLMARK";
    std::string title_ = "(untitled plot)";
};
