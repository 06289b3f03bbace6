// The CAD options dialog of the daylight-model shell: what the converter
// builds from a CAD model (a daylight model input file or an energy-link
// file), its quiet and autoconvert switches, the material mapping, the
// parameters file and the model input file to create. The shell's CAD
// import asks it for the options last confirmed with OK. Its mapping-file
// dialog's "&Edit..." button opens the material-mapping editor on the file
// selected there. Layout: cad_options_dialog.res.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "shell/core/dialog.h"
#include "shell/daylight/cad_import.h"

class DIRECTORY_SERVICE;
class OPTIONS_DIRECTORY_SERVICE;
class MV_MAPPING_EDITOR;

// Texts of the target radio group, in the order of the targets 1 and 2.
extern const std::vector<std::string> kCadTargetTexts;

class DLG_KV_CAD_OPTIONS : public MV_DIALOG {
public:
    explicit DLG_KV_CAD_OPTIONS(UI_WINDOW_OBJECT* owner);
    // Takes the file-selection dialogs and an editor it opened that is still
    // shown off the screen and deletes them.
    ~DLG_KV_CAD_OPTIONS() override;

    // DIALOG_OK: when the paths pass Ranges(), the controls into the member
    // copy and the dialog closes (nothing goes to the owner); else an error
    // box and the dialog stays open. DIALOG_CANCEL and Esc: the member copy
    // back into the controls, and the dialog closes. KV_CAD_MAPPING_FILE,
    // KV_CAD_PARAMETERS_FILE, KV_CAD_TARGET_INPUT_FILE: the file-selection
    // dialogs, whose paths become the fields' texts. KV_CAD_OPTIONS (the
    // mapping-file dialog's "&Edit..."): a new mapping editor on the file
    // selected there, or, when the editor is shown, the editor closed and the
    // mapping-file dialog's lists read again.
    int HandleEvent(const UI_EVENT& event) override;

    // The options last confirmed with OK, or the start values.
    void GetImportOptions(CAD_IMPORT_OPTIONS& options) const;

    static const std::vector<FIELD_RANGE>& Ranges();

    OPTIONS_DIRECTORY_SERVICE* MappingFileDialog() const { return mapping_dialog_; }
    DIRECTORY_SERVICE* ParametersFileDialog() const { return parameters_dialog_; }
    DIRECTORY_SERVICE* TargetFileDialog() const { return target_dialog_; }
    // The editor it opened when that is still on the screen, else null.
    MV_MAPPING_EDITOR* ShownEditor() const;

private:
    void ReadControls();
    void WriteControls();
    void ToggleEditor();

    uint16_t import_target_ = kCadTargetDaylight;
    uint16_t quiet_ = 0;
    uint16_t autoconvert_ = 1;
    std::string mapping_file_;
    std::string parameters_file_;
    std::string target_in_file_ = kDefaultTarget;
    OPTIONS_DIRECTORY_SERVICE* mapping_dialog_ = nullptr;
    DIRECTORY_SERVICE* parameters_dialog_ = nullptr;
    DIRECTORY_SERVICE* target_dialog_ = nullptr;
    // The editor it opened last. The editor deletes itself when it closes, so
    // this address is only compared with the windows the screen shows.
    const UI_ELEMENT* editor_ = nullptr;
};
