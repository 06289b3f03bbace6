// The picture options of the open control file (EXPOSURE, RESOLUTION, ZONE,
// UP, INDIRECT, PENUMBRAS and the REPORT interval) and the switches of the
// rad run, which are not part of the file. Layouts: rif_picture_dialogs.res.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "shell/core/dialog.h"

class RIF_RECORD;

class DLG_RIF_PICTURE_OPTIONS : public MV_DIALOG {
public:
    // Loads "DLG_RIF_PICTURE_OPTIONS", centred, modal, kept.
    explicit DLG_RIF_PICTURE_OPTIONS(UI_WINDOW_OBJECT* owner);
    ~DLG_RIF_PICTURE_OPTIONS() override;

    // DIALOG_OK: when the fields are sound (Ranges(), an exposure that is a
    // number or nothing), the completion event to the owner; else an error
    // box and the dialog stays open. DIALOG_CANCEL: closes.
    // RIF_ZONE_BOUNDING_BOX / RIF_ZONE_USER_DEFINED: the zone box fields
    // disabled / enabled.
    int HandleEvent(const UI_EVENT& event) override;

    void FillFromRecord(const RIF_RECORD& record);
    void StoreIntoRecord(RIF_RECORD& record);

    static const std::vector<FIELD_RANGE>& Ranges();

private:
    void EnableZoneBox(bool enabled);
};

class DLG_RIF_SIMULATION_OPTIONS : public MV_DIALOG {
public:
    // Loads "DLG_RIF_SIMULATION_OPTIONS", centred, modal, kept.
    explicit DLG_RIF_SIMULATION_OPTIONS(UI_WINDOW_OBJECT* owner);
    ~DLG_RIF_SIMULATION_OPTIONS() override;

    // RIF_SIMULATION_OK (its OK button): when a selected view has a name of
    // one word, the controls into the fields and the completion event to the
    // owner; else an error box and the dialog stays open. DIALOG_CANCEL:
    // closes. EVENT_CREATE (each showing): the controls from the fields.
    int HandleEvent(const UI_EVENT& event) override;

    // The switches the rad run writes right after "rad": " " and "-s " ...
    // "-o vga " for interactive rendering, "-v <view>" for the selected view.
    void GetSwitches(std::string& text);

    int16_t rad_silent = 0;
    int16_t rad_no_action = 0;
    int16_t rad_verbose = 0;
    int16_t rad_explicate = 0;
    int16_t rad_no_warn = 0;
    int16_t rad_keep_raw = 0;
    int16_t rendering = 0;   // 0 interactive, 1 batch
    int16_t which_view = 0;  // 0 all views, 1 the selected view
    std::string selected_view;

private:
    void ReadControls();
    void WriteControls();
    bool CheckFields();
};
