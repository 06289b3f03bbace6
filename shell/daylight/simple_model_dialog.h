// The geometry dialog of a simple model (a rectangular room): room size and
// position, work-surface height, surrounding building, outdoor obstruction,
// number of windows and their wall. Its buttons open the shell window's
// general-parameters, materials, luminaire, sky, site and window dialogs.
// Layout: simple_model_dialog.res.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "shell/core/dialog.h"
#include "shell/daylight/model_record.h"

class DLG_KV_SIMPLE_MODEL : public MV_DIALOG {
public:
    // Loads "DLG_KV_SIMPLE_MODEL", centred, modal, kept.
    explicit DLG_KV_SIMPLE_MODEL(UI_WINDOW_OBJECT* owner);
    ~DLG_KV_SIMPLE_MODEL() override;

    // The buttons' events (general parameters, materials, luminaire, sky,
    // site, windows) go to the owner; OK reads the controls (when every
    // field is in its range) and sends the completion event; Cancel puts
    // the last accepted values back and closes; the obstruction fields
    // follow LIST_OUTDOOR_OBST.
    int HandleEvent(const UI_EVENT& event) override;

    // The record into the member copy (reflectances in percent), then the
    // controls.
    void FillFromModel(const KV_MODEL_RECORD& model);
    // The controls into the member copy, then the record.
    void StoreIntoModel(KV_MODEL_RECORD& model);
    // The position of LIST_WIN_NUM's current item (the number of windows),
    // read from the control; the member copy's when no item is current.
    uint16_t CurrentWindowCount();

    // What OK checks, with the limits that follow from the controls' values
    // (the work surface inside the room, no window of the last fill larger
    // than its wall).
    std::vector<FIELD_RANGE> Ranges();

private:
    void ReadControls();
    void WriteControls();

    struct MEMBERS {
        float room_width = 0, room_depth = 0, room_height = 0;
        float work_height = 0, elevation = 0, orientation = 0;
        std::array<float, 4> building{};     // height, width, distance, reflectance %
        std::array<float, 5> obstruction{};  // height, width, displacement, offset, reflectance %
        int window_count = 0;                // position in LIST_WIN_NUM
        int window_wall = 0;                 // position in LIST_WIN_LOC
        int obstruction_mode = 0;            // position in LIST_OUTDOOR_OBST
    } m_;
    // The window places of the last fill: what the room must hold.
    struct PLACE {
        float width = 0, height = 0, offset = 0, centre = 0;
    };
    std::array<PLACE, kSimpleWindowSlots> windows_{};
};
