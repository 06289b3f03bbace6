#include "shell/radiance/rif_main_window.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <vector>

#include "kit/controls.h"
#include "shell/core/dialog.h"
#include "shell/core/file_dialog.h"
#include "shell/core/globals.h"
#include "shell/core/message_boxes.h"
#include "shell/core/runners.h"
#include "shell/core/screen_manager.h"
#include "shell/daylight/energy_dialogs.h"
#include "shell/daylight/link_runs.h"
#include "shell/daylight/sum_files_dialog.h"
#include "shell/radiance/rif_display_dialogs.h"
#include "shell/radiance/rif_import_dialogs.h"
#include "shell/radiance/rif_orbalix_dialog.h"
#include "shell/radiance/rif_picture_dialogs.h"
#include "shell/radiance/rif_reader.h"
#include "shell/radiance/rif_runs.h"
#include "shell/radiance/rif_screen_host.h"
#include "shell/radiance/rif_sky_dialogs.h"
#include "shell/radiance/rif_start_program_dialogs.h"
#include "shell/radiance/rif_used_files_dialog.h"
#include "shell/radiance/rif_view_dialog.h"

namespace {

const FILE_FILTER_RECORD kSceneFilters[] = {{"Scene Files (*.rad)", "*.rad"}, {"", ""}};
const FILE_FILTER_RECORD kControlFilters[] = {{"Control Files (*.rif)", "*.rif"}, {"", ""}};
const FILE_FILTER_RECORD kPictureFilters[] = {{"Radiance Pictures (*.pic)", "*.pic"}, {"", ""}};
const FILE_FILTER_RECORD kCadFilters[] = {{"Quorvel Modeller (*.mod)", "*.mod"}, {"", ""}};
const FILE_FILTER_RECORD kDxfFilters[] = {{"3D-DXF (*.dxf)", "*.dxf"}, {"", ""}};
const FILE_FILTER_RECORD kLuminaireFilters[] = {
    {"IES files (*.ies)", "*.ies"}, {"EULUMDAT (*.ldt)", "*.ldt"}, {"", ""}};

constexpr uint16_t kMustExist = FILE_NO_WILDCARDS | FILE_MUST_EXIST;
constexpr int kCadModelHelp = 49;
constexpr int kDxfModelHelp = 58;
constexpr int kLuminaireHelp = 51;
constexpr int kListItemWidth = 50;

// The events of the window's menu, buttons and dialogs: all of them are the
// window's, also when they find nothing to do.
#define MV_RIF_EVENT_NUMBER(family, name, number) number,
const int kWindowEvents[] = {MV_RIF_WINDOW_EVENTS(MV_RIF_EVENT_NUMBER)};
#undef MV_RIF_EVENT_NUMBER

bool IsWindowEvent(int event) {
    return std::find(std::begin(kWindowEvents), std::end(kWindowEvents), event) !=
           std::end(kWindowEvents);
}

// The commands that work on the open file: nothing without one.
bool NeedsOpenFile(int event) {
    static const int kFileEvents[] = {RIF_SAVE_FILE,
                                      RIF_SAVE_FILE_AS,
                                      RIF_CLOSE_FILE,
                                      RIF_ADD_SCENE,
                                      RIF_DELETE_SCENE,
                                      RIF_ADD_VIEW,
                                      RIF_EDIT_VIEW,
                                      RIF_DELETE_VIEW,
                                      RIF_USED_FILES,
                                      RIF_PICTURE_OPTIONS,
                                      RIF_CAD_IMPORT,
                                      RIF_ADDITIONAL_OPTIONS,
                                      RIF_SKY,
                                      RIF_EDIT_SCENE,
                                      RIF_OBJVIEW,
                                      RIF_GETBBOX,
                                      RIF_TRANSFORM_SCENE,
                                      RIF_IMPORT_LUMINAIRE,
                                      RIF_ADD_MATERIAL,
                                      RIF_ADD_ILLUM,
                                      RIF_ADD_OBJECT,
                                      RIF_SCENE_UP,
                                      RIF_SCENE_DOWN,
                                      RIF_SITE,
                                      RIF_LIGHTING_SYSTEM,
                                      RIF_OCCUPANCY,
                                      RIF_DXF_IMPORT,
                                      RIF_START_RAD,
                                      RIF_START_ORBALIX};
    return std::find(std::begin(kFileEvents), std::end(kFileEvents), event) !=
           std::end(kFileEvents);
}

// A file name as a list item shows it: "&" is no hot letter, a tab no
// accelerator.
std::string ItemText(const std::string& name) {
    std::string text;
    for (char c : name) {
        if (c == '&') text += '&';
        text += c == '\t' ? ' ' : c;
    }
    return text;
}

std::string EditorCommand() {
    return std::string(preferences.editor_command,
                       strnlen(preferences.editor_command, kEditorCommandSize));
}

UI_SCREEN_MANAGER* Screen() {
    return shell_screen_manager ? shell_screen_manager : UI_KIT::screen_manager;
}

void SetButtonText(UIW_BUTTON* button, const char* text) {
    if (button) button->SetText(text);
}

}  // namespace

