#include "shell/core/dxf_options_dialog.h"

#include <cstring>
#include <new>

#include "kit/managers.h"
#include "shell/core/dxf_import.h"
#include "shell/core/file_dialog.h"
#include "shell/core/globals.h"
#include "shell/core/message_boxes.h"
#include "shell/core/runners.h"

const char* const ID_DXF_XRES = "ID_DXF_XRES";
const char* const ID_DXF_YRES = "ID_DXF_YRES";
const char* const ID_DXF_SAVE_MAPPING = "ID_DXF_SAVE_MAPPING";
const char* const ID_DXF_USE_MAPPING = "ID_DXF_USE_MAPPING";

namespace {

constexpr int kMappingFileDialogHelp = 4;

}  // namespace

DLG_MIRT_DXF_OPTIONS::DLG_MIRT_DXF_OPTIONS(UI_WINDOW_OBJECT* owner_window)
    : MV_DIALOG(owner_window, "DLG_MIRT_DXF_OPTIONS", kDialogFlags) {
    static const FILE_FILTER_RECORD map_filters[] = {{"DXF Mapping (*.map)", "*.map"}, {"", ""}};
    mapping_file_dialog = new (std::nothrow) DIRECTORY_SERVICE(
        this, map_filters, "Select DXF Mapping File", FILE_NO_WILDCARDS | FILE_MUST_EXIST);
    if (!mapping_file_dialog) {
        ShowErrorBox("mvshell: memory allocation for dialog(s) failed.");
        return;
    }
    mapping_file_dialog->help_context = kMappingFileDialogHelp;
}

DLG_MIRT_DXF_OPTIONS::~DLG_MIRT_DXF_OPTIONS() {
    if (IsOnScreen(mapping_file_dialog)) ShellScreen()->RemoveChild(mapping_file_dialog);
    delete mapping_file_dialog;
}

int DLG_MIRT_DXF_OPTIONS::HandleEvent(const UI_EVENT& event) {
    switch (event.type) {
    case DIALOG_OK:
    case DIALOG_CANCEL:
        // The values stay in the controls, from which the import reads them.
        UI_KIT::Post(EVENT_CLOSE);
        return event.type;
    case DXF_EDIT_MAPPING_FILE:
        if (ToggleDialog(mapping_file_dialog, DXF_EDIT_MAPPING_FILE) == DIALOG_TOGGLE::TAKEN_OFF)
            EditMappingFile(mapping_file_dialog->GetSelectedPath());
        return event.type;
    default:
        return MV_DIALOG::HandleEvent(event);
    }
}

std::string DLG_MIRT_DXF_OPTIONS::GetOptionsText() {
    const int x = GetIntegerField(this, 0, ID_DXF_XRES);
    const int y = GetIntegerField(this, 0, ID_DXF_YRES);
    const bool save_mapping = IsCheckBoxSelected(this, ID_DXF_SAVE_MAPPING) != 0;
    const bool use_mapping = IsCheckBoxSelected(this, ID_DXF_USE_MAPPING) != 0;
    return DxfOptionsText(x, y, save_mapping, use_mapping);
}

int DLG_MIRT_DXF_OPTIONS::EditMappingFile(const std::string& path) {
    std::string command(preferences.editor_command,
                        strnlen(preferences.editor_command, kEditorCommandSize));
    RunEditorCommand(command, path, this, kEditMappingFlags);
    return 0;
}
