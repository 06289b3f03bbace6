#include "shell/daylight/cad_options_dialog.h"

#include <new>

#include "kit/managers.h"
#include "shell/core/file_dialog.h"
#include "shell/core/globals.h"
#include "shell/core/mapping_editor.h"
#include "shell/core/message_boxes.h"
#include "shell/core/screen_manager.h"
#include "shell/daylight/dialog_values.h"

const std::vector<std::string> kCadTargetTexts = {"Kelvorant", "Tambrexol"};

namespace {

const char* const GRP_TARGET = "GRP_KV_CAD_IMPORT_TARGET";
const char* const ID_QUIET = "ID_KV_MOD_IMPORT_QUIET";
const char* const ID_AUTOCONVERT = "ID_KV_MOD_IMPORT_AUTOCONVERT";
const char* const ID_TEX_FILE = "ID_KV_TEX_FILE";
const char* const ID_DEF_FILE = "ID_KV_DEF_FILE";
const char* const ID_TARGET_IN_FILE = "ID_KV_TARGET_IN_FILE";

const FILE_FILTER_RECORD kMappingFilters[] = {{"Material Mapping (*.tex)", "*.tex"}, {"", ""}};
const FILE_FILTER_RECORD kParameterFilters[] = {{"Parameter File (*.def)", "*.def"}, {"", ""}};
const FILE_FILTER_RECORD kTargetFilters[] = {{"Kelvorant input (*.in)", "*.in"}, {"", ""}};

constexpr int kSubDialogHelp = 48;

}  // namespace

DLG_KV_CAD_OPTIONS::DLG_KV_CAD_OPTIONS(UI_WINDOW_OBJECT* owner_window)
    : MV_DIALOG(owner_window, "DLG_KV_CAD_OPTIONS", kDialogFlags) {
    mapping_dialog_ = new (std::nothrow)
        OPTIONS_DIRECTORY_SERVICE(this, kMappingFilters, "Select Material Mapping File",
                                  FILE_NO_WILDCARDS | FILE_MUST_EXIST, KV_CAD_OPTIONS);
    parameters_dialog_ = new (std::nothrow) DIRECTORY_SERVICE(
        this, kParameterFilters, "Select Parameter File", FILE_NO_WILDCARDS | FILE_MUST_EXIST);
    target_dialog_ = new (std::nothrow)
        DIRECTORY_SERVICE(this, kTargetFilters, "Select Target Input File", FILE_NO_WILDCARDS);
    if (!mapping_dialog_ || !parameters_dialog_ || !target_dialog_) {
        ShowErrorBox("mvshell: memory allocation for dialog(s) failed.");
        return;
    }
    if (UIW_BUTTON* edit = mapping_dialog_->OptionsButton()) edit->SetText("&Edit...");
    mapping_dialog_->help_context = kSubDialogHelp;
    parameters_dialog_->help_context = kSubDialogHelp;
    target_dialog_->help_context = kSubDialogHelp;
    mapping_file_ = default_tex_path;
    parameters_file_ = default_def_path;
    WriteControls();
}

DLG_KV_CAD_OPTIONS::~DLG_KV_CAD_OPTIONS() {
    if (MV_MAPPING_EDITOR* editor = ShownEditor()) ShellScreen()->CloseWindow(editor);
    DeleteKeptDialog(mapping_dialog_);
    DeleteKeptDialog(parameters_dialog_);
    DeleteKeptDialog(target_dialog_);
}

const std::vector<FIELD_RANGE>& DLG_KV_CAD_OPTIONS::Ranges() {
    // The converter reads each path of its response file as one word of at
    // most 127 characters.
    static const std::vector<FIELD_RANGE> ranges = {
        {ID_TEX_FILE, "Mapping file", 1, 127, true},
        {ID_DEF_FILE, "Parameter file", 1, 127, true},
        {ID_TARGET_IN_FILE, "Target input file", 1, 127, true},
    };
    return ranges;
}

MV_MAPPING_EDITOR* DLG_KV_CAD_OPTIONS::ShownEditor() const {
    // Only a window in the screen's list is known to be alive; the look-up
    // compares addresses without touching the window.
    UI_SCREEN_MANAGER* screen = ShellScreen();
    if (!editor_ || !screen) return nullptr;
    for (UI_ELEMENT* e = screen->TopWindow(); e; e = e->Next()) {
        if (e != editor_) continue;
        auto* editor = dynamic_cast<MV_MAPPING_EDITOR*>(static_cast<UI_WINDOW_OBJECT*>(e));
        return editor && editor->owner == this ? editor : nullptr;
    }
    return nullptr;
}

