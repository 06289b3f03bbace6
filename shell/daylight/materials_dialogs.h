// Three small dialogs of the daylight-model shell: the six surface
// reflectances of a simple room, its luminaire group with the photometric
// file, and the sky type of any model. Layouts: materials_dialogs.res.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "shell/core/dialog.h"
#include "shell/core/file_dialog.h"
#include "shell/daylight/model_record.h"

class DLG_KV_SIMPLE_MATERIALS : public MV_DIALOG {
public:
    explicit DLG_KV_SIMPLE_MATERIALS(UI_WINDOW_OBJECT* owner);
    ~DLG_KV_SIMPLE_MATERIALS() override;
    // OK: the checks, the controls read, the completion event; Cancel: the
    // last accepted values back, closed.
    int HandleEvent(const UI_EVENT& event) override;
    // Walls 1 to 4, ceiling and floor (surfaces 0 to 5), in percent; the
    // work surface is not edited.
    void FillFromModel(const KV_MODEL_RECORD& model);
    void StoreIntoModel(KV_MODEL_RECORD& model);
    static const std::vector<FIELD_RANGE>& Ranges();

private:
    void ReadControls();
    void WriteControls();
    std::array<float, 6> reflectances_{};  // percent
};

class DLG_KV_SIMPLE_LUMINAIRE : public MV_DIALOG {
public:
    // Also creates its file dialog for the photometric file; without memory
    // for it, an error box, and the dialog works without it.
    explicit DLG_KV_SIMPLE_LUMINAIRE(UI_WINDOW_OBJECT* owner);
    // Takes its file dialog off the screen (when shown) and deletes it.
    ~DLG_KV_SIMPLE_LUMINAIRE() override;
    // OK refuses an empty luminaire file with a warning (also without a
    // group) and values the calculation cannot take; Cancel puts the last
    // accepted values back; the group controls follow ID_USE_LUMGROUP; the
    // file button toggles the file dialog, whose path goes into the field
    // and the member copy at once.
    int HandleEvent(const UI_EVENT& event) override;
    void FillFromModel(const KV_MODEL_RECORD& model);
    void StoreIntoModel(KV_MODEL_RECORD& model);
    // What OK checks (the second count held so that the group has at most
    // 1000 luminaires).
    std::vector<FIELD_RANGE> Ranges();

    DIRECTORY_SERVICE* file_dialog = nullptr;  // owned

private:
    void ReadControls();
    void WriteControls();
    struct MEMBERS {
        float distance = 0, displacement = 0, height = 0, width = 0, depth = 0;
        float size1 = 0, size2 = 0, multiplier = 0;
        uint16_t count1 = 0, count2 = 0;
        uint16_t use_group = 0;
        std::string file;  // at most 127 characters
    } m_;
};

class DLG_KV_SKY : public MV_DIALOG {
public:
    explicit DLG_KV_SKY(UI_WINDOW_OBJECT* owner);
    ~DLG_KV_SKY() override;
    // OK: the completion event (the store reads the group); an energy-link
    // model takes only the clear sky with sun. Cancel: closed.
    int HandleEvent(const UI_EVENT& event) override;
    // With a record, the position becomes icld - 1; then the button of the
    // position is marked (none for a sky type outside 1 to 4).
    void FillFromModel(const KV_MODEL_RECORD* model);
    // The position of the selected button's text (unchanged when none
    // matches); with a record, icld becomes position + 1.
    void StoreIntoModel(KV_MODEL_RECORD* model);

    // The button texts of GRP_SKY_TYPE, position = icld - 1.
    static const std::vector<std::string>& SkyTexts();

private:
    void ReadControls();
    void WriteControls();
    int sky_ = 0;        // position
    bool link_ = false;  // the model of the last fill is an energy-link model
};