RIF_MAIN_WINDOW::RIF_MAIN_WINDOW(const std::string& initial_path)
    : UIW_WINDOW("RIF_MAIN_WINDOW"), screen_host_(std::make_unique<RIF_SCREEN_HOST>(*this)) {
    advanced_flags |= AF_KEEP_OBJECT;
    host = screen_host_.get();
    document.file_name = initial_path;
    SetTitle(kRifShellTitle);
    scene_list = Get<UIW_VT_LIST>("RIF_SCENE_LIST");
    view_list = Get<UIW_VT_LIST>("RIF_VIEW_LIST");
    if (!CreateDialogs()) {
        ShowErrorBox("rifshell: memory allocation for dialog boxes failed.");
        return;
    }
    SetUpDialogs();
    EnableFileItems();
}

RIF_MAIN_WINDOW::~RIF_MAIN_WINDOW() { DeleteDialogs(); }

bool RIF_MAIN_WINDOW::CreateDialogs() {
    add_scene_dialog = new (std::nothrow) OPTIONS_DIRECTORY_SERVICE(
        this, kSceneFilters, "Add RADIANCE Scene File", kMustExist, RIF_FILE_INFO);
    control_file_dialog =
        new (std::nothrow) DIRECTORY_SERVICE(this, kControlFilters, kRifOpenTitle, 0);
    picture_dialog = new (std::nothrow) OPTIONS_DIRECTORY_SERVICE(
        this, kPictureFilters, "Load RADIANCE Picture File", kMustExist, RIF_DISPLAY_OPTIONS);
    cad_model_dialog = new (std::nothrow) OPTIONS_DIRECTORY_SERVICE(
        this, kCadFilters, "Import QUORVEL Model", kMustExist, RIF_CAD_OPTIONS);
    dxf_model_dialog = new (std::nothrow) OPTIONS_DIRECTORY_SERVICE(
        this, kDxfFilters, "Import 3D-DXF Model", kMustExist, RIF_DXF_OPTIONS);
    luminaire_dialog = new (std::nothrow)
        DIRECTORY_SERVICE(this, kLuminaireFilters, "Import Luminaire Data File", kMustExist);

    display_dialog = new (std::nothrow) DLG_RIF_DISPLAY_OPTIONS(this);
    picture_options_dialog = new (std::nothrow) DLG_RIF_PICTURE_OPTIONS(this);
    used_files_dialog = new (std::nothrow) DLG_RIF_USED_FILES(this);
    additional_dialog = new (std::nothrow) DLG_RIF_ADDITIONAL_OPTIONS(this);
    simulation_dialog = new (std::nothrow) DLG_RIF_SIMULATION_OPTIONS(this);
    orbalix_dialog = new (std::nothrow) DLG_RIF_ORBALIX_OPTIONS(this);
    cad_options_dialog = new (std::nothrow) DLG_RIF_CAD_OPTIONS(this);
    dxf_options_dialog = new (std::nothrow) DLG_RIF_DXF_OPTIONS(this);
    view_dialog = new (std::nothrow) DLG_RIF_EDIT_VIEW(this);
    sky_dialog = new (std::nothrow) DLG_RIF_SKY(this);
    site_dialog = new (std::nothrow) DLG_RIF_SITE(this);
    transform_options = new (std::nothrow) DLG_START_PRG_OPTIONS(0);
    falsecolor_options = new (std::nothrow) DLG_START_PRG_OPTIONS(1);
    luminaire_options = new (std::nothrow) DLG_START_PRG_OPTIONS2();
    dayfact_options = new (std::nothrow) DLG_START_PRG_OPTIONS2();
    lighting_system_dialog = new (std::nothrow) DLG_LIGHTING_SYSTEM(this);
    occupancy_dialog = new (std::nothrow) DLG_OCCUPANCY(this);
    sum_files_dialog = new (std::nothrow) DLG_SHOW_SUM_FILES(this);

    const UI_WINDOW_OBJECT* all[] = {
        add_scene_dialog,   control_file_dialog,    picture_dialog,     cad_model_dialog,
        dxf_model_dialog,   luminaire_dialog,       display_dialog,     picture_options_dialog,
        used_files_dialog,  additional_dialog,      simulation_dialog,  orbalix_dialog,
        cad_options_dialog, dxf_options_dialog,     view_dialog,        sky_dialog,
        site_dialog,        transform_options,      falsecolor_options, luminaire_options,
        dayfact_options,    lighting_system_dialog, occupancy_dialog,   sum_files_dialog};
    return std::all_of(std::begin(all), std::end(all), [](auto* d) { return d != nullptr; });
}

