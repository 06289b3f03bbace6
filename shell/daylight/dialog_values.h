// Values that the option and energy dialogs show in lists and radio groups,
// read from number-list fields and take from their file sub-dialogs: the
// plot devices' list, list positions and radio buttons of record values that
// a file may hold outside the list, comma-separated lists of numbers
// ("3, 7,12"), and the browse toggle.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "kit/object.h"
#include "shell/core/dialog.h"

class DIRECTORY_SERVICE;
class UIW_BUTTON;

// The plot devices' list: its items carry the values 16000 + device code;
// position 0 is device 11, positions 1 to 4 devices 21 to 24, positions from
// 5 on devices 30, 31 and so on.
constexpr int kDeviceItemBase = 16000;
constexpr uint16_t kScreenDevice = 11;

// The list position of a device code.
uint16_t DevicePosition(uint16_t code);
// The device of the list's current item; 11 when it has none, `code` when
// there is no such list.
uint16_t GetDeviceCode(UI_WINDOW_OBJECT* window, uint16_t code, const std::string& list);
// Makes the device's item current.
void SetDeviceCode(UI_WINDOW_OBJECT* window, uint16_t code, const std::string& list);

// A record's value shown as a list position. A position with no item there
// (a file holding a value outside the list) leaves the list without a
// current item and its text empty: reading the list back then keeps the value.
void ShowListPosition(UI_WINDOW_OBJECT* window, uint16_t position, const std::string& list);
// The same for a radio group set by its buttons' texts: a position outside
// the table selects no button, so reading the group back keeps the value.
// Gives the button selected, or null.
UIW_BUTTON* ShowRadioByText(UI_WINDOW_OBJECT* window, uint16_t position, const std::string& group,
                            const std::vector<std::string>& texts);

// A comma-separated list of whole numbers; blanks around each number are
// allowed, and a text of blanks alone holds no numbers.
struct NUMBER_LIST {
    std::vector<long> numbers;  // the pieces that are whole numbers, in order
    bool all_numbers = true;    // false when a piece is empty or not a whole number
};
NUMBER_LIST ParseNumberList(const std::string& text);
// The first `count` numbers joined by "," without blanks ("4,9,17").
std::string NumberListText(const std::vector<uint16_t>& numbers, size_t count);
// "" when every piece of the text is a whole number from `minimum` to
// `maximum`; else the message that names the field and its range ("Sections
// must be whole numbers from 0 to 32767, separated by commas.").
std::string NumberListProblem(const std::string& text, const std::string& name, long minimum,
                              long maximum);

// A browse button's event on a dialog's file sub-dialog: shows the file
// dialog with `event` as its completion event, or, when it is shown (its OK
// sent the event back), takes it off, sets the chosen path as the text of
// the window's `field` and gives true with the path in `path`.
bool BrowseForPath(DIRECTORY_SERVICE* file_dialog, int event, UI_WINDOW_OBJECT* window,
                   const std::string& field, std::string* path = nullptr);

// CheckFieldRanges over the fields of `ranges` that the user can reach: a
// disabled field holds a value its dialog does not use.
bool CheckEnabledFieldRanges(UIW_WINDOW* dialog, const std::vector<FIELD_RANGE>& ranges);
// The check of a number-list field that the user can reach: an error box
// (NumberListProblem) and the field current when it holds something else.
bool CheckNumberListField(UIW_WINDOW* dialog, const std::string& field, const std::string& name,
                          long minimum, long maximum);
