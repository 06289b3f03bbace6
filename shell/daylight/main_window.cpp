#include "shell/daylight/main_window.h"

#include <new>

#include "shell/core/file_dialog.h"
#include "shell/core/mapping_editor.h"
#include "shell/core/message_boxes.h"
#include "shell/core/modeller.h"
#include "shell/core/runners.h"
#include "shell/core/screen_manager.h"
#include "shell/daylight/cad_import.h"
#include "shell/daylight/cad_options_dialog.h"
#include "shell/daylight/energy_dialogs.h"
#include "shell/daylight/general_parameters_dialog.h"
#include "shell/daylight/input_plot_dialogs.h"
#include "shell/daylight/link_runs.h"
#include "shell/daylight/materials_dialogs.h"
#include "shell/daylight/output_plot_dialogs.h"
#include "shell/daylight/parameters_file.h"
#include "shell/daylight/runs.h"
#include "shell/daylight/simple_model_dialog.h"
#include "shell/daylight/site_dialog.h"
#include "shell/daylight/sum_files_dialog.h"
#include "shell/daylight/window_dialogs.h"

namespace {

const FILE_FILTER_RECORD kModelFilters[] = {
    {"Kelvorant input (*.in)", "*.in"}, {"Tambrexol input (*.scr)", "*.scr"}, {"", ""}};
const FILE_FILTER_RECORD kParameterFilters[] = {{"Parameter File (*.def)", "*.def"}, {"", ""}};
const FILE_FILTER_RECORD kSummaryFilters[] = {{"TAMBREXOL Output (*.sum)", "*.sum"}, {"", ""}};
const FILE_FILTER_RECORD kCadFilters[] = {{"Quorvel Modeller (*.mod)", "*.mod"}, {"", ""}};

UI_SCREEN_MANAGER* Screen() {
    return shell_screen_manager ? shell_screen_manager : UI_KIT::screen_manager;
}

void TakeOff(UI_WINDOW_OBJECT* window) {
    if (IsOnScreen(window)) Screen()->RemoveChild(window);
}

}  // namespace

KV_MAIN_WINDOW::KV_MAIN_WINDOW(const std::string& initial_path) : UIW_WINDOW("KV_MAIN_WINDOW") {
    // Leaving the shell only takes it off the screen, with its model.
    advanced_flags |= AF_KEEP_OBJECT;
    document_.file_path = initial_path;
    ShowTitle();

    in_dialog = new (std::nothrow) DIRECTORY_SERVICE(this, kModelFilters, kOpenDialogTitle, 0);
    def_dialog = new (std::nothrow)
        DIRECTORY_SERVICE(this, kParameterFilters, "Save Kelvorant/Tambrexol Parameters File", 0);
    sum_dialog = new (std::nothrow)
        DIRECTORY_SERVICE(this, kSummaryFilters, "Select Tambrexol Output File", 0);
    cad_dialog = new (std::nothrow) OPTIONS_DIRECTORY_SERVICE(
        this, kCadFilters, "Import CAD Model", FILE_NO_WILDCARDS | FILE_MUST_EXIST, KV_CAD_OPTIONS);
    cad_options_dialog = new (std::nothrow) DLG_KV_CAD_OPTIONS(this);
    simple_model_dialog = new (std::nothrow) DLG_KV_SIMPLE_MODEL(this);
    general_parameters_dialog = new (std::nothrow) DLG_KV_GENERAL_PARAMETERS(this);
    simple_window_dialog = new (std::nothrow) DLG_KV_SIMPLE_WINDOW(this);
    simple_materials_dialog = new (std::nothrow) DLG_KV_SIMPLE_MATERIALS(this);
    window_data_dialog = new (std::nothrow) DLG_KV_EDIT_WINDOW_DATA(this);
    site_dialog = new (std::nothrow) DLG_KV_SITE(this);
    sky_dialog = new (std::nothrow) DLG_KV_SKY(this);
    simple_luminaire_dialog = new (std::nothrow) DLG_KV_SIMPLE_LUMINAIRE(this);
    lighting_system_dialog = new (std::nothrow) DLG_LIGHTING_SYSTEM(this);
    occupancy_dialog = new (std::nothrow) DLG_OCCUPANCY(this);
    plot_header_dialog = new (std::nothrow) DLG_KV_PLOT_HEADER(this);
    input_options_dialog = new (std::nothrow) DLG_KV_VIEW_INPUT_OPTIONS(this);
    output_options_dialog = new (std::nothrow) DLG_KV_VIEW_OUTPUT_OPTIONS(this);
    visualization_dialog = new (std::nothrow) DLG_KV_VISUALIZATION_OPTIONS(this);
    sum_files_dialog = new (std::nothrow) DLG_SHOW_SUM_FILES(this);

    for (const UI_WINDOW_OBJECT* object : OwnedWindows()) {
        if (!object) {
            ShowErrorBox(kDialogsFailedText);
            return;
        }
    }
    complete_ = true;
    cad_dialog->ok_button->SetText("&Start");
    if (UIW_BUTTON* options = cad_dialog->OptionsButton()) options->SetText("&Options...");
    UpdateMenuItems();
}

