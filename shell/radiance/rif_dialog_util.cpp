#include "shell/radiance/rif_dialog_util.h"

#include "common/text_scan.h"
#include "shell/core/file_dialog.h"
#include "shell/core/message_boxes.h"

bool BrowseForPath(DIRECTORY_SERVICE* file_dialog, int event, UI_WINDOW_OBJECT* dialog,
                   const std::string& field) {
    if (ToggleDialog(file_dialog, event) != DIALOG_TOGGLE::TAKEN_OFF) return false;
    SetTextField(dialog, file_dialog->GetSelectedPath(), field);
    return true;
}

bool RefuseField(UIW_WINDOW* dialog, const std::string& field, const std::string& problem) {
    ShowErrorBox(problem);
    if (auto* control = dialog->Get<UI_WINDOW_OBJECT>(field)) dialog->SetCurrent(control);
    return false;
}

std::string TrimBlanks(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

bool IsRadianceNumber(const std::string& text) { return mv::IsNumberText(TrimBlanks(text)); }
