// The calculation switches of a daylight model: accuracy (a preset of the
// program-wide presets table or user-defined nodes, iterations and node
// spacing), report level, plot file and Radiance export, and the model
// title. Layout: general_parameters_dialog.res.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "shell/core/dialog.h"
#include "shell/daylight/model_record.h"

class DLG_KV_GENERAL_PARAMETERS : public MV_DIALOG {
public:
    // Loads "DLG_KV_GENERAL_PARAMETERS" and takes GRP_KV_TARGET out of it.
    explicit DLG_KV_GENERAL_PARAMETERS(UI_WINDOW_OBJECT* owner);
    ~DLG_KV_GENERAL_PARAMETERS() override;

    // OK: the checks, then the completion event (the store reads the
    // controls); Cancel: closed. A preset button shows its row of the
    // presets table in disabled fields, "User defined:" row 3 in enabled ones.
    int HandleEvent(const UI_EVENT& event) override;

    // User-defined accuracy (3) first writes the model's nodes, iterations
    // and spacing into row 3 of the presets; the fields show the row of the
    // model's accuracy (for an accuracy outside the table, the model's own
    // values).
    void FillFromModel(const KV_MODEL_RECORD& model);
    // The controls into the record; user-defined accuracy also into row 3.
    void StoreIntoModel(KV_MODEL_RECORD& model);

    // The radio button texts: GRP_KV_REPORT (position = iwrite) and
    // GRP_KV_ACCURACY (position = iaccuracy).
    static const std::vector<std::string>& ReportTexts();
    static const std::vector<std::string>& AccuracyTexts();
    static const std::vector<FIELD_RANGE>& Ranges();

private:
    void ReadControls();
    void WriteControls();
    void ShowPreset();
    void SelectAccuracy();

    struct MEMBERS {
        uint16_t plot = 0, visualization = 0;
        int report = 0, accuracy = 0;  // positions; outside the tables for unknown values
        int16_t nodes = 0, iterations = 0;
        uint16_t link_run = 0;
        float spacing = 0;
        std::string title;  // at most 127 characters
    } m_;
};