KV_MAIN_WINDOW::~KV_MAIN_WINDOW() {
    for (UI_WINDOW_OBJECT* object : OwnedWindows()) {
        if (!object) continue;
        TakeOff(object);
        delete object;
    }
}

std::vector<UI_WINDOW_OBJECT*> KV_MAIN_WINDOW::OwnedWindows() const {
    return {in_dialog,
            def_dialog,
            sum_dialog,
            cad_dialog,
            cad_options_dialog,
            simple_model_dialog,
            general_parameters_dialog,
            simple_window_dialog,
            simple_materials_dialog,
            window_data_dialog,
            site_dialog,
            sky_dialog,
            simple_luminaire_dialog,
            lighting_system_dialog,
            occupancy_dialog,
            plot_header_dialog,
            input_options_dialog,
            output_options_dialog,
            visualization_dialog,
            sum_files_dialog};
}

int KV_MAIN_WINDOW::HandleEvent(const UI_EVENT& event) {
    // Without its dialogs the window only shows itself.
    if (!complete_) return UIW_WINDOW::HandleEvent(event);
    KV_MODEL_RECORD* model = document_.model.get();
    switch (event.type) {
    case KV_NEW_SIMPLE_MODEL:
        NewSimpleModel();
        break;
    case KV_NEW_CAD_MODEL:
        StartModeller(this);
        break;
    case KV_OPEN_MODEL:
        OpenCommand();
        break;
    case KV_SAVE_MODEL:
        if (document_.model_open && document_.Unnamed())
            SaveAsCommand();
        else
            SaveModel();
        break;
    case KV_SAVE_MODEL_AS:
        SaveAsCommand();
        break;
    case KV_CLOSE_MODEL:
        CloseModel();
        break;
    case KV_IMPORT_CAD_MODEL:
        if (ToggleDialog(cad_dialog, KV_IMPORT_CAD_MODEL) == DIALOG_TOGGLE::TAKEN_OFF) {
            host_.ShowWaitPointer();
            ImportCadModel();
        }
        break;
    case KV_EXIT:
        CloseModel();
        if (IsOnScreen(this)) {  // the shell goes off the screen whatever the answer
            UI_EVENT close(EVENT_CLOSE);
            close.data = this;
            UI_KIT::Post(close);
        }
        break;
    case KV_SAVE_PARAMETERS:
        SaveParametersCommand();
        break;
    case KV_GENERAL_PARAMETERS:
        if (ToggleEditDialog(
                general_parameters_dialog, KV_GENERAL_PARAMETERS, model,
                [&] { general_parameters_dialog->FillFromModel(*model); },
                [&] { general_parameters_dialog->StoreIntoModel(*model); }) ==
            DIALOG_TOGGLE::TAKEN_OFF)
            UpdateMenuItems();  // the plot and visualisation switches enable items
        break;
    case KV_EDIT_GEOMETRY:
    case KV_GEOMETRY:
        GeometryCommand(event.type);
        break;
    case KV_MATERIALS:
        MaterialsCommand();
        break;
    case KV_LUMINAIRES:
        ToggleEditDialog(
            simple_luminaire_dialog, KV_LUMINAIRES,
            model && (document_.model_kind == 1 || IsOnScreen(simple_luminaire_dialog)),
            [&] { simple_luminaire_dialog->FillFromModel(*model); },
            [&] { simple_luminaire_dialog->StoreIntoModel(*model); });
        break;
    case KV_SKY:
        ToggleEditDialog(
            sky_dialog, KV_SKY, model, [&] { sky_dialog->FillFromModel(model); },
            [&] { sky_dialog->StoreIntoModel(model); });
        break;
    case KV_SITE:
        ToggleEditDialog(
            site_dialog, KV_SITE, model, [&] { site_dialog->FillFromModel(*model); },
            [&] { site_dialog->StoreIntoModel(*model); });
        break;
    case KV_LIGHTING_SYSTEM:
        ToggleEditDialog(
            lighting_system_dialog, KV_LIGHTING_SYSTEM, document_.link != nullptr,
            [&] { lighting_system_dialog->FillFromLinkRecord(*document_.link); },
            [&] { lighting_system_dialog->StoreIntoLinkRecord(*document_.link); });
        break;
    case KV_OCCUPANCY:
        ToggleEditDialog(
            occupancy_dialog, KV_OCCUPANCY, document_.link != nullptr,
            [&] { occupancy_dialog->FillFromLinkRecord(*document_.link); },
            [&] { occupancy_dialog->StoreIntoLinkRecord(*document_.link); });
        break;
    case KV_WINDOWS:
        WindowsCommand();
        break;
    case KV_INPUT_PLOT:
        RunCalculation(1);
        break;
    case KV_OUTPUT_PLOT:
        host_.ShowWaitPointer();
        startOutputPlot();
        break;
    case KV_INPUT_PLOT_OPTIONS:
        ToggleDialog(input_options_dialog, KV_INPUT_PLOT_OPTIONS);
        break;
    case KV_OUTPUT_PLOT_OPTIONS:
        if (ToggleDialog(output_options_dialog, KV_OUTPUT_PLOT_OPTIONS) == DIALOG_TOGGLE::SHOWN)
            output_options_dialog->FillFromModel(model);
        break;
    case KV_PLOT_HEADER:
        ToggleDialog(plot_header_dialog, KV_PLOT_HEADER);
        break;
    case KV_ENERGY_PLOT:
        if (ToggleDialog(sum_files_dialog, KV_ENERGY_PLOT) == DIALOG_TOGGLE::TAKEN_OFF)
            RunEnergyPlot();
        break;
    case KV_VISUALIZATION:
        if (ToggleDialog(visualization_dialog, KV_VISUALIZATION) == DIALOG_TOGGLE::TAKEN_OFF)
            RunVisualization();
        break;
    case KV_CALCULATE:
        RunCalculation(0);
        break;
    case KV_RUN_LINK:
        // The summary file is chosen for the run of an energy-link file.
        if (!IsOnScreen(sum_dialog) && !(document_.model_open && document_.link)) break;
        if (ToggleDialog(sum_dialog, KV_RUN_LINK) == DIALOG_TOGGLE::TAKEN_OFF) {
            host_.ShowWaitPointer();
            RunLinkCalculation();
        }
        break;
    case KV_DOS_SHELL:
        RunCommandLine("command.com", this, RUN_TEXT_SCREEN);
        break;
    case KV_HELP_GENERAL:
        if (help_display) help_display->ShowHelpTopic(KV_HELP_GENERAL_TOPIC);
        break;
    case KV_HELP_INDEX:
        if (help_display) help_display->ShowHelpTopic(KV_HELP_INDEX_TOPIC);
        break;
    case KV_CAD_OPTIONS:
        ToggleDialog(cad_options_dialog, KV_CAD_OPTIONS);
        break;
    default:
        return UIW_WINDOW::HandleEvent(event);
    }
    return event.type;
}