void RIF_MAIN_WINDOW::SetUpDialogs() {
    SetButtonText(add_scene_dialog->OptionsButton(), "&Info...");
    SetButtonText(picture_dialog->ok_button, "&Start");
    for (OPTIONS_DIRECTORY_SERVICE* import : {cad_model_dialog, dxf_model_dialog}) {
        SetButtonText(import->OptionsButton(), "&Options...");
        SetButtonText(import->ok_button, "&Start");
    }
    cad_model_dialog->help_context = kCadModelHelp;
    dxf_model_dialog->help_context = kDxfModelHelp;
    luminaire_dialog->help_context = kLuminaireHelp;
    luminaire_options->help_context = kLuminaireHelp;
}

void RIF_MAIN_WINDOW::DeleteDialogs() {
    UI_WINDOW_OBJECT* all[] = {
        add_scene_dialog,   control_file_dialog,    picture_dialog,     cad_model_dialog,
        dxf_model_dialog,   luminaire_dialog,       display_dialog,     picture_options_dialog,
        used_files_dialog,  additional_dialog,      simulation_dialog,  orbalix_dialog,
        cad_options_dialog, dxf_options_dialog,     view_dialog,        sky_dialog,
        site_dialog,        transform_options,      falsecolor_options, luminaire_options,
        dayfact_options,    lighting_system_dialog, occupancy_dialog,   sum_files_dialog};
    UI_SCREEN_MANAGER* screen = Screen();
    for (UI_WINDOW_OBJECT* dialog : all) {
        if (!dialog) continue;
        if (screen && screen->IndexOfNode(dialog) >= 0) screen->RemoveChild(dialog);
        delete dialog;
    }
}

// ------------------------------------------------------------------ events

int RIF_MAIN_WINDOW::HandleEvent(const UI_EVENT& event) {
    const int e = event.type;
    if (e == EVENT_CREATE) {
        const int result = UIW_WINDOW::HandleEvent(event);
        scene_list = Get<UIW_VT_LIST>("RIF_SCENE_LIST");
        view_list = Get<UIW_VT_LIST>("RIF_VIEW_LIST");
        return result;
    }
    if (e == EVENT_CLOSE) CloseFile();  // the shell goes off the screen whatever the answer
    if (e == RIF_REMOVE_MATERIAL || e == RIF_REMOVE_ILLUM || e == RIF_REMOVE_OBJECT) {
        document.MarkModified();  // the used-files dialog took a file out of the record
        return e;
    }
    if (!IsWindowEvent(e)) return UIW_WINDOW::HandleEvent(event);
    if (NeedsOpenFile(e) && !(document.file_open && document.record)) return e;
    if (!HandleFileEvent(e) && !HandleListEvent(e) && !HandleDialogEvent(e)) HandleRunEvent(e);
    return e;
}

