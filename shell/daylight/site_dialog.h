// The sky data of a daylight model: the sky-data mode, the site, the given
// sun position and sky quantities, the twelve monthly water-content and
// turbidity values and the time loop. Layout: site_dialog.res.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "shell/core/dialog.h"
#include "shell/daylight/model_record.h"

class DLG_KV_SITE : public MV_DIALOG {
public:
    explicit DLG_KV_SITE(UI_WINDOW_OBJECT* owner);
    ~DLG_KV_SITE() override;

    // OK: the checks, the controls read, the completion event; Cancel: the
    // last accepted values back (the mode and its field groups too), closed;
    // the mode buttons enable the field groups.
    int HandleEvent(const UI_EVENT& event) override;

    // Mode position = weather - 1, ground reflectance in percent.
    void FillFromModel(const KV_MODEL_RECORD& model);
    // weather = mode position + 1, rhogr = percent / 100.
    void StoreIntoModel(KV_MODEL_RECORD& model);

    // The button texts of GRP_KV_SITE_MODE, position = weather - 1.
    static const std::vector<std::string>& ModeTexts();
    // What OK checks, with the limits that follow from the controls (the
    // last month and hour not before the first) and from the model (an
    // energy-link model runs the full year hour by hour).
    std::vector<FIELD_RANGE> Ranges();

private:
    void ReadControls();
    void WriteControls();
    // The field groups of a mode position (all enabled for a mode that has
    // no button).
    void EnableFieldGroups(int mode);
    bool IsDisabledField(const std::string& identifier);

    struct MEMBERS {
        float longitude = 0, latitude = 0, elevation = 0, ground = 0;  // ground in percent
        float vandix1 = 0, etal1 = 0, skyc1 = 0, etal2 = 0;
        float sun_altitude = 0, sun_azimuth = 0;
        std::array<float, 12> water{}, turbidity{};
        int16_t time_zone = 0;
        int mode = 0;  // position; outside the table for a weather mode without a button
        int16_t mfirst = 0, mlast = 0, mstep = 0, day = 0, tfirst = 0, tlast = 0, deltat = 0;
        std::string site_name;  // at most 79 characters
    } m_;
    bool link_ = false;  // the model of the last fill is an energy-link model
};
