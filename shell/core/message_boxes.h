// The shell's four message boxes: modal, through the kit's error system, with
// shell_screen_manager as parent. Texts are shown unchanged, at most 1023
// characters (longer ones are cut there).
#pragma once
#include <cstdint>
#include <string>

void ShowErrorBox(const std::string& text);    // caption "Error"
void ShowWarningBox(const std::string& text);  // caption "Warning"
void ShowMessageBox(const std::string& text, const std::string& caption);
void ShowFileErrorBox(int16_t status, const std::string& text);  // "File Error", "%s (no. %d)"

// The text ShowFileErrorBox shows.
std::string FileErrorText(int16_t status, const std::string& text);