bool RIF_MAIN_WINDOW::HandleFileEvent(int event) {
    switch (event) {
    case RIF_NEW_FILE:
        if (!CloseFile()) break;
        document.New(*host);
        ShowFile();
        break;
    case RIF_OPEN_FILE:
        if (!IsOnScreen(control_file_dialog)) {
            if (!CloseFile()) break;
            control_file_dialog->SetTitle(kRifOpenTitle);
            control_file_dialog->dialog_flags = 0;
        }
        if (ToggleDialog(control_file_dialog, event) == DIALOG_TOGGLE::TAKEN_OFF)
            OpenFile(control_file_dialog->GetSelectedPath());
        break;
    case RIF_SAVE_FILE:
        if (document.Unnamed())
            SaveFileAs(event);
        else
            SaveFile();
        break;
    case RIF_SAVE_FILE_AS:
        SaveFileAs(event);
        break;
    case RIF_CLOSE_FILE:
        CloseFile();
        break;
    case RIF_EXIT: {
        // The screen manager closes the window without handing it the
        // close: the file is closed (asking to save it) here.
        CloseFile();
        UI_EVENT close(EVENT_CLOSE);
        close.data = this;
        UI_KIT::Post(close);
        break;
    }
    case RIF_CAD_IMPORT_NEW:
    case RIF_CAD_IMPORT: {
        const int16_t mode = event == RIF_CAD_IMPORT_NEW ? 0 : 1;
        if (!IsOnScreen(cad_model_dialog) && mode == 0 && document.file_open) {
            // The new file replaces this one: its changes are offered for saving first.
            ReadQualityBoxes();
            const RIF_CLOSE_ANSWER answer = document.ConfirmClose(*host);
            if (answer == RIF_CLOSE_SAVE_AS_FIRST) SaveFileAs(event);
            if (answer != RIF_CLOSE_GO) break;
        }
        cad_import_mode = mode;
        if (ToggleDialog(cad_model_dialog, event) == DIALOG_TOGGLE::TAKEN_OFF) {
            host->ShowWaitPointer();
            ImportCadModel(cad_import_mode);
        }
        break;
    }
    case RIF_DOS_SHELL:
        host->RunCommandLine("command.com", RUN_TEXT_SCREEN);
        break;
    default:
        return false;
    }
    return true;
}

bool RIF_MAIN_WINDOW::HandleListEvent(int event) {
    if (!document.record) return false;  // every list command needs the open file
    RIF_RECORD& record = *document.record;
    switch (event) {
    case RIF_ADD_SCENE:
        if (ToggleDialog(add_scene_dialog, event) == DIALOG_TOGGLE::TAKEN_OFF) {
            std::string name = add_scene_dialog->GetSelectedPath();
            if (TransformScene(name, true) == 0) AddScene(name);
        }
        break;
    case RIF_DELETE_SCENE: {
        const int index = CurrentIndex(scene_list);
        if (index < 0 || index >= record.scene_count()) break;
        record.DeleteScene(index);
        ShowScenes();
        EnableListItems(event);
        document.MarkModified();
        break;
    }
    case RIF_SCENE_UP:
    case RIF_SCENE_DOWN: {
        const int index = CurrentIndex(scene_list);
        const int to = index + (event == RIF_SCENE_UP ? -1 : 1);
        if (index < 0 || to < 0 || to >= record.scene_count()) break;
        record.MoveScene(index, to - index);
        ShowList(scene_list, RIF_RECORD::Names(record.scene_list), "file", to);
        document.MarkModified();
        break;
    }
    case RIF_ADD_VIEW:
        switch (ToggleDialog(view_dialog, event)) {
        case DIALOG_TOGGLE::SHOWN:
            // The name the record would give it; rad needs one.
            view_dialog->FillFromView(RIF_VIEW_ITEM(std::to_string(record.view_count() + 1)));
            break;
        case DIALOG_TOGGLE::TAKEN_OFF: {
            auto* view = new (std::nothrow) RIF_VIEW_ITEM("");
            if (!view) {
                host->ShowError("Can't allocate memory for new view.");
                break;
            }
            view_dialog->StoreIntoView(*view);
            record.AddView(view);
            ShowViews();
            if (view_list) view_list->SetCurrentIndex(record.view_count() - 1);
            EnableListItems(event);
            document.MarkModified();
            break;
        }
        case DIALOG_TOGGLE::NONE:
            break;
        }
        break;
    case RIF_EDIT_VIEW: {
        RIF_VIEW_ITEM* view = record.View(CurrentIndex(view_list));
        if (!view) break;
        switch (ToggleDialog(view_dialog, event)) {
        case DIALOG_TOGGLE::SHOWN:
            view_dialog->FillFromView(*view);
            break;
        case DIALOG_TOGGLE::TAKEN_OFF:
            view_dialog->StoreIntoView(*view);
            ShowViews();
            document.MarkModified();
            break;
        case DIALOG_TOGGLE::NONE:
            break;
        }
        break;
    }
    case RIF_DELETE_VIEW: {
        const int index = CurrentIndex(view_list);
        if (index < 0 || index >= record.view_count()) break;
        record.DeleteView(index);
        ShowViews();
        EnableListItems(event);
        document.MarkModified();
        break;
    }
    case RIF_ADD_MATERIAL:
    case RIF_ADD_ILLUM:
    case RIF_ADD_OBJECT:
        AddFileForUsedFiles(event);
        break;
    default:
        return false;
    }
    return true;
}