DIALOG_TOGGLE KV_MAIN_WINDOW::ToggleEditDialog(MV_DIALOG* dialog, int event, bool have_record,
                                               const std::function<void()>& fill,
                                               const std::function<void()>& store) {
    if (!have_record) {
        // Nothing to fill or, when the record went while it was shown, to store into.
        TakeOff(dialog);
        return DIALOG_TOGGLE::NONE;
    }
    const DIALOG_TOGGLE done = ToggleRecordDialog(dialog, event, fill, store);
    if (done == DIALOG_TOGGLE::TAKEN_OFF) document_.modified = 1;
    return done;
}

void KV_MAIN_WINDOW::ShowTitle() {
    caption = document_.Caption();
    SetTitle(caption);
}

void KV_MAIN_WINDOW::AfterOpen() {
    ModelChanged();
    if (document_.model_kind == 1 &&
        ToggleDialog(simple_model_dialog, KV_EDIT_GEOMETRY) == DIALOG_TOGGLE::SHOWN)
        simple_model_dialog->FillFromModel(*document_.model);
}

void KV_MAIN_WINDOW::ModelChanged() {
    if (output_options_dialog) output_options_dialog->FillFromModel(nullptr);
    ShowTitle();
    UpdateMenuItems();
}

bool KV_MAIN_WINDOW::OpenModel(const std::string& path) {
    if (!document_.OpenModel(path, host_)) return false;
    AfterOpen();
    return true;
}

