// The daylight-model shell window: its menu and buttons create, open, save
// and close a model (a model input file, or an energy-link file with the
// model it names), show the model, option and energy dialogs, write the
// parameters file and start the runs. A thin layer over KV_DOCUMENT and the
// runs of runs.h and link_runs.h.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "kit/kit.h"
#include "shell/core/dialog.h"
#include "shell/daylight/document.h"
#include "shell/daylight/shell_host.h"

class DIRECTORY_SERVICE;
class OPTIONS_DIRECTORY_SERVICE;
class DLG_KV_SIMPLE_MODEL;
class DLG_KV_GENERAL_PARAMETERS;
class DLG_KV_SIMPLE_WINDOW;
class DLG_KV_EDIT_WINDOW_DATA;
class DLG_KV_SITE;
class DLG_KV_SKY;
class DLG_KV_SIMPLE_MATERIALS;
class DLG_KV_SIMPLE_LUMINAIRE;
class DLG_KV_PLOT_HEADER;
class DLG_KV_VIEW_INPUT_OPTIONS;
class DLG_KV_VIEW_OUTPUT_OPTIONS;
class DLG_KV_VISUALIZATION_OPTIONS;
class DLG_KV_CAD_OPTIONS;
class DLG_LIGHTING_SYSTEM;
class DLG_OCCUPANCY;
class DLG_SHOW_SUM_FILES;

// Help topics of the window's help events.
constexpr int KV_HELP_GENERAL_TOPIC = 24;
constexpr int KV_HELP_INDEX_TOPIC = 0;

// Texts of the window's own boxes.
constexpr const char* kDialogsFailedText =
    "Kelvorant Shell: Memory allocation for dialog boxes failed.";
constexpr const char* kNoWindowsText = "Model does not contain windows.";
constexpr const char* kNoSimpleWindowsText =
    "Model does not contain windows.\nPlease enter number of windows to use in geometry dialog "
    "first.";
constexpr const char* kParametersNotSavedText = "Can't save parameters to file.";
constexpr const char* kEditorFailedText = "Can't allocate memory for material dialog.";
// Titles of the model file dialog.
constexpr const char* kOpenDialogTitle = "Open Kelvorant Input File";
constexpr const char* kSaveDialogTitle = "Save Input File";

class KV_MAIN_WINDOW : public UIW_WINDOW {
public:
    // Loads "KV_MAIN_WINDOW" (hidden and kept when closed) and creates its
    // file dialogs and dialogs; `initial_path` becomes file_path, unopened.
    explicit KV_MAIN_WINDOW(const std::string& initial_path = "");
    // Deletes the dialogs (taken off the screen first) and the records.
    ~KV_MAIN_WINDOW() override;
    int HandleEvent(const UI_EVENT& event) override;

    // Opens `path` (becoming file_path) in place of the open model. On a
    // failure the box says why and the open model stays as it was.
    bool OpenModel(const std::string& path);
    // 1 saved (or nothing open), 0 failed.
    int SaveModel();
    // The close question, then the close: 1 closed or nothing open, 0 kept.
    int CloseModel();
    // The menu items and buttons enabled or not for the open model.
    void UpdateMenuItems();

    // The runs, with the options of their dialogs. RunCalculation: mode 0
    // the calculation, 1 the input plot; a model never saved goes through
    // Save As first and then runs.
    void RunCalculation(int mode);
    void startOutputPlot();
    void RunVisualization();
    void RunLinkCalculation();
    void RunEnergyPlot();
    void ImportCadModel();
    // The parameters file of the open model to its def_path: 1 written.
    int WriteParametersFile();

    const KV_DOCUMENT& Document() const { return document_; }
    KV_DOCUMENT& Document() { return document_; }

    std::string caption;
    DIRECTORY_SERVICE* in_dialog = nullptr;
    DIRECTORY_SERVICE* def_dialog = nullptr;
    DIRECTORY_SERVICE* sum_dialog = nullptr;
    OPTIONS_DIRECTORY_SERVICE* cad_dialog = nullptr;
    DLG_KV_CAD_OPTIONS* cad_options_dialog = nullptr;
    DLG_KV_SIMPLE_MODEL* simple_model_dialog = nullptr;
    DLG_KV_GENERAL_PARAMETERS* general_parameters_dialog = nullptr;
    DLG_KV_SIMPLE_WINDOW* simple_window_dialog = nullptr;
    DLG_KV_SIMPLE_MATERIALS* simple_materials_dialog = nullptr;
    DLG_KV_EDIT_WINDOW_DATA* window_data_dialog = nullptr;
    DLG_KV_SITE* site_dialog = nullptr;
    DLG_KV_SKY* sky_dialog = nullptr;
    DLG_KV_SIMPLE_LUMINAIRE* simple_luminaire_dialog = nullptr;
    DLG_LIGHTING_SYSTEM* lighting_system_dialog = nullptr;
    DLG_OCCUPANCY* occupancy_dialog = nullptr;
    DLG_KV_PLOT_HEADER* plot_header_dialog = nullptr;
    DLG_KV_VIEW_INPUT_OPTIONS* input_options_dialog = nullptr;
    DLG_KV_VIEW_OUTPUT_OPTIONS* output_options_dialog = nullptr;
    DLG_KV_VISUALIZATION_OPTIONS* visualization_dialog = nullptr;
    DLG_SHOW_SUM_FILES* sum_files_dialog = nullptr;

private:
    // The file dialogs and dialogs, in the order of their creation.
    std::vector<UI_WINDOW_OBJECT*> OwnedWindows() const;
    void ShowTitle();
    // The open model was replaced, closed or made anew: the output-plot
    // options start anew, the title and the menus follow.
    void ModelChanged();
    // ModelChanged after an open; a simple model shows its geometry dialog.
    void AfterOpen();
    // The commands of the file menu; each is its own toggle where it shows
    // a dialog.
    void NewSimpleModel();
    void OpenCommand();
    void SaveAsCommand();
    void GeometryCommand(int event);
    void MaterialsCommand();
    void WindowsCommand();
    void SaveParametersCommand();
    // The toggle of a dialog that edits the open model or link record:
    // shown then filled, or taken off then stored with the model marked
    // modified. Nothing is shown without the record.
    DIALOG_TOGGLE ToggleEditDialog(MV_DIALOG* dialog, int event, bool have_record,
                                   const std::function<void()>& fill,
                                   const std::function<void()>& store);
    // The run that asked for a Save As, once that has saved.
    void RunPending();

    KV_DOCUMENT document_;
    KV_SCREEN_HOST host_;
    bool complete_ = false;  // every dialog was created
    int pending_run_ = -1;   // the mode of RunCalculation waiting for a Save As, -1 none
};