bool RIF_MAIN_WINDOW::HandleDialogEvent(int event) {
    RIF_RECORD* record = document.record.get();
    switch (event) {
    case RIF_USED_FILES:
        if (ToggleRecordDialog(
                used_files_dialog, event, [&] { used_files_dialog->FillFromRecord(*record); },
                [&] { used_files_dialog->StoreIntoRecord(*record); }) == DIALOG_TOGGLE::TAKEN_OFF)
            document.MarkModified();
        break;
    case RIF_PICTURE_OPTIONS:
        if (ToggleRecordDialog(
                picture_options_dialog, event,
                [&] { picture_options_dialog->FillFromRecord(*record); },
                [&] { picture_options_dialog->StoreIntoRecord(*record); }) ==
            DIALOG_TOGGLE::TAKEN_OFF)
            document.MarkModified();
        break;
    case RIF_ADDITIONAL_OPTIONS:
        if (ToggleRecordDialog(
                additional_dialog, event, [&] { additional_dialog->FillFromRecord(record); },
                [&] { additional_dialog->StoreIntoRecord(record); }) == DIALOG_TOGGLE::TAKEN_OFF)
            document.MarkModified();
        break;
    case RIF_SITE:
        if (ToggleRecordDialog(
                site_dialog, event, [&] { site_dialog->FillFromRecord(*record); },
                [&] { site_dialog->StoreIntoRecord(*record); }) == DIALOG_TOGGLE::TAKEN_OFF)
            document.MarkModified();
        break;
    case RIF_LIGHTING_SYSTEM:
        if (ToggleRecordDialog(
                lighting_system_dialog, event,
                [&] { lighting_system_dialog->FillFromRifRecord(*record); },
                [&] { lighting_system_dialog->StoreIntoRifRecord(*record); }) ==
            DIALOG_TOGGLE::TAKEN_OFF)
            document.MarkModified();
        break;
    case RIF_OCCUPANCY:
        if (ToggleRecordDialog(
                occupancy_dialog, event, [&] { occupancy_dialog->FillFromRifRecord(*record); },
                [&] { occupancy_dialog->StoreIntoRifRecord(*record); }) == DIALOG_TOGGLE::TAKEN_OFF)
            document.MarkModified();
        break;
    case RIF_SKY:
        if (ToggleDialog(sky_dialog, event) == DIALOG_TOGGLE::TAKEN_OFF && RunTool(event) == 0) {
            std::string arguments, sky_file;
            sky_dialog->GetArguments(arguments, sky_file);
            AddScene(sky_file);
        }
        break;
    case RIF_FILE_INFO:
        if (IsOnScreen(add_scene_dialog)) ShowFileInfo(add_scene_dialog->GetSelectedPath());
        break;
    case RIF_DISPLAY_OPTIONS:
    case RIF_EXPORT_OPTIONS:
        ToggleDialog(display_dialog, event);
        break;
    case RIF_CAD_OPTIONS:
        if (!IsOnScreen(cad_options_dialog)) {
            SetControlsEnabled(cad_options_dialog,
                               {"GRP_RIF_CAD_IMPORT_TARGET", "ID_RIF_MOD_IMPORT_AUTOCONVERT"},
                               cad_import_mode != 1);
            if (auto* group =
                    cad_options_dialog->Get<UI_WINDOW_OBJECT>("GRP_RIF_ADD_IMPORT_OPTIONS")) {
                group->HandleEvent(UI_EVENT(EVENT_CREATE));
                group->HandleEvent(UI_EVENT(EVENT_REDISPLAY));
            }
        }
        if (ToggleDialog(cad_options_dialog, event) == DIALOG_TOGGLE::SHOWN)
            cad_options_dialog->ShowValues();
        break;
    case RIF_DXF_OPTIONS:
        ToggleDialog(dxf_options_dialog, event);
        break;
    case RIF_DXF_IMPORT:
        if (ToggleDialog(dxf_model_dialog, event) == DIALOG_TOGGLE::TAKEN_OFF) {
            host->ShowWaitPointer();
            ImportDxfModel();
        }
        break;
    case RIF_IMPORT_LUMINAIRE:
        ImportLuminaire();
        break;
    default:
        return false;
    }
    return true;
}