int KV_MAIN_WINDOW::SaveModel() { return document_.SaveModel(host_); }

int KV_MAIN_WINDOW::CloseModel() {
    if (!document_.model_open) return 1;
    if (!document_.CloseModel(host_)) return 0;
    ModelChanged();
    return 1;
}

void KV_MAIN_WINDOW::UpdateMenuItems() {
    for (const auto& [identifier, enabled] : document_.MenuItemStates())
        SetControlsEnabled(this, {identifier}, enabled);
}

void KV_MAIN_WINDOW::NewSimpleModel() {
    if (IsOnScreen(simple_model_dialog)) {  // its OK came back
        ToggleEditDialog(
            simple_model_dialog, KV_NEW_SIMPLE_MODEL, document_.model != nullptr, [] {},
            [&] { simple_model_dialog->StoreIntoModel(*document_.model); });
        return;
    }
    if (!document_.ConfirmClose(host_)) return;
    document_.NewSimpleModel();
    ModelChanged();
    if (ToggleDialog(simple_model_dialog, KV_NEW_SIMPLE_MODEL) == DIALOG_TOGGLE::SHOWN)
        simple_model_dialog->FillFromModel(*document_.model);
}

void KV_MAIN_WINDOW::OpenCommand() {
    if (IsOnScreen(in_dialog)) {
        if (in_dialog->completion_event != KV_OPEN_MODEL) return;
        TakeOff(in_dialog);
        OpenModel(in_dialog->GetSelectedPath());
        return;
    }
    // The open model goes only when another has been read in its place.
    if (!document_.ConfirmClose(host_)) return;
    in_dialog->SetTitle(kOpenDialogTitle);
    ToggleDialog(in_dialog, KV_OPEN_MODEL);
}

void KV_MAIN_WINDOW::SaveAsCommand() {
    if (IsOnScreen(in_dialog)) {
        if (in_dialog->completion_event != KV_SAVE_MODEL_AS) return;
        TakeOff(in_dialog);
        if (document_.SaveModelAs(in_dialog->GetSelectedPath(), host_)) {
            ShowTitle();
            RunPending();
        } else {
            pending_run_ = -1;
        }
        return;
    }
    pending_run_ = -1;
    if (!document_.model_open) return;
    in_dialog->SetTitle(kSaveDialogTitle);
    ToggleDialog(in_dialog, KV_SAVE_MODEL_AS);
}

void KV_MAIN_WINDOW::GeometryCommand(int event) {
    KV_MODEL_RECORD* model = document_.model.get();
    if (model && document_.model_kind == 2 && !IsOnScreen(simple_model_dialog)) {
        StartModeller(this, model->mod_path, model->tex_path);
        return;
    }
    if (ToggleEditDialog(
            simple_model_dialog, event, model, [&] { simple_model_dialog->FillFromModel(*model); },
            [&] { simple_model_dialog->StoreIntoModel(*model); }) == DIALOG_TOGGLE::TAKEN_OFF)
        model->n_windows = static_cast<int16_t>(simple_model_dialog->CurrentWindowCount());
}

void KV_MAIN_WINDOW::MaterialsCommand() {
    KV_MODEL_RECORD* model = document_.model.get();
    if (model && document_.model_kind == 2 && !IsOnScreen(simple_materials_dialog)) {
        // The mapping of a comprehensive model, in an editor of its own each
        // time; it closes itself and the model is not changed.
        auto* editor = new (std::nothrow) MV_MAPPING_EDITOR(this, 1, model->tex_path);
        if (!editor) {
            host_.ShowError(kEditorFailedText);
            return;
        }
        editor->completion_event = KV_MATERIALS;
        Screen()->InsertChild(editor);
        return;
    }
    ToggleEditDialog(
        simple_materials_dialog, KV_MATERIALS, model,
        [&] { simple_materials_dialog->FillFromModel(*model); },
        [&] { simple_materials_dialog->StoreIntoModel(*model); });
}

