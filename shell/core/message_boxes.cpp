#include "shell/core/message_boxes.h"

#include <iostream>

#include "common/textfile.h"
#include "kit/managers.h"
#include "kit/messages.h"

namespace {

constexpr size_t kMaxMessageText = 1023;

void Show(const std::string& caption, const std::string& text) {
    std::string shown = text.substr(0, kMaxMessageText);
    if (UI_KIT::error_system) {
        UI_KIT::error_system->ReportWithCaption(UI_KIT::screen_manager, caption, shown);
    } else {
        // No kit yet (or none at all): the standard error stream is all there is.
        std::cerr << caption << ": " << shown << "\n";
    }
}

}  // namespace

void ShowErrorBox(const std::string& text) { Show("Error", text); }

void ShowWarningBox(const std::string& text) { Show("Warning", text); }

void ShowMessageBox(const std::string& text, const std::string& caption) { Show(caption, text); }

std::string FileErrorText(int16_t status, const std::string& text) {
    return text + mv::StringPrintf(" (no. %d)", static_cast<int>(status));
}

void ShowFileErrorBox(int16_t status, const std::string& text) {
    Show("File Error", FileErrorText(status, text));
}