bool RIF_MAIN_WINDOW::HandleRunEvent(int event) {
    switch (event) {
    case RIF_EDIT_SCENE:
    case RIF_OBJVIEW:
    case RIF_GETBBOX:
    case RIF_DAYFACT:
    case RIF_FALSECOLOR:
    case RIF_EDITOR:
        RunTool(event);
        break;
    case RIF_TRANSFORM_SCENE: {
        std::string name = CurrentScene();
        if (!name.empty() && TransformScene(name, false) == 0) AddScene(name);
        break;
    }
    case RIF_START_RAD:
        if (!IsOnScreen(simulation_dialog) && !SaveBeforeRun()) break;
        if (ToggleDialog(simulation_dialog, event) == DIALOG_TOGGLE::TAKEN_OFF) RunRad();
        break;
    case RIF_START_ORBALIX:
        if (!document.energy_link) break;
        if (!IsOnScreen(orbalix_dialog) && !SaveBeforeRun()) break;
        if (ToggleDialog(orbalix_dialog, event) == DIALOG_TOGGLE::TAKEN_OFF) RunOrbalix();
        break;
    case RIF_DISPLAY_PICTURE:
        ShowPictureDialog(event, RIF_DISPLAY_OPTIONS, "Display Options");
        break;
    case RIF_EXPORT_PICTURE:
        ShowPictureDialog(event, RIF_EXPORT_OPTIONS, "Export Options");
        break;
    case RIF_ENERGY_PLOT: {
        SHOW_SUM_FILES_VALUES values;
        if (ToggleSummaryFiles(values)) RunEnergyPlot(values);
        break;
    }
    case RIF_HELP_GENERAL:
        if (help_display) help_display->ShowHelpTopic(RIF_HELP_GENERAL_TOPIC);
        break;
    case RIF_HELP_INDEX:
        if (help_display) help_display->ShowHelpTopic(RIF_HELP_INDEX_TOPIC);
        break;
    default:
        return false;
    }
    return true;
}

bool RIF_MAIN_WINDOW::SaveBeforeRun() {
    ReadQualityBoxes();
    if (!document.modified) return true;
    if (document.Unnamed()) {
        SaveFileAs(RIF_SAVE_FILE_AS);
        return false;
    }
    return SaveFile();
}

void RIF_MAIN_WINDOW::ShowPictureDialog(int event, int options_event, const char* title) {
    if (!IsOnScreen(picture_dialog)) {
        if (UIW_BUTTON* options = picture_dialog->OptionsButton()) options->value = options_event;
        display_dialog->SetMode(static_cast<int16_t>(options_event));
        display_dialog->SetTitle(title);
    }
    if (ToggleDialog(picture_dialog, event) != DIALOG_TOGGLE::TAKEN_OFF) return;
    if (event == RIF_DISPLAY_PICTURE)
        DisplayPicture();
    else
        ExportPicture();
}

void RIF_MAIN_WINDOW::ImportLuminaire() {
    if (document.energy_link) return;
    if (ToggleDialog(luminaire_dialog, RIF_IMPORT_LUMINAIRE) != DIALOG_TOGGLE::TAKEN_OFF) return;
    std::string scene;
    if (ConvertLuminaire(luminaire_dialog->GetSelectedPath(), scene, *host) != RIF_RUN_DONE) return;
    if (TransformScene(scene, true) == 0) AddScene(scene);
}

void RIF_MAIN_WINDOW::AddFileForUsedFiles(int event) {
    if (ToggleDialog(add_scene_dialog, event) != DIALOG_TOGGLE::TAKEN_OFF) return;
    const std::string path = add_scene_dialog->GetSelectedPath();
    RIF_RECORD& record = *document.record;
    const char* remove_button = nullptr;
    if (event == RIF_ADD_MATERIAL) {
        record.AddMaterial(path);
        used_files_dialog->ShowMaterials();
        remove_button = "ID_REM_MAT_FILE";
    } else if (event == RIF_ADD_ILLUM) {
        record.AddIllum(path);
        used_files_dialog->ShowIllums();
        remove_button = "ID_REM_ILLUM_FILE";
    } else {
        record.AddObject(path);
        used_files_dialog->ShowObjects();
        remove_button = "ID_REM_OBJ_FILE";
    }
    SetControlsEnabled(used_files_dialog, {remove_button}, true);
    document.MarkModified();
}

// ---------------------------------------------------------- file commands

void RIF_MAIN_WINDOW::OpenFile(const std::string& path) {
    if (document.Open(path, *host))
        ShowFile();
    else
        ShowClosed();
}

bool RIF_MAIN_WINDOW::CloseFile() {
    if (!document.file_open) return true;
    ReadQualityBoxes();
    switch (document.ConfirmClose(*host)) {
    case RIF_CLOSE_GO:
        document.Close();
        ShowClosed();
        return true;
    case RIF_CLOSE_SAVE_AS_FIRST:
        SaveFileAs(RIF_CLOSE_FILE);
        return false;
    case RIF_CLOSE_STAY:
        break;
    }
    return false;
}

