// The Radiance control-file shell window: one control file at a time with
// its description, quality boxes, scene and view lists; its menu commands
// and buttons open, save and close the file, edit it through its dialogs
// and start the Radiance programs. The file commands and runs themselves
// are window-free (rif_document.h, rif_runs.h); the window shows their
// results.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "kit/kit.h"
#include "shell/core/events.h"
#include "shell/radiance/rif_document.h"
#include "shell/radiance/rif_host.h"

class DIRECTORY_SERVICE;
class OPTIONS_DIRECTORY_SERVICE;
class DLG_RIF_DISPLAY_OPTIONS;
class DLG_RIF_PICTURE_OPTIONS;
class DLG_RIF_USED_FILES;
class DLG_RIF_ADDITIONAL_OPTIONS;
class DLG_RIF_SIMULATION_OPTIONS;
class DLG_RIF_ORBALIX_OPTIONS;
class DLG_RIF_CAD_OPTIONS;
class DLG_RIF_DXF_OPTIONS;
class DLG_RIF_EDIT_VIEW;
class DLG_RIF_SKY;
class DLG_RIF_SITE;
class DLG_START_PRG_OPTIONS;
class DLG_START_PRG_OPTIONS2;
class DLG_SHOW_SUM_FILES;
class RIF_STAND_IN_DIALOG;
class UIW_VT_LIST;
struct SHOW_SUM_FILES_VALUES;

// Titles of the control-file dialog by its use.
constexpr const char* kRifOpenTitle = "Open RADIANCE Control File";
constexpr const char* kRifSaveTitle = "Save RADIANCE Control File";
// Help topics of the help menu: the shell's own topic (18 is the daylight
// shell's Open item in the one help file) and the index.
constexpr int RIF_HELP_GENERAL_TOPIC = 60;
constexpr int RIF_HELP_INDEX_TOPIC = 0;

class RIF_MAIN_WINDOW : public UIW_WINDOW {
public:
    // Loads "RIF_MAIN_WINDOW", creates its file dialogs and dialogs, and
    // enables its items for no open file. `initial_path` names no file yet.
    explicit RIF_MAIN_WINDOW(const std::string& initial_path = "");
    // Takes the dialogs off the screen and deletes them.
    ~RIF_MAIN_WINDOW() override;
    int HandleEvent(const UI_EVENT& event) override;

    // The file commands. OpenFile replaces an open file without asking;
    // CloseFile asks first and gives true when the file was closed;
    // SaveFile gives false when the file could not be written.
    void OpenFile(const std::string& path);
    bool CloseFile();
    bool SaveFile();
    void SaveFileAs(int event);

    void ShowScenes();
    void ShowViews();
    // The enabling of the menu items and controls for the open file.
    void EnableFileItems();
    void EnableListItems(int event);
    void ShowQualityBoxes();
    void ReadQualityBoxes();
    void ShowFileInfo(const std::string& file);

    // The runs: 0 when the program ran (or, for the transform offer, when
    // the caller is to add the scene now in `name`), 1 when nothing ran.
    int16_t RunTool(int event);
    int16_t TransformScene(std::string& name, bool ask);
    int16_t RunRad();
    int16_t RunOrbalix();
    int16_t RunEnergyPlot(const SHOW_SUM_FILES_VALUES& values);
    int16_t DisplayPicture();
    int16_t ExportPicture();
    // The CAD and DXF imports: the converter's exit code.
    int16_t ImportCadModel(int16_t mode);
    int16_t ImportDxfModel();

    // A scene added to the open file: shown, made current, the scene items
    // enabled, the file changed.
    void AddScene(const std::string& name);
    // The scene of the current item of the scene list ("" for none).
    std::string CurrentScene() const;

    // The energy dialogs: each toggled by its event, true when it came back
    // with OK and its values are in the record (or in `values`).
    bool ToggleLightingSystem();
    bool ToggleOccupancy();
    bool ToggleSummaryFiles(SHOW_SUM_FILES_VALUES& values);

    RIF_DOCUMENT document;  // file_name, file_open, modified, energy_link, record
    std::string display_program = "vgaimage";
    int16_t cad_import_mode = 0;     // 0 a new control file, 1 into the open one
    RIF_SHELL_HOST* host = nullptr;  // the window's own; tests put a stand-in here
    RIF_SHELL_HOST* screen_host() { return screen_host_.get(); }

    OPTIONS_DIRECTORY_SERVICE* add_scene_dialog = nullptr;
    DIRECTORY_SERVICE* control_file_dialog = nullptr;
    OPTIONS_DIRECTORY_SERVICE* picture_dialog = nullptr;
    OPTIONS_DIRECTORY_SERVICE* cad_model_dialog = nullptr;
    OPTIONS_DIRECTORY_SERVICE* dxf_model_dialog = nullptr;
    DIRECTORY_SERVICE* luminaire_dialog = nullptr;

    DLG_RIF_DISPLAY_OPTIONS* display_dialog = nullptr;
    DLG_RIF_PICTURE_OPTIONS* picture_options_dialog = nullptr;
    DLG_RIF_USED_FILES* used_files_dialog = nullptr;
    DLG_RIF_ADDITIONAL_OPTIONS* additional_dialog = nullptr;
    DLG_RIF_SIMULATION_OPTIONS* simulation_dialog = nullptr;
    DLG_RIF_ORBALIX_OPTIONS* orbalix_dialog = nullptr;
    DLG_RIF_CAD_OPTIONS* cad_options_dialog = nullptr;
    DLG_RIF_DXF_OPTIONS* dxf_options_dialog = nullptr;
    DLG_RIF_EDIT_VIEW* view_dialog = nullptr;
    DLG_RIF_SKY* sky_dialog = nullptr;
    DLG_RIF_SITE* site_dialog = nullptr;
    DLG_START_PRG_OPTIONS* transform_options = nullptr;   // scene output: xform
    DLG_START_PRG_OPTIONS* falsecolor_options = nullptr;  // picture output: falsecolor
    DLG_START_PRG_OPTIONS2* luminaire_options = nullptr;  // ies2rad, lomestra
    DLG_START_PRG_OPTIONS2* dayfact_options = nullptr;
    // The energy-link dialogs on the control file: stand-ins for now.
    RIF_STAND_IN_DIALOG* lighting_system_dialog = nullptr;
    RIF_STAND_IN_DIALOG* occupancy_dialog = nullptr;
    DLG_SHOW_SUM_FILES* sum_files_dialog = nullptr;

    UIW_VT_LIST* scene_list = nullptr;  // RIF_SCENE_LIST
    UIW_VT_LIST* view_list = nullptr;   // RIF_VIEW_LIST

private:
    bool CreateDialogs();
    void SetUpDialogs();
    void DeleteDialogs();
    void ShowFile();
    void ShowClosed();
    void TakeEdits();
    int CurrentIndex(const UIW_VT_LIST* list) const;
    void ShowList(UIW_VT_LIST* list, const std::vector<std::string>& names, const char* image,
                  int current);
    bool HandleFileEvent(int event);
    bool HandleListEvent(int event);
    bool HandleDialogEvent(int event);
    bool HandleRunEvent(int event);
    // Saves a changed file before a run that reads it: false when the run
    // is not to go on (Save As shown, or the save failed).
    bool SaveBeforeRun();
    void ShowPictureDialog(int event, int options_event, const char* title);
    void ImportLuminaire();
    void AddFileForUsedFiles(int event);

    std::unique_ptr<RIF_SHELL_HOST> screen_host_;
};