int DLG_KV_CAD_OPTIONS::HandleEvent(const UI_EVENT& event) {
    switch (event.type) {
    case DIALOG_OK:
        if (!CheckFieldRanges(this, Ranges())) return event.type;
        ReadControls();
        UI_KIT::Post(EVENT_CLOSE);
        return event.type;
    case DIALOG_CANCEL:
        WriteControls();
        UI_KIT::Post(EVENT_CLOSE);
        return event.type;
    case KV_CAD_MAPPING_FILE:
        BrowseForPath(mapping_dialog_, event.type, this, ID_TEX_FILE);
        return event.type;
    case KV_CAD_PARAMETERS_FILE:
        BrowseForPath(parameters_dialog_, event.type, this, ID_DEF_FILE);
        return event.type;
    case KV_CAD_TARGET_INPUT_FILE:
        BrowseForPath(target_dialog_, event.type, this, ID_TARGET_IN_FILE);
        return event.type;
    case KV_CAD_OPTIONS:
        ToggleEditor();
        return event.type;
    case MAPPING_EDITOR_RETURN:
        // The editor closes itself after this.
        editor_ = nullptr;
        return MV_DIALOG::HandleEvent(event);
    case EVENT_CREATE: {
        int result = MV_DIALOG::HandleEvent(event);
        WriteControls();
        return result;
    }
    default:
        if (IsClosingEsc(event)) return HandleEvent(UI_EVENT(DIALOG_CANCEL));
        return MV_DIALOG::HandleEvent(event);
    }
}

void DLG_KV_CAD_OPTIONS::ToggleEditor() {
    UI_SCREEN_MANAGER* screen = ShellScreen();
    if (!screen || !mapping_dialog_) return;
    if (MV_MAPPING_EDITOR* editor = ShownEditor()) {
        screen->CloseWindow(editor);  // not kept: deleted once off the screen
        editor_ = nullptr;
        if (IsOnScreen(mapping_dialog_)) {
            mapping_dialog_->FillDriveList();
            mapping_dialog_->FillDirectoryList();
            mapping_dialog_->FillFileList();
        }
        return;
    }
    // A new editor each time; it shows its own box when it cannot be made.
    editor_ = OpenMappingEditor(this, 0, mapping_dialog_->GetSelectedPath(), KV_CAD_OPTIONS);
}

void DLG_KV_CAD_OPTIONS::GetImportOptions(CAD_IMPORT_OPTIONS& options) const {
    options.target = static_cast<int16_t>(import_target_);
    options.quiet = static_cast<int16_t>(quiet_);
    options.autoconvert = static_cast<int16_t>(autoconvert_);
    options.mapping_file = mapping_file_;
    options.parameters_file = parameters_file_;
    options.target_in_file = target_in_file_;
}

void DLG_KV_CAD_OPTIONS::ReadControls() {
    quiet_ = static_cast<uint16_t>(IsCheckBoxSelected(this, ID_QUIET));
    autoconvert_ = static_cast<uint16_t>(IsCheckBoxSelected(this, ID_AUTOCONVERT));
    import_target_ =
        static_cast<uint16_t>(GetRadioByText(this, static_cast<uint16_t>(import_target_ - 1),
                                             GRP_TARGET, kCadTargetTexts) +
                              1);
    mapping_file_ = GetTextField(this, mapping_file_, ID_TEX_FILE);
    parameters_file_ = GetTextField(this, parameters_file_, ID_DEF_FILE);
    target_in_file_ = GetTextField(this, target_in_file_, ID_TARGET_IN_FILE);
}

void DLG_KV_CAD_OPTIONS::WriteControls() {
    SetCheckBox(this, quiet_, ID_QUIET);
    SetCheckBox(this, autoconvert_, ID_AUTOCONVERT);
    SetTextField(this, mapping_file_, ID_TEX_FILE);
    SetTextField(this, parameters_file_, ID_DEF_FILE);
    SetTextField(this, target_in_file_, ID_TARGET_IN_FILE);
    SetRadioByText(this, static_cast<uint16_t>(import_target_ - 1), GRP_TARGET, kCadTargetTexts);
}