bool RIF_MAIN_WINDOW::SaveFile() {
    ReadQualityBoxes();
    return document.Save(*host);
}

void RIF_MAIN_WINDOW::SaveFileAs(int) {
    if (!IsOnScreen(control_file_dialog)) {
        control_file_dialog->SetTitle(kRifSaveTitle);
        control_file_dialog->dialog_flags = FILE_NO_WILDCARDS;
        ToggleDialog(control_file_dialog, RIF_SAVE_FILE_AS);
        return;
    }
    ToggleDialog(control_file_dialog, RIF_SAVE_FILE_AS);
    ReadQualityBoxes();
    if (document.SaveAs(control_file_dialog->GetSelectedPath(), *host))
        SetTitle(document.Caption());
}

void RIF_MAIN_WINDOW::ShowFile() {
    SetTitle(document.Caption());
    ShowScenes();
    ShowViews();
    ShowQualityBoxes();
    SetTextField(this, document.record->description, "ID_RIF_DESCRIPTION");
    EnableFileItems();
}

void RIF_MAIN_WINDOW::ShowClosed() {
    SetTitle(document.Caption());
    ShowList(scene_list, {}, "file", -1);
    ShowList(view_list, {}, "fernglas", -1);
    SetTextField(this, "", "ID_RIF_DESCRIPTION");
    EnableListItems(RIF_DELETE_SCENE);
    EnableListItems(RIF_DELETE_VIEW);
    EnableFileItems();
}

void RIF_MAIN_WINDOW::ReadQualityBoxes() {
    RIF_RECORD* record = document.record.get();
    if (!document.file_open || !record) return;
    document.TakeEdits(GetListIndex(this, record->quality, "RIF_QUALITY_CBOX"),
                       GetListIndex(this, record->variability, "RIF_VARIABILITY_CBOX"),
                       GetListIndex(this, record->detail, "RIF_DETAIL_CBOX"),
                       GetTextField(this, record->description, "ID_RIF_DESCRIPTION"));
}

void RIF_MAIN_WINDOW::ShowQualityBoxes() {
    const RIF_RECORD* record = document.record.get();
    if (!record) return;
    SetListIndex(this, record->quality, "RIF_QUALITY_CBOX");
    SetListIndex(this, record->variability, "RIF_VARIABILITY_CBOX");
    SetListIndex(this, record->detail, "RIF_DETAIL_CBOX");
}

// ------------------------------------------------------------------ lists

int RIF_MAIN_WINDOW::CurrentIndex(const UIW_VT_LIST* list) const {
    return list ? list->CurrentIndex() : -1;
}

std::string RIF_MAIN_WINDOW::CurrentScene() const {
    const RIF_FILE_ITEM* scene =
        document.record ? document.record->Scene(CurrentIndex(scene_list)) : nullptr;
    return scene ? scene->name : "";
}

void RIF_MAIN_WINDOW::ShowList(UIW_VT_LIST* list, const std::vector<std::string>& names,
                               const char* image, int current) {
    if (!list) return;
    list->Clear();
    for (const std::string& name : names)
        list->Add(new UIW_BUTTON(0, 0, kListItemWidth, ItemText(name), BTF_NO_FLAGS, OF_NO_FLAGS,
                                 nullptr, 0, image));
    if (!names.empty())
        list->SetCurrentIndex(std::clamp(current, 0, static_cast<int>(names.size()) - 1));
    list->HandleEvent(UI_EVENT(EVENT_CREATE));
    list->HandleEvent(UI_EVENT(EVENT_REDISPLAY));
    list->HandleEvent(UI_EVENT(EVENT_BECOME_CURRENT));
}

void RIF_MAIN_WINDOW::ShowScenes() {
    if (!document.record) return;
    ShowList(scene_list, RIF_RECORD::Names(document.record->scene_list), "file",
             CurrentIndex(scene_list));
}

void RIF_MAIN_WINDOW::ShowViews() {
    if (!document.record) return;
    std::vector<std::string> names;
    for (int i = 0; i < document.record->view_count(); ++i)
        names.push_back(document.record->View(i)->view_name);
    ShowList(view_list, names, "fernglas", CurrentIndex(view_list));
}

void RIF_MAIN_WINDOW::AddScene(const std::string& name) {
    RIF_RECORD& record = *document.record;
    record.AddScene(name);
    ShowList(scene_list, RIF_RECORD::Names(record.scene_list), "file", record.scene_count() - 1);
    EnableListItems(RIF_ADD_SCENE);
    document.MarkModified();
}

