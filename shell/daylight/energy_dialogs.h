// The energy dialogs: the lighting system and the occupancy of an
// energy-link study. Both shells show them: the daylight-model shell with
// its link record (TMBRX_RECORD), the Radiance shell with its control-file
// record (RIF_RECORD); each dialog has a fill and a store operation per
// record kind, written once over the record type. The owner fills a dialog
// when it shows it and stores it when the dialog comes back with its
// completion event; Cancel and Esc close without touching the record.
// Layouts: energy_dialogs.res.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "shell/core/dialog.h"

class DIRECTORY_SERVICE;
class RIF_RECORD;
class TMBRX_RECORD;

// Task illuminance, installed power, luminous efficacy, base load, lighting
// control, shading system, sunshine-probability file and the reference
// points whose illuminance drives the control.
class DLG_LIGHTING_SYSTEM : public MV_DIALOG {
public:
    explicit DLG_LIGHTING_SYSTEM(UI_WINDOW_OBJECT* owner);
    // Takes the file-selection dialog off the screen when it is shown and deletes it.
    ~DLG_LIGHTING_SYSTEM() override;

    // DIALOG_OK: when every field the user can reach holds a value the files
    // and programs take (Ranges(), the node numbers 1 to 400), the completion
    // event to the owner (its store operation reads the controls); else an
    // error box and the dialog stays open. DIALOG_CANCEL: closes. The shading
    // list's items enable the shading coefficient, the reference-point
    // choice the node field; LIGHTING_SUNSHINE_FILE: the file-selection
    // dialog, whose path becomes the sunshine file at once.
    int HandleEvent(const UI_EVENT& event) override;

    // The record into the member copy and the controls: the reference-point
    // count, and unless it is 25 (every node) the node of each of the first
    // count reference points. The shading coefficient and node fields are
    // enabled as the record's shading and reference-point choice ask.
    void FillFromLinkRecord(const TMBRX_RECORD& link);
    void FillFromRifRecord(const RIF_RECORD& rif);
    // The controls into the member copy, then into the record: the count,
    // and unless it is 25 the node of each of the first count reference
    // points (their work surfaces and the points beyond stay as they were).
    void StoreIntoLinkRecord(TMBRX_RECORD& link);
    void StoreIntoRifRecord(RIF_RECORD& rif);

    static const std::vector<FIELD_RANGE>& Ranges();

    DIRECTORY_SERVICE* SunshineFileDialog() const { return file_dialog_; }

private:
    template <class RECORD>
    void FillFrom(const RECORD& record);
    template <class RECORD>
    void StoreInto(RECORD& record);
    void ReadControls();
    void WriteControls();
    // What the filled values enable: the items' and buttons' own events.
    void FollowChoices();

    float task_illuminance_ = 0.0f;
    float installed_power_ = 0.0f;
    float luminous_efficacy_ = 0.0f;
    float base_load_ = 0.0f;
    float shading_coefficient_ = 0.0f;
    uint16_t lighting_control_ = 0;  // list position: lampcontrol - 1
    uint16_t shading_present_ = 0;
    uint16_t shading_type_ = 0;  // list position: 0 none, else the shading type
    uint16_t ref_point_count_ = 0;
    uint16_t ref_work_surface_ = 0;
    uint16_t ref_list_index_ = 0;
    std::array<uint16_t, 25> ref_nodes_{};
    std::string sunshine_file_;
    DIRECTORY_SERVICE* file_dialog_ = nullptr;
};

// Work-day mode, weekends, first day of the year, working hours and holidays.
class DLG_OCCUPANCY : public MV_DIALOG {
public:
    explicit DLG_OCCUPANCY(UI_WINDOW_OBJECT* owner);
    ~DLG_OCCUPANCY() override;

    // DIALOG_OK: when every field the user can reach is in its range, the
    // completion event to the owner; else an error box and the dialog stays
    // open. DIALOG_CANCEL: closes. The work-day buttons enable the weekend
    // and first-day lists or the working-days field; OCCUPANCY_HOLIDAY_FILE:
    // the file-selection dialog, whose path becomes the holiday file at once.
    int HandleEvent(const UI_EVENT& event) override;

    // Weekend and first day are list positions: position = field - 1.
    void FillFromLinkRecord(const TMBRX_RECORD& link);
    void FillFromRifRecord(const RIF_RECORD& rif);
    void StoreIntoLinkRecord(TMBRX_RECORD& link);
    void StoreIntoRifRecord(RIF_RECORD& rif);

    static const std::vector<FIELD_RANGE>& Ranges();

    DIRECTORY_SERVICE* HolidayFileDialog() const { return file_dialog_; }

private:
    template <class RECORD>
    void FillFrom(const RECORD& record);
    template <class RECORD>
    void StoreInto(RECORD& record);
    void ReadControls();
    void WriteControls();

    uint16_t work_mode_ = 0;  // 1 whole week, 2 weekends in sequence, 3 weekend percentage
    uint16_t work_days_ = 0;
    uint16_t weekend_position_ = 0;
    uint16_t first_day_position_ = 0;
    uint16_t start_hour_ = 0;
    uint16_t stop_hour_ = 0;
    uint16_t use_holidays_ = 0;
    std::string holidays_file_;
    DIRECTORY_SERVICE* file_dialog_ = nullptr;
};
