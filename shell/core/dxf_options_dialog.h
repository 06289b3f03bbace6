// The DXF import options of the main window: the converter's resolutions
// and mapping switches, and the edit of a DXF mapping file (.map) in the
// user's editor. Its layout is dxf_options_dialog.res; the import reads the
// options from its controls (OK and Cancel both keep what they show).
#pragma once
#include <string>

#include "shell/core/dialog.h"

class DIRECTORY_SERVICE;

// String identifiers of its controls.
extern const char* const ID_DXF_XRES;          // UIW_INTEGER: "-x" value
extern const char* const ID_DXF_YRES;          // UIW_INTEGER: "-y" value
extern const char* const ID_DXF_SAVE_MAPPING;  // check box: " -m"
extern const char* const ID_DXF_USE_MAPPING;   // check box: " -n"

class DLG_MIRT_DXF_OPTIONS : public MV_DIALOG {
public:
    // Loads "DLG_MIRT_DXF_OPTIONS", centred, modal, kept; then its .map file
    // dialog.
    explicit DLG_MIRT_DXF_OPTIONS(UI_WINDOW_OBJECT* owner);
    // Takes the .map file dialog off the screen and deletes it.
    ~DLG_MIRT_DXF_OPTIONS() override;

    // DIALOG_OK, DIALOG_CANCEL: close, nothing sent to the owner.
    // DXF_EDIT_MAPPING_FILE: the .map file dialog's toggle; when its OK
    // sends the event back, EditMappingFile on the chosen path.
    int HandleEvent(const UI_EVENT& event) override;

    // The converter's options from the controls (DxfOptionsText); a missing
    // number field gives 0, a missing check box leaves its option out.
    std::string GetOptionsText();
    // The user's editor (preferences) on the file, on the text screen;
    // gives 0.
    int EditMappingFile(const std::string& path);

    DIRECTORY_SERVICE* mapping_file_dialog = nullptr;
};
