// Stand-ins, with their final class names, constructors and the fill,
// store and query operations the Radiance shell window calls, for the
// window's dialogs that are built out later. Each is built by code with OK
// and Cancel: Cancel closes it; OK sends its completion event to the owner
// (the CAD and DXF options close themselves instead). Storing changes
// nothing, and what they hand back are the values of the dialogs as they
// are first shown.
#pragma once
#include <cstdint>
#include <string>

#include "kit/messages.h"
#include "shell/core/dialog.h"
#include "shell/core/stand_ins.h"

class RIF_RECORD;
class RIF_VIEW_ITEM;

// The values of a CAD model import.
struct RIF_CAD_IMPORT_VALUES {
    int16_t cad_target = 0;  // 0 a control file, 1 one with energy-link lines
    int16_t cad_quiet = 0;
    int16_t cad_autoconvert = 1;
    std::string cad_scene_file = "(default)";
    std::string cad_mapping_file;
    std::string cad_parameters_file;
};

// The values of a DXF import.
struct RIF_DXF_IMPORT_VALUES {
    std::string dxf_scene_file = "(default)";
    std::string dxf_material_file = "(default)";
    uint16_t dxf_arc_resolution = 32;
};

class RIF_STAND_IN_DIALOG : public MV_STAND_IN_DIALOG {
public:
    RIF_STAND_IN_DIALOG(UI_WINDOW_OBJECT* owner, const std::string& title, bool ok_closes = false);
};

class DLG_RIF_EDIT_VIEW : public RIF_STAND_IN_DIALOG {
public:
    explicit DLG_RIF_EDIT_VIEW(UI_WINDOW_OBJECT* owner);
    void FillFromView(const RIF_VIEW_ITEM& view);
    void StoreIntoView(RIF_VIEW_ITEM& view);
};

class DLG_RIF_USED_FILES : public RIF_STAND_IN_DIALOG {
public:
    explicit DLG_RIF_USED_FILES(UI_WINDOW_OBJECT* owner);
    void FillFromRecord(RIF_RECORD& record);
    void StoreIntoRecord(RIF_RECORD& record);
    void ShowMaterials();
    void ShowIllums();
    void ShowObjects();
};

class DLG_RIF_PICTURE_OPTIONS : public RIF_STAND_IN_DIALOG {
public:
    explicit DLG_RIF_PICTURE_OPTIONS(UI_WINDOW_OBJECT* owner);
    void FillFromRecord(const RIF_RECORD& record);
    void StoreIntoRecord(RIF_RECORD& record);
};

class DLG_RIF_SIMULATION_OPTIONS : public RIF_STAND_IN_DIALOG {
public:
    explicit DLG_RIF_SIMULATION_OPTIONS(UI_WINDOW_OBJECT* owner);
    // Interactive rendering of all views: " -o vga ".
    void GetSwitches(std::string& text);
};

class DLG_RIF_DISPLAY_OPTIONS : public RIF_STAND_IN_DIALOG {
public:
    explicit DLG_RIF_DISPLAY_OPTIONS(UI_WINDOW_OBJECT* owner);
    void SetMode(int16_t mode);
    // " "; the format of an 8-bit Targa picture (10) in export mode, else 0.
    uint16_t GetOptions(std::string& text);
    int16_t mode = 0;
};

class DLG_RIF_ADDITIONAL_OPTIONS : public RIF_STAND_IN_DIALOG {
public:
    explicit DLG_RIF_ADDITIONAL_OPTIONS(UI_WINDOW_OBJECT* owner);
    void FillFromRecord(RIF_RECORD* record);
    void StoreIntoRecord(RIF_RECORD* record);
};

class DLG_RIF_CAD_OPTIONS : public RIF_STAND_IN_DIALOG {
public:
    explicit DLG_RIF_CAD_OPTIONS(UI_WINDOW_OBJECT* owner);
    void GetOptions(RIF_CAD_IMPORT_VALUES& values);
    void ShowValues();
    void ReadValues();
};

class DLG_RIF_DXF_OPTIONS : public RIF_STAND_IN_DIALOG {
public:
    explicit DLG_RIF_DXF_OPTIONS(UI_WINDOW_OBJECT* owner);
    void GetOptions(RIF_DXF_IMPORT_VALUES& values);
    void ShowValues();
    void ReadValues();
};

class DLG_RIF_SKY : public RIF_STAND_IN_DIALOG {
public:
    explicit DLG_RIF_SKY(UI_WINDOW_OBJECT* owner);
    // The arguments of the starting values and `sky_file`.
    void GetArguments(std::string& arguments, std::string& output_file);
    std::string sky_file;
};

class DLG_RIF_SITE : public RIF_STAND_IN_DIALOG {
public:
    explicit DLG_RIF_SITE(UI_WINDOW_OBJECT* owner);
    void FillFromRecord(const RIF_RECORD& record);
    void StoreIntoRecord(RIF_RECORD& record);
};

class DLG_RIF_ORBALIX_OPTIONS : public RIF_STAND_IN_DIALOG {
public:
    explicit DLG_RIF_ORBALIX_OPTIONS(UI_WINDOW_OBJECT* owner);
    void GetSwitches(std::string& text);  // " "
};

// The modal start-program dialogs: an options field (and an output-file
// field), OK answers ANSWER_OK.
class DLG_START_PRG_OPTIONS : public UI_DIALOG_SHELL {
public:
    // Mode 0: a scene output file (xform); 1: a picture (falsecolor).
    explicit DLG_START_PRG_OPTIONS(int16_t mode);
    int HandleEvent(const UI_EVENT& event) override;
    void GetTexts(int16_t& code, std::string& options, std::string& output);
    int16_t program_code = 0;
};

class DLG_START_PRG_OPTIONS2 : public UI_DIALOG_SHELL {
public:
    DLG_START_PRG_OPTIONS2();
    int HandleEvent(const UI_EVENT& event) override;
    void GetTexts(int16_t& code, std::string& options);
    int16_t program_code = 0;
};
