#include "shell/radiance/rif_import_dialogs.h"

#include <new>
#include <vector>

#include "kit/managers.h"
#include "shell/core/file_dialog.h"
#include "shell/core/globals.h"
#include "shell/core/mapping_editor.h"
#include "shell/core/message_boxes.h"
#include "shell/core/screen_manager.h"
#include "shell/radiance/rif_dialog_util.h"

namespace {

const char* const GRP_TARGET = "GRP_RIF_CAD_IMPORT_TARGET";
const char* const ID_QUIET = "ID_RIF_MOD_IMPORT_QUIET";
const char* const ID_AUTOCONVERT = "ID_RIF_MOD_IMPORT_AUTOCONVERT";
const char* const ID_TEX_FILE = "ID_RIF_TEX_FILE";
const char* const ID_DEF_FILE = "ID_RIF_DEF_FILE";
const char* const ID_SELECT_DEF = "ID_RIF_SELECT_DEF_FILE";
const char* const ID_SCENE_FILE = "ID_RIF_TARGET_SCENE_FILE";
const std::vector<std::string> kTargetTexts = {"Radiance", "Orbalix"};

const char* const ID_DXF_SCENE = "ID_RIF_DXF_TARGET_SCENE_FILE";
const char* const ID_DXF_MATERIAL = "ID_RIF_DXF_MAT_FILE";
const char* const ID_DXF_ARC = "ID_RIF_DXF_ARC_RESO";

const FILE_FILTER_RECORD kMappingFilters[] = {{"Material Mapping (*.tex)", "*.tex"}, {"", ""}};
const FILE_FILTER_RECORD kParameterFilters[] = {{"Parameter File (*.def)", "*.def"}, {"", ""}};
const FILE_FILTER_RECORD kSceneFilters[] = {{"Radiance Scene (*.rad)", "*.rad"}, {"", ""}};
constexpr uint16_t kMustExist = FILE_NO_WILDCARDS | FILE_MUST_EXIST;
constexpr int kCadHelp = 49;
constexpr int kDxfHelp = 58;

}  // namespace

// ---------------------------------------------------------------- CAD options

DLG_RIF_CAD_OPTIONS::DLG_RIF_CAD_OPTIONS(UI_WINDOW_OBJECT* owner_window)
    : MV_DIALOG(owner_window, "DLG_RIF_CAD_OPTIONS", kDialogFlags) {
    mapping_dialog_ = new (std::nothrow) OPTIONS_DIRECTORY_SERVICE(
        this, kMappingFilters, "Select Material Mapping File", kMustExist, RIF_CAD_EDIT_MAPPING);
    parameters_dialog_ = new (std::nothrow)
        DIRECTORY_SERVICE(this, kParameterFilters, "Select Parameter File", kMustExist);
    scene_dialog_ = new (std::nothrow)
        DIRECTORY_SERVICE(this, kSceneFilters, "Select Target Scene File", FILE_NO_WILDCARDS);
    if (!mapping_dialog_ || !parameters_dialog_ || !scene_dialog_) {
        ShowErrorBox(kRifDialogMemoryText);
        return;
    }
    if (UIW_BUTTON* edit = mapping_dialog_->OptionsButton()) edit->SetText("&Edit...");
    mapping_dialog_->help_context = kCadHelp;
    parameters_dialog_->help_context = kCadHelp;
    scene_dialog_->help_context = kCadHelp;
    values_.cad_mapping_file = default_tex_path;
    values_.cad_parameters_file = default_def_path;
    ShowValues();
}

DLG_RIF_CAD_OPTIONS::~DLG_RIF_CAD_OPTIONS() {
    DeleteKeptDialog(mapping_dialog_);
    DeleteKeptDialog(parameters_dialog_);
    DeleteKeptDialog(scene_dialog_);
}

bool DLG_RIF_CAD_OPTIONS::CheckFields() {
    const uint16_t target =
        GetRadioByText(this, static_cast<uint16_t>(values_.cad_target), GRP_TARGET, kTargetTexts);
    struct FIELD {
        const char* id;
        const char* what;
        bool used;
    } fields[] = {{ID_TEX_FILE, "material mapping file", true},
                  {ID_DEF_FILE, "parameters file", target == 1},
                  {ID_SCENE_FILE, "target scene file", true}};
    for (const FIELD& f : fields) {
        if (!f.used) continue;
        const std::string problem = ResponsePathProblem(f.what, GetTextField(this, "", f.id));
        if (!problem.empty()) return RefuseField(this, f.id, problem);
    }
    return true;
}