void RIF_MAIN_WINDOW::EnableFileItems() {
    for (const auto& [identifier, enabled] : document.MenuItemStates())
        SetControlsEnabled(this, {identifier}, enabled);
}

void RIF_MAIN_WINDOW::EnableListItems(int) { EnableFileItems(); }

void RIF_MAIN_WINDOW::ShowFileInfo(const std::string& file) {
    UI_SCREEN_MANAGER* screen = Screen();
    auto* info = new (std::nothrow) UIW_WINDOW("RIF_FILE_INFO_WIN");
    if (!info || !screen || !info->LoadedFromStorage()) {
        delete info;
        return;
    }
    auto* text = info->Get<UIW_TEXT>("RIF_FILE_INFO_TEXT");
    if (!text) {
        delete info;
        ShowErrorBox("rifshell: can't get handle to info window.");
        return;
    }
    text->SetText(ReadDescription(file));
    screen->CenterWindow(info);
    screen->InsertChild(info);
}

// ------------------------------------------------------------------- runs

int16_t RIF_MAIN_WINDOW::RunTool(int event) {
    RIF_RUN_RESULT result = RIF_RUN_NOT_APPLICABLE;
    const bool scenes = document.record && document.record->scene_count() > 0;
    switch (event) {
    case RIF_SKY: {
        std::string arguments, sky_file;
        sky_dialog->GetArguments(arguments, sky_file);
        result = RunGensky(arguments, sky_file, *host);
        break;
    }
    case RIF_EDIT_SCENE:
        if (scenes) result = RunEditor(EditorCommand(), CurrentScene(), *host);
        break;
    case RIF_OBJVIEW:
    case RIF_GETBBOX:
        if (scenes)
            result =
                RunSceneTool(event == RIF_OBJVIEW ? "objview" : "getbbox", CurrentScene(), *host);
        break;
    case RIF_DAYFACT:
        result = RunDayfact(*host);
        break;
    case RIF_FALSECOLOR:
        result = RunFalsecolor(*host);
        break;
    case RIF_EDITOR:
        result = RunEditor(EditorCommand(), "", *host);
        break;
    default:
        break;
    }
    return result == RIF_RUN_DONE ? 0 : 1;
}

int16_t RIF_MAIN_WINDOW::TransformScene(std::string& name, bool ask) {
    return ::TransformScene(name, ask, CurrentScene(), *host) == RIF_RUN_DONE ? 0 : 1;
}

int16_t RIF_MAIN_WINDOW::RunRad() {
    std::string switches;
    simulation_dialog->GetSwitches(switches);
    ReadQualityBoxes();
    const RIF_RUN_RESULT result = ::RunRad(document, "rad", switches, *host);
    if (result == RIF_RUN_SAVE_AS_FIRST) SaveFileAs(RIF_START_RAD);
    return result == RIF_RUN_DONE ? 0 : 1;
}

int16_t RIF_MAIN_WINDOW::RunOrbalix() {
    std::string switches;
    orbalix_dialog->GetSwitches(switches);
    ReadQualityBoxes();
    const RIF_RUN_RESULT result = ::RunRad(document, "orbalix", switches, *host);
    if (result == RIF_RUN_SAVE_AS_FIRST) SaveFileAs(RIF_START_ORBALIX);
    return result == RIF_RUN_DONE ? 0 : 1;
}

int16_t RIF_MAIN_WINDOW::RunEnergyPlot(const SHOW_SUM_FILES_VALUES& values) {
    return ::RunEnergyPlot(values, *host) == RIF_RUN_DONE ? 0 : 1;
}

int16_t RIF_MAIN_WINDOW::DisplayPicture() {
    std::string options;
    display_dialog->GetOptions(options);
    const std::string picture = picture_dialog->GetSelectedPath();
    return ::DisplayPicture(display_program, options, picture, *host) == RIF_RUN_DONE ? 0 : 1;
}

int16_t RIF_MAIN_WINDOW::ExportPicture() {
    std::string options;
    const uint16_t format = display_dialog->GetOptions(options);
    const std::string picture = picture_dialog->GetSelectedPath();
    return ::ExportPicture(options, format, picture, *host) == RIF_RUN_DONE ? 0 : 1;
}

// ---------------------------------------------------------- energy dialogs

bool RIF_MAIN_WINDOW::ToggleSummaryFiles(SHOW_SUM_FILES_VALUES& values) {
    if (ToggleDialog(sum_files_dialog, RIF_ENERGY_PLOT) != DIALOG_TOGGLE::TAKEN_OFF) return false;
    sum_files_dialog->GetValues(values);
    return true;
}
