// The options of the Radiance shell's CAD model import (target, the
// converter's quiet and autoconvert settings, mapping, parameters and scene
// file; the mapping can be edited in the material-mapping editor) and of its
// DXF import (scene and material file, arc resolution). Both keep their
// values; OK and Cancel only close them, and the imports ask them for their
// values. Layouts: rif_import_dialogs.res.
#pragma once
#include <string>

#include "shell/core/dialog.h"
#include "shell/radiance/rif_import.h"

class DIRECTORY_SERVICE;
class OPTIONS_DIRECTORY_SERVICE;
class MV_MAPPING_EDITOR;

class DLG_RIF_CAD_OPTIONS : public MV_DIALOG {
public:
    // Loads "DLG_RIF_CAD_OPTIONS", centred, modal, kept; makes its mapping,
    // parameters and scene file dialogs. The mapping and parameters files
    // start as the installation's defaults.
    explicit DLG_RIF_CAD_OPTIONS(UI_WINDOW_OBJECT* owner);
    // Takes its file dialogs off the screen and deletes them.
    ~DLG_RIF_CAD_OPTIONS() override;

    // DIALOG_OK: when the files can be written into the response file,
    // ReadValues and close; else an error box names the field and the
    // dialog stays open. DIALOG_CANCEL and Esc: ShowValues and close.
    // RIF_CAD_MAPPING_FILE, _PARAMETERS_FILE, _SCENE_FILE: the file dialog,
    // whose path becomes the field's text. RIF_CAD_TARGET_RADIANCE /
    // _ORBALIX: the parameters file's select button disabled / enabled.
    // RIF_CAD_EDIT_MAPPING (the mapping dialog's "&Edit..."): the mapping
    // editor on the file chosen there; MAPPING_EDITOR_RETURN: the mapping
    // dialog reads its file list again. EVENT_CREATE: ShowValues.
    int HandleEvent(const UI_EVENT& event) override;

    // The kept values into the controls, and the controls into them.
    void ShowValues();
    void ReadValues();
    // The values for the import.
    void GetOptions(RIF_CAD_IMPORT_VALUES& values) const { values = values_; }

    OPTIONS_DIRECTORY_SERVICE* MappingDialog() const { return mapping_dialog_; }
    DIRECTORY_SERVICE* ParametersDialog() const { return parameters_dialog_; }
    DIRECTORY_SERVICE* SceneDialog() const { return scene_dialog_; }
    // The mapping editor this dialog opened while it is on the screen, else
    // null. The editor deletes itself when it closes, so no pointer to it is
    // kept: it is looked up among the screen's windows.
    MV_MAPPING_EDITOR* MappingEditor() const;

private:
    bool CheckFields();
    void EnableParametersButton(bool enabled);
    void EditMapping();

    RIF_CAD_IMPORT_VALUES values_;
    OPTIONS_DIRECTORY_SERVICE* mapping_dialog_ = nullptr;
    DIRECTORY_SERVICE* parameters_dialog_ = nullptr;
    DIRECTORY_SERVICE* scene_dialog_ = nullptr;
};

class DLG_RIF_DXF_OPTIONS : public MV_DIALOG {
public:
    // Loads "DLG_RIF_DXF_OPTIONS", centred, modal, kept; makes its material
    // and scene file dialogs.
    explicit DLG_RIF_DXF_OPTIONS(UI_WINDOW_OBJECT* owner);
    ~DLG_RIF_DXF_OPTIONS() override;

    // DIALOG_OK: when the fields are sound, ReadValues and close.
    // DIALOG_CANCEL and Esc: ShowValues and close. RIF_DXF_MATERIAL_FILE,
    // RIF_DXF_SCENE_FILE: the file dialog, its path into the field.
    // EVENT_CREATE: ShowValues.
    int HandleEvent(const UI_EVENT& event) override;

    void ShowValues();
    void ReadValues();
    void GetOptions(RIF_DXF_IMPORT_VALUES& values) const { values = values_; }

    DIRECTORY_SERVICE* MaterialDialog() const { return material_dialog_; }
    DIRECTORY_SERVICE* SceneDialog() const { return scene_dialog_; }

    static const std::vector<FIELD_RANGE>& Ranges();

private:
    bool CheckFields();

    RIF_DXF_IMPORT_VALUES values_;
    DIRECTORY_SERVICE* material_dialog_ = nullptr;
    DIRECTORY_SERVICE* scene_dialog_ = nullptr;
};
