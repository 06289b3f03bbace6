// Small stand-ins, with their final class names, constructors and the fill,
// store and query operations the shell window calls, for the daylight
// shell's model, option and energy dialogs and the CAD import run,
// which are built out elsewhere. Each dialog is built by
// code (OK and Cancel) and keeps a member copy of a few of its values.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "shell/core/dialog.h"
#include "shell/core/stand_ins.h"
#include "shell/daylight/link_runs.h"
#include "shell/daylight/model_record.h"
#include "shell/daylight/plot_options.h"
#include "shell/daylight/runs.h"

class KV_DOCUMENT;
class KV_SHELL_HOST;
class TMBRX_RECORD;

// A dialog of the daylight shell: OK sends completion_event to the owner
// (or only closes when `ok_closes`), Cancel and Esc close it; the events of
// `forwarded` go unchanged to the owner.
class KV_STAND_IN_DIALOG : public MV_STAND_IN_DIALOG {
public:
    KV_STAND_IN_DIALOG(UI_WINDOW_OBJECT* owner, const std::string& title, bool ok_closes,
                       std::vector<int> forwarded = {});
    int HandleEvent(const UI_EVENT& event) override;

private:
    std::vector<int> forwarded_;
};

class DLG_KV_PLOT_HEADER : public KV_STAND_IN_DIALOG {
public:
    explicit DLG_KV_PLOT_HEADER(UI_WINDOW_OBJECT* owner);
    void GetHeader(PLOT_HEADER& header) { header = values; }

    PLOT_HEADER values;
};

// OK closes it; its plot button (10201) goes to the owner.
class DLG_KV_VIEW_INPUT_OPTIONS : public KV_STAND_IN_DIALOG {
public:
    explicit DLG_KV_VIEW_INPUT_OPTIONS(UI_WINDOW_OBJECT* owner);
    void GetPlotOptions(INPUT_PLOT_OPTIONS& options) { options = values; }

    INPUT_PLOT_OPTIONS values;
};

// Its plot button (10202) goes to the owner.
class DLG_KV_VIEW_OUTPUT_OPTIONS : public KV_STAND_IN_DIALOG {
public:
    explicit DLG_KV_VIEW_OUTPUT_OPTIONS(UI_WINDOW_OBJECT* owner);
    // With no model the next fill is the first of a model: a model with a
    // time loop (weather 2) then starts at its first month and hour.
    void FillFromModel(const KV_MODEL_RECORD* model);
    void GetPlotOptions(OUTPUT_PLOT_OPTIONS& options) { options = values; }

    OUTPUT_PLOT_OPTIONS values;
    uint16_t fill_count = 0;
};

class DLG_KV_VISUALIZATION_OPTIONS : public KV_STAND_IN_DIALOG {
public:
    explicit DLG_KV_VISUALIZATION_OPTIONS(UI_WINDOW_OBJECT* owner);
    void GetView(VISUALIZATION_VIEW& view) { view = values; }

    VISUALIZATION_VIEW values;
};

// The CAD import's options, as the CAD options dialog keeps them.
struct CAD_IMPORT_OPTIONS {
    int16_t target = 1;  // 1 daylight model input file, 2 energy-link file
    int16_t quiet = 0;
    int16_t autoconvert = 1;
    std::string mapping_file;
    std::string parameters_file;
    std::string target_in_file = kDefaultTarget;
};

// OK closes it; the import asks it for its options.
class DLG_KV_CAD_OPTIONS : public KV_STAND_IN_DIALOG {
public:
    explicit DLG_KV_CAD_OPTIONS(UI_WINDOW_OBJECT* owner);
    void GetImportOptions(CAD_IMPORT_OPTIONS& options) { options = values; }

    CAD_IMPORT_OPTIONS values;
};

class DLG_LIGHTING_SYSTEM : public KV_STAND_IN_DIALOG {
public:
    explicit DLG_LIGHTING_SYSTEM(UI_WINDOW_OBJECT* owner);
    void FillFromLinkRecord(const TMBRX_RECORD& link);
    void StoreIntoLinkRecord(TMBRX_RECORD& link);

    float taskillum = 0, totalpower = 0, lumeff = 0;
    uint16_t lampcontrol = 0;
};

class DLG_OCCUPANCY : public KV_STAND_IN_DIALOG {
public:
    explicit DLG_OCCUPANCY(UI_WINDOW_OBJECT* owner);
    void FillFromLinkRecord(const TMBRX_RECORD& link);
    void StoreIntoLinkRecord(TMBRX_RECORD& link);

    uint16_t workmode = 0, starttime = 0, stoptime = 0;
};

class DLG_SHOW_SUM_FILES : public KV_STAND_IN_DIALOG {
public:
    explicit DLG_SHOW_SUM_FILES(UI_WINDOW_OBJECT* owner);
    // Title, client and the summary files in list order, as the last OK left them.
    void GetValues(SHOW_SUM_FILES_VALUES& values) const { values = shown; }
    uint16_t EntryCount() const { return static_cast<uint16_t>(shown.files.size()); }

    SHOW_SUM_FILES_VALUES shown;
};

// The CAD import: converts `cad_model` with the options and opens what the
// converter wrote in `doc`. Here it does nothing.
KV_RUN_RESULT ImportCadModel(KV_DOCUMENT& doc, const std::string& cad_model,
                             const CAD_IMPORT_OPTIONS& options, KV_SHELL_HOST& host);
