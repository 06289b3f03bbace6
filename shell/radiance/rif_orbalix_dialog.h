// The switches of the energy-link program orbalix, which the Radiance shell
// starts on an energy-link control file; they are not part of the file.
// Layout: rif_orbalix_dialog.res.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "shell/core/dialog.h"

class DIRECTORY_SERVICE;

class DLG_RIF_ORBALIX_OPTIONS : public MV_DIALOG {
public:
    // Loads "DLG_RIF_ORBALIX_OPTIONS", centred, modal, kept; makes its
    // summary-file dialog.
    explicit DLG_RIF_ORBALIX_OPTIONS(UI_WINDOW_OBJECT* owner);
    ~DLG_RIF_ORBALIX_OPTIONS() override;

    // DIALOG_OK: when a selected work surface has a number from 1 to 999
    // and the summary file no blanks, the controls into the fields and the
    // completion event to the owner; else an error box and the dialog stays
    // open. DIALOG_CANCEL: closes. RIF_ORBALIX_SUMMARY_FILE: the file
    // dialog, its path becomes ox_summary_file and the field's text.
    // EVENT_CREATE (each showing): the controls from the fields.
    int HandleEvent(const UI_EVENT& event) override;

    // The text the orbalix run writes right after "orbalix": " ", "-s " ...
    // "-2 " for the check boxes, "-ws N " for a selected work surface, and
    // " -o " with the summary file without its extension. The field is not
    // changed.
    void GetSwitches(std::string& text);

    DIRECTORY_SERVICE* SummaryDialog() const { return summary_dialog_; }

    int16_t ox_silent = 0;
    int16_t ox_no_action = 0;
    int16_t ox_force = 0;
    int16_t ox_explicate = 0;
    int16_t ox_no_warn = 0;
    int16_t ox_postprocess = 0;
    int16_t ox_work_surface = 0;  // 0 all work surfaces
    std::string ox_summary_file;

private:
    void ReadControls();
    void WriteControls();
    bool CheckFields();

    DIRECTORY_SERVICE* summary_dialog_ = nullptr;
};

// A summary file's name as orbalix takes it: without the extension of its
// last component ("c:/e/office.sum" gives "c:/e/office"; the dot of a
// directory stays).
std::string SummaryBaseName(const std::string& path);
