// The output-plot options and the visualisation view of the daylight-model
// shell. The output-plot and visualisation runs ask them for their values;
// both keep their values for as long as the shell runs, across models.
// Layouts: output_plot_dialogs.res.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "shell/core/dialog.h"
#include "shell/daylight/dialog_values.h"
#include "shell/daylight/plot_options.h"

class DIRECTORY_SERVICE;
class KV_MODEL_RECORD;
class UIW_BUTTON;

// Plot kind, contours, sections, work surface, sky, month and hour, device
// and target file of the output plot.
class DLG_KV_VIEW_OUTPUT_OPTIONS : public MV_DIALOG {
public:
    explicit DLG_KV_VIEW_OUTPUT_OPTIONS(UI_WINDOW_OBJECT* owner);
    // Takes the target-file dialog off the screen when it is shown and
    // deletes it, and the work-surface items the list does not hold.
    ~DLG_KV_VIEW_OUTPUT_OPTIONS() override;

    // KV_OUTPUT_PLOT (the dialog's plot button): the controls into the
    // member copy, then the owner starts the plot; the dialog stays open.
    // DIALOG_OK: the same, then the completion event to the owner. Both
    // first check the fields; one outside its range keeps the dialog open.
    // DIALOG_CANCEL and Esc: the member copy back into the controls, and the
    // dialog closes. The plot-kind buttons, the contour and section choices
    // and the automatic-contours box enable the controls they govern;
    // KV_OUTPUT_PLOT_TARGET_FILE: the target-file dialog.
    int HandleEvent(const UI_EVENT& event) override;

    // After the shell put the dialog on the screen: the sky list for an
    // energy-link model, the work-surface list fitted to the model's work
    // planes (at most three), the enabling, and, at the first showing since
    // a model was opened with a time loop, its first month and hour. With
    // no model (the shell closed it): the next showing is a first one again.
    void FillFromModel(const KV_MODEL_RECORD* model);

    // The values for the output plot: once the dialog has been shown, what
    // its controls hold; before, the start values. More than ten sections
    // are cut to the first ten, with a warning.
    void GetPlotOptions(OUTPUT_PLOT_OPTIONS& options);

    static const std::vector<FIELD_RANGE>& Ranges();

    DIRECTORY_SERVICE* TargetFileDialog() const { return target_dialog_; }

private:
    void ReadControls();
    void WriteControls();
    // The OK check of the fields and of the sections text.
    bool CheckFields();
    void EnableForPlotKind(int event);
    void FitWorkSurfaceList(int work_planes);

    uint16_t plot_kind_ = 0;  // position: 0 isolux, 1 section, 2 3D
    uint16_t distribution_ = 0;
    uint16_t work_surface_ = 0;
    uint16_t nodal_points_ = 0;
    uint16_t contour_style_ = 0;
    uint16_t further_flag1_ = 0;
    uint16_t contour_count_ = 25;
    uint16_t further_flag2_ = 0;
    uint16_t automatic_contours_ = 1;
    uint16_t further_flag3_ = 0;
    uint16_t hour_ = 1;
    uint16_t month_ = 1;
    uint16_t device_code_ = kScreenDevice;
    uint16_t sky_position_ = 0;
    uint16_t section_position_ = 0;
    uint16_t section_count_ = 0;  // every number of the sections text, also past ten
    std::array<uint16_t, kMaxSections> sections_{};
    uint16_t fill_counter_ = 0;  // fills since a model was opened
    float lowest_contour_ = 0.0f;
    float highest_contour_ = 10.0f;
    float contour_value_ = 1.0f;
    float scale_factor_ = 0.8f;
    std::string target_file_ = kDefaultTarget;
    DIRECTORY_SERVICE* target_dialog_ = nullptr;
    std::array<UIW_BUTTON*, 3> work_surface_items_{};
};

// The viewpoint, view direction and view angles of the visualisation.
class DLG_KV_VISUALIZATION_OPTIONS : public MV_DIALOG {
public:
    explicit DLG_KV_VISUALIZATION_OPTIONS(UI_WINDOW_OBJECT* owner);
    ~DLG_KV_VISUALIZATION_OPTIONS() override;

    // DIALOG_OK: when the view is one the viewer takes, the controls into the
    // member copy and the completion event to the owner (which starts the
    // visualisation); else an error box and the dialog stays open.
    // DIALOG_CANCEL and Esc: the member copy back into the controls, and the
    // dialog closes.
    int HandleEvent(const UI_EVENT& event) override;

    // What the controls hold (read into the member copy first).
    void GetView(VISUALIZATION_VIEW& view);

    static const std::vector<FIELD_RANGE>& Ranges();

private:
    void ReadControls();
    void WriteControls();

    VISUALIZATION_VIEW view_;  // the member copy, with its start values
};
