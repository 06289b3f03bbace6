// What the Radiance shell's dialogs share: the browse buttons that fill a
// path field from a file dialog and the checks of OK beyond the field
// ranges.
#pragma once
#include <string>

#include "shell/core/dialog.h"

class DIRECTORY_SERVICE;

// The memory message of a dialog whose file dialog could not be made.
constexpr const char* kRifDialogMemoryText = "mvshell: memory allocation for dialog(s) failed.";

// A browse button's event: the file dialog is shown with `event` as its
// completion event; when its OK sends it back, it is taken off and its
// path becomes the text of `field` in `dialog`. True when a path was taken.
bool BrowseForPath(DIRECTORY_SERVICE* file_dialog, int event, UI_WINDOW_OBJECT* dialog,
                   const std::string& field);

// A refused OK: the error box with `problem`, and `field` becomes current.
// Gives false, for `return RefuseField(...)`.
bool RefuseField(UIW_WINDOW* dialog, const std::string& field, const std::string& problem);

// The text without blanks at its ends.
std::string TrimBlanks(const std::string& text);
// Text that Radiance reads as a number (a sign, digits, a point, an
// exponent), blanks at its ends aside.
bool IsRadianceNumber(const std::string& text);