void KV_MAIN_WINDOW::WindowsCommand() {
    KV_MODEL_RECORD* model = document_.model.get();
    if (!model) return;
    const bool simple = document_.model_kind == 1;
    if (simple && !IsOnScreen(simple_window_dialog)) {
        // The count the geometry dialog shows, changed or not.
        model->n_windows = static_cast<int16_t>(simple_model_dialog->CurrentWindowCount());
        if (model->n_windows <= 0) {
            host_.ShowWarning(kNoSimpleWindowsText);
            return;
        }
        simple_window_dialog->SetWindowCount(static_cast<uint16_t>(model->n_windows));
    }
    if (!simple && !IsOnScreen(window_data_dialog)) {
        if (model->n_windows <= 0) {
            host_.ShowWarning(kNoWindowsText);
            return;
        }
        window_data_dialog->SetWindowCount(static_cast<uint16_t>(model->n_windows));
    }
    if (simple)
        ToggleEditDialog(
            simple_window_dialog, KV_WINDOWS, true,
            [&] { simple_window_dialog->FillFromModel(*model); },
            [&] { simple_window_dialog->StoreIntoModel(*model); });
    else
        ToggleEditDialog(
            window_data_dialog, KV_WINDOWS, true,
            [&] { window_data_dialog->FillFromModel(*model); },
            [&] { window_data_dialog->StoreIntoModel(*model); });
}

void KV_MAIN_WINDOW::SaveParametersCommand() {
    if (ToggleDialog(def_dialog, KV_SAVE_PARAMETERS) != DIALOG_TOGGLE::TAKEN_OFF) return;
    if (!document_.model_open || !document_.model) return;
    document_.model->def_path = def_dialog->GetSelectedPath();
    if (!WriteParametersFile()) host_.ShowError(kParametersNotSavedText);
}

int KV_MAIN_WINDOW::WriteParametersFile() {
    if (!document_.model) return 0;
    return ::WriteParametersFile(document_.model.get(), document_.model->def_path);
}

void KV_MAIN_WINDOW::RunCalculation(int mode) {
    INPUT_PLOT_OPTIONS options;
    PLOT_HEADER header;
    input_options_dialog->GetPlotOptions(options);
    plot_header_dialog->GetHeader(header);
    if (::RunCalculation(document_, mode, options, header, host_) == KV_RUN_SAVE_AS_FIRST) {
        // The programs read the file: a model never saved is saved first,
        // and the run goes on once it has been.
        SaveAsCommand();
        if (IsOnScreen(in_dialog)) pending_run_ = mode;
    }
}

void KV_MAIN_WINDOW::RunPending() {
    const int mode = pending_run_;
    pending_run_ = -1;
    if (mode >= 0) RunCalculation(mode);
}

void KV_MAIN_WINDOW::startOutputPlot() {
    PLOT_HEADER header;
    OUTPUT_PLOT_OPTIONS options;
    plot_header_dialog->GetHeader(header);
    output_options_dialog->GetPlotOptions(options);
    ::startOutputPlot(document_, header, options, host_);
}

void KV_MAIN_WINDOW::RunVisualization() {
    VISUALIZATION_VIEW view;
    visualization_dialog->GetView(view);
    ::RunVisualization(document_, view, host_);
}

void KV_MAIN_WINDOW::RunLinkCalculation() {
    ::RunLinkCalculation(document_, sum_dialog->GetSelectedPath(), host_);
}

void KV_MAIN_WINDOW::RunEnergyPlot() {
    SHOW_SUM_FILES_VALUES values;
    sum_files_dialog->GetValues(values);
    ::RunEnergyPlot(values, host_);
}

void KV_MAIN_WINDOW::ImportCadModel() {
    CAD_IMPORT_OPTIONS options;
    cad_options_dialog->GetImportOptions(options);
    if (::ImportCadModel(document_, cad_dialog->GetSelectedPath(), options, host_) == KV_RUN_DONE)
        AfterOpen();
}
