// The sky of a gensky run, whose output file the Radiance shell then adds
// as a scene, and the site values and monthly turbidities of an energy-link
// control file. Layouts: rif_sky_dialogs.res.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "shell/core/dialog.h"

class DIRECTORY_SERVICE;
class RIF_RECORD;

class DLG_RIF_SKY : public MV_DIALOG {
public:
    // Loads "DLG_RIF_SKY", centred, modal, kept; makes its output-file
    // dialog.
    explicit DLG_RIF_SKY(UI_WINDOW_OBJECT* owner);
    ~DLG_RIF_SKY() override;

    // DIALOG_OK: when the fields are in their ranges, the controls into the
    // fields; then, with an output file, the completion event to the owner,
    // else "Output filename is empty.\nPlease enter a valid filename" and the
    // dialog stays open. DIALOG_CANCEL: closes. RIF_SKY_OUTPUT_FILE: the
    // file dialog, its path into the output field. EVENT_CREATE (each
    // showing): the controls from the fields.
    int HandleEvent(const UI_EVENT& event) override;

    // The gensky arguments "month day hour -o longitude -a latitude -m
    // meridian -g ground " and the sky switch ("-c ", "+s ", "-u ", "-s "),
    // and the output file.
    void GetArguments(std::string& arguments, std::string& output_file);

    static const std::vector<FIELD_RANGE>& Ranges();
    DIRECTORY_SERVICE* OutputDialog() const { return output_dialog_; }

    uint16_t sky_month = 1;
    uint16_t sky_day = 15;
    uint16_t sky_type = 0;  // overcast, clear with sun, uniform, clear without sun
    float sky_latitude = 46.5f;
    float sky_longitude = -6.0f;
    float sky_meridian = -15.0f;
    float sky_ground = 30.0f;  // percent
    float sky_hour = 12.0f;
    std::string sky_file;

private:
    void ReadControls();
    void WriteControls();

    DIRECTORY_SERVICE* output_dialog_ = nullptr;
};

class DLG_RIF_SITE : public MV_DIALOG {
public:
    // Loads "DLG_RIF_SITE", centred, modal, kept.
    explicit DLG_RIF_SITE(UI_WINDOW_OBJECT* owner);
    ~DLG_RIF_SITE() override;

    // DIALOG_OK: when the fields are in their ranges, the completion event
    // to the owner. DIALOG_CANCEL: closes.
    int HandleEvent(const UI_EVENT& event) override;

    // Latitude, longitude, meridian, ground reflectance and the twelve
    // turbidities.
    void FillFromRecord(const RIF_RECORD& record);
    void StoreIntoRecord(RIF_RECORD& record);

    static const std::vector<FIELD_RANGE>& Ranges();
};