int DLG_RIF_CAD_OPTIONS::HandleEvent(const UI_EVENT& event) {
    switch (event.type) {
    case DIALOG_OK:
        if (!CheckFields()) return event.type;
        ReadValues();
        UI_KIT::Post(EVENT_CLOSE);
        return event.type;
    case DIALOG_CANCEL:
        ShowValues();
        UI_KIT::Post(EVENT_CLOSE);
        return event.type;
    case RIF_CAD_MAPPING_FILE:
        BrowseForPath(mapping_dialog_, event.type, this, ID_TEX_FILE);
        return event.type;
    case RIF_CAD_PARAMETERS_FILE:
        BrowseForPath(parameters_dialog_, event.type, this, ID_DEF_FILE);
        return event.type;
    case RIF_CAD_SCENE_FILE:
        BrowseForPath(scene_dialog_, event.type, this, ID_SCENE_FILE);
        return event.type;
    case RIF_CAD_TARGET_RADIANCE:
    case RIF_CAD_TARGET_ORBALIX:
        EnableParametersButton(event.type == RIF_CAD_TARGET_ORBALIX);
        return event.type;
    case RIF_CAD_EDIT_MAPPING:
        EditMapping();
        return event.type;
    case MAPPING_EDITOR_RETURN:
        if (IsOnScreen(mapping_dialog_)) mapping_dialog_->FillFileList();
        return event.type;
    case EVENT_CREATE: {
        const int result = MV_DIALOG::HandleEvent(event);
        ShowValues();
        return result;
    }
    default:
        if (IsClosingEsc(event)) return HandleEvent(UI_EVENT(DIALOG_CANCEL));
        return MV_DIALOG::HandleEvent(event);
    }
}

MV_MAPPING_EDITOR* DLG_RIF_CAD_OPTIONS::MappingEditor() const {
    UI_SCREEN_MANAGER* screen =
        shell_screen_manager ? shell_screen_manager : UI_KIT::screen_manager;
    if (!screen) return nullptr;
    for (UI_ELEMENT* e = screen->WindowList().First(); e; e = e->Next()) {
        auto* editor = dynamic_cast<MV_MAPPING_EDITOR*>(e);
        if (editor && editor->owner == this) return editor;
    }
    return nullptr;
}

void DLG_RIF_CAD_OPTIONS::EditMapping() {
    if (!mapping_dialog_ || MappingEditor()) return;
    OpenMappingEditor(this, 1, mapping_dialog_->GetSelectedPath(), RIF_CAD_EDIT_MAPPING);
}

void DLG_RIF_CAD_OPTIONS::EnableParametersButton(bool enabled) {
    SetControlsEnabled(this, {ID_SELECT_DEF}, enabled);
}

void DLG_RIF_CAD_OPTIONS::ShowValues() {
    SetCheckBox(this, static_cast<uint16_t>(values_.cad_quiet), ID_QUIET);
    SetCheckBox(this, static_cast<uint16_t>(values_.cad_autoconvert), ID_AUTOCONVERT);
    SetRadioByText(this, static_cast<uint16_t>(values_.cad_target), GRP_TARGET, kTargetTexts);
    EnableParametersButton(values_.cad_target == 1);
    SetTextField(this, values_.cad_mapping_file, ID_TEX_FILE);
    SetTextField(this, values_.cad_parameters_file, ID_DEF_FILE);
    SetTextField(this, values_.cad_scene_file, ID_SCENE_FILE);
}

void DLG_RIF_CAD_OPTIONS::ReadValues() {
    values_.cad_quiet = static_cast<int16_t>(IsCheckBoxSelected(this, ID_QUIET));
    values_.cad_autoconvert = static_cast<int16_t>(IsCheckBoxSelected(this, ID_AUTOCONVERT));
    values_.cad_target = static_cast<int16_t>(
        GetRadioByText(this, static_cast<uint16_t>(values_.cad_target), GRP_TARGET, kTargetTexts));
    values_.cad_mapping_file = GetTextField(this, values_.cad_mapping_file, ID_TEX_FILE);
    values_.cad_parameters_file = GetTextField(this, values_.cad_parameters_file, ID_DEF_FILE);
    values_.cad_scene_file = GetTextField(this, values_.cad_scene_file, ID_SCENE_FILE);
}

// ---------------------------------------------------------------- DXF options

DLG_RIF_DXF_OPTIONS::DLG_RIF_DXF_OPTIONS(UI_WINDOW_OBJECT* owner_window)
    : MV_DIALOG(owner_window, "DLG_RIF_DXF_OPTIONS", kDialogFlags) {
    material_dialog_ = new (std::nothrow) DIRECTORY_SERVICE(
        this, nullptr, "Select Target Material File for DXF Conversion", FILE_NO_WILDCARDS);
    scene_dialog_ = new (std::nothrow)
        DIRECTORY_SERVICE(this, kSceneFilters, "Select Target Scene File", FILE_NO_WILDCARDS);
    if (!material_dialog_ || !scene_dialog_) {
        ShowErrorBox(kRifDialogMemoryText);
        return;
    }
    material_dialog_->help_context = kDxfHelp;
    scene_dialog_->help_context = kDxfHelp;
    ShowValues();
}

DLG_RIF_DXF_OPTIONS::~DLG_RIF_DXF_OPTIONS() {
    DeleteKeptDialog(material_dialog_);
    DeleteKeptDialog(scene_dialog_);
}

const std::vector<FIELD_RANGE>& DLG_RIF_DXF_OPTIONS::Ranges() {
    static const std::vector<FIELD_RANGE> ranges = {
        {ID_DXF_ARC, "Arc resolution", 1, 32767},
        {ID_DXF_SCENE, "Scene file", 1, 127},
        {ID_DXF_MATERIAL, "Material file", 1, 127},
    };
    return ranges;
}

bool DLG_RIF_DXF_OPTIONS::CheckFields() { return CheckFieldRanges(this, Ranges()); }

int DLG_RIF_DXF_OPTIONS::HandleEvent(const UI_EVENT& event) {
    switch (event.type) {
    case DIALOG_OK:
        if (!CheckFields()) return event.type;
        ReadValues();
        UI_KIT::Post(EVENT_CLOSE);
        return event.type;
    case DIALOG_CANCEL:
        ShowValues();
        UI_KIT::Post(EVENT_CLOSE);
        return event.type;
    case RIF_DXF_MATERIAL_FILE:
        BrowseForPath(material_dialog_, event.type, this, ID_DXF_MATERIAL);
        return event.type;
    case RIF_DXF_SCENE_FILE:
        BrowseForPath(scene_dialog_, event.type, this, ID_DXF_SCENE);
        return event.type;
    case EVENT_CREATE: {
        const int result = MV_DIALOG::HandleEvent(event);
        ShowValues();
        return result;
    }
    default:
        if (IsClosingEsc(event)) return HandleEvent(UI_EVENT(DIALOG_CANCEL));
        return MV_DIALOG::HandleEvent(event);
    }
}

void DLG_RIF_DXF_OPTIONS::ShowValues() {
    SetTextField(this, values_.dxf_scene_file, ID_DXF_SCENE);
    SetTextField(this, values_.dxf_material_file, ID_DXF_MATERIAL);
    SetIntegerField(this, static_cast<int16_t>(values_.dxf_arc_resolution), ID_DXF_ARC);
}

void DLG_RIF_DXF_OPTIONS::ReadValues() {
    values_.dxf_scene_file = TrimBlanks(GetTextField(this, values_.dxf_scene_file, ID_DXF_SCENE));
    values_.dxf_material_file =
        TrimBlanks(GetTextField(this, values_.dxf_material_file, ID_DXF_MATERIAL));
    values_.dxf_arc_resolution = static_cast<uint16_t>(
        GetIntegerField(this, static_cast<int16_t>(values_.dxf_arc_resolution), ID_DXF_ARC));
}
